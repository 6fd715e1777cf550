// Values in streams: fixed-width little-endian numbers and texts, read without trusting the stream.
//
// A read that gets fewer bytes than it asked for fails with E_FAIL, also when the stream answered
// S_OK. A length read from a stream is checked against the bytes the stream still holds (when it can
// tell) before anything is allocated; otherwise the data is read in bounded steps, so memory grows
// only with bytes that really arrived. A failure of the stream itself is passed on as it comes.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "com.h"

namespace tald {

// One little-endian value of 1, 2, 4, 8 or 16 bytes (any other count is E_INVALIDARG). `done`, when
// given, receives the bytes moved.
HRESULT KvStreamRead(IStream* stream, void* value, ULONG bytes, ULONG* done);
HRESULT KvStreamWrite(IStream* stream, const void* value, ULONG bytes, ULONG* done);

template <class T>
requires std::is_trivially_copyable_v<T> &&(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 ||
                                            sizeof(T) == 16) HRESULT KvStreamRead(IStream* stream, T* value) {
  return KvStreamRead(stream, value, sizeof(T), nullptr);
}
template <class T>
requires std::is_trivially_copyable_v<T> &&(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 ||
                                            sizeof(T) == 16) HRESULT KvStreamWrite(IStream* stream, const T& value) {
  return KvStreamWrite(stream, &value, sizeof(T), nullptr);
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

// Reads `count` elements of a trivially copyable type into `out` (a vector or string, replaced):
// the count is checked against the remaining bytes first, and `out` grows in steps of 64 KiB with
// what arrived.
template <class Container>
HRESULT KvStreamReadInto(IStream* stream, uint64_t count, Container& out) {
  using T = typename Container::value_type;
  static_assert(std::is_trivially_copyable_v<T>);
  out.clear();
  if (count > (uint64_t{1} << 40) / sizeof(T)) return E_FAIL;
  if (const std::optional<uint64_t> left = KvStreamRemaining(stream); left && count * sizeof(T) > *left) return E_FAIL;
  constexpr uint64_t step = 65536 / sizeof(T);
  while (out.size() < count) {
    const size_t old = out.size();
    const size_t n = static_cast<size_t>(std::min<uint64_t>(step, count - old));
    out.resize(old + n);
    if (const HRESULT hr = KvStreamReadExactly(stream, out.data() + old, n * sizeof(T)); FAILED(hr)) return hr;
  }
  return S_OK;
}

}  // namespace tald
