/*
 * Converts automation dates to ISO texts and back. DateText splits a value into a day number and
 * milliseconds and lets CivilFromDays name the day; DateFromText checks characters at fixed
 * positions and joins the parts through Compose. ExactDateText runs both in turn to find values
 * that the text would change.
 */
#include "host/common/dates.h"

#include <cmath>
#include <cstdint>

#include "kvcore/civil_date.h"
#include "kvcore/format.h"

namespace tald::host {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Day 0 of automation dates, 1899-12-30, counted from 1970-01-01.
constexpr int64_t kEpochShift = -25569;

// Automation dates count whole days from day 0 and carry the time of day as a fraction of the
// magnitude, so -1.25 is one day before day 0 at 06:00.
DATE Compose(int64_t days, int64_t ms) {
  const double fraction = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
  return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

// Takes exactly `count` decimal digits, with no sign or space; after a failure `value` may hold a
// partial number.
bool Digits(std::u16string_view text, size_t at, size_t count, int64_t& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    value = value * 10 + (text[i] - u'0');
  }
  return true;
}

}  // namespace

std::optional<std::u16string> DateText(DATE value) {
  // NaN needs the finite test, as it would pass the magnitude test. The bound keeps the integer
  // cast defined; the year test below is the narrower one.
  if (!std::isfinite(value) || std::fabs(value) > 3e6) return std::nullopt;
  const double whole = std::trunc(value);
  int64_t days = static_cast<int64_t>(whole);
  // Rounding can reach a full day: 1.999999999 gives 86400000 ms, which becomes day 2 with 0 ms
  // instead of an hour 24.
  int64_t ms = std::llround(std::fabs(value - whole) * static_cast<double>(kMsPerDay));
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    days += value < 0 ? -1 : 1;
  }
  const auto [y, m, d] = CivilFromDays(days + kEpochShift);
  if (y < 100 || y > 9999) return std::nullopt;
  const int64_t hh = ms / 3600000, mm = ms / 60000 % 60, ss = ms / 1000 % 60, fff = ms % 1000;
  std::u16string text = Formatted(u"%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, hh, mm, ss);
  if (fff != 0) text += Formatted(u".%03d", fff);
  return text;
}

std::optional<std::u16string> ExactDateText(DATE value) {
  std::optional<std::u16string> text = DateText(value);
  if (!text) return std::nullopt;
  const std::optional<DATE> back = DateFromText(*text);
  // The sign has its own test because -0.0 equals 0.0. A value of -0.25 already fails the
  // comparison: its text, 1899-12-30T06:00:00, reads back as 0.25.
  if (!back || *back != value || std::signbit(*back) != std::signbit(value)) return std::nullopt;
  return text;
}

std::optional<DATE> DateFromText(std::u16string_view text) {
  int64_t y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0, fff = 0;
  if (!Digits(text, 0, 4, y) || text.size() < 10 || text[4] != u'-' || !Digits(text, 5, 2, m) || text[7] != u'-' ||
      !Digits(text, 8, 2, d)) {
    return std::nullopt;
  }
  size_t at = 10;
  if (at < text.size()) {
    if (text[at] != u'T' || !Digits(text, 11, 2, hh) || text.size() < 19 || text[13] != u':' ||
        !Digits(text, 14, 2, mm) || text[16] != u':' || !Digits(text, 17, 2, ss)) {
      return std::nullopt;
    }
    at = 19;
    if (at < text.size()) {
      const size_t count = text.size() - at - 1;
      if (text[at] != u'.' || count < 1 || count > 3 || !Digits(text, at + 1, count, fff)) return std::nullopt;
      // Scales a short fraction to milliseconds: ".5" is read as 5 and becomes 500.
      for (size_t i = count; i < 3; ++i) fff *= 10;
    }
  }
  if (y < 100 || m < 1 || m > 12 || d < 1 || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  if (d > DaysInMonth(y, m)) return std::nullopt;  // no 31st of April
  const int64_t days = DaysFromCivil(y, m, d);
  // For 1899-12-29T06:00:00 the day is -25570 from 1970, hence -1 here, and with 21600000 ms the
  // result is -1.25.
  return Compose(days - kEpochShift, ((hh * 60 + mm) * 60 + ss) * 1000 + fff);
}

}  // namespace tald::host
