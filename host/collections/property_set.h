// The host's property set: named VARIANT values in the order they were first set; names compare
// without regard to case (Latin, Greek, Cyrillic and the other cased scripts) and keep the case of
// their first setting. Values are copied deeply; an object value is held by reference.
//
// Stream form: a 16-bit version 1, a 32-bit count, then per property its name (a KvCore text), a byte
// 0 followed by the value in KvCore's VARIANT form, or a byte 1 followed by the object as KvCore saves
// objects. XML: the type "PropertySet" with three elements per property: "Key" (its name), "IsObject"
// and "Value" (a VARIANT element, or an object element). JSON: one member per property, its value as the host's JSON
// values carry VARIANTs.
//
// Reading a set (its gets, a save that keeps the changed mark, its XML and JSON, a comparison) changes nothing in
// it, so several threads may read one at once while none changes it.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

inline constexpr CLSID CLSID_PropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;

class PropertySet : public IPropertySet2, public StoredForms<PropertySet> {
 public:
  static constexpr CLSID kClsid = CLSID_PropertySet;
  static constexpr const char16_t* kClassName = u"PropertySet";
  using Interfaces = StoredInterfaces<IPropertySet, IPropertySet2>;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE SetProperty(BSTR name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE RemoveProperty(BSTR name) override;
  HRESULT STDMETHODCALLTYPE HasProperty(BSTR name, VARIANT_BOOL* has) override;
  HRESULT STDMETHODCALLTYPE get_Name(LONG index, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;

  // Equal when both hold the same names (case aside) with equal values, in any order; object values
  // are equal when they say so themselves.
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 private:
  // NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
  struct Property {
    std::u16string name;
    Variant value;
  };
  Property* Find(std::u16string_view name);
  std::vector<Property> properties_;
};

}  // namespace tald::host
