/*
 * Converts and compares the text that where clauses work with. Case mapping goes from UTF-16 to
 * code points and back, with tables in place of the locale, so results do not depend on the
 * system's settings. ScanNumber defines what a number looks like, ParseNumber turns such a text
 * into a value, and NumberFromText adds blanks and a sign around it. Dates become a count of days
 * with the time of day as fraction, which DateOrder changes into a value that can be compared.
 */
#include "sql_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "kvcore/civil_date.h"

namespace tald {
namespace {

// UTF-16 writes code points from 0x10000 on as a pair, a first surrogate below kFirstLowSurrogate
// and a second one from there to kLastSurrogate.
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Capitals `upper_first` to `upper_last` and their small letters: either a block of capitals and a block of small
// letters from `lower_first`, or capital and small letter alternating from `upper_first`.
struct CaseRange {
  char32_t upper_first;
  // The last capital. In an alternating range its small letter lies one further, at upper_last +
  // 1.
  char32_t upper_last;
  char32_t lower_first;
  bool alternating;
};

constexpr bool kBlock = false;
constexpr bool kAlternating = true;

constexpr std::array<CaseRange, 33> kCaseRanges{{
    {0x0041, 0x005A, 0x0061, kBlock},       {0x00C0, 0x00D6, 0x00E0, kBlock},
    {0x00D8, 0x00DE, 0x00F8, kBlock},       {0x0100, 0x012E, 0x0101, kAlternating},
    {0x0132, 0x0136, 0x0133, kAlternating}, {0x0139, 0x0147, 0x013A, kAlternating},
    {0x014A, 0x0176, 0x014B, kAlternating}, {0x0178, 0x0178, 0x00FF, kBlock},
    {0x0179, 0x017D, 0x017A, kAlternating}, {0x01CD, 0x01DB, 0x01CE, kAlternating},
    {0x01DE, 0x01EE, 0x01DF, kAlternating}, {0x01F8, 0x021E, 0x01F9, kAlternating},
    {0x0222, 0x0232, 0x0223, kAlternating}, {0x0386, 0x0386, 0x03AC, kBlock},
    {0x0388, 0x038A, 0x03AD, kBlock},       {0x038C, 0x038C, 0x03CC, kBlock},
    {0x038E, 0x038F, 0x03CD, kBlock},       {0x0391, 0x03A1, 0x03B1, kBlock},
    {0x03A3, 0x03AB, 0x03C3, kBlock},       {0x03D8, 0x03EE, 0x03D9, kAlternating},
    {0x0400, 0x040F, 0x0450, kBlock},       {0x0410, 0x042F, 0x0430, kBlock},
    {0x0460, 0x0480, 0x0461, kAlternating}, {0x048A, 0x04BE, 0x048B, kAlternating},
    {0x04C0, 0x04C0, 0x04CF, kBlock},       {0x04C1, 0x04CD, 0x04C2, kAlternating},
    {0x04D0, 0x052E, 0x04D1, kAlternating}, {0x0531, 0x0556, 0x0561, kBlock},
    {0x10A0, 0x10C5, 0x2D00, kBlock},       {0x1E00, 0x1E94, 0x1E01, kAlternating},
    {0x1EA0, 0x1EFE, 0x1EA1, kAlternating}, {0xFF21, 0xFF3A, 0xFF41, kBlock},
    {0x10400, 0x10427, 0x10428, kBlock},
}};

// Letters that map one way only, since the letter they map to already has its own partner.
struct CaseMapping {
  char32_t from;
  char32_t to;
};
constexpr std::array<CaseMapping, 3> kOnlyUpper{{{0x03C2, 0x03A3}, {0x0131, 0x0049}, {0x017F, 0x0053}}};  // ς ı ſ
constexpr std::array<CaseMapping, 1> kOnlyLower{{{0x0130, 0x0069}}};                                      // İ

bool IsAsciiBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads 1 to `most` digits at `at`; none when there are none.
std::optional<int> ReadDigits(std::u16string_view text, size_t& at, size_t most) {
  // Callers ask for four digits at most, so the int cannot overflow. A digit beyond the limit
  // stays unread and makes the caller miss the separator it expects.
  int value = 0;
  size_t count = 0;
  while (at < text.size() && count < most && IsDigit(text[at])) value = value * 10 + (text[at++] - u'0'), ++count;
  if (count == 0) return std::nullopt;
  return value;
}

bool ReadChar(std::u16string_view text, size_t& at, char16_t c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

// Accepts any input: a surrogate without its partner is kept as a code point of its own, and Utf16
// writes it back unchanged.
std::u32string CodePoints(std::u16string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c >= kFirstSurrogate && c < kFirstLowSurrogate && i + 1 < text.size() && text[i + 1] >= kFirstLowSurrogate &&
        text[i + 1] <= kLastSurrogate) {
      // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      result.push_back(0x10000 + ((c - kFirstSurrogate) << 10) + (text[++i] - kFirstLowSurrogate));
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::u16string Utf16(std::u32string_view code_points) {
  std::u16string result;
  result.reserve(code_points.size());
  for (char32_t c : code_points) {
    if (c >= 0x10000) {
      result.push_back(static_cast<char16_t>(kFirstSurrogate + ((c - 0x10000) >> 10)));
      result.push_back(static_cast<char16_t>(kFirstLowSurrogate + ((c - 0x10000) & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(c));
    }
  }
  return result;
}

char32_t UpperCase(char32_t c) {
  for (const CaseRange& r : kCaseRanges) {
    if (r.alternating) {
      // Small letters sit at odd distances from the first capital: 0x0101 is 1 away from 0x0100
      // and maps to it. An even distance means a capital, which stays.
      if (c > r.upper_first && c <= r.upper_last + 1 && (c - r.upper_first) % 2 == 1) return c - 1;
    } else if (c >= r.lower_first && c <= r.lower_first + (r.upper_last - r.upper_first)) {
      return r.upper_first + (c - r.lower_first);
    }
  }
  for (const CaseMapping& m : kOnlyUpper) {
    if (c == m.from) return m.to;
  }
  return c;
}

char32_t LowerCase(char32_t c) {
  for (const CaseRange& r : kCaseRanges) {
    if (c < r.upper_first || c > r.upper_last) continue;
    if (!r.alternating) return r.lower_first + (c - r.upper_first);
    // An odd distance is a small letter already and falls through to be returned as it is.
    if ((c - r.upper_first) % 2 == 0) return c + 1;
  }
  for (const CaseMapping& m : kOnlyLower) {
    if (c == m.from) return m.to;
  }
  return c;
}

// Maps one code point to one, so letters whose other case takes several, such as ß, stay as they
// are.
std::u16string MapCase(std::u16string_view text, char32_t (*map)(char32_t)) {
  std::u32string code_points = CodePoints(text);
  for (char32_t& c : code_points) c = map(c);
  return Utf16(code_points);
}

// Orders UTF-16 text by code point without decoding it. Plain comparison of units would put
// surrogate pairs before 0xE000 to 0xFFFF, though they stand for higher code points.
int CompareCodePoints(std::u16string_view a, std::u16string_view b) {
  // Surrogates move above the rest of the basic plane, where the code points they stand for belong.
  auto order = [](char16_t u) -> char32_t {
    // The two shifts swap the blocks: 0xFF21 becomes 0xF721 and the surrogate 0xD83D becomes
    // 0xF83D, which is now the greater.
    if (u >= kFirstSurrogate && u <= kLastSurrogate) return u + 0x2000;
    if (u >= 0xE000) return u - 0x800;
    return u;
  };
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return order(a[i]) < order(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Folds ASCII letters of `text` alone, so `upper` has to be given in capitals.
bool IsWord(std::u16string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c != static_cast<unsigned char>(upper[i])) return false;
  }
  return true;
}

size_t ScanNumber(std::u16string_view text) {
  size_t at = 0;
  size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == u'.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return 0;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-')) ++exponent;
    // An exponent counts only if it has digits; for 1e+ the result is 1 and the rest is left
    // unread.
    if (exponent < text.size() && IsDigit(text[exponent])) {
      at = exponent;
      while (at < text.size() && IsDigit(text[at])) ++at;
    }
  }
  return at;
}

// Takes the digits without their sign, which comes in `negative`. The entire text must be a
// number.
std::optional<SqlValue> ParseNumber(std::u16string_view text, bool negative) {
  if (text.empty() || ScanNumber(text) != text.size()) return std::nullopt;
  bool integral = true;
  uint64_t magnitude = 0;
  for (char16_t c : text) {
    if (!IsDigit(c)) {
      integral = false;
      break;
    }
    const uint64_t digit = c - u'0';
    // Tests before multiplying, as the unsigned product would wrap around unnoticed. An integer
    // too long for this is read as a real below.
    if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
      integral = false;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  constexpr uint64_t kLargest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // The negative side reaches one further: 9223372036854775808 is an integer with a minus and a
  // real without.
  if (integral && magnitude <= kLargest + (negative ? 1 : 0)) {
    // Through unsigned arithmetic, so that the most negative integer needs no positive counterpart.
    return SqlValue::Integer(static_cast<int64_t>(negative ? 0 - magnitude : magnitude));
  }
  std::string ascii = negative ? "-" : "";
  for (char16_t c : text) ascii.push_back(static_cast<char>(c));
  double real = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), real);
  // A number beyond the range of double, such as 1e999, gives no value.
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(real)) return std::nullopt;
  return SqlValue::Real(real);
}

// Allows blanks around the number and one sign directly before it: ' -5 ' reads as -5, '- 5' does
// not.
std::optional<SqlValue> NumberFromText(std::u16string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  return ParseNumber(text, negative);
}

std::u16string NumberToText(const SqlValue& number) {
  std::array<char, 32> buffer{};
  // Points at the start of the buffer, so a value that is no number yields an empty text.
  std::to_chars_result written{buffer.data(), std::errc()};
  if (const int64_t* integer = number.AsInteger()) {
    written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *integer);
  } else if (const double* real = number.AsReal()) {
    // Writes the shortest form that reads back as the same double, so 2.0 becomes 2.
    written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *real);
  }
  return std::u16string(buffer.data(), written.ptr);
}

