// GPAttributeRule: one attribute rule of a geodatabase table: a calculation, constraint or validation
// script with the editing events and fields that trigger it, its scope, the error it raises, and the
// oldest client release that can evaluate it. It has no stream form and no dirty mark.
#pragma once

#include <array>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "support/property_clone.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald {

class GPAttributeRule : public IGPAttributeRule2,
                        public IXMLSerialize,
                        public IClone,
                        public IJSONObjectSerialize,
                        public IGPDescribe {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPAttributeRule;
  static constexpr const char16_t* kClassName = u"GPAttributeRule";
  using Interfaces =
      Answers<IRule, IGPAttributeRule, IGPAttributeRule2, IXMLSerialize, IClone, IJSONObjectSerialize, IGPDescribe>;

  // What Assign copies and IsEqual compares as it is, from ID to ScriptExpression; the rest is the rule's own.
  // These getters only hand out: comparing through them leaves this rule as it was.
  static constexpr std::tuple kProperties{
      Property{&IGPAttributeRule::get_ID, &IGPAttributeRule::put_ID},
      Property{&IGPAttributeRule::get_Name, &IGPAttributeRule::put_Name, Compare::kNoCase},
      Property{&IGPAttributeRule::get_Type, &IGPAttributeRule::put_Type},
      Property{&IGPAttributeRule::get_EvaluationOrder, &IGPAttributeRule::put_EvaluationOrder},
      Property{&IGPAttributeRule::get_FieldName, &IGPAttributeRule::put_FieldName, Compare::kNoCase},
      Property{&IGPAttributeRule::get_SubtypeCode, &IGPAttributeRule::put_SubtypeCode},
      Property{&IGPAttributeRule::get_Description, &IGPAttributeRule::put_Description, Compare::kNoCase},
      Property{&IGPAttributeRule::get_ErrorNumber, &IGPAttributeRule::put_ErrorNumber},
      Property{&IGPAttributeRule::get_ErrorMessage, &IGPAttributeRule::put_ErrorMessage, Compare::kNoCase},
      Property{&IGPAttributeRule::get_UserEditable, &IGPAttributeRule::put_UserEditable},
      Property{&IGPAttributeRule::get_IsEnabled, &IGPAttributeRule::put_IsEnabled},
      Property{&IGPAttributeRule::get_ReferencesExternalService, &IGPAttributeRule::put_ReferencesExternalService},
      Property{&IGPAttributeRule::get_ExcludeFromClientEvaluation, &IGPAttributeRule::put_ExcludeFromClientEvaluation},
      Property{&IGPAttributeRule::get_ScriptExpression, &IGPAttributeRule::put_ScriptExpression, Compare::kNoCase},
  };

  GPAttributeRule();

  // The geodatabase's rule operations are not the value's.
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE get_ID(LONG* id) override { return HandOut(id_, id); }
  HRESULT STDMETHODCALLTYPE put_ID(LONG id) override { return Store(id, id_); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Store(name, name_); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_Type(taldAttributeRuleType type) override { return Store(type, type_); }
  HRESULT STDMETHODCALLTYPE get_Type(taldAttributeRuleType* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE put_EvaluationOrder(LONG order) override { return Store(order, evaluation_order_); }
  HRESULT STDMETHODCALLTYPE get_EvaluationOrder(LONG* order) override { return HandOut(evaluation_order_, order); }
  HRESULT STDMETHODCALLTYPE put_FieldName(BSTR name) override { return Store(name, field_name_); }
  HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* name) override { return HandOut(field_name_, name); }
  HRESULT STDMETHODCALLTYPE put_SubtypeCode(LONG code) override { return Store(code, subtype_code_); }
  HRESULT STDMETHODCALLTYPE get_SubtypeCode(LONG* code) override { return HandOut(subtype_code_, code); }
  HRESULT STDMETHODCALLTYPE put_Description(BSTR text) override { return Store(text, description_); }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override { return HandOut(description_, text); }
  HRESULT STDMETHODCALLTYPE put_ErrorNumber(LONG number) override { return Store(number, error_number_); }
  HRESULT STDMETHODCALLTYPE get_ErrorNumber(LONG* number) override { return HandOut(error_number_, number); }
  HRESULT STDMETHODCALLTYPE put_ErrorMessage(BSTR text) override { return Store(text, error_message_); }
  HRESULT STDMETHODCALLTYPE get_ErrorMessage(BSTR* text) override { return HandOut(error_message_, text); }
  HRESULT STDMETHODCALLTYPE put_UserEditable(VARIANT_BOOL value) override { return Store(value, user_editable_); }
  HRESULT STDMETHODCALLTYPE get_UserEditable(VARIANT_BOOL* value) override { return HandOut(user_editable_, value); }
  HRESULT STDMETHODCALLTYPE put_IsEnabled(VARIANT_BOOL value) override { return Store(value, enabled_); }
  HRESULT STDMETHODCALLTYPE get_IsEnabled(VARIANT_BOOL* value) override { return HandOut(enabled_, value); }
  HRESULT STDMETHODCALLTYPE put_ReferencesExternalService(VARIANT_BOOL value) override {
    return Store(value, references_external_service_);
  }
  HRESULT STDMETHODCALLTYPE get_ReferencesExternalService(VARIANT_BOOL* value) override {
    return HandOut(references_external_service_, value);
  }
  HRESULT STDMETHODCALLTYPE put_ExcludeFromClientEvaluation(VARIANT_BOOL value) override {
    return Store(value, exclude_from_client_evaluation_);
  }
  HRESULT STDMETHODCALLTYPE get_ExcludeFromClientEvaluation(VARIANT_BOOL* value) override {
    return HandOut(exclude_from_client_evaluation_, value);
  }
  HRESULT STDMETHODCALLTYPE put_ScriptExpression(BSTR script) override { return Store(script, script_); }
  HRESULT STDMETHODCALLTYPE get_ScriptExpression(BSTR* script) override { return HandOut(script_, script); }
  // Only the three events exist: any other index is refused.
  HRESULT STDMETHODCALLTYPE put_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL set) override;
  HRESULT STDMETHODCALLTYPE get_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL* set) override;
  // The rule keeps a copy of the parameters it is given and hands out copies.
  HRESULT STDMETHODCALLTYPE get_CheckParameters(IPropertySet** parameters) override;
  HRESULT STDMETHODCALLTYPE putref_CheckParameters(IPropertySet* parameters) override;
  HRESULT STDMETHODCALLTYPE put_Category(LONG category) override { return Store(category, category_); }
  HRESULT STDMETHODCALLTYPE get_Category(LONG* category) override;
  HRESULT STDMETHODCALLTYPE put_Severity(LONG severity) override { return Store(severity, severity_); }
  HRESULT STDMETHODCALLTYPE get_Severity(LONG* severity) override { return HandOut(severity_, severity); }
  HRESULT STDMETHODCALLTYPE put_Tags(BSTR tags) override { return Store(tags, tags_); }
  HRESULT STDMETHODCALLTYPE get_Tags(BSTR* tags) override { return HandOut(tags_, tags); }
  HRESULT STDMETHODCALLTYPE put_Batch(VARIANT_BOOL batch) override { return Store(batch, batch_); }
  HRESULT STDMETHODCALLTYPE get_Batch(VARIANT_BOOL* batch) override { return HandOut(batch_, batch); }
  HRESULT STDMETHODCALLTYPE put_RequiredGeodatabaseClientVersion(taldGeodatabaseVersion version) override {
    return Store(version, required_version_);
  }
  // Raises the stored release to what the rule's script and type need, and keeps it raised.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseClientVersion(taldGeodatabaseVersion* version) override;
  HRESULT STDMETHODCALLTYPE IsSupportedByClientVersion(taldGeodatabaseVersion version,
                                                       VARIANT_BOOL* supported) override;
  HRESULT STDMETHODCALLTYPE put_CreationTime(VARIANT time) override {
    creation_time_ = Variant(time);  // of any type: only a date is written
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_CreationTime(VARIANT* time) override { return creation_time_.CopyTo(time); }
  HRESULT STDMETHODCALLTYPE put_AlternateScriptExpression(BSTR script) override {
    return Store(script, alternate_script_);
  }
  HRESULT STDMETHODCALLTYPE get_AlternateScriptExpression(BSTR* script) override {
    return HandOut(alternate_script_, script);
  }
  // The list given is held itself; the one handed out is a copy.
  HRESULT STDMETHODCALLTYPE putref_TriggeringFields(IStringArray* fields) override {
    return Store(fields, triggering_fields_);
  }
  HRESULT STDMETHODCALLTYPE get_TriggeringFields(IStringArray** fields) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;

 private:
  bool ScriptHidden() const { return category_ >= 6 && category_ <= 9; }
  // A new host string list with the texts of the set events, in TriggeringEventList order.
  ComPtr<IStringArray> EventTexts() const;
  // The XML elements that are read as they are written, from ID to ExcludeFromClientEvaluation.
  template <class Xml>
  Xml& PlainElements(Xml& xml);
  // The events named by a list of texts; an unknown text stops the reading with the flags set so far.
  HRESULT ReadEvents(IStringArray* texts);

  LONG id_ = -1;
  BString name_;
  taldAttributeRuleType type_ = taldARTCalculation;
  LONG evaluation_order_ = -1;
  BString field_name_;
  LONG subtype_code_ = -1;
  BString description_;
  LONG error_number_ = -1;
  BString error_message_;
  VARIANT_BOOL user_editable_ = VARIANT_FALSE;
  VARIANT_BOOL enabled_ = VARIANT_TRUE;
  VARIANT_BOOL references_external_service_ = VARIANT_FALSE;
  VARIANT_BOOL exclude_from_client_evaluation_ = VARIANT_FALSE;
  BString script_;
  BString alternate_script_;
  std::array<VARIANT_BOOL, 3> events_{VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE};
  ComPtr<IPropertySet2> check_parameters_;
  LONG category_ = -1;
  LONG severity_ = -1;
  BString tags_;
  VARIANT_BOOL batch_ = VARIANT_FALSE;
  taldGeodatabaseVersion required_version_ = taldGDB12_1;
  Variant creation_time_ = Variant::Null();
  ComPtr<IStringArray> triggering_fields_;
};

}  // namespace tald
