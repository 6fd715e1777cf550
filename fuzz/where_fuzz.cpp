// Where clauses: the parser over any text, and what parses checked and evaluated against rows of every kind of
// value. The first byte picks the columns' data types.
#include <memory>

#include "fuzz_client.h"
#include "storekit/sql_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  if (size == 0) return 0;
  const uint8_t types = data[0];
  const std::u16string text = fuzz::TextOf({data + 1, size - 1});

  SqlParse parse;
  std::unique_ptr<SqlNodeWhere> where;
  const int32_t result = parse.ParseWhereClause(text, &where);
  // An empty clause counts as parsed, so it too must hand out a node and goes through the checks
  // below.
  if (result != kSqlParsed && result != kSqlParsedEmpty) {
    FUZZ_EXPECT(!where, "a failed parse hands out no clause", nullptr);
    FUZZ_EXPECT(parse.ErrorOffset() <= text.size(), "the failure's offset lies in the text", nullptr);
    return 0;
  }
  FUZZ_EXPECT(where, "a parse hands out its clause", nullptr);

  SqlSymbolTable& symbols = where->SymbolTable();
  constexpr SqlDataType kTypes[] = {SqlDataType::kUnknown, SqlDataType::kNumber, SqlDataType::kDate, SqlDataType::kText,
                                    SqlDataType::kOther};
  for (size_t column = 0; column < symbols.ColumnCount(); ++column) {
    // Each column shifts the byte by one more bit, and the shift repeats after four columns: 0x12
    // gives 18 % 5 = 3, text, then 9 % 5 = 4, other, then 4, other, then 2, date.
    symbols.SetDataType(column, kTypes[(types >> (column % 4)) % std::size(kTypes)]);
  }
  where->SemanticCheck();

  const SqlValue kinds[] = {SqlValue(),           SqlValue::Integer(-3),         SqlValue::Real(2.5),
                            SqlValue::Real(0.0),  SqlValue::Text(u"12"),         SqlValue::Text(u"a%_b"),
                            SqlValue::Date(1.25), SqlValue::Text(u"2020-01-02"), SqlValue::Other()};
  for (const SqlValue& kind : kinds) {
    // Every column of a row holds the same kind of value, whatever type it was given above, so
    // mismatches of type and value are tested too.
    const std::vector<SqlValue> row(symbols.ColumnCount(), kind);
    const SqlTruth truth = where->Test(row);
    // Both false and unknown must evaluate to false.
    FUZZ_EXPECT(where->Evaluate(row) == (truth == SqlTruth::kTrue), "evaluation follows the test", nullptr);
  }
  // Without columns an empty row has the right length, so there is nothing to check.
  if (symbols.ColumnCount() > 0) {
    FUZZ_EXPECT(where->Test({}) == SqlTruth::kUnknown, "a row of the wrong length is unknown", nullptr);
  }
  return 0;
}
