// GPFieldInfoEx: one field of a table as geoprocessing sees it: names, type, domain, five flags and a typed
// default value of one kind at a time. Its stream keeps only the name; XML and JSON carry everything.
#pragma once

#include <variant>

#include "elementkit/gp_value.h"
#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "support/version_support.h"
#include "varnholt/classes.h"
#include "varnholt/json.h"
#include "varnholt/schema.h"

namespace tald {

class GPFieldInfoEx : public GPValue,
                      public IGPFieldInfoEx,
                      public DocumentVersionSupportGEN<taldMorvelVersion10>,
                      public IJSONObjectSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPFieldInfoEx;
  static constexpr const char16_t* kClassName = u"GPFieldInfoEx";
  using Interfaces = Answers<IGPValue, IGPFieldInfoEx, IXMLSerialize, IClone, IPersist, IPersistStream,
                             IDocumentVersionSupportGEN, IJSONObjectSerialize>;
  static constexpr int16_t kSaveVersions[] = {-1, 1, 1, 1, 1, 1, 1, 1, 2};

  GPFieldInfoEx() : GPValue(kClsid, GUID{}) {}

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Store(name, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) override { return HandOut(alias_, name); }
  HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) override { return Store(name, alias_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) override { return HandOut(model_, name); }
  HRESULT STDMETHODCALLTYPE put_ModelName(BSTR name) override { return Store(name, model_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DomainName(BSTR* name) override { return HandOut(domain_, name); }
  HRESULT STDMETHODCALLTYPE put_DomainName(BSTR name) override { return Store(name, domain_, dirty_); }
  // Stored as given and not marked.
  HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) override { return Store(type, type_); }

  HRESULT STDMETHODCALLTYPE get_HasDefaultValue(VARIANT_BOOL* has) override { return Is<Nothing>(has, true); }
  HRESULT STDMETHODCALLTYPE get_IsDefaultNumeric(VARIANT_BOOL* is) override { return Is<double>(is); }
  HRESULT STDMETHODCALLTYPE get_IsDefaultString(VARIANT_BOOL* is) override { return Is<BString>(is); }
  HRESULT STDMETHODCALLTYPE get_IsDefaultXML(VARIANT_BOOL* is) override { return Is<Variant>(is); }
  HRESULT STDMETHODCALLTYPE get_IsDefaultTimestampOffset(VARIANT_BOOL* is) override { return Is<Offset>(is); }
  HRESULT STDMETHODCALLTYPE get_IsDefaultInteger(VARIANT_BOOL* is) override { return Is<LONGLONG>(is); }

  HRESULT STDMETHODCALLTYPE get_DefaultValueString(BSTR* value) override;
  HRESULT STDMETHODCALLTYPE put_DefaultValueString(BSTR value) override;
  HRESULT STDMETHODCALLTYPE get_DefaultValueNumeric(double* value) override;
  HRESULT STDMETHODCALLTYPE put_DefaultValueNumeric(double value) override { return SetDefault(value); }
  HRESULT STDMETHODCALLTYPE get_DefaultValueXML(VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE put_DefaultValueXML(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE get_DefaultValueTimestampOffset(IUnknown** value) override;
  HRESULT STDMETHODCALLTYPE put_DefaultValueTimestampOffset(IUnknown* value) override;
  HRESULT STDMETHODCALLTYPE get_DefaultValueInteger(LONGLONG* value) override;
  HRESULT STDMETHODCALLTYPE put_DefaultValueInteger(LONGLONG value) override { return SetDefault(value); }

  // The flags are kept as given, without making them -1 or 0.
  HRESULT STDMETHODCALLTYPE get_IsNullable(VARIANT_BOOL* flag) override { return HandOut(nullable_, flag); }
  HRESULT STDMETHODCALLTYPE put_IsNullable(VARIANT_BOOL flag) override { return Store(flag, nullable_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DomainFixed(VARIANT_BOOL* flag) override { return HandOut(domain_fixed_, flag); }
  HRESULT STDMETHODCALLTYPE put_DomainFixed(VARIANT_BOOL flag) override { return Store(flag, domain_fixed_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Required(VARIANT_BOOL* flag) override { return HandOut(required_, flag); }
  HRESULT STDMETHODCALLTYPE put_Required(VARIANT_BOOL flag) override { return Store(flag, required_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Editable(VARIANT_BOOL* flag) override { return HandOut(editable_, flag); }
  HRESULT STDMETHODCALLTYPE put_Editable(VARIANT_BOOL flag) override { return Store(flag, editable_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_HighPrecision(VARIANT_BOOL* flag) override { return HandOut(high_precision_, flag); }
  HRESULT STDMETHODCALLTYPE put_HighPrecision(VARIANT_BOOL flag) override {
    return Store(flag, high_precision_, dirty_);
  }

  HRESULT STDMETHODCALLTYPE GetAsText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR, IGPMessage**) override { return E_NOTIMPL; }
  // The same pair answers IGPValue and IJSONObjectSerialize.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  struct Nothing {};
  // A time-stamp-offset default; it may be null.
  struct Offset {
    ComPtr<IUnknown> object;
  };
  using Default = std::variant<Nothing, double, BString, Variant, Offset, LONGLONG>;

  template <class Kind>
  HRESULT Is(VARIANT_BOOL* out, bool negate = false) const {
    RETURN_IF_NULL(out, E_POINTER);
    *out = std::holds_alternative<Kind>(default_) != negate ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  template <class Kind>
  HRESULT SetDefault(Kind value) {
    return Barrier([&] {
      default_.emplace<Kind>(std::move(value));
      dirty_ = true;
      return S_OK;
    });
  }
  // The held object when it is one the formats can carry.
  ComPtr<IUnknown> WritableOffset() const;

  BString name_;
  BString alias_;
  BString model_;
  BString domain_;
  taldFieldType type_ = static_cast<taldFieldType>(-1);
  Default default_;
  VARIANT_BOOL nullable_ = VARIANT_TRUE;
  VARIANT_BOOL domain_fixed_ = VARIANT_FALSE;
  VARIANT_BOOL required_ = VARIANT_FALSE;
  VARIANT_BOOL editable_ = VARIANT_TRUE;
  VARIANT_BOOL high_precision_ = VARIANT_FALSE;
  bool dirty_ = false;
};

}  // namespace tald
