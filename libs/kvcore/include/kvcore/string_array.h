// StringArray: an ordered list of Strings; DelimitedList: one split from a text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kvcore/string.h"

namespace tald {

class StringArray {
 public:
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  bool IsValidIndex(int32_t index) const { return index >= 0 && index < Count(); }
  // The item at a valid index.
  const String& operator[](int32_t index) const { return items_[static_cast<size_t>(index)]; }

  // Inserts before `index`; -1 (or any index outside 0..Count) appends. Answers the new item's index.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  int32_t Insert(const String& text, int32_t index = -1);
  // Removes or replaces the item at `index`; false when there is none.
  bool Remove(int32_t index);
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  bool Set(int32_t index, const String& text);
  void RemoveAll() { items_.clear(); }
  // The index of the first item equal to `text` (ignoring case when asked), or -1.
  int32_t Find(std::u16string_view text, bool ignore_case = false) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<String> items_;
};

// The items of `text` between separators: every separator splits, so "a,,b" has three items and
// "a," two; an empty text has none. With `trim`, white space around each item is removed.
class DelimitedList : public StringArray {
 public:
  DelimitedList(std::u16string_view text, std::u16string_view separator, bool trim);
};

}  // namespace tald
