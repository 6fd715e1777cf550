// The host's array of objects (IArray): ordered, null elements allowed, one reference held per element.
//
// Stream form: a 16-bit version 1, a 32-bit count, then each element as KvCore saves objects (null
// included). XML: the type "ArrayOf" + the item type name (default "Object") in the item namespace
// (default the product's), one object element per item named by the item type name. JSON: an array of
// the items' own JSON; an item that has none is refused rather than left out.
#pragma once

#include <vector>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/bstring.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

inline constexpr CLSID CLSID_ObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;

class ObjectArray : public IArray,
                    public IArrayReplace,
                    public IXMLArrayItemType,
                    public PersistBase<ObjectArray>,
                    public StreamClone<ObjectArray>,
                    public IXMLSerialize,
                    public IJSONArraySerialize {
 public:
  static constexpr CLSID kClsid = CLSID_ObjectArray;
  static constexpr const char16_t* kClassName = u"ObjectArray";
  using Interfaces = Answers<IArray, IArrayReplace, IXMLArrayItemType, IClone, IPersistStream, IPersist, IXMLSerialize,
                             IJSONArraySerialize>;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, IUnknown** element) override;
  HRESULT STDMETHODCALLTYPE Add(IUnknown* element) override;
  HRESULT STDMETHODCALLTYPE Insert(LONG index, IUnknown* element) override;
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;

  HRESULT STDMETHODCALLTYPE Replace(LONG index, IUnknown* element) override;

  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ItemTypeName(BSTR type_name) override;
  HRESULT STDMETHODCALLTYPE put_ItemNamespace(BSTR item_namespace) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONArray(IPropertySet* options, IJSONArray* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONArray(IPropertySet* options, IJSONArray* json) override;

 private:
  bool Holds(LONG index) const { return index >= 0 && static_cast<size_t>(index) < elements_.size(); }
  BString ItemTypeName() const { return item_type_.empty() ? BString(u"Object") : item_type_; }

  std::vector<ComPtr<IUnknown>> elements_;  // each element's IUnknown, as given
  BString item_type_;
  BString item_namespace_;
};

}  // namespace tald::host
