// The raster band element and its data type. A band is a table element (its attribute table) that carries its
// own pixel grid, no-data value and geographic part, and writes them after the table part in every form.
#pragma once

#include "elementkit/table.h"
#include "elements/element_type.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"

namespace tald {

class DERasterBand : public DETableBase, public IDERasterBand2, public IDEGeoDataset {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERasterBand;
  static constexpr const char16_t* kClassName = u"DERasterBand";
  using Interfaces =
      Answers<IDERasterBand, IDERasterBand2, IDEGeoDataset, IDETable, IDETableInfo, IDEDelayLoadIndex, IDEDataset,
              IDEDataset2, IDEDataset3, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize,
              IClone, IPersistStream, IPersist, IGeodatabaseVersionSupportImpl>;

  DERasterBand();

  // IDERasterBand2
  HRESULT STDMETHODCALLTYPE get_Width(LONG* width) override;
  HRESULT STDMETHODCALLTYPE put_Width(LONG width) override;
  HRESULT STDMETHODCALLTYPE get_Height(LONG* height) override;
  HRESULT STDMETHODCALLTYPE put_Height(LONG height) override;
  HRESULT STDMETHODCALLTYPE get_PixelType(LONG* type) override;
  HRESULT STDMETHODCALLTYPE put_PixelType(LONG type) override;
  HRESULT STDMETHODCALLTYPE get_NoDataValue(VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE put_NoDataValue(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE get_MeanCellHeight(double* height) override;
  HRESULT STDMETHODCALLTYPE get_MeanCellWidth(double* width) override;
  HRESULT STDMETHODCALLTYPE put_MeanCellHeight(double height) override;
  HRESULT STDMETHODCALLTYPE put_MeanCellWidth(double width) override;
  HRESULT STDMETHODCALLTYPE get_IsInteger(VARIANT_BOOL* is_integer) override;
  HRESULT STDMETHODCALLTYPE put_IsInteger(VARIANT_BOOL is_integer) override;
  HRESULT STDMETHODCALLTYPE get_TableType(taldRasterTable* type) override;
  HRESULT STDMETHODCALLTYPE put_TableType(taldRasterTable type) override;
  HRESULT STDMETHODCALLTYPE get_PrimaryField(LONG* field) override;
  HRESULT STDMETHODCALLTYPE put_PrimaryField(LONG field) override;
  // One stored fields object for the band and table interfaces; the band keeps a clone of what it is given.
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override;
  HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) override;

  // IDEGeoDataset
  HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) override;
  HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope* extent) override;
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) override;
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* spatial_reference) override;

  // The release the dataset part holds.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  HRESULT SaveOwn(IStream* stream, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);
  // Cells across the extent's `span` of `cell` size, rounded; 0 without an extent or for a quotient that is
  // no finite 32-bit number.
  LONG CellCount(bool columns) const;

  ComPtr<IEnvelope> extent_;
  ComPtr<ISpatialReference> spatial_reference_;
  VARIANT_BOOL is_integer_ = VARIANT_FALSE;
  double mean_cell_height_ = 0.0;
  double mean_cell_width_ = 0.0;
  LONG height_ = 0;
  LONG width_ = 0;
  LONG pixel_type_ = 3;
  Variant no_data_value_;
  LONG primary_field_ = 0;
  taldRasterTable table_type_ = taldRasterTableValue;
};

// The pixel and table type texts.
std::u16string_view RasterPixelTypeToString(LONG type);
LONG RasterPixelTypeFromString(std::u16string_view text);
std::u16string_view RasterTableTypeToString(taldRasterTable type);
taldRasterTable RasterTableTypeFromString(std::u16string_view text);

class DERasterBandTypeBase : public DETableTypeBase, public IDERasterBandType, public IDEGeoDatasetType {
 protected:
  using DETableTypeBase::DETableTypeBase;
  ~DERasterBandTypeBase() = default;
};

inline constexpr CLSID kRasterBandFilters[] = {CLSID_RasterFilter};
inline constexpr DataTypeInfo kRasterBandTypeInfo{
    u"DERasterBand",       CLSID_DERasterBandType,   CLSID_RasterDataTypeFactory,
    CLSID_DERasterBand,    CLSID_DataElementControl, iid_of<IDERasterBandType>,
    iid_of<IDERasterBand>, kRasterBandFilters,       kRasterBandFilters};
inline constexpr TypeClass kRasterBandType{kRasterBandTypeInfo, u"DERasterBandType", 2317};

class DERasterBandType : public ElementType<kRasterBandType, DERasterBandTypeBase, IDERasterBandType, IDEGeoDatasetType,
                                            IDETableType, IDEDatasetType> {};

}  // namespace tald
