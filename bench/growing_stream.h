// The benchmark's client stream: bytes in one block of memory that grows as the bytes do, the way a client's
// stream on a block of global memory grows (by reallocation, which can move a large block without copying it).
// Only Read, Write, Seek and Stat; the rest answer E_NOTIMPL.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client_stream.h"

namespace tald::bench {

class GrowingStream final : public test::StreamOfClient {
 public:
  GrowingStream() = default;
  explicit GrowingStream(const std::vector<uint8_t>& bytes) {
    if (Grow(bytes.size()) && !bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
  }
  ~GrowingStream() override { std::free(data_); }

  std::vector<uint8_t> bytes() const { return {data_, data_ + size_}; }

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
    const size_t n = position_ < size_ ? std::min<size_t>(size, size_ - position_) : 0;
    if (n) std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    if (read) *read = static_cast<ULONG>(n);
    return n == size ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override {
    if (written) *written = 0;
    const size_t end = position_ + size;
    if (end > size_) {
      const size_t old = size_;
      if (!Grow(end)) return E_OUTOFMEMORY;
      if (position_ > old) std::memset(data_ + old, 0, position_ - old);  // a gap left by a seek
    }
    if (size) std::memcpy(data_ + position_, buffer, size);
    position_ = end;
    if (written) *written = size;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    const int64_t base = origin == STREAM_SEEK_SET   ? 0
                         : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(position_)
                         : origin == STREAM_SEEK_END ? static_cast<int64_t>(size_)
                                                     : -1;
    if (base < 0 || base + move.QuadPart < 0) return STG_E_INVALIDFUNCTION;
    position_ = static_cast<size_t>(base + move.QuadPart);
    if (position) position->QuadPart = position_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
    if (!stat) return E_POINTER;
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = size_;
    return S_OK;
  }

 private:
  // Makes the bytes `size` long (the new ones unwritten), doubling the block when it is full.
  bool Grow(size_t size) {
    if (size > capacity_) {
      const size_t capacity = std::max({size, capacity_ * 2, size_t{4096}});
      void* grown = std::realloc(data_, capacity);
      if (!grown) return false;
      data_ = static_cast<uint8_t*>(grown);
      capacity_ = capacity;
    }
    size_ = size;
    return true;
  }

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t position_ = 0;
};

// A new stream with one reference, holding `bytes`.
inline ComPtr<IStream> NewGrowingStream(const std::vector<uint8_t>& bytes = {}) {
  return test::MakeStub<GrowingStream, IStream>(bytes);
}

}  // namespace tald::bench
