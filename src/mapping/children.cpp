// Child expansion from live containers and from names, and filling an element from a name without opening it.
#include "frame/barrier.h"
#include "mapping/catalog_path_moniker.h"
#include "mapping/dataset_types.h"
#include "mapping/gdb_access.h"
#include "mapping/mapper.h"
#include "varnholt/error_codes.h"

namespace tald {

using namespace mapping;

namespace {

// Container kinds whose subsets are not children.
bool KeepsChildrenToItself(taldDatasetType type) {
  // The kinds are compared by their raw numbers, hence the cast to int32_t. A container of type 7,
  // for example, gives true, and ExpandChildren then stops right after marking the element as
  // expanded, so neither subsets nor extension datasets are read for it. Any number that isn't
  // listed gives false and the expansion goes on.
  switch (static_cast<int32_t>(type)) {
    case 7:
    case 8:
    case 16:
    case 19:
    case 20:
    case 22:
    case 33:
    case 35:
    case 38:
    case 42:
    case 43:
      return true;
    default:
      return false;
  }
}

// A feature dataset the caller may not see is no child: a permission failure, or flags without bit 0.
HRESULT MayBrowse(IUnknown* name, bool& visible) {
  visible = true;
  ComPtr<DatasetNamePermissions> permissions = QueryOf<DatasetNamePermissions>(name);
  // A name that isn't a dataset name, or that can't report permissions, counts as visible, so only
  // an explicit refusal hides a feature dataset.
  if (!QueryOf<GdbDatasetName>(name) || !permissions) return S_OK;
  LONG flags = 0;
  const HRESULT hr = permissions->get_Permissions(&flags);
  // Only this one failure code means "hidden" and is turned into S_OK. Any other failure goes back
  // to the caller, where it ends the whole listing instead of dropping a single child.
  if (hr == kGdbNoPermission) {
    visible = false;
    return S_OK;
  }
  RETURN_IF_FAILED(hr);
  // Only bit 0 decides: flags of 3 (binary 11) keep the dataset visible, flags of 2 (binary 10)
  // hide it.
  visible = (flags & 1) != 0;
  return S_OK;
}

// Whether the user may read both tables a relationship class relates.
bool HasPermissionsOnRelatedTables(IRelationshipClass* relationship) {
  if (!relationship) return false;
  ComPtr<IUnknown> origin;
  ComPtr<IUnknown> destination;
  // Any failure to fetch either class counts as no permission, not just a permission error, and so
  // does a success that hands back no object. The destination is not asked for once the origin has
  // failed.
  return SUCCEEDED(relationship->get_OriginClass(origin.put())) && origin &&
         SUCCEEDED(relationship->get_DestinationClass(destination.put())) && destination;
}

// Opens the workspace a name stands for through the name's own factory and connection properties.
// The output is cleared first, so a failed call never leaves an earlier workspace in it. S_OK
// alone doesn't prove there is a workspace: when the opened object doesn't offer GdbWorkspace the
// output stays null.
HRESULT OpenWorkspaceFromName(GdbWorkspaceName* name, ComPtr<GdbWorkspace>& workspace) {
  workspace = nullptr;
  ComPtr<IPropertySet> connection;
  name->get_ConnectionProperties(connection.put());
  ComPtr<IUnknown> factory;
  RETURN_IF_FAILED(name->get_WorkspaceFactory(factory.put()));
  RETURN_IF_NULL(factory.get(), E_POINTER);
  ComPtr<IUnknown> opened;
  RETURN_IF_FAILED(FactoryOf(factory.get())->Open(connection.get(), 0, opened.put()));
  workspace = opened.Query<GdbWorkspace>();
  return S_OK;
}

// Walks the extensions of a workspace whose datasets count as children, in index order, each fetched only when
// the walk reaches it; the first failure ends the walk before any later extension is fetched.
template <class Visit>
HRESULT WalkChildExtensions(IUnknown* workspace, Visit&& visit) {
  // ExpandChildren passes any kind of container here, not just workspaces. One without an
  // extension manager simply has no extension children, which is a success.
  ComPtr<WorkspaceExtensionManager> manager = QueryOf<WorkspaceExtensionManager>(workspace);
  if (!manager) return S_OK;
  return WalkExtensions(manager.get(), -1, 0, [&](IUnknown* extension) -> HRESULT {
    ComPtr<ExtensionDatasetContainer> container = QueryOf<ExtensionDatasetContainer>(extension);
    // An extension takes part only if it can hold datasets and doesn't carry the ExcludedExtension
    // interface. The others are passed over and the walk goes on.
    if (!container || QueryOf<ExcludedExtension>(extension)) return S_OK;
    // Failures leave the walk, while any success code the visitor gives, S_FALSE included, is
    // turned into S_OK on the next line, so the walk itself only sees S_OK or a failure.
    RETURN_IF_FAILED(visit(container.get()));
    return S_OK;
  });
}

// Toolbox extensions are left out when the container's subsets already list its toolboxes.
bool ListsToolboxes(ExtensionDatasetContainer* extension) {
  ComPtr<DataElementProvider> provider = QueryOf<DataElementProvider>(extension);
  return provider && Supports(provider.get(), taldDTToolbox);
}

}  // namespace

// Fills the element's children from an open container in three steps that share one array: the
// container's own subsets, then datasets of workspace extensions, then datasets a class extension
// keeps beside a feature class. The array reaches the element only after all three have succeeded,
// so a failure on the way leaves the element without a partial list, though already marked as
// expanded.
HRESULT DEMapper::ExpandChildren(GdbDataset* container, IDEBrowseOptions* options, IDataElement* element) {
  RETURN_IF_NULL(container, E_POINTER);
  RETURN_IF_NULL(options, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] {
    Choices choices;
    RETURN_IF_FAILED(ReadChoices(options, choices));
    if (choices.expand == taldDEExpandNone) return S_OK;
    // The mark is set before the container's type is looked at, so kinds that keep their children
    // to themselves, and containers that turn out to be empty, still count as expanded. With
    // taldDEExpandNone the method has already returned and the mark is left alone.
    RETURN_IF_FAILED(element->put_ChildrenExpanded(VARIANT_TRUE));
    taldDatasetType type = taldDTAny;
    container->get_Type(&type);
    if (KeepsChildrenToItself(type)) return S_OK;
    ComPtr<GdbEnumDataset> subsets;
    // A container that can't list its subsets is treated as having none. The extension steps below
    // still run, so the failure doesn't end the expansion.
    if (FAILED(container->get_Subsets(subsets.put()))) subsets = nullptr;
    ComPtr<IDEBrowseOptions> child_options;
    RETURN_IF_FAILED(MakeChildBrowseOptions(choices, child_options));
    ComPtr<IArray> children;
    RETURN_IF_FAILED(NewObjectArray(children));
    // The marker on the enumeration tells AddExtensionChildren that toolboxes are already among
    // the subsets; without it they would be taken from the extensions. It is read from the
    // enumeration, so it has to be worked out while `subsets` is at hand.
    const bool marked = subsets && subsets.Query<SubsetEnumerationMarker>();
    if (subsets) RETURN_IF_FAILED(AddChildrenFromDatasets(subsets.get(), child_options.get(), children.get()));
    RETURN_IF_FAILED(AddExtensionChildren(container, marked, child_options.get(), children.get()));
    RETURN_IF_FAILED(AddClassExtensionChildren(container, children.get()));
    LONG count = 0;
    children->get_Count(&count);
    // With no children found the element's Children property isn't touched at all, so a reader has
    // to expect it unset, not an empty array.
    if (count > 0) RETURN_IF_FAILED(element->putref_Children(children.get()));
    return S_OK;
  });
}

