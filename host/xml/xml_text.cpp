/*
 * Converts between the texts of XML and values in memory: UTF-8 and UTF-16, integers,
 * floating-point numbers, booleans, dates, currency, decimals, base64 and character references.
 * The number and date parsers trim white space, tell a malformed text from one out of range, and
 * leave the result alone on failure. The character conversions try a fast copy of printable ASCII
 * first and start over with a decoding loop when anything else turns up. FormatDate tests its
 * texts with ParseDate, so the arithmetic of the two must change together.
 */
#include "host/xml/xml_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "kvcore/civil_date.h"
#include "kvcore/utf.h"

namespace tald::host::xml {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// False for an empty text, which callers use to refuse missing digits, such as a date that ends in
// a bare point.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A sign, digits, and at most one point followed by digits: the lexical decimal of XML Schema.
bool SplitDecimal(std::string_view text, bool& negative, std::string_view& whole, std::string_view& fraction) {
  negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  whole = text.substr(0, point);
  // A second point lands in the fraction and fails the digit check there. One side of the point
  // may be empty, so "5." and ".5" pass while "." does not.
  fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return false;
  if (!whole.empty() && !AllDigits(whole)) return false;
  if (point != std::string_view::npos && !fraction.empty() && !AllDigits(fraction)) return false;
  return !(whole.empty() && point == std::string_view::npos);
}

template <class F>
std::string FormatFloating(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that from_chars reads back to the same
  // value.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

template <class F>
Parsed ParseFloating(std::string_view text, F& value) {
  text = Trim(text);
  if (text == "NaN") {
    value = std::numeric_limits<F>::quiet_NaN();
    return Parsed::kOk;
  }
  if (text == "INF" || text == "+INF" || text == "-INF") {
    value = text[0] == '-' ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return Parsed::kOk;
  }
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text[0] == '+') return Parsed::kMalformed;
  // Keeps out the words from_chars would take by itself, such as "inf" or "nan" in any case; XML's
  // own spellings were dealt with above.
  for (char c : text) {
    if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') return Parsed::kMalformed;
  }
  F parsed{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  // Checked before the range, so a huge number with rubbish behind it counts as malformed, not as
  // out of range.
  if (result.ptr != text.data() + text.size()) return Parsed::kMalformed;
  if (result.ec == std::errc::result_out_of_range) return Parsed::kOutOfRange;
  if (result.ec != std::errc()) return Parsed::kMalformed;
  value = parsed;
  return Parsed::kOk;
}

// Day 0 of an automation date. The assertions below tie the two range limits to this epoch and to
// DaysFromCivil.
constexpr int64_t kDateEpoch = DaysFromCivil(1899, 12, 30);
constexpr double kFirstDate = -657434.0;   // 0100-01-01
constexpr double kEndOfDates = 2958466.0;  // 10000-01-01
static_assert(DaysFromCivil(100, 1, 1) - kDateEpoch == -657434);
static_assert(DaysFromCivil(10000, 1, 1) - kDateEpoch == 2958466);

// Pads with zeros on the left, for values that are not negative: 7 at width 2 gives "07". A longer
// number is written whole.
void AppendNumber(std::string& out, int64_t value, int width) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  for (auto n = result.ptr - buffer.data(); n < width; ++n) out += '0';
  out.append(buffer.data(), result.ptr);
}

// The date text for a day and a count of seconds written with `digits` fraction digits; empty when the seconds
// round up to a whole day.
std::string DateText(int64_t day, double seconds, int digits) {
  std::array<char, 400> buffer{};
  // Rounding comes before the split into hours, minutes and seconds, so a carry reaches all of
  // them: 59.9996 with three digits becomes "60.000", a total of 60, and is written as
  // 00:01:00.000.
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds, std::chars_format::fixed, digits);
  const std::string_view text(buffer.data(), result.ptr - buffer.data());
  const std::string_view whole = text.substr(0, text.find('.'));
  int64_t total = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), total);
  // A full day can't be written as a time from 00:00:00 to 23:59:59. FormatDate takes the empty
  // text as a failed try and goes on to the next candidate or digit count.
  if (total >= 86400) return {};
  const CivilDate civil = CivilFromDays(day + kDateEpoch);
  std::string out;
  AppendNumber(out, civil.year, 4);
  out += '-';
  AppendNumber(out, civil.month, 2);
  out += '-';
  AppendNumber(out, civil.day, 2);
  out += 'T';
  AppendNumber(out, total / 3600, 2);
  out += ':';
  AppendNumber(out, total / 60 % 60, 2);
  out += ':';
  AppendNumber(out, total % 60, 2);
  if (whole.size() < text.size()) out.append(text.substr(whole.size()));
  return out;
}

