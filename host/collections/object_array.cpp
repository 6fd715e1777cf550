/*
 * Keeps an ordered list of object references, in which null is a legal element, and moves the
 * whole list to and from streams, XML and JSON. Every form keeps nulls in place or fails, since
 * dropping an element would shift the indexes after it. The three readers fill a separate vector
 * and swap it in at the end, so a failed read leaves the old elements. The item type name and
 * namespace steer XML, and the type name also steers JSON reading, so they must be set before
 * those calls.
 */
#include "host/collections/object_array.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/persist.h"
#include "kvcore/xml_namespace.h"

namespace tald::host {

namespace {
constexpr uint16_t kVersion = 1;
// A saved object takes at least its class identifier and its length.
}  // namespace

HRESULT ObjectArray::get_Count(LONG* count) { return HandOut(static_cast<LONG>(elements_.size()), count); }

HRESULT ObjectArray::get_Element(LONG index, IUnknown** element) {
  RETURN_IF_NULL(element, E_POINTER);
  // On a bad index the caller's pointer is left untouched, so the return code must be checked
  // before it is used.
  if (!Holds(index)) return E_INVALIDARG;
  return elements_[static_cast<size_t>(index)].CopyTo(element);
}

HRESULT ObjectArray::Add(IUnknown* element) {
  return Barrier([&] {
    elements_.emplace_back(element);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT ObjectArray::Insert(LONG index, IUnknown* element) {
  // One more position is allowed than in Remove or Replace: with 3 elements, index 3 appends and 4
  // is refused.
  if (index < 0 || static_cast<size_t>(index) > elements_.size()) return E_INVALIDARG;
  return Barrier([&] {
    elements_.emplace(elements_.begin() + index, element);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT ObjectArray::Remove(LONG index) {
  // The check must come first, since erasing at or past the end is undefined behaviour.
  if (!Holds(index)) return E_INVALIDARG;
  elements_.erase(elements_.begin() + index);
  dirty_ = true;
  return S_OK;
}

HRESULT ObjectArray::RemoveAll() {
  elements_.clear();
  dirty_ = true;
  return S_OK;
}

HRESULT ObjectArray::Replace(LONG index, IUnknown* element) {
  if (!Holds(index)) return E_INVALIDARG;
  // Null is accepted here, as in Add and Insert; it empties the slot but keeps the position.
  elements_[static_cast<size_t>(index)] = element;
  dirty_ = true;
  return S_OK;
}

// Neither name is part of the stream form, and setting one does not mark the array changed. After
// Load they are whatever this object was last given.
HRESULT ObjectArray::put_ItemTypeName(BSTR type_name) { return Store(type_name, item_type_); }
HRESULT ObjectArray::put_ItemNamespace(BSTR item_namespace) { return Store(item_namespace, item_namespace_); }

HRESULT ObjectArray::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(elements_.size())));
    for (const ComPtr<IUnknown>& element : elements_) {
      // An element that cannot be written fails the save: a gap would shift every element after it.
      RETURN_IF_FAILED(SaveHeldObject(element.get(), stream, clear_dirty));
    }
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT ObjectArray::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    int32_t count = 0;
    // The count comes with the least size a saved object can take, as elements vary in length.
    RETURN_IF_FAILED(KvStreamReadCount(stream, kLeastSavedObjectBytes, count));
    std::vector<ComPtr<IUnknown>> read;
    for (int32_t i = 0; i < count; ++i) {
      ComPtr<IUnknown> element;
      RETURN_IF_FAILED(LoadObject(element.put(), stream));
      read.push_back(std::move(element));
    }
    elements_ = std::move(read);
    dirty_ = false;
    return S_OK;
  });
}

HRESULT ObjectArray::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    // One name serves twice: item type "Field" gives the type "ArrayOfField" with elements called
    // "Field", while an unset one gives "ArrayOfObject" and "Object".
    const BString item = ItemTypeName();
    RETURN_IF_FAILED(data->put_TypeName(BString(u"ArrayOf" + item.str()).get()));
    if (!item_namespace_.empty()) RETURN_IF_FAILED(data->put_TypeNamespace(item_namespace_.get()));
    for (const ComPtr<IUnknown>& element : elements_) RETURN_IF_FAILED(data->AddObject(item.get(), element.get()));
    return S_OK;
  });
}

HRESULT ObjectArray::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const BString item = ItemTypeName();
    // Reading falls back to the product's namespace when none was set, whereas Serialize then sets
    // none at all. GetObject receives this and the item name for each element.
    const BString name_space = item_namespace_.empty() ? BString(c_xml_ns_tald) : item_namespace_;
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    std::vector<ComPtr<IUnknown>> read;
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> element;
      RETURN_IF_FAILED(data->GetObject(i, name_space.get(), item.get(), element.put()));
      read.push_back(std::move(element));
    }
    elements_ = std::move(read);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT ObjectArray::SerializeJSONArray(IPropertySet* options, IJSONArray* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    for (const ComPtr<IUnknown>& element : elements_) {
      // Null is handled before the queries and becomes a JSON null. An element that offers both
      // JSON forms is written as an object, because that form is asked for first.
      if (!element) {
        RETURN_IF_FAILED(json->AddNull());
      } else if (ComPtr<IJSONObjectSerialize> object = element.Query<IJSONObjectSerialize>()) {
        RETURN_IF_FAILED(json->AddSerializable(options, object.get()));
      } else if (ComPtr<IJSONArraySerialize> array = element.Query<IJSONArraySerialize>()) {
        RETURN_IF_FAILED(json->AddSerializableArray(options, array.get()));
      } else {
        // The error stops at this element, but those before it have already been added to the
        // caller's array.
        return E_NOTIMPL;  // an element without a JSON form
      }
    }
    return S_OK;
  });
}

HRESULT ObjectArray::DeserializeJSONArray(IPropertySet* options, IJSONArray* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(json->get_Count(&count));
    std::vector<ComPtr<IUnknown>> read;
    for (LONG i = 0; i < count; ++i) {
      VARIANT_BOOL known = VARIANT_FALSE;
      ComPtr<IUnknown> element;
      VARIANT value{};
      RETURN_IF_FAILED(json->get_Element(i, &value));
      // Both facts are taken before the clear below, which releases the object that punkVal points
      // to.
      const bool is_null = value.vt == VT_NULL;
      const bool is_array = value.vt == VT_UNKNOWN && QueryOf<IJSONArray>(value.punkVal);
      ::VariantClear(&value);
      // A JSON null skips reading and is pushed as an empty element. With an item type set, [null,
      // {}, []] gives three entries: null, one read by ReadTypedObject and one by ReadTypedArray.
      if (!is_null) {
        // Without an item type there is no class name to pass on, so ReadSerializable gets only
        // the options and the index.
        if (item_type_.empty()) {
          RETURN_IF_FAILED(json->ReadSerializable(options, i, &known, element.put()));
        } else if (is_array) {
          RETURN_IF_FAILED(json->ReadTypedArray(options, i, item_type_.get(), &known, element.put()));
        } else {
          RETURN_IF_FAILED(json->ReadTypedObject(options, i, item_type_.get(), &known, element.put()));
        }
      }
      read.push_back(std::move(element));
    }
    elements_ = std::move(read);
    // The elements now come from JSON rather than from the object's stream, so they count as
    // unsaved.
    dirty_ = true;
    return S_OK;
  });
}

}  // namespace tald::host
