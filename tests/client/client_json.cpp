#include "client_json.h"

namespace tald::test {

HRESULT ClientJsonArray::get_Count(LONG* count) {
  *count = static_cast<LONG>(elements.size());
  return S_OK;
}

HRESULT ClientJsonArray::ReadString(LONG index, BSTR* value, VARIANT_BOOL* found) {
  if (index < 0 || static_cast<size_t>(index) >= elements.size()) return E_INVALIDARG;
  const Variant& element = elements[static_cast<size_t>(index)];
  *found = element.type() == VT_BSTR ? VARIANT_TRUE : VARIANT_FALSE;
  *value = *found ? BString::Allocate(View(element.get().bstrVal)) : nullptr;
  return S_OK;
}

HRESULT ClientJsonArray::AddString(BSTR value) {
  if (FAILED(fail_add)) return fail_add;
  elements.emplace_back(View(value));
  return S_OK;
}

const Variant* ClientJsonObject::Member(std::u16string_view key) const {
  for (const auto& [name, value] : members)
    if (name == key) return &value;
  return nullptr;
}

ClientJsonArray* ClientJsonObject::Array(std::u16string_view key) const {
  const Variant* member = Member(key);
  if (!member || member->type() != VT_UNKNOWN) return nullptr;
  return static_cast<ClientJsonArray*>(static_cast<IJSONArray*>(member->get().punkVal));
}

HRESULT ClientJsonObject::ReadString(BSTR key, BSTR* value, VARIANT_BOOL* found) {
  const Variant* member = Member(View(key));
  *found = member && member->type() == VT_BSTR ? VARIANT_TRUE : VARIANT_FALSE;
  *value = *found ? BString::Allocate(View(member->get().bstrVal)) : nullptr;
  return S_OK;
}

HRESULT ClientJsonObject::ReadArray(BSTR key, IJSONArray** value, VARIANT_BOOL* found) {
  ClientJsonArray* array = Array(View(key));
  *found = array ? VARIANT_TRUE : VARIANT_FALSE;
  *value = array;
  if (array) array->AddRef();
  return S_OK;
}

HRESULT ClientJsonObject::AddString(BSTR key, BSTR value) {
  if (FAILED(fail_add)) return fail_add;
  members.emplace_back(std::u16string(View(key)), Variant(View(value)));
  return S_OK;
}

// The array answers IUnknown with its IJSONArray table, so the member holds that pointer.
HRESULT ClientJsonObject::AddNewArray(BSTR key, IJSONArray** value) {
  if (FAILED(fail_add)) return fail_add;
  auto array = MakeStub<ClientJsonArray, IJSONArray>();
  array->AddRef();
  *value = array.get();
  members.emplace_back(std::u16string(View(key)), Variant(static_cast<IUnknown*>(array.get())));
  return S_OK;
}

}  // namespace tald::test
