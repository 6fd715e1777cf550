// GPSequence: a database sequence of a geodatabase and the attribute rule that draws from it.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/property_clone.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

class GPSequence : public IGPSequence,
                   public XmlSerializable<GPSequence>,
                   public IJSONObjectSerialize,
                   public IGPDescribe,
                   public PropertyClone<GPSequence, IGPSequence> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSequence;
  static constexpr const char16_t* kClassName = u"GPSequence";
  static inline const BSTR kXmlType = u"Sequence"_bstr;
  using Interfaces = Answers<IGPSequence, IXMLSerialize, IClone, IJSONObjectSerialize, IGPDescribe>;

  // Names compare without regard to case; the numbers exactly.
  static constexpr std::tuple kProperties{
      Property{&IGPSequence::get_Name, &IGPSequence::put_Name, Compare::kNoCase},
      Property{&IGPSequence::get_RuleName, &IGPSequence::put_RuleName, Compare::kNoCase},
      Property{&IGPSequence::get_StartValue, &IGPSequence::put_StartValue},
      Property{&IGPSequence::get_CurrentValue, &IGPSequence::put_CurrentValue},
      Property{&IGPSequence::get_IncrementValue, &IGPSequence::put_IncrementValue},
  };

  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Store(name, name_); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_RuleName(BSTR name) override { return Store(name, rule_name_); }
  HRESULT STDMETHODCALLTYPE get_RuleName(BSTR* name) override { return HandOut(rule_name_, name); }
  HRESULT STDMETHODCALLTYPE put_StartValue(LONG value) override { return Store(value, start_value_); }
  HRESULT STDMETHODCALLTYPE get_StartValue(LONG* value) override { return HandOut(start_value_, value); }
  HRESULT STDMETHODCALLTYPE put_CurrentValue(LONG value) override { return Store(value, current_value_); }
  HRESULT STDMETHODCALLTYPE get_CurrentValue(LONG* value) override { return HandOut(current_value_, value); }
  HRESULT STDMETHODCALLTYPE put_IncrementValue(LONG value) override { return Store(value, increment_value_); }
  HRESULT STDMETHODCALLTYPE get_IncrementValue(LONG* value) override { return HandOut(increment_value_, value); }

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(options, E_POINTER);
    RETURN_IF_NULL(json, E_POINTER);
    return Members(JsonWriter(json));
  }
  // A tolerant reader: what is missing or unreadable is simply not taken.
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(options, E_POINTER);
    RETURN_IF_NULL(json, E_POINTER);
    Members(JsonReader(json));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;

  HRESULT Elements(auto&& xml) {
    return xml.Optional(u"Name"_bstr, name_)
        .Optional(u"RuleName"_bstr, rule_name_)
        .Optional(u"StartValue"_bstr, start_value_)
        .Optional(u"CurrentValue"_bstr, current_value_)
        .Optional(u"IncrementValue"_bstr, increment_value_)
        .Result();
  }

 private:
  // The JSON form carries neither the rule name nor the start value.
  HRESULT Members(auto&& json) {
    return json.Member(c_name, name_)
        .Member(c_currentValueSequence, current_value_)
        .Member(c_incrementValueSequence, increment_value_)
        .Result();
  }

  BString name_;
  BString rule_name_;
  LONG start_value_ = -1;
  LONG current_value_ = -1;
  LONG increment_value_ = -1;
};

}  // namespace tald
