// SqlParse: turns the text of a where clause into an SqlNodeWhere.
//
// The language, keywords in any letter case:
//   condition   OR, AND, NOT, parentheses; TRUE and FALSE
//   predicate   value = <> != < <= > >= value
//               value [NOT] BETWEEN value AND value         (bounds included)
//               value [NOT] IN (value, ...)
//               value [NOT] LIKE pattern [ESCAPE 'c']      (% any run, _ one character; case-sensitive)
//               value IS [NOT] NULL
//   value       + - * / % on numbers (/ divides exactly; a zero divisor gives null), || joins texts,
//               unary + and -, UPPER(value), LOWER(value), parentheses
//   literal     12, 1.5, .5, 2e-3; 'text' with '' for a quote; NULL;
//               DATE 'YYYY-MM-DD', TIMESTAMP 'YYYY-MM-DD hh:mm[:ss[.fff]]' (either takes either form, and a 'T'
//               may stand for the blank), {d '...'} and {ts '...'}
//   column      name, "quoted name" ("" for a quote), [bracketed name] (]] for a bracket), qualified a.b.c
// Names are letters (any outside ASCII), digits and _, not starting with a digit. AND, BETWEEN, ESCAPE, FALSE, IN,
// IS, LIKE, NOT, NULL, OR and TRUE are reserved; DATE, TIMESTAMP, UPPER and LOWER are names where no literal or
// call follows. Comparisons follow SQL: null makes a comparison unknown, a number meets a numeric text, a date a
// date text; texts compare case-sensitively by character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "storekit/sql_where.h"

namespace tald {

// Results of ParseWhereClause: 0 and 8 hand out a clause, the others none.
enum SqlParseResult : int32_t {
  kSqlParsed = 0,
  kSqlBadToken = 1,         // a character outside the language, or an unterminated literal or quoted name
  kSqlBadSyntax = 2,        // tokens in an order the grammar has no place for
  kSqlBadLiteral = 3,       // a number, date or escape literal that is malformed or out of range
  kSqlUnknownFunction = 4,  // a call of a function the evaluator does not have, or with the wrong arguments
  kSqlTooDeep = 5,          // nesting beyond SqlParse::kMaxNesting
  kSqlParsedEmpty = 8,      // a clause of nothing but blanks: it holds for every row
};

class SqlParse {
 public:
  // Parentheses, NOTs, signs and calls nested deeper than this fail the parse rather than the stack.
  static constexpr int kMaxNesting = 128;

  // On 0 or 8 `where` receives the clause; otherwise it is reset and ErrorOffset tells where the parse stopped.
  int32_t ParseWhereClause(std::u16string_view text, std::unique_ptr<SqlNodeWhere>* where);

  // The position, in UTF-16 code units, of the token at which the last parse failed.
  size_t ErrorOffset() const { return error_offset_; }

 private:
  size_t error_offset_ = 0;
};

}  // namespace tald
