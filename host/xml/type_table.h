// Which class reads an XML type: the host's and the module's classes by type name, aliases for the names
// readers ask for, and any "ArrayOf..." type as the host's object array.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com.h"

namespace tald::host::xml {

// A type a client's reader knows beside the host's; an empty namespace matches any.
struct ExtraType {
  std::u16string type_namespace;
  std::u16string type_name;
  CLSID clsid;
};

// The class of a type in one of the releases' namespaces (or none), after the client's own types; null when
// no class reads it.
const CLSID* FindType(std::u16string_view type_namespace, std::u16string_view type_name,
                      const std::vector<ExtraType>& extra);

}  // namespace tald::host::xml
