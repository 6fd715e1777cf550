/*
 * Turns the text of a where clause into a tree of SqlExpression nodes and a table of the columns
 * it names. Parser holds one current token, and its rules call one another from the loosest
 * binding, Or, down to Primary, each taking its tokens and returning a node or null. Column names
 * go into the symbol table of the SqlNodeWhere under construction, and nodes keep the entry's
 * index. The first failure is stored in the parser, from where ParseWhereClause passes its code
 * and offset on. The caller receives the clause only when the whole text has parsed.
 */
#include "storekit/sql_parse.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "sql_expression.h"
#include "sql_lexer.h"
#include "sql_text.h"

namespace tald {
namespace {

using Node = std::unique_ptr<SqlExpression>;

// Words that cannot begin a plain column name or a call. DATE, UPPER and the like are absent, so
// they still work as column names where no string or parenthesis follows.
constexpr std::array<std::string_view, 11> kReserved{"AND",  "BETWEEN", "ESCAPE", "FALSE", "IN",  "IS",
                                                     "LIKE", "NOT",     "NULL",   "OR",    "TRUE"};

template <typename Operator>
using OperatorTable = std::initializer_list<std::pair<SqlToken, Operator>>;

constexpr OperatorTable<SqlCompare> kComparisons{
    {SqlToken::kEqual, SqlCompare::kEqual},     {SqlToken::kNotEqual, SqlCompare::kNotEqual},
    {SqlToken::kLess, SqlCompare::kLess},       {SqlToken::kLessOrEqual, SqlCompare::kLessOrEqual},
    {SqlToken::kGreater, SqlCompare::kGreater}, {SqlToken::kGreaterOrEqual, SqlCompare::kGreaterOrEqual}};
constexpr OperatorTable<SqlArithmetic> kSumOperators{{SqlToken::kPlus, SqlArithmetic::kAdd},
                                                     {SqlToken::kMinus, SqlArithmetic::kSubtract}};
constexpr OperatorTable<SqlArithmetic> kProductOperators{{SqlToken::kStar, SqlArithmetic::kMultiply},
                                                         {SqlToken::kSlash, SqlArithmetic::kDivide},
                                                         {SqlToken::kPercent, SqlArithmetic::kRemainder}};

// Finding nothing is an ordinary outcome: it tells a rule that the token belongs to a looser level
// or ends the expression.
template <typename Operator>
std::optional<Operator> Find(OperatorTable<Operator> table, SqlToken token) {
  for (const auto& [table_token, op] : table) {
    if (table_token == token) return op;
  }
  return std::nullopt;
}

Node MakeNode(SqlOp op, size_t offset) { return std::make_unique<SqlExpression>(op, offset); }

Node MakeLiteral(SqlValue value, size_t offset) {
  Node node = MakeNode(SqlOp::kLiteral, offset);
  node->literal = std::move(value);
  return node;
}

// Recursive descent over one token of lookahead (two where a literal or call may follow a name). Conditions and
// values are parsed alike and told apart where a connective or an operator needs one or the other. The first
// failure is kept and every rule returns null after it.
class Parser {
 public:
  // Reads the first token at once, so an error in it is already recorded when the constructor
  // returns. Both the text and the symbol table must outlive the parser, which refers to them
  // without copying.
  Parser(std::u16string_view clause, SqlSymbolTable& symbols) : clause_(clause), symbols_(symbols) {
    Take(LexToken(clause_, 0));
  }

  bool Empty() const { return token_.kind == SqlToken::kEnd; }

  // The whole text must be one condition. A token left over, as the second = in a = b = c, is an
  // error, because Predicate takes a single comparison.
  Node Clause() {
    Node condition = AsCondition(Or());
    if (condition && token_.kind != SqlToken::kEnd) return Fail(kSqlBadSyntax, token_.offset);
    return condition;
  }

  int32_t error() const { return error_; }
  size_t error_offset() const { return error_offset_; }

 private:
  // Counts one level of nesting for as long as it lives.
  class Nesting {
   public:
    // Limits recursion, and with it stack use, on input such as a long row of opening parentheses.
    // A constructor cannot make its caller return, so the rule must test ok() before it goes
    // deeper.
    Nesting(Parser& parser, size_t offset) : parser_(parser) {
      if (++parser_.depth_ > SqlParse::kMaxNesting) parser_.Fail(kSqlTooDeep, offset);
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    // Runs on failure too, which keeps the count balanced however a rule returns.
    ~Nesting() { --parser_.depth_; }

    bool ok() const { return parser_.depth_ <= SqlParse::kMaxNesting; }

   private:
    Parser& parser_;
  };

