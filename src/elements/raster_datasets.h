// The raster dataset element and its data type. The element is a geographic dataset with the raster's format,
// compression, sensor, bands, storage, multidimensional information and properties; its name and its Format
// follow from its catalog path (raster_paths.h). The type hands the validation of inline definitions, and of
// values that ask for it, to another data type.
#pragma once

#include "elementkit/dataset.h"
#include "elements/element_type.h"
#include "varnholt/classes.h"

namespace tald {

class DERasterDataset : public DEGeoDataset,
                        public IDERasterDataset2,
                        public IDERasterDatasetEx,
                        public IMultidimensionalInfoContainerPS {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERasterDataset;
  static constexpr const char16_t* kClassName = u"DERasterDataset";
  using Interfaces =
      Answers<IDERasterDataset, IDERasterDataset2, IDERasterDatasetEx, IDEGeoDataset, IDEDataset, IDEDataset2,
              IDEDataset3, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
              IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IMultidimensionalInfoContainerPS>;

  DERasterDataset();

  // IDERasterDataset2
  HRESULT STDMETHODCALLTYPE get_Format(BSTR* format) override;
  HRESULT STDMETHODCALLTYPE put_Format(BSTR format) override;
  HRESULT STDMETHODCALLTYPE get_CompressionType(BSTR* type) override;
  HRESULT STDMETHODCALLTYPE put_CompressionType(BSTR type) override;
  HRESULT STDMETHODCALLTYPE get_SensorType(BSTR* type) override;
  HRESULT STDMETHODCALLTYPE put_SensorType(BSTR type) override;
  HRESULT STDMETHODCALLTYPE get_BandCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE put_BandCount(LONG count) override;
  HRESULT STDMETHODCALLTYPE get_Permanent(VARIANT_BOOL* permanent) override;
  HRESULT STDMETHODCALLTYPE put_Permanent(VARIANT_BOOL permanent) override;
  // Transient: never persisted, copied or compared, and no modified mark.
  HRESULT STDMETHODCALLTYPE get_DelegatedValidationText(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE put_DelegatedValidationText(BSTR text) override;
  HRESULT STDMETHODCALLTYPE get_Properties(IPropertySet** properties) override;
  HRESULT STDMETHODCALLTYPE putref_Properties(IPropertySet* properties) override;
  // IDERasterDatasetEx, IMultidimensionalInfoContainerPS: the held objects; storing marks nothing.
  HRESULT STDMETHODCALLTYPE get_StorageDef(IRasterStorageDef** storage) override;
  HRESULT STDMETHODCALLTYPE putref_StorageDef(IRasterStorageDef* storage) override;
  // S_FALSE and null without multidimensional information.
  HRESULT STDMETHODCALLTYPE get_MdInfo(IMultidimensionalInfo** info) override;
  HRESULT STDMETHODCALLTYPE putref_MdInfo(IMultidimensionalInfo* info) override;

  // A special raster source is named by its whole path (raster_paths.h); any other path as the base names it.
  HRESULT STDMETHODCALLTYPE get_FullName(IName** name) override;
  // The path without leading blanks, a URL without the text in front; Format "CACHE" for service and web paths.
  HRESULT STDMETHODCALLTYPE SetCatalogPath(BSTR path) override;
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

  // Own names first; a name nobody knows is asked of a single child element.
  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  HRESULT SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);

  BString format_;
  BString compression_type_;
  BString sensor_type_;
  LONG band_count_ = 0;
  VARIANT_BOOL permanent_ = VARIANT_TRUE;
  ComPtr<IRasterStorageDef> storage_def_;
  ComPtr<IMultidimensionalInfo> md_info_;
  BString delegated_validation_text_;
  ComPtr<IPropertySet> properties_;
};

class DERasterDatasetTypeBase : public DEGeoDatasetType, public IDERasterDatasetType {
 public:
  // Inline definitions and values that ask for it are validated by the raster validation type.
  HRESULT STDMETHODCALLTYPE ValidateValue(IGPValue* value, IGPDomain* domain, IGPMessage** message) override;

 protected:
  using DEGeoDatasetType::DEGeoDatasetType;
  ~DERasterDatasetTypeBase() = default;
};

inline constexpr CLSID kRasterDatasetFilters[] = {CLSID_RasterFilter};
inline constexpr DataTypeInfo kRasterDatasetTypeInfo{
    u"DERasterDataset",       CLSID_DERasterDatasetType, CLSID_RasterDataTypeFactory,
    CLSID_DERasterDataset,    CLSID_DataElementControl,  iid_of<IDERasterDatasetType>,
    iid_of<IDERasterDataset>, kRasterDatasetFilters,     kRasterDatasetFilters};
inline constexpr TypeClass kRasterDatasetType{kRasterDatasetTypeInfo, u"DERasterDatasetType", 2318};

class DERasterDatasetType : public ElementType<kRasterDatasetType, DERasterDatasetTypeBase, IDERasterDatasetType,
                                               IDEGeoDatasetType, IDEDatasetType> {};

}  // namespace tald
