// Text helpers of the where-clause language: code points, case, number and date texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "storekit/sql_value.h"

namespace tald {

// Surrogate pairs become one code point; a lone surrogate stays as it is.
std::u32string CodePoints(std::u16string_view text);
std::u16string Utf16(std::u32string_view code_points);

// Simple one-to-one case mapping of the Latin, Greek, Cyrillic, Armenian, Georgian and Deseret letters and the
// full-width Latin ones; every other character stays (so does ß, which has no single capital).
char32_t UpperCase(char32_t c);
char32_t LowerCase(char32_t c);
std::u16string MapCase(std::u16string_view text, char32_t (*map)(char32_t));

// Binary order of code points (which UTF-16 code unit order is not, above the surrogates).
int CompareCodePoints(std::u16string_view a, std::u16string_view b);

// Keywords and function names match in any letter case; `upper` is in capitals.
bool IsWord(std::u16string_view text, std::string_view upper);

// The length of the numeric literal at the start of `text`: digits, a fraction, an exponent; 0 for none.
size_t ScanNumber(std::u16string_view text);
// A numeric literal as ScanNumber finds it. An integer that fits 64 bits is an integer, any other a real; none for
// a real out of range.
std::optional<SqlValue> ParseNumber(std::u16string_view text, bool negative);
// A text used as a number: a numeric literal with an optional sign, blanks around it allowed.
std::optional<SqlValue> NumberFromText(std::u16string_view text);
// Integers in decimal, reals in the shortest form that reads back the same.
std::u16string NumberToText(const SqlValue& number);

// "YYYY-MM-DD", optionally followed by a blank or 'T' and "hh:mm", ":ss" and a fraction of a second, for years
// 100 to 9999 (the range of automation dates). Blanks around it are allowed.
std::optional<double> AutomationDateFromText(std::u16string_view text);
// An automation date on a line that orders as time does (days before 1899-12-30 count their fraction backwards).
double DateOrder(double automation);

}  // namespace tald
