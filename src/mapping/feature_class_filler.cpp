// Copies the feature-class part of a geodatabase feature class into its data element, with the memberships of
// the controllers that claim it.
#include "frame/barrier.h"
#include "mapping/fillers.h"
#include "mapping/gdb_access.h"
#include "varnholt/geometry.h"
#include "varnholt/json.h"
#include "varnholt/schema.h"

namespace tald::mapping {

namespace {

HRESULT FillTopologyMembership(GdbTopologyClass* source, IGPTopologyMembership* membership) {
  ComPtr<IUnknown> topology;
  RETURN_IF_FAILED(source->get_Topology(topology.put()));
  BString name;
  RETURN_IF_FAILED(DatasetNameOf(topology.get(), name));
  RETURN_IF_FAILED(membership->put_TopologyName(name.get()));
  double weight = 0;
  LONG xy_rank = 0;
  LONG z_rank = 0;
  VARIANT_BOOL notify = VARIANT_FALSE;
  RETURN_IF_FAILED(source->get_Weight(&weight));
  RETURN_IF_FAILED(source->get_XYRank(&xy_rank));
  RETURN_IF_FAILED(source->get_ZRank(&z_rank));
  RETURN_IF_FAILED(source->get_EventNotificationOnValidate(&notify));
  RETURN_IF_FAILED(membership->put_Weight(weight));
  RETURN_IF_FAILED(membership->put_XYRank(xy_rank));
  RETURN_IF_FAILED(membership->put_ZRank(z_rank));
  return membership->put_EventNotificationOnValidate(notify);
}

// The enabled field and, for a simple junction class, the ancillary role of the class in the logical network.
HRESULT FillLogicalNetworkFields(GdbLogicalNetworkSchema* schema, IUnknown* network_class, LONG class_id,
                                 IGPGeometricNetworkMembership* membership) {
  BString enabled;
  RETURN_IF_FAILED(schema->get_EnabledFieldName(class_id, &enabled));
  RETURN_IF_FAILED(membership->put_EnabledFieldName(enabled.get()));
  taldFeatureType feature_type = taldFTSimple;
  if (ComPtr<GdbFeatureClass> feature_class = QueryOf<GdbFeatureClass>(network_class)) {
    feature_class->get_FeatureType(&feature_type);
  }
  if (feature_type != taldFTSimpleJunction) return S_OK;
  taldNCAR role = taldNCARNone;
  BString role_field;
  RETURN_IF_FAILED(schema->get_AncillaryRole(class_id, &role, &role_field));
  RETURN_IF_FAILED(membership->put_NetworkClassAncillaryRole(role));
  return membership->put_AncillaryRoleFieldName(role_field.get());
}

HRESULT FillGeometricNetworkMembership(GdbNetworkClass* source, IGPGeometricNetworkMembership* membership) {
  ComPtr<IUnknown> network;
  RETURN_IF_FAILED(source->get_GeometricNetwork(network.put()));
  if (ComPtr<GdbDataset> dataset = network.Query<GdbDataset>()) {
    BString name;
    RETURN_IF_FAILED(dataset->get_Name(&name));
    RETURN_IF_FAILED(membership->put_GeometricNetworkName(name.get()));
  }
  ComPtr<GdbObjectClassInfo> info = QueryOf<GdbObjectClassInfo>(source);
  RETURN_IF_NULL(info.get(), E_NOINTERFACE);
  LONG class_id = 0;
  RETURN_IF_FAILED(info->get_ObjectClassID(&class_id));
  ComPtr<GdbGeometricNetwork> geometric_network = network.Query<GdbGeometricNetwork>();
  if (!geometric_network) return S_OK;
  ComPtr<IUnknown> logical;
  RETURN_IF_FAILED(geometric_network->get_LogicalNetwork(logical.put()));
  ComPtr<GdbLogicalNetworkSchema> schema = logical.Query<GdbLogicalNetworkSchema>();
  if (!schema) return S_OK;
  return FillLogicalNetworkFields(schema.get(), source, class_id, membership);
}

class FeatureClassFiller {
 public:
  FeatureClassFiller(GdbFeatureClass* feature_class, IDataElement* element, bool extended)
      : class_(feature_class), element_(element), extended_(extended) {}

  HRESULT Run() {
    target_ = QueryOf<IDEFeatureClass>(element_);
    if (!target_) return S_OK;
    RETURN_IF_FAILED(Shape());
    RETURN_IF_FAILED(ZAndM());
    AreaAndLength();
    if (!extended_) return S_OK;
    RETURN_IF_FAILED(SpatialIndex());
    RETURN_IF_FAILED(ControllerMemberships());
    Cogo();
    SplitModel();
    return S_OK;
  }

