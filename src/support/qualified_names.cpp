#include "support/qualified_names.h"

namespace tald {

std::optional<std::u16string_view> UnqualifiedPart(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) return std::nullopt;
  return name.substr(dot + 1);
}

std::vector<std::u16string> QualifiedParts(std::u16string_view name) {
  std::vector<std::u16string> parts;
  std::u16string part;
  bool quoted = false;
  for (const char16_t c : name) {
    if (c == u'.' && !quoted) {
      parts.push_back(std::move(part));
      part.clear();
      continue;
    }
    if (c == u'"') quoted = !quoted;
    part += c;
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

std::u16string JoinQualifiedName(std::u16string_view table, std::u16string_view owner, std::u16string_view database) {
  std::u16string name;
  if (!database.empty()) (name += database) += u'.';
  if (!owner.empty()) (name += owner) += u'.';
  return name += table;
}

}  // namespace tald
