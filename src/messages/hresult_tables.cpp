/*
 * Answers from one compile-time table which code the lookup knows a failing HRESULT by and which
 * code reporting gives it. Compact runs are expanded into single rows, sorted and checked for
 * repeats while compiling, so nothing is built at run time. Both public functions share one binary
 * search and differ in the table bit they pass to it. Reporting has a second step, a block of
 * fallback codes tried after the rows have failed.
 */
#include "messages/hresult_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tald {

namespace {

enum Tables : uint8_t { kReporting = 1, kLookup = 2, kBoth = kReporting | kLookup };

struct Row {
  uint32_t hr;
  LONG code;
  uint8_t tables;
};

// Rows in runs where HRESULT and code both rise by one; most runs are one row long.
struct Run {
  uint32_t first_hr;
  LONG first_code;
  uint32_t count;
  uint8_t tables;
};

// The order of the runs is free, since the rows are sorted later, but no HRESULT may be covered
// twice, not even once per table. Codes may repeat: 160366 stands for two HRESULTs. The run
// {0x80042257, 160407, 10} reaches up to 0x80042260 with code 160416.
constexpr Run kRuns[] = {
    // Rows in both tables.
    {0x80040205, 160228, 1, kBoth},
    {0x80040220, 160230, 1, kBoth},
    {0x80040221, 160227, 1, kBoth},
    {0x80040404, 160118, 1, kBoth},
    {0x8004066E, 3348, 1, kBoth},
    {0x80041104, 160357, 1, kBoth},
    {0x80041106, 160366, 1, kBoth},
    {0x80041583, 160366, 1, kBoth},
    {0x800415B6, 160357, 1, kBoth},
    {0x80041964, 160104, 1, kBoth},
    {0x80041966, 160341, 2, kBoth},
    {0x80042257, 160407, 10, kBoth},
    {0x8004227B, 160447, 19, kBoth},
    {0x80042290, 160469, 16, kBoth},
    {0x800422E6, 160002, 1, kBoth},
    {0x800422EF, 160801, 16, kBoth},
    {0x80043019, 160001, 1, kBoth},
    {0x8004301A, 160003, 1, kBoth},
    {0x8004326B, 160917, 1, kBoth},
    {0x80043745, 161022, 1, kBoth},
    {0x80045301, 3986, 5, kBoth},
    {0x8004530C, 3976, 5, kBoth},
    {0x80045318, 4006, 1, kBoth},
    // The failures this module returns, each with a code of its own.
    {0x80040203, 160920, 1, kBoth},
    {0x8004022C, 160921, 1, kBoth},
    {0x80040351, 160922, 1, kBoth},
    {0x8004040E, 160923, 1, kBoth},
    {0x80040959, 160924, 1, kBoth},
    {0x80042102, 160925, 1, kBoth},
    {0x80042603, 160926, 1, kBoth},
    {0x80043009, 160927, 1, kBoth},
    {0x80043012, 160928, 1, kBoth},
    {0x80043013, 160929, 1, kBoth},
    {0x80043014, 160930, 1, kBoth},
    {0x80043066, 160931, 1, kBoth},
    {0x80043701, 160932, 1, kBoth},
    // Reporting only.
    {0x80040273, 161010, 1, kReporting},
    {0x8004036F, 3943, 1, kReporting},
    {0x8004095A, 161011, 1, kReporting},
    {0x8004095B, 161017, 1, kReporting},
    {0x8004151C, 160228, 1, kReporting},
    {0x8004230E, 3445, 1, kReporting},
    {0x80042310, 1610001, 1, kReporting},
    {0x800432FB, 161013, 2, kReporting},
    {0x800432FF, 161018, 1, kReporting},
    {0x8004351C, 2010, 1, kReporting},
    {0x80044019, 161016, 1, kReporting},
    // Lookup only.
    {0x80041120, 2802, 1, kLookup},
    {0x8004161B, 3422, 5, kLookup},
    {0x80043061, 1610000, 1, kLookup},
    {0x8004328A, 160883, 1, kLookup},
    {0x8004351E, 2014, 1, kLookup},
    {0x80043523, 2994, 1, kLookup},
    {0x80043711, 2552, 1, kLookup},
    {0x80044101, 2990, 1, kLookup},
};

constexpr size_t RowCount() {
  size_t n = 0;
  for (const Run& run : kRuns) n += run.count;
  return n;
}

// The runs laid out as rows sorted by HRESULT, for a binary search.
constexpr auto kRows = [] {
  std::array<Row, RowCount()> rows{};
  size_t n = 0;
  for (const Run& run : kRuns) {
    for (uint32_t i = 0; i < run.count; ++i)
      rows[n++] = {run.first_hr + i, run.first_code + static_cast<LONG>(i), run.tables};
  }
  // Find's binary search and Unique's comparison of neighbours both depend on this order.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.hr < b.hr; });
  return rows;
}();

constexpr bool Unique() {
  for (size_t i = 1; i < kRows.size(); ++i) {
    if (kRows[i - 1].hr == kRows[i].hr) return false;
  }
  return true;
}
static_assert(Unique(), "an HRESULT stands in one row only");

// Reported when no other row has them; these HRESULTs have codes only when reported.
constexpr Run kFallback = {0x80045101, 160955, 36, kReporting};

// A row that lacks the asked table's bit counts as not found, so the reporting-only 0x80040273
// gives null for kLookup. Keys are compared unsigned, as the rows are stored; a failing HRESULT is
// negative as a signed value.
const Row* Find(HRESULT hr, Tables table) {
  const auto key = static_cast<uint32_t>(hr);
  const auto at =
      std::lower_bound(kRows.begin(), kRows.end(), key, [](const Row& row, uint32_t k) { return row.hr < k; });
  if (at == kRows.end() || at->hr != key || (at->tables & table) == 0) return nullptr;
  return &*at;
}

}  // namespace

LONG MessageCodeFromHResult(HRESULT hr) {
  const Row* row = Find(hr, kLookup);
  return row ? row->code : -1;
}

std::optional<LONG> ReportingCode(HRESULT hr) {
  if (const Row* row = Find(hr, kReporting)) return row->code;
  const auto key = static_cast<uint32_t>(hr);
  // The lower bound is tested first so that the unsigned subtraction can't wrap. The range runs
  // from 0x80045101 to 0x80045124; 0x80045103 lies 2 above its start and gives 160955 + 2 =
  // 160957.
  if (key >= kFallback.first_hr && key - kFallback.first_hr < kFallback.count) {
    return kFallback.first_code + static_cast<LONG>(key - kFallback.first_hr);
  }
  return std::nullopt;
}

}  // namespace tald
