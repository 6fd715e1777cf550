/*
 * Cuts a where clause into tokens, one per call and without keeping state: the caller passes the
 * end of one token as the start of the next. The first character picks the path, in a fixed order:
 * name, number, single-character token, then quotes and two-character operators. Errors come back
 * as tokens too, carrying a result code and the offset where the faulty token starts.
 */
#include "sql_lexer.h"

#include <array>

#include "sql_text.h"
#include "storekit/sql_parse.h"

namespace tald {
namespace {

// The last three lie outside ASCII and would otherwise count as letters, so IsNameStart has to
// exclude blanks.
bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == 0x00A0 ||
         c == 0x3000 || c == 0xFEFF;
}

// Letters outside ASCII are not told apart from other characters there: every one may stand in a name.
bool IsNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || (c >= 0x80 && !IsBlank(c));
}
bool IsNamePart(char16_t c) { return IsNameStart(c) || (c >= u'0' && c <= u'9'); }

SqlLexeme Make(SqlToken kind, size_t offset, size_t end, std::u16string text = {}) {
  return SqlLexeme{kind, offset, end, std::move(text), 0};
}

SqlLexeme Error(int32_t error, size_t offset) { return SqlLexeme{SqlToken::kError, offset, offset, {}, error}; }

// A quoted literal or name from `at`, the opening quote; `close` doubled stands for itself.
SqlLexeme Quoted(std::u16string_view clause, size_t at, char16_t close, SqlToken kind) {
  // For 'it''s' at offset 0 the text becomes it's and the end is 7, past the closing quote. For a
  // bracketed name only the closing bracket is doubled; an opening one inside is ordinary text.
  std::u16string text;
  for (size_t i = at + 1; i < clause.size(); ++i) {
    if (clause[i] != close) {
      text.push_back(clause[i]);
    } else if (i + 1 < clause.size() && clause[i + 1] == close) {
      text.push_back(close);
      ++i;
    } else {
      // An empty string literal is valid, but an empty quoted name is an error.
      if (kind == SqlToken::kQuotedName && text.empty()) return Error(kSqlBadToken, at);
      return Make(kind, at, i + 1, std::move(text));
    }
  }
  // The clause ended before the closing quote; the error points at the opening one.
  return Error(kSqlBadToken, at);
}

struct Single {
  char16_t c;
  SqlToken kind;
};
// Only characters that begin no longer operator belong here, since this table is searched before
// the switch: with '<' in it, "<=" would split in two.
constexpr std::array<Single, 12> kSingles{{{u'(', SqlToken::kLeftParen},
                                           {u')', SqlToken::kRightParen},
                                           {u',', SqlToken::kComma},
                                           {u'.', SqlToken::kDot},
                                           {u'{', SqlToken::kLeftBrace},
                                           {u'}', SqlToken::kRightBrace},
                                           {u'=', SqlToken::kEqual},
                                           {u'+', SqlToken::kPlus},
                                           {u'-', SqlToken::kMinus},
                                           {u'*', SqlToken::kStar},
                                           {u'/', SqlToken::kSlash},
                                           {u'%', SqlToken::kPercent}}};

}  // namespace

SqlLexeme LexToken(std::u16string_view clause, size_t at) {
  while (at < clause.size() && IsBlank(clause[at])) ++at;
  if (at >= clause.size()) return Make(SqlToken::kEnd, clause.size(), clause.size());

  const char16_t c = clause[at];
  // Zero at the end of the clause, which matches none of the second characters tested below.
  const char16_t next = at + 1 < clause.size() ? clause[at + 1] : u'\0';
  if (IsNameStart(c)) {
    size_t end = at + 1;
    while (end < clause.size() && IsNamePart(clause[end])) ++end;
    // Keywords come out as plain names, in the letter case they were written in.
    return Make(SqlToken::kName, at, end, std::u16string(clause.substr(at, end - at)));
  }
  // Must come before the table of single characters, or the point of ".5" would be taken as a dot.
  // A sign is never part of the number: "-5" gives a minus, then 5.
  if ((c >= u'0' && c <= u'9') || (c == u'.' && next >= u'0' && next <= u'9')) {
    const size_t end = at + ScanNumber(clause.substr(at));
    // "1e", "12abc" and "1.2.3" are no numbers, nor a number beside a name.
    if (end < clause.size() && (IsNamePart(clause[end]) || clause[end] == u'.')) return Error(kSqlBadLiteral, at);
    return Make(SqlToken::kNumber, at, end, std::u16string(clause.substr(at, end - at)));
  }
  for (const Single& single : kSingles) {
    if (c == single.c) return Make(single.kind, at, at + 1);
  }
  switch (c) {
    case u'\'':
      return Quoted(clause, at, u'\'', SqlToken::kString);
    case u'"':
      return Quoted(clause, at, u'"', SqlToken::kQuotedName);
    case u'[':
      return Quoted(clause, at, u']', SqlToken::kQuotedName);
    case u'<':
      if (next == u'=') return Make(SqlToken::kLessOrEqual, at, at + 2);
      if (next == u'>') return Make(SqlToken::kNotEqual, at, at + 2);
      return Make(SqlToken::kLess, at, at + 1);
    case u'>':
      if (next == u'=') return Make(SqlToken::kGreaterOrEqual, at, at + 2);
      return Make(SqlToken::kGreater, at, at + 1);
    case u'!':
      if (next == u'=') return Make(SqlToken::kNotEqual, at, at + 2);
      // A lone '!' leaves the switch and becomes a bad token, as does a lone '|'.
      break;
    case u'|':
      if (next == u'|') return Make(SqlToken::kConcat, at, at + 2);
      break;
    default:
      break;
  }
  return Error(kSqlBadToken, at);
}

}  // namespace tald
