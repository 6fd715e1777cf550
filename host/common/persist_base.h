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
