// From data elements and catalog items back to the dataset name objects they stand for, and the catalog path an
// element gets from its name.
#include <algorithm>

#include "frame/barrier.h"
#include "mapping/catalog_path_moniker.h"
#include "mapping/gdb_access.h"
#include "mapping/mapper.h"
#include "varnholt/error_codes.h"

namespace tald {

using namespace mapping;

namespace {

// What every name built for a workspace starts from.
struct NameParts {
  ComPtr<GdbWorkspaceName> workspace;
  BString name;
  std::u16string path;
  ComPtr<GdbDatasetName> feature_dataset;  // null when the dataset lies in none
};

HRESULT WorkspaceNameOf(IWorkspace* workspace, ComPtr<GdbWorkspaceName>& name) {
  ComPtr<GdbDataset> dataset = QueryOf<GdbDataset>(workspace);
  RETURN_IF_NULL(dataset.get(), E_NOINTERFACE);
  ComPtr<IName> full_name;
  RETURN_IF_FAILED(dataset->get_FullName(full_name.put()));
  name = full_name.Query<GdbWorkspaceName>();
  RETURN_IF_NULL(name.get(), E_NOINTERFACE);
  return S_OK;
}

// A new name object of a name class; null when it cannot be made.
ComPtr<GdbDatasetName> NewName(REFCLSID clsid) {
  ComPtr<GdbDatasetName> name;
  if (FAILED(CreateAs(clsid, name))) return nullptr;
  return name;
}

HRESULT NameInWorkspace(REFCLSID clsid, std::u16string_view text, GdbWorkspaceName* workspace,
                        ComPtr<GdbDatasetName>& name) {
  name = NewName(clsid);
  RETURN_IF_NULL(name.get(), E_OUTOFMEMORY);
  RETURN_IF_FAILED(name->put_Name(BString(text).get()));
  return name->putref_WorkspaceName(workspace);
}

HRESULT FindFeatureDataset(NameParts& parts) {
  const std::u16string feature_dataset = FeatureDatasetOfPath(parts.path);
  if (feature_dataset.empty()) return S_OK;
  return NameInWorkspace(CLSID_FeatureDatasetName, feature_dataset, parts.workspace.get(), parts.feature_dataset);
}

// A feature class, relationship class, network or topology lies in its feature dataset, or else in the workspace.
template <class KindName>
HRESULT Place(GdbDatasetName* name, const NameParts& parts) {
  if (!parts.feature_dataset) return name->putref_WorkspaceName(parts.workspace.get());
  ComPtr<KindName> kind = QueryOf<KindName>(name);
  RETURN_IF_NULL(kind.get(), E_NOINTERFACE);
  return kind->putref_FeatureDatasetName(parts.feature_dataset.get());
}

template <class KindName>
HRESULT PlaceInFeatureDataset(GdbDatasetName* name, const NameParts& parts) {
  if (!parts.feature_dataset) return E_INVALIDARG;
  return Place<KindName>(name, parts);
}

HRESULT PlaceBand(GdbDatasetName* band, const NameParts& parts) {
  std::optional<std::u16string> raster = MonikerComponent(parts.path, u"RD=");
  if (!raster || raster->empty()) return E_INVALIDARG;
  ComPtr<GdbDatasetName> raster_name;
  RETURN_IF_FAILED(NameInWorkspace(CLSID_RasterDatasetName, *raster, parts.workspace.get(), raster_name));
  ComPtr<GdbRasterBandName> band_name = QueryOf<GdbRasterBandName>(band);
  RETURN_IF_NULL(band_name.get(), E_NOINTERFACE);
  return band_name->putref_RasterDatasetName(raster_name.get());
}

HRESULT HandOut(GdbDatasetName* name, const NameParts& parts, IName** out) {
  RETURN_IF_FAILED(name->put_Name(parts.name.get()));
  return QueryOf<GdbDatasetName>(name).QueryTo(out);
}

HRESULT CopyFeatureClassParts(IDataElement* element, GdbDatasetName* name) {
  ComPtr<IDEFeatureClass> source = QueryOf<IDEFeatureClass>(element);
  ComPtr<GdbFeatureClassName> target = QueryOf<GdbFeatureClassName>(name);
  RETURN_IF_NULL(source.get(), E_NOINTERFACE);
  RETURN_IF_NULL(target.get(), E_NOINTERFACE);
  taldGeometryType shape_type{};
  taldFeatureType feature_type{};
  BString shape_field;
  RETURN_IF_FAILED(source->get_ShapeType(&shape_type));
  RETURN_IF_FAILED(target->put_ShapeType(shape_type));
  RETURN_IF_FAILED(source->get_FeatureType(&feature_type));
  RETURN_IF_FAILED(target->put_FeatureType(feature_type));
  RETURN_IF_FAILED(source->get_ShapeFieldName(&shape_field));
  return target->put_ShapeFieldName(shape_field.get());
}

HRESULT CopyRelationshipParts(IDataElement* element, GdbDatasetName* name) {
  ComPtr<IDERelationshipClassEx> source = QueryOf<IDERelationshipClassEx>(element);
  ComPtr<GdbRelationshipClassName> target = QueryOf<GdbRelationshipClassName>(name);
  if (!source) return S_OK;
  RETURN_IF_NULL(target.get(), E_NOINTERFACE);
  taldRelCardinality cardinality{};
  VARIANT_BOOL attributed = VARIANT_FALSE;
  RETURN_IF_FAILED(source->get_Cardinality(&cardinality));
  RETURN_IF_FAILED(target->put_Cardinality(cardinality));
  RETURN_IF_FAILED(source->get_IsAttributed(&attributed));
  return target->put_IsAttributed(attributed);
}

// The workspace's factory is the one whose new feature classes and tables take the alternate name classes.
bool UsesAlternateNameClasses(IWorkspace* workspace) {
  ComPtr<GdbWorkspace> live = QueryOf<GdbWorkspace>(workspace);
  ComPtr<IUnknown> factory;
  if (!live || FAILED(live->get_WorkspaceFactory(factory.put())) || !factory) return false;
  GUID id{};
  return SUCCEEDED(FactoryClassId(factory.get(), &id)) && IsEqualGUID(id, CLSID_AlternateNamesWorkspaceFactory);
}

// Whether the workspace's geodatabase is at or above a release (major, minor, bugfix in that order).
bool IsAtOrAboveRelease(IWorkspace* workspace, LONG major, LONG minor, LONG bugfix) {
  ComPtr<GdbReleaseInfo> release = QueryOf<GdbReleaseInfo>(workspace);
  LONG have[3] = {};
  if (!release || FAILED(release->get_MajorVersion(&have[0])) || FAILED(release->get_MinorVersion(&have[1])) ||
      FAILED(release->get_BugfixVersion(&have[2]))) {
    return false;
  }
  const LONG want[3] = {major, minor, bugfix};
  return std::lexicographical_compare(have, have + 3, want, want + 3) == false;
}

HRESULT DatasetTypeFromCatalogType(const GUID& catalog_type, taldDatasetType& type) {
  for (const GdbCatalogItemType& known : kGdbCatalogItemTypes) {
    if (IsEqualGUID(known.catalog_type, catalog_type)) {
      type = known.type;
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

// What a catalog item tells of the dataset it will be.
struct ItemFacts {
  LONG value1 = 0;
  LONG value2 = 0;
  BString text1;
  BString text2;
  GUID catalog_type{};
};

HRESULT ReadItem(GdbCatalogItem* item, NameParts& parts, ItemFacts& facts) {
  RETURN_IF_FAILED(item->get_Name(&parts.name));
  BString path;
  RETURN_IF_FAILED(item->get_CatalogPath(&path));
  parts.path = path.str();
  return item->get_CatalogType(&facts.catalog_type);
}

// The item's first `count` values and texts, in their order: each kind reads only those it uses.
HRESULT ReadItemValues(GdbCatalogItem* item, int count, ItemFacts& facts) {
  if (count >= 1) RETURN_IF_FAILED(item->get_Value1(&facts.value1));
  if (count >= 2) RETURN_IF_FAILED(item->get_Value2(&facts.value2));
  if (count >= 3) RETURN_IF_FAILED(item->get_Text1(&facts.text1));
  if (count >= 4) RETURN_IF_FAILED(item->get_Text2(&facts.text2));
  return S_OK;
}

HRESULT NewFeatureClassFromItem(GdbCatalogItem* item, const NameParts& parts, ItemFacts& facts, bool alternate,
                                ComPtr<GdbDatasetName>& name) {
  name = NewName(alternate ? CLSID_AlternateFeatureClassName : CLSID_FeatureClassName);
  RETURN_IF_NULL(name.get(), E_OUTOFMEMORY);
  RETURN_IF_FAILED(Place<GdbFeatureClassName>(name.get(), parts));
  ComPtr<GdbFeatureClassName> feature_class = name.Query<GdbFeatureClassName>();
  RETURN_IF_NULL(feature_class.get(), E_NOINTERFACE);
  RETURN_IF_FAILED(ReadItemValues(item, 4, facts));
  RETURN_IF_FAILED(feature_class->put_FeatureType(static_cast<taldFeatureType>(facts.value1)));
  RETURN_IF_FAILED(feature_class->put_ShapeType(static_cast<taldGeometryType>(facts.value2)));
  RETURN_IF_FAILED(feature_class->put_ShapeFieldName(facts.text1.get()));
  if (facts.text2.empty()) return S_OK;
  ComPtr<GdbDatasetName> topology = NewName(CLSID_TopologyName);
  RETURN_IF_NULL(topology.get(), E_OUTOFMEMORY);
  if (ComPtr<GdbTopologyName> placed = topology.Query<GdbTopologyName>()) {
    RETURN_IF_FAILED(placed->putref_FeatureDatasetName(parts.feature_dataset.get()));
  }
  RETURN_IF_FAILED(topology->put_Name(facts.text2.get()));
  ComPtr<GdbFeatureClassNameTopology> link = name.Query<GdbFeatureClassNameTopology>();
  RETURN_IF_NULL(link.get(), E_NOINTERFACE);
  return link->putref_TopologyName(topology.get());
}

}  // namespace

HRESULT DEMapper::MakeDatasetName(IWorkspace* workspace, IDataElement* element, IName** out) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  RETURN_IF_NULL(out, E_POINTER);
  ComPtr<IDEDataset> dataset = QueryOf<IDEDataset>(element);
  if (!dataset) return E_INVALIDARG;
  *out = nullptr;
  return Barrier([&]() -> HRESULT {
    NameParts parts;
    RETURN_IF_FAILED(WorkspaceNameOf(workspace, parts.workspace));
    taldDatasetType type = taldDTAny;
    RETURN_IF_FAILED(dataset->get_DatasetType(&type));
    RETURN_IF_FAILED(element->get_Name(&parts.name));
    BString path;
    RETURN_IF_FAILED(element->get_CatalogPath(&path));
    parts.path = path.str();
    RETURN_IF_FAILED(FindFeatureDataset(parts));

    ComPtr<GdbDatasetName> name;
    switch (type) {
      case taldDTContainer:
        return parts.workspace.Query<IName>().QueryTo(out);
      case taldDTFeatureDataset:
      case taldDTTable:
      case taldDTRasterDataset:
      case taldDTRasterCatalog: {
        const CLSID& clsid = type == taldDTFeatureDataset  ? CLSID_FeatureDatasetName
                             : type == taldDTTable         ? CLSID_TableName
                             : type == taldDTRasterDataset ? CLSID_RasterDatasetName
                                                           : CLSID_RasterCatalogName;
        RETURN_IF_NULL((name = NewName(clsid)).get(), E_FAIL);
        RETURN_IF_FAILED(name->putref_WorkspaceName(parts.workspace.get()));
        break;
      }
      case taldDTFeatureClass:
        RETURN_IF_NULL((name = NewName(CLSID_FeatureClassName)).get(), E_FAIL);
        RETURN_IF_FAILED(Place<GdbFeatureClassName>(name.get(), parts));
        RETURN_IF_FAILED(CopyFeatureClassParts(element, name.get()));
        break;
      case taldDTGeometricNetwork:
        if (!parts.feature_dataset) return E_INVALIDARG;
        RETURN_IF_NULL((name = NewName(CLSID_GeometricNetworkName)).get(), E_FAIL);
        RETURN_IF_FAILED(PlaceInFeatureDataset<GdbGeometricNetworkName>(name.get(), parts));
        break;
      case taldDTTopology:
        RETURN_IF_NULL((name = NewName(CLSID_TopologyName)).get(), E_FAIL);
        RETURN_IF_FAILED(PlaceInFeatureDataset<GdbTopologyName>(name.get(), parts));
        break;
      case taldDTRelationshipClass:
        RETURN_IF_NULL((name = NewName(CLSID_RelationshipClassName)).get(), E_FAIL);
        RETURN_IF_FAILED(Place<GdbRelationshipClassName>(name.get(), parts));
        if (parts.feature_dataset) RETURN_IF_FAILED(CopyRelationshipParts(element, name.get()));
        break;
      case taldDTRasterBand:
        RETURN_IF_NULL((name = NewName(CLSID_RasterBandName)).get(), E_FAIL);
        RETURN_IF_FAILED(PlaceBand(name.get(), parts));
        break;
      default:
        return MakeNameViaWorkspaceExtensions(workspace, element, type, out);
    }
    return HandOut(name.get(), parts, out);
  });
}

HRESULT DEMapper::MakeNameViaWorkspaceExtensions(IWorkspace* workspace, IDataElement* element, taldDatasetType type,
                                                 IName** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  ComPtr<WorkspaceExtensionManager> manager = QueryOf<WorkspaceExtensionManager>(workspace);
  RETURN_IF_NULL(manager.get(), E_UNEXPECTED);
  ComPtr<DataElementProvider> provider;
  RETURN_IF_FAILED(FindSupportingExtension(manager.get(), -1, 0, type, provider));
  RETURN_IF_NULL(provider.get(), E_FAIL);
  return provider->MakeDatasetName(element, out);
}

HRESULT DEMapper::MakeDatasetNameInWorkspace(IWorkspace* workspace, GdbCatalogItem* item, IName** out) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(item, E_POINTER);
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  ComPtr<GdbCatalogItem> catalog_item = QueryOf<GdbCatalogItem>(item);
  RETURN_IF_NULL(catalog_item.get(), E_NOINTERFACE);
  return Barrier([&]() -> HRESULT {
    if (!IsAtOrAboveRelease(workspace, 2, 4, -4)) {
      ComPtr<IDataElement> element;
      RETURN_IF_FAILED(catalog_item->get_DataElement(element.put()));
      RETURN_IF_NULL(element.get(), kCatalogItemWithoutElement);
      return MakeDatasetName(workspace, element.get(), out);
    }
    NameParts parts;
    ItemFacts facts;
    RETURN_IF_FAILED(WorkspaceNameOf(workspace, parts.workspace));
    RETURN_IF_FAILED(ReadItem(catalog_item.get(), parts, facts));
    RETURN_IF_FAILED(FindFeatureDataset(parts));
    taldDatasetType type = taldDTAny;
    RETURN_IF_FAILED(DatasetTypeFromCatalogType(facts.catalog_type, type));
    const bool alternate = UsesAlternateNameClasses(workspace);

    ComPtr<GdbDatasetName> name;
    const auto make = [&](REFCLSID clsid) {
      name = NewName(clsid);
      return name ? S_OK : E_OUTOFMEMORY;
    };
    switch (type) {
      case taldDTContainer:
        return parts.workspace.Query<IName>().QueryTo(out);
      case taldDTFeatureClass:
        RETURN_IF_FAILED(NewFeatureClassFromItem(catalog_item.get(), parts, facts, alternate, name));
        break;
      case taldDTTable:
        RETURN_IF_FAILED(make(alternate ? CLSID_AlternateTableName : CLSID_TableName));
        RETURN_IF_FAILED(name->putref_WorkspaceName(parts.workspace.get()));
        break;
      case taldDTFeatureDataset:
      case taldDTRasterDataset:
      case taldDTRasterCatalog:
        RETURN_IF_FAILED(make(type == taldDTFeatureDataset  ? CLSID_FeatureDatasetName
                              : type == taldDTRasterDataset ? CLSID_RasterDatasetName
                                                            : CLSID_RasterCatalogName));
        RETURN_IF_FAILED(name->putref_WorkspaceName(parts.workspace.get()));
        break;
      case taldDTGeometricNetwork:
        if (!parts.feature_dataset) return E_INVALIDARG;
        RETURN_IF_FAILED(make(CLSID_GeometricNetworkName));
        RETURN_IF_FAILED(PlaceInFeatureDataset<GdbGeometricNetworkName>(name.get(), parts));
        break;
      case taldDTTopology: {
        if (!parts.feature_dataset) return E_INVALIDARG;
        RETURN_IF_FAILED(make(CLSID_TopologyName));
        RETURN_IF_FAILED(PlaceInFeatureDataset<GdbTopologyName>(name.get(), parts));
        ComPtr<GdbTopologyName2> topology = name.Query<GdbTopologyName2>();
        RETURN_IF_NULL(topology.get(), E_NOINTERFACE);
        RETURN_IF_FAILED(ReadItemValues(catalog_item.get(), 1, facts));
        RETURN_IF_FAILED(topology->put_TopologyID(facts.value1));
        break;
      }
      case taldDTRelationshipClass: {
        RETURN_IF_FAILED(make(CLSID_RelationshipClassName));
        RETURN_IF_FAILED(Place<GdbRelationshipClassName>(name.get(), parts));
        ComPtr<GdbRelationshipClassName> relationship = name.Query<GdbRelationshipClassName>();
        RETURN_IF_NULL(relationship.get(), E_NOINTERFACE);
        RETURN_IF_FAILED(ReadItemValues(catalog_item.get(), 2, facts));
        RETURN_IF_FAILED(relationship->put_Cardinality(static_cast<taldRelCardinality>(facts.value1)));
        RETURN_IF_FAILED(relationship->put_IsAttributed(facts.value2 != 0 ? VARIANT_TRUE : VARIANT_FALSE));
        break;
      }
      case taldDTRasterBand:
        RETURN_IF_FAILED(make(CLSID_RasterBandName));
        RETURN_IF_FAILED(PlaceBand(name.get(), parts));
        break;
      default: {
        ComPtr<WorkspaceExtensionManager> manager = QueryOf<WorkspaceExtensionManager>(workspace);
        RETURN_IF_NULL(manager.get(), E_UNEXPECTED);
        ComPtr<DataElementProvider> provider;
        RETURN_IF_FAILED(FindSupportingExtension(manager.get(), -1, 0, type, provider));
        if (provider) {
          ComPtr<NameBuilderExtension> builder = provider.Query<NameBuilderExtension>();
          RETURN_IF_NULL(builder.get(), E_UNEXPECTED);
          RETURN_IF_FAILED(ReadItemValues(catalog_item.get(), 4, facts));
          return builder->MakeName(parts.name.get(), BString(std::u16string_view(parts.path)).get(), facts.catalog_type,
                                   facts.value1, facts.value2, facts.text1.get(), facts.text2.get(), out);
        }
        RETURN_IF_FAILED(NameInWorkspace(CLSID_FallbackDatasetName, parts.name.view(), parts.workspace.get(), name));
        break;
      }
    }
    return HandOut(name.get(), parts, out);
  });
}

HRESULT DEMapper::SetCatalogPathFromDE(IWorkspace* workspace, IDataElement* element) {
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] {
    ComPtr<IName> name;
    RETURN_IF_FAILED(MakeDatasetName(workspace, element, name.put()));
    std::u16string path;
    RETURN_IF_FAILED(BuildMonikerFromName(name.get(), path));
    return element->put_CatalogPath(BString(std::u16string_view(path)).get());
  });
}

}  // namespace tald