HRESULT DEMapper::AddChildrenFromDatasets(GdbEnumDataset* datasets, IDEBrowseOptions* options, IArray* children) {
  // The enumeration may have been moved on before it came here, so it is put back to its start;
  // otherwise datasets already passed would be missing from the list.
  datasets->Reset();
  for (;;) {
    ComPtr<GdbDataset> dataset;
    // Any answer but S_OK ends the list as a success, be it the normal end or a failure of the
    // enumerator. S_OK with a null dataset is different and is reported as E_POINTER.
    if (datasets->Next(dataset.put()) != S_OK) return S_OK;
    RETURN_IF_NULL(dataset.get(), E_POINTER);
    RETURN_IF_FAILED(AddChildFromDataset(dataset.get(), options, children));
  }
}

HRESULT DEMapper::AddChildFromDataset(GdbDataset* dataset, IDEBrowseOptions* options, IArray* children) {
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(dataset->get_Type(&type));
  // Feature datasets are the only kind checked for visibility here. The permissions are read from
  // the dataset's name, so the full name has to be fetched first. A hidden one is skipped with
  // S_OK and its siblings are still listed.
  if (type == taldDTFeatureDataset) {
    ComPtr<IName> name;
    dataset->get_FullName(name.put());
    bool visible = true;
    RETURN_IF_FAILED(MayBrowse(name.get(), visible));
    if (!visible) return S_OK;
  }
  ComPtr<IDataElement> child;
  const HRESULT created = CreateDataElement(type, child.put());
  RETURN_IF_FAILED(created);
  // S_FALSE is a success code, so it passes the check above and has to be tested by itself: a kind
  // for which no element is made is left out without ending the list.
  if (created == S_FALSE || !child) return S_OK;
  const HRESULT filled = InitFromDataset(dataset, options, child.get());
  // A relationship class that reports itself unavailable is dropped from the list. The same code
  // from any other kind of dataset is a real failure and ends the listing, which is why the type
  // is tested too.
  if (filled == kGdbRelationshipClassUnavailable && type == taldDTRelationshipClass) return S_OK;
  RETURN_IF_FAILED(filled);
  // The child is added only once it is completely filled, so the array never holds a half-filled
  // element.
  return children->Add(child.get());
}

