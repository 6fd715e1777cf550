// The tokens of a where clause, read one at a time so that a failing clause is not read past its fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tald {

enum class SqlToken : uint8_t {
  kEnd,
  kError,       // `error` tells what is wrong
  kName,        // `text` as written
  kQuotedName,  // "name" or [name]: `text` without the quotes, doubled quotes made single
  kString,      // 'text': `text` without the quotes, doubled quotes made single
  kNumber,      // `text` as written: digits, fraction, exponent
  kLeftParen,
  kRightParen,
  kComma,
  kDot,
  kLeftBrace,
  kRightBrace,
  kEqual,
  kNotEqual,
  kLess,
  kLessOrEqual,
  kGreater,
  kGreaterOrEqual,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kPercent,
  kConcat,
};

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct SqlLexeme {
  SqlToken kind = SqlToken::kEnd;
  size_t offset = 0;  // first code unit
  size_t end = 0;     // one past the last code unit
  std::u16string text;
  int32_t error = 0;  // an SqlParseResult for kError
};

// The token that starts at or after `at` (blanks are skipped).
SqlLexeme LexToken(std::u16string_view clause, size_t at);

}  // namespace tald
