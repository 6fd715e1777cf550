// The name objects of the geodatabase: a workspace's name, which opens the workspace through its factory, and
// the names of datasets, which open their dataset through their workspace's name. Every name is a value object
// stored through its member list (see members.h for the forms); its XML type is its class name.
//
// Workspace name, version 1: PathName, WorkspaceFactoryProgID, NameString (texts), ConnectionProperties
// (object), Type (integer).
// Dataset names, version 1, one layout for every kind: Name, NameString (texts), Type (integer), WorkspaceName,
// FeatureDatasetName (objects), ShapeType, FeatureType (integers), ShapeFieldName (text), TopologyName (object),
// TopologyID, Cardinality, Notification (integers), IsComposite, IsAttributed (flags), RasterDatasetName (object).
// A kind answers only the interfaces of its kind; the members of other kinds keep their defaults.
#pragma once

#include "host/geodatabase/members.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

class WorkspaceName : public GdbWorkspaceName2,
                      public IName,
                      public GdbWorkspaceNameDefinition,
                      public Persisted<WorkspaceName> {
 public:
  static constexpr CLSID kClsid = CLSID_WorkspaceName;
  static constexpr const char16_t* kClassName = u"WorkspaceName";
  static constexpr const char16_t* kTypeName = u"WorkspaceName";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = StoredInterfaces<GdbWorkspaceName, GdbWorkspaceName2, IName, GdbWorkspaceNameDefinition>;

  // GdbWorkspaceName; slots no caller uses answer E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) override { return HandOut(path_name_, path); }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) override { return HandOut(progid_, progid); }
  HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR progid) override { return Change(progid, progid_); }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  // A new factory of the class the ProgID names, handed out as GdbWorkspaceFactory, which callers use by position.
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) override;
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override {
    return HandOutAs(connection_, properties);
  }
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override { return HandOut(type_, type); }

  // IName: Open asks the factory to open the workspace with the connection properties.
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR text) override { return Change(text, name_string_); }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR* text) override { return HandOut(name_string_, text); }
  HRESULT STDMETHODCALLTYPE Open(IUnknown** workspace) override;

  // GdbWorkspaceNameDefinition
  HRESULT STDMETHODCALLTYPE put_PathName(BSTR path) override { return Change(path, path_name_); }
  HRESULT STDMETHODCALLTYPE putref_ConnectionProperties(IPropertySet* properties) override;
  HRESULT STDMETHODCALLTYPE put_Type(taldWorkspaceType type) override { return Change(type, type_); }

  void Members(MemberVisitor& v);

 private:
  BString path_name_;
  BString progid_;
  BString name_string_;
  ComPtr<IUnknown> connection_;
  taldWorkspaceType type_ = taldLocalDatabaseWorkspace;
};

// Every name interface of every dataset kind; a kind T answers those its Interfaces list.
template <class T>
class DatasetName : public GdbDatasetName,
                    public GdbFeatureClassName,
                    public GdbFeatureClassNameTopology,
                    public GdbGeometricNetworkName,
                    public GdbTopologyName,
                    public GdbTopologyName2,
                    public GdbRelationshipClassName,
                    public GdbRasterBandName,
                    public ITableName,
                    public IName,
                    public GdbDatasetNameDefinition,
                    public Persisted<T> {
 public:
  // GdbDatasetName. A name without a workspace name of its own gives that of its feature dataset or raster
  // dataset. It has no subset names of its own: they are those of the opened dataset's subsets.
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return this->Change(name, name_); }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE get_WorkspaceName(GdbWorkspaceName** name) override;
  HRESULT STDMETHODCALLTYPE putref_WorkspaceName(GdbWorkspaceName* name) override { return Hold(name, workspace_); }
  HRESULT STDMETHODCALLTYPE get_SubsetNames(GdbEnumDatasetName** names) override;

  // The parents of the kinds that have one.
  HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) override {
    return this->HandOutAs(feature_dataset_, name);
  }
  HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName* name) override {
    return Hold(name, feature_dataset_);
  }
  HRESULT STDMETHODCALLTYPE get_RasterDatasetName(GdbDatasetName** name) override {
    return this->HandOutAs(raster_dataset_, name);
  }
  HRESULT STDMETHODCALLTYPE putref_RasterDatasetName(GdbDatasetName* name) override {
    return Hold(name, raster_dataset_);
  }

  // Feature classes.
  HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) override { return HandOut(shape_type_, type); }
  HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType type) override { return this->Change(type, shape_type_); }
  HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) override { return HandOut(feature_type_, type); }
  HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType type) override { return this->Change(type, feature_type_); }
  HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) override { return HandOut(shape_field_name_, name); }
  HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR name) override { return this->Change(name, shape_field_name_); }
  HRESULT STDMETHODCALLTYPE putref_TopologyName(GdbDatasetName* name) override { return Hold(name, topology_); }

  // Topologies.
  HRESULT STDMETHODCALLTYPE put_TopologyID(LONG id) override { return this->Change(id, topology_id_); }

  // Relationship classes.
  HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* value) override { return HandOut(cardinality_, value); }
  HRESULT STDMETHODCALLTYPE put_Cardinality(taldRelCardinality value) override {
    return this->Change(value, cardinality_);
  }
  HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* value) override {
    return HandOut(notification_, value);
  }
  HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* value) override { return HandOut(composite_, value); }
  HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* value) override { return HandOut(attributed_, value); }
  HRESULT STDMETHODCALLTYPE put_IsAttributed(VARIANT_BOOL value) override { return this->Change(value, attributed_); }

  // Slots no caller uses.
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }

  // IName: Open opens the workspace through its name, then the dataset of this kind and name in it.
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR text) override { return this->Change(text, name_string_); }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR* text) override { return HandOut(name_string_, text); }
  HRESULT STDMETHODCALLTYPE Open(IUnknown** dataset) override;

  // GdbDatasetNameDefinition
  HRESULT STDMETHODCALLTYPE put_Type(taldDatasetType type) override { return this->Change(type, type_); }
  HRESULT STDMETHODCALLTYPE put_Notification(taldRelNotification value) override {
    return this->Change(value, notification_);
  }
  HRESULT STDMETHODCALLTYPE put_IsComposite(VARIANT_BOOL value) override { return this->Change(value, composite_); }
  HRESULT STDMETHODCALLTYPE get_TopologyName(GdbDatasetName** name) override {
    return this->HandOutAs(topology_, name);
  }
  HRESULT STDMETHODCALLTYPE get_TopologyID(LONG* id) override { return HandOut(topology_id_, id); }

  void Members(MemberVisitor& v);

 private:
  template <class I>
  HRESULT Hold(I* name, ComPtr<IUnknown>& field) {
    field = QueryOf<IUnknown>(name);
    this->dirty_ = true;
    return S_OK;
  }

  BString name_;
  BString name_string_;
  taldDatasetType type_ = T::kType;
  ComPtr<IUnknown> workspace_;
  ComPtr<IUnknown> feature_dataset_;
  taldGeometryType shape_type_ = taldGeometryNull;
  taldFeatureType feature_type_ = taldFTSimple;
  BString shape_field_name_;
  ComPtr<IUnknown> topology_;
  LONG topology_id_ = 0;
  taldRelCardinality cardinality_ = taldRelCardinalityOneToMany;
  taldRelNotification notification_ = taldRelNotificationNone;
  VARIANT_BOOL composite_ = VARIANT_FALSE;
  VARIANT_BOOL attributed_ = VARIANT_FALSE;
  ComPtr<IUnknown> raster_dataset_;
};

