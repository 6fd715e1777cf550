// GPRelationshipClassKey: one key of a relationship class: the field of the object class that takes
// part, the key field of the relationship class and the role the key plays. Nothing marks it changed.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/persist_stream.h"
#include "support/property_clone.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

class GPRelationshipClassKey : public IGPRelationshipClassKey,
                               public PropertyClone<GPRelationshipClassKey, IGPRelationshipClassKey>,
                               public XmlSerializable<GPRelationshipClassKey>,
                               public IJSONObjectSerialize,
                               public PersistStream<GPRelationshipClassKey> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPRelationshipClassKey;
  static constexpr const char16_t* kClassName = u"GPRelationshipClassKey";
  static inline const BSTR kXmlType = u"RelationshipClassKey"_bstr;
  using Interfaces =
      Answers<IGPRelationshipClassKey, IClone, IXMLSerialize, IJSONObjectSerialize, IPersist, IPersistStream>;
  static constexpr uint16_t kStreamVersion = 1;

  // Names compare without regard to case. Every comparison answers S_OK; a null other is simply not equal.
  static constexpr std::tuple kProperties{
      Property{&IGPRelationshipClassKey::get_KeyRole, &IGPRelationshipClassKey::put_KeyRole},
      Property{&IGPRelationshipClassKey::get_ObjectKeyName, &IGPRelationshipClassKey::put_ObjectKeyName,
               Compare::kNoCase},
      Property{&IGPRelationshipClassKey::get_ClassKeyName, &IGPRelationshipClassKey::put_ClassKeyName,
               Compare::kNoCase},
  };
  static constexpr CloneAnswers kCloneAnswers{.not_created = E_FAIL,
                                              .not_equal = S_OK,
                                              .null_other_is_equal_error = false,
                                              .not_identical = S_OK,
                                              .null_other_is_identical_error = true};

  // The role is stored as given; one without a text is written as the text of 0.
  HRESULT STDMETHODCALLTYPE put_KeyRole(taldRelKeyRole role) override { return Store(role, key_role_); }
  HRESULT STDMETHODCALLTYPE get_KeyRole(taldRelKeyRole* role) override { return HandOut(key_role_, role); }
  HRESULT STDMETHODCALLTYPE put_ObjectKeyName(BSTR name) override { return Store(name, object_key_name_); }
  HRESULT STDMETHODCALLTYPE get_ObjectKeyName(BSTR* name) override { return HandOut(object_key_name_, name); }
  HRESULT STDMETHODCALLTYPE put_ClassKeyName(BSTR name) override { return Store(name, class_key_name_); }
  HRESULT STDMETHODCALLTYPE get_ClassKeyName(BSTR* name) override { return HandOut(class_key_name_, name); }

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return JsonWriter(json)
        .Member(c_datasetType, u"RelationshipClassKey"_bstr)
        .Member(c_objectKeyName, object_key_name_)
        .Member(c_classKeyName, class_key_name_)
        .Member(c_keyRole, JsonEnum{key_role_, enum_texts::kKeyRole})
        .Result();
  }
  // The JSON form is written only.
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return E_NOTIMPL;
  }

  HRESULT Fields(auto&& stream) {
    return stream.Field(key_role_).Field(object_key_name_).Field(class_key_name_).Result();
  }

  HRESULT Elements(auto&& xml) {
    return xml.Required(u"ObjectKeyName"_bstr, EmptyWhenAbsent{object_key_name_})
        .Required(u"ClassKeyName"_bstr, EmptyWhenAbsent{class_key_name_})
        .Required(u"KeyRole"_bstr, XmlEnum{key_role_, enum_texts::kKeyRole})
        .Result();
  }

 private:
  taldRelKeyRole key_role_ = taldRelKeyRoleOriginPrimary;
  BString object_key_name_;
  BString class_key_name_;
};

}  // namespace tald
