#include "elements/raster_bands.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstring>
#include <limits>

#include "elementkit/property.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/xml_namespace.h"
#include "support/xml_elements.h"
#include "varnholt/gdb_utilities.h"

namespace tald {

namespace {

constexpr uint16_t kBandStreamVersion = 3;
constexpr size_t kVersionBytes = sizeof(uint16_t);

constexpr std::array<std::u16string_view, 13> kPixelTypes{u"U1",  u"U2",  u"U4",  u"U8",  u"S8",  u"U16", u"S16",
                                                          u"U32", u"S32", u"F32", u"F64", u"C64", u"C128"};
constexpr LONG kDefaultPixelType = 3;

// A version-1 no-data value: the 24 bytes of a variant record as it lay in memory. Only a record that holds
// its value in place can be taken over; one that would point elsewhere fails the load.
HRESULT VariantFromRecord(const std::array<uint8_t, 24>& record, Variant& value) {
  VARTYPE type = 0;
  std::memcpy(&type, record.data(), sizeof(type));
  constexpr VARTYPE kInPlace[] = {VT_EMPTY, VT_NULL, VT_I2,  VT_I4,  VT_R4,  VT_R8, VT_CY,  VT_DATE, VT_ERROR,
                                  VT_BOOL,  VT_I1,   VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT,  VT_UINT};
  if (std::find(std::begin(kInPlace), std::end(kInPlace), type) == std::end(kInPlace)) return E_FAIL;
  VARIANT raw{};
  raw.vt = type;
  std::memcpy(&raw.llVal, record.data() + 8, sizeof(raw.llVal));
  value = Variant(raw);
  return S_OK;
}

// The lower and upper bound of a range as one text; the envelopes the module holds carry none.
// The extent's Z or M range as "low high", each bound as a variant shows a double; empty without an extent or
// without that range.
HRESULT DescribeRange(IEnvelope* extent, bool m, VARIANT* out) {
  RETURN_IF_NULL(out, E_POINTER);
  std::u16string text;
  double low = 0;
  double high = 0;
  const auto ranges = QueryOf<IEnvelopeZM>(extent);
  if (ranges && (m ? ranges->QueryMs(&low, &high) : ranges->QueryZs(&low, &high)) == S_OK) {
    Variant shown_low(low);
    Variant shown_high(high);
    RETURN_IF_FAILED(shown_low.ChangeType(VT_BSTR));
    RETURN_IF_FAILED(shown_high.ChangeType(VT_BSTR));
    text.append(View(shown_low.get().bstrVal)).append(u" ").append(View(shown_high.get().bstrVal));
  }
  ::VariantClear(out);
  return Variant(std::u16string_view(text)).CopyTo(out);
}

}  // namespace

std::u16string_view RasterPixelTypeToString(LONG type) {
  return type >= 0 && type < static_cast<LONG>(kPixelTypes.size()) ? kPixelTypes[static_cast<size_t>(type)]
                                                                   : u"UNKNOWN";
}

LONG RasterPixelTypeFromString(std::u16string_view text) {
  for (size_t i = 0; i < kPixelTypes.size(); ++i)
    if (CompareNoCase(text, kPixelTypes[i]) == 0) return static_cast<LONG>(i);
  return kDefaultPixelType;
}

std::u16string_view RasterTableTypeToString(taldRasterTable type) {
  switch (type) {
    case taldRasterTableValue:
      return u"taldRasterTableValue";
    case taldRasterTableInvalid:
      return u"taldRasterTableInvalid";
    default:
      return u"taldRasterTableIndex";
  }
}

taldRasterTable RasterTableTypeFromString(std::u16string_view text) {
  if (text == u"taldRasterTableValue") return taldRasterTableValue;
  if (text == u"taldRasterTableInvalid") return taldRasterTableInvalid;
  return taldRasterTableIndex;
}

DERasterBand::DERasterBand()
    : DETableBase(CLSID_DERasterBand, CLSID_DERasterBandType, u"DERasterBand", taldDTRasterBand, 0, 0) {
  has_oid_ = VARIANT_TRUE;
  oid_field_name_ = BString(u"ObjectID");
}

// ---- IDERasterBand2 ---------------------------------------------------------------------------------------------

HRESULT DERasterBand::get_Width(LONG* width) { return property::Get(width_, width); }
HRESULT DERasterBand::put_Width(LONG width) { return property::Set(width, width_, modified_); }
HRESULT DERasterBand::get_Height(LONG* height) { return property::Get(height_, height); }
HRESULT DERasterBand::put_Height(LONG height) { return property::Set(height, height_, modified_); }
HRESULT DERasterBand::get_PixelType(LONG* type) { return property::Get(pixel_type_, type); }
HRESULT DERasterBand::put_PixelType(LONG type) { return property::Set(type, pixel_type_, modified_); }
HRESULT DERasterBand::get_NoDataValue(VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return no_data_value_.CopyTo(value);
}
HRESULT DERasterBand::put_NoDataValue(VARIANT value) {
  return Barrier([&] {
    no_data_value_ = Variant(value);
    SetModified();
    return S_OK;
  });
}
HRESULT DERasterBand::get_MeanCellHeight(double* height) { return property::Get(mean_cell_height_, height); }
HRESULT DERasterBand::get_MeanCellWidth(double* width) { return property::Get(mean_cell_width_, width); }
HRESULT DERasterBand::put_MeanCellHeight(double height) { return property::Set(height, mean_cell_height_, modified_); }
HRESULT DERasterBand::put_MeanCellWidth(double width) { return property::Set(width, mean_cell_width_, modified_); }
HRESULT DERasterBand::get_IsInteger(VARIANT_BOOL* is_integer) { return property::Get(is_integer_, is_integer); }
HRESULT DERasterBand::put_IsInteger(VARIANT_BOOL is_integer) {
  return property::Set(is_integer, is_integer_, modified_);
}
HRESULT DERasterBand::get_TableType(taldRasterTable* type) { return property::Get(table_type_, type); }
HRESULT DERasterBand::put_TableType(taldRasterTable type) { return property::Set(type, table_type_, modified_); }
HRESULT DERasterBand::get_PrimaryField(LONG* field) { return property::Get(primary_field_, field); }
HRESULT DERasterBand::put_PrimaryField(LONG field) { return property::Set(field, primary_field_, modified_); }

HRESULT DERasterBand::get_Fields(IFields** fields) { return DETableBase::get_Fields(fields); }

HRESULT DERasterBand::putref_Fields(IFields* fields) {
  fields_ = fields;
  if (!fields) return S_OK;
  const auto clone = fields_.Query<IClone>();
  RETURN_IF_NULL(clone, E_NOINTERFACE);
  ComPtr<IClone> copy;
  RETURN_IF_FAILED(clone->Clone(copy.put()));
  fields_ = copy.Query<IFields>().Query<IUnknown>();
  return S_OK;
}

// ---- IDEGeoDataset ----------------------------------------------------------------------------------------------

HRESULT DERasterBand::get_Extent(IEnvelope** extent) {
  RETURN_IF_NULL(extent, E_POINTER);
  *extent = nullptr;
  return extent_ ? extent_.CopyTo(extent) : S_OK;
}
HRESULT DERasterBand::putref_Extent(IEnvelope* extent) {
  extent_ = extent;
  SetModified();
  return S_OK;
}
HRESULT DERasterBand::get_SpatialReference(ISpatialReference** spatial_reference) {
  RETURN_IF_NULL(spatial_reference, E_POINTER);
  *spatial_reference = nullptr;
  return spatial_reference_ ? spatial_reference_.CopyTo(spatial_reference) : S_OK;
}
HRESULT DERasterBand::putref_SpatialReference(ISpatialReference* spatial_reference) {
  spatial_reference_ = spatial_reference;
  SetModified();
  return S_OK;
}

HRESULT DERasterBand::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  return property::Get(required_version_, version);
}

