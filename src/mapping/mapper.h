// DEMapper: turns live workspaces, datasets and dataset names into filled data elements, and data elements back
// into dataset names. Its operations call one another through the interface, so that each step is also an
// operation a caller may run alone.
#pragma once

#include <cstdint>

#include "frame/object.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/classes.h"
#include "varnholt/mapper.h"
#include "varnholt/support.h"

namespace tald {

class DEMapper : public IWorkspaceDataElementsImpl2 {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEMapper;
  static constexpr const char16_t* kClassName = u"DEMapper";
  using Interfaces = Answers<IWorkspaceDataElementsImpl, IWorkspaceDataElementsImpl2>;

  HRESULT STDMETHODCALLTYPE MapWorkspace(IWorkspace* workspace, IDEBrowseOptions* options,
                                         IDataElement** element) override;
  HRESULT STDMETHODCALLTYPE MapDataset(IUnknown* dataset, IDEBrowseOptions* options, IDataElement** element) override;
  HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType type, IDataElement** element) override;
  HRESULT STDMETHODCALLTYPE InitFromName(IName* name, IDEBrowseOptions* options, IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitFromDataset(GdbDataset* dataset, IDEBrowseOptions* options,
                                            IDataElement* element) override {
    return InitFromDatasetWithExtent(dataset, options, nullptr, element);
  }
  HRESULT STDMETHODCALLTYPE MakeDatasetName(IWorkspace* workspace, IDataElement* element, IName** name) override;
  HRESULT STDMETHODCALLTYPE ExpandChildren(GdbDataset* container, IDEBrowseOptions* options,
                                           IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitMetadata(IUnknown* source, IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitNameAndCatalogPath(GdbDataset* dataset, IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitDatasetProperties(GdbDataset* dataset, IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitGeoDatasetProperties(GdbGeoDataset* geo_dataset, IDataElement* element) override {
    return InitGeoDatasetPropertiesWithExtent(geo_dataset, nullptr, element);
  }
  HRESULT STDMETHODCALLTYPE RetrieveFullPropertiesByType(taldDatasetType type, GdbDataset* dataset,
                                                         IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE MakeDatasetNameInWorkspace(IWorkspace* workspace, GdbCatalogItem* item,
                                                       IName** name) override;
  HRESULT STDMETHODCALLTYPE SetCatalogPathFromDE(IWorkspace* workspace, IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE MapDatasetEx(IUnknown* dataset, IDEBrowseOptions* options,
                                         IDataElement** element) override {
    return MapDataset(dataset, options, element);
  }
  HRESULT STDMETHODCALLTYPE InitFromDatasetWithExtent(GdbDataset* dataset, IDEBrowseOptions* options, IEnvelope* extent,
                                                      IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE InitGeoDatasetPropertiesWithExtent(GdbGeoDataset* geo_dataset, IEnvelope* extent,
                                                               IDataElement* element) override;

 private:
  // What a browse request asks for, read in the order the options are consulted.
  struct Choices {
    taldDEExpand expand{};
    VARIANT_BOOL full = VARIANT_FALSE;
    VARIANT_BOOL metadata = VARIANT_FALSE;
    VARIANT_BOOL contingent = VARIANT_FALSE;
  };
  static HRESULT ReadChoices(IDEBrowseOptions* options, Choices& choices);
  static HRESULT MakeChildBrowseOptions(const Choices& parent, ComPtr<IDEBrowseOptions>& options);

  bool Extended() const { return skip_extended_ == 0; }

  // Entry paths of MapDataset.
  HRESULT MapLiveDataset(GdbDataset* dataset, IDEBrowseOptions* options, ComPtr<IDataElement>& element);
  HRESULT MapDatasetName(GdbDatasetName* name, IDEBrowseOptions* options, ComPtr<IDataElement>& element);

  // The full-property flow.
  HRESULT RetrieveOptionalParts(GdbDataset* dataset, IDEBrowseOptions* options, IDataElement* element);
  HRESULT FillFullProperties(GdbDataset* dataset, IDataElement* element, IEnvelope* extent);
  HRESULT FillGeoStep(GdbDataset* dataset, IDataElement* element, IEnvelope* extent);
  HRESULT FillPropertiesByInterface(GdbDataset* dataset, IDataElement* element);
  HRESULT FillControllerParts(taldDatasetType type, GdbDataset* dataset, IDataElement* element);
  HRESULT FillByWorkspaceExtensions(taldDatasetType type, GdbDataset* dataset, IDataElement* element);
  static HRESULT FillWorkspaceProperties(GdbWorkspace* workspace, IDataElement* element);
  static HRESULT GetFactoryProgID(GdbWorkspace* workspace, BString& progid);
  static HRESULT GetWorkspaceDomains(GdbWorkspace* workspace, ComPtr<IArray>& domains);

  // Children.
  HRESULT AddChildrenFromDatasets(GdbEnumDataset* datasets, IDEBrowseOptions* options, IArray* children);
  HRESULT AddChildFromDataset(GdbDataset* dataset, IDEBrowseOptions* options, IArray* children);
  HRESULT AddChildrenFromNames(GdbEnumDatasetName* names, IDEBrowseOptions* options, IArray* children);
  HRESULT AddChildFromName(GdbDatasetName* name, IDEBrowseOptions* options, IArray* children);
  HRESULT AddExtensionChildren(IUnknown* workspace, bool subsets, IDEBrowseOptions* options, IArray* children);
  HRESULT AddExtensionNameChildren(IUnknown* workspace, IDEBrowseOptions* options, IArray* children);
  HRESULT AddClassExtensionChildren(GdbDataset* container, IArray* children);
  HRESULT ExpandNameChildren(IName* name, IDEBrowseOptions* options, IDataElement* element);
  static HRESULT FillFromName(IName* name, IDataElement* element);
  static HRESULT InitMetadataFromName(IName* name, IDataElement* element);

  // Names.
  HRESULT MakeNameViaWorkspaceExtensions(IWorkspace* workspace, IDataElement* element, taldDatasetType type,
                                         IName** name);

  // 1 only while InitFromDatasetWithExtent runs for options that leave out the extended properties.
  uint8_t skip_extended_ = 0;
};

}  // namespace tald
