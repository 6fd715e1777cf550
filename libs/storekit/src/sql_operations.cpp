/*
 * Gives where-clause values their meaning: converts them, compares them, calculates with them and
 * matches text patterns. AsNumber, AsDateOrder and AsText bring a value to the form an operation
 * needs, or yield nothing when it has no such form. Compare and Apply build on these, and a
 * missing form becomes an unordered result or a null value, not an error. Holds turns the ordering
 * from Compare into a three-valued truth. No state is kept between calls.
 */
#include "sql_operations.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "sql_text.h"

namespace tald {
namespace {

// One more than the largest int64_t. A double holds this power of two exactly, which it cannot do
// for the largest int64_t itself.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Compares without converting the integer to double, which would round above 2^53:
// 9007199254740993 against 9007199254740992.0 is greater here, but would come out equal after
// conversion.
std::partial_ordering CompareIntegerReal(int64_t integer, double real) {
  if (std::isnan(real)) return std::partial_ordering::unordered;
  // These two bounds keep the cast below defined. A real of exactly -2^63 passes both, since it
  // still fits an int64_t.
  if (real >= kTwoTo63) return std::partial_ordering::less;
  if (real < -kTwoTo63) return std::partial_ordering::greater;
  // Exact: the whole part of a double in range is an integer, and what remains its exact fraction.
  const int64_t whole = static_cast<int64_t>(real);
  if (integer != whole) return integer <=> whole;
  // With equal whole parts the fraction decides: 3 against 3.5 compares 0 with 0.5 and is less, -3
  // against -3.5 compares 0 with -0.5 and is greater.
  return 0.0 <=> real - static_cast<double>(whole);
}

std::partial_ordering CompareNumbers(const SqlValue& a, const SqlValue& b) {
  const int64_t* ai = a.AsInteger();
  const int64_t* bi = b.AsInteger();
  if (ai && bi) return *ai <=> *bi;
  if (ai) return CompareIntegerReal(*ai, *b.AsReal());
  // Comparing 0 with the ordering reverses it, as the operands went in swapped; unordered stays
  // unordered.
  if (bi) return 0 <=> CompareIntegerReal(*bi, *a.AsReal());
  return *a.AsReal() <=> *b.AsReal();
}

double RealOf(const SqlValue& number) {
  const int64_t* integer = number.AsInteger();
  return integer ? static_cast<double>(*integer) : *number.AsReal();
}

// Turns infinity and NaN into null, so that neither leaves arithmetic as a value.
SqlValue Finite(double real) { return std::isfinite(real) ? SqlValue::Real(real) : SqlValue(); }

// Sums, differences and products that overflow int64_t are worked out again in doubles, giving up
// exactness for range.
SqlValue ApplyIntegers(SqlArithmetic op, int64_t a, int64_t b) {
  int64_t result = 0;
  switch (op) {
    case SqlArithmetic::kAdd:
      if (!__builtin_add_overflow(a, b, &result)) return SqlValue::Integer(result);
      return Finite(static_cast<double>(a) + static_cast<double>(b));
    case SqlArithmetic::kSubtract:
      if (!__builtin_sub_overflow(a, b, &result)) return SqlValue::Integer(result);
      return Finite(static_cast<double>(a) - static_cast<double>(b));
    case SqlArithmetic::kMultiply:
      if (!__builtin_mul_overflow(a, b, &result)) return SqlValue::Integer(result);
      return Finite(static_cast<double>(a) * static_cast<double>(b));
    case SqlArithmetic::kDivide:
      if (b == 0) return SqlValue();
      // This quotient is 2^63, which no int64_t holds. The test must precede the remainder below,
      // which is undefined for the same operands.
      if (b == -1 && a == std::numeric_limits<int64_t>::min()) return SqlValue::Real(kTwoTo63);
      // 6 / 3 gives the integer 2, while 7 / 2 gives the real 3.5.
      if (a % b == 0) return SqlValue::Integer(a / b);
      return Finite(static_cast<double>(a) / static_cast<double>(b));
    case SqlArithmetic::kRemainder:
      if (b == 0) return SqlValue();
      // Any integer divided by -1 leaves 0; asking the processor would be undefined for the
      // smallest integer.
      return SqlValue::Integer(b == -1 ? 0 : a % b);
  }
  return SqlValue();
}

SqlValue ApplyReals(SqlArithmetic op, double a, double b) {
  switch (op) {
    case SqlArithmetic::kAdd:
      return Finite(a + b);
    case SqlArithmetic::kSubtract:
      return Finite(a - b);
    case SqlArithmetic::kMultiply:
      return Finite(a * b);
    case SqlArithmetic::kDivide:
      return b == 0 ? SqlValue() : Finite(a / b);
    case SqlArithmetic::kRemainder:
      return b == 0 ? SqlValue() : Finite(std::fmod(a, b));
  }
  return SqlValue();
}

// One element of a LIKE pattern.
struct PatternPart {
  enum Kind : uint8_t { kChar, kOne, kRun } kind;
  char32_t c;
};

}  // namespace

// A value that cannot be read as the column's type comes back unchanged: the text 'abc' in a
// number column stays text and fails later, when it meets a number.
SqlValue ReadAs(const SqlValue& value, SqlDataType type) {
  if (value.IsNull()) return value;
  switch (type) {
    case SqlDataType::kNumber:
      if (value.AsText()) {
        if (std::optional<SqlValue> number = AsNumber(value)) return *number;
      }
      return value;
    case SqlDataType::kDate:
      if (value.IsNumber()) return SqlValue::Date(RealOf(value));
      if (const std::u16string* text = value.AsText()) {
        if (const std::optional<double> date = AutomationDateFromText(*text)) return SqlValue::Date(*date);
      }
      return value;
    case SqlDataType::kOther:
      return SqlValue::Other();
    case SqlDataType::kUnknown:
    case SqlDataType::kText:
      return value;
  }
  return value;
}

std::optional<SqlValue> AsNumber(const SqlValue& value) {
  if (value.IsNumber()) return value;
  if (const std::u16string* text = value.AsText()) return NumberFromText(*text);
  return std::nullopt;
}

std::optional<double> AsDateOrder(const SqlValue& value) {
  if (const SqlDate* date = value.AsDate()) return DateOrder(date->automation);
  if (const std::u16string* text = value.AsText()) {
    if (const std::optional<double> date = AutomationDateFromText(*text)) return DateOrder(*date);
  }
  return std::nullopt;
}

std::optional<std::u16string> AsText(const SqlValue& value) {
  if (const std::u16string* text = value.AsText()) return *text;
  if (value.IsNumber()) return NumberToText(value);
  return std::nullopt;
}

// Numbers are tried first, so the text '10' against the number 9 compares as 10 and is greater,
// while the texts '10' and '9' compare as text and '10' is less. A number against a date is
// unordered, since AsNumber yields nothing for a date.
std::partial_ordering Compare(const SqlValue& a, const SqlValue& b) {
  if (a.IsNumber() || b.IsNumber()) {
    const std::optional<SqlValue> x = AsNumber(a);
    const std::optional<SqlValue> y = AsNumber(b);
    return x && y ? CompareNumbers(*x, *y) : std::partial_ordering::unordered;
  }
  if (a.AsDate() || b.AsDate()) {
    const std::optional<double> x = AsDateOrder(a);
    const std::optional<double> y = AsDateOrder(b);
    return x && y ? *x <=> *y : std::partial_ordering::unordered;
  }
  const std::u16string* x = a.AsText();
  const std::u16string* y = b.AsText();
  return x && y ? CompareCodePoints(*x, *y) <=> 0 : std::partial_ordering::unordered;
}

SqlTruth Holds(std::partial_ordering order, SqlCompare compare) {
  // Needed before the switch: an unordered result satisfies != 0, so kNotEqual would otherwise be
  // true for a null.
  if (order == std::partial_ordering::unordered) return SqlTruth::kUnknown;
  switch (compare) {
    case SqlCompare::kEqual:
      return TruthOf(order == 0);
    case SqlCompare::kNotEqual:
      return TruthOf(order != 0);
    case SqlCompare::kLess:
      return TruthOf(order < 0);
    case SqlCompare::kLessOrEqual:
      return TruthOf(order <= 0);
    case SqlCompare::kGreater:
      return TruthOf(order > 0);
    case SqlCompare::kGreaterOrEqual:
      return TruthOf(order >= 0);
  }
  return SqlTruth::kUnknown;
}

SqlValue Apply(SqlArithmetic op, const SqlValue& a, const SqlValue& b) {
  const std::optional<SqlValue> x = AsNumber(a);
  const std::optional<SqlValue> y = AsNumber(b);
  if (!x || !y) return SqlValue();
  if (x->AsInteger() && y->AsInteger()) return ApplyIntegers(op, *x->AsInteger(), *y->AsInteger());
  return ApplyReals(op, RealOf(*x), RealOf(*y));
}

SqlValue Negate(const SqlValue& value) {
  const std::optional<SqlValue> number = AsNumber(value);
  if (!number) return SqlValue();
  if (const int64_t* integer = number->AsInteger()) {
    // The smallest integer has no positive counterpart in int64_t, so the result becomes a real.
    if (*integer == std::numeric_limits<int64_t>::min()) return SqlValue::Real(kTwoTo63);
    return SqlValue::Integer(-*integer);
  }
  return SqlValue::Real(-*number->AsReal());
}

// Turns the pattern into parts first, then matches by code point, so that _ takes a whole
// surrogate pair. Characters must be equal as they stand; case counts.
SqlTruth Like(const std::u16string& text, const std::u16string& pattern, std::optional<char32_t> escape) {
  std::vector<PatternPart> parts;
  const std::u32string pattern_points = CodePoints(pattern);
  for (size_t i = 0; i < pattern_points.size(); ++i) {
    const char32_t c = pattern_points[i];
    // Tested before the wildcards, so that % or _ may itself serve as the escape character.
    if (escape && c == *escape) {
      if (++i == pattern_points.size()) return SqlTruth::kUnknown;
      parts.push_back({PatternPart::kChar, pattern_points[i]});
    } else if (c == U'%') {
      // Neighbouring runs collapse into one, as %% matches what % does.
      if (parts.empty() || parts.back().kind != PatternPart::kRun) parts.push_back({PatternPart::kRun, 0});
    } else {
      parts.push_back({c == U'_' ? PatternPart::kOne : PatternPart::kChar, c});
    }
  }

  // Greedy with one point to return to: the last run may take one more character. No recursion, and time grows
  // with the product of the lengths at worst.
  const std::u32string s = CodePoints(text);
  size_t si = 0;
  size_t pi = 0;
  size_t run = parts.size();  // none yet
  size_t run_text = 0;
  while (si < s.size()) {
    if (pi < parts.size() &&
        (parts[pi].kind == PatternPart::kOne || (parts[pi].kind == PatternPart::kChar && parts[pi].c == s[si]))) {
      ++si, ++pi;
    } else if (pi < parts.size() && parts[pi].kind == PatternPart::kRun) {
      // Lets the run match nothing at first and notes where to resume if the parts after it fail.
      run = pi++;
      run_text = si;
    } else if (run != parts.size()) {
      // Gives the run one more character and retries what follows it. For 'aab' and '%ab', the a
      // matches, the second a fails against b, and the retry from the second a succeeds.
      pi = run + 1;
      si = ++run_text;
    } else {
      return SqlTruth::kFalse;
    }
  }
  while (pi < parts.size() && parts[pi].kind == PatternPart::kRun) ++pi;
  // The text is used up, so the match holds if no part but a run was left over; a remaining _ or
  // character fails it.
  return TruthOf(pi == parts.size());
}

}  // namespace tald
