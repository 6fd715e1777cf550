// Automation dates as ISO 8601 texts, independent of the locale: "2024-02-29T13:45:30" with ".250"
// when there are milliseconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com.h"

namespace tald::host {

// The text of a date to the millisecond; nullopt for a value outside years 100 to 9999 or not finite.
std::optional<std::u16string> DateText(DATE value);

// The text only when reading it back gives exactly the same value.
std::optional<std::u16string> ExactDateText(DATE value);

// Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" or the same with ".mmm" (1 to 3 digits).
std::optional<DATE> DateFromText(std::u16string_view text);

}  // namespace tald::host
