// The where-clause language, used the way the module's where-clause evaluation uses it: parse, ask the column
// names, hand over each column's data type and value in that order, check, evaluate.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storekit/sql_parse.h"

namespace tald {
namespace {

// Drives where clauses from text to verdict against one fixed row. Most tests go through
// RunClause, which parses, asks for the column names, sets a data type and collects a value for
// each name, then checks and evaluates. ExpectTruths feeds it tables of clauses with their
// expected truth, while the tests of error offsets, symbol tables and damaged input call the
// parser directly. Values are matched to columns by position, so the order of the names must be
// kept throughout. Printable renders clauses as ASCII for the failure traces.
std::string Printable(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\u";
      // Takes four bits at a time from the top, which always gives four digits: 0x00FC prints as
      // 00FC.
      for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 0xF]);
    }
  }
  return out.size() > 200 ? out.substr(0, 200) + "..." : out;
}

// The type is what the symbol table is told and the value is what evaluation receives. The two may
// differ: BUILT_TEXT is declared a date but hands over a text.
struct Column {
  std::u16string name;
  SqlDataType type;
  SqlValue value;
};

// 2020-01-02 is day 43832 of the automation calendar; 1899-12-29 06:00 is -1.25.
const std::vector<Column>& Row() {
  // Built once and kept for the whole run, so the pointers Find returns into it stay valid. In a
  // date value the whole part counts days from 1899-12-30 and the fraction is the time of day,
  // even below zero: -1.25 is one day back, then a quarter of a day forward.
  static const std::vector<Column> row{
      {u"NAME", SqlDataType::kText, SqlValue::Text(u"Main Street")},
      {u"OWNER", SqlDataType::kText, SqlValue::Text(u"O'Brien")},
      {u"POP", SqlDataType::kNumber, SqlValue::Integer(1500)},
      {u"AREA", SqlDataType::kNumber, SqlValue::Real(2.5)},
      {u"CODE", SqlDataType::kText, SqlValue::Text(u"42")},
      {u"BUILT", SqlDataType::kDate, SqlValue::Date(43832)},
      {u"SEEN", SqlDataType::kDate, SqlValue::Date(43832.75)},
      {u"OLD", SqlDataType::kDate, SqlValue::Date(-1.25)},
      {u"NOTE", SqlDataType::kText, SqlValue()},
      {u"EMPTY", SqlDataType::kText, SqlValue::Text(u"")},
      {u"PCT", SqlDataType::kText, SqlValue::Text(u"100% a_b")},
      {u"CITY", SqlDataType::kText, SqlValue::Text(u"Zürich")},
      {u"FACE", SqlDataType::kText, SqlValue::Text(u"a\U0001F600b")},
      {u"SHAPE", SqlDataType::kOther, SqlValue::Other()},
      // Values as a row may hand them over before their data type is applied.
      {u"BUILT_REAL", SqlDataType::kDate, SqlValue::Real(43832)},
      {u"BUILT_TEXT", SqlDataType::kDate, SqlValue::Text(u"2020-01-02")},
      {u"POP_TEXT", SqlDataType::kNumber, SqlValue::Text(u" 1500 ")},
      {u"BLOB", SqlDataType::kOther, SqlValue::Text(u"bytes")},
      {u"ANY", SqlDataType::kUnknown, SqlValue::Text(u"7")},
      // Names that need quoting, or look like words of the language.
      {u"we\"ird", SqlDataType::kNumber, SqlValue::Integer(1)},
      {u"a]b", SqlDataType::kNumber, SqlValue::Integer(2)},
      {u"Größe", SqlDataType::kNumber, SqlValue::Integer(3)},
      {u"_x1", SqlDataType::kNumber, SqlValue::Integer(4)},
      {u"AND", SqlDataType::kNumber, SqlValue::Integer(5)},
      {u"DATE", SqlDataType::kNumber, SqlValue::Integer(6)},
      {u"UPPER", SqlDataType::kNumber, SqlValue::Integer(7)},
  };
  return row;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds only the ASCII letters, so ö and Ö stay different and a name such as Größe must be
    // written with its own ö.
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// A field lookup as a field collection does it: by name in any case, a qualified name by its last part.
const Column* Find(const std::vector<Column>& row, std::u16string_view name) {
  // The full name is tried against the whole row before any qualifier is dropped.
  for (const Column& column : row) {
    if (SameName(column.name, name)) return &column;
  }
  // The part after the last dot holds no further dot, so the recursion goes one level deep at
  // most: db.owner.t.POP is looked up again as POP and then given up if absent.
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? nullptr : Find(row, name.substr(dot + 1));
}

// The defaults show how far a run came: after a failed parse or a missing column, check is still
// -1 and truth still kUnknown. Since kUnknown is also a real verdict, look at parse and
// missing_column before relying on truth.
struct Outcome {
  int32_t parse = -1;
  int32_t check = -1;
  SqlTruth truth = SqlTruth::kUnknown;
  std::vector<std::u16string> names;
  bool missing_column = false;
};

Outcome RunClause(std::u16string_view clause, const std::vector<Column>& row = Row()) {
  Outcome outcome;
  SqlParse parse;
  std::unique_ptr<SqlNodeWhere> where;
  outcome.parse = parse.ParseWhereClause(clause, &where);
  // An empty clause is a success too and yields a node that can be asked and evaluated like any
  // other.
  if (outcome.parse != kSqlParsed && outcome.parse != kSqlParsedEmpty) {
    EXPECT_EQ(where, nullptr);
    return outcome;
  }
  EXPECT_EQ(where->SymbolTable().GetQualifiedColumnNames(&outcome.names), 0);
  std::vector<SqlValue> values;
  for (size_t i = 0; i < outcome.names.size(); ++i) {
    const Column* column = Find(row, outcome.names[i]);
    // Stops before the check, since without this column the values would no longer line up with
    // the names.
    if (!column) {
      outcome.missing_column = true;
      return outcome;
    }
    // The value goes to position i of the list and the type to index i of the symbol table, both
    // following names[i].
    values.push_back(column->value);
    EXPECT_TRUE(where->SymbolTable().SetDataType(i, column->type));
  }
  outcome.check = where->SemanticCheck();
  // Runs whatever the check returned, so clauses that fail the check are evaluated as well.
  outcome.truth = where->Test(values);
  // Evaluate has only two answers, so an unknown truth must come out as false, just as a false one
  // does.
  EXPECT_EQ(where->Evaluate(values), outcome.truth == SqlTruth::kTrue);
  return outcome;
}

constexpr SqlTruth T = SqlTruth::kTrue;
constexpr SqlTruth F = SqlTruth::kFalse;
constexpr SqlTruth U = SqlTruth::kUnknown;

struct TruthCase {
  std::u16string_view clause;
  SqlTruth expected;
};

// The assertions return from this function only: a clause that does not parse ends its table,
// while a wrong truth is reported and the next clause still runs. Each clause listed in these
// tables must also pass the semantic check; those meant to fail it belong in the test of that
// check.
void ExpectTruths(std::initializer_list<TruthCase> cases) {
  for (const TruthCase& c : cases) {
    SCOPED_TRACE(Printable(c.clause));
    const Outcome outcome = RunClause(c.clause);
    ASSERT_EQ(outcome.parse, kSqlParsed);
    ASSERT_FALSE(outcome.missing_column);
    EXPECT_EQ(outcome.check, kSqlCheckOk);
    // Compared as int so that a failure prints readable numbers.
    EXPECT_EQ(static_cast<int>(outcome.truth), static_cast<int>(c.expected));
  }
}

// Two cases need their numbers. 9007199254740993 is 2^53 + 1, which a double rounds to 2^53, so
// comparing through doubles would call the two sides equal. U+1F600 is stored starting with the
// unit D83D, which is below FF5E, so comparing unit by unit would reverse the order of the two
// characters.
TEST(SqlWhere, Comparisons) {
  ExpectTruths({
      {u"POP = 1500", T},
      {u"POP <> 1500", F},
      {u"POP != 1499", T},
      {u"POP < 1501", T},
      {u"POP <= 1500", T},
      {u"POP > 1500", F},
      {u"POP >= 1500", T},
      {u"1500 = POP", T},
      {u"AREA = 2.5", T},
      {u"POP = 1500.0", T},
      {u"POP < 1500.5", T},
      {u"9007199254740993 > 9007199254740992.0", T},  // exact, not through doubles
      {u"NAME = 'Main Street'", T},
      {u"NAME = 'main street'", F},  // texts compare case-sensitively
      {u"NAME < 'Main Streets'", T},
      {u"NAME > 'M'", T},
      {u"'\uFF5E' < '\U0001F600'", T},  // by character, not by UTF-16 unit
      {u"CODE = 42", T},                // a numeric text meets a number as a number...
      {u"CODE > 9", T},                 // ...so that '42' is more than 9
      {u"CODE > '9'", F},               // while two texts compare as texts
      {u"POP = '1500'", T},
      {u"ANY = 7", T},
      {u"NAME = 5", U},  // a text that reads as no number cannot meet one
      {u"POP_TEXT = 1500", T},
  });
}

// Comparing with null is unknown even for null against null, while IS NULL always answers true or
// false. The last three cases show that null passes through +, || and UPPER, so the result of each
// is itself null.
TEST(SqlWhere, NullMakesComparisonsUnknown) {
  ExpectTruths({
      {u"NOTE = 'x'", U},
      {u"NOTE <> 'x'", U},
      {u"NULL = NULL", U},
      {u"POP = NULL", U},
      {u"POP <> NULL", U},
      {u"NOTE IS NULL", T},
      {u"NOTE IS NOT NULL", F},
      {u"NAME IS NULL", F},
      {u"EMPTY IS NULL", F},  // an empty text is a value
      {u"SHAPE IS NOT NULL", T},
      {u"BLOB IS NOT NULL", T},
      {u"POP + NULL IS NULL", T},
      {u"NOTE || 'x' IS NULL", T},
      {u"UPPER(NOTE) IS NULL", T},
  });
}

// The truth tables of NOT, AND and OR over true, false and unknown (a comparison with null).
TEST(SqlWhere, ThreeValuedLogic) {
  // An unknown operand matters only when the other side does not settle the result: FALSE AND
  // unknown is false, TRUE OR unknown is true. The precedence cases are chosen so that the other
  // grouping gives the other answer. TRUE OR FALSE AND FALSE is true as TRUE OR (FALSE AND FALSE),
  // but would be false if OR were taken first.
  ExpectTruths({
      {u"NOT TRUE", F},
      {u"NOT FALSE", T},
      {u"NOT NOTE = 'x'", U},
      {u"TRUE AND TRUE", T},
      {u"TRUE AND FALSE", F},
      {u"TRUE AND NOTE = 'x'", U},
      {u"FALSE AND NOTE = 'x'", F},
      {u"NOTE = 'x' AND FALSE", F},
      {u"NOTE = 'x' AND NOTE = 'y'", U},
      {u"FALSE OR FALSE", F},
      {u"TRUE OR NOTE = 'x'", T},
      {u"NOTE = 'x' OR TRUE", T},
      {u"FALSE OR NOTE = 'x'", U},
      {u"NOTE = 'x' OR NOTE = 'y'", U},
      {u"NOT (NOTE = 'x' OR FALSE)", U},
      {u"TRUE OR FALSE AND FALSE", T},  // AND binds tighter than OR
      {u"(TRUE OR FALSE) AND FALSE", F},
      {u"NOT FALSE AND FALSE", F},  // NOT tighter than AND
      {u"NOT (FALSE AND FALSE)", T},
      {u"NOT NOT TRUE", T},
      {u"POP = 1 OR POP = 2 OR POP = 1500 OR POP = 4", T},
      {u"POP > 1 AND POP < 2000 AND NAME LIKE 'M%' AND NOT NOTE IS NOT NULL", T},
  });
}

// BETWEEN acts like two comparisons joined by AND. With POP at 1500, BETWEEN NULL AND 1000 is
// unknown AND false, hence false, while BETWEEN NULL AND 2000 is unknown AND true, hence unknown.
// The first AND after BETWEEN separates the bounds and the next one joins conditions, which the
// case ending in NAME = 'Main Street' depends on. NOT IN negates the result of IN, so an unknown
// stays unknown.
TEST(SqlWhere, InAndBetween) {
  ExpectTruths({
      {u"POP IN (1, 1500, 3)", T},
      {u"POP IN (1, 2)", F},
      {u"POP NOT IN (1, 2)", T},
      {u"POP IN (1500)", T},
      {u"POP IN (1, NULL)", U},  // not found, but null might have been it
      {u"POP NOT IN (1, NULL)", U},
      {u"POP IN (NULL, 1500)", T},
      {u"NOTE IN ('a', 'b')", U},
      {u"NAME IN ('x', 'Main Street')", T},
      {u"CODE IN (41, 42)", T},
      {u"UPPER(NAME) IN ('MAIN STREET')", T},
      {u"POP BETWEEN 1000 AND 2000", T},
      {u"POP BETWEEN 1500 AND 1500", T},  // both bounds included
      {u"POP BETWEEN 1501 AND 2000", F},
      {u"POP NOT BETWEEN 1501 AND 2000", T},
      {u"POP NOT BETWEEN 1000 AND 2000", F},
      {u"POP BETWEEN 2000 AND 1000", F},
      {u"POP BETWEEN NULL AND 2000", U},
      {u"POP BETWEEN NULL AND 1000", F},  // above the upper bound whatever the lower one is
      {u"NOTE BETWEEN 'a' AND 'z'", U},
      {u"POP BETWEEN 1 AND 2000 AND NAME = 'Main Street'", T},
      {u"POP BETWEEN 1 + 1 AND POP * 2", T},
      {u"NAME BETWEEN 'M' AND 'N'", T},
  });
}

// A run matched by % may have to end earlier than it could: in 'M%e_t' it must stop before the
// first e of Street, because e_t needs both of them and the t. In '100!%%' the first % is escaped
// and literal, the second is a wildcard. The pattern '100!' parses and only becomes unknown when
// evaluated, whereas an ESCAPE literal of the wrong length is refused by the parser. A null text,
// pattern or escape makes the result unknown, even against '%'.
TEST(SqlWhere, Like) {
  ExpectTruths({
      {u"NAME LIKE 'Main%'", T},
      {u"NAME LIKE '%Street'", T},
      {u"NAME LIKE '%n S%'", T},
      {u"NAME LIKE 'Main_Street'", T},
      {u"NAME LIKE 'Main'", F},
      {u"NAME LIKE 'main%'", F},  // case-sensitive
      {u"NAME NOT LIKE 'X%'", T},
      {u"NAME NOT LIKE 'M%'", F},
      {u"NAME LIKE '%'", T},
      {u"NAME LIKE '%%%t'", T},
      {u"NAME LIKE '%S%e%t'", T},  // runs must give back characters to later parts
      {u"NAME LIKE '%e%e%e%'", F},
      {u"NAME LIKE 'M%e_t'", T},
      {u"NAME LIKE '___________'", T},
      {u"NAME LIKE '__________'", F},
      {u"EMPTY LIKE '%'", T},
      {u"EMPTY LIKE '_'", F},
      {u"NOTE LIKE '%'", U},
      {u"NOTE NOT LIKE '%'", U},
      {u"NAME LIKE NOTE", U},
      {u"PCT LIKE '100!%%' ESCAPE '!'", T},
      {u"PCT LIKE '1000!%%' ESCAPE '!'", F},
      {u"PCT LIKE '%a!_b' ESCAPE '!'", T},
      {u"PCT LIKE '%!_%' ESCAPE '!'", T},
      {u"NAME LIKE '%!_%' ESCAPE '!'", F},
      {u"PCT LIKE '100\\% a\\_b' ESCAPE '\\'", T},
      {u"'a!b' LIKE 'a!!b' ESCAPE '!'", T},  // the escape character escapes itself
      {u"PCT LIKE '100%' ESCAPE '!'", T},
      {u"PCT LIKE '100!' ESCAPE '!'", U},  // a pattern may not end in its escape character
      {u"PCT LIKE '1%' ESCAPE NOTE", U},
      {u"CITY LIKE 'Z_rich'", T},
      {u"FACE LIKE 'a_b'", T},  // _ is one character, also beyond the basic plane
      {u"POP LIKE '15%'", T},   // a number in its text form
      {u"NAME || '!' LIKE '%t!'", T},
  });
}

// The large numbers sit at the edge of signed 64-bit integers. 9223372036854775807 + 1 does not
// fit, nor does -9223372036854775808 / -1, and both must continue as larger numbers. The remainder
// by -1 has to be handled apart, because C++ leaves it undefined for the smallest integer. A real
// result too large for a double, as in 1e308 * 10, becomes null like a division by zero. A
// remainder takes the sign of the dividend, so -7 % 3 is -1.
TEST(SqlWhere, Arithmetic) {
  ExpectTruths({
      {u"POP + 1 = 1501", T},
      {u"POP - 500 * 2 = 500", T},
      {u"(POP - 500) * 2 = 2000", T},
      {u"POP - 500 - 500 = 500", T},  // left to right
      {u"POP / 3 = 500", T},
      {u"POP / 1000 = 1.5", T},  // an exact quotient, not a truncated one
      {u"7 % 3 = 1", T},
      {u"-7 % 3 = -1", T},
      {u"7.5 % 2 = 1.5", T},
      {u"-POP = -1500", T},
      {u"- -POP = 1500", T},
      {u"+POP = 1500", T},
      {u"-(POP + 1) = -1501", T},
      {u"AREA * 2 = 5", T},
      {u"AREA * 2 = 5.0", T},
      {u"CODE + 1 = 43", T},
      {u"ANY * 2 = 14", T},
      {u"NOTE + 1 IS NULL", T},
      {u"POP / 0 IS NULL", T},  // a zero divisor gives null...
      {u"POP / 0 = 1", U},      // ...so that the comparison is unknown
      {u"POP % 0 IS NULL", T},
      {u"AREA / 0.0 IS NULL", T},
      {u"9223372036854775807 + 1 > 9223372036854775807", T},  // leaves the integers rather than wrapping
      {u"-9223372036854775808 < -9223372036854775807", T},
      {u"-9223372036854775808 / -1 > 0", T},
      {u"-9223372036854775808 % -1 = 0", T},
      {u"1e308 * 10 IS NULL", T},
      {u"1.5e3 = POP", T},
      {u".5 = 0.5", T},
      {u"1. = 1", T},
      {u"2E-3 < 0.01", T},
  });
}

// Case changes map one character to one character: ß stays as it is, both forms of the small sigma
// become Σ, and U+10428 is changed as a whole although it takes two units. In 'a' || 1 + 2 the sum
// is taken first and the 3 is then joined as text. Numbers take part in text functions in their
// text form, 2.5 as '2.5'.
TEST(SqlWhere, TextFunctions) {
  ExpectTruths({
      {u"NAME || '!' = 'Main Street!'", T},
      {u"'a' || 'b' || 'c' = 'abc'", T},
      {u"'a' || 1 + 2 = 'a3'", T},  // || binds looser than arithmetic
      {u"POP || '' = '1500'", T},
      {u"AREA || '' = '2.5'", T},
      {u"UPPER(NAME) = 'MAIN STREET'", T},
      {u"lower(NAME) = 'main street'", T},
      {u"Upper(Lower(NAME)) = 'MAIN STREET'", T},
      {u"UPPER(NAME) LIKE 'MAIN%'", T},
      {u"UPPER(CITY) = 'ZÜRICH'", T},
      {u"LOWER('ΑΒΓ ΣΟΦΊΑ') = 'αβγ σοφία'", T},
      {u"UPPER('ςσ') = 'ΣΣ'", T},
      {u"UPPER('привет ёж') = 'ПРИВЕТ ЁЖ'", T},
      {u"UPPER('straße') = 'STRAßE'", T},  // ß has no single capital
      {u"UPPER('ąčęėįšųūž') = 'ĄČĘĖĮŠŲŪŽ'", T},
      {u"LOWER('ＡＢＣ') = 'ａｂｃ'", T},
      {u"UPPER('\U00010428') = '\U00010400'", T},
      {u"UPPER('漢字 123') = '漢字 123'", T},
      {u"UPPER(POP) = '1500'", T},
  });
}

// The OLD cases show why date values cannot be compared as plain numbers. 1899-12-29 06:00 is
// -1.25 and 18:00 on that day is -1.75, so by number the evening would come before the morning.
// The BUILT_REAL and BUILT_TEXT cases depend on the declared date type being applied to a value
// that arrives as a number or a text.
TEST(SqlWhere, Dates) {
  ExpectTruths({
      {u"BUILT = date '2020-01-02'", T},
      {u"BUILT = DATE '2020-1-2'", T},
      {u"BUILT = timestamp '2020-01-02 00:00:00'", T},
      {u"BUILT < TIMESTAMP '2020-01-02 00:00:01'", T},
      {u"BUILT = {d '2020-01-02'}", T},
      {u"BUILT = {ts '2020-01-02 00:00:00'}", T},
      {u"BUILT = '2020-01-02'", T},  // a date text meets a date
      {u"BUILT > '2019-12-31'", T},
      {u"BUILT BETWEEN date '2020-01-01' AND date '2020-12-31'", T},
      {u"BUILT IN (date '2019-01-02', date '2020-01-02')", T},
      {u"SEEN = timestamp '2020-01-02 18:00'", T},
      {u"SEEN = timestamp '2020-01-02T18:00:00.000'", T},
      {u"SEEN > BUILT", T},
      {u"OLD = timestamp '1899-12-29 06:00:00'", T},
      // Before 1899-12-30 the automation value runs backwards by day but forwards by time of day.
      {u"OLD < timestamp '1899-12-29 18:00'", T},
      {u"timestamp '1899-12-29 18:00' < date '1899-12-30'", T},
      {u"date '1899-12-28' < OLD", T},
      {u"date '2020-02-29' > date '2020-02-28'", T},
      {u"date '0100-01-01' < date '9999-12-31'", T},
      {u"BUILT_REAL = date '2020-01-02'", T},
      {u"BUILT_TEXT = date '2020-01-02'", T},
      {u"BUILT_TEXT < SEEN", T},
  });
}

// Only the words of the language and the column names ignore case; the quoted 'Main%' must still
// match exactly.
TEST(SqlWhere, KeywordsInAnyCase) {
  ExpectTruths({
      {u"pop = 1500 and name like 'Main%'", T},
      {u"POP In (1500)", T},
      {u"NOTE iS nOt NuLl", F},
      {u"POP bEtWeEn 1 AnD 2000", T},
      {u"Not False Or false", T},
      {u"true", T},
      {u"BUILT = Date '2020-01-02'", T},
      {u"PCT lIkE '100!%%' EsCaPe '!'", T},
  });
}

// A closing quote inside a quoted name or text is written twice: [a]]b] names the column a]b, and
// '''' is a text of one apostrophe. A word such as DATE or UPPER is judged by what follows it, so
// it remains usable as a column name. Tokens need no blanks between them, and the no-break space
// counts as a blank.
TEST(SqlWhere, NamesAndQuotes) {
  ExpectTruths({
      {u"pop = 1500", T},
      {u"\"POP\" = 1500", T},
      {u"[POP] = 1500", T},
      {u"t.POP = 1500", T},
      {u"db.owner.t.POP = 1500", T},
      {u"t . POP = 1500", T},
      {u"\"t\".[POP] = 1500", T},
      {u"\"we\"\"ird\" = 1", T},
      {u"[a]]b] = 2", T},
      {u"Größe = 3", T},
      {u"_x1 = 4", T},
      {u"[AND] = 5", T},
      {u"\"AND\" = 5", T},
      {u"DATE = 6", T},   // no literal follows, so a column
      {u"UPPER = 7", T},  // no call follows, so a column
      {u"OWNER = 'O''Brien'", T},
      {u"'It''s' = 'It' || '''s'", T},
      {u"'''' = ''''", T},
      {u"'' = EMPTY", T},
      {u"NAME='Main Street'AND(POP>1)", T},
      {u"\tPOP\r\n=\u00A01500 ", T},
  });
}

// There are two kinds of refusal. A column of type kOther can only be asked whether it is null, so
// any other use is not comparable. Otherwise the operands have types that cannot meet. POP = 'abc'
// fails because the literal is known to be no number, while NAME = 5 passes because a text column
// may hold numeric text in some row. LIKE accepts a number but refuses a date. Problems are found
// below NOT, AND and OR as well.
TEST(SqlWhere, SemanticCheckHoldsTheClauseToDataTypes) {
  const struct {
    std::u16string_view clause;
    int32_t check;
  } cases[] = {
      {u"SHAPE = 1", kSqlCheckNotComparable},
      {u"SHAPE LIKE 'a%'", kSqlCheckNotComparable},
      {u"UPPER(SHAPE) IS NULL", kSqlCheckNotComparable},
      {u"POP = 1 OR BLOB = 'bytes'", kSqlCheckNotComparable},
      {u"POP = 'abc'", kSqlCheckTypeMismatch},
      {u"POP IN (1, 'abc')", kSqlCheckTypeMismatch},
      {u"BUILT = 5", kSqlCheckTypeMismatch},
      {u"BUILT > 'yesterday'", kSqlCheckTypeMismatch},
      {u"BUILT BETWEEN date '2020-01-01' AND 1", kSqlCheckTypeMismatch},
      {u"POP = date '2020-01-02'", kSqlCheckTypeMismatch},
      {u"POP + 'x' > 1", kSqlCheckTypeMismatch},
      {u"-'x' < 1", kSqlCheckTypeMismatch},
      {u"BUILT + 1 > 0", kSqlCheckTypeMismatch},
      {u"BUILT LIKE '2020%'", kSqlCheckTypeMismatch},
      {u"UPPER(BUILT) = 'X'", kSqlCheckTypeMismatch},
      {u"NOT (POP = 1 AND BUILT = 1)", kSqlCheckTypeMismatch},
      // What can meet passes: columns of unknown type, numeric and date texts, texts of text columns.
      {u"SHAPE IS NULL", kSqlCheckOk},
      {u"ANY = 'abc' AND ANY = 1", kSqlCheckOk},
      {u"NAME = 5", kSqlCheckOk},
      {u"POP = '12' AND BUILT = '2020-01-02'", kSqlCheckOk},
      {u"POP = NULL", kSqlCheckOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.clause));
    const Outcome outcome = RunClause(c.clause);
    ASSERT_EQ(outcome.parse, kSqlParsed);
    EXPECT_EQ(outcome.check, c.check);
  }
}

