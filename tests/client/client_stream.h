// A client's own stream: bytes in memory and only the operations the module may call (Read,
// Write, Seek, Stat); the rest answer E_NOTIMPL. It can also misbehave on purpose.
#pragma once

#include <cstdint>
#include <vector>

#include "com_client.h"

namespace tald::test {

// The IStream operations the module never calls, answering E_NOTIMPL: the base of a client's stream.
class StreamOfClient : public Stub<IStream> {
 public:
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }
};

class ClientStream final : public StreamOfClient {
 public:
  explicit ClientStream(std::vector<uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}

  const std::vector<uint8_t>& data() const { return bytes_; }
  size_t writes() const { return writes_; }  // made, failed ones included
  void Rewind() { position_ = 0; }

  // Misbehaviour: writes fail once this many bytes are written, or once this many writes are made; reads stop
  // short but answer S_OK.
  size_t write_limit = SIZE_MAX;
  size_t writes_before_failure = SIZE_MAX;
  bool short_reads_succeed = false;

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override;

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  size_t writes_ = 0;
};

// A new client stream with one reference.
inline ComPtr<IStream> NewClientStream(std::vector<uint8_t> bytes = {}) {
  return MakeStub<ClientStream, IStream>(std::move(bytes));
}

}  // namespace tald::test
