// What the where-clause language does with values: conversions, comparison, arithmetic, text operations.
#pragma once

#include <compare>
#include <optional>
#include <string>

#include "sql_expression.h"
#include "storekit/sql_symbol_table.h"
#include "storekit/sql_value.h"

namespace tald {

// The value as its column's data type reads it (see SqlNodeWhere::Test).
SqlValue ReadAs(const SqlValue& value, SqlDataType type);

// A number, or a text that reads as one.
std::optional<SqlValue> AsNumber(const SqlValue& value);
// A date, or a text that reads as one, on a line that orders as time does.
std::optional<double> AsDateOrder(const SqlValue& value);
// A text, or a number in its text form.
std::optional<std::u16string> AsText(const SqlValue& value);

// Unordered when either side is null or other, or when the two cannot meet: a number meets a number or a numeric
// text, a date a date or a date text, a text a text.
std::partial_ordering Compare(const SqlValue& a, const SqlValue& b);
SqlTruth Holds(std::partial_ordering order, SqlCompare compare);

// Null when either side is null or no number, when the divisor is zero, or when the result leaves the doubles.
// Integers stay integers while they fit; a quotient is exact, an integer only when it divides evenly.
SqlValue Apply(SqlArithmetic op, const SqlValue& a, const SqlValue& b);
SqlValue Negate(const SqlValue& value);

// Whether `text` matches `pattern` (% any run of characters, _ one character, `escape` before either or itself
// for that character); unknown when the pattern ends in the escape character.
SqlTruth Like(const std::u16string& text, const std::u16string& pattern, std::optional<char32_t> escape);

inline SqlTruth Not(SqlTruth t) { return static_cast<SqlTruth>(2 - static_cast<int>(t)); }
inline SqlTruth TruthOf(bool b) { return b ? SqlTruth::kTrue : SqlTruth::kFalse; }

}  // namespace tald
