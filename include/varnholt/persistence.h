// Interfaces of copying, comparing and persisting objects: cloning, the XML form over the host's serialize-data
// object, document-version support and the JSON forms.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/identity.h"

struct IPropertySet;
struct IJSONObjectEx;
struct IJSONArray;

// Copies and compares objects of one class.
TALD_INTERFACE(IClone, "{9BFF8AEB-E415-11D0-943C-080009EEBECB}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Clone(IClone** clone) = 0;
  virtual HRESULT STDMETHODCALLTYPE Assign(IClone* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) = 0;
};

// The host's XML element being written or read. Elements are read by their zero-based position among the children;
// a find answers exactly S_OK when the element is there. The reserved slots are the host's own.
TALD_INTERFACE(IXMLSerializeData, "{BB766048-3B12-43A5-A52E-ED2CB5478B9E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TypeName(BSTR type_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TypeNamespace(BSTR type_namespace) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG* index) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetString(LONG index, BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoolean(LONG index, VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInteger(LONG index, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDouble(LONG index, double* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDate(LONG index, DATE* value) = 0;
  // The host creates the object named by namespace and type name (an xsi:type in the document wins) and has it
  // read itself.
  virtual HRESULT STDMETHODCALLTYPE GetObject(LONG index, BSTR type_namespace, BSTR type_name, IUnknown** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved20() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVariant(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddString(BSTR name, BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddBoolean(BSTR name, VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved24() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved25() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddInteger(BSTR name, LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved27() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDouble(BSTR name, double value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDate(BSTR name, DATE value) = 0;
  // The host writes the object through its own IXMLSerialize; a null object is written as nil.
  virtual HRESULT STDMETHODCALLTYPE AddObject(BSTR name, IUnknown* object) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved31() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddVariant(BSTR name, VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved33() = 0;
  // A named flag of the current serialisation ("GeodatabaseCatalog", "ForClone"); left as it is when unknown.
  virtual HRESULT STDMETHODCALLTYPE GetFlag(const OLECHAR* flag, VARIANT_BOOL* value) = 0;
};

// The 64-bit values of the serialize-data object, asked for with QueryInterface.
TALD_INTERFACE(IXMLSerializeData64, "{E9A0F087-F1F7-455B-9489-FF34E16B9CC7}") : IXMLSerializeData {
  virtual HRESULT STDMETHODCALLTYPE AddInteger64(BSTR name, LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInteger64(LONG index, LONGLONG* value) = 0;
};

// Writes and reads an object as the current element of an XML document.
TALD_INTERFACE(IXMLSerialize, "{C8545045-6615-48E3-AF27-52A0E5FC35E2}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) = 0;
  virtual HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) = 0;
};

// The oldest XML namespace in which an object can be written.
TALD_INTERFACE(IXMLVersionSupport, "{72CA65B9-13DE-48B7-8443-717B69B72A99}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE MinNamespaceSupported(BSTR* xml_namespace) = 0;
};

// Whether an object can be saved in a document of an older release, and the object to save there instead.
TALD_INTERFACE(IDocumentVersionSupport, "{C9E7A782-3DDC-411F-8A66-908C579F123D}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsSupportedAtVersion(taldMorvelVersion version, VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConvertToSupportedObject(taldMorvelVersion version, IUnknown** object) = 0;
};

// The same question as IDocumentVersionSupport, asked of geoprocessing values.
TALD_INTERFACE(IDocumentVersionSupportGEN, "{BB75DA81-8DFE-4122-A9C2-86F07C539AD5}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsSupportedAtVersion(taldMorvelVersion version, VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConvertToSupportedObject(taldMorvelVersion version, IUnknown** object) = 0;
};

// Writes and reads an object as the members of a JSON object. The options may be null.
TALD_INTERFACE(IJSONObjectSerialize, "{6D7E3A0F-78EA-4859-AA1B-0D9245E9128C}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
};

// Writes and reads a collection as the elements of a JSON array. The options may be null.
TALD_INTERFACE(IJSONArraySerialize, "{66A3C6D2-10EB-49AD-8B57-1F9D238DE55E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SerializeJSONArray(IPropertySet* options, IJSONArray* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeserializeJSONArray(IPropertySet* options, IJSONArray* json) = 0;
};

// The items of a typed collection as plain objects, for callers that do not know the item interface.
TALD_INTERFACE(IXMLObjectArrayImpl, "{87EDD101-3431-4518-823D-F62D10CCABF6}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE ObjectAt(LONG index, IUnknown** object) = 0;
  // S_FALSE when no item is the same COM object.
  virtual HRESULT STDMETHODCALLTYPE RemoveObject(IUnknown* object) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddObject(IUnknown* object) = 0;
};
