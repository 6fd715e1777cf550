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

// Every item takes at least its class identifier and length (20 bytes); a stream that can't tell its
// size gets a small reservation that grows with what arrives.
int32_t ItemsTheStreamCanHold(IStream* stream, int32_t count) {
  constexpr int64_t kLeastItemBytes = 20;
  constexpr int32_t kBlindReservation = 8;
  if (count <= 0) return 0;
  const std::optional<uint64_t> left = KvStreamRemaining(stream);
  const int64_t bound =
      left ? static_cast<int64_t>(std::min<uint64_t>(*left / kLeastItemBytes, INT32_MAX)) : kBlindReservation;
  return static_cast<int32_t>(std::min<int64_t>(count, bound));
}

}  // namespace tald::detail
