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

  // Exact comparison: same length, same characters, case and blanks included.
  std::optional<int32_t> ValueOf(std::u16string_view text) const {
    for (const EnumText& e : entries)
      if (e.readable && e.text == text) return e.value;
    return std::nullopt;
  }
  std::optional<std::u16string_view> TextOf(int32_t value) const {
    for (const EnumText& e : entries)
      if (e.writable && e.value == value) return e.text;
    return std::nullopt;
  }
};

}  // namespace tald