// ---- IGPDescribe ------------------------------------------------------------------------------------------------

LONG DERasterBand::CellCount(bool columns) const {
  if (!extent_) return 0;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  if (FAILED(extent_->QueryCoords(&x_min, &y_min, &x_max, &y_max))) return 0;
  const double count = (columns ? (x_max - x_min) / mean_cell_width_ : (y_max - y_min) / mean_cell_height_) + 0.5;
  if (!std::isfinite(count) || count >= 2147483648.0 || count <= -2147483649.0) return 0;
  return static_cast<LONG>(count);
}

HRESULT DERasterBand::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const auto is = [&](std::u16string_view own) { return CompareNoCase(View(name), own) == 0; };
    if (is(u"IsInteger")) return DescribeBoolean(is_integer_, value);
    if (is(u"MeanCellHeight")) return DescribeDouble(mean_cell_height_, value);
    if (is(u"MeanCellWidth")) return DescribeDouble(mean_cell_width_, value);
    if (is(u"Height")) return DescribeLong(height_, value);
    if (is(u"Width")) return DescribeLong(width_, value);
    if (is(u"PrimaryField")) return DescribeLong(primary_field_, value);
    if (is(u"NoDataValue")) return get_NoDataValue(value);
    if (is(u"Extent")) {
      if (extent_) return DescribeUnknown(extent_.Query<IUnknown>().get(), value);
      ::VariantClear(value);
      value->vt = VT_NULL;
      return S_OK;
    }
    if (is(u"ZExtent") || is(u"MExtent")) return DescribeRange(extent_.get(), is(u"MExtent"), value);
    if (is(u"SpatialReference")) return DescribeUnknown(spatial_reference_.Query<IUnknown>().get(), value);
    if (is(u"TableType")) {
      return DescribeType(u"taldRasterTable", RasterTableTypeToString(table_type_), u"", value);
    }
    if (is(u"PixelType")) return DescribeString(BString(RasterPixelTypeToString(pixel_type_)), value);
    if (is(u"ColumnCount")) return DescribeLong(CellCount(true), value);
    if (is(u"RowCount")) return DescribeLong(CellCount(false), value);
    return DETableBase::Describe(name, value);
  });
}

