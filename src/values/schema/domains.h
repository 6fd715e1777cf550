// Attribute domains: the values a field may take. GPDomain2 holds what every domain has (name, description,
// owner, field type, split and merge policies, and a number kept only in streams) with its part of each form;
// GPCodedValueDomain2 adds named codes, GPRangeDomain2 a minimum and a maximum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "elementkit/gp_value.h"
#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "support/enum_texts.h"
#include "support/version_support.h"
#include "varnholt/classes.h"
#include "varnholt/json.h"
#include "varnholt/schema.h"

namespace tald {

// A value as another VARIANT type. Dates become text as "YYYY-MM-DD", with " hh:mm:ss" when they have a time
// of day, so that a code's key is the same in every locale; a date outside the years 100 to 9999 is "<?>".
HRESULT ConvertDomainValue(VARIANT& target, const VARIANT& source, VARTYPE type);
// The value in the VARIANT type a field type keeps (empty for texts and types without one); a value that
// does not convert gives empty.
Variant ValueForFieldType(const VARIANT& source, taldFieldType field_type);

class GPDomain2 : public GPValue, public IGPDomain2, public IGPDomain2Impl, public IJSONObjectSerialize {
 public:
  HRESULT STDMETHODCALLTYPE get_DomainNumber(LONG* number) override { return HandOut(number_, number); }
  HRESULT STDMETHODCALLTYPE put_DomainNumber(LONG number) override { return Store(number, number_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override { return HandOut(description_, text); }
  HRESULT STDMETHODCALLTYPE put_Description(BSTR text) override { return Store(text, description_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) override { return HandOut(field_type_, type); }
  HRESULT STDMETHODCALLTYPE get_MergePolicy(taldMergePolicyType* policy) override { return HandOut(merge_, policy); }
  HRESULT STDMETHODCALLTYPE put_MergePolicy(taldMergePolicyType policy) override {
    return Store(policy, merge_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldSplitPolicyType* policy) override { return HandOut(split_, policy); }
  HRESULT STDMETHODCALLTYPE put_SplitPolicy(taldSplitPolicyType policy) override {
    return Store(policy, split_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) override { return Store(name, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Owner(BSTR* owner) override { return HandOut(owner_, owner); }
  HRESULT STDMETHODCALLTYPE put_Owner(BSTR owner) override { return Store(owner, owner_, dirty_); }

  // The fields every domain has; each class extends both with its own.
  HRESULT STDMETHODCALLTYPE CopyDomainTo(IGPDomain2* target) override;
  HRESULT STDMETHODCALLTYPE IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) override;

  HRESULT STDMETHODCALLTYPE GetAsText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR, IGPMessage**) override { return E_NOTIMPL; }

  // Cloning goes through the domain copy and comparison, between objects of one class only.
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  // The same pair answers IGPValue and IJSONObjectSerialize.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 protected:
  GPDomain2(const CLSID& clsid, const char16_t* xml_type);
  ~GPDomain2() = default;

  // What each class adds after the common part of a form.
  virtual HRESULT LoadOwn(IStream* stream) = 0;
  virtual HRESULT SaveOwn(IStream* stream) = 0;
  virtual HRESULT SerializeOwn(IXMLSerializeData* data) = 0;
  virtual HRESULT DeserializeOwn(IXMLSerializeData* data) = 0;
  virtual HRESULT SerializeOwn(IPropertySet* options, IJSONObjectEx* json) = 0;
  virtual HRESULT DeserializeOwn(IPropertySet* options, IJSONObjectEx* json) = 0;

  std::u16string_view domain_name() const { return name_.view(); }

  taldFieldType field_type_ = static_cast<taldFieldType>(-1);
  bool dirty_ = false;

 private:
  const char16_t* xml_type_;
  LONG number_ = -1;
  taldMergePolicyType merge_ = taldMPTDefaultValue;
  taldSplitPolicyType split_ = taldSPTDefaultValue;
  BString name_;
  BString description_;
  BString owner_;
};

class GPCodedValueDomain2 : public GPDomain2,
                            public IGPCodedValueDomain2,
                            public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPCodedValueDomain2;
  static constexpr const char16_t* kClassName = u"GPCodedValueDomain2";
  using Interfaces = Answers<IGPValue, IGPDomain2, IGPDomain2Impl, IGPCodedValueDomain2, IPersistStream, IPersist,
                             IClone, IXMLSerialize, IDocumentVersionSupportGEN, IJSONObjectSerialize>;

  GPCodedValueDomain2() : GPDomain2(kClsid, u"GPCodedValueDomain2") {}

  HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) override;
  HRESULT STDMETHODCALLTYPE get_DomainType(LONG* type) override { return HandOut(LONG{2}, type); }

  HRESULT STDMETHODCALLTYPE get_CodeCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_CodeName(LONG index, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_CodeValue(LONG index, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE AddCode(VARIANT value, BSTR name) override;
  HRESULT STDMETHODCALLTYPE DeleteCode(VARIANT value) override;

  HRESULT STDMETHODCALLTYPE CopyDomainTo(IGPDomain2* target) override;
  HRESULT STDMETHODCALLTYPE IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) override;

 private:
  // NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
  struct Code {
    BString name;
    Variant value;
    std::u16string key;
  };

  HRESULT LoadOwn(IStream* stream) override;
  HRESULT SaveOwn(IStream* stream) override;
  HRESULT SerializeOwn(IXMLSerializeData* data) override;
  HRESULT DeserializeOwn(IXMLSerializeData* data) override;
  HRESULT SerializeOwn(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT DeserializeOwn(IPropertySet* options, IJSONObjectEx* json) override;

  bool Holds(LONG index) const { return index >= 0 && static_cast<size_t>(index) < codes_.size(); }
  void ClearCodes();

  VARTYPE codes_type_ = VT_EMPTY;  // fixed by the first code, until the codes are cleared
  std::vector<Code> codes_;
  std::unordered_set<std::u16string> keys_;
};

class GPRangeDomain2 : public GPDomain2, public IGPRangeDomain2, public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPRangeDomain2;
  static constexpr const char16_t* kClassName = u"GPRangeDomain2";
  using Interfaces = Answers<IGPValue, IGPDomain2, IGPDomain2Impl, IGPRangeDomain2, IPersistStream, IPersist, IClone,
                             IXMLSerialize, IDocumentVersionSupportGEN, IJSONObjectSerialize>;

  GPRangeDomain2() : GPDomain2(kClsid, u"GPRangeDomain2") {}

  HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) override;
  HRESULT STDMETHODCALLTYPE get_DomainType(LONG* type) override { return HandOut(LONG{1}, type); }

  HRESULT STDMETHODCALLTYPE get_MinValue(VARIANT* value) override { return Limit(min_, value); }
  HRESULT STDMETHODCALLTYPE put_MinValue(VARIANT value) override { return SetLimit(value, min_); }
  HRESULT STDMETHODCALLTYPE get_MaxValue(VARIANT* value) override { return Limit(max_, value); }
  HRESULT STDMETHODCALLTYPE put_MaxValue(VARIANT value) override { return SetLimit(value, max_); }

  HRESULT STDMETHODCALLTYPE CopyDomainTo(IGPDomain2* target) override;
  HRESULT STDMETHODCALLTYPE IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) override;

 private:
  HRESULT LoadOwn(IStream* stream) override;
  HRESULT SaveOwn(IStream* stream) override;
  HRESULT SerializeOwn(IXMLSerializeData* data) override;
  HRESULT DeserializeOwn(IXMLSerializeData* data) override;
  HRESULT SerializeOwn(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT DeserializeOwn(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT Limit(const Variant& held, VARIANT* out) const;
  HRESULT SetLimit(const VARIANT& value, Variant& held);

  Variant min_{int16_t{0}};
  Variant max_{int16_t{0}};
};

}  // namespace tald