 private:
  HRESULT Shape() {
    taldGeometryType shape_type = taldGeometryNull;
    taldFeatureType feature_type = taldFTSimple;
    RETURN_IF_FAILED(class_->get_ShapeType(&shape_type));
    RETURN_IF_FAILED(class_->get_FeatureType(&feature_type));
    RETURN_IF_FAILED(class_->get_ShapeFieldName(&shape_field_));
    RETURN_IF_FAILED(target_->put_ShapeType(shape_type));
    RETURN_IF_FAILED(target_->put_FeatureType(feature_type));
    return target_->put_ShapeFieldName(shape_field_.get());
  }

  HRESULT ZAndM() {
    VARIANT_BOOL has_z = VARIANT_FALSE;
    VARIANT_BOOL has_m = VARIANT_FALSE;
    if (ComPtr<GdbGeometryDef> definition = ShapeDefinition()) {
      definition->get_HasM(&has_m);
      definition->get_HasZ(&has_z);
    }
    RETURN_IF_FAILED(target_->put_HasZ(has_z));
    return target_->put_HasM(has_m);
  }

  ComPtr<GdbGeometryDef> ShapeDefinition() const {
    ComPtr<IFields> fields;
    class_->get_Fields(fields.put());
    if (!fields) return nullptr;
    LONG index = -1;
    ComPtr<IField> field;
    fields->FindField(shape_field_.get(), &index);
    if (index < 0) return nullptr;
    fields->get_Field(index, field.put());
    ComPtr<GdbGeometryField> geometry = field.Query<GdbGeometryField>();
    ComPtr<GdbGeometryDef> definition;
    if (geometry) geometry->get_GeometryDef(definition.put());
    return definition;
  }

  void AreaAndLength() {
    ComPtr<IDEGdbFeatureClass> target = QueryOf<IDEGdbFeatureClass>(element_);
    if (!target) return;
    ComPtr<IField> area;
    BString name;
    if (SUCCEEDED(class_->get_AreaField(area.put())) && area && SUCCEEDED(area->get_Name(&name))) {
      target->put_AreaFieldName(name.get());
    }
    ComPtr<IField> length;
    if (SUCCEEDED(class_->get_LengthField(length.put())) && length && SUCCEEDED(length->get_Name(&name))) {
      target->put_LengthFieldName(name.get());
    }
  }

  HRESULT SpatialIndex() {
    ComPtr<GdbObjectClass> object_class = QueryOf<GdbObjectClass>(class_);
    ComPtr<IIndexes> indexes;
    if (!object_class || FAILED(object_class->get_Indexes(indexes.put())) || !indexes) return S_OK;
    VARIANT_BOOL has = VARIANT_FALSE;
    if (!shape_field_.empty()) {
      if (ComPtr<GdbIndexesByField> by_field = indexes.Query<GdbIndexesByField>()) {
        ComPtr<GdbEnumObject> found;
        RETURN_IF_FAILED(by_field->FindIndexesByFieldName(shape_field_.get(), found.put()));
        if (found) RETURN_IF_FAILED(ScanIndexes(found.get(), has));
      } else {
        has = CoversShapeField(indexes.get()) ? VARIANT_TRUE : VARIANT_FALSE;
      }
    }
    return target_->put_HasSpatialIndex(has);
  }

  // Any index on the shape field counts; the scan stops at the first whose flag is set.
  static HRESULT ScanIndexes(GdbEnumObject* found, VARIANT_BOOL& has) {
    found->Reset();
    for (;;) {
      ComPtr<IUnknown> item;
      if (found->Next(item.put()) != S_OK) return S_OK;
      if (!item) continue;
      has = VARIANT_TRUE;
      ComPtr<GdbIndexFlag> index = item.Query<GdbIndexFlag>();
      if (!index) continue;
      VARIANT_BOOL flag = VARIANT_FALSE;
      RETURN_IF_FAILED(index->get_Flag(&flag));
      if (flag != 0) return S_OK;
    }
  }

  // An index collection that cannot be asked by field is looked through: does any index hold the shape field?
  bool CoversShapeField(IIndexes* indexes) const {
    LONG count = 0;
    indexes->get_IndexCount(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IIndex> index;
      ComPtr<IFields> fields;
      LONG at = -1;
      if (SUCCEEDED(indexes->get_Index(i, index.put())) && index && SUCCEEDED(index->get_Fields(fields.put())) &&
          fields && SUCCEEDED(fields->FindField(shape_field_.get(), &at)) && at >= 0) {
        return true;
      }
    }
    return false;
  }

