// DETableBase: a table of a geodatabase with its schema. DEFeatureClassBase: a table of features.
//
// DETableBase's part, in order: HasOID, OIDFieldName; Indexes, Fields (objects); CLSID, EXTCLSID (texts);
// ExtensionProperties; SubtypeFieldName, DefaultSubtypeCode, Subtypes; AliasName, ModelName;
// RelationshipClassNames, ControllerMemberships; HasGlobalID, GlobalIDFieldName, RasterFieldName,
// VersionedViewName; AttributeRules; CatalogID (identifier); FieldGroups; IsEnhancedAttachmentsTable;
// HasOID64; ActivationExtensionIDs; FieldInfos; EditorTrackingEnabled, CreatorFieldName, CreatedAtFieldName,
// EditorFieldName, EditedAtFieldName, IsTimeInUTC; FieldFilteringEnabled, FilteredFieldNames;
// ContingentValues; the delayed index source and IndexesLoaded. The element classes write the field
// filtering, HasOID64, ActivationExtensionIDs, attribute rules, field groups and contingent values in XML
// themselves, through the Serialize operations below.
//
// DEFeatureClassBase's part: ShapeType, FeatureType, ShapeFieldName, HasSpatialIndex, HasZ, HasM,
// AreaFieldName, LengthFieldName, IsCOGOEnabled, SplitModel (XML through SerializeSplitModel, JSON by the
// element), Extent, SpatialReference.
#pragma once

#include "elementkit/dataset.h"
#include "varnholt/geodatabase.h"
#include "varnholt/json.h"

