// The host's XML documents: an object written as a document, and a document read back into an object.
#pragma once

#include "varnholt/host_classes.h"
#include "varnholt/identity.h"

// Writes objects (anything answering IXMLSerialize) as XML documents of one namespace. The root element is named
// after the object's type; a failure sets the thread's error description.
TALD_IID(IXMLWriter, "{EA15BD0C-8BE8-4DE2-9D17-384D040DA6B0}");
struct IXMLWriter : IUnknown {
  // The namespace the document is written in; empty stands for the current release's.
  virtual HRESULT STDMETHODCALLTYPE put_DocumentNamespace(BSTR document_namespace) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* document_namespace) = 0;
  // A named flag that the objects being written can ask for ("GeodatabaseCatalog", "ForClone").
  virtual HRESULT STDMETHODCALLTYPE SetFlag(BSTR flag, VARIANT_BOOL value) = 0;
  // The document as text, without an XML declaration.
  virtual HRESULT STDMETHODCALLTYPE WriteObject(IUnknown* object, BSTR* document) = 0;
  // The document as UTF-8 with an XML declaration, written at the stream's position.
  virtual HRESULT STDMETHODCALLTYPE WriteObjectToStream(IUnknown* object, IStream* stream) = 0;
};

// Reads objects from XML documents. The root element's xsi:type names the object's class and wins over the type
// asked for, which may be abstract or an alias. A failure sets the thread's error description, which says where.
TALD_IID(IXMLObjectReader, "{147D813E-9B99-49AA-8D76-898AADAF2E4C}");
struct IXMLObjectReader : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetFlag(BSTR flag, VARIANT_BOOL value) = 0;
  // Also creates the class of a type that the host does not know: for documents of a client's own types.
  virtual HRESULT STDMETHODCALLTYPE AddType(BSTR type_namespace, BSTR type_name, REFCLSID clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadObject(BSTR document, BSTR type_namespace, BSTR type_name,
                                               IUnknown** object) = 0;
  // UTF-8 (with or without a byte order mark) or UTF-16 with one, read from the stream's position to its end.
  virtual HRESULT STDMETHODCALLTYPE ReadObjectFromStream(IStream* stream, BSTR type_namespace, BSTR type_name,
                                                         IUnknown** object) = 0;
  // The namespace of the document read last.
  virtual HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* document_namespace) = 0;
};
