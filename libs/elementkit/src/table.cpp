/*
 * Holds the schema description of a table, and on top of it that of a feature class, and offers it
 * through COM property accessors. OwnParts names the properties once, and Parts walks them after
 * those of the base class, so the visitors in part_forms.h share a single list and order. Changes
 * are recorded in the shared modified_ state. Indexes may be deferred: DelayLoadIndexes stores a
 * table name, and get_Indexes opens that table when the indexes are first wanted. The release that
 * the schema requires is worked out from the current state on each request.
 */
#include "elementkit/table.h"

#include "elementkit/property.h"
#include "kvcore/create.h"
#include "kvcore/xml_namespace.h"
#include "part_forms.h"
#include "storekit/json_keys.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

using property::Get;
using property::Set;

namespace {

// Field types that only recent releases can store.
bool IsRecentFieldType(taldFieldType type, LONG high_precision) {
  // Both ends of the range are included, so any enumeration value between them counts as recent. A
  // date counts only with high precision, which is tested against zero rather than one because
  // VARIANT_TRUE arrives here as -1.
  return (type >= taldFieldTypeBigInteger && type <= taldFieldTypeTimestampOffset) ||
         (type == taldFieldTypeDate && high_precision != 0);
}

// Searches just one of the two lists, chosen by the mode, and stops at the first recent type. A
// missing list or a failed count answers false, and an item that cannot be read is passed over, so
// false means that no recent field was seen.
bool HoldsRecentField(IUnknown* fields, IUnknown* field_infos, bool field_info_mode) {
  if (field_info_mode) {
    const auto infos = QueryOf<IArray>(field_infos);
    LONG count = 0;
    if (!infos || FAILED(infos->get_Count(&count))) return false;
    for (LONG i = 0; i < count; ++i) {
      // Declared inside the loop so that each item starts from a plain integer type without high
      // precision, and nothing carries over from the item before.
      ComPtr<IUnknown> item;
      taldFieldType type = taldFieldTypeInteger;
      VARIANT_BOOL high_precision = VARIANT_FALSE;
      if (FAILED(infos->get_Element(i, item.put()))) continue;
      const auto info = item.Query<IGPFieldInfoEx>();
      if (!info || FAILED(info->get_FieldType(&type))) continue;
      // The result is not needed: the flag starts as VARIANT_FALSE, so a date whose info leaves it
      // alone is taken as an ordinary date.
      info->get_HighPrecision(&high_precision);
      if (IsRecentFieldType(type, high_precision)) return true;
    }
    return false;
  }
  // Outside field info mode the fields themselves are asked. IField reports high precision as a
  // LONG where IGPFieldInfoEx uses a VARIANT_BOOL; IsRecentFieldType takes either, since it looks
  // only for a non-zero value.
  const auto list = QueryOf<IFields>(fields);
  LONG count = 0;
  if (!list || FAILED(list->get_FieldCount(&count))) return false;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IField> field;
    taldFieldType type = taldFieldTypeInteger;
    LONG high_precision = 0;
    if (FAILED(list->get_Field(i, field.put())) || !field || FAILED(field->get_Type(&type))) continue;
    field->get_HighPrecision(&high_precision);
    if (IsRecentFieldType(type, high_precision)) return true;
  }
  return false;
}

// An object that yields no IArray counts as 0, so the caller can treat a missing list and an empty
// one alike.
LONG CountOf(IUnknown* list) {
  LONG count = 0;
  if (const auto array = QueryOf<IArray>(list)) array->get_Count(&count);
  return count;
}

// The object is handed on even when it is null; only a missing data pointer is refused here.
HRESULT WriteObject(IXMLSerializeData* data, BSTR name, IUnknown* object) {
  if (!data) return E_POINTER;
  return data->AddObject(name, object);
}

// Tells three outcomes apart: S_OK when the object was read, S_FALSE when the name is absent, and
// a failure code otherwise. The value is read into a local pointer and moved over only after
// success, so an absent name or a failed read leaves the held object as it was.
HRESULT ReadObject(IXMLSerializeData* data, BSTR name, ComPtr<IUnknown>& object) {
  if (!data) return E_POINTER;
  LONG index = 0;
  if (const HRESULT found = data->Find(name, &index); found != S_OK) return FAILED(found) ? found : S_FALSE;
  ComPtr<IUnknown> read;
  const HRESULT hr = data->GetObject(index, c_bstr_xml_ns_tald, u""_bstr, read.put());
  if (FAILED(hr)) return hr;
  object = std::move(read);
  return S_OK;
}

}  // namespace

