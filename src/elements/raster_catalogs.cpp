#include "elements/raster_catalogs.h"

#include "frame/barrier.h"
#include "kvcore/stream_io.h"
#include "kvcore/xml_namespace.h"

namespace tald {

namespace {
constexpr uint16_t kCatalogStreamVersion = 1;
}

template <bool kInfo>
RasterCatalogKind<kInfo>::RasterCatalogKind(const CLSID& clsid)
    : DEFeatureClassBase(clsid, CLSID_DERasterCatalogType, u"DERasterCatalog", kInfo ? 1 : 0) {
  dataset_type_ = taldDTRasterCatalog;
}

template <bool kInfo>
HRESULT RasterCatalogKind<kInfo>::get_RasterFieldName(BSTR* name) {
  return DETableBase::get_RasterFieldName(name);
}

template <bool kInfo>
HRESULT RasterCatalogKind<kInfo>::put_RasterFieldName(BSTR name) {
  return DETableBase::put_RasterFieldName(name);
}

template <bool kInfo>
HRESULT RasterCatalogKind<kInfo>::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kCatalogStreamVersion));
  return DEFeatureClassBase::Save(stream, clear_dirty);
}

template <bool kInfo>
HRESULT RasterCatalogKind<kInfo>::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  uint16_t version = 0;
  RETURN_IF_FAILED(KvStreamRead(stream, &version));
  if (version > kCatalogStreamVersion) return E_FAIL;
  return DEFeatureClassBase::Load(stream);
}

template <bool kInfo>
HRESULT RasterCatalogKind<kInfo>::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(kInfo ? u"DERasterCatalogInfo"_bstr : u"DERasterCatalog"_bstr));
  RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
  const HRESULT hr = DEFeatureClassBase::Serialize(data);
  // The full class answers any success as S_OK; the Info variant passes the base's answer on.
  if constexpr (kInfo) return hr;
  return FAILED(hr) ? hr : S_OK;
}

template class RasterCatalogKind<false>;
template class RasterCatalogKind<true>;

}  // namespace tald