namespace tald {

class DETableBase : public DEDataset,
                    public IDEGdbTable7,
                    public IDETableInfo,
                    public IDEEditorTracking,
                    public IDEDelayLoadIndex,
                    public IDEFieldFiltering,
                    public IJSONObjectSerialize,
                    public IDETableContingentValues {
 public:
  using DEDataset::DeserializeJSONObject;
  using DEDataset::SerializeJSONObject;

  // IDETable to IDEGdbTable7
  HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL* has_oid) override;
  HRESULT STDMETHODCALLTYPE put_HasOID(VARIANT_BOOL has_oid) override;
  HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_OIDFieldName(BSTR name) override;
  // Indexes whose loading was delayed are read from their table first.
  HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes** indexes) override;
  HRESULT STDMETHODCALLTYPE putref_Indexes(IIndexes* indexes) override;
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override;
  HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) override;
  HRESULT STDMETHODCALLTYPE get_CLSID(BSTR* clsid) override;
  HRESULT STDMETHODCALLTYPE put_CLSID(BSTR clsid) override;
  HRESULT STDMETHODCALLTYPE get_EXTCLSID(BSTR* clsid) override;
  HRESULT STDMETHODCALLTYPE put_EXTCLSID(BSTR clsid) override;
  HRESULT STDMETHODCALLTYPE get_ExtensionProperties(IPropertySet** properties) override;
  HRESULT STDMETHODCALLTYPE putref_ExtensionProperties(IPropertySet* properties) override;
  HRESULT STDMETHODCALLTYPE get_SubtypeFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_SubtypeFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_DefaultSubtypeCode(LONG* code) override;
  HRESULT STDMETHODCALLTYPE put_DefaultSubtypeCode(LONG code) override;
  HRESULT STDMETHODCALLTYPE get_Subtypes(IArray** subtypes) override;
  HRESULT STDMETHODCALLTYPE putref_Subtypes(IArray* subtypes) override;
  HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_ModelName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_RelationshipClassNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE putref_RelationshipClassNames(IStringArray* names) override;
  HRESULT STDMETHODCALLTYPE get_ControllerMemberships(IArray** memberships) override;
  HRESULT STDMETHODCALLTYPE putref_ControllerMemberships(IArray* memberships) override;
  HRESULT STDMETHODCALLTYPE get_HasGlobalID(VARIANT_BOOL* has_global_id) override;
  HRESULT STDMETHODCALLTYPE put_HasGlobalID(VARIANT_BOOL has_global_id) override;
  HRESULT STDMETHODCALLTYPE get_GlobalIDFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_GlobalIDFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_RasterFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_VersionedViewName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_VersionedViewName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_AttributeRules(IArray** rules) override;
  HRESULT STDMETHODCALLTYPE putref_AttributeRules(IArray* rules) override;
  HRESULT STDMETHODCALLTYPE get_CatalogID(GUID* id) override;
  HRESULT STDMETHODCALLTYPE put_CatalogID(GUID id) override;
  HRESULT STDMETHODCALLTYPE get_FieldGroups(IArray** groups) override;
  HRESULT STDMETHODCALLTYPE put_FieldGroups(IArray* groups) override;
  HRESULT STDMETHODCALLTYPE get_IsEnhancedAttachmentsTable(VARIANT_BOOL* enhanced) override;
  HRESULT STDMETHODCALLTYPE put_IsEnhancedAttachmentsTable(VARIANT_BOOL enhanced) override;
  HRESULT STDMETHODCALLTYPE get_HasOID64(VARIANT_BOOL* has_oid64) override;
  HRESULT STDMETHODCALLTYPE put_HasOID64(VARIANT_BOOL has_oid64) override;
  HRESULT STDMETHODCALLTYPE get_ActivationExtensionIDs(IStringArray** ids) override;
  HRESULT STDMETHODCALLTYPE putref_ActivationExtensionIDs(IStringArray* ids) override;

  // IDETableInfo: a full element answers FALSE and hands out no field infos (the kinds say so).
  HRESULT STDMETHODCALLTYPE get_IsInfoElement(VARIANT_BOOL* is_info) override;
  HRESULT STDMETHODCALLTYPE get_FieldInfos(IArray** field_infos) override;
  HRESULT STDMETHODCALLTYPE putref_FieldInfos(IArray* field_infos) override;

  // IDEEditorTracking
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
  // Branch-versioned datasets record deletions in two fields of their own; other datasets have none.
  HRESULT STDMETHODCALLTYPE get_DeletedByFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_DeletedAtFieldName(BSTR* name) override;

  // IDEDelayLoadIndex
  HRESULT STDMETHODCALLTYPE DelayLoadIndexes(ITableName* table) override;
  HRESULT STDMETHODCALLTYPE get_DelayLoadIndexesInfo(ITableName** table) override;
  HRESULT STDMETHODCALLTYPE get_IndexesLoaded(VARIANT_BOOL* loaded) override;

  // IDEFieldFiltering. Adding a name that is there already, or deleting one that isn't, changes nothing.
  HRESULT STDMETHODCALLTYPE get_FieldFilteringEnabled(VARIANT_BOOL* enabled) override;
  HRESULT STDMETHODCALLTYPE put_FieldFilteringEnabled(VARIANT_BOOL enabled) override;
  HRESULT STDMETHODCALLTYPE AddFilteredFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE DeleteFilteredFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_FilteredFieldNames(IStringArray** names) override;

  // IJSONObjectSerialize: the IGPValue pair.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    return GPValue::SerializeJSONObject(options, json);
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    return GPValue::DeserializeJSONObject(options, json);
  }

  // IDETableContingentValues
  HRESULT STDMETHODCALLTYPE get_ContingentValues(IContingentValueSet** values) override;
  HRESULT STDMETHODCALLTYPE put_ContingentValues(IContingentValueSet* values) override;

  // IGeodatabaseVersionSupportImpl: worked out from what the table holds.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

 protected:
  // `table_mode` 1 for the table kinds; `field_info_mode` 1 for the Info variants, which carry field infos.
  DETableBase(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text,
              taldDatasetType dataset_type, uint8_t table_mode, uint8_t field_info_mode);
  ~DETableBase() = default;

  void Parts(PartVisitor& visitor) override;

  // Reads the delayed indexes from their table, once.
  virtual HRESULT LoadIndexes();

  // The XML elements "AttributeRules", "FieldGroups" and "ContingentValues". A reader replaces the
  // object when its element is there and leaves it otherwise.
  HRESULT SerializeAttributeRules(IXMLSerializeData* data);
  HRESULT DeserializeAttributeRules(IXMLSerializeData* data);
  HRESULT SerializeFieldGroups(IXMLSerializeData* data);
  HRESULT DeserializeFieldGroups(IXMLSerializeData* data);
  HRESULT SerializeContingentValues(IXMLSerializeData* data);
  HRESULT DeserializeContingentValues(IXMLSerializeData* data);
  HRESULT GetFieldInfos(IArray** field_infos);
  // A field of a type that older releases can't hold (big integers, dates or times of their own, offsets,
  // high-precision dates), among the fields or, in field-info mode, the field infos.
  bool HoldsRecentField() const;

  uint8_t table_mode_;
  uint8_t field_info_mode_;
  VARIANT_BOOL has_oid_ = VARIANT_FALSE;
  BString oid_field_name_;
  ComPtr<IUnknown> indexes_;
  ComPtr<IUnknown> fields_;
  BString clsid_;
  BString extclsid_;
  ComPtr<IUnknown> extension_properties_;
  BString subtype_field_name_;
  LONG default_subtype_code_ = 0;
  ComPtr<IUnknown> subtypes_;
  BString alias_name_;
  BString model_name_;
  ComPtr<IUnknown> relationship_class_names_;
  ComPtr<IUnknown> controller_memberships_;
  VARIANT_BOOL has_global_id_ = VARIANT_FALSE;
  BString global_id_field_name_;
  BString raster_field_name_;
  BString versioned_view_name_;
  ComPtr<IUnknown> attribute_rules_;
  GUID catalog_id_{};
  ComPtr<IUnknown> field_groups_;
  VARIANT_BOOL is_enhanced_attachments_table_ = VARIANT_FALSE;
  VARIANT_BOOL has_oid64_ = VARIANT_FALSE;
  ComPtr<IUnknown> activation_extension_ids_;
  ComPtr<IUnknown> field_infos_;
  VARIANT_BOOL editor_tracking_enabled_ = VARIANT_FALSE;
  BString creator_field_name_;
  BString created_at_field_name_;
  BString editor_field_name_;
  BString edited_at_field_name_;
  VARIANT_BOOL is_time_in_utc_ = VARIANT_TRUE;
  VARIANT_BOOL field_filtering_enabled_ = VARIANT_FALSE;
  ComPtr<IUnknown> filtered_field_names_;
  ComPtr<IUnknown> contingent_values_;
  ComPtr<IUnknown> delayed_index_table_;
  VARIANT_BOOL indexes_loaded_ = VARIANT_TRUE;

 private:
  void OwnParts(PartVisitor& visitor);
};

