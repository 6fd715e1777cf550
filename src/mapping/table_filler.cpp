// Copies a geodatabase table or object class into a table data element.
#include <vector>

#include "frame/barrier.h"
#include "mapping/fillers.h"
#include "mapping/gdb_access.h"
#include "kvcore/case_fold.h"
#include "kvcore/variant.h"
#include "varnholt/error_codes.h"
#include "varnholt/json.h"
#include "varnholt/schema.h"

namespace tald::mapping {

namespace {

HRESULT UidText(IUID* uid, BString& text) {
  Variant value;
  RETURN_IF_FAILED(uid->get_Value(value.Out()));
  if (value.type() != VT_BSTR) RETURN_IF_FAILED(value.ChangeType(VT_BSTR));
  text = View(value.get().bstrVal);
  return S_OK;
}

HRESULT CollectFieldNames(GdbClassFields* source, std::vector<BString>& names) {
  ComPtr<IFields> fields;
  RETURN_IF_FAILED(source->get_Fields(fields.put()));
  RETURN_IF_NULL(fields.get(), E_POINTER);
  LONG count = 0;
  RETURN_IF_FAILED(fields->get_FieldCount(&count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IField> field;
    RETURN_IF_FAILED(fields->get_Field(i, field.put()));
    RETURN_IF_NULL(field.get(), E_POINTER);
    BString name;
    RETURN_IF_FAILED(field->get_Name(&name));
    names.push_back(std::move(name));
  }
  return S_OK;
}

// What a subtype gives each field of the class: a default value and a domain, when the class has them.
HRESULT FillSubtypeFields(GdbSubtypes* source, LONG code, const std::vector<BString>& fields, IGPSubtype* subtype) {
  for (const BString& field : fields) {
    Variant value;
    if (source->get_DefaultValue(code, field.get(), value.Out()) == S_OK) {
      RETURN_IF_FAILED(subtype->SetDefaultValue(field.get(), value.get()));
    }
    ComPtr<IDomain> domain;
    if (source->get_Domain(code, field.get(), domain.put()) == S_OK && domain) {
      BString domain_name;
      RETURN_IF_FAILED(domain->get_Name(&domain_name));
      RETURN_IF_FAILED(subtype->SetDomain(field.get(), domain_name.get()));
    }
  }
  return S_OK;
}

HRESULT FillSubtypes(GdbSubtypes* source, IArray* array) {
  ComPtr<GdbEnumSubtype> subtypes;
  RETURN_IF_FAILED(source->get_Subtypes(subtypes.put()));
  RETURN_IF_NULL(subtypes.get(), E_POINTER);
  std::vector<BString> fields;
  if (ComPtr<GdbClassFields> class_fields = QueryOf<GdbClassFields>(source)) {
    RETURN_IF_FAILED(CollectFieldNames(class_fields.get(), fields));
  }
  subtypes->Reset();
  for (;;) {
    LONG code = 0;
    BString name;
    if (subtypes->Next(&code, &name) != S_OK) return S_OK;
    ComPtr<IGPSubtype> subtype;
    RETURN_IF_FAILED(CreateAs(CLSID_GPSubtype, subtype));
    RETURN_IF_FAILED(subtype->put_SubtypeCode(code));
    RETURN_IF_FAILED(subtype->put_SubtypeName(name.get()));
    RETURN_IF_FAILED(FillSubtypeFields(source, code, fields, subtype.get()));
    RETURN_IF_FAILED(array->Add(subtype.get()));
  }
}

bool IsUtc(IJSONObject* time_reference) {
  BString zone;
  VARIANT_BOOL found = VARIANT_FALSE;
  time_reference->ReadString(u"timeZone"_bstr, &zone, &found);
  return CompareNoCase(zone.view(), u"UTC") == 0;
}

ComPtr<IJSONObject> ObjectMember(IJSONObject* object, BSTR key) {
  ComPtr<IJSONObject> member;
  VARIANT_BOOL found = VARIANT_FALSE;
  if (FAILED(object->ReadObject(key, member.put(), &found)) || found == VARIANT_FALSE) return nullptr;
  return member;
}

// The steps run in this order; a failure of a step that the table needs ends the fill with it.
class TableFiller {
 public:
  TableFiller(GdbObjectClass* object_class, IDataElement* element, bool extended, bool skip_subtypes)
      : class_(object_class), element_(element), extended_(extended), skip_subtypes_(skip_subtypes) {}

  HRESULT Run() {
    table_ = QueryOf<IDETable>(element_);
    if (!table_) return S_OK;
    gdb_table_ = QueryOf<IDEGdbTable2>(element_);
    RETURN_IF_FAILED(ObjectId());
    if (extended_) {
      RETURN_IF_FAILED(ClassInfo());
      RETURN_IF_FAILED(ModelName());
      RETURN_IF_FAILED(FieldsAndIndexes());
      RETURN_IF_FAILED(Subtypes());
    }
    ReadDatasetFacts();
    if (!extended_) return S_OK;
    RETURN_IF_FAILED(Contributors());
    RETURN_IF_FAILED(CatalogDefinition());
    RETURN_IF_FAILED(JsonDefinition());
    VersionedView();
    return AttributeRules();
  }

 private:
  HRESULT ObjectId() {
    VARIANT_BOOL has_oid = VARIANT_FALSE;
    RETURN_IF_FAILED(class_->get_HasOID(&has_oid));
    RETURN_IF_FAILED(table_->put_HasOID(has_oid));
    if (has_oid == 0) return S_OK;
    BString name;
    RETURN_IF_FAILED(class_->get_OIDFieldName(&name));
    RETURN_IF_FAILED(table_->put_OIDFieldName(name.get()));
    ComPtr<GdbOID64Info> oid64 = QueryOf<GdbOID64Info>(class_);
    ComPtr<IDEGdbTable6> table6 = QueryOf<IDEGdbTable6>(element_);
    if (!oid64 || !table6) return S_OK;
    VARIANT_BOOL has_oid64 = VARIANT_FALSE;
    RETURN_IF_FAILED(oid64->get_HasOID64(&has_oid64));
    return table6->put_HasOID64(has_oid64);
  }

  HRESULT ClassInfo() {
    ComPtr<GdbObjectClassInfo> info = QueryOf<GdbObjectClassInfo>(class_);
    if (!info || !gdb_table_) return S_OK;
    RETURN_IF_FAILED(ClassIds());
    BString alias;
    if (SUCCEEDED(info->get_AliasName(&alias))) RETURN_IF_FAILED(gdb_table_->put_AliasName(alias.get()));
    LONG id = 0;
    ComPtr<IDEDataset> dataset = QueryOf<IDEDataset>(element_);
    if (dataset && SUCCEEDED(info->get_ObjectClassID(&id))) RETURN_IF_FAILED(dataset->put_DSID(id));
    RETURN_IF_FAILED(RelationshipClassNames(info.get()));
    ComPtr<IPropertySet> properties;
    if (SUCCEEDED(info->get_ExtensionProperties(properties.put())) && properties) {
      RETURN_IF_FAILED(gdb_table_->putref_ExtensionProperties(properties.get()));
    }
    RETURN_IF_FAILED(GlobalId());
    return RasterField();
  }

  HRESULT ClassIds() {
    ComPtr<IUID> clsid;
    RETURN_IF_FAILED(class_->get_CLSID(clsid.put()));
    if (clsid) {
      BString text;
      RETURN_IF_FAILED(UidText(clsid.get(), text));
      RETURN_IF_FAILED(gdb_table_->put_CLSID(text.get()));
    }
    ComPtr<IUID> extension;
    if (FAILED(class_->get_EXTCLSID(extension.put())) || !extension) return S_OK;
    BString text;
    if (FAILED(UidText(extension.get(), text))) return S_OK;
    return gdb_table_->put_EXTCLSID(text.get());
  }

  HRESULT RelationshipClassNames(GdbObjectClassInfo* info) {
    ComPtr<GdbEnumObject> classes;
    RETURN_IF_FAILED(info->get_RelationshipClasses(1, classes.put()));
    if (!classes) return S_OK;
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(NewNames(names));
    classes->Reset();
    for (;;) {
      ComPtr<IUnknown> relationship;
      if (classes->Next(relationship.put()) != S_OK) break;
      BString name;
      if (SUCCEEDED(DatasetNameOf(relationship.get(), name))) RETURN_IF_FAILED(names->Add(name.get()));
    }
    return gdb_table_->putref_RelationshipClassNames(names.get());
  }

  HRESULT GlobalId() {
    ComPtr<GdbGlobalIDInfo> global_id = QueryOf<GdbGlobalIDInfo>(class_);
    if (!global_id) return S_OK;
    VARIANT_BOOL has = VARIANT_FALSE;
    RETURN_IF_FAILED(global_id->get_HasGlobalID(&has));
    RETURN_IF_FAILED(gdb_table_->put_HasGlobalID(has));
    if (has != VARIANT_TRUE) return S_OK;
    BString name;
    RETURN_IF_FAILED(global_id->get_GlobalIDFieldName(&name));
    return gdb_table_->put_GlobalIDFieldName(name.get());
  }

  HRESULT RasterField() {
    ComPtr<GdbRasterFieldInfo> raster = QueryOf<GdbRasterFieldInfo>(class_);
    if (!raster) return S_OK;
    BString name;
    RETURN_IF_FAILED(raster->get_RasterFieldName(&name));
    return gdb_table_->put_RasterFieldName(name.get());
  }

  HRESULT ModelName() {
    ComPtr<GdbModelInfo> model = QueryOf<GdbModelInfo>(class_);
    if (!model || !gdb_table_) return S_OK;
    BString name;
    RETURN_IF_FAILED(model->get_ModelName(&name));
    return gdb_table_->put_ModelName(name.get());
  }

  HRESULT FieldsAndIndexes() {
    ComPtr<IDEGdbTable> gdb_table = QueryOf<IDEGdbTable>(element_);
    RETURN_IF_NULL(gdb_table.get(), E_NOINTERFACE);
    ComPtr<IFields> fields;
    RETURN_IF_FAILED(class_->get_Fields(fields.put()));
    RETURN_IF_FAILED(gdb_table->putref_Fields(fields.get()));
    ComPtr<IIndexes> indexes;
    if (FAILED(class_->get_Indexes(indexes.put())) || !indexes) return S_OK;
    return gdb_table->putref_Indexes(indexes.get());
  }

  HRESULT Subtypes() {
    ComPtr<GdbSubtypes> source = QueryOf<GdbSubtypes>(class_);
    if (!source || !gdb_table_ || skip_subtypes_) return S_OK;
    VARIANT_BOOL has = VARIANT_FALSE;
    source->get_HasSubtype(&has);
    if (has != VARIANT_TRUE) return S_OK;
    BString field;
    RETURN_IF_FAILED(source->get_SubtypeFieldName(&field));
    RETURN_IF_FAILED(gdb_table_->put_SubtypeFieldName(field.get()));
    LONG code = 0;
    RETURN_IF_FAILED(source->get_DefaultSubtypeCode(&code));
    RETURN_IF_FAILED(gdb_table_->put_DefaultSubtypeCode(code));
    ComPtr<IArray> subtypes;
    RETURN_IF_FAILED(NewObjectArray(subtypes));
    RETURN_IF_FAILED(FillSubtypes(source.get(), subtypes.get()));
    return gdb_table_->putref_Subtypes(subtypes.get());
  }

  void ReadDatasetFacts() {
    if (ComPtr<GdbDataset> dataset = QueryOf<GdbDataset>(class_)) {
      dataset->get_Type(&type_);
      dataset->get_Workspace(workspace_.put());
    }
  }

  HRESULT Contributors() {
    if (type_ != taldDTTable || !gdb_table_) return S_OK;
    ComPtr<WorkspaceContributorSource> source = workspace_.Query<WorkspaceContributorSource>();
    ComPtr<GdbEnumObject> contributors;
    if (!source || FAILED(source->get_Contributors(contributors.put())) || !contributors) return S_OK;
    contributors->Reset();
    for (;;) {
      ComPtr<IUnknown> item;
      if (contributors->Next(item.put()) != S_OK) return S_OK;
      ComPtr<DataElementContributor> contributor = item.Query<DataElementContributor>();
      if (!contributor) continue;
      const HRESULT hr = contributor->Contribute(element_);
      if (FAILED(hr) && hr != E_NOTIMPL) return hr;
    }
  }

  HRESULT CatalogDefinition() {
    ComPtr<GdbDatasetIdentity> identity = QueryOf<GdbDatasetIdentity>(class_);
    if (!IsCatalogSchema(workspace_.get()) || !identity) return S_OK;
    ComPtr<IDataElement> source;
    if (FAILED(identity->get_CatalogDataElement(source.put())) || !source) return S_OK;
    RETURN_IF_FAILED(AssignEditorTrackingProperties(source.get(), element_));
    CopyFieldFiltering(source.get());
    ComPtr<IDEGdbTable4> from = source.Query<IDEGdbTable4>();
    ComPtr<IDEGdbTable4> to = QueryOf<IDEGdbTable4>(element_);
    ComPtr<IArray> groups;
    if (from && to && SUCCEEDED(from->get_FieldGroups(groups.put())) && groups) to->put_FieldGroups(groups.get());
    return S_OK;
  }

  void CopyFieldFiltering(IDataElement* source) {
    ComPtr<IDEFieldFiltering> from = QueryOf<IDEFieldFiltering>(source);
    ComPtr<IDEFieldFiltering> to = QueryOf<IDEFieldFiltering>(element_);
    VARIANT_BOOL enabled = VARIANT_FALSE;
    if (!from || !to || FAILED(from->get_FieldFilteringEnabled(&enabled)) || enabled == 0) return;
    ComPtr<IStringArray> names;
    if (FAILED(from->get_FilteredFieldNames(names.put())) || !names) return;
    LONG count = 0;
    names->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      BString name;
      if (SUCCEEDED(names->get_Element(i, &name)) && !name.empty()) to->AddFilteredFieldName(name.get());
    }
  }

  HRESULT JsonDefinition() {
    ComPtr<GdbJSONDefinition> source = QueryOf<GdbJSONDefinition>(class_);
    if (!source) return S_OK;
    ComPtr<IJSONObject> definition;
    if (FAILED(source->get_Definition(definition.put())) || !definition) return S_OK;
    EditorTracking(definition.get());
    return FieldGroups(definition.get());
  }

  void EditorTracking(IJSONObject* definition) {
    ComPtr<IJSONObject> edit_fields = ObjectMember(definition, u"editFieldsInfo"_bstr);
    if (!edit_fields) return;
    ComPtr<IDEEditorTracking> tracking = QueryOf<IDEEditorTracking>(element_);
    if (!tracking) return;
    using Setter = HRESULT (STDMETHODCALLTYPE IDEEditorTracking::*)(BSTR);
    const std::pair<BSTR, Setter> kFields[] = {
        {u"creatorField"_bstr, &IDEEditorTracking::put_CreatorFieldName},
        {u"creationDateField"_bstr, &IDEEditorTracking::put_CreatedAtFieldName},
        {u"editorField"_bstr, &IDEEditorTracking::put_EditorFieldName},
        {u"editDateField"_bstr, &IDEEditorTracking::put_EditedAtFieldName},
    };
    VARIANT_BOOL enabled = VARIANT_FALSE;
    for (const auto& [key, setter] : kFields) {
      BString value;
      VARIANT_BOOL found = VARIANT_FALSE;
      if (SUCCEEDED(edit_fields->ReadString(key, &value, &found)) && found == VARIANT_TRUE) {
        (tracking.get()->*setter)(value.get());
        enabled = VARIANT_TRUE;
      }
    }
    tracking->put_EditorTrackingEnabled(enabled);
    ComPtr<IJSONObject> time_reference = ObjectMember(edit_fields.get(), u"dateFieldsTimeReference"_bstr);
    if (!time_reference) time_reference = ObjectMember(definition, u"dateFieldsTimeReference"_bstr);
    tracking->put_IsTimeInUTC(!time_reference || IsUtc(time_reference.get()) ? VARIANT_TRUE : VARIANT_FALSE);
  }

  HRESULT FieldGroups(IJSONObject* definition) {
    ComPtr<IJSONArray> groups;
    VARIANT_BOOL found = VARIANT_FALSE;
    if (FAILED(definition->ReadArray(u"fieldGroups"_bstr, groups.put(), &found)) || found != VARIANT_TRUE || !groups) {
      return S_OK;
    }
    ComPtr<GdbFieldGroupList> list;
    RETURN_IF_FAILED(CreateAs(CLSID_FieldGroupList, list));
    LONG count = 0;
    groups->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IJSONObject> group;
      found = VARIANT_FALSE;
      if (FAILED(groups->ReadObject(i, group.put(), &found)) || found != VARIANT_TRUE || !group) continue;
      RETURN_IF_FAILED(AddFieldGroup(group.get(), list.get()));
    }
    ComPtr<IArray> array;
    ComPtr<IDEGdbTable4> table4 = QueryOf<IDEGdbTable4>(element_);
    if (table4 && SUCCEEDED(list->get_Groups(array.put()))) table4->put_FieldGroups(array.get());
    return S_OK;
  }