// ---- IClone -------------------------------------------------------------------------------------------------------

HRESULT DERasterBand::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  const auto band = QueryOf<IDERasterBand>(source);
  if (!band) return E_INVALIDARG;
  return Barrier([&] {
    band->get_IsInteger(&is_integer_);
    band->get_MeanCellHeight(&mean_cell_height_);
    band->get_MeanCellWidth(&mean_cell_width_);
    band->get_Height(&height_);
    band->get_Width(&width_);
    band->get_PixelType(&pixel_type_);
    band->get_NoDataValue(no_data_value_.Out());
    band->get_PrimaryField(&primary_field_);
    band->get_TableType(&table_type_);
    // The geographic part is shared, not copied.
    if (const auto geo = QueryOf<IDEGeoDataset>(source)) {
      geo->get_Extent(extent_.put());
      geo->get_SpatialReference(spatial_reference_.put());
    }
    const bool was_modified = modified_;
    ComPtr<IEnvelope> extent = extent_;
    ComPtr<ISpatialReference> spatial_reference = spatial_reference_;
    const HRESULT hr = DETableBase::Assign(source);
    extent_ = std::move(extent);
    spatial_reference_ = std::move(spatial_reference);
    modified_ = was_modified;
    return hr;
  });
}

HRESULT DERasterBand::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const auto band = QueryOf<IDERasterBand>(other);
    if (!band) return S_OK;
    VARIANT_BOOL is_integer = VARIANT_FALSE;
    double cell_height = 0, cell_width = 0;
    LONG height = 0, width = 0, pixel_type = 0, primary_field = 0;
    taldRasterTable table_type = taldRasterTableIndex;
    Variant no_data;
    band->get_IsInteger(&is_integer);
    band->get_MeanCellHeight(&cell_height);
    band->get_MeanCellWidth(&cell_width);
    band->get_Height(&height);
    band->get_Width(&width);
    band->get_PixelType(&pixel_type);
    band->get_NoDataValue(no_data.Out());
    band->get_PrimaryField(&primary_field);
    band->get_TableType(&table_type);
    if (is_integer != is_integer_ || cell_height != mean_cell_height_ || cell_width != mean_cell_width_ ||
        height != height_ || width != width_ || pixel_type != pixel_type_ || !(no_data == no_data_value_) ||
        primary_field != primary_field_ || table_type != table_type_)
      return S_OK;
    ComPtr<IDEGdbUtilities> utilities;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_DEGdbUtilities, utilities));
    RETURN_IF_NULL(utilities, E_FAIL);
    VARIANT_BOOL geo_equal = VARIANT_FALSE;
    RETURN_IF_FAILED(utilities->CompareGeoProperties(static_cast<IDEGeoDataset*>(this),
                                                     QueryOf<IDEGeoDataset>(other).get(), &geo_equal));
    if (!geo_equal) return S_OK;
    // The table part alone decides the rest: the band's own fields, compared above by value, are not compared
    // again as bytes.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- IPersistStream -----------------------------------------------------------------------------------------------

