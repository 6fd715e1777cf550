// OLE dates: days since 30 December 1899, the fraction the time of day. Before
// that day the integer part counts back while the fraction still counts forward:
// -1.25 is 29 December 1899, 6:00.
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "runtime.h"

namespace tald::runtime {
namespace {

constexpr int64_t kUnixDay = 25569;  // 1 January 1970

// Days from 1 January 1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before. 1 January 1970 becomes day 306 of year 1969 and comes out as 0.
  y -= m <= 2;
  // Rounds down for negative years too: -1 falls in era -1, as year 399 of it. An era is 400 years
  // or 146097 days.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 is the number of days before it: 0, 31, 61, 92
  // and so on to 337 for February.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 146096
  // - 100 + 4 - 1 = 145999 and gives year 399; without the last term it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (*month <= 2));
}

// month must be 1 to 12, since it indexes the table; ParseDate tests it ahead of the call.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The OLE date of a day number and seconds into that day.
double Compose(int64_t day, int64_t seconds) {
  // seconds must lie in 0 to 86399. Day -1 and 21600 seconds give -1 - 0.25 = -1.25; adding the
  // fraction would give -0.75, a time on day 0.
  const double fraction = static_cast<double>(seconds) / 86400.0;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// Two-digit years: up to 49 in this century, from 50 in the last.
int FullYear(int year, int digits) {
  // digits is the length as written, so "0049" stays year 49 while "49" becomes 2049.
  if (digits > 2 || year >= 100) return year;
  return year <= 49 ? 2000 + year : 1900 + year;
}

constexpr const char16_t* kMonths[] = {u"january", u"february", u"march",     u"april",   u"may",      u"june",
                                       u"july",    u"august",   u"september", u"october", u"november", u"december"};

// A month named in full or by three letters or more; 0 when the word is none.
int MonthNamed(std::u16string_view word) {
  if (word.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    const std::u16string_view name(kMonths[m]);
    if (word.size() <= name.size() && EqualNoCase(word, name.substr(0, word.size()))) return m + 1;
  }
  return 0;
}

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct Token {
  enum Kind { kNumber, kWord, kColon, kSeparator } kind;
  int value = 0;
  int digits = 0;
  std::u16string word;
};

// Blanks part tokens and leave none behind. A character outside the accepted ones, such as a full
// stop, refuses the whole text.
std::optional<std::vector<Token>> Tokens(std::u16string_view text) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      Token t{Token::kNumber};
      while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Nine digits at most, so that value can't overflow an int.
        if (++t.digits > 9) return std::nullopt;
        t.value = t.value * 10 + (text[i++] - u'0');
      }
      tokens.push_back(t);
    } else if ((c | 0x20) >= u'a' && (c | 0x20) <= u'z') {
      Token t{Token::kWord};
      while (i < text.size() && (text[i] | 0x20) >= u'a' && (text[i] | 0x20) <= u'z') t.word.push_back(text[i++]);
      tokens.push_back(t);
    } else if (c == u':') {
      tokens.push_back({Token::kColon});
      ++i;
    } else if (c == u'/' || c == u'-' || c == u',') {
      tokens.push_back({Token::kSeparator});
      ++i;
    } else if (c == u' ' || c == u'\t') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

}  // namespace

bool SplitDate(double date, DateParts* parts) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(date >= kFirstDate && date < kEndDate)) return false;
  int64_t day = static_cast<int64_t>(date);  // toward zero
  // The distance from the whole day is the time on either side of zero: -1.25 gives 0.25, or 21600
  // seconds, which is 6:00.
  int64_t seconds = std::llround(std::fabs(date - static_cast<double>(day)) * 86400.0);
  // Rounding can reach a full day: 1.999999 gives 86400 seconds and becomes day 2 at 0:00. Without
  // the carry the hour would be 24.
  if (seconds >= 86400) {
    ++day;
    seconds = 0;
  }
  CivilFromDays(day - kUnixDay, &parts->year, &parts->month, &parts->day);
  if (parts->year > 9999) return false;
  parts->hour = static_cast<int>(seconds / 3600);
  parts->minute = static_cast<int>(seconds / 60 % 60);
  parts->second = static_cast<int>(seconds % 60);
  // Sunday is 0. Adding 7 lifts the negative remainders of days before zero: day -1 gives (-1 + 7
  // + 6) % 7 = 5, a Friday.
  parts->day_of_week = static_cast<int>(((day % 7) + 7 + 6) % 7);  // day 0 was a Saturday
  return true;
}