  // A group that lacks its name, its flag or its field names is dropped; a field name that is not text fails.
  static HRESULT AddFieldGroup(IJSONObject* source, GdbFieldGroupList* list) {
    ComPtr<GdbFieldGroup> group;
    RETURN_IF_FAILED(CreateAs(CLSID_FieldGroup, group));
    BString name;
    VARIANT_BOOL found = VARIANT_FALSE;
    if (FAILED(source->ReadString(u"name"_bstr, &name, &found)) || found != VARIANT_TRUE) return S_OK;
    group->put_Name(name.get());
    VARIANT_BOOL restrictive = VARIANT_FALSE;
    found = VARIANT_FALSE;
    if (FAILED(source->ReadBoolean(u"isEditingRestrictive"_bstr, &restrictive, &found)) || found != VARIANT_TRUE) {
      return S_OK;
    }
    group->put_IsEditingRestrictive(restrictive);
    ComPtr<IJSONObject> field_names = ObjectMember(source, u"fieldNames"_bstr);
    if (!field_names) return S_OK;
    ComPtr<IJSONArray> names;
    found = VARIANT_FALSE;
    if (FAILED(field_names->ReadArray(u"names"_bstr, names.put(), &found)) || found != VARIANT_TRUE || !names) {
      return S_OK;
    }
    LONG count = 0;
    names->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      BString field;
      found = VARIANT_FALSE;
      if (FAILED(names->ReadString(i, &field, &found)) || found != VARIANT_TRUE) return kJsonMemberMissing;
      RETURN_IF_FAILED(group->AddFieldName(field.get()));
    }
    return list->AddGroup(group.get());
  }

