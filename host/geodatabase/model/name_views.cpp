// The names of the model's datasets and of its workspace. They read the model like the datasets do and open
// what they name without a trip through the factory; their setters are refused, since a name of the model
// always says what the model holds.
#include "host/geodatabase/model/enumerations.h"
#include "host/geodatabase/model/objects.h"
#include "host/geodatabase/model/views.h"

namespace tald::gdb {

namespace {

// Says whether a name object for this dataset may answer the interface. DatasetNameView implements
// the name interfaces of all dataset types at once, so without this table the name of a plain
// table would also pass for a topology's or a band's name.
bool NameAnswers(const Dataset& d, REFIID riid) {
  const struct {
    const IID& iid;
    bool answers;
  } table[] = {
      // A raster catalog is a feature class of rasters: its name is a feature class name too.
      {iid_of<GdbFeatureClassName>, d.type == taldDTFeatureClass || d.type == taldDTRasterCatalog},
      {iid_of<GdbRelationshipClassName>, d.type == taldDTRelationshipClass},
      {iid_of<GdbGeometricNetworkName>, d.type == taldDTGeometricNetwork},
      {iid_of<GdbTopologyName>, d.type == taldDTTopology},
      {iid_of<GdbRasterBandName>, d.type == taldDTRasterBand},
  };
  for (const auto& row : table) {
    if (IsEqualGUID(riid, row.iid)) return row.answers;
  }
  // An identifier outside the table gets no objection here, which does not mean that the object
  // has it: that is left to the rest of the interface lookup.
  return true;
}

class DatasetNameView : public ModelView,
                        public IName,
                        public GdbDatasetName,
                        public GdbFeatureClassName,
                        public GdbRelationshipClassName,
                        public GdbGeometricNetworkName,
                        public GdbTopologyName,
                        public GdbRasterBandName,
                        public DatasetNamePermissions,
                        public IMetadata {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryDatasetName";
  using Interfaces =
      Answers<IName, GdbDatasetName, GdbFeatureClassName, GdbRelationshipClassName, GdbGeometricNetworkName,
              GdbTopologyName, GdbRasterBandName, DatasetNamePermissions, IMetadata>;

  // The dataset must belong to this workspace. The view keeps a bare pointer to it, and holding
  // the shared workspace is what keeps that pointer valid.
  DatasetNameView(std::shared_ptr<Workspace> workspace, Dataset* dataset)
      : ModelView(std::move(workspace), dataset->name), d_(dataset) {}

  // Screens by dataset type first and passes to the base what the type allows. The output is
  // cleared on refusal because COM requires a null pointer from a query that fails.
  HRESULT ScreenInterface(REFIID riid, void** out) {
    if (!NameAnswers(*d_, riid)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return ModelView::ScreenInterface(riid, out);
  }

  // IName
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR*) override { return E_NOTIMPL; }
  // Opens through the pointer already held, with no search by name, so of two datasets that share
  // a name each one's name object opens its own.
  HRESULT STDMETHODCALLTYPE Open(IUnknown** object) override {
    return Serve(u"IName.Open", [&] { return PutAs(MakeDatasetView(workspace_, d_), object); });
  }

  // GdbDatasetName
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
    // Values are read from the model at the time of the call, so a name object handed out earlier
    // shows a later change to the dataset.
    return Serve(u"GdbDatasetName.get_Name", [&] { return Put(d_->name, name); });
  }
  // Refused setters return directly rather than through Serve, so they do not enter the fault
  // plan's count. Someone planting a failure for the n-th call must leave them out when counting.
  HRESULT STDMETHODCALLTYPE put_Name(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    return Serve(u"GdbDatasetName.get_Type", [&] { return Put(d_->type, type); });
  }
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_WorkspaceName(GdbWorkspaceName** workspace_name) override {
    return Serve(u"GdbDatasetName.get_WorkspaceName",
                 [&] { return PutAs(MakeWorkspaceNameView(workspace_), workspace_name); });
  }
  HRESULT STDMETHODCALLTYPE putref_WorkspaceName(GdbWorkspaceName*) override { return E_NOTIMPL; }
  // Lists the direct children in the model's order, whatever their type; deeper levels are reached
  // by asking a child's name for its own subsets. The list is taken now, so a child added
  // afterwards is not in an enumeration already handed out.
  HRESULT STDMETHODCALLTYPE get_SubsetNames(GdbEnumDatasetName** names) override {
    return Serve(u"GdbDatasetName.get_SubsetNames", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (Dataset* child : d_->children) items.push_back(MakeDatasetNameView(workspace_, child));
      return MakeEnumeration<GdbEnumDatasetName>(workspace_, object_, std::move(items), names);
    });
  }

