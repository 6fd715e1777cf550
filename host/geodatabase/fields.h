// The columns and indexes of the host's geodatabase tables: Field, Fields, Index and Indexes. Each is a value
// object: cloned, compared and stored through its member list (see members.h for the forms).
//
// Field, version 1: Name, AliasName (texts), Type (integer), Length, Precision, Scale (integers), IsNullable,
// Editable, Required (flags), HighPrecision (integer), DefaultValue (value), Domain (object). XML type "Field";
// JSON keys name, alias, type, length, precision, scale, nullable, editable, required, highPrecision,
// defaultValue, domain.
// Fields, version 1: the fields as a list; XML type "Fields" with one element "Field" per field; JSON "fields".
// Index, version 1: Name (text), IsUnique, IsAscending (flags), Fields (object). XML type "Index"; JSON keys
// name, isUnique, isAscending, fields.
// Indexes, version 1: the indexes as a list; XML type "Indexes" with one element "Index" per index; JSON
// "indexes".
#pragma once

#include "host/geodatabase/data_types.h"
#include "host/geodatabase/members.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

class Field : public IField,
              public GdbFieldEdit,
              public GdbFieldDefinition,
              public GdbGeometryField,
              public GdbGeometryDef,
              public GdbGeometryDefEdit,
              public NamedValue<Field, FieldType>,
              public Persisted<Field> {
 public:
  static constexpr CLSID kClsid = CLSID_Field;
  static constexpr const char16_t* kClassName = u"Field";
  static constexpr const char16_t* kTypeName = u"Field";
  static constexpr uint16_t kVersion = 1;
  using Interfaces =
      Answers<IField, GdbFieldEdit, GdbFieldDefinition, GdbGeometryField, GdbGeometryDef, GdbGeometryDefEdit, IGPValue,
              IClone, IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;

  // IField; slots no caller uses answer E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldFieldType* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_HighPrecision(LONG* high_precision) override {
    return HandOut(high_precision_, high_precision);
  }

  // GdbFieldEdit
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved15() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved16() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved17() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved18() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Change(name, name_); }

  // GdbFieldDefinition
  HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) override { return HandOut(alias_name_, name); }
  HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) override { return Change(name, alias_name_); }
  HRESULT STDMETHODCALLTYPE put_Type(taldFieldType type) override { return Change(type, type_); }
  HRESULT STDMETHODCALLTYPE put_HighPrecision(LONG value) override { return Change(value, high_precision_); }
  HRESULT STDMETHODCALLTYPE get_Length(LONG* value) override { return HandOut(length_, value); }
  HRESULT STDMETHODCALLTYPE put_Length(LONG value) override { return Change(value, length_); }
  HRESULT STDMETHODCALLTYPE get_Precision(LONG* value) override { return HandOut(precision_, value); }
  HRESULT STDMETHODCALLTYPE put_Precision(LONG value) override { return Change(value, precision_); }
  HRESULT STDMETHODCALLTYPE get_Scale(LONG* value) override { return HandOut(scale_, value); }
  HRESULT STDMETHODCALLTYPE put_Scale(LONG value) override { return Change(value, scale_); }
  HRESULT STDMETHODCALLTYPE get_IsNullable(VARIANT_BOOL* value) override { return HandOut(nullable_, value); }
  HRESULT STDMETHODCALLTYPE put_IsNullable(VARIANT_BOOL value) override { return Change(value, nullable_); }
  HRESULT STDMETHODCALLTYPE get_Editable(VARIANT_BOOL* value) override { return HandOut(editable_, value); }
  HRESULT STDMETHODCALLTYPE put_Editable(VARIANT_BOOL value) override { return Change(value, editable_); }
  HRESULT STDMETHODCALLTYPE get_Required(VARIANT_BOOL* value) override { return HandOut(required_, value); }
  HRESULT STDMETHODCALLTYPE put_Required(VARIANT_BOOL value) override { return Change(value, required_); }
  HRESULT STDMETHODCALLTYPE get_DefaultValue(VARIANT* value) override { return HandOutValue(default_value_, value); }
  HRESULT STDMETHODCALLTYPE put_DefaultValue(VARIANT value) override { return ChangeValue(value, default_value_); }
  HRESULT STDMETHODCALLTYPE get_Domain(IDomain** domain) override { return HandOutAs(domain_, domain); }
  HRESULT STDMETHODCALLTYPE putref_Domain(IDomain* domain) override;

  // GdbGeometryField: a geometry field is its own definition; a field of another kind has none.
  HRESULT STDMETHODCALLTYPE get_GeometryDef(GdbGeometryDef** definition) override;
  // GdbGeometryDef and GdbGeometryDefEdit: live schema only, so the stored forms of version 1 stay as they are.
  HRESULT STDMETHODCALLTYPE get_HasZ(VARIANT_BOOL* has_z) override { return HandOut(has_z_, has_z); }
  HRESULT STDMETHODCALLTYPE get_HasM(VARIANT_BOOL* has_m) override { return HandOut(has_m_, has_m); }
  HRESULT STDMETHODCALLTYPE put_HasZ(VARIANT_BOOL has_z) override { return Change(has_z, has_z_); }
  HRESULT STDMETHODCALLTYPE put_HasM(VARIANT_BOOL has_m) override { return Change(has_m, has_m_); }

  void Members(MemberVisitor& v);
  const BString& NameMember() const { return name_; }

 private:
  BString name_;
  BString alias_name_;
  taldFieldType type_ = taldFieldTypeInteger;
  LONG length_ = 0;
  LONG precision_ = 0;
  LONG scale_ = 0;
  VARIANT_BOOL nullable_ = VARIANT_TRUE;
  VARIANT_BOOL editable_ = VARIANT_TRUE;
  VARIANT_BOOL required_ = VARIANT_FALSE;
  LONG high_precision_ = 0;
  Variant default_value_;
  ComPtr<IUnknown> domain_;
  VARIANT_BOOL has_z_ = VARIANT_FALSE;
  VARIANT_BOOL has_m_ = VARIANT_FALSE;
};

