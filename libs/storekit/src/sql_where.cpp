/*
 * Decides whether a row meets a where-condition and, before any row is seen, whether the value
 * types in that condition fit together. Test converts the incoming values to their columns' data
 * types, then an Evaluator walks the tree: Truth handles conditions and calls Value for the
 * operands below them. SemanticCheck sends a Checker over the same tree, using column types and
 * literals only, and returns the first problem found. Both start from the node's condition and
 * symbol table and leave them unchanged. Neither calls the other, so Test gives an answer whether
 * or not the check has run.
 */
#include "storekit/sql_where.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "sql_expression.h"
#include "sql_operations.h"
#include "sql_text.h"

namespace tald {
namespace {

// Evaluates a tree against one row whose values are already read as their columns' data types.
class Evaluator {
 public:
  // Keeps a reference only, so the row must outlive the evaluator.
  explicit Evaluator(const std::vector<SqlValue>& row) : row_(row) {}

  SqlTruth Truth(const SqlExpression& e) const {
    switch (e.op) {
      case SqlOp::kConstant:
        return e.truth;
      case SqlOp::kOr:
        return Connective(e, SqlTruth::kTrue);
      case SqlOp::kAnd:
        return Connective(e, SqlTruth::kFalse);
      case SqlOp::kNot:
        return Not(Truth(*e.operands[0]));
      case SqlOp::kCompare:
        return Holds(Compare(Value(*e.operands[0]), Value(*e.operands[1])), e.compare);
      case SqlOp::kIsNull:
        // Two-valued: the inequality flips the answer for IS NOT NULL, and the result is never
        // unknown.
        return TruthOf(Value(*e.operands[0]).IsNull() != e.negated);
      case SqlOp::kBetween: {
        const SqlValue value = Value(*e.operands[0]);
        // min serves as a three-valued AND, which needs the enumerators ordered false, unknown,
        // true. A failed bound thus outweighs an unknown one: false with unknown gives false, and
        // NOT BETWEEN then gives true.
        const SqlTruth within = std::min(Holds(Compare(value, Value(*e.operands[1])), SqlCompare::kGreaterOrEqual),
                                         Holds(Compare(value, Value(*e.operands[2])), SqlCompare::kLessOrEqual));
        return e.negated ? Not(within) : within;
      }
      case SqlOp::kIn: {
        const SqlValue value = Value(*e.operands[0]);
        SqlTruth found = SqlTruth::kFalse;
        // Operand 0 is the tested value and the list starts at 1. max acts as OR here: an unknown
        // comparison is remembered but does not end the search, because a later element may still
        // match.
        for (size_t i = 1; i < e.operands.size() && found != SqlTruth::kTrue; ++i) {
          found = std::max(found, Holds(Compare(value, Value(*e.operands[i])), SqlCompare::kEqual));
        }
        return e.negated ? Not(found) : found;
      }
      case SqlOp::kLike: {
        const SqlTruth match = Matches(e);
        return e.negated ? Not(match) : match;
      }
      default:
        return SqlTruth::kUnknown;  // a value where a condition belongs: the parser lets none through
    }
  }

  SqlValue Value(const SqlExpression& e) const {
    switch (e.op) {
      case SqlOp::kLiteral:
        return e.literal;
      case SqlOp::kColumn:
        return row_[e.column];
      case SqlOp::kNegate:
        return Negate(Value(*e.operands[0]));
      case SqlOp::kArithmetic: {
        // Folds from the left, with one more operand than operators: 10 - 4 - 3 is (10 - 4) - 3 =
        // 3. Once the result is null, the remaining operands are not evaluated.
        SqlValue result = Value(*e.operands[0]);
        for (size_t i = 0; i < e.arithmetic.size() && !result.IsNull(); ++i) {
          result = Apply(e.arithmetic[i], result, Value(*e.operands[i + 1]));
        }
        return result;
      }
      case SqlOp::kConcat: {
        std::u16string joined;
        for (const auto& operand : e.operands) {
          const std::optional<std::u16string> text = AsText(Value(*operand));
          // One operand without a text form makes the whole concatenation null, not just its own
          // part.
          if (!text) return SqlValue();
          joined += *text;
        }
        return SqlValue::Text(std::move(joined));
      }
      case SqlOp::kFunction: {
        const std::optional<std::u16string> text = AsText(Value(*e.operands[0]));
        if (!text) return SqlValue();
        return SqlValue::Text(MapCase(*text, e.function == SqlFunction::kUpper ? UpperCase : LowerCase));
      }
      default:
        return SqlValue();  // a condition where a value belongs: the parser lets none through
    }
  }