  // The parent names: a feature dataset, or the raster dataset of a band.
  HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) override {
    // Whichever interface the caller came through, the call reports under this one label, and a
    // planted failure has to use it.
    return Serve(u"GdbFeatureClassName.get_FeatureDatasetName", [&] { return PutParent(taldDTFeatureDataset, name); });
  }
  HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_RasterDatasetName(GdbDatasetName** name) override {
    return Serve(u"GdbRasterBandName.get_RasterDatasetName", [&] { return PutParent(taldDTRasterDataset, name); });
  }
  HRESULT STDMETHODCALLTYPE putref_RasterDatasetName(GdbDatasetName*) override { return E_NOTIMPL; }

  // GdbFeatureClassName
  HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) override {
    // Every Dataset carries a feature part by value, so the read needs no check of the type.
    // NameAnswers is what keeps this interface from datasets that are neither feature classes nor
    // raster catalogs.
    return Serve(u"GdbFeatureClassName.get_ShapeType", [&] { return Put(d_->feature.shape_type, type); });
  }
  HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) override {
    return Serve(u"GdbFeatureClassName.get_FeatureType", [&] { return Put(d_->feature.feature_type, type); });
  }
  HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) override {
    return Serve(u"GdbFeatureClassName.get_ShapeFieldName", [&] { return Put(d_->feature.shape_field, name); });
  }
  HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR) override { return E_NOTIMPL; }

  // GdbRelationshipClassName
  HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) override {
    return Serve(u"GdbRelationshipClassName.get_Cardinality",
                 [&] { return Put(d_->relationship.cardinality, cardinality); });
  }
  HRESULT STDMETHODCALLTYPE put_Cardinality(taldRelCardinality) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) override {
    return Serve(u"GdbRelationshipClassName.get_Notification",
                 [&] { return Put(d_->relationship.notification, notification); });
  }
  // COM's true is -1, not 1, so the model's bool is converted before it is stored.
  HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) override {
    return Serve(u"GdbRelationshipClassName.get_IsComposite",
                 [&] { return Put(Bool(d_->relationship.composite), composite); });
  }
  HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) override {
    return Serve(u"GdbRelationshipClassName.get_IsAttributed",
                 [&] { return Put(Bool(d_->relationship.attributed), attributed); });
  }
  HRESULT STDMETHODCALLTYPE put_IsAttributed(VARIANT_BOOL) override { return E_NOTIMPL; }

  // DatasetNamePermissions
  HRESULT STDMETHODCALLTYPE get_Permissions(LONG* flags) override {
    // LONG is spelled out because the model holds an int32_t, which on Windows is a different type
    // of the same width.
    return Serve(u"DatasetNamePermissions.get_Permissions", [&] { return Put<LONG>(d_->permissions, flags); });
  }

  // IMetadata
  HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) override {
    return Serve(u"IMetadata.get_Metadata", [&] { return MakePropertySet(d_->metadata, metadata); });
  }
  HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction, LONG) override { return E_NOTIMPL; }

 private:
  // Gives the parent's name only when the parent is of the kind asked for. A feature class inside
  // a feature dataset yields that dataset's name; one at the top of the workspace has a null
  // parent, which is tested before its type is read, and a null object is passed on.
  HRESULT PutParent(taldDatasetType kind, GdbDatasetName** out) const {
    const bool has = d_->parent && d_->parent->type == kind;
    return PutAs(has ? MakeDatasetNameView(workspace_, d_->parent) : nullptr, out);
  }

  Dataset* d_;
};

// The name of the workspace itself. GdbWorkspaceName is answered by way of GdbWorkspaceName2 and
// is therefore not listed as a base of its own.
class WorkspaceNameView : public ModelView, public IName, public GdbWorkspaceName2 {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryWorkspaceName";
  using Interfaces = Answers<IName, GdbWorkspaceName, GdbWorkspaceName2>;

  // The shared pointer is copied, not moved: the same argument list reads workspace->path, and as
  // the order of evaluation is unspecified, a move could empty the pointer first.
  explicit WorkspaceNameView(const std::shared_ptr<Workspace>& workspace) : ModelView(workspace, workspace->path) {}

  // IName
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Open(IUnknown** object) override {
    // Opens the model this name already holds, so what is reached through it shares the same
    // datasets and the same fault plan.
    return Serve(u"IName.Open", [&] { return PutAs(OpenWorkspace(workspace_), object); });
  }

  // GdbWorkspaceName
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) override {
    return Serve(u"GdbWorkspaceName.get_PathName", [&] { return Put(workspace_->path, path); });
  }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) override {
    return Serve(u"GdbWorkspaceName.get_WorkspaceFactoryProgID", [&] {
      // Checked before the lookup, so that no string is allocated for a caller who gave nowhere to
      // put it.
      RETURN_IF_NULL(progid, E_POINTER);
      LPOLESTR text = nullptr;
      // The text comes from the COM registration of the factory's class. Where the class is not
      // registered, that failure is the answer of the call.
      RETURN_IF_FAILED(::ProgIDFromCLSID(CLSID_InMemoryWorkspaceFactory, &text));
      // The result is kept in a variable because the string from ProgIDFromCLSID belongs to this
      // code and must be freed even when the copy fails; returning at once would leak it.
      const HRESULT hr = Put(std::u16string_view(platform::u16(text)), progid);
      ::CoTaskMemFree(text);
      return hr;
    });
  }
  HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  // The factory is given this workspace, so it starts from the model the name came from and not
  // from a path.
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) override {
    return Serve(u"GdbWorkspaceName.get_WorkspaceFactory",
                 [&] { return PutAs(New<WorkspaceFactory, IUnknown>(workspace_), factory); });
  }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  // A workspace without connection pairs answers with an empty property set rather than null.
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override {
    return Serve(u"GdbWorkspaceName.get_ConnectionProperties",
                 [&] { return MakePropertySet(workspace_->connection, properties); });
  }
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override {
    return Serve(u"GdbWorkspaceName.get_Type", [&] { return Put(workspace_->type, type); });
  }
};

}  // namespace

// Makes a new object at each call. Two names of one dataset are thus different COM objects, to be
// compared by what they say and not by pointer.
ComPtr<IUnknown> MakeDatasetNameView(const std::shared_ptr<Workspace>& workspace, Dataset* dataset) {
  return New<DatasetNameView, IUnknown>(workspace, dataset);
}

ComPtr<IUnknown> MakeWorkspaceNameView(const std::shared_ptr<Workspace>& workspace) {
  return New<WorkspaceNameView, IUnknown>(workspace);
}

}  // namespace tald::gdb
