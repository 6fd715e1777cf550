// The geoprocessing data types of fields and indexes, which the feature data-type factory lists, and the
// value side that makes a field or an index a geoprocessing value: its text is its name.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/bstring.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald::host::gdb {

// The data type's name object: the module's data-type name, opened through the feature data-type factory.
HRESULT MakeDataTypeName(const char16_t* name, IName** full_name);

// T names itself (kClsid, kClassName, kTypeName), gives the interface of its values as Value and makes a value
// with a name in NewValue.
template <class T>
class ValueType : public IGPDataType, public IClone {
 public:
  using Interfaces = Answers<IGPDataType, IClone>;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(BString(T::kTypeName), name); }
  HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* name) override { return HandOut(BString(T::kTypeName), name); }
  // No control of its own edits the values.
  HRESULT STDMETHODCALLTYPE get_ControlCLSID(IUID** control) override {
    RETURN_IF_NULL(control, E_POINTER);
    *control = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_FullName(IName** full_name) override {
    return MakeDataTypeName(T::kTypeName, full_name);
  }
  HRESULT STDMETHODCALLTYPE get_HelpFile(BSTR* file) override { return HandOut(BString(), file); }
  HRESULT STDMETHODCALLTYPE get_HelpContext(LONG* context) override { return HandOut(LONG{0}, context); }
  HRESULT STDMETHODCALLTYPE get_MetadataFile(BSTR* file) override { return HandOut(BString(), file); }
  // A new value named by the text.
  HRESULT STDMETHODCALLTYPE CreateValue(BSTR text, IGPValue** value) override {
    RETURN_IF_NULL(value, E_POINTER);
    *value = nullptr;
    return T::NewValue(text, value);
  }
  // Only a data type of the same name fits; a value fits when it is one of this type's values.
  HRESULT STDMETHODCALLTYPE ValidateDataType(IGPDataType* other, IGPMessage** message) override {
    if (message) *message = nullptr;
    BString name;
    if (!other || FAILED(other->get_Name(&name)) || name.view() != T::kTypeName) return E_INVALIDARG;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ValidateValue(IGPValue* value, IGPDomain*, IGPMessage** message) override {
    if (message) *message = nullptr;
    return QueryOf<typename T::Value>(value) ? S_OK : E_INVALIDARG;
  }

  // A data type has no state: every one of a class is equal to every other.
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override {
    RETURN_IF_NULL(clone, E_POINTER);
    *clone = New<T, IClone>().Detach();
    return *clone ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override { return SameClass(source) ? S_OK : E_INVALIDARG; }
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    RETURN_IF_NULL(equal, E_POINTER);
    *equal = SameClass(other) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override {
    RETURN_IF_NULL(identical, E_POINTER);
    *identical = SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }

 private:
  static bool SameClass(IClone* other) {
    const auto type = QueryOf<IGPDataType>(other);
    BString name;
    return type && SUCCEEDED(type->get_Name(&name)) && name.view() == T::kTypeName;
  }
};

class FieldType : public ValueType<FieldType> {
 public:
  static constexpr CLSID kClsid = CLSID_FieldType;
  static constexpr const char16_t* kClassName = u"FieldType";
  static constexpr const char16_t* kTypeName = u"Field";
  using Value = IField;
  static HRESULT NewValue(BSTR name, IGPValue** value);
};

class IndexType : public ValueType<IndexType> {
 public:
  static constexpr CLSID kClsid = CLSID_IndexType;
  static constexpr const char16_t* kClassName = u"IndexType";
  static constexpr const char16_t* kTypeName = u"Index";
  using Value = IIndex;
  static HRESULT NewValue(BSTR name, IGPValue** value);
};

// IGPValue for a value object T of type Type whose text is its name, kept in T's NameMember(). The JSON pair
// is the object's own.
template <class T, class Type>
class NamedValue : public IGPValue {
 public:
  HRESULT STDMETHODCALLTYPE get_DataType(IGPDataType** type) override {
    RETURN_IF_NULL(type, E_POINTER);
    *type = New<Type, IGPDataType>().Detach();
    return *type ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE IsEmpty(VARIANT_BOOL* empty) override {
    return HandOut(Name().view().empty() ? VARIANT_TRUE : VARIANT_FALSE, empty);
  }
  HRESULT STDMETHODCALLTYPE Empty() override { return Self().put_Name(nullptr); }
  HRESULT STDMETHODCALLTYPE GetAsText(BSTR* text) override { return HandOut(Name(), text); }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR text, IGPMessage** message) override {
    if (message) *message = nullptr;
    return Self().put_Name(text);
  }
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    return static_cast<IJSONObjectSerialize&>(Self()).SerializeJSONObject(options, json);
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    return static_cast<IJSONObjectSerialize&>(Self()).DeserializeJSONObject(options, json);
  }

 private:
  T& Self() { return *static_cast<T*>(this); }
  const BString& Name() { return Self().NameMember(); }
};

}  // namespace tald::host::gdb
