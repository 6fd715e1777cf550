// An enumeration's symbolic texts as a table: what documents carry in place of its numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "com.h"
#include "kvcore/case_fold.h"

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
  bool ignore_case = false;  // texts are read without regard to case
  // What reading a text it doesn't know answers: a failure keeps the value as it was unless
  // `unknown_takes_fallback`; a success takes the fallback value.
  HRESULT unknown_text = E_FAIL;
  bool unknown_takes_fallback = true;

  // Exact comparison: same length, same characters, case and blanks included, unless ignore_case.
  std::optional<int32_t> ValueOf(std::u16string_view text) const {
    for (const EnumText& e : entries)
      if (e.readable && (ignore_case ? CompareNoCase(e.text, text) == 0 : e.text == text)) return e.value;
    return std::nullopt;
  }
  // Reads `text` into `value` by the rules above.
  HRESULT Read(std::u16string_view text, int32_t& value) const {
    if (const auto known = ValueOf(text)) {
      value = *known;
      return S_OK;
    }
    if (SUCCEEDED(unknown_text) || unknown_takes_fallback) value = fallback_value;
    return unknown_text;
  }
  std::optional<std::u16string_view> TextOf(int32_t value) const {
    for (const EnumText& e : entries)
      if (e.writable && e.value == value) return e.text;
    return std::nullopt;
  }
};

}  // namespace tald