// A list of fields: every item answers IField.
class Fields : public IFields, public GdbFieldsEdit, public Persisted<Fields> {
 public:
  static constexpr CLSID kClsid = CLSID_Fields;
  static constexpr const char16_t* kClassName = u"Fields";
  static constexpr const char16_t* kTypeName = u"Fields";
  static constexpr uint16_t kVersion = 1;
  using Interfaces =
      Answers<IFields, GdbFieldsEdit, IClone, IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Field(LONG index, IField** field) override;
  // Names compare without regard to case, as the geodatabase's column names do.
  HRESULT STDMETHODCALLTYPE FindField(BSTR name, LONG* index) override;
  HRESULT STDMETHODCALLTYPE AddField(IField* field) override;
  HRESULT STDMETHODCALLTYPE DeleteField(LONG index) override;

  void Members(MemberVisitor& v) { v.List({u"Field"_bstr, u"fields"_bstr}, iid_of<IField>, fields_); }

 private:
  std::vector<ComPtr<IUnknown>> fields_;
};

class Index : public IIndex,
              public GdbIndexEdit,
              public GdbIndexDefinition,
              public NamedValue<Index, IndexType>,
              public Persisted<Index> {
 public:
  static constexpr CLSID kClsid = CLSID_Index;
  static constexpr const char16_t* kClassName = u"Index";
  static constexpr const char16_t* kTypeName = u"Index";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<IIndex, GdbIndexEdit, GdbIndexDefinition, IGPValue, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  Index();

  // IIndex and GdbIndexEdit; slots no caller uses answer E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  // A new index has an empty field list; the one given is held, not copied.
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override { return HandOutAs(fields_, fields); }
  HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) override;

  // GdbIndexDefinition
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Change(name, name_); }
  HRESULT STDMETHODCALLTYPE get_IsUnique(VARIANT_BOOL* value) override { return HandOut(unique_, value); }
  HRESULT STDMETHODCALLTYPE put_IsUnique(VARIANT_BOOL value) override { return Change(value, unique_); }
  HRESULT STDMETHODCALLTYPE get_IsAscending(VARIANT_BOOL* value) override { return HandOut(ascending_, value); }
  HRESULT STDMETHODCALLTYPE put_IsAscending(VARIANT_BOOL value) override { return Change(value, ascending_); }

  void Members(MemberVisitor& v);
  const BString& NameMember() const { return name_; }

 private:
  BString name_;
  VARIANT_BOOL unique_ = VARIANT_FALSE;
  VARIANT_BOOL ascending_ = VARIANT_TRUE;
  ComPtr<IUnknown> fields_;
};

// A list of indexes: every item answers IIndex.
class Indexes : public IIndexes, public GdbIndexesEdit, public Persisted<Indexes> {
 public:
  static constexpr CLSID kClsid = CLSID_Indexes;
  static constexpr const char16_t* kClassName = u"Indexes";
  static constexpr const char16_t* kTypeName = u"Indexes";
  static constexpr uint16_t kVersion = 1;
  using Interfaces =
      Answers<IIndexes, GdbIndexesEdit, IClone, IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_IndexCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Index(LONG index, IIndex** value) override;
  HRESULT STDMETHODCALLTYPE AddIndex(IIndex* index) override;
  HRESULT STDMETHODCALLTYPE DeleteIndex(LONG index) override;

  void Members(MemberVisitor& v) { v.List({u"Index"_bstr, u"indexes"_bstr}, iid_of<IIndex>, indexes_); }

 private:
  std::vector<ComPtr<IUnknown>> indexes_;
};

}  // namespace tald::host::gdb
