/*
 * Holds names of workspaces and datasets that can be described to a visitor field by field and
 * opened on demand. A workspace name creates its factory from a ProgID and opens it with the
 * stored connection. A dataset name first finds its workspace name, its own or that of a parent,
 * opens the workspace through it and asks there for the dataset by type and name. Listing subset
 * names takes the same path, since the dataset must be open before its subsets can be asked for
 * their names.
 */
#include "host/geodatabase/names.h"

#include "kvcore/create.h"
#include "kvcore/persist.h"

namespace tald::host::gdb {

namespace {

// The subset names of an opened dataset, handed out one after the other.
class NameList : public GdbEnumDatasetName {
 public:
  static constexpr const char16_t* kClassName = u"DatasetNameList";
  using Interfaces = Answers<GdbEnumDatasetName>;

  explicit NameList(std::vector<ComPtr<GdbDatasetName>> names) : names_(std::move(names)) {}

  HRESULT STDMETHODCALLTYPE Next(GdbDatasetName** name) override {
    RETURN_IF_NULL(name, E_POINTER);
    *name = nullptr;
    // At the end, each further call gives null and S_FALSE until Reset.
    if (at_ >= names_.size()) return S_FALSE;
    return names_[at_++].CopyTo(name);
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    at_ = 0;
    return S_OK;
  }

