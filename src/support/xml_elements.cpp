#include "support/xml_elements.h"

#include "frame/barrier.h"
#include "kvcore/variant.h"

namespace tald {

namespace {

// A host read that succeeded in any way is S_OK; a failure is passed on.
HRESULT Settled(HRESULT hr) { return FAILED(hr) ? hr : S_OK; }

template <class T, class Read>
HRESULT ReadValue(IXMLSerializeData* data, BSTR name, T& target, Read read) {
  LONG index = 0;
  if (const HRESULT found = FindElement(data, name, &index); found != S_OK) return found;
  return Settled(read(index, &target));
}

}  // namespace

HRESULT FindElement(IXMLSerializeData* data, BSTR name, LONG* index) {
  *index = 0;
  const HRESULT hr = data->Find(name, index);
  return FAILED(hr) || hr == S_OK ? hr : S_FALSE;
}

HRESULT ReadOptionalString(IXMLSerializeData* data, BSTR name, BString& target) {
  target.Clear();
  LONG index = 0;
  if (const HRESULT found = FindElement(data, name, &index); found != S_OK) return found;
  BString read;
  const HRESULT hr = data->GetString(index, &read);
  if (FAILED(hr)) return hr;
  target = std::move(read);
  return S_OK;
}

HRESULT ReadOptionalBool(IXMLSerializeData* data, BSTR name, VARIANT_BOOL& target) {
  return ReadValue(data, name, target, [data](LONG i, VARIANT_BOOL* v) { return data->GetBoolean(i, v); });
}

HRESULT ReadOptionalInt(IXMLSerializeData* data, BSTR name, LONG& target) {
  return ReadValue(data, name, target, [data](LONG i, LONG* v) { return data->GetInteger(i, v); });
}

HRESULT ReadOptionalInt64(IXMLSerializeData* data, BSTR name, LONGLONG& target) {
  const ComPtr<IXMLSerializeData64> wide = QueryOf<IXMLSerializeData64>(data);
  if (!wide) return E_POINTER;  // a document without 64-bit values can't hold this element
  return ReadValue(data, name, target, [&wide](LONG i, LONGLONG* v) { return wide->GetInteger64(i, v); });
}

HRESULT ReadOptionalDouble(IXMLSerializeData* data, BSTR name, double& target) {
  return ReadValue(data, name, target, [data](LONG i, double* v) { return data->GetDouble(i, v); });
}

HRESULT ReadOptionalDate(IXMLSerializeData* data, BSTR name, Date& target) {
  return ReadValue(data, name, target.value, [data](LONG i, DATE* v) { return data->GetDate(i, v); });
}

HRESULT ReadOptionalVariant(IXMLSerializeData* data, BSTR name, VARIANT& target) {
  LONG index = 0;
  if (const HRESULT found = FindElement(data, name, &index); found != S_OK) return found;
  VARIANT read;
  ::VariantInit(&read);
  const HRESULT hr = data->GetVariant(index, &read);
  if (FAILED(hr)) {
    ::VariantClear(&read);
    return hr;
  }
  ::VariantClear(&target);
  target = read;  // the read value's ownership moves to the target
  return S_OK;
}

HRESULT ReadOptionalObject(IXMLSerializeData* data, BSTR name, BSTR type_namespace, BSTR type_name,
                           ComPtr<IUnknown>& target) {
  LONG index = 0;
  if (const HRESULT found = FindElement(data, name, &index); found != S_OK) return found;
  return Settled(data->GetObject(index, type_namespace, type_name, target.put()));
}

HRESULT ReadOptionalObject(IXMLSerializeData* data, const char16_t* name, ComPtr<IUnknown>& target) {
  return ReadOptionalObject(data, BString(name).get(), c_bstr_xml_ns_tald, u"Names"_bstr, target);
}

HRESULT WriteBoolElement(IXMLSerializeData* data, const char16_t* name, VARIANT_BOOL value) {
  return data->AddBoolean(BString(name).get(), value);
}

HRESULT WriteObjectElement(IXMLSerializeData* data, const char16_t* name, IUnknown* object) {
  return data->AddObject(BString(name).get(), object);
}

XmlWriter::XmlWriter(IXMLSerializeData* data, BSTR type_name, BSTR type_namespace) : data_(data) {
  result_ = data_->put_TypeName(type_name);
  if (SUCCEEDED(result_)) result_ = data_->put_TypeNamespace(type_namespace);
}

HRESULT XmlWriter::Add(BSTR name, LONGLONG value) {
  const ComPtr<IXMLSerializeData64> wide = QueryOf<IXMLSerializeData64>(data_);
  return wide ? wide->AddInteger64(name, value) : E_POINTER;
}

HRESULT XmlWriter::AddEnum(BSTR name, int32_t value, const EnumTexts& texts) {
  return data_->AddString(name, BString(texts.TextOf(value).value_or(texts.fallback_text)).get());
}

HRESULT XmlReader::Read(BSTR name, BString& target) {
  LONG index = 0;
  if (const HRESULT found = FindElement(data_, name, &index); found != S_OK) return found;
  BString read;
  const HRESULT hr = data_->GetString(index, &read);
  if (SUCCEEDED(hr)) target = std::move(read);
  return Settled(hr);
}

HRESULT XmlReader::Read(BSTR name, Variant& target) {
  VARIANT read;
  ::VariantInit(&read);
  const HRESULT hr = ReadOptionalVariant(data_, name, read);
  if (hr == S_OK) target.Attach(read);
  return hr;
}

HRESULT XmlReader::Read(BSTR name, XmlDate target) {
  Date date;
  const HRESULT hr = ReadOptionalDate(data_, name, date);
  if (hr != S_OK) return hr;
  target.value = Variant(date.value, VT_DATE);
  if (target.stored) *target.stored = true;
  return S_OK;
}

// An absent or unreadable element leaves the value as it was.
HRESULT XmlReader::ReadEnum(BSTR name, int32_t& value, const EnumTexts& texts, bool unknown_fails, bool empty_keeps) {
  BString text;
  const HRESULT hr = ReadOptionalString(data_, name, text);
  if (hr != S_OK || (empty_keeps && text.empty())) return hr;
  const HRESULT read = texts.Read(text.view(), value);
  if (FAILED(read) && !unknown_fails) {  // a lenient enumeration takes the fallback
    value = texts.fallback_value;
    return S_OK;
  }
  return read;
}

HRESULT XmlWriter::Add(BSTR name, const XmlInt64Variant& value) {
  return data_->AddVariant(name, Variant(int64_t{value.value}).get());
}

HRESULT XmlReader::Read(BSTR name, XmlInt64Variant target) {
  Variant read;
  const HRESULT hr = ReadOptionalVariant(data_, name, *read.Out());
  if (hr != S_OK) return hr;
  if (!Variant::IsNumber(read.type())) return DISP_E_TYPEMISMATCH;
  RETURN_IF_FAILED(read.ChangeType(VT_I8));
  target.value = read.get().llVal;
  return S_OK;
}

}  // namespace tald
