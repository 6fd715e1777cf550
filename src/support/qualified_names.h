// Qualified names of geodatabase objects: up to three parts, database, owner and table, joined by '.'
// in the form the module keeps (a column name may carry a fourth part, the column).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tald {

// The part after the last '.'; a name without one has no qualification (nullopt). Double quotes are
// not looked at here.
std::optional<std::u16string_view> UnqualifiedPart(std::u16string_view name);

// The parts between the '.'s outside double quotes; the quotes stay in their part, and an empty
// part is kept except at the end.
std::vector<std::u16string> QualifiedParts(std::u16string_view name);

// database "." owner "." table, an empty part left out with its '.'.
std::u16string JoinQualifiedName(std::u16string_view table, std::u16string_view owner, std::u16string_view database);

}  // namespace tald