double JoinDate(int year, int month, int day, int hour, int minute, int second) {
  year = FullYear(year, year < 100 ? 2 : 4);
  // Month 0 is December of the year before, as the system rolls it.
  const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
  const int64_t first = DaysFromCivil(months / 12, months % 12 + 1, 1) + kUnixDay;
  const int64_t seconds = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
  // Days and seconds roll over likewise: day 0 is the last day of the month before, and 25:00 is
  // 1:00 of the next day.
  return Compose(first + day - 1 + seconds / 86400, seconds % 86400);
}

std::u16string FormatDate(double date) {
  DateParts p{};
  if (!SplitDate(date, &p)) return {};
  const auto whole = static_cast<int64_t>(date);
  // Repeats the rounding of SplitDate, so that day is the one whose fields p holds.
  const bool rolled = std::llround(std::fabs(date - static_cast<double>(whole)) * 86400.0) >= 86400;
  const int64_t day = whole + (rolled ? 1 : 0);
  char buffer[64];
  std::string text;
  if (day != 0) {
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", p.month, p.day, p.year);
    text = buffer;
  }
  // A whole number prints the date alone, 2.0 as "1/1/1900", and day 0 the time alone, 0.5 as
  // "12:00:00 PM". The first test makes 0 itself print as midnight instead of empty text.
  if (day == 0 || date != static_cast<double>(whole)) {
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    std::snprintf(buffer, sizeof buffer, "%s%d:%02d:%02d %s", text.empty() ? "" : " ", hour12, p.minute, p.second,
                  p.hour < 12 ? "AM" : "PM");
    text += buffer;
  }
  return Utf16(text);
}