// The two modes are set here and are not among the parts that OwnParts visits. An element must
// therefore be constructed in the right mode before its parts are read, because field_info_mode_
// decides whether get_FieldInfos and HoldsRecentField use the infos or the fields.
DETableBase::DETableBase(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text,
                         taldDatasetType dataset_type, uint8_t table_mode, uint8_t field_info_mode)
    : DEDataset(value_clsid, type_clsid, type_text, dataset_type),
      table_mode_(table_mode),
      field_info_mode_(field_info_mode) {}

// The order of these calls is the order in which a visitor writes or reads, so moving or inserting
// one shifts everything after it in a form that goes by position. A key holds up to three names,
// the second taken from storekit/json_keys.h, and some parts leave one or more of them null.
void DETableBase::OwnParts(PartVisitor& v) {
  v.Flag({u"HasOID", c_hasOID, u"HasOID"}, has_oid_);
  v.Text({u"OIDFieldName", c_oidFieldName, u"OIDFieldName"}, oid_field_name_);
  v.Object({u"Indexes", c_indexes, u"Indexes"}, indexes_);
  v.Object({u"Fields", c_fields, u"Fields"}, fields_);
  v.Text({u"CLSID", c_clsid, u"CLSID"}, clsid_);
  v.Text({u"EXTCLSID", c_extclsid, u"EXTCLSID"}, extclsid_);
  v.Object({u"ExtensionProperties", c_extensionProperties, u"ExtensionProperties"}, extension_properties_);
  v.Text({u"SubtypeFieldName", c_subtypeFieldName, u"SubtypeFieldName"}, subtype_field_name_);
  v.Integer({u"DefaultSubtypeCode", c_defaultSubtypeCode, u"DefaultSubtypeCode"}, default_subtype_code_);
  v.Object({u"Subtypes", c_subtypes, u"Subtypes"}, subtypes_);
  v.Text({u"AliasName", c_aliasName, u"AliasName"}, alias_name_);
  v.Text({u"ModelName", c_modelName, u"ModelName"}, model_name_);
  v.Object({u"RelationshipClassNames", c_relationshipClassNames, u"RelationshipClassNames"}, relationship_class_names_);
  v.Object({u"ControllerMemberships", c_controllerMemberships, u"ControllerMemberships"}, controller_memberships_);
  v.Flag({u"HasGlobalID", c_hasGlobalID, u"HasGlobalID"}, has_global_id_);
  v.Text({u"GlobalIDFieldName", c_globalIDFieldName, u"GlobalIDFieldName"}, global_id_field_name_);
  v.Text({u"RasterFieldName", c_rasterFieldName, u"RasterFieldName"}, raster_field_name_);
  v.Text({u"VersionedViewName", c_versionedViewName, u"VersionedViewName"}, versioned_view_name_);
  // The first name is null because the XML of this property has its own pair of methods,
  // SerializeAttributeRules and DeserializeAttributeRules. FieldGroups and ContingentValues below
  // are arranged in the same way.
  v.Document({nullptr, c_attributeRules, u"AttributeRules"}, attribute_rules_);
  v.Guid({u"CatalogID", c_catalogID, u"CatalogID"}, catalog_id_);
  v.Document({nullptr, c_fieldGroups, u"FieldGroups"}, field_groups_);
  v.Flag({u"IsEnhancedAttachmentsTable", c_isEnhancedAttachmentsTable, u"IsEnhancedAttachmentsTable"},
         is_enhanced_attachments_table_);
  v.Flag({nullptr, c_hasOID64, u"HasOID64"}, has_oid64_);
  v.Object({nullptr, c_activationExtensionIDs, u"ActivationExtensionIDs"}, activation_extension_ids_);
  // Visited in either mode and straight from the member, so infos held by a full element are still
  // carried even though get_FieldInfos answers none for it.
  v.Document({u"FieldInfos", c_fieldInfos, u"FieldInfos"}, field_infos_);
  v.Flag({u"EditorTrackingEnabled", c_editorTrackingEnabled, u"EditorTrackingEnabled"}, editor_tracking_enabled_);
  v.Text({u"CreatorFieldName", c_creatorFieldName, u"CreatorFieldName"}, creator_field_name_);
  v.Text({u"CreatedAtFieldName", c_createdAtFieldName, u"CreatedAtFieldName"}, created_at_field_name_);
  v.Text({u"EditorFieldName", c_editorFieldName, u"EditorFieldName"}, editor_field_name_);
  v.Text({u"EditedAtFieldName", c_editedAtFieldName, u"EditedAtFieldName"}, edited_at_field_name_);
  v.Flag({u"IsTimeInUTC", c_isTimeInUTC, u"IsTimeInUTC"}, is_time_in_utc_);
  v.Flag({nullptr, c_fieldFilteringEnabled, u"FieldFilteringEnabled"}, field_filtering_enabled_);
  v.Object({nullptr, c_filteredFieldNames, u"FilteredFieldNames"}, filtered_field_names_);
  v.Object({nullptr, c_contingentValues, u"ContingentValues"}, contingent_values_);
  // This name and the IndexesLoaded flag after it belong together: between them they carry a load
  // that is still pending, so an element read back with both can fetch its indexes later.
  v.Object({u"DelayedIndexTable", nullptr, nullptr}, delayed_index_table_);
  v.Flag({u"IndexesLoaded", c_indexesLoaded, u"IndexesLoaded"}, indexes_loaded_);
}

