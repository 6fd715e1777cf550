/*
 * Looks up data types by name in a factory's table of rows and hands out names that can open those
 * types later. A type is cached at its row's index once it has been made, while names are built
 * anew for each request and point back to the factory. Opening a name runs the other way: it
 * resolves its factory, asks it for the type under the stored name and returns that type. The
 * saved forms of a name are those of GPName, with a version number in front in the stream.
 */
#include "elements/data_type_factories.h"

#include "frame/barrier.h"
#include "frame/module.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

constexpr int16_t kNameStreamVersion = 2;

// The class an identifier object holds; the null identifier when it holds none.
CLSID ClassOf(IUID* id) {
  CLSID clsid{};
  if (const auto guid = QueryOf<IUIDGuid>(id); guid && SUCCEEDED(guid->GetGuid(&clsid, 0))) return clsid;
  // When the binary identifier can't be had, the text value is tried; it counts only if it is a
  // BSTR that parses as a class identifier.
  Variant text;
  if (id && SUCCEEDED(id->get_Value(text.Out())) && text.get().vt == VT_BSTR &&
      SUCCEEDED(TALD_CLSIDFromString(View(text.get().bstrVal), &clsid)))
    return clsid;
  // Returns a fresh value, because a failed attempt above may have left something in clsid.
  return CLSID{};
}

}  // namespace

// ---- The factories ----------------------------------------------------------------------------------------------

const DataTypeRow* DataTypeFactory::Find(BSTR name) const {
  // The first row whose name matches without regard to case wins, so "detable" finds "DETable".
  // The pointer returned points into rows_, which GetDataType needs to work out the row's index.
  for (const DataTypeRow& row : rows_)
    if (CompareNoCase(View(name), row.name) == 0) return &row;
  return nullptr;
}

HRESULT DataTypeFactory::get_CLSID(IUID** clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = nullptr;
  ComPtr<IUIDGuid> id;
  if (FAILED(KvCreateInstance(CLSID_UID, id)) || !id) return E_FAIL;
  RETURN_IF_FAILED(id->SetGuid(&clsid_, 0));
  return id.QueryTo(clsid);
}

HRESULT DataTypeFactory::GetDataType(BSTR name, IGPDataType** data_type) {
  RETURN_IF_NULL(data_type, E_POINTER);
  *data_type = nullptr;
  const DataTypeRow* row = Find(name);
  if (!row) return E_FAIL;
  // The distance from the first row is the cache slot: "DETable" is the fifth feature row, so it
  // uses slot 4. The cache was sized to the rows, so the index is in range. Being a reference,
  // cached fills the slot itself when assigned below.
  ComPtr<IGPDataType>& cached = cache_[static_cast<size_t>(row - rows_.data())];
  if (!cached) {
    // The slot is filled only after both creation and the query have succeeded, so a failure
    // leaves it empty and the next call tries again.
    ComPtr<IUnknown> made;
    if (FAILED(KvCreateInstance(row->type, made)) || !made) return E_FAIL;
    ComPtr<IGPDataType> type = made.Query<IGPDataType>();
    if (!type) return E_FAIL;
    cached = std::move(type);
  }
  return cached.CopyTo(data_type);
}

HRESULT DataTypeFactory::MakeName(const DataTypeRow& row, ComPtr<IGPName>& name) {
  if (FAILED(KvCreateInstance(CLSID_GPDataTypeName, name)) || !name) return E_FAIL;
  const HMODULE resources = ResourceModule();
  name->put_Name(BString(row.name).get());
  name->put_DisplayName(BString(row.display_name, resources).get());
  name->put_Description(BString(row.description, resources).get());
  name->put_Category(BString(row.category, resources).get());
  // Ties the name to this factory, which GPDataTypeName::Open later asks for the type.
  name->putref_Factory(static_cast<IGPDataTypeFactory*>(this));
  return S_OK;
}

HRESULT DataTypeFactory::GetDataTypeName(BSTR name, IGPName** data_type_name) {
  RETURN_IF_NULL(data_type_name, E_POINTER);
  *data_type_name = nullptr;
  const DataTypeRow* row = Find(name);
  if (!row) return E_FAIL;
  return Barrier([&] {
    ComPtr<IGPName> made;
    RETURN_IF_FAILED(MakeName(*row, made));
    return made.CopyTo(data_type_name);
  });
}

