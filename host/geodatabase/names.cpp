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
  RETURN_IF_NULL(openable, E_UNEXPECTED);
  return openable->Open(opened.put());
}

}  // namespace

// ---- WorkspaceName ----------------------------------------------------------------------------------------------

void WorkspaceName::Members(MemberVisitor& v) {
  v.Text({u"PathName", u"pathName"}, path_name_);
  v.Text({u"WorkspaceFactoryProgID", u"workspaceFactoryProgID"}, progid_);
  v.Text({u"NameString", u"nameString"}, name_string_);
  v.Object({u"ConnectionProperties", u"connectionProperties"}, connection_);
  v.Enum({u"Type", u"type"}, type_);
}

HRESULT WorkspaceName::putref_ConnectionProperties(IPropertySet* properties) {
  connection_ = QueryOf<IUnknown>(properties);
  dirty_ = true;
  return S_OK;
}

HRESULT WorkspaceName::get_WorkspaceFactory(IUnknown** factory) {
  RETURN_IF_NULL(factory, E_POINTER);
  *factory = nullptr;
  return Barrier([&] {
    CLSID clsid{};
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
  RETURN_IF_FAILED(get_WorkspaceFactory(made.put()));
  // What get_WorkspaceFactory hands out is the factory's GdbWorkspaceFactory.
  auto* factory = static_cast<GdbWorkspaceFactory*>(made.get());
  return factory->Open(QueryOf<IPropertySet>(connection_.get()).get(), 0, workspace);
}

// ---- Dataset names ----------------------------------------------------------------------------------------------

template <class T>
void DatasetName<T>::Members(MemberVisitor& v) {
  v.Text({u"Name", u"name"}, name_);
  v.Text({u"NameString", u"nameString"}, name_string_);
  v.Enum({u"Type", u"type"}, type_);
  v.Object({u"WorkspaceName", u"workspaceName"}, workspace_);
  v.Object({u"FeatureDatasetName", u"featureDatasetName"}, feature_dataset_);
  v.Enum({u"ShapeType", u"shapeType"}, shape_type_);
  v.Enum({u"FeatureType", u"featureType"}, feature_type_);
  v.Text({u"ShapeFieldName", u"shapeFieldName"}, shape_field_name_);
  v.Object({u"TopologyName", u"topologyName"}, topology_);
  v.Integer({u"TopologyID", u"topologyID"}, topology_id_);
  v.Enum({u"Cardinality", u"cardinality"}, cardinality_);
  v.Enum({u"Notification", u"notification"}, notification_);
  v.Flag({u"IsComposite", u"isComposite"}, composite_);
  v.Flag({u"IsAttributed", u"isAttributed"}, attributed_);
  v.Object({u"RasterDatasetName", u"rasterDatasetName"}, raster_dataset_);
}

template <class T>
HRESULT DatasetName<T>::get_WorkspaceName(GdbWorkspaceName** name) {
  RETURN_IF_NULL(name, E_POINTER);
  *name = nullptr;
  if (workspace_) return workspace_->QueryInterface(iid_of<GdbWorkspaceName>, reinterpret_cast<void**>(name));
  // Parents are asked in turn; names given to each other as parents must not ask each other for ever.
  thread_local int depth = 0;
  if (depth >= kMaxObjectNesting) return E_FAIL;
  ++depth;
  HRESULT hr = S_OK;
  for (const ComPtr<IUnknown>& parent : {feature_dataset_, raster_dataset_}) {
    if (const auto parent_name = QueryOf<GdbDatasetName>(parent.get())) {
      hr = parent_name->get_WorkspaceName(name);
      break;
    }
  }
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
    RETURN_IF_NULL(workspace_name, E_UNEXPECTED);
    ComPtr<IUnknown> workspace;
    RETURN_IF_FAILED(OpenThroughName(workspace_name.get(), workspace));
    const auto opener = QueryOf<GdbDatasetOpener>(workspace.get());
    RETURN_IF_NULL(opener, E_NOINTERFACE);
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
    if (subsets) {
      RETURN_IF_FAILED(subsets->Reset());
      ComPtr<GdbDataset> subset;
      while (subsets->Next(subset.put()) == S_OK && subset) {
        ComPtr<IName> full_name;
        RETURN_IF_FAILED(subset->get_FullName(full_name.put()));
        if (auto name = full_name.Query<GdbDatasetName>()) found.push_back(std::move(name));
      }
    }
    ComPtr<GdbEnumDatasetName> list = New<NameList, GdbEnumDatasetName>(std::move(found));
    RETURN_IF_NULL(list, E_OUTOFMEMORY);
    *names = list.Detach();
    return S_OK;
  });
}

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
