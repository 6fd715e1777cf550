// Interfaces of the value objects that describe geodatabase schema: attribute rules, domains, subtypes, field infos
// and groups, editing templates, sequences, relationship-class keys, controller memberships, version infos,
// workspace definitions, historical markers, workspace extensions and result portions.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/identity.h"

struct IArray;
struct IStringArray;
struct IPropertySet;
struct IGPReplica;
struct ICodedValue;

// ---- Attribute rules ---------------------------------------------------------------------------------------------

// A rule of the geodatabase. Its operations belong to the geodatabase; an attribute rule answers them E_NOTIMPL.
TALD_IID(IRule, "{236F4DE4-4761-11D2-9932-0000F80372B4}");
struct IRule : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
};

// An attribute rule: a script the geodatabase runs on insert, update or delete. Each property's setter comes
// before its getter, except for ID.
TALD_IID(IGPAttributeRule, "{40EEEEA0-E6E0-4A80-8202-6D6DD84438BC}");
struct IGPAttributeRule : IRule {
  virtual HRESULT STDMETHODCALLTYPE get_ID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ID(LONG id) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Type(taldAttributeRuleType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldAttributeRuleType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EvaluationOrder(LONG order) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EvaluationOrder(LONG* order) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SubtypeCode(LONG code) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubtypeCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR description) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ErrorNumber(LONG number) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ErrorNumber(LONG* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ErrorMessage(BSTR message) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ErrorMessage(BSTR* message) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UserEditable(VARIANT_BOOL editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UserEditable(VARIANT_BOOL* editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsEnabled(VARIANT_BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReferencesExternalService(VARIANT_BOOL references) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReferencesExternalService(VARIANT_BOOL* references) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ExcludeFromClientEvaluation(VARIANT_BOOL exclude) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ExcludeFromClientEvaluation(VARIANT_BOOL* exclude) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ScriptExpression(BSTR script) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ScriptExpression(BSTR* script) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL set) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL* set) = 0;
  // A copy of the held parameters; the setter keeps a copy of what it is given.
  virtual HRESULT STDMETHODCALLTYPE get_CheckParameters(IPropertySet** parameters) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_CheckParameters(IPropertySet* parameters) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Category(LONG category) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Category(LONG* category) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Severity(LONG severity) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Severity(LONG* severity) = 0;
  // A list separated by ";".
  virtual HRESULT STDMETHODCALLTYPE put_Tags(BSTR tags) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Tags(BSTR* tags) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Batch(VARIANT_BOOL batch) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Batch(VARIANT_BOOL* batch) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RequiredGeodatabaseClientVersion(taldGeodatabaseVersion version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseClientVersion(taldGeodatabaseVersion* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsSupportedByClientVersion(taldGeodatabaseVersion version,
                                                               VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreationTime(VARIANT time) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationTime(VARIANT* time) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AlternateScriptExpression(BSTR script) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AlternateScriptExpression(BSTR* script) = 0;
};

TALD_IID(IGPAttributeRule2, "{F2DA3BC1-152E-48B1-AF13-87BBCC3D2487}");
struct IGPAttributeRule2 : IGPAttributeRule {
  virtual HRESULT STDMETHODCALLTYPE putref_TriggeringFields(IStringArray* fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TriggeringFields(IStringArray** fields) = 0;
};

// ---- Domains -----------------------------------------------------------------------------------------------------

// An attribute domain as a value: the part common to coded-value and range domains.
TALD_IID(IGPDomain2, "{1060AB89-DC4A-4A63-AE01-E1F2DA1DE886}");
struct IGPDomain2 : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DomainNumber(LONG* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DomainNumber(LONG number) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR description) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MergePolicy(taldMergePolicyType* policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MergePolicy(taldMergePolicyType policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldSplitPolicyType* policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SplitPolicy(taldSplitPolicyType policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Owner(BSTR* owner) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Owner(BSTR owner) = 0;
  // 1 for a range domain, 2 for a coded-value domain.
  virtual HRESULT STDMETHODCALLTYPE get_DomainType(LONG* type) = 0;
};

// Copies and compares domains through each other's interfaces.
TALD_IID(IGPDomain2Impl, "{2FDA4582-1973-430C-916E-C732A6AD45EB}");
struct IGPDomain2Impl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CopyDomainTo(IGPDomain2* target) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) = 0;
};

// The codes of a coded-value domain, in the order they were added.
TALD_IID(IGPCodedValueDomain2, "{4BC49489-93A3-4945-9C24-E3E1BCA04664}");
struct IGPCodedValueDomain2 : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_CodeCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CodeName(LONG index, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CodeValue(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddCode(VARIANT value, BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeleteCode(VARIANT value) = 0;
};

TALD_IID(IGPRangeDomain2, "{E5FD9A61-A3A4-46A5-A72D-DB8F585201A6}");
struct IGPRangeDomain2 : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_MinValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MinValue(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MaxValue(VARIANT value) = 0;
};

// The host's list of coded values, by which a coded-value domain writes and reads its codes as XML.
TALD_IID(ICodedValueArray, "{5F7DEAA7-5FAA-47D9-A312-5F1A7457158A}");
struct ICodedValueArray : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, ICodedValue** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(ICodedValue* value) = 0;
};

// One code of a domain: its name and value.
TALD_IID(ICodedValue, "{B33B05D8-4292-4911-806C-A1C09C29FDC2}");
struct ICodedValue : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) = 0;
};

// A date and time with its offset from universal time in minutes, as a field's default value; it persists itself.
TALD_IID(ITimestampOffset, "{81DD4902-9973-4EEB-B9CB-F0F4D60D1698}");
struct ITimestampOffset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DateTime(DATE* date_time) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DateTime(DATE date_time) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OffsetMinutes(LONG* minutes) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OffsetMinutes(LONG minutes) = 0;
};

// ---- Subtypes and fields -------------------------------------------------------------------------------------------

// A subtype of a class, with the default values and domains it gives fields. Its setters come before its getters.
TALD_IID(IGPSubtype, "{60CC7230-E78D-4E22-B3C2-069E8FE8AC42}");
struct IGPSubtype : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_SubtypeName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubtypeName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SubtypeCode(LONG code) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubtypeCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDefaultValue(BSTR field_name, VARIANT value) = 0;
  // S_FALSE and VT_NULL when the subtype gives the field no default.
  virtual HRESULT STDMETHODCALLTYPE GetDefaultValue(BSTR field_name, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDomain(BSTR field_name, BSTR domain_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDomain(BSTR field_name, BSTR* domain_name) = 0;
};

// The subtype's field infos as one shared array.
TALD_IID(IGPSubtypeImpl, "{47BCF0F3-E7AA-487F-8EC4-8CFFFC0F55A4}");
struct IGPSubtypeImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FieldInfos(IArray** field_infos) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FieldInfos(IArray* field_infos) = 0;
};

// What a subtype gives one field: a default value and a domain.
TALD_IID(IGPSubtypeFieldInfo, "{59EC9568-95CB-4E25-8078-4660F75366D8}");
struct IGPSubtypeFieldInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValue(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) = 0;
};

// A field's description with its default value, which is of one kind at a time: a typed getter of another kind
// answers E_FAIL.
TALD_IID(IGPFieldInfoEx, "{91A1D610-715F-4E5F-A2B4-41889B632951}");
struct IGPFieldInfoEx : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ModelName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasDefaultValue(VARIANT_BOOL* has_default) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultNumeric(VARIANT_BOOL* numeric) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultString(VARIANT_BOOL* string) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultXML(VARIANT_BOOL* xml) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValueString(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValueString(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValueNumeric(double* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValueNumeric(double value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValueXML(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValueXML(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsNullable(VARIANT_BOOL* nullable) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsNullable(VARIANT_BOOL nullable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DomainFixed(VARIANT_BOOL* fixed) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DomainFixed(VARIANT_BOOL fixed) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Required(VARIANT_BOOL* required) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Required(VARIANT_BOOL required) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Editable(VARIANT_BOOL* editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Editable(VARIANT_BOOL editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultTimestampOffset(VARIANT_BOOL* timestamp_offset) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValueTimestampOffset(IUnknown** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValueTimestampOffset(IUnknown* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HighPrecision(VARIANT_BOOL* high_precision) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HighPrecision(VARIANT_BOOL high_precision) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultInteger(VARIANT_BOOL* integer) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValueInteger(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValueInteger(LONGLONG value) = 0;
};

// A named group of fields of a class.
TALD_IID(IGPFieldGroup, "{DC6412C9-AE28-4C8F-8CDF-509FF5B3F1E4}");
struct IGPFieldGroup : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  // A copy of the held list; the setter copies the given list's texts.
  virtual HRESULT STDMETHODCALLTYPE get_FieldNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldNames(IStringArray* names) = 0;
};

TALD_IID(IGPFieldGroup2, "{5DAD368F-E628-4385-AD11-7FDB54CBE83F}");
struct IGPFieldGroup2 : IGPFieldGroup {
  virtual HRESULT STDMETHODCALLTYPE get_IsEditingRestrictive(VARIANT_BOOL* restrictive) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsEditingRestrictive(VARIANT_BOOL restrictive) = 0;
};

// ---- Editing templates and sequences ---------------------------------------------------------------------------

// A template for new features. Each put records the property as set; setters come before getters.
TALD_IID(IEditingTemplate, "{E43590E7-3E23-4159-A26D-F82F3CEEA9E5}");
struct IEditingTemplate : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ID(LONGLONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GUID(GUID* guid) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Type(ULONG type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(ULONG* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultTool(GUID tool) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultTool(GUID* tool) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetGUID(GUID dataset) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetGUID(GUID* dataset) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Subtype(LONG subtype) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Subtype(LONG* subtype) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Definition(IUnknown* definition) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Definition(IUnknown** definition) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR description) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Thumbnail(IUnknown* thumbnail) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Thumbnail(IUnknown** thumbnail) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Tags(BSTR tags) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Tags(BSTR* tags) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Hash(BSTR hash) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Hash(BSTR* hash) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UserIdentity(BSTR identity) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UserIdentity(BSTR* identity) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Status(ULONG status) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Status(ULONG* status) = 0;
};

// The template's identity, its validation against a workspace, and which properties were set.
TALD_IID(IEditingTemplateImpl, "{65264990-1BF2-4A52-B89D-5291993116BF}");
struct IEditingTemplateImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_ID(LONGLONG id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_GUID(GUID guid) = 0;
  virtual HRESULT STDMETHODCALLTYPE ValidateTemplate(IUnknown* workspace) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsPropertySet(BSTR name, VARIANT_BOOL* set) = 0;
};

// A database sequence and the attribute rule that draws from it. Setters come before getters.
TALD_IID(IGPSequence, "{A7E9A4F8-A7E6-4E57-B484-43516860BE90}");
struct IGPSequence : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuleName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuleName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_StartValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_StartValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CurrentValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IncrementValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IncrementValue(LONG* value) = 0;
};

// ---- Relationship-class keys and controller memberships ----------------------------------------------------------

// One key of a relationship class. Setters come before getters.
TALD_IID(IGPRelationshipClassKey, "{7C2C531E-4882-40F5-BACE-323EF546D33C}");
struct IGPRelationshipClassKey : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_KeyRole(taldRelKeyRole role) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_KeyRole(taldRelKeyRole* role) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ObjectKeyName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ObjectKeyName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ClassKeyName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ClassKeyName(BSTR* name) = 0;
};

// Marks a controller membership of a feature class; answering it is what makes an object one.
TALD_IID(IGPControllerMembership, "{AC1BD3A5-AA1D-4B24-BB64-0554D59AF1FD}");
struct IGPControllerMembership : IUnknown {};

// A feature class's membership in a geometric network.
TALD_IID(IGPGeometricNetworkMembership, "{D012D66D-49F4-409E-BF48-1DA710A8D414}");
struct IGPGeometricNetworkMembership : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_GeometricNetworkName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_GeometricNetworkName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkClassAncillaryRole(taldNCAR* role) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NetworkClassAncillaryRole(taldNCAR role) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EnabledFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EnabledFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AncillaryRoleFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AncillaryRoleFieldName(BSTR name) = 0;
};

// A feature class's membership in a topology.
TALD_IID(IGPTopologyMembership, "{E8D97CAE-9362-4E48-AA85-ABA1D8FD628D}");
struct IGPTopologyMembership : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_TopologyName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TopologyName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Weight(double* weight) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Weight(double weight) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_XYRank(LONG* rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_XYRank(LONG rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ZRank(LONG* rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ZRank(LONG rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EventNotificationOnValidate(VARIANT_BOOL* notify) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EventNotificationOnValidate(VARIANT_BOOL notify) = 0;
};

// ---- Versions, workspace definitions, markers and extensions -----------------------------------------------------

// A version of a versioned geodatabase. The name lists are handed out as held, not copied.
TALD_IID(IGPVersionInfo, "{E349FCDE-57E2-4FAB-9094-7675D1ADD79D}");
struct IGPVersionInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_VersionName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_VersionName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR description) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Access(taldVersionAccess* access) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Access(taldVersionAccess access) = 0;
  // Dates as VT_DATE.
  virtual HRESULT STDMETHODCALLTYPE get_Created(VARIANT* created) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Created(VARIANT created) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Modified(VARIANT* modified) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Modified(VARIANT modified) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ChildrenNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ChildrenNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AncestorNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AncestorNames(IStringArray* names) = 0;
};

// The typed collection of version infos.
TALD_IID(IGPVersionInfos, "{96CD2DFF-41C3-4D2C-9619-0A96E21AE341}");
struct IGPVersionInfos : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPVersionInfo** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPVersionInfo* item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPVersionInfo* item) = 0;
};

// The schema of a whole workspace: its datasets, domains, replica and sequences. The arrays are shared, not
// copied.
TALD_IID(IWorkspaceDefinition, "{4F1D89CE-C93A-4733-9926-7022A7576D2A}");
struct IWorkspaceDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceType(taldWorkspaceType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WorkspaceType(taldWorkspaceType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Version(BSTR version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Domains(IArray** domains) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Domains(IArray* domains) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetDefinitions(IArray** elements) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_DatasetDefinitions(IArray* elements) = 0;
};

TALD_IID(IWorkspaceDefinition2, "{FB6B7E43-30F9-4C2F-9920-D145CE9F92DB}");
struct IWorkspaceDefinition2 : IWorkspaceDefinition {
  virtual HRESULT STDMETHODCALLTYPE putref_Replica(IGPReplica* replica) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Replica(IGPReplica** replica) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Sequences(IArray** sequences) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Sequences(IArray* sequences) = 0;
};

// A named moment in the history of an archived dataset.
TALD_IID(IGPHistoricalMarker, "{AC0CAC11-2109-4F21-B98F-237B26DA9802}");
struct IGPHistoricalMarker : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  // A date, as VT_DATE or VT_R8.
  virtual HRESULT STDMETHODCALLTYPE get_TimeStamp(VARIANT* time_stamp) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TimeStamp(VARIANT time_stamp) = 0;
};

// An extension registered with a workspace, by name and class identifier. Both getters come first.
TALD_IID(IGPWorkspaceExtension, "{CF2BE146-E51F-4F03-AAAD-B352867A8AE0}");
struct IGPWorkspaceExtension : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CLSID(GUID* clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CLSID(GUID clsid) = 0;
};

// One portion of a long result: where it starts and how many items it holds.
TALD_IID(IResultPortionInfo, "{DB5E4E17-E15F-4EB1-A600-75E66376159C}");
struct IResultPortionInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ResultID(BSTR* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ResultID(BSTR id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_StartIndex(LONG* index) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_StartIndex(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Count(LONG count) = 0;
};
