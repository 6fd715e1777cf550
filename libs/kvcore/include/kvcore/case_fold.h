// Simple one-to-one case folding of UTF-16 code units, for comparisons that ignore case.
#pragma once

#include <cstdint>
#include <string_view>

namespace tald {

namespace detail {
// A run of letters whose folded form lies at a fixed distance. With `alternate`, only every other
// code unit from `first` on folds (upper and lower case interleave); the others are already folded.
struct FoldRun {
  char16_t first;
  char16_t last;
  int32_t delta;
  bool alternate;
};

// Sorted by `first`; runs never overlap. Letters outside every run fold to themselves.
inline constexpr FoldRun kFoldRuns[] = {
    {u'A', u'Z', 32, false},
    {0x00B5, 0x00B5, 0x03BC - 0x00B5, false},  // micro sign folds to Greek mu
    {0x00C0, 0x00D6, 32, false},
    {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012F, 1, true},
    {0x0132, 0x0137, 1, true},
    {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},
    {0x0178, 0x0178, 0x00FF - 0x0178, false},
    {0x0179, 0x017E, 1, true},
    {0x017F, 0x017F, u's' - 0x017F, false},  // long s
    {0x0181, 0x0181, 0x0253 - 0x0181, false},
    {0x0182, 0x0185, 1, true},
    {0x0186, 0x0186, 0x0254 - 0x0186, false},
    {0x0187, 0x0187, 1, false},
    {0x0189, 0x018A, 0x0256 - 0x0189, false},
    {0x018B, 0x018B, 1, false},
    {0x018E, 0x018E, 0x01DD - 0x018E, false},
    {0x018F, 0x018F, 0x0259 - 0x018F, false},
    {0x0190, 0x0190, 0x025B - 0x0190, false},
    {0x0191, 0x0191, 1, false},
    {0x0193, 0x0193, 0x0260 - 0x0193, false},
    {0x0194, 0x0194, 0x0263 - 0x0194, false},
    {0x0196, 0x0196, 0x0269 - 0x0196, false},
    {0x0197, 0x0197, 0x0268 - 0x0197, false},
    {0x0198, 0x0198, 1, false},
    {0x019C, 0x019C, 0x026F - 0x019C, false},
    {0x019D, 0x019D, 0x0272 - 0x019D, false},
    {0x019F, 0x019F, 0x0275 - 0x019F, false},
    {0x01A0, 0x01A5, 1, true},
    {0x01A7, 0x01A7, 1, false},
    {0x01A9, 0x01A9, 0x0283 - 0x01A9, false},
    {0x01AC, 0x01AC, 1, false},
    {0x01AE, 0x01AE, 0x0288 - 0x01AE, false},
    {0x01AF, 0x01AF, 1, false},
    {0x01B1, 0x01B2, 0x028A - 0x01B1, false},
    {0x01B3, 0x01B6, 1, true},
    {0x01B7, 0x01B7, 0x0292 - 0x01B7, false},
    {0x01B8, 0x01B8, 1, false},
    {0x01BC, 0x01BC, 1, false},
    {0x01C4, 0x01C4, 2, false},
    {0x01C5, 0x01C5, 1, false},
    {0x01C7, 0x01C7, 2, false},
    {0x01C8, 0x01C8, 1, false},
    {0x01CA, 0x01CA, 2, false},
    {0x01CB, 0x01DC, 1, true},
    {0x01DE, 0x01EF, 1, true},
    {0x01F1, 0x01F1, 2, false},
    {0x01F2, 0x01F5, 1, true},
    {0x01F6, 0x01F6, 0x0195 - 0x01F6, false},
    {0x01F7, 0x01F7, 0x01BF - 0x01F7, false},
    {0x01F8, 0x021F, 1, true},
    {0x0220, 0x0220, 0x019E - 0x0220, false},
    {0x0222, 0x0233, 1, true},
    {0x023A, 0x023A, 0x2C65 - 0x023A, false},
    {0x023B, 0x023B, 1, false},
    {0x023D, 0x023D, 0x019A - 0x023D, false},
    {0x023E, 0x023E, 0x2C66 - 0x023E, false},
    {0x0241, 0x0241, 1, false},
    {0x0243, 0x0243, 0x0180 - 0x0243, false},
    {0x0244, 0x0244, 0x0289 - 0x0244, false},
    {0x0245, 0x0245, 0x028C - 0x0245, false},
    {0x0246, 0x024F, 1, true},
    {0x0345, 0x0345, 0x03B9 - 0x0345, false},  // combining iota subscript
    {0x0370, 0x0373, 1, true},
    {0x0376, 0x0376, 1, false},
    {0x037F, 0x037F, 0x03F3 - 0x037F, false},
    {0x0386, 0x0386, 0x03AC - 0x0386, false},
    {0x0388, 0x038A, 37, false},
    {0x038C, 0x038C, 64, false},
    {0x038E, 0x038F, 63, false},
    {0x0391, 0x03A1, 32, false},
    {0x03A3, 0x03AB, 32, false},
    {0x03C2, 0x03C2, 1, false},  // final sigma folds to sigma
    {0x03CF, 0x03CF, 0x03D7 - 0x03CF, false},
    {0x03D0, 0x03D0, 0x03B2 - 0x03D0, false},
    {0x03D1, 0x03D1, 0x03B8 - 0x03D1, false},
    {0x03D5, 0x03D5, 0x03C6 - 0x03D5, false},
    {0x03D6, 0x03D6, 0x03C0 - 0x03D6, false},
    {0x03D8, 0x03EF, 1, true},
    {0x03F0, 0x03F0, 0x03BA - 0x03F0, false},
    {0x03F1, 0x03F1, 0x03C1 - 0x03F1, false},
    {0x03F4, 0x03F4, 0x03B8 - 0x03F4, false},
    {0x03F5, 0x03F5, 0x03B5 - 0x03F5, false},
    {0x03F7, 0x03F7, 1, false},
    {0x03F9, 0x03F9, 0x03F2 - 0x03F9, false},
    {0x03FA, 0x03FA, 1, false},
    {0x03FD, 0x03FF, 0x037B - 0x03FD, false},
    {0x0400, 0x040F, 80, false},
    {0x0410, 0x042F, 32, false},
    {0x0460, 0x0481, 1, true},
    {0x048A, 0x04BF, 1, true},
    {0x04C0, 0x04C0, 15, false},
    {0x04C1, 0x04CE, 1, true},
    {0x04D0, 0x052F, 1, true},
    {0x0531, 0x0556, 48, false},
    {0x10A0, 0x10C5, 0x2D00 - 0x10A0, false},
    {0x1E00, 0x1E95, 1, true},
    {0x1E9B, 0x1E9B, 0x1E61 - 0x1E9B, false},
    {0x1E9E, 0x1E9E, 0x00DF - 0x1E9E, false},  // capital sharp s
    {0x1EA0, 0x1EFF, 1, true},
    {0x1F08, 0x1F0F, -8, false},
    {0x1F18, 0x1F1D, -8, false},
    {0x1F28, 0x1F2F, -8, false},
    {0x1F38, 0x1F3F, -8, false},
    {0x1F48, 0x1F4D, -8, false},
    {0x1F59, 0x1F5F, -8, true},
    {0x1F68, 0x1F6F, -8, false},
    {0x1FB8, 0x1FB9, -8, false},
    {0x1FBA, 0x1FBB, -74, false},
    {0x1FC8, 0x1FCB, -86, false},
    {0x1FD8, 0x1FD9, -8, false},
    {0x1FDA, 0x1FDB, -100, false},
    {0x1FE8, 0x1FE9, -8, false},
    {0x1FEA, 0x1FEB, -112, false},
    {0x1FEC, 0x1FEC, -7, false},
    {0x1FF8, 0x1FF9, -128, false},
    {0x1FFA, 0x1FFB, -126, false},
    {0x2126, 0x2126, 0x03C9 - 0x2126, false},  // ohm sign
    {0x212A, 0x212A, u'k' - 0x212A, false},    // kelvin sign
    {0x212B, 0x212B, 0x00E5 - 0x212B, false},  // angstrom sign
    {0x2132, 0x2132, 0x214E - 0x2132, false},
    {0x2160, 0x216F, 16, false},
    {0x2183, 0x2183, 1, false},
    {0x24B6, 0x24CF, 26, false},
    {0x2C00, 0x2C2F, 48, false},
    {0x2C60, 0x2C60, 1, false},
    {0x2C67, 0x2C6C, 1, true},
    {0x2C80, 0x2CE3, 1, true},
    {0xA640, 0xA66D, 1, true},
    {0xA680, 0xA69B, 1, true},
    {0xA722, 0xA72F, 1, true},
    {0xA732, 0xA76F, 1, true},
    {0xA779, 0xA77C, 1, true},
    {0xA77E, 0xA787, 1, true},
    {0xFF21, 0xFF3A, 32, false},
};

constexpr bool RunsAreSorted() {
  for (size_t i = 1; i < sizeof(kFoldRuns) / sizeof(kFoldRuns[0]); ++i) {
    if (kFoldRuns[i].first <= kFoldRuns[i - 1].last) return false;
  }
  return true;
}
static_assert(RunsAreSorted());
}  // namespace detail

// The folded (lower-case) form of one UTF-16 code unit; surrogates and unpaired letters stay as they are.
constexpr char16_t FoldCase(char16_t c) {
  if (c < u'A') return c;
  if (c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c < 0x00B5) return c;
  size_t low = 0;
  size_t high = sizeof(detail::kFoldRuns) / sizeof(detail::kFoldRuns[0]);
  while (low < high) {  // the last run that starts at or before c
    const size_t middle = (low + high) / 2;
    if (detail::kFoldRuns[middle].first <= c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == 0) return c;
  const detail::FoldRun& run = detail::kFoldRuns[low - 1];
  if (c > run.last) return c;
  if (run.alternate && (c - run.first) % 2 != 0) return c;
  return static_cast<char16_t>(c + run.delta);
}

// Below, equal to or above zero as `a` orders before, with or after `b` once both are folded.
constexpr int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = FoldCase(a[i]);
    const char16_t y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

static_assert(FoldCase(u'A') == u'a' && FoldCase(u'a') == u'a' && FoldCase(0x00C4) == 0x00E4);
static_assert(FoldCase(0x03A3) == 0x03C3 && FoldCase(0x03C2) == 0x03C3 && FoldCase(0x0416) == 0x0436);
static_assert(FoldCase(0x0100) == 0x0101 && FoldCase(0x0101) == 0x0101 && FoldCase(0x00D7) == 0x00D7);

}  // namespace tald