void DETableBase::Parts(PartVisitor& v) {
  DEDataset::Parts(v);
  OwnParts(v);
}

// The plain accessors from here on leave the null test and the copying to Get, and give Set the
// member together with modified_, so that a change and its record stay in one call. Setters that
// assign a member directly have to call SetModified themselves.
HRESULT DETableBase::get_HasOID(VARIANT_BOOL* has_oid) { return Get(has_oid_, has_oid); }
HRESULT DETableBase::put_HasOID(VARIANT_BOOL has_oid) { return Set(has_oid, has_oid_, modified_); }
HRESULT DETableBase::get_OIDFieldName(BSTR* name) { return Get(oid_field_name_, name); }
HRESULT DETableBase::put_OIDFieldName(BSTR name) { return Set(name, oid_field_name_, modified_); }
HRESULT DETableBase::get_Indexes(IIndexes** indexes) {
  // Tested before anything is loaded, so that a call with no place for its result does not open a
  // table.
  if (!indexes) return E_POINTER;
  // Deferred indexes are fetched on first demand. If the load fails, its error is returned and the
  // flag stays false, so the next call tries again; after a success the held indexes are returned
  // without opening the table.
  if (!indexes_loaded_) {
    const HRESULT hr = LoadIndexes();
    if (FAILED(hr)) return hr;
  }
  return Get(indexes_, indexes);
}
HRESULT DETableBase::putref_Indexes(IIndexes* indexes) { return Set(indexes, indexes_, modified_); }
HRESULT DETableBase::get_Fields(IFields** fields) { return Get(fields_, fields); }
HRESULT DETableBase::putref_Fields(IFields* fields) { return Set(fields, fields_, modified_); }
HRESULT DETableBase::get_CLSID(BSTR* clsid) { return Get(clsid_, clsid); }
HRESULT DETableBase::put_CLSID(BSTR clsid) { return Set(clsid, clsid_, modified_); }
HRESULT DETableBase::get_EXTCLSID(BSTR* clsid) { return Get(extclsid_, clsid); }
HRESULT DETableBase::put_EXTCLSID(BSTR clsid) { return Set(clsid, extclsid_, modified_); }
HRESULT DETableBase::get_ExtensionProperties(IPropertySet** properties) {
  return Get(extension_properties_, properties);
}
HRESULT DETableBase::putref_ExtensionProperties(IPropertySet* properties) {
  return Set(properties, extension_properties_, modified_);
}
HRESULT DETableBase::get_SubtypeFieldName(BSTR* name) { return Get(subtype_field_name_, name); }
HRESULT DETableBase::put_SubtypeFieldName(BSTR name) { return Set(name, subtype_field_name_, modified_); }
HRESULT DETableBase::get_DefaultSubtypeCode(LONG* code) { return Get(default_subtype_code_, code); }
HRESULT DETableBase::put_DefaultSubtypeCode(LONG code) { return Set(code, default_subtype_code_, modified_); }
HRESULT DETableBase::get_Subtypes(IArray** subtypes) { return Get(subtypes_, subtypes); }
HRESULT DETableBase::putref_Subtypes(IArray* subtypes) { return Set(subtypes, subtypes_, modified_); }
HRESULT DETableBase::get_AliasName(BSTR* name) { return Get(alias_name_, name); }
HRESULT DETableBase::put_AliasName(BSTR name) { return Set(name, alias_name_, modified_); }
HRESULT DETableBase::get_ModelName(BSTR* name) { return Get(model_name_, name); }
HRESULT DETableBase::put_ModelName(BSTR name) { return Set(name, model_name_, modified_); }
HRESULT DETableBase::get_RelationshipClassNames(IStringArray** names) { return Get(relationship_class_names_, names); }
HRESULT DETableBase::putref_RelationshipClassNames(IStringArray* names) {
  return Set(names, relationship_class_names_, modified_);
}
HRESULT DETableBase::get_ControllerMemberships(IArray** memberships) {
  return Get(controller_memberships_, memberships);
}
HRESULT DETableBase::putref_ControllerMemberships(IArray* memberships) {
  return Set(memberships, controller_memberships_, modified_);
}
HRESULT DETableBase::get_HasGlobalID(VARIANT_BOOL* has_global_id) { return Get(has_global_id_, has_global_id); }
HRESULT DETableBase::put_HasGlobalID(VARIANT_BOOL has_global_id) {
  return Set(has_global_id, has_global_id_, modified_);
}
HRESULT DETableBase::get_GlobalIDFieldName(BSTR* name) { return Get(global_id_field_name_, name); }
HRESULT DETableBase::put_GlobalIDFieldName(BSTR name) { return Set(name, global_id_field_name_, modified_); }
HRESULT DETableBase::get_RasterFieldName(BSTR* name) { return Get(raster_field_name_, name); }
HRESULT DETableBase::put_RasterFieldName(BSTR name) { return Set(name, raster_field_name_, modified_); }
HRESULT DETableBase::get_VersionedViewName(BSTR* name) { return Get(versioned_view_name_, name); }
HRESULT DETableBase::put_VersionedViewName(BSTR name) { return Set(name, versioned_view_name_, modified_); }
HRESULT DETableBase::get_AttributeRules(IArray** rules) { return Get(attribute_rules_, rules); }
HRESULT DETableBase::putref_AttributeRules(IArray* rules) { return Set(rules, attribute_rules_, modified_); }
HRESULT DETableBase::get_CatalogID(GUID* id) {
  if (!id) return E_POINTER;
  *id = catalog_id_;
  return S_OK;
}
// Marks the element modified on every call, even when the new identifier equals the one held.
HRESULT DETableBase::put_CatalogID(GUID id) {
  catalog_id_ = id;
  SetModified();
  return S_OK;
}
HRESULT DETableBase::get_FieldGroups(IArray** groups) { return Get(field_groups_, groups); }
HRESULT DETableBase::put_FieldGroups(IArray* groups) { return Set(groups, field_groups_, modified_); }
HRESULT DETableBase::get_IsEnhancedAttachmentsTable(VARIANT_BOOL* enhanced) {
  return Get(is_enhanced_attachments_table_, enhanced);
}
HRESULT DETableBase::put_IsEnhancedAttachmentsTable(VARIANT_BOOL enhanced) {
  return Set(enhanced, is_enhanced_attachments_table_, modified_);
}
HRESULT DETableBase::get_HasOID64(VARIANT_BOOL* has_oid64) { return Get(has_oid64_, has_oid64); }
HRESULT DETableBase::put_HasOID64(VARIANT_BOOL has_oid64) { return Set(has_oid64, has_oid64_, modified_); }
HRESULT DETableBase::get_ActivationExtensionIDs(IStringArray** ids) { return Get(activation_extension_ids_, ids); }
HRESULT DETableBase::putref_ActivationExtensionIDs(IStringArray* ids) {
  return Set(ids, activation_extension_ids_, modified_);
}