  // Keeps the first error, the one nearest the cause, while rules that give up afterwards may
  // report more. The null pointer it returns converts to Node, so a rule can fail in one return
  // statement.
  std::nullptr_t Fail(int32_t error, size_t offset) {
    if (error_ == 0) error_ = error, error_offset_ = offset;
    return nullptr;
  }

  // An error token fits no rule, so parsing stops at it; recording the lexer's code here first
  // keeps the general syntax error from taking its place.
  void Take(SqlLexeme token) {
    token_ = std::move(token);
    if (token_.kind == SqlToken::kError) Fail(token_.error, token_.offset);
  }
  void Advance() {
    if (peeked_) {
      Take(std::move(*peeked_));
      peeked_.reset();
    } else {
      Take(LexToken(clause_, token_.end));
    }
  }
  // Reads ahead without recording an error: a bad token is reported once Advance makes it current.
  SqlToken PeekKind() {
    if (!peeked_) peeked_ = LexToken(clause_, token_.end);
    return peeked_->kind;
  }

  bool At(SqlToken kind) const { return token_.kind == kind; }
  bool AtWord(std::string_view word) const { return At(SqlToken::kName) && IsWord(token_.text, word); }
  bool Accept(SqlToken kind) {
    if (!At(kind)) return false;
    Advance();
    return true;
  }
  bool AcceptWord(std::string_view word) {
    if (!AtWord(word)) return false;
    Advance();
    return true;
  }
  bool Expect(SqlToken kind) {
    if (Accept(kind)) return true;
    Fail(kSqlBadSyntax, token_.offset);
    return false;
  }
  bool ExpectWord(std::string_view word) {
    if (AcceptWord(word)) return true;
    Fail(kSqlBadSyntax, token_.offset);
    return false;
  }

  // Lets null through, so that a failure already recorded is not reported a second time.
  Node AsCondition(Node node) {
    if (node && !node->IsCondition()) return Fail(kSqlBadSyntax, node->offset);
    return node;
  }
  Node AsValue(Node node) {
    if (node && node->IsCondition()) return Fail(kSqlBadSyntax, node->offset);
    return node;
  }

  // A chain of `word`-joined conditions as one node; a single operand passes through as it is.
  template <Node (Parser::*kOperand)()>
  Node Chain(std::string_view word, SqlOp op) {
    Node first = (this->*kOperand)();
    // The operand is not checked yet, because it may be a plain value: in (a + 1) * 2 the
    // parentheses are parsed through Or as well, and their content must come back as a value.
    if (!first || !AtWord(word)) return first;
    Node chain = MakeNode(op, first->offset);
    chain->operands.push_back(AsCondition(std::move(first)));
    while (chain->operands.back() && AcceptWord(word)) chain->operands.push_back(AsCondition((this->*kOperand)()));
    return chain->operands.back() ? std::move(chain) : nullptr;
  }

  // OR binds loosest, then AND, then NOT: a = 1 OR b = 2 AND c = 3 becomes a kOr node with a = 1
  // and a kAnd node as its operands.
  Node Or() { return Chain<&Parser::And>("OR", SqlOp::kOr); }
  Node And() { return Chain<&Parser::Not>("AND", SqlOp::kAnd); }

  // NOT applies to the whole predicate after it, so NOT a = 1 negates the comparison. It calls
  // itself for NOT NOT, which is why it counts as nesting.
  Node Not() {
    if (!AtWord("NOT")) return Predicate();
    Node node = MakeNode(SqlOp::kNot, token_.offset);
    Nesting nesting(*this, token_.offset);
    if (!nesting.ok()) return nullptr;
    Advance();
    node->operands.push_back(AsCondition(Not()));
    return node->operands.back() ? std::move(node) : nullptr;
  }

