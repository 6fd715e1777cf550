// Names that compare without regard to case: a hash and two comparisons that agree with each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kvcore/case_fold.h"

namespace tald::StoreKitUtil {

// The same for two texts that differ only in case.
constexpr size_t ihash(std::u16string_view text) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a over the folded code units
  for (const char16_t c : text) {
    hash = (hash ^ static_cast<uint64_t>(FoldCase(c))) * 1099511628211ull;
  }
  return static_cast<size_t>(hash);
}

// Below, equal to or above zero as `a` orders before, with or after `b`, case aside.
constexpr int CompareFoldCase(std::u16string_view a, std::u16string_view b) { return CompareNoCase(a, b); }

// Whether two texts are the same, case aside: the equality of sets hashed with ihash.
constexpr bool CompareFoldCase2(std::u16string_view a, std::u16string_view b) { return CompareNoCase(a, b) == 0; }

struct FoldCaseHash {
  size_t operator()(std::u16string_view text) const { return ihash(text); }
};
struct FoldCaseEqual {
  bool operator()(std::u16string_view a, std::u16string_view b) const { return CompareFoldCase2(a, b); }
};

static_assert(ihash(u"Name") == ihash(u"NAME") && CompareFoldCase2(u"Name", u"nAME"));

}  // namespace tald::StoreKitUtil