// A 96-bit magnitude in a 128-bit integer.
using Wide = unsigned __int128;
// The largest magnitude of 96 bits. Ten times this plus a digit still fits in 128 bits, so
// ParseDecimal can test after each digit without overflow.
constexpr Wide kDecimalLimit = (static_cast<Wide>(1) << 96) - 1;

}  // namespace

namespace {
// The characters below 0x80 that XML holds: most of every document, taken one unit at a time.
constexpr bool IsPlainAscii(char32_t c) { return c < 0x80 && (c >= 0x20 || c == 0x9 || c == 0xA || c == 0xD); }

// Most texts are printable ASCII throughout: copied unit for unit and checked in the same pass, a loop that the
// compiler turns into vector instructions. False when the text holds anything else; what was copied is then to
// be written over.
template <class From, class To>
bool CopyPrintable(std::basic_string_view<From> text, To* out) {
  using Unit = std::make_unsigned_t<From>;
  unsigned other = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<Unit>(text[i]);
    // The subtraction wraps within the unit's width, so one comparison tests both ends: 0x0A turns
    // into a large number and fails, as does everything from 0x80. Tab, line feed and carriage
    // return fail too, though XML allows them, so a text of several lines takes the slower loop.
    // Results are gathered without a branch, to keep the loop simple enough to vectorize.
    other |= static_cast<Unit>(c - 0x20) >= 0x60 ? 1u : 0u;
    out[i] = static_cast<To>(c);
  }
  return other == 0;
}

// Where the run of plain characters from i ends.
template <class Unit>
size_t PlainRunEnd(std::basic_string_view<Unit> text, size_t i) {
  while (i < text.size() && IsPlainAscii(static_cast<std::make_unsigned_t<Unit>>(text[i]))) ++i;
  return i;
}
}  // namespace

// Replaces what `out` held. On a bad character `out` keeps the converted text before it, and the
// position counts UTF-16 units of the input.
std::optional<BadChar> ToUtf8(std::u16string_view text, std::string& out) {
  out.resize(text.size());
  if (CopyPrintable(text, out.data())) return std::nullopt;
  out.clear();
  for (size_t i = 0; i < text.size();) {
    // A run of plain characters is copied in one step.
    const size_t end = PlainRunEnd(text, i);
    if (end > i) {
      const size_t at = out.size();
      out.resize(at + (end - i));
      for (char* to = out.data() + at; i < end; ++i) *to++ = static_cast<char>(text[i]);
      continue;
    }
    // NextCodePoint moves i past the character, so its start is kept for the report.
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    if (!IsXmlChar(c)) return BadChar{start, c};  // lone surrogates included
    AppendUtf8(c, out);
  }
  return std::nullopt;
}

// The room needed is one unit per byte at most: sequences of one to three bytes give one unit and
// those of four give two. `written` counts the valid units on failure too; after a failed fast
// copy, whatever lies beyond them in `out` is left over from that copy.
std::optional<BadChar> ToUtf16(std::string_view text, char16_t* out, size_t& written) {
  written = text.size();
  if (CopyPrintable(text, out)) return std::nullopt;
  char16_t* to = out;
  for (size_t i = 0; i < text.size();) {
    const size_t end = PlainRunEnd(text, i);
    if (end > i) {
      for (; i < end; ++i) *to++ = static_cast<unsigned char>(text[i]);
      continue;
    }
    const size_t start = i;
    const char32_t c = DecodeUtf8(text, i);
    if (c == kMalformedUtf8 || !IsXmlChar(c)) {
      written = static_cast<size_t>(to - out);
      return BadChar{start, c};
    }
    if (c < 0x10000) {
      *to++ = static_cast<char16_t>(c);
    } else {  // four bytes of UTF-8 for the two units of a surrogate pair
      *to++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      *to++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  written = static_cast<size_t>(to - out);
  return std::nullopt;
}

std::optional<BadChar> ToUtf16(std::string_view text, std::u16string& out) {
  // Sized for the worst case, one unit per byte, then cut to what was written.
  out.resize(text.size());
  size_t written = 0;
  const auto bad = ToUtf16(text, out.data(), written);
  out.resize(written);
  return bad;
}

bool IsXmlText(std::u16string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (!IsXmlChar(NextCodePoint(text, i))) return false;
  }
  return true;
}

std::u16string Readable(std::string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = DecodeUtf8(text, i);
    if (c == kMalformedUtf8) ++i;
    // Control characters become U+FFFD as well, tabs and line feeds among them, so a quoted text
    // can't break a message into lines.
    AppendUtf16(c == kMalformedUtf8 || c < 0x20 ? U'\uFFFD' : c, out);
  }
  return out;
}