// Blanks alone count as empty. The result is still a node, with no columns, that passes the check
// and is true.
TEST(SqlWhere, EmptyClauseHoldsForEveryRow) {
  for (std::u16string_view clause : {u"", u"   \t\r\n"}) {
    const Outcome outcome = RunClause(clause);
    EXPECT_EQ(outcome.parse, kSqlParsedEmpty);
    EXPECT_TRUE(outcome.names.empty());
    EXPECT_EQ(outcome.check, kSqlCheckOk);
    EXPECT_EQ(outcome.truth, SqlTruth::kTrue);
  }
}

// Offsets count units from the start of the clause and point at the start of the offending token.
// When something is missing at the end, the offset is the length of the clause: 5 for "POP =". A
// value standing where a condition is needed is reported at the value itself, so "POP = 1 AND 2"
// gives 12. For a bad date the offset is that of the quoted text, not of the word before it.
TEST(SqlWhere, FailuresNameTheirKindAndPlace) {
  const struct {
    std::u16string_view clause;
    int32_t result;
    size_t offset;
  } cases[] = {
      {u"NAME = 'abc", kSqlBadToken, 7},
      {u"\"POP = 1", kSqlBadToken, 0},
      {u"[POP = 1", kSqlBadToken, 0},
      {u"\"\" = 1", kSqlBadToken, 0},
      {u"POP = 1 # 2", kSqlBadToken, 8},
      {u"POP ! 1", kSqlBadToken, 4},
      {u"POP | 1", kSqlBadToken, 4},
      {u"(POP = 1", kSqlBadSyntax, 8},
      {u"((POP = 1)", kSqlBadSyntax, 10},
      {u"POP = 1)", kSqlBadSyntax, 7},
      {u"POP = 1 POP", kSqlBadSyntax, 8},
      {u"POP = 1 = 2", kSqlBadSyntax, 8},
      {u"POP =", kSqlBadSyntax, 5},
      {u"= 1", kSqlBadSyntax, 0},
      {u"POP", kSqlBadSyntax, 0},  // a value is no condition
      {u"1 + 2", kSqlBadSyntax, 0},
      {u"POP = 1 AND", kSqlBadSyntax, 11},
      {u"POP = 1 AND 2", kSqlBadSyntax, 12},
      {u"AND POP = 1", kSqlBadSyntax, 0},
      {u"NOT", kSqlBadSyntax, 3},
      {u"NOT POP", kSqlBadSyntax, 4},
      {u"POP IN ()", kSqlBadSyntax, 8},
      {u"POP IN 1", kSqlBadSyntax, 7},
      {u"POP IN (1,)", kSqlBadSyntax, 10},
      {u"POP IN (1 2)", kSqlBadSyntax, 10},
      {u"POP NOT 1", kSqlBadSyntax, 8},
      {u"POP BETWEEN 1", kSqlBadSyntax, 13},
      {u"POP BETWEEN 1 OR 2", kSqlBadSyntax, 14},
      {u"POP IS 1", kSqlBadSyntax, 7},
      {u"POP IS NOT", kSqlBadSyntax, 10},
      {u"POP LIKE", kSqlBadSyntax, 8},
      {u"(POP = 1) = 2", kSqlBadSyntax, 1},
      {u"(POP = 1) + 1 = 2", kSqlBadSyntax, 1},
      {u"NOT 1 = 1 = TRUE", kSqlBadSyntax, 10},
      {u"POP = TRUE", kSqlBadSyntax, 6},
      {u"UPPER(POP = 1) = 'x'", kSqlBadSyntax, 10},
      {u"t. = 1", kSqlBadSyntax, 3},
      {u"t.'x' = 1", kSqlBadSyntax, 2},
      {u"{x '2020-01-02'} = 1", kSqlBadSyntax, 1},
      {u"{d '2020-01-02' = 1", kSqlBadSyntax, 16},
      {u"NULL", kSqlBadSyntax, 0},
      {u"OR = 1", kSqlBadSyntax, 0},
      {u"1e = 1", kSqlBadLiteral, 0},
      {u"12abc = 1", kSqlBadLiteral, 0},
      {u"POP = 1.2.3", kSqlBadLiteral, 6},
      {u"1e999 = 1", kSqlBadLiteral, 0},
      {u"BUILT = date '2020-13-01'", kSqlBadLiteral, 13},
      {u"BUILT = date '2021-02-29'", kSqlBadLiteral, 13},
      {u"BUILT = date '20-01-02'", kSqlBadLiteral, 13},
      {u"BUILT = date '0099-12-31'", kSqlBadLiteral, 13},
      {u"BUILT = timestamp '2020-01-02 24:00'", kSqlBadLiteral, 18},
      {u"BUILT = timestamp '2020-01-02 12:60'", kSqlBadLiteral, 18},
      {u"BUILT = timestamp '2020-01-02 12:00:00.'", kSqlBadLiteral, 18},
      {u"BUILT = timestamp '2020-01-02 12'", kSqlBadLiteral, 18},
      {u"BUILT = {ts 'soon'}", kSqlBadLiteral, 12},
      {u"NAME LIKE 'a' ESCAPE 'ab'", kSqlBadLiteral, 21},
      {u"NAME LIKE 'a' ESCAPE ''", kSqlBadLiteral, 21},
      {u"NAME LIKE 'a' ESCAPE 1", kSqlBadLiteral, 21},
      {u"FOO(POP) = 1", kSqlUnknownFunction, 0},
      {u"UPPER() = 'x'", kSqlUnknownFunction, 0},
      {u"UPPER(NAME, 1) = 'x'", kSqlUnknownFunction, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.clause));
    SqlParse parse;
    // Starts with a node in place, so the last expectation proves that a failed parse clears the
    // caller's pointer and does not leave an earlier clause in it.
    std::unique_ptr<SqlNodeWhere> where = std::make_unique<SqlNodeWhere>();
    EXPECT_EQ(parse.ParseWhereClause(c.clause, &where), c.result);
    EXPECT_EQ(parse.ErrorOffset(), c.offset);
    EXPECT_EQ(where, nullptr);
  }
}

