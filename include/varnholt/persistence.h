// Interfaces of copying, comparing and persisting objects: cloning, the XML form over the host's serialize-data
// object, document-version support and the JSON forms.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/identity.h"

struct IPropertySet;
struct IJSONObjectEx;
struct IJSONArray;

// Copies and compares objects of one class.
TALD_IID(IClone, "{9BFF8AEB-E415-11D0-943C-080009EEBECB}");
struct IClone : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Clone(IClone** clone) = 0;
  virtual HRESULT STDMETHODCALLTYPE Assign(IClone* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) = 0;
};

// The host's XML element being written or read: one object's element in a document. Child elements are read by
// their zero-based position; a find answers exactly S_OK when the element is there. Writing appends child elements
// in call order. A failure sets the thread's error description, which says where in the document it happened.
TALD_IID(IXMLSerializeData, "{BB766048-3B12-43A5-A52E-ED2CB5478B9E}");
struct IXMLSerializeData : IUnknown {
  // The element's type: as set by its writer, or as the document names it (xsi:type) when reading.
  virtual HRESULT STDMETHODCALLTYPE get_TypeName(BSTR* type_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TypeNamespace(BSTR* type_namespace) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TypeName(BSTR type_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TypeNamespace(BSTR type_namespace) = 0;
  // The name of the child element at index, and whether it stands for no value (xsi:nil).
  virtual HRESULT STDMETHODCALLTYPE GetName(LONG index, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsNull(LONG index, VARIANT_BOOL* is_null) = 0;
  virtual HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG* index) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetString(LONG index, BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoolean(LONG index, VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetByte(LONG index, BYTE* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetShort(LONG index, SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInteger(LONG index, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFloat(LONG index, FLOAT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDouble(LONG index, double* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDate(LONG index, DATE* value) = 0;
  // The host creates the object named by namespace and type name (an xsi:type in the document wins) and has it
  // read itself; a nil element gives a null object.
  virtual HRESULT STDMETHODCALLTYPE GetObject(LONG index, BSTR type_namespace, BSTR type_name, IUnknown** object) = 0;
  // Bytes, as a VT_ARRAY | VT_UI1 variant.
  virtual HRESULT STDMETHODCALLTYPE GetBinary(LONG index, VARIANT* bytes) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVariant(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddString(BSTR name, BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddBoolean(BSTR name, VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddByte(BSTR name, BYTE value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddShort(BSTR name, SHORT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddInteger(BSTR name, LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddFloat(BSTR name, FLOAT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDouble(BSTR name, double value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDate(BSTR name, DATE value) = 0;
  // The host writes the object through its own IXMLSerialize; a null object is written as nil.
  virtual HRESULT STDMETHODCALLTYPE AddObject(BSTR name, IUnknown* object) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddBinary(BSTR name, VARIANT bytes) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddVariant(BSTR name, VARIANT value) = 0;
  // Named flags of the current serialisation ("GeodatabaseCatalog", "ForClone"), shared by all its elements.
  virtual HRESULT STDMETHODCALLTYPE SetFlag(const OLECHAR* flag, VARIANT_BOOL value) = 0;
  // Leaves the value as it is when the flag was never set.
  virtual HRESULT STDMETHODCALLTYPE GetFlag(const OLECHAR* flag, VARIANT_BOOL* value) = 0;
};

// The 64-bit values of the serialize-data object, asked for with QueryInterface.
TALD_IID(IXMLSerializeData64, "{E9A0F087-F1F7-455B-9489-FF34E16B9CC7}");
struct IXMLSerializeData64 : IXMLSerializeData {
  virtual HRESULT STDMETHODCALLTYPE AddInteger64(BSTR name, LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInteger64(LONG index, LONGLONG* value) = 0;
};

// Writes and reads an object as the current element of an XML document.
TALD_IID(IXMLSerialize, "{C8545045-6615-48E3-AF27-52A0E5FC35E2}");
struct IXMLSerialize : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) = 0;
  virtual HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) = 0;
};

// The oldest XML namespace in which an object can be written.
TALD_IID(IXMLVersionSupport, "{72CA65B9-13DE-48B7-8443-717B69B72A99}");
struct IXMLVersionSupport : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE MinNamespaceSupported(BSTR* xml_namespace) = 0;
};

// Whether an object can be saved in a document of an older release, and the object to save there instead.
TALD_IID(IDocumentVersionSupport, "{C9E7A782-3DDC-411F-8A66-908C579F123D}");
struct IDocumentVersionSupport : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsSupportedAtVersion(taldMorvelVersion version, VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConvertToSupportedObject(taldMorvelVersion version, IUnknown** object) = 0;
};

// The same question as IDocumentVersionSupport, asked of geoprocessing values.
TALD_IID(IDocumentVersionSupportGEN, "{BB75DA81-8DFE-4122-A9C2-86F07C539AD5}");
struct IDocumentVersionSupportGEN : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsSupportedAtVersion(taldMorvelVersion version, VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE ConvertToSupportedObject(taldMorvelVersion version, IUnknown** object) = 0;
};

// Writes and reads an object as the members of a JSON object. The options may be null.
TALD_IID(IJSONObjectSerialize, "{6D7E3A0F-78EA-4859-AA1B-0D9245E9128C}");
struct IJSONObjectSerialize : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
};

// Writes and reads a collection as the elements of a JSON array. The options may be null.
TALD_IID(IJSONArraySerialize, "{66A3C6D2-10EB-49AD-8B57-1F9D238DE55E}");
struct IJSONArraySerialize : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SerializeJSONArray(IPropertySet* options, IJSONArray* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeserializeJSONArray(IPropertySet* options, IJSONArray* json) = 0;
};

// The items of a typed collection as plain objects, for callers that do not know the item interface.
TALD_IID(IXMLObjectArrayImpl, "{87EDD101-3431-4518-823D-F62D10CCABF6}");
struct IXMLObjectArrayImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE ObjectAt(LONG index, IUnknown** object) = 0;
  // S_FALSE when no item is the same COM object.
  virtual HRESULT STDMETHODCALLTYPE RemoveObject(IUnknown* object) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddObject(IUnknown* object) = 0;
};
