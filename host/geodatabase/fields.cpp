/*
 * Implements the parts of Field, Fields, Index and Indexes that are more than a plain get or put.
 * The Members functions tie each stored name to its data member, and the visitor passed in decides
 * whether that member is written or read. The two list classes leave range and pointer handling to
 * shared helpers, which also receive dirty_ when the list is to change. Objects are held as
 * IUnknown and queried for the interface a caller needs.
 */
#include "host/geodatabase/fields.h"

#include "kvcore/barrier.h"
#include "kvcore/string.h"

namespace tald::host::gdb {

// ---- Field ----------------------------------------------------------------------------------------------------

void Field::Members(MemberVisitor& v) {
  // The binary stream carries no names, so this order is part of the version 1 layout; moving or
  // inserting a line would make stored fields read wrongly.
  v.Text({u"Name"_bstr, u"name"_bstr}, name_);
  v.Text({u"AliasName"_bstr, u"alias"_bstr}, alias_name_);
  v.Enum({u"Type"_bstr, u"type"_bstr}, type_);
  v.Integer({u"Length"_bstr, u"length"_bstr}, length_);
  v.Integer({u"Precision"_bstr, u"precision"_bstr}, precision_);
  v.Integer({u"Scale"_bstr, u"scale"_bstr}, scale_);
  v.Flag({u"IsNullable"_bstr, u"nullable"_bstr}, nullable_);
  v.Flag({u"Editable"_bstr, u"editable"_bstr}, editable_);
  v.Flag({u"Required"_bstr, u"required"_bstr}, required_);
  v.Integer({u"HighPrecision"_bstr, u"highPrecision"_bstr}, high_precision_);
  v.Value({u"DefaultValue"_bstr, u"defaultValue"_bstr}, default_value_);
  v.Object({u"Domain"_bstr, u"domain"_bstr}, domain_);
}

HRESULT Field::get_GeometryDef(GdbGeometryDef** definition) {
  RETURN_IF_NULL(definition, E_POINTER);
  *definition = nullptr;
  // Success with a null definition means this is not a geometry field, so a caller must test the
  // pointer as well as the result.
  if (type_ != taldFieldTypeGeometry) return S_OK;
  // The cast picks one of several interface bases to query through; the answer is this same object
  // with a reference added for the caller.
  return static_cast<IField*>(this)->QueryInterface(iid_of<GdbGeometryDef>, reinterpret_cast<void**>(definition));
}

HRESULT Field::putref_Domain(IDomain* domain) {
  domain_ = QueryOf<IUnknown>(domain);
  dirty_ = true;
  return S_OK;
}

// ---- Fields ---------------------------------------------------------------------------------------------------

HRESULT Fields::get_FieldCount(LONG* count) { return HandOut(static_cast<LONG>(fields_.size()), count); }
HRESULT Fields::get_Field(LONG index, IField** field) { return ItemAt(fields_, index, field); }
HRESULT Fields::AddField(IField* field) { return Append(fields_, field, dirty_); }
HRESULT Fields::DeleteField(LONG index) { return Erase(fields_, index, dirty_); }

HRESULT Fields::FindField(BSTR name, LONG* index) {
  RETURN_IF_NULL(index, E_POINTER);
  *index = -1;
  return Barrier([&] {
    // The first match wins. With fields "ID" and "Name", "NAME" gives 1, while "AGE" leaves -1 and
    // still returns S_OK.
    for (size_t i = 0; i < fields_.size(); ++i) {
      BString text;
      const auto field = fields_[i].Query<IField>();
      if (field && SUCCEEDED(field->get_Name(&text)) && CompareNoCase(text.view(), View(name)) == 0) {
        *index = static_cast<LONG>(i);
        break;
      }
    }
    return S_OK;
  });
}

// ---- Index ----------------------------------------------------------------------------------------------------

Index::Index() : fields_(New<Fields, IUnknown>()) {
  if (!fields_) throw OutOfMemory();
}

void Index::Members(MemberVisitor& v) {
  // As with Field, the order of these lines is the order in the binary stream.
  v.Text({u"Name"_bstr, u"name"_bstr}, name_);
  v.Flag({u"IsUnique"_bstr, u"isUnique"_bstr}, unique_);
  v.Flag({u"IsAscending"_bstr, u"isAscending"_bstr}, ascending_);
  v.Object({u"Fields"_bstr, u"fields"_bstr}, fields_);
}

HRESULT Index::putref_Fields(IFields* fields) {
  // An index does not accept a null list here, whereas putref_Domain makes no such check because a
  // field may have no domain.
  RETURN_IF_NULL(fields, E_POINTER);
  fields_ = QueryOf<IUnknown>(fields);
  dirty_ = true;
  return S_OK;
}

// ---- Indexes --------------------------------------------------------------------------------------------------

HRESULT Indexes::get_IndexCount(LONG* count) { return HandOut(static_cast<LONG>(indexes_.size()), count); }
HRESULT Indexes::get_Index(LONG index, IIndex** value) { return ItemAt(indexes_, index, value); }
HRESULT Indexes::AddIndex(IIndex* index) { return Append(indexes_, index, dirty_); }
HRESULT Indexes::DeleteIndex(LONG index) { return Erase(indexes_, index, dirty_); }

}  // namespace tald::host::gdb
