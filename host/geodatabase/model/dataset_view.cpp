#include <algorithm>
#include <string>

#include "host/geodatabase/model/enumerations.h"
#include "host/geodatabase/model/objects.h"
#include "host/geodatabase/model/views.h"
#include "kvcore/create.h"
#include "kvcore/variant.h"
#include "varnholt/json.h"

namespace tald::gdb {

namespace {

bool IsObjectClass(const Dataset& dataset) {
  switch (dataset.type) {
    case taldDTFeatureClass:
    case taldDTTable:
    case taldDTRasterCatalog:
      return true;
    case taldDTRelationshipClass:
      return dataset.relationship.attributed || dataset.relationship.cardinality == taldRelCardinalityManyToMany;
    default:
      return false;
  }
}

// A band lies where its raster dataset lies: it takes the raster's spatial reference and extent.
const Dataset& GeoSource(const Dataset& d) { return d.type == taldDTRasterBand && d.parent ? *d.parent : d; }

// Which interfaces a dataset of its kind answers; GdbDataset, IMetadata and GdbDatasetIdentity are everyone's.
bool KindAnswers(const Workspace& workspace, const Dataset& d, REFIID riid) {
  const taldDatasetType t = d.type;
  const Dataset& place = GeoSource(d);
  const bool geo = place.spatial_reference.has_value() || place.extent.has_value();
  const bool object_class = IsObjectClass(d);
  const bool feature_class = t == taldDTFeatureClass || t == taldDTRasterCatalog;
  // Membership is looked up only when asked for.
  if (IsEqualGUID(riid, iid_of<GdbTopologyClass>) || IsEqualGUID(riid, iid_of<GdbNetworkClass>)) {
    const taldDatasetType kind = IsEqualGUID(riid, iid_of<GdbTopologyClass>) ? taldDTTopology : taldDTGeometricNetwork;
    return t == taldDTFeatureClass && workspace.ControllerOf(d.name, kind) != nullptr;
  }
  const struct {
    const IID& iid;
    bool answers;
  } table[] = {
      {iid_of<GdbGeoDataset>, geo},
      {iid_of<ExtentlessDataset>, geo && !d.extent},
      {iid_of<GdbVersionedObject>, t == taldDTFeatureDataset || object_class},
      {iid_of<GdbVersioningModelMarker>, d.versioned && d.branch_versioning},
      {iid_of<GdbChangeTracking>, t == taldDTFeatureClass || t == taldDTTable},
      {iid_of<DataElementSource>, t == taldDTTopology},
      {iid_of<GdbFeatureDataset>, t == taldDTFeatureDataset},
      {iid_of<GdbObjectClass>, object_class},
      {iid_of<GdbObjectClassInfo>, object_class},
      {iid_of<GdbOID64Info>, object_class},
      {iid_of<GdbGlobalIDInfo>, object_class},
      {iid_of<GdbModelInfo>, object_class},
      {iid_of<GdbVersionedViewInfo>, object_class},
      {iid_of<GdbSubtypes>, object_class},
      {iid_of<GdbClassFields>, object_class},
      {iid_of<GdbRasterFieldInfo>, object_class && !d.table.raster_field.empty()},
      {iid_of<GdbJSONDefinition>, object_class && !d.table.json_definition.empty()},
      {iid_of<GdbAttributeRuleSource>, object_class && !d.table.attribute_rules.empty()},
      {iid_of<GdbFeatureClass>, feature_class},
      {iid_of<GdbSplitModelInfo>, feature_class && d.feature.split_model.has_value()},
      {iid_of<GdbClassContainer>, t == taldDTTopology || t == taldDTGeometricNetwork},
      {iid_of<GdbGeometricNetwork>, t == taldDTGeometricNetwork},
      {iid_of<GdbTopology>, t == taldDTTopology},
      {iid_of<GdbTopologyRuleSource>, t == taldDTTopology},
      {iid_of<IRelationshipClass>, t == taldDTRelationshipClass},
      {iid_of<GdbAttachmentInfo>, t == taldDTRelationshipClass},
      {iid_of<GdbSplitPolicyInfo>, t == taldDTRelationshipClass && d.relationship.split_policy.has_value()},
      {iid_of<GdbRasterDatasetInfo>, t == taldDTRasterDataset},
      {iid_of<GdbRasterBandInfo>, t == taldDTRasterBand},
  };
  for (const auto& row : table) {
    if (IsEqualGUID(riid, row.iid)) return row.answers;
  }
  return true;
}

const Text* Lookup(const Pairs& pairs, std::u16string_view key) {
  for (const auto& [name, value] : pairs) {
    if (name == key) return &value;
  }
  return nullptr;
}

class SubtypeList : public ModelView, public GdbEnumSubtype {
 public:
  static constexpr const char16_t* kClassName = u"InMemorySubtypeEnumeration";
  using Interfaces = Answers<GdbEnumSubtype>;

