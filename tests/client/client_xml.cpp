#include "client_xml.h"

namespace tald::test {

namespace {
Variant Date(DATE value) {
  Variant v(value, VT_DATE);
  return v;
}
}  // namespace

HRESULT ClientXmlData::put_TypeName(BSTR name) {
  type_name = std::u16string(View(name));
  return S_OK;
}

HRESULT ClientXmlData::put_TypeNamespace(BSTR name) {
  type_namespace = std::u16string(View(name));
  return S_OK;
}

HRESULT ClientXmlData::Find(BSTR name, LONG* index) {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].name == View(name)) {
      *index = static_cast<LONG>(i);
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT ClientXmlData::get_Count(LONG* count) {
  *count = static_cast<LONG>(elements.size());
  return S_OK;
}

const XmlElement* ClientXmlData::At(LONG index, VARTYPE type) const {
  if (index < 0 || static_cast<size_t>(index) >= elements.size()) return nullptr;
  const XmlElement& e = elements[static_cast<size_t>(index)];
  return e.value.type() == type ? &e : nullptr;
}

HRESULT ClientXmlData::GetString(LONG index, BSTR* value) {
  const XmlElement* e = At(index, VT_BSTR);
  if (!e) return E_FAIL;
  *value = BString::Allocate(View(e->value.get().bstrVal));
  return S_OK;
}

HRESULT ClientXmlData::GetBoolean(LONG index, VARIANT_BOOL* value) {
  const XmlElement* e = At(index, VT_BOOL);
  if (!e) return E_FAIL;
  *value = e->value.get().boolVal;
  return S_OK;
}

HRESULT ClientXmlData::GetInteger(LONG index, LONG* value) {
  const XmlElement* e = At(index, VT_I4);
  if (!e) return E_FAIL;
  *value = e->value.get().lVal;
  return S_OK;
}

HRESULT ClientXmlData::GetDouble(LONG index, double* value) {
  const XmlElement* e = At(index, VT_R8);
  if (!e) return E_FAIL;
  *value = e->value.get().dblVal;
  return S_OK;
}

HRESULT ClientXmlData::GetDate(LONG index, DATE* value) {
  const XmlElement* e = At(index, VT_DATE);
  if (!e) return E_FAIL;
  *value = e->value.get().date;
  return S_OK;
}

HRESULT ClientXmlData::GetObject(LONG index, BSTR, BSTR, IUnknown** object) {
  const XmlElement* e = At(index, VT_UNKNOWN);
  if (!e) return E_FAIL;
  *object = e->value.get().punkVal;
  if (*object) (*object)->AddRef();
  return S_OK;
}

HRESULT ClientXmlData::GetVariant(LONG index, VARIANT* value) {
  if (index < 0 || static_cast<size_t>(index) >= elements.size()) return E_FAIL;
  return elements[static_cast<size_t>(index)].value.CopyTo(value);
}

HRESULT ClientXmlData::Add(BSTR name, Variant value, bool is_variant) {
  if (FAILED(fail_add) && (fail_add_of.empty() || fail_add_of == View(name))) return fail_add;
  elements.push_back({std::u16string(View(name)), std::move(value), is_variant});
  return S_OK;
}

HRESULT ClientXmlData::AddString(BSTR name, BSTR value) { return Add(name, Variant(View(value))); }
HRESULT ClientXmlData::AddBoolean(BSTR name, VARIANT_BOOL value) { return Add(name, Variant(value != 0)); }
HRESULT ClientXmlData::AddInteger(BSTR name, LONG value) { return Add(name, Variant(int32_t{value})); }
HRESULT ClientXmlData::AddDouble(BSTR name, double value) { return Add(name, Variant(value)); }
HRESULT ClientXmlData::AddDate(BSTR name, DATE value) { return Add(name, Date(value)); }
HRESULT ClientXmlData::AddObject(BSTR name, IUnknown* object) { return Add(name, Variant(object)); }
HRESULT ClientXmlData::AddVariant(BSTR name, VARIANT value) { return Add(name, Variant(value), true); }
HRESULT ClientXmlData::AddInteger64(BSTR name, LONGLONG value) { return Add(name, Variant(int64_t{value})); }

HRESULT ClientXmlData::GetInteger64(LONG index, LONGLONG* value) {
  const XmlElement* e = At(index, VT_I8);
  if (!e) return E_FAIL;
  *value = e->value.get().llVal;
  return S_OK;
}

HRESULT ClientXmlData::GetFlag(const OLECHAR*, VARIANT_BOOL*) { return S_OK; }

}  // namespace tald::test
