// The parts of IPersistStream that the host's classes share: the class identifier, the changed mark
// and the first 16-bit version of every stream form.
#pragma once

#include <cstdint>

#include "com.h"
#include "kvcore/stream_io.h"

namespace tald::host {

// Checks a stream's version against the newest one a class reads.
inline HRESULT ReadVersion(IStream* stream, uint16_t newest) {
  uint16_t version = 0;
  if (const HRESULT hr = KvStreamRead(stream, &version); FAILED(hr)) return hr;
  return version > newest ? E_FAIL : S_OK;
}

// Reads a 32-bit count of entries of at least `entry_bytes` each, refusing a negative count and one
// that claims more than the stream still holds.
inline HRESULT ReadCount(IStream* stream, size_t entry_bytes, int32_t& count) {
  if (const HRESULT hr = KvStreamRead(stream, &count); FAILED(hr)) return hr;
  if (count < 0) return E_FAIL;
  if (const auto left = KvStreamRemaining(stream); left && static_cast<uint64_t>(count) * entry_bytes > *left) {
    return E_FAIL;
  }
  return S_OK;
}

// IPersist and the changed mark; T names its class with kClsid.
template <class T>
class PersistBase : public IPersistStream {
 public:
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = T::kClsid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

 protected:
  bool dirty_ = false;
};

}  // namespace tald::host
