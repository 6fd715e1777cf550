// An enumeration's symbolic texts as a table: what documents carry in place of its numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tald {

struct EnumText {
  int32_t value;
  std::u16string_view text;
  bool readable = true;  // false: written for the value, never read back as it
  bool writable = true;  // false: an alias read for the value, never written
};

// One enumeration: its texts and what a text or value outside them turns into.
struct EnumTexts {
  std::span<const EnumText> entries;
  int32_t fallback_value;
  std::u16string_view fallback_text;
  bool ignore_case = false;  // texts are read without regard to (ASCII) case

  // Exact comparison unless ignore_case: same length, same characters, blanks included.
  std::optional<int32_t> ValueOf(std::u16string_view text) const {
    for (const EnumText& e : entries)
      if (e.readable && (ignore_case ? SameIgnoringCase(e.text, text) : e.text == text)) return e.value;
    return std::nullopt;
  }
  std::optional<std::u16string_view> TextOf(int32_t value) const {
    for (const EnumText& e : entries)
      if (e.writable && e.value == value) return e.text;
    return std::nullopt;
  }

 private:
  static constexpr char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }
  static constexpr bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
  }
};

}  // namespace tald