  // Parses the left value, then lets the next token choose the kind of test. With no test
  // following, the left side is returned as it is.
  Node Predicate() {
    Node left = Concat();
    if (!left) return nullptr;
    // Read now, as left is moved into the new node further down.
    const size_t offset = left->offset;
    if (const auto compare = Find(kComparisons, token_.kind)) {
      Node node = MakeNode(SqlOp::kCompare, offset);
      node->compare = *compare;
      Advance();
      return WithValues(std::move(node), std::move(left), Concat());
    }
    if (AcceptWord("IS")) {
      Node node = MakeNode(SqlOp::kIsNull, offset);
      node->negated = AcceptWord("NOT");
      if (!ExpectWord("NULL")) return nullptr;
      return WithValues(std::move(node), std::move(left));
    }
    // This NOT stands between the value and BETWEEN, IN or LIKE; followed by anything else it is
    // an error.
    const bool negated = AcceptWord("NOT");
    Node node;
    if (AcceptWord("BETWEEN")) {
      node = MakeNode(SqlOp::kBetween, offset);
      Node low = Concat();
      // Concat does not consume AND, so the first one belongs to BETWEEN: in a BETWEEN 1 AND 5 AND
      // b = 2 the operands are a, 1 and 5, and the second AND is left to the chain above.
      if (!low || !ExpectWord("AND")) return nullptr;
      node = WithValues(std::move(node), std::move(left), std::move(low), Concat());
    } else if (AcceptWord("IN")) {
      node = InList(MakeNode(SqlOp::kIn, offset), std::move(left));
    } else if (AcceptWord("LIKE")) {
      node = Like(MakeNode(SqlOp::kLike, offset), std::move(left));
    } else if (negated) {
      return Fail(kSqlBadSyntax, token_.offset);
    } else {
      return left;  // a value or a parenthesised condition: the caller knows which it needs
    }
    if (node) node->negated = negated;
    return node;
  }

  // Gives `node` its operands, each of which must be a value; null when one is missing or a condition.
  template <typename... Operand>
  Node WithValues(Node node, Operand... operands) {
    // Goes through pointers because the nodes can be moved but not copied, and the elements of an
    // initializer list are constant.
    for (Node* operand : {&operands...}) {
      Node value = AsValue(std::move(*operand));
      if (!value) return nullptr;
      node->operands.push_back(std::move(value));
    }
    return node;
  }

  // The tested value becomes the first operand and the list items follow it. An empty list fails,
  // since the closing parenthesis cannot begin a value.
  Node InList(Node node, Node left) {
    node = WithValues(std::move(node), std::move(left));
    if (!node || !Expect(SqlToken::kLeftParen)) return nullptr;
    do {
      Node item = AsValue(Concat());
      if (!item) return nullptr;
      node->operands.push_back(std::move(item));
    } while (Accept(SqlToken::kComma));
    return Expect(SqlToken::kRightParen) ? std::move(node) : nullptr;
  }

  // The operands are the text, the pattern and, if ESCAPE was written, the escape; their number
  // tells whether there is one.
  Node Like(Node node, Node left) {
    Node pattern = Concat();
    if (!AcceptWord("ESCAPE")) return WithValues(std::move(node), std::move(left), std::move(pattern));
    Node escape = Concat();
    // Only a literal can be checked while parsing; the value of another expression is not known
    // yet.
    if (escape && escape->op == SqlOp::kLiteral) {
      const std::u16string* text = escape->literal.AsText();
      // Counts code points, so a character stored as a surrogate pair passes as one. An empty or
      // longer text fails, as does a literal that is not text.
      if (!text || CodePoints(*text).size() != 1) return Fail(kSqlBadLiteral, escape->offset);
    }
    return WithValues(std::move(node), std::move(left), std::move(pattern), std::move(escape));
  }

  // Binds more loosely than arithmetic and more tightly than comparison: 'a' || 1 + 2 joins 'a'
  // with the sum.
  Node Concat() {
    Node first = Sum();
    if (!first || !At(SqlToken::kConcat)) return first;
    Node chain = MakeNode(SqlOp::kConcat, first->offset);
    chain->operands.push_back(AsValue(std::move(first)));
    while (chain->operands.back() && Accept(SqlToken::kConcat)) chain->operands.push_back(AsValue(Sum()));
    return chain->operands.back() ? std::move(chain) : nullptr;
  }

  // Sum takes its operands from Product and Product from Unary, which makes * bind before +: 1 + 2
  // * 3 is a sum of 1 and a product node.
  Node Sum() { return Arithmetic<&Parser::Product>(kSumOperators); }
  Node Product() { return Arithmetic<&Parser::Unary>(kProductOperators); }