HRESULT DETableBase::get_IsInfoElement(VARIANT_BOOL* is_info) {
  // The mode is a small integer, so it is turned into a proper VARIANT_BOOL: a mode of 1 answers
  // VARIANT_TRUE, which is -1, and 0 answers VARIANT_FALSE.
  return Get(field_info_mode_ ? VARIANT_TRUE : VARIANT_FALSE, is_info);
}
// Only an Info element hands its field infos out; a full element answers none.
HRESULT DETableBase::get_FieldInfos(IArray** field_infos) {
  if (!field_infos) return E_POINTER;
  if (field_info_mode_) return GetFieldInfos(field_infos);
  *field_infos = nullptr;
  return S_OK;
}
HRESULT DETableBase::putref_FieldInfos(IArray* field_infos) { return Set(field_infos, field_infos_, modified_); }
// Hands out the held infos whatever the mode; the test for an Info element is made in
// get_FieldInfos.
HRESULT DETableBase::GetFieldInfos(IArray** field_infos) { return Get(field_infos_, field_infos); }
bool DETableBase::HoldsRecentField() const {
  // The qualification is required: within the class the plain name means this method, which hides
  // the function of the same name at namespace scope.
  return tald::HoldsRecentField(fields_.get(), field_infos_.get(), field_info_mode_ != 0);
}