HRESULT DERasterBand::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    const bool was_modified = modified_;
    HRESULT hr = KvStreamWrite(stream, static_cast<int16_t>(kBandStreamVersion));
    if (SUCCEEDED(hr)) hr = DETableBase::Save(stream, clear_dirty);
    if (SUCCEEDED(hr)) hr = SaveOwn(stream, clear_dirty);
    modified_ = SUCCEEDED(hr) && clear_dirty ? false : was_modified;
    return FAILED(hr) ? E_FAIL : S_OK;
  });
}

HRESULT DERasterBand::SaveOwn(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_FAILED(KvStreamWrite(stream, is_integer_));
  RETURN_IF_FAILED(KvStreamWrite(stream, mean_cell_height_));
  RETURN_IF_FAILED(KvStreamWrite(stream, mean_cell_width_));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(height_)));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(width_)));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(pixel_type_)));
  RETURN_IF_FAILED(no_data_value_.Write(stream));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(primary_field_)));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(table_type_)));
  RETURN_IF_FAILED(SaveHeldObject(extent_.Query<IUnknown>().get(), stream, clear_dirty));
  return SaveHeldObject(spatial_reference_.Query<IUnknown>().get(), stream, clear_dirty);
}

HRESULT DERasterBand::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    if (FAILED(KvStreamRead(stream, &version)) || version > kBandStreamVersion) return E_FAIL;
    const bool was_modified = modified_;
    HRESULT hr = DETableBase::Load(stream);
    if (SUCCEEDED(hr)) hr = LoadOwn(stream, version);
    modified_ = SUCCEEDED(hr) ? false : was_modified;
    return FAILED(hr) ? E_FAIL : S_OK;
  });
}