HRESULT DEMapper::AddChildrenFromNames(GdbEnumDatasetName* names, IDEBrowseOptions* options, IArray* children) {
  names->Reset();
  for (;;) {
    ComPtr<GdbDatasetName> name;
    if (names->Next(name.put()) != S_OK) return S_OK;
    RETURN_IF_NULL(name.get(), E_POINTER);
    RETURN_IF_FAILED(AddChildFromName(name.get(), options, children));
  }
}

// The counterpart of AddChildFromDataset for names. Once the checks are passed it calls
// InitFromName, which calls ExpandNameChildren, which comes back here for each name below. Each
// level runs with the options MakeChildBrowseOptions derived from its parent's choices, so those
// options decide how deep the recursion goes.
HRESULT DEMapper::AddChildFromName(GdbDatasetName* name, IDEBrowseOptions* options, IArray* children) {
  taldDatasetType type = taldDTAny;
  RETURN_IF_FAILED(name->get_Type(&type));
  ComPtr<IName> as_name = QueryOf<IName>(name);
  RETURN_IF_NULL(as_name.get(), E_NOINTERFACE);
  if (type == taldDTFeatureDataset) {
    bool visible = true;
    RETURN_IF_FAILED(MayBrowse(name, visible));
    if (!visible) return S_OK;
  }
  // Relationship classes are the one kind this method opens itself, because the name alone doesn't
  // show whether both related tables can be read. If the open fails or either table can't be had,
  // the class is skipped with S_OK and the rest of the list goes on.
  if (type == taldDTRelationshipClass) {
    ComPtr<IUnknown> opened;
    if (FAILED(as_name->Open(opened.put())) || !opened) return S_OK;
    if (!HasPermissionsOnRelatedTables(opened.Query<IRelationshipClass>().get())) return S_OK;
  }
  ComPtr<IDataElement> child;
  const HRESULT created = CreateDataElement(type, child.put());
  RETURN_IF_FAILED(created);
  if (created == S_FALSE || !child) return S_OK;
  RETURN_IF_FAILED(InitFromName(as_name.get(), options, child.get()));
  return children->Add(child.get());
}

// `subsets` doesn't say whether the container has subsets but whether their enumeration carried
// the marker. When it is true, extensions that support toolboxes are skipped, so that no toolbox
// is listed twice.
HRESULT DEMapper::AddExtensionChildren(IUnknown* workspace, bool subsets, IDEBrowseOptions* options, IArray* children) {
  return WalkChildExtensions(workspace, [&](ExtensionDatasetContainer* extension) -> HRESULT {
    if (subsets && ListsToolboxes(extension)) return S_OK;
    ComPtr<GdbEnumDataset> datasets;
    RETURN_IF_FAILED(extension->get_Datasets(1, datasets.put()));
    return datasets ? AddChildrenFromDatasets(datasets.get(), options, children) : S_OK;
  });
}

// Works on names, so no dataset is asked for, and it makes no exception for toolbox extensions as
// AddExtensionChildren does.
HRESULT DEMapper::AddExtensionNameChildren(IUnknown* workspace, IDEBrowseOptions* options, IArray* children) {
  return WalkChildExtensions(workspace, [&](ExtensionDatasetContainer* extension) -> HRESULT {
    ComPtr<GdbEnumDatasetName> names;
    RETURN_IF_FAILED(extension->get_DatasetNames(1, names.put()));
    return names ? AddChildrenFromNames(names.get(), options, children) : S_OK;
  });
}

