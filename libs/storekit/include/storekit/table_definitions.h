// The geodatabase's own tables as the store defines them: their columns and how long a text in each may be.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tald {

struct ColumnDefinition {
  std::u16string_view name;
  int32_t max_length = 0;  // in UTF-16 code units, for text columns; 0 for the others
};

struct TableDefinition {
  std::u16string_view name;
  std::span<const ColumnDefinition> columns;

  // The longest text the column takes; 0 for a column the table doesn't have or that holds no text.
  constexpr int32_t MaxLength(std::u16string_view column) const {
    for (const ColumnDefinition& c : columns)
      if (c.name == column) return c.max_length;
    return 0;
  }
};

namespace detail {
inline constexpr ColumnDefinition kEditingTemplateColumns[] = {
    {u"ID"},          {u"GUID"},    {u"Type"},       {u"Name", 255},         {u"DefaultTool"},
    {u"DatasetGUID"}, {u"Subtype"}, {u"Definition"}, {u"Description", 1024}, {u"Thumbnail"},
    {u"Tags", 1024},  {u"Visible"}, {u"Hash", 64},   {u"UserIdentity", 255}, {u"Status"},
};
}  // namespace detail

// The editing templates of a geodatabase, one row per template.
inline constexpr TableDefinition s_tblEditingTemplates{u"EditingTemplates", detail::kEditingTemplateColumns};

}  // namespace tald
