/*
 * Moves COM objects in and out of JSON members, and translates between dataset names and layer ids
 * through a property set carried in the options. Writing picks the object or array form by the
 * interface the object offers; reading first creates an instance from a type name, then lets it
 * fill itself. The lookups share one rule: S_FALSE means nothing was found, while failure codes
 * are kept for errors.
 */
#include "storekit/json_helpers.h"

#include <optional>
#include <string_view>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald::CoreJSONSerializationHelpers {

namespace {

struct JsonType {
  std::u16string_view name;
  const CLSID* clsid;
};

// The types a JSON member is read as.
constexpr JsonType kTypes[] = {
    {u"PropertySet", &CLSID_PropertySet},
    {u"ArrayOfString", &CLSID_StringList},
    {u"Names", &CLSID_Names},
};

// The match is exact, letter case included: "Names" finds its class, "names" gives null, which the
// reader turns into E_INVALIDARG.
const CLSID* ClassOf(std::u16string_view type_name) {
  for (const JsonType& type : kTypes)
    if (type.name == type_name) return type.clsid;
  return nullptr;
}

}  // namespace

HRESULT CoreJSONSerializeAddObject(IPropertySet* options, IJSONObjectEx* json, BSTR key, IUnknown* object) {
  if (!json) return E_POINTER;
  // A null object is still written, as a JSON null, and CoreJSONSerializeGetObject reads that back
  // as S_FALSE with no object.
  if (!object) return json->AddNull(key);
  // The object form is tried first, so an object offering both interfaces is written as an object;
  // the reader keeps the same order and the two must stay in step.
  if (const ComPtr<IJSONObjectSerialize> serializable = QueryOf<IJSONObjectSerialize>(object)) {
    return json->AddSerializable(options, key, serializable.get());
  }
  if (const ComPtr<IJSONArraySerialize> serializable = QueryOf<IJSONArraySerialize>(object)) {
    return json->AddSerializableArray(options, key, serializable.get());
  }
  return E_NOINTERFACE;
}

HRESULT CoreJSONSerializeGetObject(IPropertySet* options, IJSONObjectEx* json, BSTR key, BSTR type_name, REFIID iid,
                                   void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!json) return E_POINTER;
  const CLSID* clsid = ClassOf(View(type_name));
  if (!clsid) return E_INVALIDARG;
  VARIANT_BOOL present = VARIANT_FALSE;
  if (const HRESULT failed = json->HasMember(key, &present); FAILED(failed)) return failed;
  // An absent member and a null one both end in S_FALSE with *out null, so SUCCEEDED alone doesn't
  // promise an object.
  if (!present) return S_FALSE;
  VARIANT_BOOL is_null = VARIANT_FALSE;
  if (const HRESULT failed = json->IsNull(key, &is_null); FAILED(failed)) return failed;
  if (is_null) return S_FALSE;

  ComPtr<IUnknown> object;
  if (const HRESULT failed = KvCreateInstance(*clsid, object); FAILED(failed)) return failed;
  VARIANT_BOOL found = VARIANT_FALSE;
  // Stands as the result when the created class offers neither serialization interface.
  HRESULT hr = E_NOINTERFACE;
  if (const ComPtr<IJSONObjectSerialize> serializable = object.Query<IJSONObjectSerialize>()) {
    hr = json->ReadSerializable(options, key, serializable.get(), &found);
  } else if (const ComPtr<IJSONArraySerialize> serializable = object.Query<IJSONArraySerialize>()) {
    hr = json->ReadSerializableArray(options, key, serializable.get(), &found);
  }
  if (FAILED(hr)) return hr;
  // The caller's interface is asked for only after the object is filled; the local reference is
  // released on return, leaving the caller's own.
  return object->QueryInterface(iid, out);
}

}  // namespace tald::CoreJSONSerializationHelpers

namespace tald::StoreKitUtil {

namespace {

ComPtr<IPropertySet> LayerMap(IPropertySet* options) {
  Variant map;
  if (!options || FAILED(options->GetProperty(BString(c_layerIdsOption).get(), map.Out()))) return nullptr;
  // The type must be checked before the union is read. IDispatch derives from IUnknown, so punkVal
  // serves for both kinds.
  if (map.type() != VT_UNKNOWN && map.type() != VT_DISPATCH) return nullptr;
  return QueryOf<IPropertySet>(map.get().punkVal);
}

// The layer identifier a value holds, when it is an integer of 32 bits or fewer.
std::optional<LONG> LayerOf(const Variant& value) {
  switch (value.type()) {
    case VT_I4:
      return value.get().lVal;
    case VT_I2:
      return value.get().iVal;
    case VT_UI1:
      return value.get().bVal;
    default:
      return std::nullopt;
  }
}

}  // namespace

HRESULT GetLayerIDByDatasetName(IPropertySet* options, BSTR name, LONG* id) {
  if (!id) return E_POINTER;
  const auto map = LayerMap(options);
  VARIANT_BOOL has = VARIANT_FALSE;
  // Here *id is left as it was; it is written only with S_OK, so callers must not read it after
  // S_FALSE.
  if (!map || FAILED(map->HasProperty(name, &has)) || !has) return S_FALSE;
  Variant value;
  if (const HRESULT failed = map->GetProperty(name, value.Out()); FAILED(failed)) return failed;
  const std::optional<LONG> layer = LayerOf(value);
  if (!layer) return S_FALSE;
  *id = *layer;
  return S_OK;
}

HRESULT GetDatasetNameByLayerID(IPropertySet* options, LONG id, BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  const auto map = LayerMap(options);
  LONG count = 0;
  if (!map || FAILED(map->get_Count(&count))) return S_FALSE;
  for (LONG i = 0; i < count; ++i) {
    Variant value;
    // An unreadable value or one of another type yields no layer, which never equals an id, so the
    // entry is skipped. If two names share an id, the first in index order wins.
    if (FAILED(map->get_Value(i, value.Out())) || LayerOf(value) != id) continue;
    return map->get_Name(i, name);
  }
  return S_FALSE;
}

}  // namespace tald::StoreKitUtil