  void VersionedView() {
    ComPtr<GdbVersionedViewInfo> view = QueryOf<GdbVersionedViewInfo>(class_);
    if (!view || !gdb_table_) return;
    BString name;
    view->get_VersionedViewName(&name);
    gdb_table_->put_VersionedViewName(name.get());
  }

  // Rules that can't be listed fail the fill; the adds and the put are not checked.
  HRESULT AttributeRules() {
    ComPtr<GdbAttributeRuleSource> source = QueryOf<GdbAttributeRuleSource>(class_);
    ComPtr<IDEGdbTable3> table3 = QueryOf<IDEGdbTable3>(element_);
    if (!IsCatalogSchema(workspace_.get()) || !source || !table3) return S_OK;
    ComPtr<IArray> rules;
    RETURN_IF_FAILED(NewObjectArray(rules));
    ComPtr<GdbEnumObject> items;
    RETURN_IF_FAILED(source->get_AttributeRules(items.put()));
    if (!items) return S_OK;
    for (;;) {
      ComPtr<IUnknown> rule;
      if (items->Next(rule.put()) != S_OK) break;
      rules->Add(rule.get());
    }
    table3->putref_AttributeRules(rules.get());
    return S_OK;
  }

  GdbObjectClass* class_;
  IDataElement* element_;
  const bool extended_;
  const bool skip_subtypes_;
  ComPtr<IDETable> table_;
  ComPtr<IDEGdbTable2> gdb_table_;
  taldDatasetType type_ = taldDTAny;
  ComPtr<IUnknown> workspace_;
};

}  // namespace

