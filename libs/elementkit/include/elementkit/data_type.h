// GPDataType and the data type bases of the element kinds. A data type is data: a DataTypeInfo names the
// kind, the element class it creates, its factory and its catalog filters; the bases do the rest. The marker
// bases add the interfaces by which a kind says what family it belongs to.
#pragma once

#include <span>

#include "com.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/data_elements.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"

namespace tald {

// The help file every data type of the module names.
namespace DEConstants {
inline constexpr char16_t c_taldDataTypeHelpfile[] = u"varnholt_data_types.chm";
}  // namespace DEConstants

struct DataTypeInfo {
  const char16_t* name;                      // the XML type name of the element kind, e.g. "DETable"
  CLSID clsid;                               // the data type's own class
  CLSID factory;                             // the data-type factory that lists it
  CLSID value;                               // the element class it creates
  CLSID control;                             // the control that edits its values
  IID marker;                                // its own marker interface
  IID element;                               // the main interface of its elements
  std::span<const CLSID> open_filters = {};  // catalog filters for opening and for saving
  std::span<const CLSID> save_filters = {};
};

class GPDataType : public IGPDataType, public IClone {
 public:
  // IGPDataType
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* display_name) override;
  HRESULT STDMETHODCALLTYPE get_ControlCLSID(IUID** control) override;
  // A new data type name that opens this type through its factory.
  HRESULT STDMETHODCALLTYPE get_FullName(IName** full_name) override;
  HRESULT STDMETHODCALLTYPE get_HelpFile(BSTR* help_file) override;
  HRESULT STDMETHODCALLTYPE get_HelpContext(LONG* help_context) override;
  HRESULT STDMETHODCALLTYPE get_MetadataFile(BSTR* metadata_file) override;
  // A new element; a text that is not empty becomes its catalog path.
  HRESULT STDMETHODCALLTYPE CreateValue(BSTR text, IGPValue** value) override;
  // The other type is acceptable when it belongs to this type's family (answers its marker). Otherwise the
  // answer is S_FALSE with an error message telling both types.
  HRESULT STDMETHODCALLTYPE ValidateDataType(IGPDataType* other, IGPMessage** message) override;
  // A value is acceptable when it is empty or an element of this kind; otherwise S_FALSE and an error
  // message telling the value and the kind. A null value is E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE ValidateValue(IGPValue* value, IGPDomain* domain, IGPMessage** message) override;

  // IClone: data types hold nothing of their own, so any type of the same name is equal.
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

 protected:
  GPDataType(const DataTypeInfo& info, BString display_name) : info_(info), display_name_(std::move(display_name)) {}
  ~GPDataType() = default;

  // The value to validate: the value itself, for the module's kinds.
  static HRESULT UnpackValue(IGPValue* value, IGPValue** unpacked);

  const DataTypeInfo& info_;
  BString display_name_;
};

class DataElementType : public GPDataType, public IDataElementType, public IGxFilterInfo {
 public:
  // A new element at the catalog path with the name (the path's file part when the name is empty).
  HRESULT STDMETHODCALLTYPE CreateOutputDataElement(BSTR catalog_path, BSTR name, IDataElement** element) override;
  // New host arrays of the type's catalog filters; those that can't be created are left out.
  HRESULT STDMETHODCALLTYPE get_OpenGxObjectFilters(IArray** filters) override;
  HRESULT STDMETHODCALLTYPE get_SaveGxObjectFilters(IArray** filters) override;

 protected:
  using GPDataType::GPDataType;
  ~DataElementType() = default;
};

class DEDatasetType : public DataElementType, public IDEDatasetType {
 protected:
  using DataElementType::DataElementType;
  ~DEDatasetType() = default;
};

class DEGeoDatasetType : public DEDatasetType, public IDEGeoDatasetType {
 protected:
  using DEDatasetType::DEDatasetType;
  ~DEGeoDatasetType() = default;
};

class DETableTypeBase : public DEDatasetType, public IDETableType {
 protected:
  using DEDatasetType::DEDatasetType;
  ~DETableTypeBase() = default;
};

class DEFeatureClassTypeBase : public DETableTypeBase, public IDEGeoDatasetType, public IDEFeatureClassType {
 protected:
  using DETableTypeBase::DETableTypeBase;
  ~DEFeatureClassTypeBase() = default;
};

class DEFeatureDatasetTypeBase : public DEGeoDatasetType, public IDEFeatureDatasetType {
 protected:
  using DEGeoDatasetType::DEGeoDatasetType;
  ~DEFeatureDatasetTypeBase() = default;
};

class DEServerObjectTypeBase : public DataElementType, public IDEServerObjectType {
 protected:
  using DataElementType::DataElementType;
  ~DEServerObjectTypeBase() = default;
};

}  // namespace tald
