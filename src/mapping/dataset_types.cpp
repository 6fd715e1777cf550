#include "mapping/dataset_types.h"

#include "elementkit/catalog_path.h"
#include "kvcore/case_fold.h"
#include "mapping/gdb_access.h"

namespace tald::mapping {

namespace {

constexpr const char16_t* kTextProvider = u"{f0c2aa3e-b2f1-4208-9843-6a3c70a4680a}";
constexpr const char16_t* kToolboxProvider = u"{4F3ACFF5-E59F-404e-99DB-5DB5D24115F4}";
constexpr const char16_t* kRasterProvider = u"{df5daf98-6e9d-4703-81b8-f543ac47faaf}";

// One way to make the element of a code: a class of ours or another module's, or a provider class by its text.
struct ElementSource {
  taldDatasetType type;
  GUID clsid;
  const char16_t* provider;
};

constexpr ElementSource kSources[] = {
    {taldDTContainer, CLSID_DEWorkspace, nullptr},
    {taldDTFeatureDataset, CLSID_DEFeatureDataset, nullptr},
    {taldDTFeatureClass, CLSID_DEFeatureClass, nullptr},
    {taldDTGeometricNetwork, CLSID_DEGeometricNetwork, nullptr},
    {taldDTTopology, CLSID_DETopology, nullptr},
    {taldDTTable, CLSID_DETable, nullptr},
    {taldDTRelationshipClass, CLSID_DERelationshipClass, nullptr},
    {taldDTRasterDataset, CLSID_DERasterDataset, nullptr},
    {taldDTRasterBand, CLSID_DERasterBand, nullptr},
    {taldDTRasterCatalog, CLSID_DERasterCatalog, nullptr},
    {taldDTNetworkDataset, "{FF8808B7-E50C-45FE-84EA-1C061D7431F6}"_guid, nullptr},
    {taldDTTerrain, "{546543B6-327A-4D3C-AC15-8122C8B6680A}"_guid, nullptr},
    {taldDTRepresentationClass, "{ABA829A6-9C55-41EE-8C15-2DAA3821D565}"_guid, nullptr},
    {taldDTCadastralFabric, "{B0F868C0-BFBC-4669-B263-CD348D65D7AE}"_guid, nullptr},
    {taldDTUtilityNetwork, "{2B5E7662-CC77-45F7-8E69-54258186ACFC}"_guid, nullptr},
    {taldDTParcelDataset, "{33B115B8-00A5-4387-8D8A-7D3FF0E2A901}"_guid, nullptr},
    {taldDTLocationReferencingDataset, "{442FFA58-78EF-4C34-B9AC-65E2C0E62BA7}"_guid, nullptr},
    {taldDTTraceNetwork, "{53B38CE7-78CC-4957-BD02-A3C769B42BC9}"_guid, nullptr},
    {taldDTText, {}, kTextProvider},
    {taldDTTin, {}, kTextProvider},
    {taldDTCadDrawing, {}, kTextProvider},
    {taldDTLasDataset, {}, kTextProvider},
    {taldDTBIMFile, {}, kTextProvider},
    {taldDTToolbox, {}, kToolboxProvider},
    {taldDTTool, {}, kToolboxProvider},
    {taldDTMosaicDataset, {}, kRasterProvider},
};

HRESULT CreateFromProvider(const char16_t* provider_text, taldDatasetType type, ComPtr<IDataElement>& element) {
  ComPtr<DataElementProvider> provider;
  RETURN_IF_FAILED(OpenProvider(provider_text, provider));
  return provider->CreateDataElement(type, element.put());
}

}  // namespace

HRESULT CreateElementForType(taldDatasetType type, IDataElement** element) {
  RETURN_IF_NULL(element, E_POINTER);
  *element = nullptr;
  if (type == taldDTAny) return S_FALSE;
  const ElementSource* source = nullptr;
  for (const ElementSource& candidate : kSources) {
    if (candidate.type == type) source = &candidate;
  }
  if (!source) return E_FAIL;

  ComPtr<IDataElement> created;
  const HRESULT hr = source->provider
                         ? CreateFromProvider(source->provider, type, created)
                         : KvCreateInstance(source->clsid, nullptr, 23, iid_of<IDataElement>, created.put_void());
  if (hr == S_FALSE || FAILED(hr)) return hr;
  RETURN_IF_NULL(created.get(), E_FAIL);
  *element = created.Detach();
  return S_OK;
}

const char16_t* FullPropertiesProvider(taldDatasetType type) {
  switch (type) {
    case taldDTRasterDataset:
    case taldDTRasterBand:
      return kRasterProvider;
    case taldDTTin:
    case taldDTCadDrawing:
    case taldDTLasDataset:
    case taldDTBIMFile:
      return kTextProvider;
    case taldDTToolbox:
    case taldDTTool:
      return kToolboxProvider;
    default:
      return nullptr;
  }
}

taldDatasetType DatasetTypeForTableFile(std::u16string_view name) {
  const std::u16string_view extension = GPCatalogPath(name).Extension();
  for (const char16_t* text : {u"txt", u"tab", u"csv", u"asc"}) {
    if (!extension.empty() && CompareNoCase(extension, text) == 0) return taldDTText;
  }
  return taldDTTable;
}

bool BuildsOwnElement(taldDatasetType type) {
  return type == taldDTUtilityNetwork || type == taldDTParcelDataset || type == taldDTTraceNetwork;
}

}  // namespace tald::mapping