HRESULT DETableBase::get_EditorTrackingEnabled(VARIANT_BOOL* enabled) { return Get(editor_tracking_enabled_, enabled); }
HRESULT DETableBase::put_EditorTrackingEnabled(VARIANT_BOOL enabled) {
  return Set(enabled, editor_tracking_enabled_, modified_);
}
HRESULT DETableBase::get_CreatorFieldName(BSTR* name) { return Get(creator_field_name_, name); }
HRESULT DETableBase::put_CreatorFieldName(BSTR name) { return Set(name, creator_field_name_, modified_); }
HRESULT DETableBase::get_CreatedAtFieldName(BSTR* name) { return Get(created_at_field_name_, name); }
HRESULT DETableBase::put_CreatedAtFieldName(BSTR name) { return Set(name, created_at_field_name_, modified_); }
HRESULT DETableBase::get_EditorFieldName(BSTR* name) { return Get(editor_field_name_, name); }
HRESULT DETableBase::put_EditorFieldName(BSTR name) { return Set(name, editor_field_name_, modified_); }
HRESULT DETableBase::get_EditedAtFieldName(BSTR* name) { return Get(edited_at_field_name_, name); }
HRESULT DETableBase::put_EditedAtFieldName(BSTR name) { return Set(name, edited_at_field_name_, modified_); }
HRESULT DETableBase::get_IsTimeInUTC(VARIANT_BOOL* in_utc) { return Get(is_time_in_utc_, in_utc); }
HRESULT DETableBase::put_IsTimeInUTC(VARIANT_BOOL in_utc) { return Set(in_utc, is_time_in_utc_, modified_); }
// Derived from the versioning state rather than stored. A versioned element under the branch model
// answers the fixed column name; any other answers an empty string, still with success.
// get_DeletedAtFieldName makes the same test, so the two names appear and vanish together.
HRESULT DETableBase::get_DeletedByFieldName(BSTR* name) {
  const bool branch = versioned_ && versioning_model_ == taldVMBranch;
  return Get(BString(branch ? u"GDB_DELETED_BY" : u""), name);
}
HRESULT DETableBase::get_DeletedAtFieldName(BSTR* name) {
  const bool branch = versioned_ && versioning_model_ == taldVMBranch;
  return Get(BString(branch ? u"GDB_DELETED_AT" : u""), name);
}

// Only notes where the indexes are to come from; nothing is opened yet. With a table name the flag
// becomes false, so the next get_Indexes loads. With null it becomes true, so get_Indexes returns
// whatever is already held. The indexes held now stay in place until a load replaces them.
HRESULT DETableBase::DelayLoadIndexes(ITableName* table) {
  delayed_index_table_ = table;
  indexes_loaded_ = table ? VARIANT_FALSE : VARIANT_TRUE;
  SetModified();
  return S_OK;
}
HRESULT DETableBase::get_DelayLoadIndexesInfo(ITableName** table) { return Get(delayed_index_table_, table); }
HRESULT DETableBase::get_IndexesLoaded(VARIANT_BOOL* loaded) { return Get(indexes_loaded_, loaded); }

// The name opens its table, whose indexes become the element's.
HRESULT DETableBase::LoadIndexes() {
  // The name is held as a plain IUnknown, so it has to be asked for IName before it can be opened.
  // Without one there is nothing to load from, and the call fails rather than answering with no
  // indexes.
  const auto name = delayed_index_table_.Query<IName>();
  if (!name) return E_UNEXPECTED;
  ComPtr<IUnknown> table;
  HRESULT hr = name->Open(table.put());
  if (FAILED(hr)) return hr;
  const auto object_class = table.Query<GdbObjectClass>();
  if (!object_class) return E_UNEXPECTED;
  ComPtr<IIndexes> indexes;
  hr = object_class->get_Indexes(indexes.put());
  if (FAILED(hr)) return hr;
  // Members change only after every step above has succeeded, so a failed load leaves the earlier
  // indexes and the false flag as they were. SetModified is not called: fetching deferred indexes
  // through a getter does not count as an edit.
  indexes_ = indexes.Query<IUnknown>();
  indexes_loaded_ = VARIANT_TRUE;
  return S_OK;
}

