// Values in streams: fixed-width little-endian numbers and texts, read without trusting the stream.
//
// A read that gets fewer bytes than it asked for fails with E_FAIL, also when the stream answered
// S_OK. A length read from a stream is checked against the bytes the stream still holds (when it can
// tell) before anything is allocated; otherwise the data is read in bounded steps, so memory grows
// only with bytes that really arrived. A text of a few hundred code units at most is read into its
// place at once. A failure of the stream itself is passed on as it comes.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "com.h"
#include "kvcore/barrier.h"

namespace tald {

// One little-endian value of 1, 2, 4, 8 or 16 bytes (any other count is E_INVALIDARG). `done`, when
// given, receives the bytes moved.
HRESULT KvStreamRead(IStream* stream, void* value, ULONG bytes, ULONG* done);
HRESULT KvStreamWrite(IStream* stream, const void* value, ULONG bytes, ULONG* done);

namespace detail {
template <class T>
concept StreamValue = std::is_trivially_copyable_v<T> &&
    (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 || sizeof(T) == 16);
// The rest of a value read whose first Read answered `hr` with `got` of its `bytes` in `buffer`.
HRESULT FinishValueRead(IStream* stream, void* value, uint8_t* buffer, ULONG bytes, ULONG got, HRESULT hr, ULONG* done);
}  // namespace detail

// The typed forms, inline: a value nearly always arrives in one piece, and then costs one call.
template <detail::StreamValue T>
HRESULT KvStreamRead(IStream* stream, T* value) {
  if (!stream || !value) return E_POINTER;
  uint8_t buffer[sizeof(T)];  // `value` changes only once the whole value has arrived
  ULONG got = 0;
  const HRESULT hr = stream->Read(buffer, sizeof(T), &got);
  if (SUCCEEDED(hr) && got == sizeof(T)) {
    std::memcpy(value, buffer, sizeof(T));
    return S_OK;
  }
  return detail::FinishValueRead(stream, value, buffer, sizeof(T), got, hr, nullptr);
}
template <detail::StreamValue T>
HRESULT KvStreamWrite(IStream* stream, const T& value) {
  if (!stream) return E_POINTER;
  ULONG written = 0;
  const HRESULT hr = stream->Write(&value, sizeof(T), &written);
  if (FAILED(hr)) return hr;
  return written == sizeof(T) ? S_OK : E_FAIL;
}

// Texts: a 32-bit little-endian count of UTF-16 code units, then the code units (little-endian), no
// terminator. A null BSTR is written as count 0 and reads back as an empty BSTR. Counts above
// kMaxStreamText fail to read.
inline constexpr uint32_t kMaxStreamText = 0x3FFFFFFF;
HRESULT ReadString(IStream* stream, BSTR* text);
HRESULT WriteString(IStream* stream, BSTR text);
HRESULT ReadText(IStream* stream, std::u16string& text);
HRESULT WriteText(IStream* stream, std::u16string_view text);

// The bytes behind the stream's position, when it can tell (Seek and Stat both work).
std::optional<uint64_t> KvStreamRemaining(IStream* stream);
// The stream's size in bytes, when it can tell (Stat works).
std::optional<uint64_t> KvStreamSize(IStream* stream);

// Reads exactly `bytes` bytes; fewer is E_FAIL.
HRESULT KvStreamReadExactly(IStream* stream, void* buffer, size_t bytes);

namespace detail {
// E_FAIL for a count that is negative, above INT32_MAX, or claims more than `least_bytes` for each of its
// entries in what the stream still holds (where it can tell); else S_OK.
HRESULT CheckStreamCount(IStream* stream, uint64_t least_bytes, bool negative, uint64_t count);
}  // namespace detail

// The one reader of a count or length that a stream stores (of items, code units, bytes or elements), as a
// 32- or 64-bit integer whose layout the caller names by its type. Each entry takes at least `least_bytes`
// bytes in the stream. A count that is negative or claims more than the stream still holds fails with E_FAIL
// before anything is allocated; `count` changes only when the read succeeds.
template <class Count>
requires std::same_as<Count, int32_t> || std::same_as<Count, uint32_t> || std::same_as<Count, uint64_t> HRESULT
KvStreamReadCount(IStream* stream, uint64_t least_bytes, Count& count) {
  Count read = 0;
  if (const HRESULT hr = KvStreamRead(stream, &read); FAILED(hr)) return hr;
  const bool negative = std::is_signed_v<Count> && read < 0;
  if (const HRESULT hr = detail::CheckStreamCount(stream, least_bytes, negative, static_cast<uint64_t>(read));
      FAILED(hr)) {
    return hr;
  }
  count = read;
  return S_OK;
}

// Reads `count` elements of a trivially copyable type into `out` (a vector or string, replaced):
// the count is checked against the remaining bytes first, and `out` grows in steps of 64 KiB with
// what arrived. Memory that can't be had is E_OUTOFMEMORY.
template <class Container>
HRESULT KvStreamReadInto(IStream* stream, uint64_t count, Container& out) {
  using T = typename Container::value_type;
  static_assert(std::is_trivially_copyable_v<T>);
  out.clear();
  if (count > (uint64_t{1} << 40) / sizeof(T)) return E_FAIL;
  if (const std::optional<uint64_t> left = KvStreamRemaining(stream); left && count * sizeof(T) > *left) return E_FAIL;
  constexpr uint64_t step = 65536 / sizeof(T);
  return Barrier([&] {
    while (out.size() < count) {
      const size_t old = out.size();
      const size_t n = static_cast<size_t>(std::min<uint64_t>(step, count - old));
      out.resize(old + n);
      if (const HRESULT hr = KvStreamReadExactly(stream, out.data() + old, n * sizeof(T)); FAILED(hr)) return hr;
    }
    return S_OK;
  });
}

}  // namespace tald
