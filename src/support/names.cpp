#include "support/names.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/xml_namespace.h"
#include "storekit/json_keys.h"
#include "varnholt/json.h"

namespace tald {

namespace {
// A copy of a caller's text; a null BSTR is the empty text.
// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
String TextOf(BSTR text) { return String(View(text)); }
}  // namespace

HRESULT Names::get_Count(LONG* count) { return HandOut(LONG{strings_.Count()}, count); }

HRESULT Names::get_Element(LONG index, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  if (!strings_.IsValidIndex(index)) return E_INVALIDARG;
  return BString(strings_[index].view()).CopyTo(text);
}

HRESULT Names::put_Element(LONG index, BSTR text) {
  if (!strings_.IsValidIndex(index)) return E_INVALIDARG;
  return Barrier([&] { return strings_.Set(index, TextOf(text)) ? S_OK : E_INVALIDARG; });
}

HRESULT Names::Remove(LONG index) { return strings_.Remove(index) ? S_OK : E_INVALIDARG; }

HRESULT Names::RemoveAll() {
  strings_.RemoveAll();
  return S_OK;
}

HRESULT Names::Add(BSTR text) {
  return Barrier([&] {
    strings_.Insert(TextOf(text));
    return S_OK;
  });
}

HRESULT Names::Insert(LONG index, BSTR text) {
  if (!strings_.IsValidIndex(index)) return E_INVALIDARG;
  return Barrier([&] {
    strings_.Insert(TextOf(text), index);
    return S_OK;
  });
}

HRESULT Names::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(u"Names"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    for (const String& text : strings_) RETURN_IF_FAILED(data->AddString(u"Name"_bstr, BString(text).get()));
    return S_OK;
  });
}

// Every element is a string, whatever its name; what was read before a failure stays.
HRESULT Names::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    strings_.RemoveAll();
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    for (LONG i = 0; i < count; ++i) {
      BString text;
      RETURN_IF_FAILED(data->GetString(i, &text));
      strings_.Insert(String(text));
    }
    return S_OK;
  });
}

HRESULT Names::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    ComPtr<IJSONArray> array;
    RETURN_IF_FAILED(json->AddNewArray(c_names, array.put()));
    RETURN_IF_NULL(array, E_UNEXPECTED);
    for (const String& text : strings_) RETURN_IF_FAILED(array->AddString(BString(text).get()));
    return S_OK;
  });
}

// Without the member the list stays as it is; elements that are not strings are skipped.
HRESULT Names::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    ComPtr<IJSONArray> array;
    VARIANT_BOOL found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadArray(c_names, array.put(), &found));
    if (!found) return S_OK;
    RETURN_IF_NULL(array, E_UNEXPECTED);
    LONG count = 0;
    RETURN_IF_FAILED(array->get_Count(&count));
    strings_.RemoveAll();
    for (LONG i = 0; i < count; ++i) {
      BString text;
      VARIANT_BOOL is_text = VARIANT_FALSE;
      RETURN_IF_FAILED(array->ReadString(i, &text, &is_text));
      if (is_text) strings_.Insert(String(text));
    }
    return S_OK;
  });
}

HRESULT Names::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  return Barrier([&] {
    ComPtr<IUnknown> created;
    if (FAILED(KvCreateInstance(kClsid, created))) return E_UNEXPECTED;
    ComPtr<IStringArray> copy = created.Query<IStringArray>();
    ComPtr<IClone> handed = created.Query<IClone>();
    if (!copy || !handed) return E_UNEXPECTED;
    for (const String& text : strings_) RETURN_IF_FAILED(copy->Add(BString(text).get()));
    *clone = handed.Detach();
    return S_OK;
  });
}

// The source's strings replace these, read through its IStringArray; what was read before a failure
// stays. Assigning the list to itself changes nothing.
HRESULT Names::Assign(IClone* source) {
  const ComPtr<IStringArray> from = QueryOf<IStringArray>(source);
  RETURN_IF_NULL(from, E_INVALIDARG);
  if (SameObject(from.get(), static_cast<IStringArray*>(this))) return S_OK;
  return Barrier([&] {
    strings_.RemoveAll();
    LONG count = 0;
    RETURN_IF_FAILED(from->get_Count(&count));
    for (LONG i = 0; i < count; ++i) {
      BString text;
      RETURN_IF_FAILED(from->get_Element(i, &text));
      strings_.Insert(String(text));
    }
    return S_OK;
  });
}

// A null other, or one that is no string list, is not equal.
HRESULT Names::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IStringArray> them = QueryOf<IStringArray>(other);
  if (!them) return S_OK;
  return Barrier([&] {
    LONG count = 0;
    if (FAILED(them->get_Count(&count)) || count != strings_.Count()) return S_OK;
    for (LONG i = 0; i < count; ++i) {
      BString text;
      if (FAILED(them->get_Element(i, &text)) || strings_[i].CompareNoCase(text.view()) != 0) return S_OK;
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT Names::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(identical, E_POINTER);
  *identical = other && SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace tald