HRESULT DETableBase::get_FieldFilteringEnabled(VARIANT_BOOL* enabled) { return Get(field_filtering_enabled_, enabled); }
HRESULT DETableBase::put_FieldFilteringEnabled(VARIANT_BOOL enabled) {
  return Set(enabled, field_filtering_enabled_, modified_);
}
// Adds a name unless the list already holds it in any letter case. With "Shape" held, adding
// "SHAPE" returns S_OK, leaves the list alone and does not mark the element modified.
HRESULT DETableBase::AddFilteredFieldName(BSTR name) {
  auto names = filtered_field_names_.Query<IStringArray>();
  // The list is created on first use and stored at once, so it stays with the element, possibly
  // empty, even if a later step fails.
  if (!names) {
    const HRESULT hr = KvCreateInstance(CLSID_Names, names);
    if (FAILED(hr)) return hr;
    if (!names) return E_FAIL;
    filtered_field_names_ = names.Query<IUnknown>();
  }
  LONG count = 0;
  HRESULT hr = names->get_Count(&count);
  // An element that cannot be read ends the search, and its error then skips both the Add and
  // SetModified and is returned. A name is thus added only after the whole list has been compared.
  for (LONG i = 0; SUCCEEDED(hr) && i < count; ++i) {
    BString held;
    hr = names->get_Element(i, &held);
    if (SUCCEEDED(hr) && held.CompareNoCase(View(name)) == 0) return S_OK;
  }
  if (SUCCEEDED(hr)) hr = names->Add(name);
  if (SUCCEEDED(hr)) SetModified();
  return hr;
}
// Removing a name that is not held, or removing from an element with no list, succeeds and changes
// nothing. Unlike in AddFilteredFieldName, an element that cannot be read is passed over and the
// search goes on.
HRESULT DETableBase::DeleteFilteredFieldName(BSTR name) {
  const auto names = filtered_field_names_.Query<IStringArray>();
  LONG count = 0;
  if (!names || FAILED(names->get_Count(&count))) return S_OK;
  for (LONG i = 0; i < count; ++i) {
    BString held;
    if (SUCCEEDED(names->get_Element(i, &held)) && held.CompareNoCase(View(name)) == 0) {
      // Returning at the first match also keeps the loop from running on with a count and
      // positions that the removal has made stale. The flag is set before the removal, so it
      // stands whatever Remove returns.
      SetModified();
      return names->Remove(i);
    }
  }
  return S_OK;
}
HRESULT DETableBase::get_FilteredFieldNames(IStringArray** names) { return Get(filtered_field_names_, names); }

HRESULT DETableBase::get_ContingentValues(IContingentValueSet** values) { return Get(contingent_values_, values); }
HRESULT DETableBase::put_ContingentValues(IContingentValueSet* values) {
  return Set(values, contingent_values_, modified_);
}

// Each rule of the schema raises the release: attribute rules came with 12.3, replica tracking of branch
// versioned data with 12.6 and 12.7, 64-bit identifiers and the new field types with 13.4.
HRESULT DETableBase::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  if (!version) return E_POINTER;
  // The tests run from the lowest release to the highest and each one overwrites level, so the
  // last that holds decides; a new rule must be placed by its release. For example, attribute
  // rules alone give taldGDB12_3, but if the element is also replica tracked under the branch
  // model the next line replaces that with taldGDB12_6, or with taldGDB12_7 when changes are
  // tracked.
  taldGeodatabaseVersion level = taldGDB10_0;
  if (CountOf(attribute_rules_.get()) > 0) level = taldGDB12_3;
  if (replica_tracked_ && versioning_model_ == taldVMBranch) level = change_tracked_ ? taldGDB12_7 : taldGDB12_6;
  // The flag is tested first, so the walk over the fields is made only when 64-bit identifiers
  // have not already settled the matter.
  if (has_oid64_ || HoldsRecentField()) level = static_cast<taldGeodatabaseVersion>(14);
  // The level has to be recorded before the base class is asked, because it is the base's answer
  // that is returned. This getter therefore changes state in the element.
  SetMinimumClientVersion(level);
  return DEDataset::get_RequiredGeodatabaseVersion(version);
}

