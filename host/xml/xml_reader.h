// XMLReader: an XML document read back into the object it describes.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/xml/type_table.h"
#include "host/xml/xml_document.h"
#include "varnholt/xml.h"

namespace tald::host::xml {

class XmlReader : public IXMLObjectReader, public ISupportErrorInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_XMLReader;
  static constexpr const char16_t* kClassName = u"XMLReader";
  using Interfaces = Answers<IXMLObjectReader, ISupportErrorInfo>;

  HRESULT STDMETHODCALLTYPE SetFlag(BSTR flag, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddType(BSTR type_namespace, BSTR type_name, REFCLSID clsid) override;
  HRESULT STDMETHODCALLTYPE ReadObject(BSTR document, BSTR type_namespace, BSTR type_name, IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE ReadObjectFromStream(IStream* stream, BSTR type_namespace, BSTR type_name,
                                                 IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* document_namespace) override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

 private:
  HRESULT Read(std::string text, BSTR type_namespace, BSTR type_name, IUnknown** object);

  Flags flags_;
  std::vector<ExtraType> types_;
  std::u16string namespace_ = kCurrentNamespace;
};

}  // namespace tald::host::xml
