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