 private:
  // OR and AND: `decisive` (true for OR, false for AND) settles it at once, any unknown leaves it unknown.
  SqlTruth Connective(const SqlExpression& e, SqlTruth decisive) const {
    // Starts from the neutral value, false for OR and true for AND, which is also the answer for
    // an empty operand list.
    SqlTruth result = Not(decisive);
    for (const auto& operand : e.operands) {
      const SqlTruth truth = Truth(*operand);
      if (truth == decisive) return decisive;
      // Goes on after an unknown, since a later operand can still decide: unknown OR true is true.
      if (truth == SqlTruth::kUnknown) result = SqlTruth::kUnknown;
    }
    return result;
  }

  SqlTruth Matches(const SqlExpression& e) const {
    const std::optional<std::u16string> text = AsText(Value(*e.operands[0]));
    const std::optional<std::u16string> pattern = AsText(Value(*e.operands[1]));
    if (!text || !pattern) return SqlTruth::kUnknown;
    std::optional<char32_t> escape;
    if (e.operands.size() > 2) {
      const std::optional<std::u16string> escape_text = AsText(Value(*e.operands[2]));
      const std::u32string escape_points = escape_text ? CodePoints(*escape_text) : std::u32string();
      // Counted in code points, so a surrogate pair is one valid escape character. A null, empty
      // or longer escape makes the match unknown.
      if (escape_points.size() != 1) return SqlTruth::kUnknown;
      escape = escape_points[0];
    }
    return Like(*text, *pattern, escape);
  }

  const std::vector<SqlValue>& row_;
};

// What the semantic check knows of a value before any row: its data type, and for text literals what they read as.
enum class Kind : uint8_t { kAny, kNumber, kDate, kText, kOther, kNumericText, kDateText, kPlainText };

// Visits operands in order and records problems in result_ instead of stopping, so the walk runs
// to its end even after a failure.
class Checker {
 public:
  explicit Checker(const SqlSymbolTable& symbols) : symbols_(symbols) {}

  int32_t result() const { return result_; }

  void Condition(const SqlExpression& e) {
    switch (e.op) {
      case SqlOp::kOr:
      case SqlOp::kAnd:
      case SqlOp::kNot:
        for (const auto& operand : e.operands) Condition(*operand);
        return;
      case SqlOp::kIsNull:
        if (e.operands[0]->op != SqlOp::kColumn) Of(*e.operands[0]);  // a column of any type may be null
        return;
      case SqlOp::kCompare:
      case SqlOp::kBetween:
      case SqlOp::kIn: {
        const Kind first = Of(*e.operands[0]);
        // The later operands are matched with the first, not with one another; the two bounds of
        // BETWEEN are never compared.
        for (size_t i = 1; i < e.operands.size(); ++i) Meet(first, Of(*e.operands[i]));
        return;
      }
      case SqlOp::kLike:
        for (const auto& operand : e.operands) Textual(Of(*operand));
        return;
      default:
        return;
    }
  }

