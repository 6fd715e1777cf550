// Small helpers for talking to the geodatabase and creating the objects the mapper hands to its elements.
#pragma once

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "kvcore/string.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/support.h"

namespace tald::mapping {

// An object of `clsid`, created asking for IUnknown and then queried for I.
template <class I>
HRESULT CreateAs(REFCLSID clsid, ComPtr<I>& out) {
  out = nullptr;
  ComPtr<IUnknown> unknown;
  RETURN_IF_FAILED(KvCreateInstance(clsid, nullptr, 23, iid_of<IUnknown>, unknown.put_void()));
  RETURN_IF_NULL(unknown.get(), E_FAIL);
  return unknown.QueryTo(out.put());
}

HRESULT NewObjectArray(ComPtr<IArray>& out);
HRESULT NewNames(ComPtr<IStringArray>& out);
HRESULT NewBrowseOptions(ComPtr<IDEBrowseOptions>& out);

// A provider class whose identifier is held as text, asked for DataElementProvider.
HRESULT OpenProvider(const char16_t* clsid_text, ComPtr<DataElementProvider>& out);

// Walks the extensions a manager lists for the two selection arguments, in index order, fetching each only when the
// walk reaches it: a manager may load its extensions on request. One it can't hand out is passed over. The walk
// ends at the first answer of `visit` other than S_OK and gives that answer; a failing count is the answer too.
template <class Visit>
HRESULT WalkExtensions(WorkspaceExtensionManager* manager, LONG selection, LONG flags, Visit&& visit) {
  LONG count = 0;
  RETURN_IF_FAILED(manager->get_ExtensionCount(selection, flags, &count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> extension;
    if (FAILED(manager->get_Extension(i, selection, flags, extension.put())) || !extension) continue;
    if (const HRESULT hr = visit(extension.get()); hr != S_OK) return hr;
  }
  return S_OK;
}

// The first listed extension whose provider answers S_OK and TRUE for the code; no later one is fetched. `last`
// keeps the answer of the last supports query (S_OK when none was asked).
HRESULT FindSupportingExtension(WorkspaceExtensionManager* manager, LONG selection, LONG flags, taldDatasetType type,
                                ComPtr<DataElementProvider>& found, HRESULT* last = nullptr);

// Whether a provider says S_OK and TRUE when asked about the code.
bool Supports(DataElementProvider* provider, taldDatasetType type, HRESULT* answer = nullptr);

// A workspace factory as the geodatabase hands it out. The factory is called by position; a factory object that
// answers its interface is called through that pointer, so that an inner unknown handed out in its place still
// works.
ComPtr<GdbWorkspaceFactory> FactoryOf(IUnknown* factory);

// The class identifier of a workspace factory, through the identifier object it hands out.
HRESULT FactoryClassId(IUnknown* factory, GUID* id);

// The name of a dataset (an object that answers GdbDataset).
HRESULT DatasetNameOf(IUnknown* object, BString& name);

// The file part of a path, as the workspace element and the metadata source use it.
BString FilePart(std::u16string_view path);

// Appends every item an enumeration hands out to an array, null items too.
HRESULT CollectEnumeratorItems(GdbEnumObject* items, IArray* array);

}  // namespace tald::mapping
