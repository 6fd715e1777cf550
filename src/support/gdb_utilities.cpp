#include "support/gdb_utilities.h"

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/data_elements.h"
#include "varnholt/persistence.h"

namespace tald {

namespace {

HRESULT HandOutText(std::u16string_view text, BSTR* out) {
  *out = BString::Allocate(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

// A getter that fails counts as an absent property.
template <class I, class Getter>
ComPtr<I> PropertyOf(Getter get) {
  ComPtr<I> value;
  if (FAILED(get(value.put()))) value = nullptr;
  return value;
}

// Both absent is equal; one absent is not; both present ask the first one's IClone.
template <class I>
bool SameProperty(const ComPtr<I>& a, const ComPtr<I>& b) {
  if (!a || !b) return !a && !b;
  const ComPtr<IClone> clone = a.template Query<IClone>();
  const ComPtr<IClone> other = b.template Query<IClone>();
  VARIANT_BOOL equal = VARIANT_FALSE;
  return clone && other && SUCCEEDED(clone->IsEqual(other.get(), &equal)) && equal == VARIANT_TRUE;
}

}  // namespace

HRESULT DEGdbUtilities::Lenient(const EnumTexts& table, BSTR text, LONG* value) {
  if (!value) return E_POINTER;
  const auto found = table.ValueOf(View(text));
  *value = found.value_or(table.fallback_value);
  return found ? S_OK : S_FALSE;
}

HRESULT DEGdbUtilities::Lenient(const EnumTexts& table, LONG value, BSTR* text) {
  if (!text) return E_POINTER;
  return HandOutText(table.TextOf(value).value_or(table.fallback_text), text);
}

HRESULT DEGdbUtilities::Strict(const EnumTexts& table, BSTR text, LONG* value, HRESULT on_miss) {
  if (!value) return E_POINTER;
  *value = table.fallback_value;
  if (View(text).empty()) return S_OK;
  const auto found = table.ValueOf(View(text));
  if (!found) return on_miss;
  *value = *found;
  return S_OK;
}

HRESULT DEGdbUtilities::Strict(const EnumTexts& table, LONG value, BSTR* text) {
  if (!text) return E_POINTER;
  const auto found = table.TextOf(value);
  return found ? HandOutText(*found, text) : E_INVALIDARG;
}

HRESULT DEGdbUtilities::CompareGeoProperties(IDEGeoDataset* a, IDEGeoDataset* b, VARIANT_BOOL* equal) {
  if (!equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  if (!a || !b) return S_OK;
  const auto extent = [](IDEGeoDataset* d) { return PropertyOf<IEnvelope>([d](auto out) { return d->get_Extent(out); }); };
  const auto reference = [](IDEGeoDataset* d) {
    return PropertyOf<ISpatialReference>([d](auto out) { return d->get_SpatialReference(out); });
  };
  if (!SameProperty(extent(a), extent(b))) return S_OK;
  if (SameProperty(reference(a), reference(b))) *equal = VARIANT_TRUE;
  return S_OK;
}

}  // namespace tald
