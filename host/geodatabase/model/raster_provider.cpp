/*
 * Copies what a raster dataset or band reports of itself into the matching data element.
 * RetrieveFullProperties picks the info interface by dataset type, asks the dataset for it and the
 * element for its counterpart, and one of two helpers then moves the values across.
 * SupportsDatasetType answers yes for the same two types, so the two methods have to change
 * together. The class adds no fields of its own, and nothing is carried from one call to the next.
 */
#include "host/geodatabase/model/raster_provider.h"

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "varnholt/data_elements.h"

namespace tald::gdb {

namespace {

// Every getter runs before the first put, so a dataset that fails to answer leaves the element as
// it was. A failing put leaves the earlier ones in place.
HRESULT FillRasterDataset(GdbRasterDatasetInfo* info, IDERasterDataset* element) {
  BString format, compression, sensor;
  LONG bands = 0;
  RETURN_IF_FAILED(info->get_Format(&format));
  RETURN_IF_FAILED(info->get_CompressionType(&compression));
  RETURN_IF_FAILED(info->get_SensorType(&sensor));
  RETURN_IF_FAILED(info->get_BandCount(&bands));
  RETURN_IF_FAILED(element->put_Format(format.get()));
  RETURN_IF_FAILED(element->put_CompressionType(compression.get()));
  RETURN_IF_FAILED(element->put_SensorType(sensor.get()));
  RETURN_IF_FAILED(element->put_BandCount(bands));
  return element->put_Permanent(VARIANT_TRUE);
}

HRESULT FillRasterBand(GdbRasterBandInfo* info, IDERasterBand* element) {
  LONG width = 0, height = 0, pixel_type = 0;
  double cell_width = 0, cell_height = 0;
  Variant no_data;
  RETURN_IF_FAILED(info->get_Width(&width));
  RETURN_IF_FAILED(info->get_Height(&height));
  RETURN_IF_FAILED(info->get_PixelType(&pixel_type));
  RETURN_IF_FAILED(info->get_NoDataValue(no_data.Out()));
  RETURN_IF_FAILED(info->get_MeanCellWidth(&cell_width));
  RETURN_IF_FAILED(info->get_MeanCellHeight(&cell_height));
  RETURN_IF_FAILED(element->put_Width(width));
  RETURN_IF_FAILED(element->put_Height(height));
  RETURN_IF_FAILED(element->put_PixelType(pixel_type));
  // VT_EMPTY means the band gave no no-data value; the element's own is then left alone rather
  // than overwritten with an empty one.
  if (no_data.get().vt != VT_EMPTY) RETURN_IF_FAILED(element->put_NoDataValue(no_data.get()));
  RETURN_IF_FAILED(element->put_MeanCellWidth(cell_width));
  return element->put_MeanCellHeight(cell_height);
}

}  // namespace

HRESULT RasterProvider::CreateDataElement(taldDatasetType, IDataElement** element) {
  RETURN_IF_NULL(element, E_POINTER);
  *element = nullptr;
  return E_NOTIMPL;
}

// A dataset that is no raster of its kind is refused; an element without the raster interface is left alone.
HRESULT RasterProvider::RetrieveFullProperties(taldDatasetType type, IUnknown* dataset, IDataElement* element) {
  RETURN_IF_NULL(dataset, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&]() -> HRESULT {
    if (type == taldDTRasterDataset) {
      auto info = QueryOf<GdbRasterDatasetInfo>(dataset);
      RETURN_IF_NULL(info, E_NOINTERFACE);
      auto target = QueryOf<IDERasterDataset>(element);
      return target ? FillRasterDataset(info.get(), target.get()) : S_OK;
    }
    if (type == taldDTRasterBand) {
      auto info = QueryOf<GdbRasterBandInfo>(dataset);
      RETURN_IF_NULL(info, E_NOINTERFACE);
      auto target = QueryOf<IDERasterBand>(element);
      return target ? FillRasterBand(info.get(), target.get()) : S_OK;
    }
    // Only the two types that SupportsDatasetType accepts get past this point.
    return E_INVALIDARG;
  });
}

// An unsupported type is still S_OK; the answer is in the out value, not in the result code.
HRESULT RasterProvider::SupportsDatasetType(taldDatasetType type, VARIANT_BOOL* supports) {
  RETURN_IF_NULL(supports, E_POINTER);
  *supports = type == taldDTRasterDataset || type == taldDTRasterBand ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace tald::gdb
