/*
 * Stores a name and value pair, and a list of such pairs, and carries both to and from streams and
 * XML, the single pair also to and from JSON. Reads collect into locals and move them into the
 * members only after the last read has succeeded, so a failed read leaves the object as it was. A
 * pair's stream body has no version, which lets the list write one version for all its items. The
 * list reaches the items it holds through ICodedValue, since Add takes whatever implements it.
 */
#include "host/collections/coded_values.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/stream_io.h"
#include "kvcore/xml_namespace.h"

namespace tald::host {

namespace {
// Shared by the single value and the list. Items inside a list carry no version, so a change to
// their layout shows there only through the list's number.
constexpr uint16_t kVersion = 1;
// A name's count and a value's type at the least.
constexpr size_t kSmallestItem = 6;
}  // namespace

// ---- CodedValue ---------------------------------------------------------------------------------------------------

HRESULT CodedValue::get_Name(BSTR* name) { return HandOut(name_, name); }

// The mark is raised before the text is stored, so it stays up even when storing fails.
HRESULT CodedValue::put_Name(BSTR name) {
  dirty_ = true;
  return Store(name, name_);
}

HRESULT CodedValue::get_Value(VARIANT* value) {
  // The clear below frees what the caller's VARIANT holds, so it must arrive initialised, if only
  // as VT_EMPTY.
  RETURN_IF_NULL(value, E_POINTER);
  ::VariantClear(value);
  return value_.CopyTo(value);
}

HRESULT CodedValue::put_Value(VARIANT value) {
  return Barrier([&] {
    // The new Variant is built before anything is assigned; if that throws, value and mark are
    // both unchanged.
    value_ = Variant(value);
    dirty_ = true;
    return S_OK;
  });
}

// The fields carry no tags, so their order is the format: name, then value. ReadFields and the
// loop in CodedValueArray::Save must keep the same order.
HRESULT CodedValue::WriteFields(IStream* stream) const {
  RETURN_IF_FAILED(WriteString(stream, name_.get()));
  return value_.Write(stream);
}

HRESULT CodedValue::ReadFields(IStream* stream) {
  BString name;
  Variant value;
  RETURN_IF_FAILED(ReadString(stream, &name));
  RETURN_IF_FAILED(value.Read(stream));
  // Reached only when both reads succeeded, so a stream that ends after the name cannot pair a new
  // name with the old value.
  name_ = std::move(name);
  value_ = std::move(value);
  return S_OK;
}

HRESULT CodedValue::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
    RETURN_IF_FAILED(WriteFields(stream));
    // The mark falls only after every write has succeeded; a failed save leaves the value still
    // due for saving.
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT CodedValue::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    RETURN_IF_FAILED(ReadFields(stream));
    dirty_ = false;
    return S_OK;
  });
}

HRESULT CodedValue::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(u"CodedValue"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    RETURN_IF_FAILED(data->AddString(u"Name"_bstr, name_.get()));
    return data->AddVariant(u"Code"_bstr, value_.get());
  });
}

// Both elements are needed.
HRESULT CodedValue::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    LONG name_index = -1, code_index = -1;
    // Compared with S_OK rather than tested with FAILED, because a success code such as S_FALSE
    // must also count as not found; the index would then be no use.
    if (data->Find(u"Name"_bstr, &name_index) != S_OK || data->Find(u"Code"_bstr, &code_index) != S_OK) {
      return E_FAIL;
    }
    BString name;
    Variant value;
    RETURN_IF_FAILED(data->GetString(name_index, &name));
    RETURN_IF_FAILED(data->GetVariant(code_index, value.Out()));
    name_ = std::move(name);
    value_ = std::move(value);
    return S_OK;
  });
}

HRESULT CodedValue::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(json->AddString(u"name"_bstr, name_.get()));
    return json->AddVariant(u"code"_bstr, value_.get());
  });
}