HRESULT DataTypeFactory::GetDataTypeNames(IEnumGPName** names) {
  RETURN_IF_NULL(names, E_POINTER);
  *names = nullptr;
  return Barrier([&] {
    // One slot per row is made up front, so a name's place in the list is its row's index. A
    // failure returns before the enumerator exists and leaves the caller's pointer null.
    std::vector<ComPtr<IGPName>> made(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) RETURN_IF_FAILED(MakeName(rows_[i], made[i]));
    const auto enumerator = New<GPNameEnumerator, IEnumGPName>(std::move(made));
    return enumerator ? enumerator.CopyTo(names) : E_OUTOFMEMORY;
  });
}

HRESULT GPNameEnumerator::Next(IGPName** name) {
  RETURN_IF_NULL(name, E_POINTER);
  *name = nullptr;
  // At the end the caller gets S_FALSE and a null name, and the cursor stays put, so further calls
  // answer the same until Reset.
  if (cursor_ >= names_.size()) return S_FALSE;
  return names_[cursor_++].CopyTo(name);
}

HRESULT GPNameEnumerator::Reset() {
  cursor_ = 0;
  return S_OK;
}

// ---- GPDataTypeName ---------------------------------------------------------------------------------------------

HRESULT GPDataTypeName::Open(IUnknown** object) {
  RETURN_IF_NULL(object, E_POINTER);
  *object = nullptr;
  // Must run before factory_ is queried below. A factory that is still absent, or lacks
  // IGPDataTypeFactory, gives E_UNEXPECTED.
  ResolveFactory();
  const auto factory = factory_.Query<IGPDataTypeFactory>();
  if (!factory) return E_UNEXPECTED;
  ComPtr<IGPDataType> type;
  RETURN_IF_FAILED(factory->GetDataType(name_.get(), type.put()));
  if (!type) return E_FAIL;
  return type.QueryTo(object);
}

HRESULT GPDataTypeName::RefreshFactoryCLSID() {
  const auto factory = factory_.Query<IGPDataTypeFactory>();
  // With no usable factory at hand this succeeds and leaves the stored identifier as it is.
  if (!factory) return S_OK;
  ComPtr<IUID> id;
  factory->get_CLSID(id.put());
  factory_clsid_ = ClassOf(id.get());
  return S_OK;
}

void GPDataTypeName::Localize() {
  // The display name alone marks the texts as looked up. If the library has none for this name,
  // the next call asks again.
  if (!localized_display_name_.empty()) return;
  auto [display_name, description] = ElementKitUtil::try_localize_datatype(name_.view());
  localized_display_name_ = std::move(display_name);
  localized_description_ = std::move(description);
}

HRESULT GPDataTypeName::get_DisplayName(BSTR* display_name) {
  RETURN_IF_NULL(display_name, E_POINTER);
  return Barrier([&] {
    Localize();
    // Each getter falls back by itself, so a localised display name can stand beside the factory's
    // own description.
    return (localized_display_name_.empty() ? display_name_ : localized_display_name_).CopyTo(display_name);
  });
}

HRESULT GPDataTypeName::get_Description(BSTR* description) {
  RETURN_IF_NULL(description, E_POINTER);
  return Barrier([&] {
    Localize();
    return (localized_description_.empty() ? description_ : localized_description_).CopyTo(description);
  });
}

HRESULT GPDataTypeName::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(u"GPDataTypeName"_bstr));
  RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
  RETURN_IF_FAILED(GPName::Serialize(data));
  return S_OK;
}

HRESULT GPDataTypeName::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(GPName::Deserialize(data));
  return S_OK;
}

HRESULT GPDataTypeName::GetClassID(CLSID* clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = kClsid;
  return S_OK;
}

HRESULT GPDataTypeName::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  // The version goes ahead of the base part, since Load decides by it how to read on.
  RETURN_IF_FAILED(KvStreamWrite(stream, kNameStreamVersion));
  RETURN_IF_FAILED(GPName::Save(stream, clear_dirty));
  return S_OK;
}

// Older names carry their factory's identifier object after the base part; it replaces the factory held.
HRESULT GPDataTypeName::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    int16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    // A number above 2 is refused before any of the base part is read.
    if (version > kNameStreamVersion) return E_FAIL;
    RETURN_IF_FAILED(GPName::Load(stream));
    // A version 2 stream ends with the base part; a version 1 stream goes on to the identifier
    // object below.
    if (version == kNameStreamVersion) return S_OK;
    ComPtr<IUID> id;
    RETURN_IF_FAILED(LoadObject(id.put(), stream));
    SetFactoryCLSID(ClassOf(id.get()));
    return S_OK;
  });
}

}  // namespace tald
