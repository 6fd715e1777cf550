#include "support/typed_collection.h"

#include <algorithm>
#include <optional>

namespace tald::detail {

BString ArrayTypeName(std::u16string_view element_name) {
  std::u16string name = u"ArrayOf";
  name += element_name;
  char16_t& first = name[7];
  if (element_name.size() > 0 && first >= u'a' && first <= u'z') first = static_cast<char16_t>(first - u'a' + u'A');
  return BString(name);
}

bool IgnoresMissingArrayElements(IPropertySet* options) {
  if (!options) return false;
  Variant value;
  if (FAILED(options->GetProperty(u"IgnoreMissingArrayElements"_bstr, value.Out()))) return false;
  return value.type() == VT_BOOL && value.get().boolVal != VARIANT_FALSE;
}

}  // namespace tald::detail
