#include "mapping/mapper.h"

#include "frame/barrier.h"
#include "mapping/catalog_path_moniker.h"
#include "mapping/dataset_types.h"
#include "mapping/fillers.h"
#include "mapping/gdb_access.h"

namespace tald {

using namespace mapping;

namespace {

// Puts the release of the workspace's geodatabase on a workspace element; neither side is required, and a number
// the workspace can't read is left out. The element refusing one it is given is the answer.
HRESULT CopyRelease(IUnknown* workspace, IDataElement* element) {
  ComPtr<GdbReleaseInfo> release = QueryOf<GdbReleaseInfo>(workspace);
  ComPtr<IDEWorkspaceImpl> target = QueryOf<IDEWorkspaceImpl>(element);
  if (!release || !target) return S_OK;
  LONG number = 0;
  if (SUCCEEDED(release->get_MajorVersion(&number))) RETURN_IF_FAILED(target->put_MajorVersion(number));
  if (SUCCEEDED(release->get_MinorVersion(&number))) RETURN_IF_FAILED(target->put_MinorVersion(number));
  if (SUCCEEDED(release->get_BugfixVersion(&number))) RETURN_IF_FAILED(target->put_BugfixVersion(number));
  VARIANT_BOOL current = VARIANT_FALSE;
  if (SUCCEEDED(release->get_CurrentRelease(&current))) RETURN_IF_FAILED(target->put_CurrentRelease(current));
  return S_OK;
}

// Sets the flag for the life of one InitFromDatasetWithExtent and clears it on every way out.
class SkipFlag {
 public:
  SkipFlag(uint8_t& flag, bool skip) : flag_(flag) { flag_ = skip ? 1 : 0; }
  ~SkipFlag() { flag_ = 0; }
  SkipFlag(const SkipFlag&) = delete;
  SkipFlag& operator=(const SkipFlag&) = delete;