 private:
  std::vector<ComPtr<GdbDatasetName>> names_;
  size_t at_ = 0;
};

HRESULT OpenThroughName(IUnknown* name, ComPtr<IUnknown>& opened) {
  const auto openable = QueryOf<IName>(name);
  // Names are opened through IName alone, so an object without it is E_UNEXPECTED.
  RETURN_IF_NULL(openable, E_UNEXPECTED);
  return openable->Open(opened.put());
}

}  // namespace

// ---- WorkspaceName ----------------------------------------------------------------------------------------------

void WorkspaceName::Members(MemberVisitor& v) {
  // Each field goes by two spellings that differ in the case of the first letter. A new stored
  // field has to be added here, or visitors will not see it.
  v.Text({u"PathName"_bstr, u"pathName"_bstr}, path_name_);
  v.Text({u"WorkspaceFactoryProgID"_bstr, u"workspaceFactoryProgID"_bstr}, progid_);
  v.Text({u"NameString"_bstr, u"nameString"_bstr}, name_string_);
  v.Object({u"ConnectionProperties"_bstr, u"connectionProperties"_bstr}, connection_);
  v.Enum({u"Type"_bstr, u"type"_bstr}, type_);
}

HRESULT WorkspaceName::putref_ConnectionProperties(IPropertySet* properties) {
  // Kept as a plain IUnknown, the form in which Members visits it; Open asks it for IPropertySet
  // again.
  connection_ = QueryOf<IUnknown>(properties);
  dirty_ = true;
  return S_OK;
}

HRESULT WorkspaceName::get_WorkspaceFactory(IUnknown** factory) {
  RETURN_IF_NULL(factory, E_POINTER);
  *factory = nullptr;
  return Barrier([&] {
    CLSID clsid{};
    // The ProgID is resolved at each call and a new factory is created, so nothing is kept between
    // calls.
    RETURN_IF_FAILED(TALD_CLSIDFromString(progid_.view(), &clsid));
    ComPtr<GdbWorkspaceFactory> made;
    RETURN_IF_FAILED(KvCreateInstance(clsid, made));
    *factory = made.Detach();
    return S_OK;
  });
}

HRESULT WorkspaceName::Open(IUnknown** workspace) {
  RETURN_IF_NULL(workspace, E_POINTER);
  *workspace = nullptr;
  ComPtr<IUnknown> made;
  // The cast below is valid only because get_WorkspaceFactory stores the GdbWorkspaceFactory
  // pointer itself. If it handed out the result of a query for IUnknown, that cast could point at
  // the wrong base.
  RETURN_IF_FAILED(get_WorkspaceFactory(made.put()));
  // What get_WorkspaceFactory hands out is the factory's GdbWorkspaceFactory.
  auto* factory = static_cast<GdbWorkspaceFactory*>(made.get());
  // The temporary made by QueryOf lives until the end of the full expression, so the property set
  // stays referenced while Open runs.
  return factory->Open(QueryOf<IPropertySet>(connection_.get()).get(), 0, workspace);
}

// ---- Dataset names ----------------------------------------------------------------------------------------------

template <class T>
void DatasetName<T>::Members(MemberVisitor& v) {
  // The list is the same for every T, so a table name, too, is visited for its shape type and
  // topology.
  v.Text({u"Name"_bstr, u"name"_bstr}, name_);
  v.Text({u"NameString"_bstr, u"nameString"_bstr}, name_string_);
  v.Enum({u"Type"_bstr, u"type"_bstr}, type_);
  v.Object({u"WorkspaceName"_bstr, u"workspaceName"_bstr}, workspace_);
  v.Object({u"FeatureDatasetName"_bstr, u"featureDatasetName"_bstr}, feature_dataset_);
  v.Enum({u"ShapeType"_bstr, u"shapeType"_bstr}, shape_type_);
  v.Enum({u"FeatureType"_bstr, u"featureType"_bstr}, feature_type_);
  v.Text({u"ShapeFieldName"_bstr, u"shapeFieldName"_bstr}, shape_field_name_);
  v.Object({u"TopologyName"_bstr, u"topologyName"_bstr}, topology_);
  v.Integer({u"TopologyID"_bstr, u"topologyID"_bstr}, topology_id_);
  v.Enum({u"Cardinality"_bstr, u"cardinality"_bstr}, cardinality_);
  v.Enum({u"Notification"_bstr, u"notification"_bstr}, notification_);
  v.Flag({u"IsComposite"_bstr, u"isComposite"_bstr}, composite_);
  v.Flag({u"IsAttributed"_bstr, u"isAttributed"_bstr}, attributed_);
  v.Object({u"RasterDatasetName"_bstr, u"rasterDatasetName"_bstr}, raster_dataset_);
}

template <class T>
HRESULT DatasetName<T>::get_WorkspaceName(GdbWorkspaceName** name) {
  RETURN_IF_NULL(name, E_POINTER);
  *name = nullptr;
  // The name's own workspace comes before that of a parent. With neither, the result is S_OK and
  // null, so callers must check the pointer as well as the code.
  if (workspace_) return workspace_->QueryInterface(iid_of<GdbWorkspaceName>, reinterpret_cast<void**>(name));
  // Parents are asked in turn; names given to each other as parents must not ask each other for ever.
  thread_local int depth = 0;
  // The counter exists once per thread and per T, not per object. Two names of one kind that are
  // each other's parent raise it at every step until it reaches kMaxObjectNesting and the call
  // ends in E_FAIL.
  if (depth >= kMaxObjectNesting) return E_FAIL;
  ++depth;
  HRESULT hr = S_OK;
  // The feature dataset is asked first. The first parent that is a GdbDatasetName settles the
  // answer, even when it gives null or fails. The list holds copies of the pointers, which keep
  // both parents alive during the call.
  for (const ComPtr<IUnknown>& parent : {feature_dataset_, raster_dataset_}) {
    if (const auto parent_name = QueryOf<GdbDatasetName>(parent.get())) {
      hr = parent_name->get_WorkspaceName(name);
      break;
    }
  }
  // The loop leaves by break rather than return, so that the counter comes down again here.
  --depth;
  return hr;
}

template <class T>
HRESULT DatasetName<T>::Open(IUnknown** dataset) {
  RETURN_IF_NULL(dataset, E_POINTER);
  *dataset = nullptr;
  return Barrier([&] {
    ComPtr<GdbWorkspaceName> workspace_name;
    RETURN_IF_FAILED(get_WorkspaceName(workspace_name.put()));
    // Catches the S_OK with null that get_WorkspaceName gives when no workspace is known.
    RETURN_IF_NULL(workspace_name, E_UNEXPECTED);
    ComPtr<IUnknown> workspace;
    RETURN_IF_FAILED(OpenThroughName(workspace_name.get(), workspace));
    const auto opener = QueryOf<GdbDatasetOpener>(workspace.get());
    RETURN_IF_NULL(opener, E_NOINTERFACE);
    // S_FALSE would pass RETURN_IF_FAILED in get_SubsetNames with nothing opened, hence the change
    // to a failure below.
    const HRESULT hr = opener->OpenDataset(type_, name_.get(), dataset);
    // A dataset the workspace does not hold is no dataset of this name.
    return hr == S_FALSE ? E_FAIL : hr;
  });
}

template <class T>
HRESULT DatasetName<T>::get_SubsetNames(GdbEnumDatasetName** names) {
  RETURN_IF_NULL(names, E_POINTER);
  *names = nullptr;
  return Barrier([&] {
    ComPtr<IUnknown> opened;
    RETURN_IF_FAILED(Open(opened.put()));
    const auto dataset = QueryOf<GdbDataset>(opened.get());
    RETURN_IF_NULL(dataset, E_NOINTERFACE);
    ComPtr<GdbEnumDataset> subsets;
    RETURN_IF_FAILED(dataset->get_Subsets(subsets.put()));
    std::vector<ComPtr<GdbDatasetName>> found;
    // A dataset that gives no enumeration counts as having no subsets, and the caller gets an
    // empty list instead of an error.
    if (subsets) {
      RETURN_IF_FAILED(subsets->Reset());
      ComPtr<GdbDataset> subset;
      while (subsets->Next(subset.put()) == S_OK && subset) {
        ComPtr<IName> full_name;
        RETURN_IF_FAILED(subset->get_FullName(full_name.put()));
        // A subset whose name is not a GdbDatasetName is left out without failing the call, so the
        // list can be shorter than the subsets and holds no null.
        if (auto name = full_name.Query<GdbDatasetName>()) found.push_back(std::move(name));
      }
    }
    ComPtr<GdbEnumDatasetName> list = New<NameList, GdbEnumDatasetName>(std::move(found));
    RETURN_IF_NULL(list, E_OUTOFMEMORY);
    *names = list.Detach();
    return S_OK;
  });
}

// The member templates are defined in this source file, so other sources can link only to the
// kinds instantiated here. A new kind of dataset name needs its own line.
template class DatasetName<FeatureDatasetName>;
template class DatasetName<FeatureClassName>;
template class DatasetName<AlternateFeatureClassName>;
template class DatasetName<GeometricNetworkName>;
template class DatasetName<TopologyName>;
template class DatasetName<TableName>;
template class DatasetName<AlternateTableName>;
template class DatasetName<RelationshipClassName>;
template class DatasetName<RasterDatasetName>;
template class DatasetName<RasterElementDatasetName>;
template class DatasetName<RasterBandName>;
template class DatasetName<RasterCatalogName>;
template class DatasetName<FallbackDatasetName>;

}  // namespace tald::host::gdb
