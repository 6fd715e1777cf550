#include "storekit/json_helpers.h"

#include <string_view>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "varnholt/classes.h"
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

const CLSID* ClassOf(std::u16string_view type_name) {
  for (const JsonType& type : kTypes)
    if (type.name == type_name) return type.clsid;
  return nullptr;
}

}  // namespace

HRESULT CoreJSONSerializeAddObject(IPropertySet* options, IJSONObjectEx* json, BSTR key, IUnknown* object) {
  if (!json) return E_POINTER;
  if (!object) return json->AddNull(key);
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
  if (!present) return S_FALSE;
  VARIANT_BOOL is_null = VARIANT_FALSE;
  if (const HRESULT failed = json->IsNull(key, &is_null); FAILED(failed)) return failed;
  if (is_null) return S_FALSE;

  ComPtr<IUnknown> object;
  if (const HRESULT failed = KvCreateInstance(*clsid, object); FAILED(failed)) return failed;
  VARIANT_BOOL found = VARIANT_FALSE;
  HRESULT hr = E_NOINTERFACE;
  if (const ComPtr<IJSONObjectSerialize> serializable = object.Query<IJSONObjectSerialize>()) {
    hr = json->ReadSerializable(options, key, serializable.get(), &found);
  } else if (const ComPtr<IJSONArraySerialize> serializable = object.Query<IJSONArraySerialize>()) {
    hr = json->ReadSerializableArray(options, key, serializable.get(), &found);
  }
  if (FAILED(hr)) return hr;
  return object->QueryInterface(iid, out);
}

}  // namespace tald::CoreJSONSerializationHelpers