 private:
  uint8_t& flag_;
};

}  // namespace

HRESULT DEMapper::ReadChoices(IDEBrowseOptions* options, Choices& choices) {
  RETURN_IF_FAILED(options->get_ExpandType(&choices.expand));
  RETURN_IF_FAILED(options->get_RetrieveFullProperties(&choices.full));
  RETURN_IF_FAILED(options->get_RetrieveMetadata(&choices.metadata));
  return options->get_RetrieveContingentValues(&choices.contingent);
}

HRESULT DEMapper::MakeChildBrowseOptions(const Choices& parent, ComPtr<IDEBrowseOptions>& options) {
  ComPtr<IDEBrowseOptions> made;
  RETURN_IF_FAILED(NewBrowseOptions(made));
  RETURN_IF_FAILED(made->put_RetrieveFullProperties(parent.full));
  RETURN_IF_FAILED(made->put_RetrieveMetadata(parent.metadata));
  RETURN_IF_FAILED(
      made->put_ExpandType(parent.expand == taldDEExpandDescendants ? taldDEExpandDescendants : taldDEExpandNone));
  RETURN_IF_FAILED(made->put_RetrieveContingentValues(parent.contingent));
  options = std::move(made);
  return S_OK;
}

HRESULT DEMapper::CreateDataElement(taldDatasetType type, IDataElement** element) {
  RETURN_IF_NULL(element, E_POINTER);
  *element = nullptr;
  if (type < 1 || type > 43) return E_FAIL;
  return Barrier([&] { return CreateElementForType(type, element); });
}

HRESULT DEMapper::MapWorkspace(IWorkspace* workspace, IDEBrowseOptions* options, IDataElement** element) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(options, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  *element = nullptr;
  return Barrier([&] {
    ComPtr<IDataElement> made;
    RETURN_IF_FAILED(CreateDataElement(taldDTContainer, made.put()));
    RETURN_IF_NULL(made.get(), E_FAIL);
    VARIANT_BOOL full = VARIANT_FALSE;
    RETURN_IF_FAILED(options->get_RetrieveFullProperties(&full));
    ComPtr<GdbDataset> dataset = QueryOf<GdbDataset>(workspace);
    if (full != VARIANT_FALSE) {
      RETURN_IF_FAILED(InitFromDataset(dataset.get(), options, made.get()));
    } else {
      RETURN_IF_NULL(dataset.get(), E_NOINTERFACE);
      ComPtr<IName> name;
      RETURN_IF_FAILED(dataset->get_FullName(name.put()));
      RETURN_IF_FAILED(InitFromName(name.get(), options, made.get()));
    }
    RETURN_IF_FAILED(CopyRelease(workspace, made.get()));
    *element = made.Detach();
    return S_OK;
  });
}

HRESULT DEMapper::MapDataset(IUnknown* input, IDEBrowseOptions* options, IDataElement** element) {
  RETURN_IF_NULL(input, E_POINTER);
  RETURN_IF_NULL(options, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  *element = nullptr;
  return Barrier([&] {
    ComPtr<GdbDataset> dataset = QueryOf<GdbDataset>(input);
    ComPtr<GdbDatasetName> name = QueryOf<GdbDatasetName>(input);
    if (!dataset && !name) return E_INVALIDARG;
    VARIANT_BOOL full = VARIANT_FALSE;
    RETURN_IF_FAILED(options->get_RetrieveFullProperties(&full));
    if (!name && full == VARIANT_FALSE) return E_INVALIDARG;
    if (!dataset && full != VARIANT_FALSE) return E_INVALIDARG;
    ComPtr<IDataElement> made;
    HRESULT hr = S_OK;
    if (dataset) hr = MapLiveDataset(dataset.get(), options, made);
    RETURN_IF_FAILED(hr);
    if (name) hr = MapDatasetName(name.get(), options, made);
    RETURN_IF_FAILED(hr);
    *element = made.Detach();
    return hr;
  });
}

HRESULT DEMapper::MapLiveDataset(GdbDataset* dataset, IDEBrowseOptions* options, ComPtr<IDataElement>& element) {
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(dataset->get_Type(&type));
  if (BuildsOwnElement(type)) {
    ComPtr<DataElementSource> source = QueryOf<DataElementSource>(dataset);
    RETURN_IF_NULL(source.get(), E_FAIL);
    ComPtr<IUnknown> own;
    RETURN_IF_FAILED(source->get_DataElement(own.put()));
    element = own.Query<IDataElement>();
  } else {
    if (type == taldDTTable) {
      BString name;
      RETURN_IF_FAILED(dataset->get_Name(&name));
      type = DatasetTypeForTableFile(name.view());
    }
    RETURN_IF_FAILED(CreateDataElement(type, element.put()));
  }
  return InitFromDataset(dataset, options, element.get());
}

HRESULT DEMapper::MapDatasetName(GdbDatasetName* name, IDEBrowseOptions* options, ComPtr<IDataElement>& element) {
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(name->get_Type(&type));
  if (type == taldDTTable) {
    BString text;
    RETURN_IF_FAILED(name->get_Name(&text));
    type = DatasetTypeForTableFile(text.view());
  }
  element = nullptr;
  RETURN_IF_FAILED(CreateDataElement(type, element.put()));
  ComPtr<IName> as_name = QueryOf<IName>(name);
  RETURN_IF_NULL(as_name.get(), E_NOINTERFACE);
  return InitFromName(as_name.get(), options, element.get());
}

HRESULT DEMapper::InitFromDatasetWithExtent(GdbDataset* dataset, IDEBrowseOptions* options, IEnvelope* extent,
                                            IDataElement* element) {
  RETURN_IF_NULL(dataset, E_POINTER);
  RETURN_IF_NULL(options, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(element->put_FullPropsRetrieved(VARIANT_TRUE));
    VARIANT_BOOL extended = VARIANT_TRUE;
    options->get_RetrieveExtendedProperties(&extended);
    const SkipFlag skip(skip_extended_, extended == VARIANT_FALSE);
    const HRESULT hr = FillFullProperties(dataset, element, extent);
    if (FAILED(hr) || !Extended()) return hr;
    return RetrieveOptionalParts(dataset, options, element);
  });
}

// Contingent values, metadata and children, each only when the options ask for it.
HRESULT DEMapper::RetrieveOptionalParts(GdbDataset* dataset, IDEBrowseOptions* options, IDataElement* element) {
  VARIANT_BOOL wanted = VARIANT_FALSE;
  RETURN_IF_FAILED(options->get_RetrieveContingentValues(&wanted));
  ComPtr<IDETableContingentValues> target = QueryOf<IDETableContingentValues>(element);
  ComPtr<ContingentValueSource> source = QueryOf<ContingentValueSource>(dataset);
  if (wanted != VARIANT_FALSE && target && source) {
    ComPtr<IContingentValueSet> values;
    RETURN_IF_FAILED(source->get_ContingentValues(values.put()));
    if (values) target->put_ContingentValues(values.get());  // optional for the elements of other components
  }
  RETURN_IF_FAILED(options->get_RetrieveMetadata(&wanted));
  if (wanted != VARIANT_FALSE) RETURN_IF_FAILED(InitMetadata(dataset, element));
  taldDEExpand expand = taldDEExpandNone;
  RETURN_IF_FAILED(options->get_ExpandType(&expand));
  if (expand == taldDEExpandNone) return S_OK;
  RETURN_IF_FAILED(ExpandChildren(dataset, options, element));
  return S_OK;
}

HRESULT DEMapper::FillFullProperties(GdbDataset* dataset, IDataElement* element, IEnvelope* extent) {
  RETURN_IF_FAILED(InitNameAndCatalogPath(dataset, element));
  if (!QueryOf<IDEWorkspace>(element)) {
    if (QueryOf<IDEDataset>(element)) RETURN_IF_FAILED(InitDatasetProperties(dataset, element));
    RETURN_IF_FAILED(FillGeoStep(dataset, element, extent));
    RETURN_IF_FAILED(FillPropertiesByInterface(dataset, element));
    return S_OK;
  }
  ComPtr<GdbWorkspace> workspace = QueryOf<GdbWorkspace>(dataset);
  RETURN_IF_NULL(workspace.get(), E_INVALIDARG);
  RETURN_IF_FAILED(FillGeoStep(dataset, element, extent));
  return FillWorkspaceProperties(workspace.get(), element);
}

HRESULT DEMapper::FillGeoStep(GdbDataset* dataset, IDataElement* element, IEnvelope* extent) {
  if (!QueryOf<IDEGeoDataset>(element) || !Extended()) return S_OK;
  ComPtr<GdbGeoDataset> geo = QueryOf<GdbGeoDataset>(dataset);
  return InitGeoDatasetPropertiesWithExtent(geo.get(), extent, element);
}

HRESULT DEMapper::InitNameAndCatalogPath(GdbDataset* dataset, IDataElement* element) {
  RETURN_IF_NULL(dataset, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] {
    std::u16string path;
    RETURN_IF_FAILED(BuildMonikerFromDataset(dataset, path));
    RETURN_IF_FAILED(element->put_CatalogPath(BString(std::u16string_view(path)).get()));
    BString name;
    RETURN_IF_FAILED(dataset->get_Name(&name));
    return element->put_Name(name.get());
  });
}