  SubtypeList(std::shared_ptr<Workspace> workspace, Dataset* dataset)
      : ModelView(std::move(workspace), dataset->name), dataset_(dataset) {}

  HRESULT STDMETHODCALLTYPE Next(LONG* code, BSTR* name) override {
    return Serve(u"GdbEnumSubtype.Next", [&] {
      RETURN_IF_NULL(code, E_POINTER);
      RETURN_IF_NULL(name, E_POINTER);
      const auto& subtypes = dataset_->table.subtypes;
      if (next_ >= subtypes.size()) return S_FALSE;
      const Subtype& subtype = subtypes[next_++];
      RETURN_IF_FAILED(Put(subtype.name, name));
      *code = subtype.code;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

 private:
  Dataset* dataset_;
  size_t next_ = 0;
};

// A dataset of any kind; see KindAnswers. A slot that several interfaces share reports itself under the first
// of them.
class DatasetView : public ModelView,
                    public GdbDataset,
                    public GdbGeoDataset,
                    public ExtentlessDataset,
                    public GdbVersionedObject,
                    public GdbVersioningModelMarker,
                    public GdbChangeTracking,
                    public GdbDatasetIdentity,
                    public DataElementSource,
                    public IMetadata,
                    public GdbFeatureDataset,
                    public GdbObjectClass,
                    public GdbObjectClassInfo,
                    public GdbOID64Info,
                    public GdbGlobalIDInfo,
                    public GdbRasterFieldInfo,
                    public GdbModelInfo,
                    public GdbVersionedViewInfo,
                    public GdbSubtypes,
                    public GdbClassFields,
                    public GdbJSONDefinition,
                    public GdbAttributeRuleSource,
                    public GdbFeatureClass,
                    public GdbSplitModelInfo,
                    public GdbTopologyClass,
                    public GdbNetworkClass,
                    public GdbClassContainer,
                    public GdbGeometricNetwork,
                    public GdbTopology,
                    public GdbTopologyRuleSource,
                    public IRelationshipClass,
                    public GdbAttachmentInfo,
                    public GdbSplitPolicyInfo,
                    public GdbRasterDatasetInfo,
                    public GdbRasterBandInfo {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryDataset";
  using Interfaces =
      Answers<GdbDataset, GdbGeoDataset, ExtentlessDataset, GdbVersionedObject, GdbVersioningModelMarker,
              GdbChangeTracking, GdbDatasetIdentity, DataElementSource, IMetadata, GdbFeatureDataset, GdbObjectClass,
              GdbObjectClassInfo, GdbOID64Info, GdbGlobalIDInfo, GdbRasterFieldInfo, GdbModelInfo, GdbVersionedViewInfo,
              GdbSubtypes, GdbClassFields, GdbJSONDefinition, GdbAttributeRuleSource, GdbFeatureClass,
              GdbSplitModelInfo, GdbTopologyClass, GdbNetworkClass, GdbClassContainer, GdbGeometricNetwork, GdbTopology,
              GdbTopologyRuleSource, IRelationshipClass, GdbAttachmentInfo, GdbSplitPolicyInfo, GdbRasterDatasetInfo,
              GdbRasterBandInfo>;

  DatasetView(std::shared_ptr<Workspace> workspace, Dataset* dataset)
      : ModelView(std::move(workspace), dataset->name), d_(dataset) {}

  HRESULT ScreenInterface(REFIID riid, void** out) {
    if (!KindAnswers(*workspace_, *d_, riid)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return ModelView::ScreenInterface(riid, out);
  }

  // ---- GdbDataset
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
    return Serve(u"GdbDataset.get_Name", [&] { return Put(d_->name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_FullName(IName** name) override {
    return Serve(u"GdbDataset.get_FullName", [&] { return PutAs(MakeDatasetNameView(workspace_, d_), name); });
  }
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    return Serve(u"GdbDataset.get_Type", [&] { return Put(d_->type, type); });
  }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Subsets(GdbEnumDataset** subsets) override {
    return Serve(u"GdbDataset.get_Subsets", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (Dataset* child : d_->children) items.push_back(MakeDatasetView(workspace_, child));
      return MakeEnumeration<GdbEnumDataset>(workspace_, object_, std::move(items), subsets);
    });
  }
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) override {
    return Serve(u"GdbDataset.get_Workspace", [&] { return PutAs(OpenWorkspace(workspace_), workspace); });
  }

  // ---- GdbGeoDataset
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** reference) override {
    return Serve(u"GdbGeoDataset.get_SpatialReference", [&] {
      RETURN_IF_NULL(reference, E_POINTER);
      *reference = nullptr;
      const Dataset& place = GeoSource(*d_);
      if (!place.spatial_reference) return S_OK;
      ComPtr<ISpatialReference> made;
      RETURN_IF_FAILED(MakeSpatialReference(*place.spatial_reference, made));
      *reference = made.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) override {
    return Serve(u"GdbGeoDataset.get_Extent", [&] {
      RETURN_IF_NULL(extent, E_POINTER);
      ComPtr<IEnvelope> made;
      const Dataset& place = GeoSource(*d_);
      RETURN_IF_FAILED(MakeEnvelope(place.extent ? &*place.extent : nullptr, made));
      *extent = made.Detach();
      return S_OK;
    });
  }

  // ---- Versioning and identity
  HRESULT STDMETHODCALLTYPE get_IsRegisteredAsVersioned(VARIANT_BOOL* registered) override {
    return Serve(u"GdbVersionedObject.get_IsRegisteredAsVersioned",
                 [&] { return Put(Bool(d_->versioned), registered); });
  }
  HRESULT STDMETHODCALLTYPE get_ChangeTracked(VARIANT_BOOL* tracked) override {
    return Serve(u"GdbChangeTracking.get_ChangeTracked", [&] { return Put(Bool(d_->change_tracked), tracked); });
  }
  HRESULT STDMETHODCALLTYPE get_CatalogDataElement(IDataElement** element) override {
    return Serve(u"GdbDatasetIdentity.get_CatalogDataElement", [&] { return Put<IDataElement*>(nullptr, element); });
  }
  HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* id) override {
    return Serve(u"GdbDatasetIdentity.get_DatasetID", [&] { return Put<LONG>(d_->id, id); });
  }
  HRESULT STDMETHODCALLTYPE get_DataElement(IUnknown** element) override {
    return Serve(u"DataElementSource.get_DataElement", [&] { return Put<IUnknown*>(nullptr, element); });
  }
  HRESULT STDMETHODCALLTYPE get_Container(IUnknown** container) override {
    return Serve(u"DataElementSource.get_Container", [&] { return PutAs(ParentView(), container); });
  }

  // ---- IMetadata
  HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) override {
    return Serve(u"IMetadata.get_Metadata", [&] { return MakePropertySet(d_->metadata, metadata); });
  }
  HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction, LONG) override { return E_NOTIMPL; }

  // ---- GdbObjectClass and what a class tells of itself
  HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL* has_oid) override {
    return Serve(u"GdbObjectClass.get_HasOID", [&] { return Put(Bool(d_->table.has_oid), has_oid); });
  }
  HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR* name) override {
    return Serve(u"GdbObjectClass.get_OIDFieldName", [&] { return Put(d_->table.oid_field, name); });
  }
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override {
    return Serve(u"GdbObjectClass.get_Fields", [&] {
      RETURN_IF_NULL(fields, E_POINTER);
      ComPtr<IFields> made;
      RETURN_IF_FAILED(MakeFields(*workspace_, d_->table.fields, made));
      *fields = made.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes** indexes) override {
    return Serve(u"GdbObjectClass.get_Indexes", [&] {
      RETURN_IF_NULL(indexes, E_POINTER);
      ComPtr<IIndexes> made;
      RETURN_IF_FAILED(MakeIndexes(*workspace_, d_->table, made));
      *indexes = made.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_CLSID(IUID** clsid) override {
    return Serve(u"GdbObjectClass.get_CLSID", [&] { return PutIdentifier(d_->table.clsid, clsid); });
  }
  HRESULT STDMETHODCALLTYPE get_EXTCLSID(IUID** clsid) override {
    return Serve(u"GdbObjectClass.get_EXTCLSID", [&] { return PutIdentifier(d_->table.ext_clsid, clsid); });
  }
  HRESULT STDMETHODCALLTYPE get_ExtensionProperties(IPropertySet** properties) override {
    return Serve(u"GdbObjectClassInfo.get_ExtensionProperties", [&] {
      RETURN_IF_NULL(properties, E_POINTER);
      *properties = nullptr;
      if (d_->table.extension_properties.empty()) return S_OK;
      return MakePropertySet(d_->table.extension_properties, properties);
    });
  }
  HRESULT STDMETHODCALLTYPE get_ObjectClassID(LONG* id) override {
    return Serve(u"GdbObjectClassInfo.get_ObjectClassID", [&] { return Put<LONG>(d_->table.object_class_id, id); });
  }
  // Every relationship class the class takes part in, whatever the role asked for.
  HRESULT STDMETHODCALLTYPE get_RelationshipClasses(LONG, GdbEnumObject** classes) override {
    return Serve(u"GdbObjectClassInfo.get_RelationshipClasses", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (Dataset* related : workspace_->RelationshipsOf(d_->name)) {
        items.push_back(MakeDatasetView(workspace_, related));
      }
      return MakeEnumeration<GdbEnumObject>(workspace_, object_, std::move(items), classes);
    });
  }
  HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) override {
    return Serve(u"GdbObjectClassInfo.get_AliasName", [&] { return Put(d_->table.alias, name); });
  }
  HRESULT STDMETHODCALLTYPE get_HasOID64(VARIANT_BOOL* has_oid64) override {
    return Serve(u"GdbOID64Info.get_HasOID64", [&] { return Put(Bool(d_->table.has_oid64), has_oid64); });
  }
  HRESULT STDMETHODCALLTYPE get_HasGlobalID(VARIANT_BOOL* has_global_id) override {
    return Serve(u"GdbGlobalIDInfo.get_HasGlobalID", [&] { return Put(Bool(d_->table.has_global_id), has_global_id); });
  }
  HRESULT STDMETHODCALLTYPE get_GlobalIDFieldName(BSTR* name) override {
    return Serve(u"GdbGlobalIDInfo.get_GlobalIDFieldName", [&] { return Put(d_->table.global_id_field, name); });
  }
  HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) override {
    return Serve(u"GdbRasterFieldInfo.get_RasterFieldName", [&] { return Put(d_->table.raster_field, name); });
  }
  HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) override {
    return Serve(u"GdbModelInfo.get_ModelName", [&] { return Put(d_->table.model_name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_VersionedViewName(BSTR* name) override {
    return Serve(u"GdbVersionedViewInfo.get_VersionedViewName", [&] { return Put(d_->table.versioned_view, name); });
  }
  HRESULT STDMETHODCALLTYPE get_Definition(IJSONObject** definition) override {
    return Serve(u"GdbJSONDefinition.get_Definition", [&] {
      RETURN_IF_NULL(definition, E_POINTER);
      *definition = nullptr;
      ComPtr<IJSONObjectEx> json;
      RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONObject, json));
      RETURN_IF_FAILED(json->FromText(BString(d_->table.json_definition).get()));
      return json.QueryTo(definition);
    });
  }
  HRESULT STDMETHODCALLTYPE get_AttributeRules(GdbEnumObject** rules) override {
    return Serve(u"GdbAttributeRuleSource.get_AttributeRules", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (const Text& rule : d_->table.attribute_rules) {
        ComPtr<IUnknown> made;
        RETURN_IF_FAILED(MakeAttributeRule(rule, made));
        items.push_back(made);
      }
      return MakeEnumeration<GdbEnumObject>(workspace_, object_, std::move(items), rules);
    });
  }

  // ---- GdbSubtypes
  HRESULT STDMETHODCALLTYPE get_HasSubtype(VARIANT_BOOL* has_subtype) override {
    return Serve(u"GdbSubtypes.get_HasSubtype",
                 [&] { return Put(Bool(!d_->table.subtype_field.empty()), has_subtype); });
  }
  HRESULT STDMETHODCALLTYPE get_DefaultSubtypeCode(LONG* code) override {
    return Serve(u"GdbSubtypes.get_DefaultSubtypeCode", [&] { return Put<LONG>(d_->table.default_subtype, code); });
  }
  HRESULT STDMETHODCALLTYPE get_SubtypeFieldName(BSTR* name) override {
    return Serve(u"GdbSubtypes.get_SubtypeFieldName", [&] { return Put(d_->table.subtype_field, name); });
  }
  // S_FALSE and an empty value when the subtype gives the field no default.
  HRESULT STDMETHODCALLTYPE get_DefaultValue(LONG code, BSTR field_name, VARIANT* value) override {
    return Serve(u"GdbSubtypes.get_DefaultValue", [&] {
      RETURN_IF_NULL(value, E_POINTER);
      RETURN_IF_FAILED(::VariantClear(value));
      const Subtype* subtype = FindSubtype(code);
      const Text* text = subtype ? Lookup(subtype->defaults, View(field_name)) : nullptr;
      if (!text) return S_FALSE;
      const Field* field = FindField(View(field_name));
      return TypedValue(field ? field->type : taldFieldTypeString, *text).CopyTo(value);
    });
  }
  // S_FALSE and null when the subtype gives the field no domain.
  HRESULT STDMETHODCALLTYPE get_Domain(LONG code, BSTR field_name, IDomain** domain) override {
    return Serve(u"GdbSubtypes.get_Domain", [&] {
      RETURN_IF_NULL(domain, E_POINTER);
      *domain = nullptr;
      const Subtype* subtype = FindSubtype(code);
      const Text* name = subtype ? Lookup(subtype->domains, View(field_name)) : nullptr;
      if (!name || !workspace_->FindDomain(*name)) return S_FALSE;
      ComPtr<IDomain> made;
      RETURN_IF_FAILED(MakeDomain(*workspace_, *name, made));
      *domain = made.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Subtypes(GdbEnumSubtype** subtypes) override {
    return Serve(u"GdbSubtypes.get_Subtypes", [&] {
      RETURN_IF_NULL(subtypes, E_POINTER);
      ComPtr<GdbEnumSubtype> made = New<SubtypeList, GdbEnumSubtype>(workspace_, d_);
      RETURN_IF_NULL(made, E_OUTOFMEMORY);
      *subtypes = made.Detach();
      return S_OK;
    });
  }

  // ---- GdbFeatureClass
  HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) override {
    return Serve(u"GdbFeatureClass.get_ShapeType", [&] { return Put(d_->feature.shape_type, type); });
  }
  HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) override {
    return Serve(u"GdbFeatureClass.get_FeatureType", [&] { return Put(d_->feature.feature_type, type); });
  }
  HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) override {
    return Serve(u"GdbFeatureClass.get_ShapeFieldName", [&] { return Put(d_->feature.shape_field, name); });
  }
  HRESULT STDMETHODCALLTYPE get_AreaField(IField** field) override {
    return Serve(u"GdbFeatureClass.get_AreaField", [&] { return PutField(d_->feature.area_field, field); });
  }
  HRESULT STDMETHODCALLTYPE get_LengthField(IField** field) override {
    return Serve(u"GdbFeatureClass.get_LengthField", [&] { return PutField(d_->feature.length_field, field); });
  }
  HRESULT STDMETHODCALLTYPE get_ControllerSource(IUnknown** source) override {
    return Serve(u"GdbFeatureClass.get_ControllerSource", [&] { return Put<IUnknown*>(nullptr, source); });
  }
  HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved15() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved16() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved17() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved18() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved19() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved20() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved21() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved22() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved23() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FeatureDataset(GdbFeatureDataset** feature_dataset) override {
    return Serve(u"GdbFeatureClass.get_FeatureDataset", [&] {
      const bool in_one = d_->parent && d_->parent->type == taldDTFeatureDataset;
      return PutAs(in_one ? ParentView() : nullptr, feature_dataset);
    });
  }
  HRESULT STDMETHODCALLTYPE get_SplitModel(taldSplitModel* model) override {
    return Serve(u"GdbSplitModelInfo.get_SplitModel",
                 [&] { return Put(d_->feature.split_model.value_or(taldSMUpdateInsert), model); });
  }

  // ---- A feature class in a topology or a geometric network
  HRESULT STDMETHODCALLTYPE get_IsInTopology(VARIANT_BOOL* in_topology) override {
    return Serve(u"GdbTopologyClass.get_IsInTopology", [&] { return Put(Bool(TopologyEntry()), in_topology); });
  }
  HRESULT STDMETHODCALLTYPE get_Topology(IUnknown** topology) override {
    return Serve(u"GdbTopologyClass.get_Topology", [&] { return PutAs(ControllerView(taldDTTopology), topology); });
  }
  HRESULT STDMETHODCALLTYPE get_Weight(double* weight) override {
    return Serve(u"GdbTopologyClass.get_Weight", [&] { return PutMember(&TopologyClass::weight, weight); });
  }
  HRESULT STDMETHODCALLTYPE get_XYRank(LONG* rank) override {
    return Serve(u"GdbTopologyClass.get_XYRank", [&] { return PutMember<LONG>(&TopologyClass::xy_rank, rank); });
  }
  HRESULT STDMETHODCALLTYPE get_ZRank(LONG* rank) override {
    return Serve(u"GdbTopologyClass.get_ZRank", [&] { return PutMember<LONG>(&TopologyClass::z_rank, rank); });
  }
  HRESULT STDMETHODCALLTYPE get_EventNotificationOnValidate(VARIANT_BOOL* notify) override {
    return Serve(u"GdbTopologyClass.get_EventNotificationOnValidate", [&] {
      const TopologyClass* entry = TopologyEntry();
      RETURN_IF_NULL(entry, E_UNEXPECTED);
      return Put(Bool(entry->notify_on_validate), notify);
    });
  }
  HRESULT STDMETHODCALLTYPE get_GeometricNetwork(IUnknown** network) override {
    return Serve(u"GdbNetworkClass.get_GeometricNetwork",
                 [&] { return PutAs(ControllerView(taldDTGeometricNetwork), network); });
  }

  // ---- GdbClassContainer: the classes of a topology or a geometric network
  HRESULT STDMETHODCALLTYPE get_ClassCount(LONG* count) override {
    return Serve(u"GdbClassContainer.get_ClassCount",
                 [&] { return Put(static_cast<LONG>(MemberNames().size()), count); });
  }
  HRESULT STDMETHODCALLTYPE get_Class(LONG index, IUnknown** object_class) override {
    return Serve(u"GdbClassContainer.get_Class", [&] {
      RETURN_IF_NULL(object_class, E_POINTER);
      *object_class = nullptr;
      const std::vector<Text> names = MemberNames();
      if (index < 0 || static_cast<size_t>(index) >= names.size()) return E_INVALIDARG;
      Dataset* member = workspace_->Find(names[static_cast<size_t>(index)]);
      RETURN_IF_NULL(member, E_FAIL);  // the model names a class it does not have
      return MakeDatasetView(workspace_, member).CopyTo(object_class);
    });
  }

  // ---- GdbGeometricNetwork
  HRESULT STDMETHODCALLTYPE get_NetworkType(taldNetworkType* type) override {
    return Serve(u"GdbGeometricNetwork.get_NetworkType", [&] { return Put(d_->network.type, type); });
  }
  HRESULT STDMETHODCALLTYPE get_OrphanJunctionFeatureClass(IUnknown** feature_class) override {
    return Serve(u"GdbGeometricNetwork.get_OrphanJunctionFeatureClass", [&] {
      const Text& name = d_->network.orphan_junction_class;
      Dataset* found = name.empty() ? nullptr : workspace_->Find(name);
      return PutAs(found ? MakeDatasetView(workspace_, found) : nullptr, feature_class);
    });
  }
  HRESULT STDMETHODCALLTYPE get_ConnectivityRules(GdbEnumObject** rules) override {
    return Serve(u"GdbGeometricNetwork.get_ConnectivityRules",
                 [&] { return PutRules(d_->network.connectivity_rules, rules); });
  }
  HRESULT STDMETHODCALLTYPE get_LogicalNetwork(IUnknown** network) override {
    return Serve(u"GdbGeometricNetwork.get_LogicalNetwork",
                 [&] { return PutAs(MakeLogicalNetworkView(workspace_, d_), network); });
  }

  // ---- GdbTopology
  HRESULT STDMETHODCALLTYPE get_ClusterTolerance(double* tolerance) override {
    return Serve(u"GdbTopology.get_ClusterTolerance", [&] { return Put(d_->topology.cluster_tolerance, tolerance); });
  }
  HRESULT STDMETHODCALLTYPE get_ZClusterTolerance(double* tolerance) override {
    return Serve(u"GdbTopology.get_ZClusterTolerance",
                 [&] { return Put(d_->topology.z_cluster_tolerance, tolerance); });
  }
  HRESULT STDMETHODCALLTYPE get_MaxGeneratedErrorCount(LONG* count) override {
    return Serve(u"GdbTopology.get_MaxGeneratedErrorCount",
                 [&] { return Put<LONG>(d_->topology.max_error_count, count); });
  }
  HRESULT STDMETHODCALLTYPE get_TopologyRules(GdbEnumObject** rules) override {
    return Serve(u"GdbTopologyRuleSource.get_TopologyRules", [&] { return PutRules(d_->topology.rules, rules); });
  }

  // ---- IRelationshipClass
  HRESULT STDMETHODCALLTYPE get_OriginPrimaryKey(BSTR* name) override {
    return Serve(u"IRelationshipClass.get_OriginPrimaryKey",
                 [&] { return Put(d_->relationship.origin_primary_key, name); });
  }
  HRESULT STDMETHODCALLTYPE get_DestinationPrimaryKey(BSTR* name) override {
    return Serve(u"IRelationshipClass.get_DestinationPrimaryKey",
                 [&] { return Put(d_->relationship.destination_primary_key, name); });
  }
  HRESULT STDMETHODCALLTYPE get_OriginForeignKey(BSTR* name) override {
    return Serve(u"IRelationshipClass.get_OriginForeignKey",
                 [&] { return Put(d_->relationship.origin_foreign_key, name); });
  }
  HRESULT STDMETHODCALLTYPE get_DestinationForeignKey(BSTR* name) override {
    return Serve(u"IRelationshipClass.get_DestinationForeignKey",
                 [&] { return Put(d_->relationship.destination_foreign_key, name); });
  }
  HRESULT STDMETHODCALLTYPE get_OriginClass(IUnknown** object_class) override {
    return Serve(u"IRelationshipClass.get_OriginClass",
                 [&] { return PutClass(d_->relationship.origin, object_class); });
  }
  HRESULT STDMETHODCALLTYPE get_DestinationClass(IUnknown** object_class) override {
    return Serve(u"IRelationshipClass.get_DestinationClass",
                 [&] { return PutClass(d_->relationship.destination, object_class); });
  }
  HRESULT STDMETHODCALLTYPE get_ForwardPathLabel(BSTR* label) override {
    return Serve(u"IRelationshipClass.get_ForwardPathLabel",
                 [&] { return Put(d_->relationship.forward_label, label); });
  }
  HRESULT STDMETHODCALLTYPE get_BackwardPathLabel(BSTR* label) override {
    return Serve(u"IRelationshipClass.get_BackwardPathLabel",
                 [&] { return Put(d_->relationship.backward_label, label); });
  }
  HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) override {
    return Serve(u"IRelationshipClass.get_Cardinality", [&] { return Put(d_->relationship.cardinality, cardinality); });
  }
  HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) override {
    return Serve(u"IRelationshipClass.get_Notification",
                 [&] { return Put(d_->relationship.notification, notification); });
  }
  HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) override {
    return Serve(u"IRelationshipClass.get_IsAttributed",
                 [&] { return Put(Bool(d_->relationship.attributed), attributed); });
  }
  HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) override {
    return Serve(u"IRelationshipClass.get_IsComposite",
                 [&] { return Put(Bool(d_->relationship.composite), composite); });
  }
  HRESULT STDMETHODCALLTYPE get_RelationshipRules(GdbEnumObject** rules) override {
    return Serve(u"IRelationshipClass.get_RelationshipRules", [&] { return PutRules(d_->relationship.rules, rules); });
  }
  HRESULT STDMETHODCALLTYPE get_IsAttachmentRelationship(VARIANT_BOOL* attachment) override {
    return Serve(u"GdbAttachmentInfo.get_IsAttachmentRelationship",
                 [&] { return Put(Bool(d_->relationship.attachment), attachment); });
  }
  HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldRSP* policy) override {
    return Serve(u"GdbSplitPolicyInfo.get_SplitPolicy",
                 [&] { return Put(d_->relationship.split_policy.value_or(taldRSPUseDefault), policy); });
  }

  // ---- Rasters
  HRESULT STDMETHODCALLTYPE get_Format(BSTR* format) override {
    return Serve(u"GdbRasterDatasetInfo.get_Format", [&] { return Put(d_->raster.format, format); });
  }
  HRESULT STDMETHODCALLTYPE get_CompressionType(BSTR* type) override {
    return Serve(u"GdbRasterDatasetInfo.get_CompressionType", [&] { return Put(d_->raster.compression, type); });
  }
  HRESULT STDMETHODCALLTYPE get_SensorType(BSTR* type) override {
    return Serve(u"GdbRasterDatasetInfo.get_SensorType", [&] { return Put(d_->raster.sensor, type); });
  }
  HRESULT STDMETHODCALLTYPE get_BandCount(LONG* count) override {
    return Serve(u"GdbRasterDatasetInfo.get_BandCount",
                 [&] { return Put(static_cast<LONG>(d_->children.size()), count); });
  }
  HRESULT STDMETHODCALLTYPE get_Width(LONG* width) override {
    return Serve(u"GdbRasterBandInfo.get_Width", [&] { return Put<LONG>(d_->raster.width, width); });
  }
  HRESULT STDMETHODCALLTYPE get_Height(LONG* height) override {
    return Serve(u"GdbRasterBandInfo.get_Height", [&] { return Put<LONG>(d_->raster.height, height); });
  }
  HRESULT STDMETHODCALLTYPE get_PixelType(LONG* type) override {
    return Serve(u"GdbRasterBandInfo.get_PixelType", [&] { return Put<LONG>(d_->raster.pixel_type, type); });
  }
  HRESULT STDMETHODCALLTYPE get_NoDataValue(VARIANT* value) override {
    return Serve(u"GdbRasterBandInfo.get_NoDataValue", [&] {
      RETURN_IF_NULL(value, E_POINTER);
      RETURN_IF_FAILED(::VariantClear(value));
      if (d_->raster.no_data) return Variant(*d_->raster.no_data).CopyTo(value);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_MeanCellWidth(double* width) override {
    return Serve(u"GdbRasterBandInfo.get_MeanCellWidth", [&] { return Put(d_->raster.cell_width, width); });
  }
  HRESULT STDMETHODCALLTYPE get_MeanCellHeight(double* height) override {
    return Serve(u"GdbRasterBandInfo.get_MeanCellHeight", [&] { return Put(d_->raster.cell_height, height); });
  }

 private:
  ComPtr<IUnknown> ParentView() const { return d_->parent ? MakeDatasetView(workspace_, d_->parent) : nullptr; }

  ComPtr<IUnknown> ControllerView(taldDatasetType kind) const {
    Dataset* controller = workspace_->ControllerOf(d_->name, kind);
    return controller ? MakeDatasetView(workspace_, controller) : nullptr;
  }

  const TopologyClass* TopologyEntry() const {
    const Dataset* topology = workspace_->ControllerOf(d_->name, taldDTTopology);
    if (!topology) return nullptr;
    for (const TopologyClass& entry : topology->topology.classes) {
      if (entry.name == d_->name) return &entry;
    }
    return nullptr;
  }

  template <class Out, class Member>
  HRESULT PutMember(Member TopologyClass::*member, Out* out) const {
    const TopologyClass* entry = TopologyEntry();
    RETURN_IF_NULL(entry, E_UNEXPECTED);
    return Put(static_cast<Out>(entry->*member), out);
  }

  std::vector<Text> MemberNames() const {
    std::vector<Text> names;
    if (d_->type == taldDTTopology) {
      for (const TopologyClass& entry : d_->topology.classes) names.push_back(entry.name);
    } else {
      for (const NetworkClass& entry : d_->network.classes) names.push_back(entry.name);
    }
    return names;
  }

  const Subtype* FindSubtype(LONG code) const {
    for (const Subtype& subtype : d_->table.subtypes) {
      if (subtype.code == code) return &subtype;
    }
    return nullptr;
  }

  const Field* FindField(std::u16string_view name) const {
    for (const Field& field : d_->table.fields) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

  // A field named by the class (null when it names none, or when the name is not among its fields).
  HRESULT PutField(const Text& name, IField** out) const {
    RETURN_IF_NULL(out, E_POINTER);
    *out = nullptr;
    const Field* field = name.empty() ? nullptr : FindField(name);
    if (!field) return S_OK;
    ComPtr<IField> made;
    RETURN_IF_FAILED(MakeField(*workspace_, *field, made));
    *out = made.Detach();
    return S_OK;
  }

  HRESULT PutClass(const Text& name, IUnknown** out) const {
    Dataset* found = workspace_->Find(name);
    return PutAs(found ? MakeDatasetView(workspace_, found) : nullptr, out);
  }

  HRESULT PutIdentifier(const Text& text, IUID** out) const {
    RETURN_IF_NULL(out, E_POINTER);
    *out = nullptr;
    if (text.empty()) return S_OK;
    ComPtr<IUID> id;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_UID, id));
    Variant value{std::u16string_view(text)};
    RETURN_IF_FAILED(id->put_Value(value.get()));
    *out = id.Detach();
    return S_OK;
  }

  template <class Rule>
  HRESULT PutRules(const std::vector<Rule>& rules, GdbEnumObject** out) const {
    std::vector<ComPtr<IUnknown>> items;
    for (const Rule& rule : rules) {
      ComPtr<IUnknown> made;
      RETURN_IF_FAILED(MakeRule(*workspace_, *d_, rule, made));
      items.push_back(made);
    }
    return MakeEnumeration<GdbEnumObject>(workspace_, object_, std::move(items), out);
  }

  Dataset* d_;
};

}  // namespace

ComPtr<IUnknown> MakeDatasetView(const std::shared_ptr<Workspace>& workspace, Dataset* dataset) {
  return New<DatasetView, IUnknown>(workspace, dataset);
}

}  // namespace tald::gdb
