#include "support/json_members.h"

#include "frame/barrier.h"

namespace tald {

HRESULT JsonWriter::Add(BSTR key, LONGLONG value) {
  const ComPtr<IJSONObjectEx64> wide = QueryOf<IJSONObjectEx64>(json_);
  return wide ? wide->AddInteger64(key, value) : E_POINTER;
}

HRESULT JsonWriter::AddEnum(BSTR key, int32_t value, const EnumTexts& texts) {
  return Barrier(
      [&] { return json_->AddString(key, BString(texts.TextOf(value).value_or(texts.fallback_text)).get()); });
}

HRESULT JsonReader::Read(BSTR key, BString& target) {
  BString value;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json_->ReadString(key, &value, &found);
  target = (SUCCEEDED(hr) && found) ? std::move(value) : BString();
  return hr;
}

HRESULT JsonReader::Read(BSTR key, LONGLONG& target) {
  const ComPtr<IJSONObjectEx64> wide = QueryOf<IJSONObjectEx64>(json_);
  if (!wide) return E_POINTER;
  LONGLONG value = target;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = wide->ReadInteger64(key, &value, &found);
  if (SUCCEEDED(hr) && found) target = value;
  return hr;
}

HRESULT JsonReader::Read(BSTR key, VARIANT& target) {
  VARIANT value;
  ::VariantInit(&value);
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json_->ReadVariant(key, &value, &found);
  if (SUCCEEDED(hr) && found) {
    ::VariantClear(&target);
    target = value;  // ownership moves to the target
  } else {
    ::VariantClear(&value);
  }
  return hr;
}

HRESULT JsonReader::Read(BSTR key, Variant& target) {
  VARIANT read;
  ::VariantInit(&read);
  const HRESULT hr = Read(key, read);
  if (read.vt != VT_EMPTY) target.Attach(read);
  return hr;
}

HRESULT JsonReader::Read(BSTR key, KeptWhenAbsent target) {
  BString value;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json_->ReadString(key, &value, &found);
  if (SUCCEEDED(hr) && found) target.text = std::move(value);
  return hr;
}

HRESULT JsonReader::ReadEnum(BSTR key, int32_t& value, const EnumTexts& texts, bool empty_keeps) {
  BString text;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json_->ReadString(key, &text, &found);
  if (FAILED(hr) || !found || (empty_keeps && text.empty())) return hr;
  return texts.Read(text.view(), value);
}

HRESULT AppendSerialized(IJSONArray* array, IJSONObjectSerialize* item, IPropertySet* options) {
  ComPtr<IJSONObject> element;
  RETURN_IF_FAILED(array->AddNewObject(element.put()));
  const ComPtr<IJSONObjectEx> object = element.Query<IJSONObjectEx>();
  RETURN_IF_NULL(object, E_POINTER);
  return item->SerializeJSONObject(options, object.get());
}

}  // namespace tald
