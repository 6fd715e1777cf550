// The host's coded value (ICodedValue: a domain code's name and value) and its list (ICodedValueArray), by
// which domains carry their codes in XML and JSON.
//
// Coded value. Stream form: a 16-bit version 1, the name as KvCore writes texts, the value as KvCore writes
// VARIANTs. XML: the type "CodedValue" with the string element "Name" and the variant element "Code". JSON:
// the members "name" and "code".
// List. Stream form: a 16-bit version 1, a 32-bit count, then each item's own form without its version. XML:
// "ArrayOfCodedValue" with one object element "CodedValue" per item.
#pragma once

#include <vector>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/bstring.h"
#include "kvcore/variant.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald::host {

class CodedValue : public ICodedValue, public StoredForms<CodedValue> {
 public:
  static constexpr CLSID kClsid = CLSID_CodedValue;
  static constexpr const char16_t* kClassName = u"CodedValue";
  using Interfaces = StoredInterfaces<ICodedValue>;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  // The form inside a list's stream.
  HRESULT WriteFields(IStream* stream) const;
  HRESULT ReadFields(IStream* stream);

 private:
  BString name_;
  Variant value_;
};

class CodedValueArray : public ICodedValueArray,
                        public PersistBase<CodedValueArray>,
                        public StreamClone<CodedValueArray>,
                        public IXMLSerialize {
 public:
  static constexpr CLSID kClsid = CLSID_CodedValueArray;
  static constexpr const char16_t* kClassName = u"CodedValueArray";
  using Interfaces = Answers<ICodedValueArray, IClone, IPersistStream, IPersist, IXMLSerialize>;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, ICodedValue** value) override;
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  // The item itself is held, not a copy.
  HRESULT STDMETHODCALLTYPE Add(ICodedValue* value) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  std::vector<ComPtr<ICodedValue>> items_;
};

}  // namespace tald::host