HRESULT DERasterBand::LoadOwn(IStream* stream, uint16_t version) {
  RETURN_IF_FAILED(KvStreamRead(stream, &is_integer_));
  RETURN_IF_FAILED(KvStreamRead(stream, &mean_cell_height_));
  RETURN_IF_FAILED(KvStreamRead(stream, &mean_cell_width_));
  for (LONG* number : {&height_, &width_}) {
    int32_t read = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &read));
    *number = read;
  }
  if (version >= 3) {
    int32_t read = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &read));
    pixel_type_ = read;
  }
  if (version >= 2) {
    RETURN_IF_FAILED(no_data_value_.Read(stream));
  } else {
    std::array<uint8_t, 24> record{};
    RETURN_IF_FAILED(KvStreamReadExactly(stream, record.data(), record.size()));
    RETURN_IF_FAILED(VariantFromRecord(record, no_data_value_));
  }
  int32_t primary_field = 0;
  int32_t table_type = 0;
  RETURN_IF_FAILED(KvStreamRead(stream, &primary_field));
  primary_field_ = primary_field;
  RETURN_IF_FAILED(KvStreamRead(stream, &table_type));
  table_type_ = static_cast<taldRasterTable>(table_type);
  extent_ = nullptr;
  RETURN_IF_FAILED(LoadObject(extent_.put(), stream));
  spatial_reference_ = nullptr;
  return LoadObject(spatial_reference_.put(), stream);
}

// ---- IXMLSerialize ------------------------------------------------------------------------------------------------

HRESULT DERasterBand::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, u"DERasterBand"_bstr);
    RETURN_IF_FAILED(xml.Result());
    RETURN_IF_FAILED(DETableBase::Serialize(data));
    if (!ExtendedElementsOpen()) return S_OK;
    ComPtr<IUnknown> extent = extent_.Query<IUnknown>();
    ComPtr<IUnknown> spatial_reference = spatial_reference_.Query<IUnknown>();
    return xml.Optional(u"IsInteger"_bstr, is_integer_)
        .Optional(u"MeanCellHeight"_bstr, mean_cell_height_)
        .Optional(u"MeanCellWidth"_bstr, mean_cell_width_)
        .Optional(u"Height"_bstr, height_)
        .Optional(u"Width"_bstr, width_)
        .Optional(u"PixelType"_bstr, BString(RasterPixelTypeToString(pixel_type_)))
        .Optional(u"PrimaryField"_bstr, primary_field_)
        .Optional(u"TableType"_bstr, BString(RasterTableTypeToString(table_type_)))
        .Optional(u"Extent"_bstr, XmlObject<IUnknown>{extent, u"Envelope"_bstr})
        .Optional(u"SpatialReference"_bstr, XmlObject<IUnknown>{spatial_reference, u"SpatialReference"_bstr})
        .Result();
  });
}

HRESULT DERasterBand::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(DETableBase::Deserialize(data));
    if (!ExtendedElementsOpen()) return S_OK;
    // The band's own elements are read as far as they go; what is absent or unreadable stays.
    ReadOptionalBool(data, u"IsInteger"_bstr, is_integer_);
    ReadOptionalDouble(data, u"MeanCellHeight"_bstr, mean_cell_height_);
    ReadOptionalDouble(data, u"MeanCellWidth"_bstr, mean_cell_width_);
    ReadOptionalInt(data, u"Height"_bstr, height_);
    ReadOptionalInt(data, u"Width"_bstr, width_);
    ReadOptionalInt(data, u"PrimaryField"_bstr, primary_field_);
    BString text;
    if (ReadOptionalString(data, u"PixelType"_bstr, text) == S_OK) pixel_type_ = RasterPixelTypeFromString(text.view());
    if (ReadOptionalString(data, u"TableType"_bstr, text) == S_OK) table_type_ = RasterTableTypeFromString(text.view());
    LONG index = 0;
    const HRESULT has_extent = FindElement(data, u"Extent"_bstr, &index);
    RETURN_IF_FAILED(has_extent);
    if (has_extent == S_OK) {
      ComPtr<IUnknown> read;
      data->GetObject(index, c_bstr_xml_ns_tald, u"Envelope"_bstr, read.put());
      extent_ = read.Query<IEnvelope>();
    }
    ComPtr<IUnknown> read;
    if (ReadOptionalObject(data, u"SpatialReference"_bstr, c_bstr_xml_ns_tald, u"SpatialReference"_bstr, read) == S_OK)
      spatial_reference_ = read.Query<ISpatialReference>();
    return S_OK;
  });
}

}  // namespace tald
