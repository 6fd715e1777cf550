// The lexical forms of the host's XML: UTF-16 texts as UTF-8 that XML 1.0 can carry, numbers that read back
// bit for bit, ISO 8601 dates and base64 bytes. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tald::host::xml {

// Characters an XML 1.0 document can hold: tab, line feed, carriage return and the rest from U+0020, without the
// surrogate range, U+FFFE and U+FFFF.
constexpr bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Where a text stops being one XML can carry: the position (UTF-16 units, or bytes for UTF-8) and the code found.
struct BadChar {
  size_t position;
  char32_t code;  // a lone surrogate or a character XML refuses; 0xFFFFFFFF for a malformed UTF-8 sequence
};

// The text as UTF-8; surrogate pairs become one character, a lone surrogate or a character XML can't carry is
// refused.
std::optional<BadChar> ToUtf8(std::u16string_view text, std::string& out);
// The text as UTF-16; malformed UTF-8 and characters XML can't carry are refused.
std::optional<BadChar> ToUtf16(std::string_view text, std::u16string& out);
// The same into room for text.size() units, which is never too little; `written` says how many it took.
std::optional<BadChar> ToUtf16(std::string_view text, char16_t* out, size_t& written);
// Whether ToUtf8 takes the text: no lone surrogate, no character XML refuses.
bool IsXmlText(std::u16string_view text);
// For messages: a text of unknown quality, with anything unreadable as U+FFFD.
std::u16string Readable(std::string_view text);

// A name an element may be given: no prefix, no markup, not empty.
bool IsElementName(std::u16string_view name);

// Leading and trailing XML white space removed (the lexical forms of numbers, booleans and dates allow it).
std::string_view Trim(std::string_view text);

enum class Parsed { kOk, kMalformed, kOutOfRange };

// Integers in decimal, an optional sign first.
template <class T>
Parsed ParseInteger(std::string_view text, T& value);
// "true", "false", "1" or "0".
Parsed ParseBoolean(std::string_view text, bool& value);

// The shortest text that reads back as the same bits; "INF", "-INF" and "NaN" for the rest.
std::string FormatDouble(double value);
std::string FormatFloat(float value);
Parsed ParseDouble(std::string_view text, double& value);
Parsed ParseFloat(std::string_view text, float& value);

// Automation dates (days since 1899-12-30, the time of day as the fraction) as "YYYY-MM-DDThh:mm:ss[.f...]",
// with as many digits as the value needs to read back the same. Years 100 to 9999; no time zone.
std::optional<std::string> FormatDate(double date);
Parsed ParseDate(std::string_view text, double& date);

// Currency: a 64-bit count of ten-thousandths, as a decimal text.
std::string FormatCurrency(int64_t value);
Parsed ParseCurrency(std::string_view text, int64_t& value);

// Decimal: a 96-bit magnitude, a scale of 0 to 28 and a sign, as a decimal text that keeps the scale.
struct Decimal96 {
  uint32_t hi = 0;
  uint64_t lo = 0;
  uint8_t scale = 0;
  bool negative = false;
};
std::string FormatDecimal(const Decimal96& value);
Parsed ParseDecimal(std::string_view text, Decimal96& value);

std::string ToBase64(const uint8_t* bytes, size_t count);
Parsed FromBase64(std::string_view text, std::vector<uint8_t>& bytes);

}  // namespace tald::host::xml

namespace tald::host::xml {
// Character and entity references decoded: the five predefined entities and numeric references to characters XML
// can carry. Answers the offset of the first reference that is none of those.
std::optional<size_t> DecodeReferences(std::string_view raw, std::string& out);
}  // namespace tald::host::xml
