// Streams and objects the KvCore tests hand to the library.
#include "fixtures.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "kvcore/persist.h"
#include "kvcore/stream_io.h"

namespace {
// The largest single request since the last reset, not a sum. It is atomic because any thread may
// allocate, and its constant initialisation makes it ready for allocations made while other
// globals are being constructed.
std::atomic<size_t> g_largest{0};
}  // namespace

// Every allocation of the program passes here, so a test can see how much one operation asked for.
// (Under AddressSanitizer its own allocator stays, which refuses absurd sizes by itself.)
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  size_t seen = g_largest.load(std::memory_order_relaxed);
  // A failed exchange loads the current value into seen, so the loop ends either when size is
  // stored or when another thread has stored something at least as large. Relaxed order is enough,
  // as no other data depends on this number.
  while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
  // malloc(0) may return null, which would look like a lack of memory, while operator new must
  // return a pointer for size 0; hence the 1.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Both forms have to be replaced together with operator new, because memory from malloc must go
// back through free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace tald::test {

// Meaningful only after ResetLargestAllocation and the operation under test. Under
// AddressSanitizer nothing updates the counter, so this returns 0.
size_t LargestAllocation() { return g_largest.load(); }
void ResetLargestAllocation() { g_largest.store(0); }

// Turns "0A ff" into the bytes 0x0A and 0xFF. Spaces may stand between bytes but not inside one,
// and the digits must come in pairs, since the end is looked for only between pairs.
std::vector<uint8_t> Bytes(const char* hex) {
  std::vector<uint8_t> bytes;
  for (const char* p = hex; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16)));
    p += 2;
  }
  return bytes;
}

HRESULT TestStream::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  // IStream derives from the other two interfaces, so one pointer serves all three requests.
  if (SameGuid(riid, iid_of<IUnknown>) || SameGuid(riid, iid_of<ISequentialStream>) ||
      SameGuid(riid, iid_of<IStream>)) {
    *out = static_cast<IStream*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT TestStream::Read(void* buffer, ULONG size, ULONG* read) {
  // Seek may leave the position beyond the end. Without the min, 10 bytes and position 12 would
  // wrap around to a huge unsigned number; with it, 0 bytes are left.
  const size_t left = bytes_.size() - std::min(position_, bytes_.size());
  // chunk_ limits what one call delivers, so a caller can get fewer bytes than it asked for
  // although more follow. The end of the stream also gives S_OK, with a count of 0, so callers
  // must go by the count.
  const ULONG n = static_cast<ULONG>(std::min<size_t>({size, left, chunk_}));
  if (n) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  if (read) *read = n;
  return S_OK;
}

HRESULT TestStream::Write(const void* buffer, ULONG size, ULONG* written) {
  // Writing inside the stream overwrites and extends it only as far as needed. After a seek beyond
  // the end, resize fills the gap with zeros.
  if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
  std::memcpy(bytes_.data() + position_, buffer, size);
  position_ += size;
  if (written) *written = size;
  return S_OK;
}

HRESULT TestStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
  // Stat refuses in the same way, so a stream that is not seekable gives the library neither its
  // position nor its size.
  if (!seekable_) return E_NOTIMPL;
  const int64_t base = origin == STREAM_SEEK_SET   ? 0
                       : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(position_)
                                                   : static_cast<int64_t>(bytes_.size());
  // Only a position before the start is refused: from the end of 10 bytes, a move of -11 would
  // give -1. A position past the end is allowed.
  if (base + move.QuadPart < 0) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<size_t>(base + move.QuadPart);
  if (position) position->QuadPart = position_;
  return S_OK;
}

HRESULT TestStream::Stat(STATSTG* stat, DWORD) {
  if (!seekable_) return E_NOTIMPL;
  *stat = STATSTG{};
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = bytes_.size();
  return S_OK;
}

HRESULT TestNode::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (SameGuid(riid, iid_of<IUnknown>) || SameGuid(riid, iid_of<IPersist>) || SameGuid(riid, iid_of<IPersistStream>)) {
    *out = static_cast<IPersistStream*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG TestNode::Release() {
  // The count is copied first, because refs_ no longer exists once the object has deleted itself.
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT TestNode::GetClassID(CLSID* clsid) {
  *clsid = CLSID_TestNode;
  return S_OK;
}

HRESULT TestNode::Load(IStream* stream) {
  // Reads in the order Save writes: the value, then the child. The old child is dropped before
  // loading, so after a failure the node may have a new value and no child, and it keeps its dirty
  // mark.
  if (const HRESULT hr = KvStreamRead(stream, &value); FAILED(hr)) return hr;
  child = nullptr;
  const HRESULT hr = LoadObject(reinterpret_cast<void**>(child.put()), iid_of<IUnknown>, stream, nullptr);
  if (SUCCEEDED(hr)) dirty = false;
  return FAILED(hr) ? hr : S_OK;
}

HRESULT TestNode::Save(IStream* stream, BOOL clear_dirty) {
  // Reports S_FALSE with nothing written, a success code that callers testing only for failure
  // will pass over.
  if (save_nothing) return S_FALSE;
  if (const HRESULT hr = KvStreamWrite(stream, value); FAILED(hr)) return hr;
  // A child that is a TestNode saves its own child in turn, so a whole chain goes into the stream.
  // The dirty mark of this node is cleared only after both parts are written.
  if (const HRESULT hr = SaveObject(child.get(), stream, clear_dirty); FAILED(hr)) return hr;
  if (clear_dirty) dirty = false;
  return S_OK;
}

ComPtr<TestNode> TestNode::Make(int32_t value, ComPtr<TestNode> child) {
  ComPtr<TestNode> node = ComPtr<TestNode>::Adopt(new TestNode);
  node->value = value;
  if (child) node->child = ComPtr<IUnknown>(child.get());
  return node;
}

namespace {

class TestNodeFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (SameGuid(riid, iid_of<IUnknown>) || SameGuid(riid, iid_of<IClassFactory>)) {
      *out = static_cast<IClassFactory*>(this);
      // No reference is added, because the factory is a global object and its AddRef and Release
      // only return fixed numbers.
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // static
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // The local pointer gives up its reference on return, so the caller holds the one from
    // QueryInterface. If the interface is not supported, the node is destroyed here.
    ComPtr<TestNode> node = TestNode::Make(0);
    return node->QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

TestNodeFactory g_factory;

}  // namespace

// The class can be created for as long as this object lives. COM must already be running on the
// thread, which the environment below sees to before the tests start.
TestNodeClass::TestNodeClass()
    : hr_(::CoRegisterClassObject(CLSID_TestNode, &g_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_)) {}

TestNodeClass::~TestNodeClass() {
  // Without a successful registration the cookie means nothing, so it is not revoked.
  if (SUCCEEDED(hr_)) ::CoRevokeClassObject(cookie_);
}

}  // namespace tald::test

#include <gtest/gtest.h>

#include "com_client.h"

namespace tald::test {
namespace {

// COM for the main thread, as the module's callers have it.
class ComEnvironment : public ::testing::Environment {
 public:
  // The apartment is opened here and not in a constructor, so it starts when the test run begins
  // and ends in TearDown, before the globals of the program are destroyed.
  void SetUp() override { apartment_ = std::make_unique<Apartment>(); }
  void TearDown() override { apartment_.reset(); }

 private:
  std::unique_ptr<Apartment> apartment_;
};

// Registers the environment while globals are initialised, before main starts the tests.
// GoogleTest takes ownership and deletes it; the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new ComEnvironment);

}  // namespace
}  // namespace tald::test
