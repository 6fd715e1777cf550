// Objects as members of the host's JSON objects: written by themselves, read into a new object of a named type.
#pragma once

#include "com.h"
#include "varnholt/json.h"

namespace tald::CoreJSONSerializationHelpers {

// Adds `object` under `key`: an object that serialises itself as a JSON object or array writes itself
// there with `options`, no object is a JSON null. An object of neither kind answers E_NOINTERFACE.
HRESULT CoreJSONSerializeAddObject(IPropertySet* options, IJSONObjectEx* json, BSTR key, IUnknown* object);

// Reads the member `key` into a new object of `type_name` ("PropertySet", "ArrayOfString", "Names"), which
// reads itself with `options`, and hands it out as `iid`. An absent or null member answers S_FALSE with a
// null out; a type this store doesn't know, E_INVALIDARG.
HRESULT CoreJSONSerializeGetObject(IPropertySet* options, IJSONObjectEx* json, BSTR key, BSTR type_name, REFIID iid,
                                   void** out);

}  // namespace tald::CoreJSONSerializationHelpers

namespace tald::StoreKitUtil {

// A service document names feature classes by layer. The options map them under "LayerIDs": a property set
// from each dataset name to its layer's integer identifier.
inline constexpr const char16_t* c_layerIdsOption = u"LayerIDs";

// The layer of the dataset: S_OK with its identifier, S_FALSE when the options have none for it.
HRESULT GetLayerIDByDatasetName(IPropertySet* options, BSTR name, LONG* id);
// The dataset of the layer: S_OK with its name, S_FALSE when no dataset has that layer.
HRESULT GetDatasetNameByLayerID(IPropertySet* options, LONG id, BSTR* name);

}  // namespace tald::StoreKitUtil
