// SqlNodeWhere: a parsed where clause, its symbol table, its semantic check and its evaluation against a row.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "storekit/sql_symbol_table.h"
#include "storekit/sql_value.h"

namespace tald {

struct SqlExpression;

// Results of SemanticCheck.
enum SqlCheckResult : int32_t {
  kSqlCheckOk = 0,
  kSqlCheckTypeMismatch = 1,   // operands that cannot meet, such as a number column and a date
  kSqlCheckNotComparable = 2,  // a column of data type other used as anything but IS [NOT] NULL
};

class SqlNodeWhere {
 public:
  SqlNodeWhere();
  SqlNodeWhere(const SqlNodeWhere&) = delete;
  SqlNodeWhere& operator=(const SqlNodeWhere&) = delete;
  ~SqlNodeWhere();

  SqlSymbolTable& SymbolTable() { return symbols_; }
  const SqlSymbolTable& SymbolTable() const { return symbols_; }

  // Holds the clause to the data types set in the symbol table: kSqlCheckOk or another SqlCheckResult. Text
  // literals count as what they can be read as: '12' meets a number, '2020-01-02' a date.
  int32_t SemanticCheck() const;

  // The clause's truth for a row: `values` holds one value per column entry, in entry order. Values are first read
  // as their entry's data type (a numeric text as a number for a number column; a number or a date text as a date
  // for a date column; anything not null as other for an other column). A `values` of another length than the
  // symbol table is unknown. An empty clause is true for every row.
  SqlTruth Test(std::span<const SqlValue> values) const;

  // True when the clause holds for the row: false when it is false or unknown.
  bool Evaluate(std::span<const SqlValue> values) const { return Test(values) == SqlTruth::kTrue; }

 private:
  friend class SqlParse;

  SqlSymbolTable symbols_;
  std::unique_ptr<SqlExpression> condition_;  // null for an empty clause
};

}  // namespace tald
