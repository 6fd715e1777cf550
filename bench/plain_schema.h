// The yardstick's side: the same workspace schema as plain structs, copied by value and archived by cereal.
#pragma once

#include <cereal/archives/binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace tald::bench {

struct PlainField {
  std::u16string name;
  std::u16string alias;
  int32_t type = 0;
  int32_t length = 0;
  int32_t precision = 0;
  int32_t scale = 0;
  bool nullable = true;
  bool editable = true;
  bool required = false;

  template <class Archive>
  void serialize(Archive& archive) {
    // The order of the arguments is the archive's layout: cereal's binary archive writes the
    // values one after another without names. Saving and loading both go through this one call, so
    // a member added or moved here changes both directions together.
    archive(name, alias, type, length, precision, scale, nullable, editable, required);
  }
};

struct PlainTable {
  std::u16string name;
  std::u16string catalog_path;
  std::u16string oid_field_name;
  bool has_oid = true;
  std::vector<PlainField> fields;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, catalog_path, oid_field_name, has_oid, fields);
  }
};

struct PlainWorkspace {
  std::u16string name;
  std::u16string catalog_path;
  std::vector<PlainTable> tables;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, catalog_path, tables);
  }
};

// The n-th field of every table: an object identifier first, then texts and numbers in turn.
inline PlainField FieldAt(int index) {
  PlainField field;
  // The name is spelled from the index: 27 gives letter 27 % 26 = 1, "B", then 27 / 26 = 1, then
  // 27 % 10 = 7, so FIELD_B_1_7.
  field.name = index == 0 ? u"OBJECTID"
                          : u"FIELD_" + std::u16string(1, u'A' + index % 26) + u"_" +
                                std::u16string(1, u'0' + index / 26) + u"_" + std::u16string(1, u'0' + index % 10);
  field.alias = u"Field " + field.name;
  // Past the first field the kinds repeat every three: index 1 gives 1, index 2 gives 3, index 3
  // gives 4, and index 4 starts over with 1.
  field.type = index == 0 ? 6 : index % 3 == 0 ? 4 : index % 3 == 1 ? 1 : 3;  // OID, text, integer, double
  field.length = field.type == 4 ? 64 : 0;
  field.nullable = index != 0;
  field.editable = index != 0;
  field.required = index == 0;
  return field;
}

inline PlainWorkspace PlainWorkspaceOf(int tables, int fields) {
  PlainWorkspace workspace{u"city.gdb", u"C:\\data\\city.gdb", {}};
  workspace.tables.reserve(tables);
  for (int t = 0; t < tables; ++t) {
    PlainTable table;
    const std::string digits = std::to_string(t);
    // Decimal digits are ASCII, so copying char by char into UTF-16 units keeps them exact.
    table.name = u"table_" + std::u16string(digits.begin(), digits.end());
    table.catalog_path = workspace.catalog_path + u"\\" + table.name;
    table.oid_field_name = u"OBJECTID";
    for (int f = 0; f < fields; ++f) table.fields.push_back(FieldAt(f));
    // Moved, so the strings and the field list built above are handed over instead of copied.
    workspace.tables.push_back(std::move(table));
  }
  return workspace;
}

}  // namespace tald::bench