// The datasets a class extension keeps beside a feature class. Whatever the geodatabase or the extension can't give
// ends it quietly; a child that can't be added to the array, or options that refuse a value, are the answer.
HRESULT DEMapper::AddClassExtensionChildren(GdbDataset* container, IArray* children) {
  // Only feature classes can have such datasets; for any other container this step is a quiet
  // success.
  if (!QueryOf<GdbFeatureClass>(container)) return S_OK;
  ComPtr<IUnknown> workspace;
  container->get_Workspace(workspace.put());
  ComPtr<WorkspaceExtensionFinder> finder = workspace.Query<WorkspaceExtensionFinder>();
  ComPtr<IUID> id;
  if (!finder || FAILED(CreateAs(CLSID_UID, id))) return S_OK;
  ComPtr<IUIDGuid> id_value = id.Query<IUIDGuid>();
  if (!id_value || FAILED(id_value->SetGuid(&kClassExtensionDatasetsId, 0))) return S_OK;
  ComPtr<IUnknown> extension;
  if (FAILED(finder->FindExtension(id.get(), extension.put()))) return S_OK;
  ComPtr<ClassExtensionDatasetSource> source = extension.Query<ClassExtensionDatasetSource>();
  ComPtr<DataElementProvider> provider = extension.Query<DataElementProvider>();
  ComPtr<GdbEnumDatasetName> names;
  if (!source || !provider || FAILED(source->get_DatasetNames(container, names.put())) || !names) return S_OK;
  ComPtr<IDEBrowseOptions> options;
  // These children don't follow the caller's browse options. They get fresh ones that always ask
  // for full properties and metadata and never expand further, so this step can't recurse through
  // its children.
  if (FAILED(NewBrowseOptions(options))) return S_OK;
  RETURN_IF_FAILED(options->put_RetrieveFullProperties(VARIANT_TRUE));
  RETURN_IF_FAILED(options->put_RetrieveMetadata(VARIANT_TRUE));
  RETURN_IF_FAILED(options->put_ExpandType(taldDEExpandNone));
  names->Reset();
  for (;;) {
    ComPtr<GdbDatasetName> name;
    if (names->Next(name.put()) != S_OK) return S_OK;
    // A name that opens to no dataset is passed over; a child that can't be made ends the list.
    ComPtr<IUnknown> opened;
    if (ComPtr<IName> as_name = name.Query<IName>()) as_name->Open(opened.put());
    ComPtr<GdbDataset> dataset = opened.Query<GdbDataset>();
    if (!dataset) continue;
    taldDatasetType type = taldDTAny;
    dataset->get_Type(&type);
    ComPtr<IDataElement> child;
    // The comparison is with S_OK, so S_FALSE, for a kind without an element, ends the list here,
    // whereas AddChildFromDataset would just skip it. The extension's RetrieveFullProperties comes
    // last because it works on an element InitFromDataset has already filled. Children added in
    // earlier rounds stay in the array.
    if (CreateDataElement(type, child.put()) != S_OK ||
        FAILED(InitFromDataset(dataset.get(), options.get(), child.get())) ||
        FAILED(provider->RetrieveFullProperties(type, dataset.get(), child.get()))) {
      return S_OK;
    }
    RETURN_IF_FAILED(children->Add(child.get()));
  }
}

