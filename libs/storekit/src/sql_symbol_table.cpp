/*
 * Collects the columns a clause refers to and gives each an index, which Intern returns and the
 * other methods take. Entries are appended and not removed, so an index stays valid while the
 * table grows. Names are compared in lower case but kept as written.
 */
#include "storekit/sql_symbol_table.h"

#include <algorithm>
#include <utility>

#include "sql_text.h"

namespace tald {
namespace {

// Two references name one column when their trailing parts agree over the shorter one's length.
bool SameTail(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  const size_t common = std::min(a.size(), b.size());
  return std::equal(a.end() - common, a.end(), b.end() - common);
}

}  // namespace

int32_t SqlSymbolTable::GetQualifiedColumnNames(std::vector<std::u16string>* names) const {
  if (!names) return 1;
  names->clear();
  for (size_t entry = 0; entry < entries_.size(); ++entry) names->push_back(ColumnName(entry));
  return 0;
}

std::u16string SqlSymbolTable::ColumnName(size_t entry) const {
  std::u16string name;
  for (const std::u16string& part : entries_.at(entry).parts) {
    if (!name.empty()) name += u'.';
    name += part;
  }
  return name;
}

bool SqlSymbolTable::SetDataType(size_t entry, SqlDataType type) {
  if (entry >= entries_.size()) return false;
  entries_[entry].type = type;
  return true;
}

size_t SqlSymbolTable::Intern(std::vector<std::u16string> parts) {
  std::vector<std::u16string> folded;
  folded.reserve(parts.size());
  for (const std::u16string& part : parts) folded.push_back(MapCase(part, LowerCase));

  // Grouped by last part, because names with different last parts cannot share a tail.
  std::vector<size_t>& same_last = by_last_part_[folded.empty() ? std::u16string() : folded.back()];
  size_t matches = 0;
  size_t match = 0;
  for (size_t entry : same_last) {
    if (entries_[entry].folded == folded) return entry;  // written the same way before: never ambiguous
  }
  for (size_t entry : same_last) {
    if (SameTail(entries_[entry].folded, folded)) ++matches, match = entry;
  }
  // With several matches the name is ambiguous and gets its own entry: after t1.id and t2.id, a
  // plain id fits both.
  if (matches == 1) {
    Entry& found = entries_[match];
    // The fuller name replaces the shorter: id followed by t.id leaves one entry, now t.id, under
    // the same index.
    if (parts.size() > found.parts.size()) {
      found.parts = std::move(parts);
      found.folded = std::move(folded);
    }
    return match;
  }
  same_last.push_back(entries_.size());
  entries_.push_back(Entry{std::move(parts), std::move(folded)});
  return entries_.size() - 1;
}

}  // namespace tald