 private:
  // Returns the kind of a value and, on the way, flags problems nested inside it, so a call can
  // matter even when its result is dropped.
  Kind Of(const SqlExpression& e) {
    switch (e.op) {
      case SqlOp::kLiteral:
        return OfLiteral(e.literal);
      case SqlOp::kColumn: {
        switch (symbols_.DataType(e.column)) {
          case SqlDataType::kNumber:
            return Kind::kNumber;
          case SqlDataType::kDate:
            return Kind::kDate;
          case SqlDataType::kText:
            return Kind::kText;
          case SqlDataType::kOther:
            return Kind::kOther;
          case SqlDataType::kUnknown:
            return Kind::kAny;
        }
        return Kind::kAny;
      }
      case SqlOp::kNegate:
      case SqlOp::kArithmetic:
        // Numeric text such as '12' passes as an operand, while 'abc' is flagged. The result
        // counts as a number either way.
        for (const auto& operand : e.operands) Meet(Kind::kNumber, Of(*operand));
        return Kind::kNumber;
      case SqlOp::kConcat:
      case SqlOp::kFunction:
        for (const auto& operand : e.operands) Textual(Of(*operand));
        return Kind::kText;
      default:
        return Kind::kAny;
    }
  }

  static Kind OfLiteral(const SqlValue& literal) {
    if (literal.IsNumber()) return Kind::kNumber;
    if (literal.AsDate()) return Kind::kDate;
    const std::u16string* text = literal.AsText();
    if (!text) return Kind::kAny;  // NULL
    if (NumberFromText(*text)) return Kind::kNumericText;
    if (AutomationDateFromText(*text)) return Kind::kDateText;
    return Kind::kPlainText;
  }

  // Two values that a comparison puts side by side.
  void Meet(Kind a, Kind b) {
    // Comes before the kAny test, so a column of kind kOther is flagged even when compared with a
    // NULL literal.
    if (a == Kind::kOther || b == Kind::kOther) return Flag(kSqlCheckNotComparable);
    if (a == Kind::kAny || b == Kind::kAny) return;
    // Moves a number or date into a, so the tests below need one order only. Number against date
    // swaps to date against number and is caught by the second test; kText passes both, as its
    // content is known only per row.
    if (b == Kind::kNumber || b == Kind::kDate) std::swap(a, b);
    if (a == Kind::kNumber && (b == Kind::kDate || b == Kind::kDateText || b == Kind::kPlainText)) {
      return Flag(kSqlCheckTypeMismatch);
    }
    if (a == Kind::kDate && (b == Kind::kNumber || b == Kind::kNumericText || b == Kind::kPlainText)) {
      return Flag(kSqlCheckTypeMismatch);
    }
  }

  // A value that LIKE, || or a text function reads as text: numbers have a text form, dates and others none.
  void Textual(Kind kind) {
    if (kind == Kind::kOther) return Flag(kSqlCheckNotComparable);
    if (kind == Kind::kDate) Flag(kSqlCheckTypeMismatch);
  }

  void Flag(int32_t result) {
    // Keeps the first problem. Operands are classified before Meet sees them, so a nested problem
    // wins over one in the comparison around it.
    if (result_ == kSqlCheckOk) result_ = result;
  }

  const SqlSymbolTable& symbols_;
  int32_t result_ = kSqlCheckOk;
};

}  // namespace

SqlNodeWhere::SqlNodeWhere() = default;
SqlNodeWhere::~SqlNodeWhere() = default;

int32_t SqlNodeWhere::SemanticCheck() const {
  if (!condition_) return kSqlCheckOk;
  Checker checker(symbols_);
  checker.Condition(*condition_);
  return checker.result();
}

SqlTruth SqlNodeWhere::Test(std::span<const SqlValue> values) const {
  // Checked before the missing condition, so a row of the wrong width is unknown even where no
  // condition is set.
  if (values.size() != symbols_.ColumnCount()) return SqlTruth::kUnknown;
  if (!condition_) return SqlTruth::kTrue;
  std::vector<SqlValue> row;
  row.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i) row.push_back(ReadAs(values[i], symbols_.DataType(i)));
  return Evaluator(row).Truth(*condition_);
}

}  // namespace tald