  // A chain of operands at one level of precedence, folded left to right by the evaluator.
  template <Node (Parser::*kOperand)()>
  Node Arithmetic(OperatorTable<SqlArithmetic> operators) {
    Node first = (this->*kOperand)();
    if (!first || !Find(operators, token_.kind)) return first;
    Node chain = MakeNode(SqlOp::kArithmetic, first->offset);
    chain->operands.push_back(AsValue(std::move(first)));
    while (chain->operands.back()) {
      const std::optional<SqlArithmetic> op = Find(operators, token_.kind);
      if (!op) break;
      // Operator i stands between operands i and i + 1, so there is one operator fewer than
      // operands. 8 - 3 - 2 is stored as 8, 3, 2 with two subtractions, and folding from the left
      // gives 3.
      chain->arithmetic.push_back(*op);
      Advance();
      chain->operands.push_back(AsValue((this->*kOperand)()));
    }
    return chain->operands.back() ? std::move(chain) : nullptr;
  }

  // A sign directly before a number becomes part of the literal; before anything else a minus
  // makes a kNegate node. In - -5 the inner call yields the literal -5 and the outer one negates
  // it.
  Node Unary() {
    if (!At(SqlToken::kPlus) && !At(SqlToken::kMinus)) return Primary();
    const size_t offset = token_.offset;
    const bool minus = At(SqlToken::kMinus);
    Nesting nesting(*this, offset);
    if (!nesting.ok()) return nullptr;
    Advance();
    if (At(SqlToken::kNumber)) return Number(offset, minus);  // so that the most negative integer stays one
    Node operand = AsValue(Unary());
    // A plus leaves no node behind, yet its operand has been checked to be a value.
    if (!operand || !minus) return operand;
    Node node = MakeNode(SqlOp::kNegate, offset);
    node->operands.push_back(std::move(operand));
    return node;
  }

  // The node takes the offset passed in, which is that of the sign if there is one, while an error
  // points at the digits. The token's text must be read before Advance replaces it.
  Node Number(size_t offset, bool negative) {
    std::optional<SqlValue> value = ParseNumber(token_.text, negative);
    if (!value) return Fail(kSqlBadLiteral, token_.offset);
    Advance();
    return MakeLiteral(std::move(*value), offset);
  }

  Node Primary() {
    const size_t offset = token_.offset;
    switch (token_.kind) {
      case SqlToken::kNumber:
        return Number(offset, false);
      case SqlToken::kString: {
        Node node = MakeLiteral(SqlValue::Text(std::move(token_.text)), offset);
        Advance();
        return node;
      }
      case SqlToken::kLeftParen: {
        Nesting nesting(*this, offset);
        if (!nesting.ok()) return nullptr;
        Advance();
        // Starts again at the loosest level, so parentheses may hold a condition or a value;
        // whoever uses the result checks which.
        Node inner = Or();
        return inner && Expect(SqlToken::kRightParen) ? std::move(inner) : nullptr;
      }
      case SqlToken::kLeftBrace:
        return EscapedDate();
      case SqlToken::kQuotedName:
        return Column();
      case SqlToken::kName:
        return Named();
      // Also reached at the end of the text, so a missing operand, as in a =, is reported there.
      default:
        return Fail(kSqlBadSyntax, offset);
    }
  }

  // A name: a constant, a date literal, a call or a column.
  Node Named() {
    const size_t offset = token_.offset;
    if (AtWord("TRUE") || AtWord("FALSE")) {
      Node node = MakeNode(SqlOp::kConstant, offset);
      node->truth = AtWord("TRUE") ? SqlTruth::kTrue : SqlTruth::kFalse;
      Advance();
      return node;
    }
    if (AcceptWord("NULL")) return MakeLiteral(SqlValue(), offset);
    // Comes after TRUE, FALSE and NULL, which are on the list but were accepted above.
    for (std::string_view word : kReserved) {
      if (AtWord(word)) return Fail(kSqlBadSyntax, offset);
    }
    const SqlToken next = PeekKind();
    // The string that follows makes DATE a literal; without it, DATE is an ordinary name. Both
    // words accept the same text, with or without a time of day.
    if (next == SqlToken::kString && (AtWord("DATE") || AtWord("TIMESTAMP"))) {
      Advance();
      return DateLiteral(offset);
    }
    if (next == SqlToken::kLeftParen) return Call();
    return Column();
  }