HRESULT DEMapper::InitDatasetProperties(GdbDataset* dataset, IDataElement* element) {
  RETURN_IF_NULL(dataset, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  ComPtr<IDEDataset3> target = QueryOf<IDEDataset3>(element);
  if (!target) return S_OK;
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(dataset->get_Type(&type));
  RETURN_IF_FAILED(target->put_DatasetType(type));
  if (!Extended()) return S_OK;
  VARIANT_BOOL registered = VARIANT_FALSE;
  if (ComPtr<GdbVersionedObject> versioned = QueryOf<GdbVersionedObject>(dataset)) {
    RETURN_IF_FAILED(versioned->get_IsRegisteredAsVersioned(&registered));
    RETURN_IF_FAILED(target->put_CanVersion(VARIANT_TRUE));
  }
  // Elements of other components come here too: they may keep no versioning model or change tracking.
  if (registered != VARIANT_FALSE) {
    const bool branch = QueryOf<GdbVersioningModelMarker>(dataset) != nullptr;
    target->put_VersioningModel(static_cast<taldVersioningModel>(branch ? 1 : 0));
    return S_OK;
  }
  target->put_VersioningModel(static_cast<taldVersioningModel>(2));
  if (ComPtr<GdbChangeTracking> tracking = QueryOf<GdbChangeTracking>(dataset)) {
    VARIANT_BOOL tracked = VARIANT_FALSE;
    if (SUCCEEDED(tracking->get_ChangeTracked(&tracked))) target->put_ChangeTracked(tracked);
  }
  return S_OK;
}

HRESULT DEMapper::InitGeoDatasetPropertiesWithExtent(GdbGeoDataset* geo_dataset, IEnvelope* extent,
                                                     IDataElement* element) {
  RETURN_IF_NULL(geo_dataset, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  ComPtr<IDEGeoDataset> target = QueryOf<IDEGeoDataset>(element);
  if (!target) return S_OK;
  return Barrier([&] {
    ComPtr<ISpatialReference> reference;
    RETURN_IF_FAILED(geo_dataset->get_SpatialReference(reference.put()));
    if (reference) RETURN_IF_FAILED(target->putref_SpatialReference(reference.get()));
    ComPtr<IEnvelope> put = extent;
    if (!put && (QueryOf<ExtentlessDataset>(geo_dataset) || QueryOf<ExtentlessDataset2>(geo_dataset))) {
      CreateAs(CLSID_Envelope, put);
    } else if (!put) {
      RETURN_IF_FAILED(geo_dataset->get_Extent(put.put()));
    }
    if (put) RETURN_IF_FAILED(target->putref_Extent(put.get()));
    return S_OK;
  });
}

HRESULT DEMapper::FillPropertiesByInterface(GdbDataset* dataset, IDataElement* element) {
  if (Extended() && QueryOf<IDERelationshipClassEx>(element)) {
    ComPtr<IRelationshipClass> relationship = QueryOf<IRelationshipClass>(dataset);
    RETURN_IF_FAILED(FillRelationshipClassProperties(relationship.get(), element));
  }
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(dataset->get_Type(&type));
  if (QueryOf<IDETable>(element) && type != taldDTRasterBand) {
    if (ComPtr<GdbObjectClass> object_class = QueryOf<GdbObjectClass>(dataset)) {
      RETURN_IF_FAILED(FillTableProperties(object_class.get(), element, Extended(), false));
    }
  }
  if (QueryOf<IDEFeatureClass>(element)) {
    if (ComPtr<GdbFeatureClass> feature_class = QueryOf<GdbFeatureClass>(dataset)) {
      RETURN_IF_FAILED(FillFeatureClassProperties(feature_class.get(), element, Extended()));
    }
  }
  if (!Extended()) return S_OK;
  return FillControllerParts(type, dataset, element);
}

// The network, the feature dataset's identifier, the topology, then what the by-type dispatch adds.
HRESULT DEMapper::FillControllerParts(taldDatasetType type, GdbDataset* dataset, IDataElement* element) {
  ComPtr<GdbGeometricNetwork> network = QueryOf<GdbGeometricNetwork>(dataset);
  if (network && QueryOf<IDEGeometricNetwork>(element)) {
    RETURN_IF_FAILED(FillGeometricNetworkProperties(network.get(), element));
  }
  ComPtr<GdbDatasetIdentity> identity = QueryOf<GdbDatasetIdentity>(dataset);
  ComPtr<IDEDataset> target = QueryOf<IDEDataset>(element);
  if (identity && target && QueryOf<IDEFeatureDataset>(element)) {
    LONG id = 0;
    if (SUCCEEDED(identity->get_DatasetID(&id))) RETURN_IF_FAILED(target->put_DSID(id));
  }
  ComPtr<GdbTopology> topology = QueryOf<GdbTopology>(dataset);
  if (topology && QueryOf<IDETopology>(element)) RETURN_IF_FAILED(FillTopologyProperties(topology.get(), element));
  switch (type) {
    case taldDTContainer:
    case taldDTFeatureDataset:
    case taldDTFeatureClass:
    case taldDTGeometricNetwork:
    case taldDTTopology:
    case taldDTTable:
    case taldDTRelationshipClass:
    case taldDTRasterCatalog:
      return S_OK;
    default:
      return RetrieveFullPropertiesByType(type, dataset, element);
  }
}

HRESULT DEMapper::RetrieveFullPropertiesByType(taldDatasetType type, GdbDataset* dataset, IDataElement* element) {
  RETURN_IF_NULL(dataset, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&]() -> HRESULT {
    switch (type) {
      case taldDTFeatureClass:
        return FillFeatureClassProperties(QueryOf<GdbFeatureClass>(dataset).get(), element, Extended());
      case taldDTGeometricNetwork:
        return FillGeometricNetworkProperties(QueryOf<GdbGeometricNetwork>(dataset).get(), element);
      case taldDTTopology:
        return FillTopologyProperties(QueryOf<GdbTopology>(dataset).get(), element);
      case taldDTTable:
        return FillTableProperties(QueryOf<GdbObjectClass>(dataset).get(), element, Extended(), !Extended());
      case taldDTRelationshipClass:
        return FillRelationshipClassProperties(QueryOf<IRelationshipClass>(dataset).get(), element);
      case taldDTRasterCatalog:
        return S_OK;
      default:
        break;
    }
    if (const char16_t* provider_text = FullPropertiesProvider(type)) {
      ComPtr<DataElementProvider> provider;
      RETURN_IF_FAILED(OpenProvider(provider_text, provider));
      return provider->RetrieveFullProperties(type, dataset, element);
    }
    return FillByWorkspaceExtensions(type, dataset, element);
  });
}

// The first extension of the dataset's workspace that handles the code fills the element.
HRESULT DEMapper::FillByWorkspaceExtensions(taldDatasetType type, GdbDataset* dataset, IDataElement* element) {
  ComPtr<IUnknown> workspace;
  if (FAILED(dataset->get_Workspace(workspace.put())) || !workspace) return S_OK;
  ComPtr<WorkspaceExtensionManager> manager = workspace.Query<WorkspaceExtensionManager>();
  if (!manager) return S_OK;
  HRESULT last = S_OK;
  ComPtr<DataElementProvider> provider;
  RETURN_IF_FAILED(FindSupportingExtension(manager.get(), -1, -1, type, provider, &last));
  if (!provider) return last;
  return provider->RetrieveFullProperties(type, dataset, element);
}

HRESULT DEMapper::FillWorkspaceProperties(GdbWorkspace* workspace, IDataElement* element) {
  ComPtr<IDEWorkspace> target = QueryOf<IDEWorkspace>(element);
  RETURN_IF_NULL(target.get(), E_FAIL);
  taldWorkspaceType type{};
  RETURN_IF_FAILED(workspace->get_Type(&type));
  RETURN_IF_FAILED(target->put_WorkspaceType(type));
  BString progid;
  RETURN_IF_FAILED(GetFactoryProgID(workspace, progid));
  RETURN_IF_FAILED(target->put_WorkspaceFactoryProgID(progid.get()));
  ComPtr<IPropertySet> connection;
  RETURN_IF_FAILED(workspace->get_ConnectionProperties(connection.put()));
  RETURN_IF_FAILED(target->putref_ConnectionProperties(connection.get()));
  ComPtr<IArray> domains;
  RETURN_IF_FAILED(GetWorkspaceDomains(workspace, domains));
  if (domains) RETURN_IF_FAILED(target->putref_Domains(domains.get()));
  return S_OK;
}

// The ProgID of the workspace's factory; empty, and no failure, when the system knows none for it.
HRESULT DEMapper::GetFactoryProgID(GdbWorkspace* workspace, BString& progid) {
  progid.Clear();
  ComPtr<IUnknown> factory;
  RETURN_IF_FAILED(workspace->get_WorkspaceFactory(factory.put()));
  GUID id{};
  RETURN_IF_FAILED(FactoryClassId(factory.get(), &id));
  LPOLESTR text = nullptr;
  if (FAILED(::ProgIDFromCLSID(id, &text))) return S_OK;
  progid = BString(std::u16string_view(platform::u16(text)));  // a task-memory text, not a BSTR
  ::CoTaskMemFree(text);
  return S_OK;
}

HRESULT DEMapper::GetWorkspaceDomains(GdbWorkspace* workspace, ComPtr<IArray>& domains) {
  domains = nullptr;
  ComPtr<GdbWorkspaceDomains> source = QueryOf<GdbWorkspaceDomains>(workspace);
  ComPtr<GdbEnumObject> items;
  if (!source || FAILED(source->get_Domains(items.put())) || !items) return S_OK;
  ComPtr<IArray> array;
  RETURN_IF_FAILED(NewObjectArray(array));
  RETURN_IF_FAILED(CollectEnumeratorItems(items.get(), array.get()));
  domains = std::move(array);
  return S_OK;
}

HRESULT DEMapper::InitMetadata(IUnknown* source, IDataElement* element) {
  return Barrier([&] {
    ComPtr<IPropertySet> metadata;
    if (ComPtr<WorkspaceMetadataSource> documents = QueryOf<WorkspaceMetadataSource>(source)) {
      ComPtr<GdbWorkspace> workspace = QueryOf<GdbWorkspace>(source);
      RETURN_IF_NULL(workspace.get(), E_POINTER);
      BString path;
      RETURN_IF_FAILED(workspace->get_PathName(&path));
      RETURN_IF_FAILED(documents->GetMetadata(2, FilePart(path.view()).get(), metadata.put()));
    }
    if (ComPtr<IMetadata> own = QueryOf<IMetadata>(source)) RETURN_IF_FAILED(own->get_Metadata(metadata.put()));
    ComPtr<IMetadata> target = QueryOf<IMetadata>(element);
    if (!target) return S_OK;
    RETURN_IF_FAILED(target->put_Metadata(metadata.get()));
    return element->put_MetadataRetrieved(VARIANT_TRUE);
  });
}

}  // namespace tald
