// TypedCollection<Kind>: an ordered list of COM objects of one item interface behind a collection
// interface of its own, persisted as a stream, as XML ("ArrayOf" and the element name) and as a JSON
// array, cloned through its stream form.
//
// A kind names the two interfaces and its constants:
//
//   struct ReplicaList {
//     using Collection = IGPReplicas;
//     using Item = IGPReplica;
//     static constexpr const CLSID& kClsid = CLSID_GPReplicas;
//     static constexpr const char16_t* kClassName = u"GPReplicas";
//     static constexpr const char16_t* kItemType = u"GPReplica";   // the XML type items are read as
//     static constexpr const char16_t* kElementName = u"GPReplica";
//     static constexpr taldMorvelVersion kMinVersion = taldMorvelVersion92;
//   };
//
// An item may be null. The collection holds one reference to each item. Its changed mark is set by
// every edit but RemoveObject and cleared by a complete Load or a clearing Save.
#pragma once

#include <cstdint>
#include <string>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/bstring.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "support/base_array.h"
#include "support/kv_clone.h"
#include "support/version_support.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald {

namespace detail {
// "ArrayOf" and the element name, its first letter a capital.
BString ArrayTypeName(std::u16string_view element_name);
// Whether the options ask a JSON reader to skip the elements it cannot read.
bool IgnoresMissingArrayElements(IPropertySet* options);
}  // namespace detail

