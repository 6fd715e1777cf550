// Finding the datasets of a workspace through its catalog.
#pragma once

#include "com.h"

namespace tald::GdbCatalogUtil {

// The dataset of `workspace` whose catalog identifier is `id`: S_OK with the dataset, S_FALSE with null
// when the workspace has none of that identifier. A workspace that can't look datasets up by identifier
// answers E_NOINTERFACE; a null workspace or out pointer, E_POINTER.
HRESULT GetDatasetByID(IUnknown* workspace, const GUID& id, IUnknown** dataset);

}  // namespace tald::GdbCatalogUtil