HRESULT DETableBase::SerializeAttributeRules(IXMLSerializeData* data) {
  return WriteObject(data, u"AttributeRules"_bstr, attribute_rules_.get());
}
HRESULT DETableBase::DeserializeAttributeRules(IXMLSerializeData* data) {
  // ReadObject answers S_FALSE when the name is absent. That is turned into S_OK here, so data
  // without attribute rules reads successfully and keeps the rules already held. The readers for
  // field groups and contingent values do the same.
  const HRESULT hr = ReadObject(data, u"AttributeRules"_bstr, attribute_rules_);
  return FAILED(hr) ? hr : S_OK;
}
HRESULT DETableBase::SerializeFieldGroups(IXMLSerializeData* data) {
  return WriteObject(data, u"FieldGroups"_bstr, field_groups_.get());
}
HRESULT DETableBase::DeserializeFieldGroups(IXMLSerializeData* data) {
  const HRESULT hr = ReadObject(data, u"FieldGroups"_bstr, field_groups_);
  return FAILED(hr) ? hr : S_OK;
}
HRESULT DETableBase::SerializeContingentValues(IXMLSerializeData* data) {
  return WriteObject(data, u"ContingentValues"_bstr, contingent_values_.get());
}
HRESULT DETableBase::DeserializeContingentValues(IXMLSerializeData* data) {
  const HRESULT hr = ReadObject(data, u"ContingentValues"_bstr, contingent_values_);
  return FAILED(hr) ? hr : S_OK;
}

// ---- Feature classes --------------------------------------------------------------------------------------------

DEFeatureClassBase::DEFeatureClassBase(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text,
                                       uint8_t field_info_mode)
    : DETableBase(value_clsid, type_clsid, type_text, taldDTFeatureClass, 1, field_info_mode) {}

// These parts follow those of DETableBase, so their order matters in the same way. The
// enumerations go through Enum, which spares the visitors in part_forms.h a method for each
// enumerated type.
void DEFeatureClassBase::OwnParts(PartVisitor& v) {
  v.Enum({u"ShapeType", c_shapeType, u"ShapeType"}, shape_type_);
  v.Enum({u"FeatureType", c_featureType, u"FeatureType"}, feature_type_);
  v.Text({u"ShapeFieldName", c_shapeFieldName, u"ShapeFieldName"}, shape_field_name_);
  v.Flag({u"HasSpatialIndex", c_hasSpatialIndex, u"HasSpatialIndex"}, has_spatial_index_);
  v.Flag({u"HasZ", c_hasZ, u"HasZ"}, has_z_);
  v.Flag({u"HasM", c_hasM, u"HasM"}, has_m_);
  v.Text({u"AreaFieldName", c_areaFieldName, u"AreaFieldName"}, area_field_name_);
  v.Text({u"LengthFieldName", c_lengthFieldName, u"LengthFieldName"}, length_field_name_);
  v.Flag({u"IsCOGOEnabled", c_isCOGOEnabled, u"IsCOGOEnabled"}, is_cogo_enabled_);
  // All three names are null, yet the part is still visited, so a form that goes by position can
  // carry it. The named forms have methods of their own: SerializeSplitModel and
  // DeserializeSplitModel for XML, and DescribeSplitModel for its description.
  v.Enum({nullptr, nullptr, nullptr}, split_model_);
  // Extent and SpatialReference have no JSON key in this list, only a first and a third name.
  v.Object({u"Extent", nullptr, u"Extent"}, extent_);
  v.Object({u"SpatialReference", nullptr, u"SpatialReference"}, spatial_reference_);
}

// The walk runs from the base outwards: the parts of DEDataset, then those of DETableBase, then
// these. HasOID is thus visited before ShapeType, and a part added to a base class moves every
// part of the classes derived from it.
void DEFeatureClassBase::Parts(PartVisitor& v) {
  DETableBase::Parts(v);
  OwnParts(v);
}

