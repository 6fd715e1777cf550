// The host's XML property set: a property set held as an XML document, as metadata is. Its properties are the
// root element's child elements, each named by its property and holding its value as text; everything else in
// the document is kept as it stands.
//
// Stream form: a 16-bit version 1, then the document as a KvCore text. XML: the type "XmlPropertySet" with the
// string element "XmlDoc", the document. An empty set is the empty text.
#pragma once

#include <string>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald::host {

class XmlPropertySet : public IXmlPropertySet,
                       public IPropertySet,
                       public PersistBase<XmlPropertySet>,
                       public StreamClone<XmlPropertySet>,
                       public IXMLSerialize {
 public:
  static constexpr CLSID kClsid = CLSID_XmlPropertySet;
  static constexpr const char16_t* kClassName = u"XmlPropertySet";
  using Interfaces = Answers<IXmlPropertySet, IPropertySet, IClone, IPersistStream, IPersist, IXMLSerialize>;

  // A text that is no XML document with one root element is refused with E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE get_XmlText(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE put_XmlText(BSTR text) override;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) override;
  // The value is held as its text; a name must be an XML name. An empty set gets the root "metadata".
  HRESULT STDMETHODCALLTYPE SetProperty(BSTR name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE RemoveProperty(BSTR name) override;
  HRESULT STDMETHODCALLTYPE HasProperty(BSTR name, VARIANT_BOOL* has) override;
  HRESULT STDMETHODCALLTYPE get_Name(LONG index, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  // Changes the document through `edit` (given its root, made when missing) and keeps the new text.
  template <class Edit>
  HRESULT Change(Edit&& edit);
  HRESULT TakeText(std::u16string text);

  std::u16string text_;
};

}  // namespace tald::host