// What is absent stays as it was.
HRESULT CodedValue::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    BString name;
    Variant value;
    VARIANT_BOOL has_name = VARIANT_FALSE, has_code = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadString(u"name"_bstr, &name, &has_name));
    RETURN_IF_FAILED(json->ReadVariant(u"code"_bstr, value.Out(), &has_code));
    // Each member is taken on its own: {"code": 5} replaces the value and keeps the name. Both
    // reads come first, so a failing "code" does not let a new name through.
    if (has_name) name_ = std::move(name);
    if (has_code) value_ = std::move(value);
    return S_OK;
  });
}

// ---- CodedValueArray ----------------------------------------------------------------------------------------------

HRESULT CodedValueArray::get_Count(LONG* count) { return HandOut(static_cast<LONG>(items_.size()), count); }

HRESULT CodedValueArray::get_Element(LONG index, ICodedValue** value) {
  RETURN_IF_NULL(value, E_POINTER);
  *value = nullptr;
  // The result is already null here, so a bad index gives the caller null along with the error.
  // With 3 items, 0 to 2 are valid and 3 is refused.
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return E_INVALIDARG;
  return items_[static_cast<size_t>(index)].CopyTo(value);
}

HRESULT CodedValueArray::Add(ICodedValue* value) {
  // Null is refused here as in both ways of reading, so the list never holds a null item and the
  // loops below call items unchecked.
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&] {
    items_.emplace_back(value);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT CodedValueArray::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(items_.size())));
    // Name and value are fetched through the interface, not WriteFields, because an item may be an
    // ICodedValue of another class.
    for (const ComPtr<ICodedValue>& item : items_) {
      BString name;
      Variant value;
      RETURN_IF_FAILED(item->get_Name(&name));
      RETURN_IF_FAILED(item->get_Value(value.Out()));
      RETURN_IF_FAILED(WriteString(stream, name.get()));
      RETURN_IF_FAILED(value.Write(stream));
    }
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT CodedValueArray::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    int32_t count = 0;
    // The smallest item size goes along with the count: 4 bytes of name count and 2 of value type
    // make 6, so 3 items need at least 18 bytes.
    RETURN_IF_FAILED(KvStreamReadCount(stream, kSmallestItem, count));
    std::vector<ComPtr<ICodedValue>> read;
    for (int32_t i = 0; i < count; ++i) {
      ComPtr<ICodedValue> item = New<CodedValue, ICodedValue>();
      RETURN_IF_NULL(item, E_OUTOFMEMORY);
      // This cast holds only because the item was created as a CodedValue just above; it would be
      // wrong for items that came through Add.
      RETURN_IF_FAILED(static_cast<CodedValue*>(item.get())->ReadFields(stream));
      read.push_back(std::move(item));
    }
    items_ = std::move(read);
    dirty_ = false;
    return S_OK;
  });
}

HRESULT CodedValueArray::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(u"ArrayOfCodedValue"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    for (const ComPtr<ICodedValue>& item : items_) RETURN_IF_FAILED(data->AddObject(u"CodedValue"_bstr, item.get()));
    return S_OK;
  });
}

// Every element is a coded value; the list read replaces the one held.
HRESULT CodedValueArray::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    std::vector<ComPtr<ICodedValue>> read;
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> object;
      RETURN_IF_FAILED(data->GetObject(i, c_bstr_xml_ns_tald, u"CodedValue"_bstr, object.put()));
      ComPtr<ICodedValue> item = object.Query<ICodedValue>();
      // An object that was read but does not offer ICodedValue ends the whole read, and the old
      // list stays.
      RETURN_IF_NULL(item, E_NOINTERFACE);
      read.push_back(std::move(item));
    }
    items_ = std::move(read);
    // Unlike Load, which leaves the list equal to its stream, reading XML counts as a change still
    // to be saved.
    dirty_ = true;
    return S_OK;
  });
}

}  // namespace tald::host
