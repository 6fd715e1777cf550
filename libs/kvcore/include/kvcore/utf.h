// UTF-8 and UTF-16, one code point at a time, for every place that turns texts into bytes and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tald {

// What a malformed UTF-8 sequence decodes to.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The code point at text[i], i moved past it: a surrogate pair is one code point, a lone surrogate is
// itself (IsSurrogate tells).
constexpr char32_t NextCodePoint(std::u16string_view text, size_t& i) {
  const char32_t c = text[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  }
  return c;
}

// The code point at text[i], i moved past it; kMalformedUtf8 (i unchanged) for a bad sequence: a stray or
// missing continuation byte, an overlong form, an encoded surrogate or a value beyond Unicode.
char32_t DecodeUtf8(std::string_view text, size_t& i);

void AppendUtf8(char32_t c, std::string& out);
void AppendUtf16(char32_t c, std::u16string& out);

}  // namespace tald
