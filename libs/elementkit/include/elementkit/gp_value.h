// GPValue: what every data element and geoprocessing value is. It owns the base part's forms (stream, XML,
// JSON), cloning, comparison and description; the layers above only list their properties (parts.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "com.h"
#include "elementkit/parts.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"

struct IGPMessage;

namespace tald {

class GPValue : public IGPValue, public IGPDescribe, public IClone, public IPersistStream, public IXMLSerialize {
 public:
  // IGPValue
  HRESULT STDMETHODCALLTYPE get_DataType(IGPDataType** data_type) override;
  HRESULT STDMETHODCALLTYPE IsEmpty(VARIANT_BOOL* empty) override;
  HRESULT STDMETHODCALLTYPE Empty() override;
  HRESULT STDMETHODCALLTYPE GetAsText(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR text, IGPMessage** message) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  // IGPDescribe: S_FALSE, the value untouched, for a name no layer describes.
  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;

  // IClone: a copy of the same class; comparison of everything the stream carries.
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  // IPersistStream
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;

  // IXMLSerialize: the base part's elements. A class sets its type name and namespace first.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 protected:
  GPValue(const CLSID& value_clsid, const CLSID& type_clsid) : value_clsid_(value_clsid), type_clsid_(type_clsid) {}
  ~GPValue() = default;

  // Every layer lists its own properties after those of the layer below.
  virtual void Parts(PartVisitor& visitor);

  // The text a value shows and is set from; empty here.
  virtual HRESULT TextOf(BString& text);
  virtual HRESULT TakeText(const BString& text);

  void SetModified() { modified_ = true; }

  // Loads a base part whose layers are those that `parts` visits: the form an element kept before it took the
  // layers above them.
  HRESULT LoadParts(IStream* stream, const std::function<void(PartVisitor&)>& parts);
  // Describes a property of the layers that `parts` visits only.
  HRESULT DescribeParts(BSTR name, VARIANT* value, const std::function<void(PartVisitor&)>& parts);

  // For a class that writes `prefix` bytes of its own before the base part and its own fields after it:
  // equal when `other` is of the same class and its stream form holds this value's base part at that place.
  HRESULT IsEqualBasePart(IClone* other, size_t prefix, VARIANT_BOOL* equal);
  // For the same classes: takes the base part that `source`, of the same class, holds at that place, and leaves
  // the class's own fields as they are, for a class whose copy leaves some of them out. Sets the modified mark.
  HRESULT AssignBasePart(IClone* source, size_t prefix);
  // A save or load of the base part followed by a class's own fields: the base part settles the modified mark
  // for itself, so a failure after it puts the mark back as it was.
  template <class Body>
  HRESULT KeepingMarkOnFailure(Body&& body) {
    const bool was_modified = modified_;
    const HRESULT hr = body();
    if (FAILED(hr)) modified_ = was_modified;
    return hr;
  }

  static HRESULT DescribeBoolean(VARIANT_BOOL value, VARIANT* out);
  static HRESULT DescribeLong(LONG value, VARIANT* out);
  static HRESULT DescribeDouble(double value, VARIANT* out);
  static HRESULT DescribeString(const BString& value, VARIANT* out);
  static HRESULT DescribeUnknown(IUnknown* value, VARIANT* out);
  // An enumeration by the name of its value: its symbolic text without the family's prefix and suffix
  // ("taldDTTable" with "taldDT" describes as "Table").
  static HRESULT DescribeType(std::u16string_view prefix, std::u16string_view text, std::u16string_view suffix,
                              VARIANT* out);

  CLSID value_clsid_;
  CLSID type_clsid_;
  VARIANT_BOOL empty_ = VARIANT_TRUE;
  bool modified_ = false;

 private:
  void OwnParts(PartVisitor& visitor);
  ComPtr<IPersistStream> OfSameClass(IClone* other) const;
  HRESULT TakeForm(IClone* source, size_t prefix, const std::function<HRESULT(IStream*)>& load);
};

}  // namespace tald
