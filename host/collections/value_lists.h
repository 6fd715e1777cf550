// The host's string list and integer list: ordered values behind IStringArray and ILongArray.
//
// Stream form: a 16-bit version 1, a 32-bit count, then each value (a text as KvCore writes texts,
// an integer as 32 bits). XML: "ArrayOfString" with one "String" element per value, or "ArrayOfInt"
// with "Int" elements. JSON: an array of the values.
//
// Reading a list (its gets, a save that keeps the changed mark, its XML and JSON, a comparison) changes nothing in
// it, so several threads may read one at once while none changes it.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/bstring.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

inline constexpr CLSID CLSID_StringList = "{A7F92065-36CE-47B6-A463-4763DA947CC2}"_guid;
inline constexpr CLSID CLSID_IntegerList = "{98BFB808-E91F-11D2-9F81-00C04F8ECE27}"_guid;

struct TextValues {
  using Interface = IStringArray;
  using In = BSTR;
  using Out = BSTR;
  using Value = std::u16string;
  static constexpr CLSID kClsid = CLSID_StringList;
  static constexpr const char16_t* kClassName = u"StringList";
};

struct IntegerValues {
  using Interface = ILongArray;
  using In = LONG;
  using Out = LONG;
  using Value = LONG;
  static constexpr CLSID kClsid = CLSID_IntegerList;
  static constexpr const char16_t* kClassName = u"IntegerList";
};

template <class V>
class ValueList : public V::Interface,
                  public PersistBase<ValueList<V>>,
                  public StreamClone<ValueList<V>>,
                  public IXMLSerialize,
                  public IJSONArraySerialize {
 public:
  static constexpr CLSID kClsid = V::kClsid;
  static constexpr const char16_t* kClassName = V::kClassName;
  using Interfaces =
      Answers<typename V::Interface, IClone, IPersistStream, IPersist, IXMLSerialize, IJSONArraySerialize>;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, typename V::Out* value) override;
  HRESULT STDMETHODCALLTYPE put_Element(LONG index, typename V::In value) override;
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;
  HRESULT STDMETHODCALLTYPE Add(typename V::In value) override;
  // Before the value at index, which must exist: appending is Add.
  HRESULT STDMETHODCALLTYPE Insert(LONG index, typename V::In value) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONArray(IPropertySet* options, IJSONArray* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONArray(IPropertySet* options, IJSONArray* json) override;

 private:
  bool Holds(LONG index) const { return index >= 0 && static_cast<size_t>(index) < values_.size(); }
  std::vector<typename V::Value> values_;
};

using StringList = ValueList<TextValues>;
using IntegerList = ValueList<IntegerValues>;

}  // namespace tald::host
