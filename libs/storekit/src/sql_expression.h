// The tree of a parsed where clause. Conditions and values share one node type; the parser keeps them apart.
// Chains of OR, AND, || and arithmetic are one node each, so that only nesting deepens the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "storekit/sql_value.h"

namespace tald {

enum class SqlOp : uint8_t {
  // Values.
  kLiteral,     // `literal`
  kColumn,      // `column`: the symbol table entry
  kNegate,      // -operands[0]
  kArithmetic,  // operands folded left to right, `arithmetic[i]` between operands i and i + 1
  kConcat,      // operands joined
  kFunction,    // `function` of operands[0]
  // Conditions.
  kConstant,  // `truth`
  kOr,        // any operand
  kAnd,       // every operand
  kNot,       // operands[0]
  kCompare,   // operands[0] `compare` operands[1]
  kIsNull,    // operands[0] IS [NOT] NULL
  kBetween,   // operands[0] [NOT] BETWEEN operands[1] AND operands[2]
  kIn,        // operands[0] [NOT] IN (operands[1..])
  kLike,      // operands[0] [NOT] LIKE operands[1] [ESCAPE operands[2]]
};

enum class SqlCompare : uint8_t { kEqual, kNotEqual, kLess, kLessOrEqual, kGreater, kGreaterOrEqual };
enum class SqlArithmetic : uint8_t { kAdd, kSubtract, kMultiply, kDivide, kRemainder };
enum class SqlFunction : uint8_t { kUpper, kLower };

struct SqlExpression {
  SqlExpression(SqlOp o, size_t at) : op(o), offset(at) {}

  bool IsCondition() const { return op >= SqlOp::kConstant; }

  SqlOp op;
  size_t offset;         // where the node's text starts, for messages
  bool negated = false;  // IS NOT NULL, NOT BETWEEN, NOT IN, NOT LIKE
  SqlCompare compare = SqlCompare::kEqual;
  SqlFunction function = SqlFunction::kUpper;
  SqlTruth truth = SqlTruth::kTrue;
  size_t column = 0;
  SqlValue literal;
  std::vector<SqlArithmetic> arithmetic;
  std::vector<std::unique_ptr<SqlExpression>> operands;
};

}  // namespace tald
