// GPSubtype: one subtype of a table, its code and name, and for the fields it treats specially a default
// value and a domain, each field's in a GPSubtypeFieldInfo of its list. Nothing marks either changed.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/persist_stream.h"
#include "support/property_clone.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

// The answers both classes give: a foreign or different object is simply not equal.
inline constexpr CloneAnswers kSubtypeCloneAnswers{.not_created = E_FAIL,
                                                   .not_equal = S_OK,
                                                   .null_other_is_equal_error = true,
                                                   .not_identical = S_OK,
                                                   .null_other_is_identical_error = true};

class GPSubtypeFieldInfo : public IGPSubtypeFieldInfo,
                           public XmlSerializable<GPSubtypeFieldInfo>,
                           public PropertyClone<GPSubtypeFieldInfo, IGPSubtypeFieldInfo>,
                           public IJSONObjectSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSubtypeFieldInfo;
  static constexpr const char16_t* kClassName = u"GPSubtypeFieldInfo";
  static inline const BSTR kXmlType = u"SubtypeFieldInfo"_bstr;
  using Interfaces = Answers<IGPSubtypeFieldInfo, IXMLSerialize, IClone, IJSONObjectSerialize>;
  static constexpr CloneAnswers kCloneAnswers = kSubtypeCloneAnswers;

  // Names compare without regard to case, two empty domain names included; the default by value.
  static constexpr std::tuple kProperties{
      Property{&IGPSubtypeFieldInfo::get_FieldName, &IGPSubtypeFieldInfo::put_FieldName, Compare::kNoCase},
      Property{&IGPSubtypeFieldInfo::get_DomainName, &IGPSubtypeFieldInfo::put_DomainName, Compare::kNoCase},
      Property{&IGPSubtypeFieldInfo::get_DefaultValue, &IGPSubtypeFieldInfo::put_DefaultValue},
  };

  HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* name) override { return HandOut(field_name_, name); }
  HRESULT STDMETHODCALLTYPE put_FieldName(BSTR name) override { return StoreName(name, field_name_); }
  // A null out is an invalid argument here, as it always was.
  HRESULT STDMETHODCALLTYPE get_DefaultValue(VARIANT* value) override {
    return value ? default_value_.CopyTo(value) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE put_DefaultValue(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) override { return HandOut(domain_name_, name); }
  HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) override { return StoreName(name, domain_name_); }

  // The puts refuse empty names, which a copy must carry all the same.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT Elements(XmlWriter&& xml) {
    return xml.Optional(u"FieldName"_bstr, field_name_)
        .Optional(u"DomainName"_bstr, domain_name_)
        .WhenSet(u"DefaultValue"_bstr, default_value_)
        .Result();
  }
  // The default is read before the domain name: a domain name that can't be read leaves the default taken.
  HRESULT Elements(XmlReader&& xml) {
    return xml.Required(u"FieldName"_bstr, EmptyWhenAbsent{field_name_})
        .Optional(u"DefaultValue"_bstr, default_value_)
        .Optional(u"DomainName"_bstr, EmptyWhenAbsent{domain_name_})
        .Result();
  }

 private:
  static HRESULT StoreName(BSTR name, BString& field) {
    if (!name || View(name).empty()) return E_INVALIDARG;
    return Store(name, field);
  }

  BString field_name_;
  BString domain_name_;
  Variant default_value_;
};

class GPSubtype : public IGPSubtype,
                  public IGPSubtypeImpl,
                  public IXMLSerialize,
                  public PropertyClone<GPSubtype, IGPSubtype>,
                  public PersistStream<GPSubtype>,
                  public IJSONObjectSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSubtype;
  static constexpr const char16_t* kClassName = u"GPSubtype";
  using Interfaces =
      Answers<IGPSubtype, IGPSubtypeImpl, IXMLSerialize, IClone, IPersist, IPersistStream, IJSONObjectSerialize>;
  static constexpr int16_t kSaveVersions[] = {-1, 1, 1, 1, 1, 1, 1, 1, 2};
  static constexpr CloneAnswers kCloneAnswers = kSubtypeCloneAnswers;

  // The name compares without regard to case; the list is compared apart.
  static constexpr std::tuple kProperties{
      Property{&IGPSubtype::get_SubtypeName, &IGPSubtype::put_SubtypeName, Compare::kNoCase},
      Property{&IGPSubtype::get_SubtypeCode, &IGPSubtype::put_SubtypeCode},
  };

  GPSubtype();

  HRESULT STDMETHODCALLTYPE put_SubtypeName(BSTR name) override { return Store(name, name_); }
  HRESULT STDMETHODCALLTYPE get_SubtypeName(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_SubtypeCode(LONG code) override { return Store(code, code_); }
  HRESULT STDMETHODCALLTYPE get_SubtypeCode(LONG* code) override { return HandOut(code_, code); }
  HRESULT STDMETHODCALLTYPE SetDefaultValue(BSTR field_name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE GetDefaultValue(BSTR field_name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE SetDomain(BSTR field_name, BSTR domain_name) override;
  HRESULT STDMETHODCALLTYPE GetDomain(BSTR field_name, BSTR* domain_name) override;

  HRESULT STDMETHODCALLTYPE get_FieldInfos(IArray** field_infos) override { return HandOut(list_, field_infos); }
  HRESULT STDMETHODCALLTYPE putref_FieldInfos(IArray* field_infos) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  void BeginLoad();
  HRESULT Fields(StreamWriter& stream);
  HRESULT Fields(StreamReader& stream);

 private:
  // The list, made anew when the subtype has none, so that no operation meets a missing one.
  HRESULT List(ComPtr<IArray>& list);
  // The field info of the field (the last one when several name it), or null.
  HRESULT Find(BSTR field_name, ComPtr<IGPSubtypeFieldInfo>& found);
  // Adds a new field info that the caller fills.
  HRESULT AddEntry(BSTR field_name, ComPtr<IGPSubtypeFieldInfo>& entry);

  BString name_;
  LONG code_ = -1;
  ComPtr<IArray> list_;
};

}  // namespace tald
