// The topology element and its data type. A topology holds rules over several feature classes, with cluster
// tolerances and a limit on the errors it generates, and its own editor-tracking settings.
//
// Stream form: the 16-bit version 3, the geographic dataset's base part, the two tolerances, the error limit and
// FeatureClassNames; from version 2 the rules (a 32-bit count, then each as SaveObject writes it); from version 3
// the editor-tracking settings and the property set. TopologyID, ParcelDatasetID and the layer identifiers are
// not stored.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "elementkit/dataset.h"
#include "elements/element_type.h"
#include "varnholt/classes.h"
#include "varnholt/geodatabase.h"

namespace tald {

class DETopology : public DEGeoDataset,
                   public IDETopology,
                   public IDETopologyImpl,
                   public IDEEditorTracking,
                   public IJSONObjectSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_DETopology;
  static constexpr const char16_t* kClassName = u"DETopology";
  using Interfaces =
      Answers<IDETopology, IDETopologyImpl, IDEGeoDataset, IDEDataset, IDEDataset2, IDEDataset3, IDataElement,
              IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone, IPersistStream, IPersist,
              IGeodatabaseVersionSupportImpl, IDEEditorTracking, IJSONObjectSerialize>;

  DETopology();

  // IDETopology. The rule getter hands out a new array of the rules held; the name getter a copy of the list.
  HRESULT STDMETHODCALLTYPE get_ClusterTolerance(double* tolerance) override;
  HRESULT STDMETHODCALLTYPE put_ClusterTolerance(double tolerance) override;
  HRESULT STDMETHODCALLTYPE get_ZClusterTolerance(double* tolerance) override;
  HRESULT STDMETHODCALLTYPE put_ZClusterTolerance(double tolerance) override;
  HRESULT STDMETHODCALLTYPE get_MaxGeneratedErrorCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE put_MaxGeneratedErrorCount(LONG count) override;
  HRESULT STDMETHODCALLTYPE get_TopologyRules(IArray** rules) override;
  HRESULT STDMETHODCALLTYPE put_TopologyRules(IArray* rules) override;
  HRESULT STDMETHODCALLTYPE get_FeatureClassNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_FeatureClassNames(IStringArray* names) override;

  // IDETopologyImpl. The property set and layer identifiers are held and handed out as copies, unmarked.
  HRESULT STDMETHODCALLTYPE put_TopologyID(LONG id) override;
  HRESULT STDMETHODCALLTYPE get_TopologyID(LONG* id) override;
  HRESULT STDMETHODCALLTYPE put_ParcelDatasetID(LONG id) override;
  HRESULT STDMETHODCALLTYPE get_ParcelDatasetID(LONG* id) override;
  HRESULT STDMETHODCALLTYPE get_Properties(IPropertySet** properties) override;
  HRESULT STDMETHODCALLTYPE putref_Properties(IPropertySet* properties) override;
  HRESULT STDMETHODCALLTYPE putref_LayerIDs(ILongArray* layer_ids) override;
  HRESULT STDMETHODCALLTYPE get_LayerIDs(ILongArray** layer_ids) override;

  // IDEEditorTracking, the topology's own settings.
  HRESULT STDMETHODCALLTYPE get_EditorTrackingEnabled(VARIANT_BOOL* enabled) override;
  HRESULT STDMETHODCALLTYPE put_EditorTrackingEnabled(VARIANT_BOOL enabled) override;
  HRESULT STDMETHODCALLTYPE get_CreatorFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_CreatorFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_CreatedAtFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_CreatedAtFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_EditorFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_EditorFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_EditedAtFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_EditedAtFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_IsTimeInUTC(VARIANT_BOOL* in_utc) override;
  HRESULT STDMETHODCALLTYPE put_IsTimeInUTC(VARIANT_BOOL in_utc) override;
  // Branch-versioned topologies record deletions in two fields of their own.
  HRESULT STDMETHODCALLTYPE get_DeletedByFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_DeletedAtFieldName(BSTR* name) override;

  // Editor tracking needs a newer release than a parcel dataset does.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

  // The JSON form of the service and schema-report documents; other documents answer E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  HRESULT SaveOwn(IStream* stream, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);
  HRESULT SerializeOwn(IXMLSerializeData* data);
  HRESULT DeserializeOwn(IXMLSerializeData* data);
  HRESULT ReadLayers(IPropertySet* options, IJSONObjectEx* json);
  HRESULT ReadRules(IPropertySet* options, IJSONObjectEx* json);
  // A property set without properties is not kept.
  void DropEmptyProperties();
  HRESULT DeletionField(const char16_t* name, BSTR* out);
  // The editor-tracking field names in their stored order.
  std::array<BString*, 4> FieldNames() {
    return {std::addressof(creator_field_name_), std::addressof(created_at_field_name_),
            std::addressof(editor_field_name_), std::addressof(edited_at_field_name_)};
  }

  double cluster_tolerance_ = -1.0;
  double z_cluster_tolerance_ = -1.0;
  ComPtr<IPropertySet2> properties_;
  VARIANT_BOOL editor_tracking_enabled_ = VARIANT_FALSE;
  BString creator_field_name_;
  BString created_at_field_name_;
  BString editor_field_name_;
  BString edited_at_field_name_;
  VARIANT_BOOL is_time_in_utc_ = VARIANT_TRUE;
  LONG max_generated_error_count_ = -1;
  LONG topology_id_ = -1;
  ComPtr<IStringArray> feature_class_names_;
  std::vector<ComPtr<GdbTopologyRule>> topology_rules_;
  LONG parcel_dataset_id_ = -1;
  ComPtr<ILongArray> layer_ids_;
};

inline constexpr DataTypeInfo kTopologyTypeInfo{
    u"DETopology",      CLSID_DETopologyType,     CLSID_DEFeatureDataTypeFactory,
    CLSID_DETopology,   CLSID_DataElementControl, iid_of<IDETopologyType>,
    iid_of<IDETopology>};
inline constexpr TypeClass kTopologyType{kTopologyTypeInfo, u"DETopologyType", 2275};

class DETopologyType
    : public FilteredElementType<kTopologyType, CLSID_TopologyFilter, MarkedTypeBase<DEGeoDatasetType, IDETopologyType>,
                                 IDETopologyType, IDEGeoDatasetType, IDEDatasetType> {};

}  // namespace tald
