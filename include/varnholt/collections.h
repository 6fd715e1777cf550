// The collections that travel between the module and the host: object arrays, string and integer lists, property
// sets and identifier objects.
#pragma once

#include "varnholt/identity.h"

// The host's ordered array of objects; an element may be null.
TALD_IID(IArray, "{AAFB54D9-AAF8-11D2-87F3-0000F8751720}");
struct IArray : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IUnknown** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IUnknown* element) = 0;
  // Before the element at index; index equal to the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IUnknown* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
};

// Replaces one element of the host's object array in place.
TALD_IID(IArrayReplace, "{C4B2BFC5-EB46-4909-801C-C32A6EDE120D}");
struct IArrayReplace : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Replace(LONG index, IUnknown* element) = 0;
};

// How the host's object array names its items in XML; set before the array is written or read.
TALD_IID(IXMLArrayItemType, "{E262A50C-4526-4589-BF4A-4F8D35F91E8F}");
struct IXMLArrayItemType : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ItemTypeName(BSTR type_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ItemNamespace(BSTR item_namespace) = 0;
};

// An ordered list of texts; duplicates and empty texts allowed. Insert cannot append: that is Add.
TALD_IID(IStringArray, "{206216C9-7253-4A4D-92DD-60329FD9D792}");
struct IStringArray : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Element(LONG index, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, BSTR text) = 0;
};

// The host's ordered list of 32-bit integers (object and layer identifiers), in the manner of IStringArray.
TALD_IID(ILongArray, "{54F9FFB6-E91F-11D2-9F81-00C04F8ECE27}");
struct ILongArray : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Element(LONG index, LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, LONG value) = 0;
};

// Named values, in the order they were first set; names compare without regard to case.
TALD_IID(IPropertySet, "{F0BA6ABC-8E9F-11D0-B4AB-0000F8037368}");
struct IPropertySet : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  // E_FAIL when the set has no property of that name.
  virtual HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetProperty(BSTR name, VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveProperty(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE HasProperty(BSTR name, VARIANT_BOOL* has) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(LONG index, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) = 0;
};

// The interface by which objects keep a property set of their own.
TALD_IID(IPropertySet2, "{613C41D5-3325-11D4-8141-00C04F686238}");
struct IPropertySet2 : IPropertySet {
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
};

// A property set held as an XML document, as metadata is.
TALD_IID(IXmlPropertySet, "{121BD4BC-2508-11D3-A641-0008C7D3AE50}");
struct IXmlPropertySet : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_XmlText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_XmlText(BSTR text) = 0;
};

// An identifier object: a class or interface identifier that travels as an object.
TALD_IID(IUID, "{1714D59B-FB22-11D1-94A2-080009EEBECB}");
struct IUID : IUnknown {
  // A VT_BSTR with the identifier's registry text (braces optional) or a registered ProgID.
  virtual HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  // The identifier as its registry text, in a VT_BSTR.
  virtual HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) = 0;
};

// Sets and reads an identifier object's value as a GUID. The second argument is always 0.
TALD_IID(IUIDGuid, "{3B916CDD-E139-11D2-9F38-00C04F6BC61A}");
struct IUIDGuid : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetGuid(const GUID* id, LONG flags) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGuid(GUID* id, LONG flags) = 0;
};
