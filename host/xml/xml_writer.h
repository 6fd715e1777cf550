// XMLWriter: an object as an XML document of one namespace.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/xml/xml_document.h"
#include "varnholt/xml.h"

namespace tald::host::xml {

class XmlWriter : public IXMLWriter, public ISupportErrorInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_XMLWriter;
  static constexpr const char16_t* kClassName = u"XMLWriter";
  using Interfaces = Answers<IXMLWriter, ISupportErrorInfo>;

  HRESULT STDMETHODCALLTYPE put_DocumentNamespace(BSTR document_namespace) override;
  HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* document_namespace) override;
  HRESULT STDMETHODCALLTYPE SetFlag(BSTR flag, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE WriteObject(IUnknown* object, BSTR* document) override;
  HRESULT STDMETHODCALLTYPE WriteObjectToStream(IUnknown* object, IStream* stream) override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

 private:
  // The whole document as UTF-8 in pieces, or the first failure with its description set.
  HRESULT Write(IUnknown* object, std::vector<std::string>& text);

  std::u16string namespace_;
  Flags flags_;
};

}  // namespace tald::host::xml
