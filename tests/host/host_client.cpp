/*
 * Backs the tests' in-memory COM stream and builds the bytes they expect to find in it. Read,
 * Write and Seek move one shared position, so bytes just written can be read back only after
 * Rewind or Seek. The number and text helpers put the low byte first, and Cat joins their pieces
 * into one expected form.
 */
#include "host_client.h"

#include <algorithm>
#include <cstring>

namespace tald::test {

HRESULT MemoryStream::Read(void* buffer, ULONG size, ULONG* read) {
  // The position may lie past the end after Seek or SetSize, and the inner min keeps the
  // subtraction from wrapping round. With 10 bytes and a position of 12 it gives 10 - 10, so
  // nothing is read and the answer is S_FALSE.
  const size_t n = std::min<size_t>(size, bytes_.size() - std::min(at_, bytes_.size()));
  if (n) std::memcpy(buffer, bytes_.data() + at_, n);
  at_ += n;
  if (read) *read = static_cast<ULONG>(n);
  return n < size ? S_FALSE : S_OK;
}

HRESULT MemoryStream::Write(const void* buffer, ULONG size, ULONG* written) {
  // After a seek past the end, resize fills the gap with zeros.
  if (at_ + size > bytes_.size()) bytes_.resize(at_ + size);
  if (size) std::memcpy(bytes_.data() + at_, buffer, size);
  at_ += size;
  if (written) *written = size;
  return S_OK;
}

HRESULT MemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
  const int64_t base = origin == STREAM_SEEK_SET   ? 0
                       : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(at_)
                                                   : static_cast<int64_t>(bytes_.size());
  const int64_t target = base + move.QuadPart;
  // Refused before at_ changes, so a failed seek leaves the position as it was.
  if (target < 0) return STG_E_INVALIDFUNCTION;
  at_ = static_cast<size_t>(target);
  if (position) position->QuadPart = at_;
  return S_OK;
}

HRESULT MemoryStream::SetSize(ULARGE_INTEGER size) {
  bytes_.resize(static_cast<size_t>(size.QuadPart));
  return S_OK;
}

HRESULT MemoryStream::Stat(STATSTG* stat, DWORD) {
  if (!stat) return E_POINTER;
  *stat = STATSTG{};
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = bytes_.size();
  return S_OK;
}

ComPtr<IStream> StreamOf(std::vector<uint8_t> bytes) { return MakeStub<MemoryStream, IStream>(std::move(bytes)); }

const std::vector<uint8_t>& BytesOf(const ComPtr<IStream>& stream) {
  // The cast is unchecked, so a stream of another class must not be passed in.
  return static_cast<MemoryStream*>(stream.get())->bytes();
}

void Rewind(const ComPtr<IStream>& stream) { static_cast<MemoryStream*>(stream.get())->Rewind(); }

std::vector<uint8_t> U16(uint16_t value) { return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}; }

std::vector<uint8_t> U32(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 24)};
}

std::vector<uint8_t> F64(double value) {
  uint64_t bits = 0;
  // Copies the bit pattern; a cast would convert the value instead.
  std::memcpy(&bits, &value, 8);
  std::vector<uint8_t> out;
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  return out;
}

std::vector<uint8_t> Text(std::u16string_view text) {
  std::vector<uint8_t> out = U32(static_cast<uint32_t>(text.size()));
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  return out;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::u16string ErrorText() {
  ComPtr<IErrorInfo> info;
  if (::GetErrorInfo(0, info.put()) != S_OK || !info) return {};
  BString text;
  info->GetDescription(&text);
  return text.str();
}

}  // namespace tald::test