  HRESULT ControllerMemberships() {
    ComPtr<IDEGdbTable2> table = QueryOf<IDEGdbTable2>(element_);
    if (!table) return S_OK;
    ComPtr<IArray> memberships;
    RETURN_IF_FAILED(NewObjectArray(memberships));
    RETURN_IF_FAILED(TopologyMembership(memberships.get()));
    RETURN_IF_FAILED(NetworkMembership(memberships.get()));
    RETURN_IF_FAILED(OtherMemberships(memberships.get()));
    table->putref_ControllerMemberships(memberships.get());
    return S_OK;
  }

  HRESULT TopologyMembership(IArray* memberships) {
    ComPtr<GdbTopologyClass> source = QueryOf<GdbTopologyClass>(class_);
    VARIANT_BOOL in_topology = VARIANT_FALSE;
    if (!source) return S_OK;
    source->get_IsInTopology(&in_topology);
    if (in_topology != VARIANT_TRUE) return S_OK;
    ComPtr<IGPTopologyMembership> membership;
    RETURN_IF_FAILED(CreateAs(CLSID_GPTopologyMembership, membership));
    RETURN_IF_FAILED(FillTopologyMembership(source.get(), membership.get()));
    memberships->Add(membership.get());
    return S_OK;
  }

  HRESULT NetworkMembership(IArray* memberships) {
    ComPtr<GdbNetworkClass> source = QueryOf<GdbNetworkClass>(class_);
    if (!source) return S_OK;
    ComPtr<IGPGeometricNetworkMembership> membership;
    RETURN_IF_FAILED(CreateAs(CLSID_GPGeometricNetworkMembership, membership));
    RETURN_IF_FAILED(FillGeometricNetworkMembership(source.get(), membership.get()));
    return memberships->Add(membership.get());
  }

  HRESULT OtherMemberships(IArray* memberships) {
    ComPtr<IUnknown> source;
    RETURN_IF_FAILED(class_->get_ControllerSource(source.put()));
    ComPtr<GdbControllerList> controllers = source.Query<GdbControllerList>();
    if (!controllers) return S_OK;
    BString name;
    DatasetNameOf(class_, name);
    LONG count = 0;
    controllers->get_ControllerCount(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> item;
      RETURN_IF_FAILED(controllers->get_Controller(i, item.put()));
      ComPtr<GdbController> controller = item.Query<GdbController>();
      RETURN_IF_NULL(controller.get(), E_NOINTERFACE);
      VARIANT_BOOL member = VARIANT_FALSE;
      RETURN_IF_FAILED(controller->IsMember(taldDTFeatureClass, name.get(), &member));
      if (member == 0) continue;
      ComPtr<IUnknown> membership;
      RETURN_IF_FAILED(controller->CreateMembership(class_, membership.put()));
      memberships->Add(membership.get());
    }
    return S_OK;
  }

  void Cogo() {
    ComPtr<GdbJSONDefinition> source = QueryOf<GdbJSONDefinition>(class_);
    if (!source) return;
    ComPtr<IJSONObject> definition;
    source->get_Definition(definition.put());
    VARIANT_BOOL cogo = VARIANT_FALSE;
    if (definition) {
      VARIANT_BOOL value = VARIANT_FALSE;
      VARIANT_BOOL found = VARIANT_FALSE;
      definition->ReadBoolean(u"isCOGOEnabled"_bstr, &value, &found);
      if (found == VARIANT_TRUE) cogo = value;
    }
    if (ComPtr<IDEGdbFeatureClass2> target = QueryOf<IDEGdbFeatureClass2>(element_)) target->put_IsCOGOEnabled(cogo);
  }

  void SplitModel() {
    ComPtr<GdbSplitModelInfo> source = QueryOf<GdbSplitModelInfo>(class_);
    if (!source) return;
    taldSplitModel model{};
    source->get_SplitModel(&model);
    if (ComPtr<IDEGdbFeatureClass3> target = QueryOf<IDEGdbFeatureClass3>(element_)) target->put_SplitModel(model);
  }

  GdbFeatureClass* class_;
  IDataElement* element_;
  const bool extended_;
  ComPtr<IDEFeatureClass> target_;
  BString shape_field_;
};

}  // namespace

HRESULT FillFeatureClassProperties(GdbFeatureClass* feature_class, IDataElement* element, bool extended) {
  RETURN_IF_NULL(feature_class, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] { return FeatureClassFiller(feature_class, element, extended).Run(); });
}

}  // namespace tald::mapping
