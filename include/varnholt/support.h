// Interfaces of the module's shared helpers: browse options and qualified names. The enumeration texts and the
// where-clause evaluation have their own header.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/identity.h"

struct IDataElement;
struct IFields;

// What the mapper retrieves: how far it expands children and which optional properties it reads.
TALD_INTERFACE(IDEBrowseOptions, "{25E52C75-56A2-4631-9CA3-2DE46103EBFB}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ExpandType(taldDEExpand* expand) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ExpandType(taldDEExpand expand) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RetrieveFullProperties(VARIANT_BOOL* retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RetrieveFullProperties(VARIANT_BOOL retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RetrieveMetadata(VARIANT_BOOL* retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RetrieveMetadata(VARIANT_BOOL retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RetrieveExtendedProperties(VARIANT_BOOL* retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RetrieveExtendedProperties(VARIANT_BOOL retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RetrieveContingentValues(VARIANT_BOOL* retrieve) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RetrieveContingentValues(VARIANT_BOOL retrieve) = 0;
};

// Qualified names (database, owner, table) and the re-expression of a data element tree in a workspace's SQL
// syntax. Rewriting operations answer S_OK when they changed something and S_FALSE when not.
TALD_INTERFACE(IDEQualifier, "{43D4528B-764A-422B-B893-37590DFF6CF7}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QualifyDataElement(IUnknown* workspace, IUnknown* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE UnqualifyDataElement(IUnknown* workspace, IUnknown* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE QualifyName(IUnknown* workspace, BSTR name, BSTR* qualified) = 0;
  // The part after the last dot.
  virtual HRESULT STDMETHODCALLTYPE UnqualifyName(BSTR name, BSTR* unqualified) = 0;
  virtual HRESULT STDMETHODCALLTYPE QualifyFields(IUnknown* workspace, IFields* fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE UnqualifyFields(IFields* fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE ParseQualifiedName(BSTR name, BSTR* database, BSTR* owner, BSTR* table) = 0;
  // database "." owner "." table, an empty part left out with its dot.
  virtual HRESULT STDMETHODCALLTYPE BuildQualifiedName(BSTR table, BSTR owner, BSTR database, BSTR* name) = 0;
};