HRESULT DEFeatureClassBase::get_ShapeType(taldGeometryType* type) { return Get(shape_type_, type); }
HRESULT DEFeatureClassBase::put_ShapeType(taldGeometryType type) { return Set(type, shape_type_, modified_); }
HRESULT DEFeatureClassBase::get_FeatureType(taldFeatureType* type) { return Get(feature_type_, type); }
HRESULT DEFeatureClassBase::put_FeatureType(taldFeatureType type) { return Set(type, feature_type_, modified_); }
HRESULT DEFeatureClassBase::get_ShapeFieldName(BSTR* name) { return Get(shape_field_name_, name); }
HRESULT DEFeatureClassBase::put_ShapeFieldName(BSTR name) { return Set(name, shape_field_name_, modified_); }
HRESULT DEFeatureClassBase::get_HasSpatialIndex(VARIANT_BOOL* has_index) { return Get(has_spatial_index_, has_index); }
HRESULT DEFeatureClassBase::put_HasSpatialIndex(VARIANT_BOOL has_index) {
  return Set(has_index, has_spatial_index_, modified_);
}
HRESULT DEFeatureClassBase::get_HasZ(VARIANT_BOOL* has_z) { return Get(has_z_, has_z); }
HRESULT DEFeatureClassBase::put_HasZ(VARIANT_BOOL has_z) { return Set(has_z, has_z_, modified_); }
HRESULT DEFeatureClassBase::get_HasM(VARIANT_BOOL* has_m) { return Get(has_m_, has_m); }
HRESULT DEFeatureClassBase::put_HasM(VARIANT_BOOL has_m) { return Set(has_m, has_m_, modified_); }
HRESULT DEFeatureClassBase::get_AreaFieldName(BSTR* name) { return Get(area_field_name_, name); }
HRESULT DEFeatureClassBase::put_AreaFieldName(BSTR name) { return Set(name, area_field_name_, modified_); }
HRESULT DEFeatureClassBase::get_LengthFieldName(BSTR* name) { return Get(length_field_name_, name); }
HRESULT DEFeatureClassBase::put_LengthFieldName(BSTR name) { return Set(name, length_field_name_, modified_); }
HRESULT DEFeatureClassBase::get_IsCOGOEnabled(VARIANT_BOOL* enabled) { return Get(is_cogo_enabled_, enabled); }
HRESULT DEFeatureClassBase::put_IsCOGOEnabled(VARIANT_BOOL enabled) {
  return Set(enabled, is_cogo_enabled_, modified_);
}
HRESULT DEFeatureClassBase::get_SplitModel(taldSplitModel* model) { return Get(split_model_, model); }
HRESULT DEFeatureClassBase::put_SplitModel(taldSplitModel model) { return Set(model, split_model_, modified_); }

HRESULT DEFeatureClassBase::get_Extent(IEnvelope** extent) { return Get(extent_, extent); }
HRESULT DEFeatureClassBase::putref_Extent(IEnvelope* extent) { return Set(extent, extent_, modified_); }
HRESULT DEFeatureClassBase::get_SpatialReference(ISpatialReference** spatial_reference) {
  return Get(spatial_reference_, spatial_reference);
}
HRESULT DEFeatureClassBase::putref_SpatialReference(ISpatialReference* spatial_reference) {
  return Set(spatial_reference, spatial_reference_, modified_);
}
// Reads the same member as get_Extent.
HRESULT DEFeatureClassBase::get_RawExtent(IEnvelope** extent) { return Get(extent_, extent); }

// The model is written as its number, which DeserializeSplitModel reads back; renumbering the
// enumeration would change the meaning of data already written.
HRESULT DEFeatureClassBase::SerializeSplitModel(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  return data->AddInteger(u"SplitModel"_bstr, split_model_);
}

HRESULT DEFeatureClassBase::DeserializeSplitModel(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  LONG index = 0;
  // Data without a split model is accepted: the call succeeds and the held model stays. Only a
  // failure from Find is passed on.
  if (const HRESULT found = data->Find(u"SplitModel"_bstr, &index); found != S_OK) return FAILED(found) ? found : S_OK;
  // GetInteger fills a LONG, so the number goes through a local and is cast to the enumeration
  // only after the read has succeeded. A failed read leaves the held model unchanged.
  LONG model = split_model_;
  const HRESULT hr = data->GetInteger(index, &model);
  if (FAILED(hr)) return hr;
  split_model_ = static_cast<taldSplitModel>(model);
  return S_OK;
}

HRESULT DEFeatureClassBase::DescribeSplitModel(VARIANT* value) {
  // There are two texts, and every model other than taldSMDeleteInsertInsert is described as
  // taldSMUpdateInsert.
  const char16_t* text = split_model_ == taldSMDeleteInsertInsert ? u"taldSMDeleteInsertInsert" : u"taldSMUpdateInsert";
  // Described by its whole symbolic text, as it always has been.
  return DescribeType(u"", text, u"", value);
}

}  // namespace tald
