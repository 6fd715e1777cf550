// The geodatabase's value objects are property holders: each lists its members once, and that list drives its
// stream, XML and JSON forms, its copy and its comparison.
//
// Stream form: a 16-bit version (the class's kVersion), then each member in list order: a text as KvCore writes
// texts, an integer as 32 bits, a flag as 16 bits, a real as 64 bits, a value as KvCore writes VARIANTs, an
// object as SaveObject writes it, a list as a 32-bit count and each item as SaveObject writes it.
// XML: the class's type name in the current release's namespace; each member an element of its name (an object
// a nested object, null as nil); a list one element per item, named for the item, directly in the object.
// Absent elements leave their member as it was. JSON: each member under its key; an object (and each list item)
// as {"objectClass": "{CLSID}", "value": {...}}; an object without a JSON form is left out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host::gdb {

// Constants (u"Name"_bstr), handed to the serialize-data and JSON objects as they stand.
struct MemberKey {
  BSTR xml;
  BSTR json;
};

class MemberVisitor {
 public:
  virtual void Text(MemberKey key, BString& value) = 0;
  virtual void Integer(MemberKey key, LONG& value) = 0;
  virtual void Flag(MemberKey key, VARIANT_BOOL& value) = 0;
  virtual void Real(MemberKey key, double& value) = 0;
  virtual void Value(MemberKey key, Variant& value) = 0;
  virtual void Object(MemberKey key, ComPtr<IUnknown>& value) = 0;
  // Every item must answer `item_iid`; in XML, key.xml names each item's element.
  virtual void List(MemberKey key, const IID& item_iid, std::vector<ComPtr<IUnknown>>& items) = 0;

  // Enumerations travel as their 32-bit values.
  template <class E>
  void Enum(MemberKey key, E& value) {
    LONG number = static_cast<LONG>(value);
    Integer(key, number);
    value = static_cast<E>(number);
  }

  HRESULT Result() const { return result_; }

 protected:
  ~MemberVisitor() = default;
  bool Going() const { return SUCCEEDED(result_); }
  void Fail(HRESULT hr) {
    if (FAILED(hr) && SUCCEEDED(result_)) result_ = hr;
  }

 private:
  HRESULT result_ = S_OK;
};

HRESULT SaveMembers(IStream* stream, uint16_t version, BOOL clear_dirty,
                    const std::function<void(MemberVisitor&)>& members);
HRESULT LoadMembers(IStream* stream, uint16_t newest, const std::function<void(MemberVisitor&)>& members);
HRESULT SerializeMembers(IXMLSerializeData* data, const char16_t* type_name,
                         const std::function<void(MemberVisitor&)>& members);
HRESULT DeserializeMembers(IXMLSerializeData* data, const std::function<void(MemberVisitor&)>& members);
HRESULT WriteJsonMembers(IPropertySet* options, IJSONObject* json, const std::function<void(MemberVisitor&)>& members);
HRESULT ReadJsonMembers(IPropertySet* options, IJSONObject* json, const std::function<void(MemberVisitor&)>& members);

// The list operations of the classes that hold objects in order.
template <class I>
HRESULT ItemAt(const std::vector<ComPtr<IUnknown>>& items, LONG index, I** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return E_INVALIDARG;
  return items[static_cast<size_t>(index)]->QueryInterface(iid_of<I>, reinterpret_cast<void**>(out));
}

template <class I>
HRESULT Append(std::vector<ComPtr<IUnknown>>& items, I* item, bool& dirty) {
  RETURN_IF_NULL(item, E_POINTER);
  return Barrier([&] {
    items.push_back(QueryOf<IUnknown>(item));
    dirty = true;
    return S_OK;
  });
}

inline HRESULT Erase(std::vector<ComPtr<IUnknown>>& items, LONG index, bool& dirty) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return E_INVALIDARG;
  items.erase(items.begin() + index);
  dirty = true;
  return S_OK;
}

// The stored forms and IClone of a class T that names itself (kClsid, kTypeName, kVersion) and lists its
// members in `void Members(MemberVisitor&)`. Loading and reading replace what was held and clear the mark.
template <class T>
class Persisted : public PersistBase<T>, public StreamClone<T>, public IXMLSerialize, public IJSONObjectSerialize {
 public:
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override {
    RETURN_IF_NULL(stream, E_POINTER);
    const HRESULT hr = SaveMembers(stream, T::kVersion, clear_dirty, Visit());
    if (SUCCEEDED(hr) && clear_dirty) this->dirty_ = false;
    return hr;
  }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
    RETURN_IF_NULL(stream, E_POINTER);
    const HRESULT hr = LoadMembers(stream, T::kVersion, Visit());
    if (SUCCEEDED(hr)) this->dirty_ = false;
    return hr;
  }
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return SerializeMembers(data, T::kTypeName, Visit());
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return DeserializeMembers(data, Visit());
  }
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return WriteJsonMembers(options, json, Visit());
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return ReadJsonMembers(options, json, Visit());
  }

 protected:
  // A setter's store that marks the object changed.
  template <class Value, class Field>
  HRESULT Change(Value&& value, Field& field) {
    return Store(std::forward<Value>(value), field, this->dirty_);
  }
  static HRESULT HandOutValue(const Variant& field, VARIANT* value) {
    RETURN_IF_NULL(value, E_POINTER);
    RETURN_IF_FAILED(::VariantClear(value));
    return field.CopyTo(value);
  }
  HRESULT ChangeValue(const VARIANT& value, Variant& field) {
    return Barrier([&] {
      field = Variant(value);
      this->dirty_ = true;
      return S_OK;
    });
  }
  // An object member handed out as interface I; null when none is held.
  template <class I>
  static HRESULT HandOutAs(const ComPtr<IUnknown>& field, I** value) {
    RETURN_IF_NULL(value, E_POINTER);
    *value = nullptr;
    return field ? field->QueryInterface(iid_of<I>, reinterpret_cast<void**>(value)) : S_OK;
  }

 private:
  std::function<void(MemberVisitor&)> Visit() {
    return [this](MemberVisitor& v) { static_cast<T*>(this)->Members(v); };
  }
};

}  // namespace tald::host::gdb
