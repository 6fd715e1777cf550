// SqlSymbolTable: the columns a where clause names, one entry per column, in order of first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tald {

// What the caller knows of a column's values; the semantic check and the evaluator hold the clause to it.
enum class SqlDataType : int32_t {
  kUnknown = 0,  // not set: values are taken as they come
  kNumber = 1,
  kDate = 2,
  kText = 3,
  kOther = 6,  // shapes, blobs, rasters and the like: only IS [NOT] NULL applies
};

class SqlSymbolTable {
 public:
  // The name of every column entry, in entry order, its parts joined by '.'; the values handed to the clause's
  // Evaluate follow this order. Answers 0, or 1 for a null list.
  int32_t GetQualifiedColumnNames(std::vector<std::u16string>* names) const;

  size_t ColumnCount() const { return entries_.size(); }
  std::u16string ColumnName(size_t entry) const;

  // Answers false for an entry that does not exist.
  bool SetDataType(size_t entry, SqlDataType type);
  SqlDataType DataType(size_t entry) const { return entries_.at(entry).type; }

  // The entry of a column reference, made on its first use. Parts compare without regard to letter case, and a
  // reference with fewer parts names the same column as a longer one whose trailing parts it matches, as long as
  // only one entry matches (`Name`, `t.Name` and `db.t.name` are one column; `t.Name` and `u.Name` are two). The
  // entry keeps the longest form it was written in.
  size_t Intern(std::vector<std::u16string> parts);

 private:
  struct Entry {
    std::vector<std::u16string> parts;
    std::vector<std::u16string> folded;  // the parts in lower case, for matching
    SqlDataType type = SqlDataType::kUnknown;
  };

  std::vector<Entry> entries_;
  std::map<std::u16string, std::vector<size_t>> by_last_part_;  // folded last part -> entries
};

}  // namespace tald
