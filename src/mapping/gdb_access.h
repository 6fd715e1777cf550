// Small helpers for talking to the geodatabase and creating the objects the mapper hands to its elements.
#pragma once

#include <vector>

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

// The extensions a manager lists for the two selection arguments, in index order; one it cannot hand out is null.
HRESULT ListExtensions(WorkspaceExtensionManager* manager, LONG selection, LONG flags,
                       std::vector<ComPtr<IUnknown>>& out);

// The first listed extension whose provider answers S_OK and TRUE for the code; `last` keeps the answer of the
// last supports query (S_OK when none was asked).
ComPtr<DataElementProvider> FindSupportingExtension(const std::vector<ComPtr<IUnknown>>& extensions,
                                                    taldDatasetType type, HRESULT* last = nullptr);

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
