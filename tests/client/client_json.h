// A client's own JSON object and array: members and elements held as VARIANTs in order, with only the
// operations the module's string lists and keys call; every other slot answers E_NOTIMPL. A nested
// array is held as VT_UNKNOWN. `fail_add`, when set, is every add's answer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"

namespace tald::test {

#define TALD_NOT_CALLED(signature) \
  HRESULT STDMETHODCALLTYPE signature override { return E_NOTIMPL; }

class ClientJsonArray final : public Stub<IJSONArray> {
 public:
  std::vector<Variant> elements;
  HRESULT fail_add = S_OK;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE ReadString(LONG index, BSTR* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR value) override;
  TALD_NOT_CALLED(get_Element(LONG, VARIANT*))
  TALD_NOT_CALLED(Remove(LONG))
  TALD_NOT_CALLED(RemoveAll())
  TALD_NOT_CALLED(ReadBoolean(LONG, VARIANT_BOOL*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadInteger(LONG, LONG*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadDouble(LONG, double*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadObject(LONG, IJSONObject**, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadArray(LONG, IJSONArray**, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadSerializable(IPropertySet*, LONG, VARIANT_BOOL*, IUnknown**))
  TALD_NOT_CALLED(ReadTypedObject(IPropertySet*, LONG, BSTR, VARIANT_BOOL*, IUnknown**))
  TALD_NOT_CALLED(ReadTypedArray(IPropertySet*, LONG, BSTR, VARIANT_BOOL*, IUnknown**))
  TALD_NOT_CALLED(AddNull())
  TALD_NOT_CALLED(AddVariant(VARIANT))
  TALD_NOT_CALLED(AddBoolean(VARIANT_BOOL))
  TALD_NOT_CALLED(AddInteger(LONG))
  TALD_NOT_CALLED(AddDouble(double))
  TALD_NOT_CALLED(AddObject(IJSONObject*))
  TALD_NOT_CALLED(AddArray(IJSONArray*))
  TALD_NOT_CALLED(AddSerializable(IPropertySet*, IJSONObjectSerialize*))
  TALD_NOT_CALLED(AddSerializableArray(IPropertySet*, IJSONArraySerialize*))
  TALD_NOT_CALLED(AddNewObject(IJSONObject**))
};

class ClientJsonObject final : public Stub<IJSONObjectEx> {
 public:
  std::vector<std::pair<std::u16string, Variant>> members;
  HRESULT fail_add = S_OK;

  // The array member under `key`, or null.
  ClientJsonArray* Array(std::u16string_view key) const;

  HRESULT STDMETHODCALLTYPE ReadString(BSTR key, BSTR* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadArray(BSTR key, IJSONArray** value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR key, BSTR value) override;
  HRESULT STDMETHODCALLTYPE AddNewArray(BSTR key, IJSONArray** value) override;
  TALD_NOT_CALLED(get_MemberCount(LONG*))
  TALD_NOT_CALLED(get_MemberName(LONG, BSTR*))
  TALD_NOT_CALLED(HasMember(BSTR, VARIANT_BOOL*))
  TALD_NOT_CALLED(RemoveMember(BSTR))
  TALD_NOT_CALLED(RemoveAll())
  TALD_NOT_CALLED(ReadBoolean(BSTR, VARIANT_BOOL*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadInteger(BSTR, LONG*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadDouble(BSTR, double*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadDate(BSTR, DATE*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadVariant(BSTR, VARIANT*, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadObject(BSTR, IJSONObject**, VARIANT_BOOL*))
  TALD_NOT_CALLED(ReadSerializable(IPropertySet*, BSTR, IJSONObjectSerialize*, VARIANT_BOOL*))
  TALD_NOT_CALLED(IsNull(BSTR, VARIANT_BOOL*))
  TALD_NOT_CALLED(AddNull(BSTR))
  TALD_NOT_CALLED(AddVariant(BSTR, VARIANT))
  TALD_NOT_CALLED(AddBoolean(BSTR, VARIANT_BOOL))
  TALD_NOT_CALLED(AddInteger(BSTR, LONG))
  TALD_NOT_CALLED(AddDouble(BSTR, double))
  TALD_NOT_CALLED(AddDate(BSTR, DATE))
  TALD_NOT_CALLED(AddObject(BSTR, IJSONObject*))
  TALD_NOT_CALLED(AddSerializable(IPropertySet*, BSTR, IJSONObjectSerialize*))
  TALD_NOT_CALLED(AddArray(BSTR, IJSONArray*))
  TALD_NOT_CALLED(AddNewObject(BSTR, IJSONObject**))
  TALD_NOT_CALLED(ToText(BSTR*))
  TALD_NOT_CALLED(FromText(BSTR))
  TALD_NOT_CALLED(AddSerializableArray(IPropertySet*, BSTR, IJSONArraySerialize*))
  TALD_NOT_CALLED(ReadSerializableArray(IPropertySet*, BSTR, IJSONArraySerialize*, VARIANT_BOOL*))
  TALD_NOT_CALLED(AddStringArray(BSTR, IStringArray*))
  TALD_NOT_CALLED(ReadStringArray(BSTR, IStringArray*, VARIANT_BOOL*))

 private:
  const Variant* Member(std::u16string_view key) const;
};

#undef TALD_NOT_CALLED

}  // namespace tald::test
