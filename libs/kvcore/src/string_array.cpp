// StringArray and DelimitedList.
#include "kvcore/string_array.h"

namespace tald {

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
int32_t StringArray::Insert(const String& text, int32_t index) {
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, text);
  return index;
}

bool StringArray::Remove(int32_t index) {
  if (!IsValidIndex(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
bool StringArray::Set(int32_t index, const String& text) {
  if (!IsValidIndex(index)) return false;
  items_[static_cast<size_t>(index)] = text;
  return true;
}

int32_t StringArray::Find(std::u16string_view text, bool ignore_case) const {
  for (int32_t i = 0; i < Count(); ++i) {
    if (ignore_case ? (*this)[i].CompareNoCase(text) == 0 : (*this)[i] == text) return i;
  }
  return -1;
}

DelimitedList::DelimitedList(std::u16string_view text, std::u16string_view separator, bool trim) {
  if (text.empty()) return;
  auto add = [&](std::u16string_view item) {
    String s(item);
    if (trim) s.Trim();
    Insert(s);
  };
  if (separator.empty()) {
    add(text);
    return;
  }
  size_t from = 0;
  for (size_t found = text.find(separator); found != std::u16string_view::npos; found = text.find(separator, from)) {
    add(text.substr(from, found - from));
    from = found + separator.size();
  }
  add(text.substr(from));
}

}  // namespace tald
