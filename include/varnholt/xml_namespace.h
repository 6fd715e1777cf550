// The XML namespace of the document a serialize-data object reads or writes.
#pragma once

#include "varnholt/identity.h"

// Answered beside the serialize-data object's own interface; without it a document is in c_xml_ns_tald.
TALD_IID(IXMLDocumentNamespace, "{22AAABFC-D842-404A-8C5A-5C3F143713E0}");
struct IXMLDocumentNamespace : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* name_space) = 0;
};
