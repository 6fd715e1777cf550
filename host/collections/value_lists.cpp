/*
 * Implements one list template for two kinds of value, texts and integers. The ValueList methods
 * hold the common logic of index checks, the changed mark and replacement of the content, and
 * leave what differs to small overloads picked by the value's type. Load, Deserialize and
 * DeserializeJSONArray each build a new vector and move it into place only after the last element
 * was read. A further kind of value needs a traits struct, its own set of these overloads and an
 * instantiation at the end.
 */
#include "host/collections/value_lists.h"

#include "frame/accessors.h"
#include "frame/barrier.h"

namespace tald::host {

namespace {

constexpr uint16_t kVersion = 1;

// Copies the characters, so the list does not depend on the caller's BSTR afterwards. These
// overloads must stand above the templates: a call with a plain LONG finds only functions declared
// before the template that makes it.
std::u16string Take(BSTR value) { return std::u16string(View(value)); }
LONG Take(LONG value) { return value; }

// The text goes out as a BSTR built from the stored string, so the caller never sees the list's
// own storage.
HRESULT Give(const std::u16string& value, BSTR* out) { return HandOut(BString(value), out); }
HRESULT Give(LONG value, LONG* out) { return HandOut(value, out); }

HRESULT WriteValue(IStream* stream, const std::u16string& value) { return WriteText(stream, value); }
HRESULT WriteValue(IStream* stream, LONG value) { return KvStreamWrite(stream, value); }
HRESULT ReadValue(IStream* stream, std::u16string& value) { return ReadText(stream, value); }
// Writes and reads the 32 bits of a LONG, which matches the 4 bytes given as the least size of an
// entry.
HRESULT ReadValue(IStream* stream, LONG& value) { return KvStreamRead(stream, &value); }

// The XML names and element operations of each kind of value.
HRESULT AddXml(IXMLSerializeData* data, const std::u16string& value) {
  return data->AddString(u"String"_bstr, BString(value).get());
}
HRESULT AddXml(IXMLSerializeData* data, LONG value) { return data->AddInteger(u"Int"_bstr, value); }
HRESULT GetXml(IXMLSerializeData* data, LONG index, std::u16string& value) {
  BString text;
  RETURN_IF_FAILED(data->GetString(index, &text));
  value = text.str();
  return S_OK;
}
HRESULT GetXml(IXMLSerializeData* data, LONG index, LONG& value) { return data->GetInteger(index, &value); }
// The pointer serves only to pick the overload by its type and is never followed, so Serialize can
// pass null.
BSTR XmlType(const std::u16string*) { return u"ArrayOfString"_bstr; }
BSTR XmlType(const LONG*) { return u"ArrayOfInt"_bstr; }

HRESULT AddJson(IJSONArray* json, const std::u16string& value) { return json->AddString(BString(value).get()); }
HRESULT AddJson(IJSONArray* json, LONG value) { return json->AddInteger(value); }
HRESULT GetJson(IJSONArray* json, LONG index, std::u16string& value, VARIANT_BOOL& found) {
  BString text;
  // The text is assigned whatever the outcome; the caller must look at the result and at found
  // before using it.
  const HRESULT hr = json->ReadString(index, &text, &found);
  value = text.str();
  return hr;
}
HRESULT GetJson(IJSONArray* json, LONG index, LONG& value, VARIANT_BOOL& found) {
  return json->ReadInteger(index, &value, &found);
}

// Entries take at least this many bytes in a stream: a text's count or an integer.
constexpr size_t kEntryBytes = 4;

}  // namespace

template <class V>
HRESULT ValueList<V>::get_Count(LONG* count) {
  return HandOut(static_cast<LONG>(values_.size()), count);
}

template <class V>
HRESULT ValueList<V>::get_Element(LONG index, typename V::Out* value) {
  RETURN_IF_NULL(value, E_POINTER);
  // Checked before the caller's output is touched, so a bad index leaves it unchanged.
  if (!Holds(index)) return E_INVALIDARG;
  return Give(values_[static_cast<size_t>(index)], value);
}

template <class V>
HRESULT ValueList<V>::put_Element(LONG index, typename V::In value) {
  if (!Holds(index)) return E_INVALIDARG;
  return Barrier([&] {
    values_[static_cast<size_t>(index)] = Take(value);
    // The base class depends on the template parameter, so without this-> the compiler would not
    // look for dirty_ there.
    this->dirty_ = true;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Remove(LONG index) {
  if (!Holds(index)) return E_INVALIDARG;
  // Later values move down by one: removing index 0 from {5, 7, 9} leaves 7 at index 0.
  values_.erase(values_.begin() + index);
  this->dirty_ = true;
  return S_OK;
}

template <class V>
HRESULT ValueList<V>::RemoveAll() {
  // Marks the list as changed even when it was already empty.
  values_.clear();
  this->dirty_ = true;
  return S_OK;
}

template <class V>
HRESULT ValueList<V>::Add(typename V::In value) {
  return Barrier([&] {
    values_.push_back(Take(value));
    this->dirty_ = true;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Insert(LONG index, typename V::In value) {
  // The count itself is not a valid index, so nothing can be inserted into an empty list. In {5,
  // 7}, inserting 6 at 1 gives {5, 6, 7}, while index 2 is refused.
  if (!Holds(index)) return E_INVALIDARG;
  return Barrier([&] {
    values_.insert(values_.begin() + index, Take(value));
    this->dirty_ = true;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(values_.size())));
    for (const auto& value : values_) RETURN_IF_FAILED(WriteValue(stream, value));
    // Comes after the last write, so a save that fails partway still leaves the list marked as
    // changed.
    if (clear_dirty) this->dirty_ = false;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    int32_t count = 0;
    RETURN_IF_FAILED(KvStreamReadCount(stream, kEntryBytes, count));
    std::vector<typename V::Value> read;  // grows with what arrives, never with what the count claims
    for (int32_t i = 0; i < count; ++i) {
      typename V::Value value{};
      RETURN_IF_FAILED(ReadValue(stream, value));
      read.push_back(std::move(value));
    }
    values_ = std::move(read);
    // The list now equals what the stream holds, hence no changed mark, in contrast to the XML and
    // JSON readers.
    this->dirty_ = false;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(data->put_TypeName(XmlType(static_cast<const typename V::Value*>(nullptr))));
    for (const auto& value : values_) RETURN_IF_FAILED(AddXml(data, value));
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    std::vector<typename V::Value> read;
    // Elements are taken by position and their names are not checked here; the first one that
    // cannot be read as the list's kind ends the read with its error.
    for (LONG i = 0; i < count; ++i) {
      typename V::Value value{};
      RETURN_IF_FAILED(GetXml(data, i, value));
      read.push_back(std::move(value));
    }
    values_ = std::move(read);
    this->dirty_ = true;
    return S_OK;
  });
}

template <class V>
HRESULT ValueList<V>::SerializeJSONArray(IPropertySet*, IJSONArray* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    for (const auto& value : values_) RETURN_IF_FAILED(AddJson(json, value));
    return S_OK;
  });
}

// Every element must be of the list's kind: one of another kind fails the read and the list is kept.
template <class V>
HRESULT ValueList<V>::DeserializeJSONArray(IPropertySet*, IJSONArray* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(json->get_Count(&count));
    std::vector<typename V::Value> read;
    for (LONG i = 0; i < count; ++i) {
      typename V::Value value{};
      VARIANT_BOOL found = VARIANT_FALSE;
      RETURN_IF_FAILED(GetJson(json, i, value, found));
      // The call can succeed and still report nothing found, so this flag needs its own test;
      // otherwise an empty text or a zero would slip into the list.
      if (!found) return DISP_E_TYPEMISMATCH;
      read.push_back(std::move(value));
    }
    values_ = std::move(read);
    this->dirty_ = true;
    return S_OK;
  });
}

// The method bodies are visible only in this source, so other sources can link only to the kinds
// instantiated here.
template class ValueList<TextValues>;
template class ValueList<IntegerValues>;

}  // namespace tald::host
