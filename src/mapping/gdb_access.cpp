#include "mapping/gdb_access.h"

#include "kvcore/paths.h"

namespace tald::mapping {

HRESULT NewObjectArray(ComPtr<IArray>& out) { return CreateAs(CLSID_ObjectArray, out); }
HRESULT NewNames(ComPtr<IStringArray>& out) { return CreateAs(CLSID_Names, out); }
HRESULT NewBrowseOptions(ComPtr<IDEBrowseOptions>& out) { return CreateAs(CLSID_DEBrowseOptions, out); }

HRESULT OpenProvider(const char16_t* clsid_text, ComPtr<DataElementProvider>& out) {
  CLSID clsid;
  RETURN_IF_FAILED(TALD_CLSIDFromString(clsid_text, &clsid));
  return CreateAs(clsid, out);
}

bool Supports(DataElementProvider* provider, taldDatasetType type, HRESULT* answer) {
  VARIANT_BOOL supports = VARIANT_FALSE;
  const HRESULT hr = provider->SupportsDatasetType(type, &supports);
  if (answer) *answer = hr;
  return hr == S_OK && supports != VARIANT_FALSE;
}

HRESULT FindSupportingExtension(WorkspaceExtensionManager* manager, LONG selection, LONG flags, taldDatasetType type,
                                ComPtr<DataElementProvider>& found, HRESULT* last) {
  found = nullptr;
  if (last) *last = S_OK;
  const HRESULT walked = WalkExtensions(manager, selection, flags, [&](IUnknown* extension) {
    found = QueryOf<DataElementProvider>(extension);
    if (found && Supports(found.get(), type, last)) return S_FALSE;
    found = nullptr;
    return S_OK;
  });
  return FAILED(walked) ? walked : S_OK;
}

ComPtr<GdbWorkspaceFactory> FactoryOf(IUnknown* factory) {
  if (ComPtr<GdbWorkspaceFactory> answered = QueryOf<GdbWorkspaceFactory>(factory)) return answered;
  return static_cast<GdbWorkspaceFactory*>(factory);
}

HRESULT FactoryClassId(IUnknown* factory, GUID* id) {
  RETURN_IF_NULL(factory, E_POINTER);
  ComPtr<IUID> uid;
  RETURN_IF_FAILED(FactoryOf(factory)->GetClassID(uid.put()));
  ComPtr<IUIDGuid> guid = uid.Query<IUIDGuid>();
  RETURN_IF_NULL(guid.get(), E_NOINTERFACE);
  return guid->GetGuid(id, 0);
}

HRESULT DatasetNameOf(IUnknown* object, BString& name) {
  ComPtr<GdbDataset> dataset = QueryOf<GdbDataset>(object);
  RETURN_IF_NULL(dataset.get(), object ? E_NOINTERFACE : E_POINTER);
  return dataset->get_Name(&name);
}

BString FilePart(std::u16string_view path) { return BString(FileSystemPath(path).GetFile().view()); }

HRESULT CollectEnumeratorItems(GdbEnumObject* items, IArray* array) {
  RETURN_IF_NULL(items, E_POINTER);
  RETURN_IF_NULL(array, E_POINTER);
  items->Reset();
  for (;;) {
    ComPtr<IUnknown> item;
    if (items->Next(item.put()) != S_OK) return S_OK;
    RETURN_IF_FAILED(array->Add(item.get()));
  }
}

}  // namespace tald::mapping
