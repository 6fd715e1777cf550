// The objects an element holds for the geodatabase: arrays of schema objects, each held by its own interface, and
// lists of names. The element hands out new arrays of the objects themselves and copies of its lists.
#pragma once

#include <string>
#include <vector>

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/versions.h"
#include "kvcore/xml_namespace.h"
#include "support/xml_elements.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald {

// A new empty Names list, or null when it can't be created.
ComPtr<IStringArray> NewNames();
// The list a document held, or a new empty one where it held none (or no list), so the element can still take
// names.
ComPtr<IStringArray> NamesOrEmpty(const ComPtr<IUnknown>& read);
// The list a stream holds as LoadObject reads it, or a new empty one where it holds none.
HRESULT LoadNames(IStream* stream, ComPtr<IStringArray>& names);
// A copy of a list through a new Names object; a failure leaves the out pointer null.
HRESULT CopyNames(IStringArray* held, IStringArray** out);
// The held list takes the given one's names; the held object stays the same.
HRESULT AssignNames(IStringArray* held, IStringArray* given);
// Equal as the held list compares them (Names ignores case); two missing lists are equal.
bool SameNames(IStringArray* mine, IStringArray* theirs);
bool SameTextNoCase(const BString& a, const BString& b);

// A new host array holding the given objects themselves.
template <class I>
HRESULT ArrayOf(const std::vector<ComPtr<I>>& items, IArray** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  ComPtr<IArray> array;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  for (const auto& item : items) RETURN_IF_FAILED(array->Add(item.get()));
  return array.CopyTo(out);
}

// Replaces `items` with the elements of `array`, each asked for I. A null element or one without I stops
// with E_INVALIDARG, and an element there is no room for with E_OUTOFMEMORY, keeping those taken before.
template <class I>
HRESULT TakeItems(IArray* array, std::vector<ComPtr<I>>& items) {
  items.clear();
  LONG count = 0;
  if (array) RETURN_IF_FAILED(array->get_Count(&count));
  return Barrier([&] {
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> element;
      RETURN_IF_FAILED(array->get_Element(i, element.put()));
      auto item = element.Query<I>();
      if (!item) return E_INVALIDARG;
      items.push_back(std::move(item));
    }
    return S_OK;
  });
}

// The put of a held array: a null array is refused; otherwise the items are taken as TakeItems takes them and
// the element is marked modified once they all are.
template <class I>
HRESULT PutItems(IArray* array, std::vector<ComPtr<I>>& items, bool& modified) {
  RETURN_IF_NULL(array, E_POINTER);
  RETURN_IF_FAILED(TakeItems(array, items));
  modified = true;
  return S_OK;
}

// The put of a held list of names: the list takes the given names and the element is marked modified.
inline HRESULT PutNames(IStringArray* held, IStringArray* given, bool& modified) {
  RETURN_IF_FAILED(AssignNames(held, given));
  modified = true;
  return S_OK;
}

// A count, then each object as SaveObject writes it.
template <class I>
HRESULT SaveItems(IStream* stream, const std::vector<ComPtr<I>>& items, BOOL clear_dirty) {
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(items.size())));
  for (const auto& item : items) RETURN_IF_FAILED(SaveHeldObject(item.get(), stream, clear_dirty));
  return S_OK;
}

// A count that is negative or beyond the stream's bytes fails with E_FAIL, the items untouched.
template <class I>
HRESULT LoadItems(IStream* stream, std::vector<ComPtr<I>>& items) {
  int32_t count = 0;
  RETURN_IF_FAILED(KvStreamReadCount(stream, kLeastSavedObjectBytes, count));
  items.clear();
  return Barrier([&] {
    for (int32_t i = 0; i < count; ++i) {
      ComPtr<I> item;
      RETURN_IF_FAILED(LoadObject(item.put(), stream));
      items.push_back(std::move(item));
    }
    return S_OK;
  });
}

// The array element: a host array whose items carry the item name in the module's namespace. An array that
// can't be made or filled, or an add that fails, is answered, so that a document never lacks it unnoticed.
template <class I>
HRESULT WriteArrayElement(IXMLSerializeData* data, const char16_t* name, const char16_t* item_name,
                          const std::vector<ComPtr<I>>& items) {
  ComPtr<IArray> array;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  if (const auto naming = array.Query<IXMLArrayItemType>()) {
    RETURN_IF_FAILED(naming->put_ItemTypeName(BString(item_name).get()));
    RETURN_IF_FAILED(naming->put_ItemNamespace(c_bstr_xml_ns_tald));
  }
  for (const auto& item : items) RETURN_IF_FAILED(array->Add(item.get()));
  return data->AddObject(BString(name).get(), array.get());
}

// Reads the element `name` as an "ArrayOf" + item name in the module's namespace and takes its elements, each
// asked for I. Absent: S_FALSE, the items untouched; a failing read: its error; not an array, or a null or
// foreign element: E_FAIL, keeping the items taken before.
template <class I>
HRESULT ReadArrayElement(IXMLSerializeData* data, const char16_t* name, const char16_t* item_name,
                         std::vector<ComPtr<I>>& items) {
  ComPtr<IUnknown> object;
  const std::u16string type_text = std::u16string(u"ArrayOf") + item_name;
  const BString type_name{std::u16string_view(type_text)};
  const HRESULT hr = ReadOptionalObject(data, BString(name).get(), c_bstr_xml_ns_tald, type_name.get(), object);
  if (hr != S_OK) return hr;
  const auto array = object.Query<IArray>();
  RETURN_IF_NULL(array, E_FAIL);
  return FAILED(TakeItems(array.get(), items)) ? E_FAIL : S_OK;
}

// The stream form of an element with fields of its own: a version of its own, the base part, then its fields
// for that version. The version comes from a save-version table by the stream's document version; without one
// nothing is written (S_FALSE). The modified mark is cleared only once the whole element is written or read.
template <size_t N, class SaveBase, class SaveOwn>
HRESULT SaveVersioned(IStream* stream, BOOL clear_dirty, const int16_t (&versions)[N], bool& modified,
                      SaveBase&& save_base, SaveOwn&& save_own) {
  RETURN_IF_NULL(stream, E_POINTER);
  const int16_t version = KvStreamGetSaveVersion(KvStreamGetDocumentVersion(stream), versions);
  if (version < 0) return S_FALSE;
  const bool was_modified = modified;
  return Barrier([&] {
    RETURN_IF_FAILED(KvStreamWrite(stream, version));
    HRESULT hr = save_base();
    if (SUCCEEDED(hr)) hr = save_own(static_cast<uint16_t>(version));
    modified = SUCCEEDED(hr) && clear_dirty ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

// Refuses a version above `newest` with E_FAIL before the base part is read; both parts are read by the version.
template <class LoadBase, class LoadOwn>
HRESULT LoadVersioned(IStream* stream, uint16_t newest, bool& modified, LoadBase&& load_base, LoadOwn&& load_own) {
  RETURN_IF_NULL(stream, E_POINTER);
  const bool was_modified = modified;
  return Barrier([&] {
    uint16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > newest) return E_FAIL;
    HRESULT hr = load_base(version);
    if (SUCCEEDED(hr)) hr = load_own(version);
    modified = SUCCEEDED(hr) ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

}  // namespace tald
