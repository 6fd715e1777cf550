#include "mapping/catalog_path_moniker.h"

#include "elementkit/catalog_path.h"
#include "kvcore/variant.h"
#include "mapping/gdb_access.h"

namespace tald::mapping {

namespace {

enum class Parent { kNone, kFeatureDataset, kRasterDataset };

struct MonikerKind {
  taldDatasetType type;
  const char16_t* prefix;
  Parent parent;
};

constexpr MonikerKind kKinds[] = {
    {taldDTFeatureDataset, u"FD=", Parent::kNone},
    {taldDTFeatureClass, u"FC=", Parent::kFeatureDataset},
    {taldDTGeometricNetwork, u"GN=", Parent::kFeatureDataset},
    {taldDTTopology, u"TOPO=", Parent::kFeatureDataset},
    {taldDTTable, u"OC=", Parent::kNone},
    {taldDTRelationshipClass, u"RC=", Parent::kFeatureDataset},
    {taldDTRasterDataset, u"RD=", Parent::kNone},
    {taldDTRasterBand, u"RB=", Parent::kRasterDataset},
    {taldDTRasterCatalog, u"RCAT=", Parent::kNone},
    {taldDTToolbox, u"TB=", Parent::kNone},
    {taldDTNetworkDataset, u"ND=", Parent::kFeatureDataset},
    {taldDTTerrain, u"TERR=", Parent::kFeatureDataset},
    {taldDTRepresentationClass, u"REPC=", Parent::kNone},
    {taldDTCadastralFabric, u"CF=", Parent::kFeatureDataset},
    {taldDTUtilityNetwork, u"UN=", Parent::kFeatureDataset},
    {taldDTParcelDataset, u"PD=", Parent::kFeatureDataset},
    {taldDTLocationReferencingDataset, u"LRD=", Parent::kFeatureDataset},
    {taldDTTraceNetwork, u"TN=", Parent::kFeatureDataset},
};

const MonikerKind* KindOf(taldDatasetType type) {
  for (const MonikerKind& kind : kKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

std::optional<std::u16string> TextProperty(IPropertySet* connection, BSTR name) {
  Variant value;
  if (FAILED(connection->GetProperty(name, value.Out()))) return std::nullopt;
  if (value.type() != VT_BSTR && FAILED(value.ChangeType(VT_BSTR))) return std::nullopt;
  return std::u16string(View(value.get().bstrVal));
}

void AppendParent(const MonikerKind& kind, std::u16string_view parent_name, std::u16string& path) {
  path += kind.parent == Parent::kRasterDataset ? u"RD=" : u"FD=";
  path += parent_name;
  path += u'/';
}

void AppendOwnPart(const MonikerKind& kind, const BString& name, std::u16string& path) {
  path += kind.prefix;
  path += name.view();
}

// The feature dataset name a name object of the kind gives; null when it lies in none.
ComPtr<GdbDatasetName> ParentNameOf(IUnknown* name, taldDatasetType type) {
  ComPtr<GdbDatasetName> parent;
  const auto read = [&]<class I>(I* source) {
    if (source) source->get_FeatureDatasetName(parent.put());
  };
  switch (type) {
    case taldDTFeatureClass:
      read(QueryOf<GdbFeatureClassName>(name).get());
      break;
    case taldDTGeometricNetwork:
      read(QueryOf<GdbGeometricNetworkName>(name).get());
      break;
    case taldDTTopology:
      read(QueryOf<GdbTopologyName>(name).get());
      break;
    case taldDTRelationshipClass:
      read(QueryOf<GdbRelationshipClassName>(name).get());
      break;
    case taldDTNetworkDataset:
      read(QueryOf<GdbNetworkDatasetName>(name).get());
      break;
    case taldDTUtilityNetwork:
      read(QueryOf<GdbUtilityNetworkName>(name).get());
      break;
    case taldDTLocationReferencingDataset:
      read(QueryOf<GdbLocationReferencingName>(name).get());
      break;
    case taldDTTraceNetwork:
      read(QueryOf<GdbTraceNetworkName>(name).get());
      break;
    case taldDTTerrain:
    case taldDTCadastralFabric:
    case taldDTParcelDataset:
      if (ComPtr<GdbParentNameSource> source = QueryOf<GdbParentNameSource>(name)) {
        ComPtr<IUnknown> finder;
        if (SUCCEEDED(source->GetParent(4, finder.put())) && finder) {
          // The object found is asked by position, as the geodatabase defines it.
          static_cast<GdbNetworkDatasetName*>(finder.get())->get_FeatureDatasetName(parent.put());
        }
      }
      break;
    default:
      break;
  }
  return parent;
}

// The feature dataset a live dataset of the kind lies in; E_UNEXPECTED when the kind's interface is missing
// where the dataset must have it.
HRESULT ParentDatasetOf(IUnknown* dataset, taldDatasetType type, ComPtr<IUnknown>& parent) {
  parent = nullptr;
  ComPtr<GdbFeatureDataset> feature_dataset;
  switch (type) {
    case taldDTFeatureClass: {
      ComPtr<GdbFeatureClass> feature_class = QueryOf<GdbFeatureClass>(dataset);
      RETURN_IF_NULL(feature_class.get(), E_UNEXPECTED);
      feature_class->get_FeatureDataset(feature_dataset.put());
      break;
    }
    case taldDTGeometricNetwork:
      if (ComPtr<GdbGeometricNetwork> network = QueryOf<GdbGeometricNetwork>(dataset)) {
        network->get_FeatureDataset(feature_dataset.put());
      }
      break;
    case taldDTTopology:
      if (ComPtr<GdbTopology> topology = QueryOf<GdbTopology>(dataset)) {
        topology->get_FeatureDataset(feature_dataset.put());
      }
      break;
    case taldDTRelationshipClass: {
      ComPtr<IRelationshipClass> relationship = QueryOf<IRelationshipClass>(dataset);
      RETURN_IF_NULL(relationship.get(), E_UNEXPECTED);
      relationship->get_FeatureDataset(feature_dataset.put());
      break;
    }
    default:
      if (ComPtr<DataElementSource> source = QueryOf<DataElementSource>(dataset)) {
        ComPtr<IUnknown> container;
        if (SUCCEEDED(source->get_Container(container.put()))) {
          feature_dataset = container.Query<GdbFeatureDataset>();
        }
      }
      break;
  }
  parent = feature_dataset.Query<IUnknown>();
  return S_OK;
}

// The raster dataset name of a live band, through the band's full name.
ComPtr<GdbDatasetName> RasterOfBand(GdbDataset* band) {
  ComPtr<IName> full_name;
  ComPtr<GdbDatasetName> raster;
  if (SUCCEEDED(band->get_FullName(full_name.put()))) {
    if (ComPtr<GdbRasterBandName> band_name = full_name.Query<GdbRasterBandName>()) {
      band_name->get_RasterDatasetName(raster.put());
    }
  }
  return raster;
}

}  // namespace

void AppendVersionComponent(IPropertySet* connection, std::u16string& path) {
  if (!connection) return;
  std::optional<std::u16string> version = TextProperty(connection, u"Version"_bstr);
  if (!version) version = TextProperty(connection, u"Branch"_bstr);
  if (!version) return;
  path += u"V=";
  path += *version;
  path += u'/';
}

HRESULT BuildMonikerFromName(IUnknown* name, std::u16string& path) {
  RETURN_IF_NULL(name, E_POINTER);
  path += u'/';
  if (ComPtr<GdbWorkspaceName> workspace_name = QueryOf<GdbWorkspaceName>(name)) {
    ComPtr<IPropertySet> connection;
    RETURN_IF_FAILED(workspace_name->get_ConnectionProperties(connection.put()));
    AppendVersionComponent(connection.get(), path);
    return S_OK;
  }
  ComPtr<GdbDatasetName> dataset_name = QueryOf<GdbDatasetName>(name);
  if (!dataset_name) return S_FALSE;
  ComPtr<GdbWorkspaceName> workspace_name;
  if (FAILED(dataset_name->get_WorkspaceName(workspace_name.put())) || !workspace_name) return S_FALSE;
  ComPtr<IPropertySet> connection;
  RETURN_IF_FAILED(workspace_name->get_ConnectionProperties(connection.put()));
  AppendVersionComponent(connection.get(), path);

  BString own_name;
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(dataset_name->get_Name(&own_name));
  RETURN_IF_FAILED(dataset_name->get_Type(&type));
  const MonikerKind* kind = KindOf(type);
  if (!kind) return S_FALSE;

  ComPtr<GdbDatasetName> parent;
  if (kind->parent == Parent::kRasterDataset) {
    ComPtr<GdbRasterBandName> band = dataset_name.Query<GdbRasterBandName>();
    if (band) band->get_RasterDatasetName(parent.put());
    RETURN_IF_NULL(parent.get(), E_FAIL);
  } else if (kind->parent == Parent::kFeatureDataset) {
    parent = ParentNameOf(name, type);
  }
  if (parent) {
    BString parent_name;
    RETURN_IF_FAILED(parent->get_Name(&parent_name));
    AppendParent(*kind, parent_name.view(), path);
  }
  AppendOwnPart(*kind, own_name, path);
  return S_OK;
}

HRESULT BuildMonikerFromDataset(IUnknown* dataset, std::u16string& path) {
  RETURN_IF_NULL(dataset, E_POINTER);
  path += u'/';
  if (ComPtr<GdbWorkspace> workspace = QueryOf<GdbWorkspace>(dataset)) {
    ComPtr<IPropertySet> connection;
    RETURN_IF_FAILED(workspace->get_ConnectionProperties(connection.put()));
    AppendVersionComponent(connection.get(), path);
    return S_OK;
  }
  ComPtr<GdbDataset> live = QueryOf<GdbDataset>(dataset);
  RETURN_IF_NULL(live.get(), E_NOINTERFACE);
  ComPtr<IUnknown> workspace_object;
  if (FAILED(live->get_Workspace(workspace_object.put())) || !workspace_object) return S_FALSE;
  ComPtr<GdbWorkspace> workspace = workspace_object.Query<GdbWorkspace>();
  if (!workspace) return S_FALSE;
  ComPtr<IPropertySet> connection;
  RETURN_IF_FAILED(workspace->get_ConnectionProperties(connection.put()));
  AppendVersionComponent(connection.get(), path);

  BString own_name;
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(live->get_Name(&own_name));
  RETURN_IF_FAILED(live->get_Type(&type));
  const MonikerKind* kind = KindOf(type);
  if (!kind) return S_FALSE;

  BString parent_name;
  bool has_parent = false;
  if (kind->parent == Parent::kRasterDataset) {
    if (ComPtr<GdbDatasetName> raster = RasterOfBand(live.get())) {
      RETURN_IF_FAILED(raster->get_Name(&parent_name));
      has_parent = true;
    }
  } else if (kind->parent == Parent::kFeatureDataset) {
    ComPtr<IUnknown> parent;
    RETURN_IF_FAILED(ParentDatasetOf(dataset, type, parent));
    if (parent) {
      RETURN_IF_FAILED(DatasetNameOf(parent.get(), parent_name));
      has_parent = true;
    }
  }
  if (has_parent) AppendParent(*kind, parent_name.view(), path);
  AppendOwnPart(*kind, own_name, path);
  return S_OK;
}

std::optional<std::u16string> MonikerComponent(std::u16string_view path, std::u16string_view key) {
  const size_t at = path.find(key);
  if (at == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view rest = path.substr(at + key.size());
  return std::u16string(rest.substr(0, rest.find(u'/')));
}

std::u16string FeatureDatasetOfPath(std::u16string_view path) {
  std::optional<std::u16string> named = MonikerComponent(path, u"FD=");
  if (named && !named->empty()) return *named;
  const GPCatalogPath whole(path);
  const std::u16string_view parent = whole.Path();
  std::u16string_view last = GPCatalogPath(parent).File();
  if (last.find(u'=') != std::u16string_view::npos) return {};
  return std::u16string(last);
}

}  // namespace tald::mapping
