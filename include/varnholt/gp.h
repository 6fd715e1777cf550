// Geoprocessing values, data types, names and their factories: what every data element and value object is to the
// geoprocessing framework.
#pragma once

#include "varnholt/identity.h"

struct IGPDataType;
struct IGPMessage;
struct IPropertySet;
struct IJSONObjectEx;
struct IUID;

// A geoprocessing value. Its JSON pair is what IJSONObjectSerialize forwards to.
TALD_IID(IGPValue, "{92EE08B6-C757-4178-803C-67CD665AC801}");
struct IGPValue : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DataType(IGPDataType** data_type) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEmpty(VARIANT_BOOL* empty) = 0;
  virtual HRESULT STDMETHODCALLTYPE Empty() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAsText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAsText(BSTR text, IGPMessage** message) = 0;
  virtual HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) = 0;
};

// One property of an object by name, as a VARIANT; S_FALSE for a name the object does not describe.
TALD_IID(IGPDescribe, "{63C74CF4-C042-433E-840D-C66B6C813031}");
struct IGPDescribe : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) = 0;
};

// A name object: a persistable reference that opens the object it names.
TALD_IID(IName, "{4BA33331-D55F-11D1-8882-0000F877762D}");
struct IName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_NameString(BSTR name_string) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NameString(BSTR* name_string) = 0;
  virtual HRESULT STDMETHODCALLTYPE Open(IUnknown** object) = 0;
};

// The name of a geoprocessing object, with the factory that opens it.
TALD_IID(IGPName, "{17A47938-E1ED-4D82-A1D1-D274465FCBC4}");
struct IGPName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* display_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DisplayName(BSTR display_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR description) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Category(BSTR* category) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Category(BSTR category) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Factory(IUnknown** factory) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Factory(IUnknown* factory) = 0;
};

// Marks the name of a geoprocessing data type.
TALD_IID(IGPDataTypeName, "{DF228952-8E0A-408E-9873-CE8341EF7D57}");
struct IGPDataTypeName : IUnknown {};

// Walks a list of names; Next answers S_FALSE and null after the last one.
TALD_IID(IEnumGPName, "{4DAA55F1-B959-4C53-990B-A871B19BA3D6}");
struct IEnumGPName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(IGPName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

// A value domain of geoprocessing: the values a parameter may take. The module only passes it on.
TALD_IID(IGPDomain, "{AC4188BD-A362-4D08-A0AD-1FB2875F08BA}");
struct IGPDomain : IUnknown {};

// A geoprocessing data type: names a kind of value, creates values from text and validates them.
TALD_IID(IGPDataType, "{172A93A9-AFC1-432D-8F04-54B7309BA432}");
struct IGPDataType : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* display_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ControlCLSID(IUID** control) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FullName(IName** full_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HelpFile(BSTR* help_file) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HelpContext(LONG* help_context) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MetadataFile(BSTR* metadata_file) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateValue(BSTR text, IGPValue** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE ValidateDataType(IGPDataType* other, IGPMessage** message) = 0;
  virtual HRESULT STDMETHODCALLTYPE ValidateValue(IGPValue* value, IGPDomain* domain, IGPMessage** message) = 0;
};

// Hands out the data types of one family, and their names, by type name.
TALD_IID(IGPDataTypeFactory, "{1AFF0D88-E9B8-4571-8DF1-217DCAF48A50}");
struct IGPDataTypeFactory : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_CLSID(IUID** clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDataType(BSTR name, IGPDataType** data_type) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDataTypeName(BSTR name, IGPName** data_type_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDataTypeNames(IEnumGPName** names) = 0;
};
