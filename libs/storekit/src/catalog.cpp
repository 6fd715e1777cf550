/*
 * Opens a dataset by its GUID through the workspace's own lookup interface and gives the caller an
 * owned reference.
 */
#include "storekit/catalog.h"

#include "kvcore/com_ptr.h"
#include "varnholt/geodatabase.h"

namespace tald::GdbCatalogUtil {

HRESULT GetDatasetByID(IUnknown* workspace, const GUID& id, IUnknown** dataset) {
  if (!dataset) return E_POINTER;
  *dataset = nullptr;
  if (!workspace) return E_POINTER;
  const ComPtr<GdbDatasetsByID> datasets = QueryOf<GdbDatasetsByID>(workspace);
  if (!datasets) return E_NOINTERFACE;
  ComPtr<IUnknown> found;
  const HRESULT hr = datasets->OpenDatasetByID(&id, found.put());
  if (FAILED(hr)) return hr;
  *dataset = found.Detach();
  // Success without an object becomes S_FALSE, so callers must check more than SUCCEEDED.
  return *dataset ? S_OK : S_FALSE;
}

}  // namespace tald::GdbCatalogUtil
