#include "host/geodatabase/fields.h"

#include "kvcore/string.h"

namespace tald::host::gdb {

namespace {

template <class I>
HRESULT ItemAt(const std::vector<ComPtr<IUnknown>>& items, LONG index, I** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return E_INVALIDARG;
  return items[static_cast<size_t>(index)]->QueryInterface(iid_of<I>, reinterpret_cast<void**>(out));
}

template <class I>
HRESULT Append(std::vector<ComPtr<IUnknown>>& items, I* item, bool& dirty) {
  RETURN_IF_NULL(item, E_POINTER);
  return Barrier([&] {
    items.push_back(QueryOf<IUnknown>(item));
    dirty = true;
    return S_OK;
  });
}

HRESULT Erase(std::vector<ComPtr<IUnknown>>& items, LONG index, bool& dirty) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return E_INVALIDARG;
  items.erase(items.begin() + index);
  dirty = true;
  return S_OK;
}

}  // namespace

// ---- Field ----------------------------------------------------------------------------------------------------

void Field::Members(MemberVisitor& v) {
  v.Text({u"Name", u"name"}, name_);
  v.Text({u"AliasName", u"alias"}, alias_name_);
  v.Enum({u"Type", u"type"}, type_);
  v.Integer({u"Length", u"length"}, length_);
  v.Integer({u"Precision", u"precision"}, precision_);
  v.Integer({u"Scale", u"scale"}, scale_);
  v.Flag({u"IsNullable", u"nullable"}, nullable_);
  v.Flag({u"Editable", u"editable"}, editable_);
  v.Flag({u"Required", u"required"}, required_);
  v.Integer({u"HighPrecision", u"highPrecision"}, high_precision_);
  v.Value({u"DefaultValue", u"defaultValue"}, default_value_);
  v.Object({u"Domain", u"domain"}, domain_);
}

HRESULT Field::get_DefaultValue(VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  RETURN_IF_FAILED(::VariantClear(value));
  return default_value_.CopyTo(value);
}

HRESULT Field::put_DefaultValue(VARIANT value) {
  return Barrier([&] {
    default_value_ = Variant(value);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT Field::get_Domain(IDomain** domain) {
  RETURN_IF_NULL(domain, E_POINTER);
  *domain = nullptr;
  if (!domain_) return S_OK;
  return domain_->QueryInterface(iid_of<IDomain>, reinterpret_cast<void**>(domain));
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
  if (!fields_) throw std::bad_alloc();
}

void Index::Members(MemberVisitor& v) {
  v.Text({u"Name", u"name"}, name_);
  v.Flag({u"IsUnique", u"isUnique"}, unique_);
  v.Flag({u"IsAscending", u"isAscending"}, ascending_);
  v.Object({u"Fields", u"fields"}, fields_);
}

HRESULT Index::get_Fields(IFields** fields) {
  RETURN_IF_NULL(fields, E_POINTER);
  *fields = nullptr;
  if (!fields_) return S_OK;
  return fields_->QueryInterface(iid_of<IFields>, reinterpret_cast<void**>(fields));
}

HRESULT Index::putref_Fields(IFields* fields) {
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
