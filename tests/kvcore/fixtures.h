// Streams and objects the KvCore tests hand to the library.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client_stream.h"
#include "com.h"
#include "kvcore/com_ptr.h"
#include "varnholt/identity.h"

namespace tald::test {

// The largest single allocation through operator new since the last reset.
size_t LargestAllocation();
void ResetLargestAllocation();

// Bytes written out by hand: "01 02 ff".
std::vector<uint8_t> Bytes(const char* hex);

// A stream over a byte buffer that hands out at most `chunk` bytes per Read (answering S_OK all the
// same) and, unless seekable, can neither seek nor tell its size.
class TestStream final : public StreamOfClient {
 public:
  explicit TestStream(std::vector<uint8_t> bytes = {}, ULONG chunk = 0xFFFFFFFF, bool seekable = true)
      : bytes_(std::move(bytes)), chunk_(chunk), seekable_(seekable) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs_; }  // lives on the test's stack
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD flags) override;

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  size_t position() const { return position_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  ULONG chunk_;
  bool seekable_;
  std::atomic<ULONG> refs_{1};
};

// A persistable test class: a 32-bit value and an optional child object, both in its stream form
// (the value, then the child through SaveObject). Save can be told to answer S_FALSE writing nothing.
inline constexpr CLSID CLSID_TestNode = "{8BD3B941-3BFA-489E-AB8D-D8CEDC3030BF}"_guid;

class TestNode final : public IPersistStream {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

  static ComPtr<TestNode> Make(int32_t value, ComPtr<TestNode> child = nullptr);

  int32_t value = 0;
  ComPtr<IUnknown> child;
  bool save_nothing = false;  // Save answers S_FALSE without writing
  bool dirty = true;

 private:
  std::atomic<ULONG> refs_{1};
};

// Registers TestNode's class object for the test's lifetime.
class TestNodeClass {
 public:
  TestNodeClass();
  ~TestNodeClass();
  TestNodeClass(const TestNodeClass&) = delete;
  TestNodeClass& operator=(const TestNodeClass&) = delete;
  HRESULT result() const { return hr_; }

 private:
  DWORD cookie_ = 0;
  HRESULT hr_;
};

}  // namespace tald::test
