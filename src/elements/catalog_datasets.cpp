#include "elements/catalog_datasets.h"

#include "frame/barrier.h"
#include "support/xml_elements.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/xml_namespace.h"

namespace tald {

namespace {
constexpr int16_t kStreamVersion = 1;
constexpr size_t kVersionBytes = sizeof(int16_t);
}  // namespace

HRESULT DECatalogDataset::get_CatalogType(taldCatalogDatasetType* type) {
  RETURN_IF_NULL(type, E_POINTER);
  *type = catalog_type_;
  return S_OK;
}

HRESULT DECatalogDataset::put_CatalogType(taldCatalogDatasetType type) {
  catalog_type_ = type;
  return S_OK;
}

// The two known kinds by their names ("taldCDTServer" is "Server"); any other value is not described.
HRESULT DECatalogDataset::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  if (CompareNoCase(View(name), u"CatalogType") != 0) return DEGeoDataset::Describe(name, value);
  switch (catalog_type_) {
    case taldCDTGeodatabase:
      return DescribeType(u"taldCDT", u"taldCDTGeodatabase", u"", value);
    case taldCDTServer:
      return DescribeType(u"taldCDT", u"taldCDTServer", u"", value);
  }
  return S_FALSE;
}

HRESULT DECatalogDataset::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    return KeepingMarkOnFailure([&] {
      RETURN_IF_FAILED(KvStreamWrite(stream, kStreamVersion));
      RETURN_IF_FAILED(DEGeoDataset::Save(stream, clear_dirty));
      RETURN_IF_FAILED(KvStreamWrite(stream, stored_number_));
      return KvStreamWrite(stream, static_cast<int32_t>(catalog_type_));
    });
  });
}

// A version field read as a signed number: -1 reads like version 1.
HRESULT DECatalogDataset::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    int16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > kStreamVersion) return E_FAIL;
    return KeepingMarkOnFailure([&] {
      int32_t number = 0;
      int32_t type = 0;
      RETURN_IF_FAILED(DEGeoDataset::Load(stream));
      RETURN_IF_FAILED(KvStreamRead(stream, &number));
      RETURN_IF_FAILED(KvStreamRead(stream, &type));
      stored_number_ = number;
      catalog_type_ = static_cast<taldCatalogDatasetType>(type);
      return S_OK;
    });
  });
}

HRESULT DECatalogDataset::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
    RETURN_IF_FAILED(data->put_TypeName(u"DECatalogDataset"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(document_namespace.get()));
    RETURN_IF_FAILED(DEGeoDataset::Serialize(data));
    if (ExtendedElementsOpen()) RETURN_IF_FAILED(data->AddInteger(u"CatalogType"_bstr, catalog_type_));
    return S_OK;
  });
}

HRESULT DECatalogDataset::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(DEGeoDataset::Deserialize(data));
    if (!ExtendedElementsOpen()) return S_OK;
    LONG index = 0;
    const HRESULT found = FindElement(data, u"CatalogType"_bstr, &index);
    RETURN_IF_FAILED(found);
    if (found != S_OK) return E_FAIL;
    LONG type = 0;
    RETURN_IF_FAILED(data->GetInteger(index, &type));
    catalog_type_ = static_cast<taldCatalogDatasetType>(type);
    return S_OK;
  });
}

HRESULT DECatalogDataset::Assign(IClone* source) {
  if (!source) return E_INVALIDARG;
  const auto catalog = QueryOf<IDECatalogDataset>(source);
  if (!catalog) return E_INVALIDARG;
  // The base part alone: the element keeps its own unexposed number.
  RETURN_IF_FAILED(AssignBasePart(source, kVersionBytes));
  taldCatalogDatasetType type = catalog_type_;
  RETURN_IF_FAILED(catalog->get_CatalogType(&type));
  catalog_type_ = type;
  return S_OK;
}

HRESULT DECatalogDataset::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  if (!other) return S_FALSE;
  return Barrier([&] {
    const auto persist = QueryOf<IPersist>(other);
    CLSID clsid{};
    if (!persist || FAILED(persist->GetClassID(&clsid)) || !IsEqualGUID(clsid, kClsid)) return S_FALSE;
    const auto catalog = QueryOf<IDECatalogDataset>(other);
    if (!catalog) return S_FALSE;
    VARIANT_BOOL base_equal = VARIANT_FALSE;
    RETURN_IF_FAILED(DEGeoDataset::IsEqual(other, &base_equal));
    if (!base_equal) return S_FALSE;
    taldCatalogDatasetType type = taldCDTGeodatabase;
    RETURN_IF_FAILED(catalog->get_CatalogType(&type));
    if (type != catalog_type_) return S_FALSE;
    // The base compared whole stream forms, which hold this class's number; an other that hands its number
    // out is compared by it as well, one that doesn't by its stream form alone.
    if (const auto impl = QueryOf<IDECatalogDatasetImpl>(other)) {
      LONG number = 0;
      RETURN_IF_FAILED(impl->get_Value(&number));
      if (number != stored_number_) return S_FALSE;
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

}  // namespace tald