HRESULT FillTableProperties(GdbObjectClass* object_class, IDataElement* element, bool extended, bool skip_subtypes) {
  RETURN_IF_NULL(object_class, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] { return TableFiller(object_class, element, extended, skip_subtypes).Run(); });
}

bool IsCatalogSchema(IUnknown* workspace) { return QueryOf<GdbDatasetsByID>(workspace) != nullptr; }

HRESULT AssignEditorTrackingProperties(IDataElement* from, IDataElement* to) {
  ComPtr<IDEEditorTracking> source = QueryOf<IDEEditorTracking>(from);
  ComPtr<IDEEditorTracking> target = QueryOf<IDEEditorTracking>(to);
  if (!source || !target) return S_OK;
  using Getter = HRESULT (STDMETHODCALLTYPE IDEEditorTracking::*)(BSTR*);
  using Setter = HRESULT (STDMETHODCALLTYPE IDEEditorTracking::*)(BSTR);
  const std::pair<Getter, Setter> kNames[] = {
      {&IDEEditorTracking::get_CreatorFieldName, &IDEEditorTracking::put_CreatorFieldName},
      {&IDEEditorTracking::get_CreatedAtFieldName, &IDEEditorTracking::put_CreatedAtFieldName},
      {&IDEEditorTracking::get_EditorFieldName, &IDEEditorTracking::put_EditorFieldName},
      {&IDEEditorTracking::get_EditedAtFieldName, &IDEEditorTracking::put_EditedAtFieldName},
  };
  for (const auto& [get, put] : kNames) {
    BString name;
    RETURN_IF_FAILED((source.get()->*get)(&name));
    RETURN_IF_FAILED((target.get()->*put)(name.get()));
  }
  VARIANT_BOOL flag = VARIANT_FALSE;
  RETURN_IF_FAILED(source->get_EditorTrackingEnabled(&flag));
  RETURN_IF_FAILED(target->put_EditorTrackingEnabled(flag));
  RETURN_IF_FAILED(source->get_IsTimeInUTC(&flag));
  return target->put_IsTimeInUTC(flag);
}

}  // namespace tald::mapping