bool ParseDate(std::u16string_view text, double* date) {
  auto parsed = Tokens(text);
  if (!parsed || parsed->empty()) return false;
  std::vector<Token>& t = *parsed;

  // The time: h:mm[:ss] [AM|PM] or h AM|PM, wherever it stands.
  bool has_time = false;
  int hour = 0, minute = 0, second = 0;
  // The time is taken out first, so that its numbers can't be mistaken for parts of the date; a
  // lone number without AM or PM is left for the date.
  for (size_t i = 0; i < t.size() && !has_time; ++i) {
    if (t[i].kind != Token::kNumber) continue;
    size_t end = i + 1;
    int parts[3] = {t[i].value, 0, 0};
    int count = 1;
    // A colon counts if a number follows it. One that is left over, as in "1:2:3:4", fails in the
    // date loop below.
    while (count < 3 && end + 1 < t.size() && t[end].kind == Token::kColon && t[end + 1].kind == Token::kNumber) {
      parts[count++] = t[end + 1].value;
      end += 2;
    }
    int meridiem = 0;  // 1 AM, 2 PM
    if (end < t.size() && t[end].kind == Token::kWord) {
      if (EqualNoCase(t[end].word, u"AM") || EqualNoCase(t[end].word, u"A")) meridiem = 1;
      if (EqualNoCase(t[end].word, u"PM") || EqualNoCase(t[end].word, u"P")) meridiem = 2;
      if (meridiem) ++end;
    }
    if (count == 1 && !meridiem) continue;
    hour = parts[0];
    minute = parts[1];
    second = parts[2];
    if (meridiem && (hour < 1 || hour > 12)) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    if (meridiem) hour = hour % 12 + (meridiem == 2 ? 12 : 0);
    if (hour > 23 || minute > 59 || second > 59) return false;
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(end));
    has_time = true;
  }

  // The date: numbers and at most one month name, apart by '/', '-', ',' or blanks.
  std::vector<const Token*> numbers;
  int named_month = 0;
  for (const Token& token : t) {
    if (token.kind == Token::kNumber) {
      // Pointers into t, valid because nothing is added or erased once the time is out.
      numbers.push_back(&token);
    } else if (token.kind == Token::kWord) {
      const int month = MonthNamed(token.word);
      if (!month || named_month) return false;
      named_month = month;
    } else if (token.kind == Token::kColon) {
      return false;
    }
  }
  int year = 0, month = 0, day = 0;
  bool has_date = true;
  if (named_month) {
    month = named_month;
    if (numbers.size() == 2) {
      const Token* day_token = numbers[0];
      const Token* year_token = numbers[1];
      if (day_token->digits > 2) std::swap(day_token, year_token);  // "2000 Jan 2"
      day = day_token->value;
      year = FullYear(year_token->value, year_token->digits);
    } else if (numbers.size() == 1) {
      day = numbers[0]->value;
      year = CurrentYear();
    } else {
      return false;
    }
  } else if (numbers.size() == 3) {
    // A first number too long or too large for a month or day is the year, as in "2000-1-2";
    // otherwise the order is month, day, year.
    if (numbers[0]->digits > 2 || numbers[0]->value > 31) {
      year = numbers[0]->value;
      month = numbers[1]->value;
      day = numbers[2]->value;
    } else {
      month = numbers[0]->value;
      day = numbers[1]->value;
      year = FullYear(numbers[2]->value, numbers[2]->digits);
    }
  } else if (numbers.size() == 2) {
    month = numbers[0]->value;
    day = numbers[1]->value;
    year = CurrentYear();
  } else if (numbers.empty() && has_time) {
    // A time alone lies on day 0, so the result is just its fraction: 6:00 gives 0.25.
    has_date = false;
  } else {
    return false;
  }
  if (has_date) {
    // "13/2/2000" is read as 13 February; with both numbers above 12 nothing is swapped and the
    // month fails below.
    if (month > 12 && day <= 12) std::swap(month, day);  // a day first where the month can't be
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
      return false;
    }
  }
  *date = has_date ? JoinDate(year, month, day, hour, minute, second) : Compose(0, hour * 3600 + minute * 60 + second);
  return true;
}

}  // namespace tald::runtime

using namespace tald::runtime;

TALD_COM_API INT SystemTimeToVariantTime(SYSTEMTIME* system_time, DOUBLE* variant_time) {
  return Guarded(INT{0}, [&]() -> INT {
    if (!system_time || !variant_time) return FALSE;
    const SYSTEMTIME& t = *system_time;
    // Tests the upper ends alone: month 0 and day 0 pass and JoinDate rolls them back, as it rolls
    // 31 April on to 1 May.
    if (t.wMonth > 12 || t.wDay > 31 || t.wYear > 9999) return FALSE;
    // Milliseconds are dropped, as the system drops them.
    const double date = JoinDate(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    if (!(date >= kFirstDate && date < kEndDate)) return FALSE;
    *variant_time = date;
    return TRUE;
  });
}

TALD_COM_API INT VariantTimeToSystemTime(DOUBLE variant_time, SYSTEMTIME* system_time) {
  return Guarded(INT{0}, [&]() -> INT {
    DateParts p{};
    if (!system_time || !SplitDate(variant_time, &p)) return FALSE;
    *system_time = {static_cast<WORD>(p.year),        static_cast<WORD>(p.month),
                    static_cast<WORD>(p.day_of_week), static_cast<WORD>(p.day),
                    static_cast<WORD>(p.hour),        static_cast<WORD>(p.minute),
                    static_cast<WORD>(p.second),      0};
    return TRUE;
  });
}