  // {d '...'} or {ts '...'}.
  Node EscapedDate() {
    const size_t offset = token_.offset;
    Advance();
    if (!AcceptWord("D") && !AcceptWord("TS")) return Fail(kSqlBadSyntax, token_.offset);
    if (!At(SqlToken::kString)) return Fail(kSqlBadSyntax, token_.offset);
    Node node = DateLiteral(offset);
    return node && Expect(SqlToken::kRightBrace) ? std::move(node) : nullptr;
  }

  // The string token that holds a date.
  Node DateLiteral(size_t offset) {
    const std::optional<double> date = AutomationDateFromText(token_.text);
    if (!date) return Fail(kSqlBadLiteral, token_.offset);
    Advance();
    return MakeLiteral(SqlValue::Date(*date), offset);
  }

  // UPPER and LOWER take exactly one argument. Having none or a second one is reported as an
  // unknown function at the name, not as a syntax error.
  Node Call() {
    const size_t offset = token_.offset;
    Node node = MakeNode(SqlOp::kFunction, offset);
    if (AtWord("UPPER")) {
      node->function = SqlFunction::kUpper;
    } else if (AtWord("LOWER")) {
      node->function = SqlFunction::kLower;
    } else {
      return Fail(kSqlUnknownFunction, offset);
    }
    Nesting nesting(*this, offset);
    if (!nesting.ok()) return nullptr;
    // Moves past the name, so the tests of the word above have to come first.
    Advance();
    Advance();  // the parenthesis
    if (At(SqlToken::kRightParen)) return Fail(kSqlUnknownFunction, offset);
    Node argument = AsValue(Concat());
    if (!argument) return nullptr;
    if (At(SqlToken::kComma)) return Fail(kSqlUnknownFunction, offset);
    node->operands.push_back(std::move(argument));
    return Expect(SqlToken::kRightParen) ? std::move(node) : nullptr;
  }

  // name { . name }, each part plain or quoted.
  Node Column() {
    Node node = MakeNode(SqlOp::kColumn, token_.offset);
    std::vector<std::u16string> parts;
    parts.push_back(std::move(token_.text));
    Advance();
    while (At(SqlToken::kDot)) {
      Advance();
      // Any name may follow a dot, even a reserved word; Named checks the first part alone.
      if (!At(SqlToken::kName) && !At(SqlToken::kQuotedName)) return Fail(kSqlBadSyntax, token_.offset);
      parts.push_back(std::move(token_.text));
      Advance();
    }
    // References that the table takes for the same column receive the same index, and so share one
    // entry.
    node->column = symbols_.Intern(std::move(parts));
    return node;
  }

  std::u16string_view clause_;
  SqlSymbolTable& symbols_;
  SqlLexeme token_;
  std::optional<SqlLexeme> peeked_;  // the token after token_, once asked for
  // Levels of nesting open at the moment, changed through Nesting alone.
  int depth_ = 0;
  // Zero means that nothing has failed.
  int32_t error_ = 0;
  size_t error_offset_ = 0;
};

}  // namespace

// Empties the caller's pointer before parsing, so it stays null on failure. The pointer may itself
// be null, in which case the text is just checked.
int32_t SqlParse::ParseWhereClause(std::u16string_view text, std::unique_ptr<SqlNodeWhere>* where) {
  error_offset_ = 0;
  if (where) where->reset();
  // Must exist before the parser, which writes column names straight into its symbol table. On
  // failure it is destroyed together with the names gathered so far.
  auto clause = std::make_unique<SqlNodeWhere>();
  Parser parser(text, clause->symbols_);
  if (parser.error() != 0) {
    error_offset_ = parser.error_offset();
    return parser.error();
  }
  const bool empty = parser.Empty();
  if (!empty) {
    clause->condition_ = parser.Clause();
    if (parser.error() != 0) {
      error_offset_ = parser.error_offset();
      return parser.error();
    }
  }
  if (where) *where = std::move(clause);
  // Blank text is a success of its own: the clause is handed over with no condition set.
  return empty ? kSqlParsedEmpty : kSqlParsed;
}

}  // namespace tald