std::u16string Repeat(std::u16string_view piece, size_t count) {
  std::u16string text;
  text.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

TEST(SqlWhere, NestingIsBoundedAndFailsCleanly) {
  // Taken from the parser, so the cases move with the limit: exactly this many levels must parse
  // and one more must fail.
  const size_t limit = SqlParse::kMaxNesting;
  const std::u16string within = Repeat(u"(", limit) + u"POP = 1500" + Repeat(u")", limit);
  EXPECT_EQ(RunClause(within).truth, SqlTruth::kTrue);
  // FALSE comes back only after an even number of negations, so this line relies on kMaxNesting
  // being even.
  EXPECT_EQ(RunClause(Repeat(u"NOT ", limit) + u"FALSE").truth, SqlTruth::kFalse);  // an even count of NOTs

  // Each offset is that of the first opening beyond the limit: the length of the prefix plus limit
  // times the length of one piece. "POP = " has 6 units and "UPPER(" has 6, hence 6 + 6 * limit.
  // In the last case the parenthesis of IN belongs to the prefix of 8 units and does not use up a
  // level. Several of these clauses are never closed, so the parser must stop at the limit and not
  // read on to a syntax error at the end.
  const struct {
    std::u16string clause;
    size_t offset;
  } bombs[] = {
      {Repeat(u"(", limit + 1) + u"POP = 1500" + Repeat(u")", limit + 1), limit},
      {Repeat(u"(", 500000), limit},
      {Repeat(u"NOT ", 100000) + u"TRUE", 4 * limit},
      {u"POP = " + Repeat(u"-", 100000) + u"1", 6 + limit},
      {u"POP = " + Repeat(u"UPPER(", 100000), 6 + 6 * limit},
      {u"POP IN (" + Repeat(u"(", 100000), 8 + limit},
  };
  for (const auto& bomb : bombs) {
    SqlParse parse;
    std::unique_ptr<SqlNodeWhere> where;
    EXPECT_EQ(parse.ParseWhereClause(bomb.clause, &where), kSqlTooDeep);
    EXPECT_EQ(parse.ErrorOffset(), bomb.offset);
    EXPECT_EQ(where, nullptr);
  }
}

// Long chains stay flat: a megabyte of OR or + parses, evaluates and is freed without deep recursion.
TEST(SqlWhere, MegabyteClauses) {
  const size_t count = 100000;
  // Only the last comparison is true, so the result depends on every earlier one being passed
  // over.
  const Outcome ors = RunClause(Repeat(u"POP = 1 OR ", count) + u"POP = 1500");
  EXPECT_EQ(ors.truth, SqlTruth::kTrue);
  // A column mentioned 100001 times still has a single entry.
  EXPECT_EQ(ors.names, std::vector<std::u16string>{u"POP"});

  // 10000 terms of 1500 add up to 15000000.
  EXPECT_EQ(RunClause(Repeat(u"POP + ", count / 10) + u"0 = 15000000").truth, SqlTruth::kTrue);
  EXPECT_EQ(RunClause(u"POP IN (" + Repeat(u"1, ", count / 10) + u"1500)").truth, SqlTruth::kTrue);

  const std::u16string text(1 << 20, u'x');
  EXPECT_EQ(RunClause(u"NAME = '" + text + u"'").truth, SqlTruth::kFalse);
  // The text holds no y, so the match must fail. A matcher that retried every placing of both x
  // parts would need at least the square of a million steps.
  EXPECT_EQ(RunClause(u"'" + text + u"' LIKE '%x%x%y'").truth, SqlTruth::kFalse);
  // The text is never closed, which can be known only after reading to its end.
  EXPECT_EQ(RunClause(u"NAME = '" + text).parse, kSqlBadToken);
  EXPECT_EQ(RunClause(u"POP = 1 " + Repeat(u"#", 1 << 20)).parse, kSqlBadToken);

  // Many distinct columns: one entry each, in the order of first use.
  std::u16string many;
  for (size_t i = 0; i < 5000; ++i) {
    const std::string number = std::to_string(i);
    // The digits are ASCII, so widening them one by one gives correct UTF-16. Each piece ends in
    // OR, and the TRUE appended below completes the chain.
    many += u"c" + std::u16string(number.begin(), number.end()) + u" = 1 OR ";
  }
  SqlParse parse;
  std::unique_ptr<SqlNodeWhere> where;
  ASSERT_EQ(parse.ParseWhereClause(many + u"TRUE", &where), kSqlParsed);
  EXPECT_EQ(where->SymbolTable().ColumnCount(), 5000u);
  EXPECT_EQ(where->SymbolTable().ColumnName(4999), u"c4999");
}

// Names that differ only in case share one entry, which keeps the first spelling. A shorter and a
// longer form of a name also share one, unless the short form fits several entries: Name after
// t.Name and u.Name gets an entry of its own, which the next plain Name then joins. Columns are
// collected from every operand, the escape of LIKE included.
TEST(SqlSymbolTable, OneEntryPerColumnInOrderOfFirstUse) {
  const struct {
    std::u16string_view clause;
    std::vector<std::u16string> names;
  } cases[] = {
      {u"b = 1 AND A = 2 OR a = 3 AND B > 0", {u"b", u"A"}},
      {u"Name = 1 AND t.Name = 2 AND db.t.NAME = 3", {u"db.t.NAME"}},  // the longest form is kept
      {u"t.Name = 1 AND u.Name = 2", {u"t.Name", u"u.Name"}},
      {u"t.Name = 1 AND u.Name = 2 AND Name = 3 AND Name = 4", {u"t.Name", u"u.Name", u"Name"}},  // ambiguous
      {u"\"Pop\" = 1 OR [POP] = 2 OR pop = 3", {u"Pop"}},
      {u"UPPER(a) || b LIKE c ESCAPE d AND e IN (f, g) AND h BETWEEN i AND j AND k IS NULL",
       {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k"}},
      {u"TRUE AND 1 = 1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.clause));
    SqlParse parse;
    std::unique_ptr<SqlNodeWhere> where;
    ASSERT_EQ(parse.ParseWhereClause(c.clause, &where), kSqlParsed);
    // Starts with an old entry to prove that the call replaces the contents and does not append to
    // them.
    std::vector<std::u16string> names{u"stale"};
    EXPECT_EQ(where->SymbolTable().GetQualifiedColumnNames(&names), 0);
    EXPECT_EQ(names, c.names);
  }
}

TEST(SqlSymbolTable, RefusesWhatDoesNotFit) {
  SqlParse parse;
  std::unique_ptr<SqlNodeWhere> where;
  ASSERT_EQ(parse.ParseWhereClause(u"A = 1 AND B = 2", &where), kSqlParsed);
  EXPECT_EQ(where->SymbolTable().GetQualifiedColumnNames(nullptr), 1);
  // Two columns have the indexes 0 and 1, so 2 is the first one refused.
  EXPECT_FALSE(where->SymbolTable().SetDataType(2, SqlDataType::kNumber));
  const SqlValue one = SqlValue::Integer(1);
  const SqlValue two = SqlValue::Integer(2);
  // Both a short and a long list give unknown, so a caller must supply exactly one value per
  // column.
  EXPECT_EQ(where->Test(std::vector<SqlValue>{one}), SqlTruth::kUnknown);  // a value too few
  EXPECT_EQ(where->Test(std::vector<SqlValue>{one, two, two}), SqlTruth::kUnknown);
  EXPECT_EQ(where->Test(std::vector<SqlValue>{one, two}), SqlTruth::kTrue);
  EXPECT_FALSE(where->Evaluate(std::vector<SqlValue>{one, one}));
  // A clause is evaluated afresh for each row.
  EXPECT_TRUE(where->Evaluate(std::vector<SqlValue>{one, two}));

  // A parser may be used again; a caller that wants only the verdict may pass no out pointer.
  EXPECT_EQ(parse.ParseWhereClause(u"A = ", &where), kSqlBadSyntax);
  EXPECT_EQ(parse.ErrorOffset(), 4u);
  EXPECT_EQ(parse.ParseWhereClause(u"A = 1", nullptr), kSqlParsed);
  // The failed parse before left 4 here; a successful one must set the offset back to 0.
  EXPECT_EQ(parse.ErrorOffset(), 0u);
  EXPECT_EQ(parse.ParseWhereClause(u"A = '", nullptr), kSqlBadToken);
}

// Truncated and mutated forms of every clause above must parse or fail cleanly, and whatever parses must check
// and evaluate against the row without fault. Deterministic: a fixed generator.
TEST(SqlWhere, DamagedClausesNeverFault) {
  const std::vector<std::u16string_view> seeds{
      u"POP BETWEEN 1 AND 2000 AND NAME LIKE 'M!%%' ESCAPE '!' OR NOT (NOTE IS NOT NULL)",
      u"UPPER(t.\"we\"\"ird\") || [a]]b] IN ('x', 'O''Brien', -9223372036854775808, 1.5e3)",
      u"BUILT = {ts '2020-01-02 03:04:05'} OR SEEN < date '2020-01-02' AND -(-POP) % 7 / 0 IS NULL",
      u"((CITY LIKE 'Z_rich' AND FACE NOT LIKE '%\U0001F600%') OR POP NOT IN (1, NULL)) AND TRUE",
      u"Größe <> 3 AND lower(NAME) >= 'a' AND POP != .5 AND AREA <= 2E-3 AND SHAPE IS NULL",
  };
  // Picked from by single unit, so an edit can insert half of a surrogate pair and leave text that
  // is not valid UTF-16.
  const std::u16string alphabet = u" ()'\"[]{},.=<>!|+-*/%_0123456789eEaZ\u00FC\xD800\xDC00\U0001F600";
  // The fixed start value makes each run produce the same damage. Every edit draws three numbers
  // in turn, for place, unit and kind, so one more draw anywhere changes all the clauses that
  // follow.
  uint32_t state = 12345;
  auto next = [&state]() { return state = state * 1664525u + 1013904223u; };

  std::vector<SqlValue> values;
  size_t parsed = 0;
  // A failed assertion leaves only this lambda, so the remaining clauses are still tried.
  auto attempt = [&](std::u16string_view clause) {
    SqlParse parse;
    std::unique_ptr<SqlNodeWhere> where;
    const int32_t result = parse.ParseWhereClause(clause, &where);
    if (result != kSqlParsed && result != kSqlParsedEmpty) {
      ASSERT_EQ(where, nullptr);
      // An offset equal to the size is allowed and means the clause ended too soon.
      ASSERT_LE(parse.ErrorOffset(), clause.size());
      return;
    }
    ++parsed;
    std::vector<std::u16string> names;
    where->SymbolTable().GetQualifiedColumnNames(&names);
    values.clear();
    for (size_t i = 0; i < names.size(); ++i) {
      const Column* column = Find(Row(), names[i]);
      // Damage can make up column names, so an unknown one becomes a null of unknown type.
      // Skipping it would leave too few values, and Test would answer unknown for the wrong count.
      values.push_back(column ? column->value : SqlValue());
      where->SymbolTable().SetDataType(i, column ? column->type : SqlDataType::kUnknown);
    }
    where->SemanticCheck();
    where->Test(values);
  };

  for (std::u16string_view seed : seeds) {
    ASSERT_EQ(RunClause(seed).parse, kSqlParsed) << Printable(seed);
    // Covers every prefix from the empty text to the whole seed, including those that cut a
    // surrogate pair in two.
    for (size_t length = 0; length <= seed.size(); ++length) attempt(seed.substr(0, length));
    for (int round = 0; round < 400; ++round) {
      std::u16string damaged(seed);
      for (uint32_t edits = 1 + next() % 3; edits > 0; --edits) {
        // The place may be one past the end, where an insertion appends but erasing and replacing
        // have nothing to act on, hence their guards. Adding 1 also keeps the divisor above zero
        // once the text has been emptied.
        const size_t at = next() % (damaged.size() + 1);
        const char16_t c = alphabet[next() % alphabet.size()];
        switch (next() % 3) {
          case 0:
            damaged.insert(damaged.begin() + at, c);
            break;
          case 1:
            if (at < damaged.size()) damaged.erase(at, 1);
            break;
          default:
            if (at < damaged.size()) damaged[at] = c;
            break;
        }
      }
      attempt(damaged);
    }
  }
  // The count takes in prefixes and empty clauses that parse. Without this bound the test could
  // pass even if almost everything were refused before reaching evaluation.
  EXPECT_GT(parsed, 100u);  // the damage leaves enough clauses whole to exercise the evaluator
}

}  // namespace
}  // namespace tald