template <class Kind>
class TypedCollection : public Kind::Collection,
                        public IXMLSerialize,
                        public IJSONArraySerialize,
                        public DocumentVersionSupport<Kind::kMinVersion>,
                        public IXMLVersionSupport,
                        public IXMLObjectArrayImpl,
                        public IPersistStream,
                        public KVClone<TypedCollection<Kind>> {
  using I = typename Kind::Collection;
  using T = typename Kind::Item;

 public:
  static constexpr const CLSID& kClsid = Kind::kClsid;
  static constexpr const char16_t* kClassName = Kind::kClassName;
  using Interfaces = Answers<I, IXMLSerialize, IJSONArraySerialize, IDocumentVersionSupport, IXMLVersionSupport,
                             IXMLObjectArrayImpl, IPersistStream, IPersist, IClone>;
  static constexpr uint16_t kStreamVersion = 1;
  static constexpr int32_t kItemsReservedAtOnce = 1024;

  TypedCollection() : type_name_(detail::ArrayTypeName(Kind::kElementName)) {}
  ~TypedCollection() { items_.ReleaseAll(); }

  // ---- The collection interface -------------------------------------------------------------------------------

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return HandOut(LONG{items_.Count()}, count); }
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, T** item) override {
    RETURN_IF_NULL(item, E_POINTER);
    if (!Holds(index)) return E_INVALIDARG;
    return ComPtr<T>(items_[index]).CopyTo(item);
  }
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override {
    if (!Holds(index)) return E_INVALIDARG;
    RETURN_IF_FAILED(Drop(index));
    changed_ = true;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RemoveAll() override {
    items_.ReleaseAll();
    changed_ = true;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Add(T* item) override { return Insert(-1, item); }
  // -1 and the count append.
  HRESULT STDMETHODCALLTYPE Insert(LONG index, T* item) override {
    if (index < -1 || index > items_.Count()) return E_INVALIDARG;
    RETURN_IF_FAILED(Hold(item, index));
    changed_ = true;
    return S_OK;
  }

  // ---- Plain objects --------------------------------------------------------------------------------------------

  HRESULT STDMETHODCALLTYPE ObjectAt(LONG index, IUnknown** object) override {
    RETURN_IF_NULL(object, E_POINTER);
    if (!Holds(index)) return E_INVALIDARG;
    return ComPtr<IUnknown>(items_[index]).CopyTo(object);
  }
  // The first item that is the same COM object; the changed mark stays as it was.
  HRESULT STDMETHODCALLTYPE RemoveObject(IUnknown* object) override {
    RETURN_IF_NULL(object, E_POINTER);
    for (int32_t i = 0; i < items_.Count(); ++i) {
      if (static_cast<void*>(items_[i]) == static_cast<void*>(object) || (items_[i] && SameObject(items_[i], object))) {
        return Drop(i);
      }
    }
    return S_FALSE;
  }
  // An object that doesn't answer the item interface is added as a null item.
  HRESULT STDMETHODCALLTYPE AddObject(IUnknown* object) override { return Add(QueryOf<T>(object).get()); }

  // ---- Document versions ------------------------------------------------------------------------------------------

  HRESULT STDMETHODCALLTYPE MinNamespaceSupported(BSTR* xml_namespace) override {
    return Barrier([&] {
      return BString(View(XmlNamespaceUtil::MapVersionToNamespace(Kind::kMinVersion))).CopyTo(xml_namespace);
    });
  }

  // ---- Stream -----------------------------------------------------------------------------------------------------

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    RETURN_IF_NULL(clsid, E_POINTER);
    *clsid = Kind::kClsid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return changed_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

  // The items read before a failure stay, and the collection stays marked changed.
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      int16_t version = 0;
      RETURN_IF_FAILED(KvStreamRead(stream, &version));
      if (version > kStreamVersion) return E_FAIL;
      int32_t count = 0;
      RETURN_IF_FAILED(KvStreamReadCount(stream, kLeastSavedObjectBytes, count));
      RemoveAll();
      // A stream that can't tell its size backs no count, so the room reserved is bounded; more grows as
      // items arrive.
      items_.Reset(std::min(count, kItemsReservedAtOnce));
      for (int32_t i = 0; i < count; ++i) {
        ComPtr<T> item;
        RETURN_IF_FAILED(LoadObject(item.put(), stream));
        RETURN_IF_NULL(item, E_UNEXPECTED);
        RETURN_IF_FAILED(Hold(item.get(), -1));
      }
      changed_ = false;
      return S_OK;
    });
  }
  // A stream that Load would refuse is not written: a null item (no object, which Load answers with
  // E_UNEXPECTED) fails the save with E_UNEXPECTED before anything is written, and an item that can't be saved
  // at the stream's document version fails it with E_FAIL.
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      for (int32_t i = 0; i < items_.Count(); ++i) RETURN_IF_NULL(items_[i], E_UNEXPECTED);
      RETURN_IF_FAILED(KvStreamWrite(stream, int16_t{kStreamVersion}));
      RETURN_IF_FAILED(KvStreamWrite(stream, int32_t{items_.Count()}));
      for (int32_t i = 0; i < items_.Count(); ++i) RETURN_IF_FAILED(SaveHeldObject(items_[i], stream, clear_dirty));
      if (clear_dirty) changed_ = false;
      return S_OK;
    });
  }

  // ---- XML --------------------------------------------------------------------------------------------------------

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] {
      // A document whose array lacks its type would not read back as this collection.
      RETURN_IF_FAILED(data->put_TypeName(type_name_.get()));
      RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
      const BString element(Kind::kElementName);
      for (int32_t i = 0; i < items_.Count(); ++i) {
        RETURN_IF_FAILED(data->AddObject(element.get(), QueryOf<IUnknown>(items_[i]).get()));
      }
      return S_OK;
    });
  }
  // Elements are taken by position whatever their names; one that holds no object is skipped.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] {
      RemoveAll();
      LONG count = 0;
      RETURN_IF_FAILED(data->get_Count(&count));
      items_.Reset(count);
      const BString item_type(Kind::kItemType);
      for (LONG i = 0; i < count; ++i) {
        ComPtr<IUnknown> object;
        RETURN_IF_FAILED(data->GetObject(i, c_bstr_xml_ns_tald, item_type.get(), object.put()));
        if (!object) continue;
        ComPtr<T> item;
        RETURN_IF_FAILED(object.QueryTo(item.put()));
        RETURN_IF_FAILED(Hold(item.get(), -1));
      }
      return S_OK;
    });
  }

  // ---- JSON -------------------------------------------------------------------------------------------------------

  // An item without a JSON form of its own is left out.
  HRESULT STDMETHODCALLTYPE SerializeJSONArray(IPropertySet* options, IJSONArray* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    for (int32_t i = 0; i < items_.Count(); ++i) {
      if (const auto object = QueryOf<IJSONObjectSerialize>(items_[i])) {
        RETURN_IF_FAILED(json->AddSerializable(options, object.get()));
      } else if (const auto array = QueryOf<IJSONArraySerialize>(items_[i])) {
        RETURN_IF_FAILED(json->AddSerializableArray(options, array.get()));
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONArray(IPropertySet* options, IJSONArray* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return Barrier([&] {
      RemoveAll();
      LONG count = 0;
      RETURN_IF_FAILED(json->get_Count(&count));
      items_.Reset(count);
      const bool skip_failures = detail::IgnoresMissingArrayElements(options);
      for (LONG i = 0; i < count; ++i) {
        ComPtr<T> item;
        const HRESULT hr = ReadJsonItem(options, json, i, item);
        if (FAILED(hr) && skip_failures) continue;
        RETURN_IF_FAILED(hr);
        RETURN_IF_FAILED(Hold(item.get(), -1));
      }
      return S_OK;
    });
  }

 private:
  bool Holds(LONG index) const { return index >= 0 && index < items_.Count(); }

  // Takes a reference of the collection's own; an index of -1 appends. The array refuses an index outside
  // it by throwing, which the callers' checks rule out; the barrier keeps that so.
  HRESULT Hold(T* item, int32_t index) {
    return Barrier([&] {
      ComPtr<T> held(item);
      if (!items_.Insert(held.get(), index)) return E_OUTOFMEMORY;
      held.Detach();
      return S_OK;
    });
  }
  HRESULT Drop(int32_t index) {
    return Barrier([&] {
      T* const item = items_[index];
      items_.RemoveAt(index);  // throws, if at all, before it changes anything
      const auto released = ComPtr<T>::Adopt(item);
      return S_OK;
    });
  }

  // The element as an object that names its own type, else as one of the item type, object or array.
  HRESULT ReadJsonItem(IPropertySet* options, IJSONArray* json, LONG index, ComPtr<T>& item) {
    const BString item_type(Kind::kItemType);
    VARIANT_BOOL known = VARIANT_TRUE;
    ComPtr<IUnknown> object;
    if (FAILED(json->ReadSerializable(options, index, &known, object.put())) &&
        FAILED(json->ReadTypedObject(options, index, item_type.get(), &known, object.put())) &&
        FAILED(json->ReadTypedArray(options, index, item_type.get(), &known, object.put()))) {
      return E_FAIL;
    }
    return object.QueryTo(item.put());
  }

  BaseArray<T*> items_;
  BString type_name_;
  bool changed_ = false;
};

}  // namespace tald
