/*
 * Makes the named objects behind the geoprocessing data types: new fields and indexes as values,
 * and the name object of a data type. Each is set up completely while a local pointer holds it and
 * is handed out at the end, so a failed step releases it.
 */
#include "host/geodatabase/data_types.h"

#include "host/geodatabase/fields.h"
#include "kvcore/create.h"
#include "varnholt/classes.h"

namespace tald::host::gdb {

namespace {

template <class T, class I>
HRESULT NewNamed(BSTR name, IGPValue** value) {
  ComPtr<I> made = New<T, I>();
  RETURN_IF_NULL(made, E_OUTOFMEMORY);
  RETURN_IF_FAILED(static_cast<T*>(made.get())->put_Name(name));
  return made.QueryTo(value);
}

}  // namespace

HRESULT MakeDataTypeName(const char16_t* name, IName** full_name) {
  RETURN_IF_NULL(full_name, E_POINTER);
  *full_name = nullptr;
  return Barrier([&] {
    ComPtr<IGPName> made;
    ComPtr<IGPDataTypeFactory> factory;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_GPDataTypeName, made));
    RETURN_IF_FAILED(KvCreateInstance(CLSID_DEFeatureDataTypeFactory, factory));
    RETURN_IF_FAILED(made->put_Name(BString(name).get()));
    RETURN_IF_FAILED(made->put_DisplayName(BString(name).get()));
    // The factory goes into the name object, tying the type name to the factory that lists it.
    RETURN_IF_FAILED(made->putref_Factory(factory.get()));
    return made.QueryTo(full_name);
  });
}

HRESULT FieldType::NewValue(BSTR name, IGPValue** value) { return NewNamed<Field, IField>(name, value); }
HRESULT IndexType::NewValue(BSTR name, IGPValue** value) { return NewNamed<Index, IIndex>(name, value); }

}  // namespace tald::host::gdb
