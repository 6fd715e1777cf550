// The memory stream.
#include "kvcore/memory_stream.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kvcore/com_ptr.h"

namespace tald {

namespace {

// What a memory stream may hold: a 32-bit byte count, as the stream lengths that SaveObject records.
constexpr uint64_t kMaxMemoryStream = 0xFFFFFFFFu;

// The stream's bytes in one block that grows by doubling through realloc, which can move a large block
// without copying it or touching its pages again.
class Bytes {
 public:
  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { std::free(data_); }

  uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

  // Makes the bytes `size` long, false when memory runs out. Bytes added are zeros unless `zeros` is false,
  // for a caller that writes them at once.
  bool Resize(size_t size, bool zeros = true) {
    if (size > capacity_) {
      const size_t capacity = std::max({size, capacity_ * 2, size_t{256}});
      void* grown = std::realloc(data_, capacity);
      if (!grown) return false;
      data_ = static_cast<uint8_t*>(grown);
      capacity_ = capacity;
    }
    if (zeros && size > size_) std::memset(data_ + size_, 0, size - size_);
    size_ = size;
    return true;
  }

 private:
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

class MemoryStream final : public IObjectStream, public IDocumentVersion {
 public:
  explicit MemoryStream(bool growable) : growable_(growable) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (SameGuid(riid, iid_of<IUnknown>) || SameGuid(riid, iid_of<ISequentialStream>) ||
        SameGuid(riid, iid_of<IStream>) || SameGuid(riid, iid_of<IObjectStream>)) {
      *out = static_cast<IObjectStream*>(this);
    } else if (SameGuid(riid, iid_of<IDocumentVersion>)) {
      *out = static_cast<IDocumentVersion*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
    if (read) *read = 0;
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    const uint64_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const ULONG n = static_cast<ULONG>(std::min<uint64_t>(size, available));
    if (n) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    if (read) *read = n;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override {
    if (written) *written = 0;
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    if (size == 0) return S_OK;
    const uint64_t end = position_ + size;
    if (end > kMaxMemoryStream || (!growable_ && end > bytes_.size())) return STG_E_MEDIUMFULL;
    if (end > bytes_.size()) {
      const size_t old = bytes_.size();
      if (!bytes_.Resize(static_cast<size_t>(end), false)) return E_OUTOFMEMORY;
      // A gap left by a seek past the end reads as zeros.
      if (position_ > old) std::memset(bytes_.data() + old, 0, static_cast<size_t>(position_) - old);
    }
    std::memcpy(bytes_.data() + position_, buffer, size);
    position_ = end;
    if (written) *written = size;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    int64_t base = 0;
    switch (origin) {
      case STREAM_SEEK_SET:
        base = 0;
        break;
      case STREAM_SEEK_CUR:
        base = static_cast<int64_t>(position_);
        break;
      case STREAM_SEEK_END:
        base = static_cast<int64_t>(bytes_.size());
        break;
      default:
        return STG_E_INVALIDFUNCTION;
    }
    if (move.QuadPart > 0 && base > INT64_MAX - move.QuadPart) return STG_E_INVALIDFUNCTION;
    const int64_t target = base + move.QuadPart;
    if (target < 0) return STG_E_INVALIDFUNCTION;
    position_ = static_cast<uint64_t>(target);
    if (position) position->QuadPart = position_;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > kMaxMemoryStream) return STG_E_MEDIUMFULL;
    return bytes_.Resize(static_cast<size_t>(size.QuadPart)) ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                                   ULARGE_INTEGER* written) override {
    if (read) read->QuadPart = 0;
    if (written) written->QuadPart = 0;
    if (!target) return STG_E_INVALIDPOINTER;
    const uint64_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const ULONG n = static_cast<ULONG>(std::min({uint64_t{size.QuadPart}, available, kMaxMemoryStream}));
    ULONG done = 0;
    const HRESULT hr = n ? target->Write(bytes_.data() + position_, n, &done) : S_OK;
    position_ += n;
    if (read) read->QuadPart = n;
    if (written) written->QuadPart = done;
    return hr;
  }

  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }

  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;  // nameless, whatever the flag asks
    stat->cbSize.QuadPart = bytes_.size();
    stat->grfMode = STGM_READWRITE;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Clone(IStream** clone) override {
    if (clone) *clone = nullptr;
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_Stream(IStream** stream) override {
    if (!stream) return E_POINTER;
    *stream = this;
    AddRef();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_DocumentVersion(taldMorvelVersion* version) override {
    if (!version) return E_POINTER;
    *version = version_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_DocumentVersion(taldMorvelVersion version) override {
    version_ = version;
    return S_OK;
  }

 private:
  std::atomic<ULONG> refs_{1};
  bool growable_;
  Bytes bytes_;
  uint64_t position_ = 0;
  taldMorvelVersion version_ = taldMorvelVersionCurrent;
};

}  // namespace

HRESULT CreateMemoryStream(IUnknown* outer, IObjectStream** stream, BOOL growable) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  *stream = new (std::nothrow) MemoryStream(growable != FALSE);
  return *stream ? S_OK : E_OUTOFMEMORY;
}

}  // namespace tald
