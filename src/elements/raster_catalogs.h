// The raster catalog element, its Info variant and their data type: a feature class whose rows hold rasters.
// They add to the feature class base their identity, the raster field name interface and a stream version of
// their own.
#pragma once

#include "elementkit/table.h"
#include "elements/element_type.h"
#include "support/version_support.h"
#include "varnholt/classes.h"

namespace tald {

// The catalog kinds' own stream and XML wrapping around the feature class base.
template <bool kInfo>
class RasterCatalogKind : public DEFeatureClassBase, public IDERasterCatalog {
 public:
  // The table base's raster field, reached through the catalog interface as well.
  HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_RasterFieldName(BSTR name) override;

  // A 16-bit version (1) before the feature class base's part; failures pass through.
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;

 protected:
  explicit RasterCatalogKind(const CLSID& clsid);
};

class DERasterCatalog : public RasterCatalogKind<false> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERasterCatalog;
  static constexpr const char16_t* kClassName = u"DERasterCatalog";
  using Interfaces =
      Answers<IDERasterCatalog, IDEFeatureClass, IDEGdbFeatureClass, IDEGdbFeatureClass2, IDEGdbFeatureClass3,
              IDEGeoDataset, IDETable, IDETableInfo, IDEDelayLoadIndex, IDEGdbTable, IDEGdbTable2, IDEGdbTable3,
              IDEGdbTable4, IDEGdbTable5, IDEGdbTable6, IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2,
              IDEDataset3, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
              IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IDEFeatureClassBaseImpl>;

  DERasterCatalog() : RasterCatalogKind(CLSID_DERasterCatalog) {}
};

class DERasterCatalogInfo : public RasterCatalogKind<true>, public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERasterCatalogInfo;
  static constexpr const char16_t* kClassName = u"DERasterCatalogInfo";
  using Interfaces =
      Answers<IDERasterCatalog, IDEFeatureClass, IDEGdbFeatureClass, IDEGdbFeatureClass2, IDEGdbFeatureClass3,
              IDEGeoDataset, IDETable, IDETableInfo, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4,
              IDEGdbTable5, IDEGdbTable6, IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2, IDEDataset3,
              IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone, IPersistStream,
              IPersist, IGeodatabaseVersionSupportImpl, IDocumentVersionSupportGEN>;

  DERasterCatalogInfo() : RasterCatalogKind(CLSID_DERasterCatalogInfo) {}
};

class DERasterCatalogTypeBase : public DEFeatureClassTypeBase, public IDERasterCatalogType {
 protected:
  using DEFeatureClassTypeBase::DEFeatureClassTypeBase;
  ~DERasterCatalogTypeBase() = default;
};

inline constexpr CLSID kRasterCatalogFilters[] = {CLSID_RasterCatalogFilter};
inline constexpr DataTypeInfo kRasterCatalogTypeInfo{
    u"DERasterCatalog",       CLSID_DERasterCatalogType, CLSID_DEFeatureDataTypeFactory,
    CLSID_DERasterCatalog,    CLSID_DataElementControl,  iid_of<IDERasterCatalogType>,
    iid_of<IDERasterCatalog>, kRasterCatalogFilters,     kRasterCatalogFilters};
inline constexpr TypeClass kRasterCatalogType{kRasterCatalogTypeInfo, u"DERasterCatalogType", 2296};

class DERasterCatalogType : public ElementType<kRasterCatalogType, DERasterCatalogTypeBase, IDERasterCatalogType,
                                               IDEFeatureClassType, IDEGeoDatasetType, IDETableType, IDEDatasetType> {};

}  // namespace tald