std::optional<double> AutomationDateFromText(std::u16string_view text) {
  text = Trim(text);
  size_t at = 0;
  const size_t year_start = at;
  const auto year = ReadDigits(text, at, 4);
  // The year needs exactly four digits and must be at least 100; month and day may have one digit,
  // as in 2024-1-5.
  if (!year || at - year_start != 4 || *year < 100 || !ReadChar(text, at, u'-')) return std::nullopt;
  const auto month = ReadDigits(text, at, 2);
  if (!month || *month < 1 || *month > 12 || !ReadChar(text, at, u'-')) return std::nullopt;
  const auto day = ReadDigits(text, at, 2);
  if (!day || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;

  double seconds = 0;
  // A time needs hours and minutes; seconds and their fraction may be left out.
  if (at < text.size()) {
    if (!ReadChar(text, at, u' ') && !ReadChar(text, at, u'T')) return std::nullopt;
    const auto hour = ReadDigits(text, at, 2);
    if (!hour || *hour > 23 || !ReadChar(text, at, u':')) return std::nullopt;
    const auto minute = ReadDigits(text, at, 2);
    if (!minute || *minute > 59) return std::nullopt;
    seconds = *hour * 3600.0 + *minute * 60.0;
    if (ReadChar(text, at, u':')) {
      const auto second = ReadDigits(text, at, 2);
      if (!second || *second > 59) return std::nullopt;
      seconds += *second;
      if (ReadChar(text, at, u'.')) {
        double scale = 0.1;
        const size_t first = at;
        for (; at < text.size() && IsDigit(text[at]); ++at, scale /= 10) seconds += (text[at] - u'0') * scale;
        if (at == first) return std::nullopt;
      }
    }
    // Anything after the time, such as a zone, makes the text no date.
    if (at != text.size()) return std::nullopt;
  }
  // Day 0 is 1899-12-30, so 1900-01-01 is 2.
  const double days = static_cast<double>(DaysFromCivil(*year, *month, *day) - DaysFromCivil(1899, 12, 30));
  const double time = seconds / 86400.0;
  // The fraction points away from zero before day 0: 06:00 on 1899-12-29 is -1.25, not -0.75.
  return days < 0 ? days - time : days + time;
}

// Undoes that for negative dates, where a later hour gives a smaller number: -1.25 becomes -1 +
// 0.25 = -0.75, which orders as time does.
double DateOrder(double automation) {
  if (!(automation < 0)) return automation;
  const double days = std::trunc(automation);
  return days + (days - automation);
}

}  // namespace tald
