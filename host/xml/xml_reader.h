// XMLReader: an XML document read back into the object it describes, or walked element by element.
//
// The walk stands on one element at a time among its siblings: ReadFrom stands on the root element,
// OpenElement steps into the element it stands on, to its first child element, and CloseElement steps
// back out onto the element it opened.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/xml/type_table.h"
#include "host/xml/xml_document.h"
#include "varnholt/messages.h"
#include "varnholt/xml.h"

namespace tald::host::xml {

class XmlReader : public IXMLObjectReader, public IXMLReader, public ISupportErrorInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_XMLReader;
  static constexpr const char16_t* kClassName = u"XMLReader";
  using Interfaces = Answers<IXMLObjectReader, IXMLReader, ISupportErrorInfo>;

  HRESULT STDMETHODCALLTYPE SetFlag(BSTR flag, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddType(BSTR type_namespace, BSTR type_name, REFCLSID clsid) override;
  HRESULT STDMETHODCALLTYPE ReadObject(BSTR document, BSTR type_namespace, BSTR type_name, IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE ReadObjectFromStream(IStream* stream, BSTR type_namespace, BSTR type_name,
                                                 IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* document_namespace) override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

  HRESULT STDMETHODCALLTYPE ReadFrom(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE get_ElementName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  // The element's character data; an element with child elements has none.
  HRESULT STDMETHODCALLTYPE get_ElementText(BSTR* text) override;
  // Whether the element last opened (the document, before any) has child elements.
  HRESULT STDMETHODCALLTYPE HasChildElements(VARIANT_BOOL* has_children) override;
  HRESULT STDMETHODCALLTYPE IsLastElement(VARIANT_BOOL* last) override;
  HRESULT STDMETHODCALLTYPE NextElement() override;
  HRESULT STDMETHODCALLTYPE OpenElement() override;
  HRESULT STDMETHODCALLTYPE CloseElement() override;
  HRESULT STDMETHODCALLTYPE Reserved15() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved16() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved17() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved18() override { return E_NOTIMPL; }
  // The element's text as a signed 32-bit decimal number.
  HRESULT STDMETHODCALLTYPE ReadInteger(LONG* value) override;

 private:
  HRESULT Current(pugi::xml_node& element) const;

  HRESULT Read(std::string text, BSTR type_namespace, BSTR type_name, IUnknown** object);

  Flags flags_;
  std::vector<ExtraType> types_;
  std::u16string namespace_ = kCurrentNamespace;

  // The walk: the document, the element opened last (the document node before any) and the one stood on.
  std::shared_ptr<Document> walked_;
  pugi::xml_node opened_;
  pugi::xml_node current_;
};

// All bytes of a stream; memory grows with what arrives, never with what the stream claims.
HRESULT ReadAllBytes(IStream* stream, std::string& bytes);
// Bytes of a file or stream as UTF-8: a byte order mark names UTF-16, else the bytes are UTF-8.
HRESULT FromBytes(std::string bytes, std::string& utf8);

}  // namespace tald::host::xml
