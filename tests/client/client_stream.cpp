#include "client_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tald::test {

HRESULT ClientStream::Read(void* buffer, ULONG size, ULONG* read) {
  const size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  const size_t n = std::min<size_t>(size, available);
  if (n) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  if (read) *read = static_cast<ULONG>(n);
  return n == size || short_reads_succeed ? S_OK : S_FALSE;
}

HRESULT ClientStream::Write(const void* buffer, ULONG size, ULONG* written) {
  if (written) *written = 0;
  if (position_ + size > write_limit || writes_++ >= writes_before_failure) return STG_E_MEDIUMFULL;
  // Within the bytes a write overwrites; past their end it appends (after zeros for a gap left by a seek).
  const auto* from = static_cast<const uint8_t*>(buffer);
  const size_t inside = position_ < bytes_.size() ? std::min<size_t>(size, bytes_.size() - position_) : 0;
  try {
    if (position_ > bytes_.size()) bytes_.resize(position_);
    bytes_.insert(bytes_.end(), from + inside, from + size);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (inside) std::memcpy(bytes_.data() + position_, from, inside);
  position_ += size;
  if (written) *written = size;
  return S_OK;
}

HRESULT ClientStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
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
  const int64_t target = base + move.QuadPart;
  if (target < 0) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<size_t>(target);
  if (position) position->QuadPart = position_;
  return S_OK;
}

HRESULT ClientStream::Stat(STATSTG* stat, DWORD) {
  if (!stat) return E_POINTER;
  *stat = STATSTG{};
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = bytes_.size();
  return S_OK;
}

}  // namespace tald::test
