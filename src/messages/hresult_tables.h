// Which catalogue code stands for which failing HRESULT of the interface facility.
//
// Two tables that agree on almost every row: the reporting table, with its fallback rows, names the error
// that reporting adds; the lookup table answers the queue's HRESULT operations and the text lookup.
#pragma once

#include <optional>

#include "com.h"

namespace tald {

// The reporting row that takes the first matching error-object text into its message.
inline constexpr HRESULT kHResultWithDetail = static_cast<HRESULT>(0x80043744);
inline constexpr LONG kCodeWithDetail = 161015;

// The lookup table's code for hr, or -1.
LONG MessageCodeFromHResult(HRESULT hr);

// The code of a plain reporting row for hr, then of a fallback row; none when neither has one. The row with
// detail is not among them.
std::optional<LONG> ReportingCode(HRESULT hr);

}  // namespace tald
