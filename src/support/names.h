// Names: the module's list of strings (IStringArray), kept in insertion order with duplicates and
// empty strings. Classes that hold lists of names create one by its class identifier.
#pragma once

#include "frame/object.h"
#include "kvcore/string_array.h"
#include "support/persist_stream.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/persistence.h"

namespace tald {

class Names : public IStringArray,
              public IXMLSerialize,
              public IJSONObjectSerialize,
              public IClone,
              public PersistStream<Names> {
 public:
  static constexpr const CLSID& kClsid = CLSID_Names;
  static constexpr const char16_t* kClassName = u"Names";
  static constexpr const char16_t* kRootName = u"Strings";
  using Interfaces = Answers<IStringArray, IXMLSerialize, IJSONObjectSerialize, IClone, IPersist, IPersistStream>;
  static constexpr uint16_t kStreamVersion = 1;

  // Indexes run from 0 to count - 1, also for Insert: appending is Add's.
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE put_Element(LONG index, BSTR text) override;
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;
  HRESULT STDMETHODCALLTYPE Add(BSTR text) override;
  HRESULT STDMETHODCALLTYPE Insert(LONG index, BSTR text) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  // Equal when the other list has as many strings, each equal to this one's without regard to case.
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT Fields(auto&& stream) { return stream.Field(strings_).Result(); }

 private:
  StringArray strings_;
};

}  // namespace tald