bool IsElementName(std::u16string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    // A colon is in none of the three groups, which is what rules out prefixes. Digits, hyphen,
    // point and 0xB7 may follow but not lead: "a1" passes, "1a" does not.
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    const bool later = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 0xB7;
    // Tested by single units, so this lets both halves of a surrogate pair through, and lone
    // halves as well; the second loop is needed to refuse those.
    const bool wide = c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFE && c != 0xFFFF;
    if (!(letter || wide || (i > 0 && later))) return false;
  }
  for (size_t i = 0; i < name.size();) {
    if (IsSurrogate(NextCodePoint(name, i))) return false;  // a lone one: pairs are one code point
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
Parsed ParseInteger(std::string_view text, T& value) {
  text = Trim(text);
  // from_chars takes a minus but no plus. The plus goes only when a digit follows, so "+-5" stays
  // malformed.
  if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
  T parsed{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // For an unsigned type from_chars stops at a minus, so "-1" is malformed there, not out of
  // range. With uint8_t "300" is out of range, but "300x" is malformed because this test comes
  // first.
  if (text.empty() || result.ptr != text.data() + text.size()) return Parsed::kMalformed;
  if (result.ec == std::errc::result_out_of_range) return Parsed::kOutOfRange;
  if (result.ec != std::errc()) return Parsed::kMalformed;
  value = parsed;
  return Parsed::kOk;
}

// The header only declares the template, so a type missing from this list compiles elsewhere but
// doesn't link.
template Parsed ParseInteger<int8_t>(std::string_view, int8_t&);
template Parsed ParseInteger<uint8_t>(std::string_view, uint8_t&);
template Parsed ParseInteger<int16_t>(std::string_view, int16_t&);
template Parsed ParseInteger<uint16_t>(std::string_view, uint16_t&);
template Parsed ParseInteger<int32_t>(std::string_view, int32_t&);
template Parsed ParseInteger<uint32_t>(std::string_view, uint32_t&);
template Parsed ParseInteger<int64_t>(std::string_view, int64_t&);
template Parsed ParseInteger<uint64_t>(std::string_view, uint64_t&);

Parsed ParseBoolean(std::string_view text, bool& value) {
  // The words are matched in lower case only: "True" is malformed.
  text = Trim(text);
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return Parsed::kMalformed;
  }
  return Parsed::kOk;
}

std::string FormatDouble(double value) { return FormatFloating(value); }
std::string FormatFloat(float value) { return FormatFloating(value); }
Parsed ParseDouble(std::string_view text, double& value) { return ParseFloating(text, value); }
Parsed ParseFloat(std::string_view text, float& value) { return ParseFloating(text, value); }

std::optional<std::string> FormatDate(double date) {
  // Between -1 and 0 a date names the same moment as its positive twin: the text could not tell them apart.
  if (!std::isfinite(date) || date < kFirstDate || date >= kEndOfDates || (date < 0 && date > -1)) {
    return std::nullopt;
  }
  const double day = std::trunc(date);
  // The fraction counts forward from the start of the day even for negative dates: -1.25 is day -1
  // and 0.25 of a day, 21600 seconds, written as 1899-12-29T06:00:00.
  const double start = std::fabs(date - day) * 86400.0;
  // The fewest digits that read back as the same date; neighbours of the seconds absorb the rounding of the
  // division that reading does.
  std::array<double, 7> candidates{start};
  double up = start;
  double down = start;
  // Fills the other six places with the three nearest doubles on each side, never below zero.
  for (size_t k = 1; k < candidates.size(); k += 2) {
    up = std::nextafter(up, 1e9);
    down = std::max(0.0, std::nextafter(down, -1.0));
    candidates[k] = up;
    candidates[k + 1] = down;
  }
  // Digits form the outer loop, so a shorter text wins over a candidate closer to the computed
  // seconds; the computed value itself is tried first at each length. 0.5 gives 43200 seconds and
  // succeeds at once with no fraction.
  for (int digits = 0; digits <= 30; ++digits) {
    for (double seconds : candidates) {
      const std::string text = DateText(static_cast<int64_t>(day), seconds, digits);
      double back = 0;
      // A text is returned only after it has been read back to an equal date.
      if (!text.empty() && ParseDate(text, back) == Parsed::kOk && back == date) return text;
    }
  }
  return std::nullopt;
}

Parsed ParseDate(std::string_view text, double& date) {
  text = Trim(text);
  // YYYY-MM-DD, then optionally Thh:mm:ss and a fraction.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return Parsed::kMalformed;
  if (!AllDigits(text.substr(0, 4)) || !AllDigits(text.substr(5, 2)) || !AllDigits(text.substr(8, 2))) {
    return Parsed::kMalformed;
  }
  // Expects its range to lie inside the text and to be checked as digits already; it reports no
  // error of its own.
  const auto number = [&](size_t at, size_t length) {
    int64_t value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  const int64_t year = number(0, 4);
  const int64_t month = number(5, 2);
  const int64_t day = number(8, 2);
  if (month < 1 || month > 12 || day < 1) return Parsed::kMalformed;
  if (day > DaysInMonth(year, month)) return Parsed::kMalformed;
  // Tested after month and day, so an impossible date of an early year is malformed and only a
  // real one is out of range.
  if (year < 100) return Parsed::kOutOfRange;
  int64_t whole_seconds = 0;
  std::string_view fraction;
  if (text.size() > 10) {
    if (text.size() < 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') return Parsed::kMalformed;
    if (!AllDigits(text.substr(11, 2)) || !AllDigits(text.substr(14, 2)) || !AllDigits(text.substr(17, 2))) {
      return Parsed::kMalformed;
    }
    const int64_t hours = number(11, 2);
    const int64_t minutes = number(14, 2);
    const int64_t secs = number(17, 2);
    // Neither hour 24 nor a leap second, 60, is taken.
    if (hours > 23 || minutes > 59 || secs > 59) return Parsed::kMalformed;
    whole_seconds = hours * 3600 + minutes * 60 + secs;
    if (text.size() > 19) {
      // Anything but a point after the seconds is refused, a time zone such as "Z" included.
      if (text[19] != '.' || !AllDigits(text.substr(20))) return Parsed::kMalformed;
      fraction = text.substr(20);
    }
  }
  // Seconds and fraction are joined and converted in one go, so they are rounded once: 12:00:00.1
  // is read as "43200.1".
  std::string seconds_text = std::to_string(whole_seconds);
  if (!fraction.empty()) seconds_text.append(".").append(fraction);
  double seconds = 0;
  std::from_chars(seconds_text.data(), seconds_text.data() + seconds_text.size(), seconds);
  const auto days = static_cast<double>(DaysFromCivil(year, month, day) - kDateEpoch);
  // Before day 0 the time is subtracted, since the fraction of an automation date grows away from
  // zero: 1899-12-29T06:00:00 is -1 - 0.25 = -1.25.
  date = days >= 0 ? days + seconds / 86400.0 : days - seconds / 86400.0;
  return Parsed::kOk;
}

std::string FormatCurrency(int64_t value) {
  const bool negative = value < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart; its magnitude
  // comes out as 2^63.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string out = negative ? "-" : "";
  out += std::to_string(magnitude / 10000);
  uint64_t fraction = magnitude % 10000;
  if (fraction != 0) {
    // Adding 10000 keeps the leading zeros: 500 becomes "10500", then "0500", and is trimmed to
    // "05". The fraction isn't zero here, so the trimming stops before the text runs empty.
    std::string digits = std::to_string(fraction + 10000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    out += '.';
    out += digits;
  }
  return out;
}

Parsed ParseCurrency(std::string_view text, int64_t& value) {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
  if (!SplitDecimal(Trim(text), negative, whole, fraction)) return Parsed::kMalformed;
  // Counts digits, not their value, so "1.50000" is out of range too.
  if (fraction.size() > 4) return Parsed::kOutOfRange;
  Wide magnitude = 0;
  for (char c : whole) {
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    // A rough bound that only stops a long run of digits from overflowing 128 bits; the exact
    // limit is tested once the fraction is in.
    if (magnitude > (static_cast<Wide>(1) << 64)) return Parsed::kOutOfRange;
  }
  // Four steps whatever the fraction's length, to scale to ten-thousandths: "1.5" goes from 1 to
  // 15, 150, 1500 and 15000.
  for (size_t i = 0; i < 4; ++i) {
    magnitude = magnitude * 10 + (i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0);
  }
  // The negative side reaches one further, so the lowest value that FormatCurrency writes can be
  // read back.
  const Wide limit = negative ? (static_cast<Wide>(1) << 63) : (static_cast<Wide>(1) << 63) - 1;
  if (magnitude > limit) return Parsed::kOutOfRange;
  value = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(magnitude)) : static_cast<int64_t>(magnitude);
  return Parsed::kOk;
}

std::string FormatDecimal(const Decimal96& value) {
  Wide magnitude = (static_cast<Wide>(value.hi) << 64) | value.lo;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value.scale > 0) {
    // Leaves at least one digit before the point: magnitude 5 with scale 3 becomes "0005", then
    // "0.005".
    if (digits.size() <= value.scale) digits.insert(0, value.scale + 1 - digits.size(), '0');
    digits.insert(digits.size() - value.scale, 1, '.');
  }
  return (value.negative ? "-" : "") + digits;
}

Parsed ParseDecimal(std::string_view text, Decimal96& value) {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
  if (!SplitDecimal(Trim(text), negative, whole, fraction)) return Parsed::kMalformed;
  if (fraction.size() > 28) return Parsed::kOutOfRange;
  Wide magnitude = 0;
  // Whole part and fraction run on as one number, and the count of fraction digits becomes the
  // scale: "1.50" is 150 with scale 2, so trailing zeros survive.
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
      if (magnitude > kDecimalLimit) return Parsed::kOutOfRange;
    }
  }
  value.hi = static_cast<uint32_t>(magnitude >> 64);
  value.lo = static_cast<uint64_t>(magnitude);
  value.scale = static_cast<uint8_t>(fraction.size());
  value.negative = negative;
  return Parsed::kOk;
}