// Fills an element from a name in a fixed order: basic properties, metadata if the options ask for
// it, then children. The first failure ends the sequence, and what was written before it stays on
// the element.
HRESULT DEMapper::InitFromName(IName* name, IDEBrowseOptions* options, IDataElement* element) {
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(options, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  // A name must stand for a workspace or a dataset. This is tested before anything is written, so
  // a wrong name leaves the element unchanged.
  if (!QueryOf<GdbWorkspaceName2>(name) && !QueryOf<GdbDatasetName>(name)) return E_INVALIDARG;
  return Barrier([&] {
    RETURN_IF_FAILED(element->put_FullPropsRetrieved(VARIANT_FALSE));
    RETURN_IF_FAILED(FillFromName(name, element));
    VARIANT_BOOL metadata = VARIANT_FALSE;
    RETURN_IF_FAILED(options->get_RetrieveMetadata(&metadata));
    if (metadata != VARIANT_FALSE) RETURN_IF_FAILED(InitMetadataFromName(name, element));
    RETURN_IF_FAILED(ExpandNameChildren(name, options, element));
    return S_OK;
  });
}

// Copies what the name itself knows. The blocks are separate tests, not alternatives, so an
// element that offers several of the interfaces gets the properties of each. Name and element must
// match in kind: a feature class element with a name that isn't a feature class name gives
// E_INVALIDARG, by which time the catalog path has already been written.
HRESULT DEMapper::FillFromName(IName* name, IDataElement* element) {
  std::u16string path;
  // S_FALSE, for a kind without a moniker, passes this check, so the element still gets a path
  // made of the slash and any version component, for example "/V=main/".
  RETURN_IF_FAILED(BuildMonikerFromName(name, path));
  RETURN_IF_FAILED(element->put_CatalogPath(BString(std::u16string_view(path)).get()));
  if (ComPtr<IDEDataset> dataset = QueryOf<IDEDataset>(element)) {
    ComPtr<GdbDatasetName> source = QueryOf<GdbDatasetName>(name);
    RETURN_IF_NULL(source.get(), E_INVALIDARG);
    taldDatasetType type = taldDTAny;
    RETURN_IF_FAILED(source->get_Type(&type));
    RETURN_IF_FAILED(dataset->put_DatasetType(type));
    BString text;
    RETURN_IF_FAILED(source->get_Name(&text));
    RETURN_IF_FAILED(element->put_Name(text.get()));
  }
  if (ComPtr<IDEWorkspace> workspace = QueryOf<IDEWorkspace>(element)) {
    ComPtr<GdbWorkspaceName> source = QueryOf<GdbWorkspaceName>(name);
    RETURN_IF_NULL(source.get(), E_INVALIDARG);
    taldWorkspaceType type{};
    RETURN_IF_FAILED(source->get_Type(&type));
    RETURN_IF_FAILED(workspace->put_WorkspaceType(type));
    BString progid;
    // The factory's ProgID is optional: if the name can't give it, the property is left alone and
    // filling goes on. A refusal by the element is still an error, as for the other properties.
    if (SUCCEEDED(source->get_WorkspaceFactoryProgID(&progid))) {
      RETURN_IF_FAILED(workspace->put_WorkspaceFactoryProgID(progid.get()));
    }
    ComPtr<IPropertySet> connection;
    RETURN_IF_FAILED(source->get_ConnectionProperties(connection.put()));
    RETURN_IF_FAILED(workspace->putref_ConnectionProperties(connection.get()));
    BString path_name;
    RETURN_IF_FAILED(source->get_PathName(&path_name));
    RETURN_IF_FAILED(element->put_Name(FilePart(path_name.view()).get()));
  }
  if (ComPtr<IDEFeatureClass> feature_class = QueryOf<IDEFeatureClass>(element)) {
    ComPtr<GdbFeatureClassName> source = QueryOf<GdbFeatureClassName>(name);
    RETURN_IF_NULL(source.get(), E_INVALIDARG);
    taldGeometryType shape_type{};
    taldFeatureType feature_type{};
    BString shape_field;
    RETURN_IF_FAILED(source->get_ShapeType(&shape_type));
    RETURN_IF_FAILED(feature_class->put_ShapeType(shape_type));
    RETURN_IF_FAILED(source->get_FeatureType(&feature_type));
    RETURN_IF_FAILED(feature_class->put_FeatureType(feature_type));
    RETURN_IF_FAILED(source->get_ShapeFieldName(&shape_field));
    RETURN_IF_FAILED(feature_class->put_ShapeFieldName(shape_field.get()));
  }
  if (ComPtr<IDERelationshipClassEx> relationship = QueryOf<IDERelationshipClassEx>(element)) {
    ComPtr<GdbRelationshipClassName> source = QueryOf<GdbRelationshipClassName>(name);
    RETURN_IF_NULL(source.get(), E_INVALIDARG);
    taldRelCardinality cardinality{};
    VARIANT_BOOL flag = VARIANT_FALSE;
    taldRelNotification notification{};
    RETURN_IF_FAILED(source->get_Cardinality(&cardinality));
    RETURN_IF_FAILED(relationship->put_Cardinality(cardinality));
    RETURN_IF_FAILED(source->get_IsAttributed(&flag));
    RETURN_IF_FAILED(relationship->put_IsAttributed(flag));
    RETURN_IF_FAILED(source->get_IsComposite(&flag));
    RETURN_IF_FAILED(relationship->put_IsComposite(flag));
    RETURN_IF_FAILED(source->get_Notification(&notification));
    RETURN_IF_FAILED(relationship->put_Notification(notification));
  }
  return S_OK;
}

HRESULT DEMapper::InitMetadataFromName(IName* name, IDataElement* element) {
  ComPtr<IPropertySet> metadata;
  // A workspace name has to be opened to reach its metadata, so a workspace that can't be opened
  // fails the whole fill once metadata is asked for. Other names are asked for their own metadata
  // without being opened here.
  if (ComPtr<GdbWorkspaceName2> workspace_name = QueryOf<GdbWorkspaceName2>(name)) {
    ComPtr<GdbWorkspace> workspace;
    RETURN_IF_FAILED(OpenWorkspaceFromName(workspace_name.get(), workspace));
    RETURN_IF_NULL(workspace.get(), E_POINTER);
    ComPtr<WorkspaceMetadataSource> documents = workspace.Query<WorkspaceMetadataSource>();
    RETURN_IF_NULL(documents.get(), E_NOINTERFACE);
    // The documents are kept under the workspace's own file, which a name may reach by another path.
    BString path;
    RETURN_IF_FAILED(workspace->get_PathName(&path));
    RETURN_IF_FAILED(documents->GetMetadata(2, FilePart(path.view()).get(), metadata.put()));
  } else if (ComPtr<IMetadata> own = QueryOf<IMetadata>(name)) {
    RETURN_IF_FAILED(own->get_Metadata(metadata.put()));
  }
  ComPtr<IMetadata> target = QueryOf<IMetadata>(element);
  if (!target) return S_OK;
  RETURN_IF_FAILED(target->put_Metadata(metadata.get()));
  // Set last, so the element only claims to have metadata once it has accepted the set. An element
  // that can't hold metadata returns earlier with S_OK and without this mark.
  return element->put_MetadataRetrieved(VARIANT_TRUE);
}

// Lists children from names, with dataset names taking precedence over workspace names. Unlike
// ExpandChildren it doesn't consult KeepsChildrenToItself; the only kind singled out is the
// cadastral fabric.
HRESULT DEMapper::ExpandNameChildren(IName* name, IDEBrowseOptions* options, IDataElement* element) {
  Choices choices;
  RETURN_IF_FAILED(ReadChoices(options, choices));
  if (choices.expand == taldDEExpandNone) return S_OK;
  RETURN_IF_FAILED(element->put_ChildrenExpanded(VARIANT_TRUE));
  ComPtr<GdbEnumDatasetName> names;
  ComPtr<GdbWorkspaceName> workspace_name = QueryOf<GdbWorkspaceName>(name);
  if (ComPtr<GdbDatasetName> dataset_name = QueryOf<GdbDatasetName>(name)) {
    taldDatasetType type = taldDTAny;
    dataset_name->get_Type(&type);
    // A cadastral fabric is never asked for its subsets, so `names` stays null and it gets no
    // children from there. For other datasets a failure to list subsets counts as having none,
    // while for a workspace, below, the same kind of failure is returned.
    if (type != taldDTCadastralFabric && FAILED(dataset_name->get_SubsetNames(names.put()))) names = nullptr;
  } else if (workspace_name) {
    ComPtr<GdbWorkspace> workspace;
    RETURN_IF_FAILED(OpenWorkspaceFromName(workspace_name.get(), workspace));
    RETURN_IF_NULL(workspace.get(), E_POINTER);
    RETURN_IF_FAILED(workspace->get_DatasetNames(taldDTAny, names.put()));
  }
  ComPtr<IDEBrowseOptions> child_options;
  RETURN_IF_FAILED(MakeChildBrowseOptions(choices, child_options));
  ComPtr<IArray> children;
  RETURN_IF_FAILED(NewObjectArray(children));
  if (names) RETURN_IF_FAILED(AddChildrenFromNames(names.get(), child_options.get(), children.get()));
  // Extension datasets belong to workspaces, so dataset names skip this part. It runs after the
  // workspace's own datasets, which therefore come first in the array.
  if (workspace_name) {
    ComPtr<GdbWorkspace> workspace;
    RETURN_IF_FAILED(OpenWorkspaceFromName(workspace_name.get(), workspace));
    RETURN_IF_FAILED(AddExtensionNameChildren(workspace.get(), child_options.get(), children.get()));
  }
  LONG count = 0;
  children->get_Count(&count);
  if (count > 0) RETURN_IF_FAILED(element->putref_Children(children.get()));
  return S_OK;
}

}  // namespace tald