class DEFeatureClassBase : public DETableBase,
                           public IDEGdbFeatureClass3,
                           public IDEGeoDataset,
                           public IDEFeatureClassBaseImpl {
 public:
  // IDEFeatureClass to IDEGdbFeatureClass3
  HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) override;
  HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType type) override;
  HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) override;
  HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType type) override;
  HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_HasSpatialIndex(VARIANT_BOOL* has_index) override;
  HRESULT STDMETHODCALLTYPE put_HasSpatialIndex(VARIANT_BOOL has_index) override;
  HRESULT STDMETHODCALLTYPE get_HasZ(VARIANT_BOOL* has_z) override;
  HRESULT STDMETHODCALLTYPE put_HasZ(VARIANT_BOOL has_z) override;
  HRESULT STDMETHODCALLTYPE get_HasM(VARIANT_BOOL* has_m) override;
  HRESULT STDMETHODCALLTYPE put_HasM(VARIANT_BOOL has_m) override;
  HRESULT STDMETHODCALLTYPE get_AreaFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_AreaFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_LengthFieldName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_LengthFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_IsCOGOEnabled(VARIANT_BOOL* enabled) override;
  HRESULT STDMETHODCALLTYPE put_IsCOGOEnabled(VARIANT_BOOL enabled) override;
  HRESULT STDMETHODCALLTYPE get_SplitModel(taldSplitModel* model) override;
  HRESULT STDMETHODCALLTYPE put_SplitModel(taldSplitModel model) override;

  // IDEGeoDataset, and the extent as it was put.
  HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) override;
  HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope* extent) override;
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) override;
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* spatial_reference) override;
  HRESULT STDMETHODCALLTYPE get_RawExtent(IEnvelope** extent) override;

 protected:
  DEFeatureClassBase(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text,
                     uint8_t field_info_mode);
  ~DEFeatureClassBase() = default;

  void Parts(PartVisitor& visitor) override;

  // The XML element "SplitModel", the model's value; an absent one leaves the model as it was.
  HRESULT SerializeSplitModel(IXMLSerializeData* data);
  HRESULT DeserializeSplitModel(IXMLSerializeData* data);
  // The model's symbolic text, "taldSMUpdateInsert" or "taldSMDeleteInsertInsert".
  HRESULT DescribeSplitModel(VARIANT* value);

  taldGeometryType shape_type_ = taldGeometryNull;
  taldFeatureType feature_type_ = taldFTSimple;
  BString shape_field_name_;
  VARIANT_BOOL has_spatial_index_ = VARIANT_FALSE;
  VARIANT_BOOL has_z_ = VARIANT_FALSE;
  VARIANT_BOOL has_m_ = VARIANT_FALSE;
  BString area_field_name_;
  BString length_field_name_;
  VARIANT_BOOL is_cogo_enabled_ = VARIANT_FALSE;
  taldSplitModel split_model_ = taldSMUpdateInsert;
  ComPtr<IUnknown> extent_;
  ComPtr<IUnknown> spatial_reference_;

 private:
  void OwnParts(PartVisitor& visitor);
};

}  // namespace tald
