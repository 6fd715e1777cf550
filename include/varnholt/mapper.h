// The data element mapper: builds and fills data elements from live workspaces, datasets and dataset names, and
// turns elements back into name objects and catalog paths. The operations call one another through the interface,
// so a caller that replaces one sees it used by the others.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/geodatabase.h"
#include "varnholt/identity.h"

struct IDataElement;
struct IDEBrowseOptions;

TALD_INTERFACE(IWorkspaceDataElementsImpl, "{EEFC1AA9-004C-4BC1-AD0F-B6D767EC2ABB}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE MapWorkspace(IWorkspace* workspace, IDEBrowseOptions* options,
                                                 IDataElement** element) = 0;
  // A dataset or a dataset name.
  virtual HRESULT STDMETHODCALLTYPE MapDataset(IUnknown* dataset, IDEBrowseOptions* options,
                                               IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType type, IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitFromName(IName* name, IDEBrowseOptions* options, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitFromDataset(GdbDataset* dataset, IDEBrowseOptions* options,
                                                    IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE MakeDatasetName(IWorkspace* workspace, IDataElement* element, IName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE ExpandChildren(GdbDataset* container, IDEBrowseOptions* options,
                                                   IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitMetadata(IUnknown* source, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitNameAndCatalogPath(GdbDataset* dataset, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitDatasetProperties(GdbDataset* dataset, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitGeoDatasetProperties(GdbGeoDataset* geo_dataset, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE RetrieveFullPropertiesByType(taldDatasetType type, GdbDataset* dataset,
                                                                 IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE MakeDatasetNameInWorkspace(IWorkspace* workspace, GdbCatalogItem* item,
                                                               IName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetCatalogPathFromDE(IWorkspace* workspace, IDataElement* element) = 0;
};

// Adds the operations that take an extent the caller already knows (or null).
TALD_INTERFACE(IWorkspaceDataElementsImpl2, "{3F42F9C5-4A08-4F47-AFE3-58BAB0C99534}") : IWorkspaceDataElementsImpl {
  virtual HRESULT STDMETHODCALLTYPE MapDatasetEx(IUnknown* dataset, IDEBrowseOptions* options,
                                                 IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitFromDatasetWithExtent(GdbDataset* dataset, IDEBrowseOptions* options,
                                                              IEnvelope* extent, IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitGeoDatasetPropertiesWithExtent(GdbGeoDataset* geo_dataset, IEnvelope* extent,
                                                                       IDataElement* element) = 0;
};