namespace {
// Base64Value holds the same order as ranges; the two must agree.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string ToBase64(const uint8_t* bytes, size_t count) {
  std::string out;
  out.reserve((count + 2) / 3 * 4);
  for (size_t i = 0; i < count; i += 3) {
    // Bytes past the end count as zero and show as "=" below: the single byte 0x4D gives "TQ==".
    const uint32_t group = (static_cast<uint32_t>(bytes[i]) << 16) |
                           (i + 1 < count ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                           (i + 2 < count ? bytes[i + 2] : 0);
    out += kBase64[(group >> 18) & 63];
    out += kBase64[(group >> 12) & 63];
    out += i + 1 < count ? kBase64[(group >> 6) & 63] : '=';
    out += i + 2 < count ? kBase64[group & 63] : '=';
  }
  return out;
}

Parsed FromBase64(std::string_view text, std::vector<uint8_t>& bytes) {
  std::string compact;
  for (char c : text) {
    if (!IsSpace(c)) compact += c;
  }
  if (compact.size() % 4 != 0) return Parsed::kMalformed;
  bytes.clear();
  for (size_t i = 0; i < compact.size(); i += 4) {
    const bool last = i + 4 == compact.size();
    // Only the last group may be padded. An "=" anywhere else reaches Base64Value, which refuses
    // it.
    const int padding = last ? (compact[i + 3] == '=') + (compact[i + 2] == '=') : 0;
    // One "=" in the third place with something else behind it, as in "TQ=Q", is not padding.
    if (padding == 1 && compact[i + 2] == '=') return Parsed::kMalformed;
    uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = compact[i + k];
      const int v = k >= 4 - padding ? 0 : Base64Value(c);
      if (v < 0) return Parsed::kMalformed;
      group = (group << 6) | static_cast<uint32_t>(v);
    }
    // Groups are stored as they are read, so a malformed later group leaves the earlier bytes in
    // the vector. Each "=" drops one byte.
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  return Parsed::kOk;
}

}  // namespace tald::host::xml

namespace tald::host::xml {

// On failure `out` holds the text decoded before the offending "&", whose offset is returned. The
// result is not scanned again: "&amp;lt;" gives "&lt;".
std::optional<size_t> DecodeReferences(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out += raw[i];
      continue;
    }
    const size_t end = raw.find(';', i);
    if (end == std::string_view::npos) return i;
    const std::string_view name = raw.substr(i + 1, end - i - 1);
    if (name == "amp") {
      out += '&';
    } else if (name == "lt") {
      out += '<';
    } else if (name == "gt") {
      out += '>';
    } else if (name == "quot") {
      out += '"';
    } else if (name == "apos") {
      out += '\'';
    } else if (name.size() > 1 && name[0] == '#') {
      // Only a small x marks hexadecimal: "&#x41;" and "&#65;" both give "A", while "&#X41;" is
      // refused as a decimal number.
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      uint32_t code = 0;
      const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
          !IsXmlChar(code)) {
        return i;
      }
      AppendUtf8(code, out);
    } else {
      return i;
    }
    // Lands on the semicolon, which the loop's own step then passes.
    i = end;
  }
  return std::nullopt;
}

}  // namespace tald::host::xml