// What every dataset name answers, with the interfaces of its kind.
template <class... Kind>
using NameInterfaces = StoredInterfaces<GdbDatasetName, Kind..., IName, GdbDatasetNameDefinition>;

#define TALD_DATASET_NAME(Class, Type, ...)                   \
  class Class : public DatasetName<Class> {                   \
   public:                                                    \
    static constexpr CLSID kClsid = CLSID_##Class;            \
    static constexpr const char16_t* kClassName = u"" #Class; \
    static constexpr const char16_t* kTypeName = u"" #Class;  \
    static constexpr uint16_t kVersion = 1;                   \
    static constexpr taldDatasetType kType = Type;            \
    using Interfaces = NameInterfaces<__VA_ARGS__>;           \
  }

TALD_DATASET_NAME(FeatureDatasetName, taldDTFeatureDataset);
TALD_DATASET_NAME(FeatureClassName, taldDTFeatureClass, GdbFeatureClassName, GdbFeatureClassNameTopology);
TALD_DATASET_NAME(AlternateFeatureClassName, taldDTFeatureClass, GdbFeatureClassName, GdbFeatureClassNameTopology);
TALD_DATASET_NAME(GeometricNetworkName, taldDTGeometricNetwork, GdbGeometricNetworkName);
TALD_DATASET_NAME(TopologyName, taldDTTopology, GdbTopologyName, GdbTopologyName2);
TALD_DATASET_NAME(TableName, taldDTTable, ITableName);
TALD_DATASET_NAME(AlternateTableName, taldDTTable, ITableName);
TALD_DATASET_NAME(RelationshipClassName, taldDTRelationshipClass, GdbRelationshipClassName);
TALD_DATASET_NAME(RasterDatasetName, taldDTRasterDataset);
TALD_DATASET_NAME(RasterElementDatasetName, taldDTRasterDataset);
TALD_DATASET_NAME(RasterBandName, taldDTRasterBand, GdbRasterBandName);
TALD_DATASET_NAME(RasterCatalogName, taldDTRasterCatalog);
TALD_DATASET_NAME(FallbackDatasetName, taldDTAny);

#undef TALD_DATASET_NAME

// The kinds' operations are compiled once, with the names.
extern template class DatasetName<FeatureDatasetName>;
extern template class DatasetName<FeatureClassName>;
extern template class DatasetName<AlternateFeatureClassName>;
extern template class DatasetName<GeometricNetworkName>;
extern template class DatasetName<TopologyName>;
extern template class DatasetName<TableName>;
extern template class DatasetName<AlternateTableName>;
extern template class DatasetName<RelationshipClassName>;
extern template class DatasetName<RasterDatasetName>;
extern template class DatasetName<RasterElementDatasetName>;
extern template class DatasetName<RasterBandName>;
extern template class DatasetName<RasterCatalogName>;
extern template class DatasetName<FallbackDatasetName>;

}  // namespace tald::host::gdb
