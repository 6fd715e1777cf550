#include "values/schema/field_group.h"

#include "storekit/fold_case.h"
#include "support/describe.h"
#include "support/string_lists.h"

namespace tald {

GPFieldGroup::GPFieldGroup() : field_names_(NewList(CLSID_Names)) {}

HRESULT GPFieldGroup::get_FieldNames(IStringArray** names) {
  RETURN_IF_NULL(names, E_POINTER);
  return CloneList(field_names_.get(), names);
}

HRESULT GPFieldGroup::put_FieldNames(IStringArray* names) {
  RETURN_IF_NULL(names, E_INVALIDARG);
  RETURN_IF_NULL(field_names_, E_POINTER);
  return AssignList(field_names_.get(), names);
}

HRESULT GPFieldGroup::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  ComPtr<IClone> copy = New<GPFieldGroup, IClone>();
  RETURN_IF_NULL(copy, E_OUTOFMEMORY);
  const HRESULT hr = copy->Assign(this);
  *clone = copy.Detach();
  return hr;
}

// A foreign source is refused, and one that is this very group changes nothing.
HRESULT GPFieldGroup::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPFieldGroup2> from = QueryOf<IGPFieldGroup2>(source);
  if (!from || !QueryOf<IGPFieldGroup>(source)) return E_INVALIDARG;
  if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
  return Barrier([&] {
    BString name;
    RETURN_IF_FAILED(from->get_Name(&name));
    ComPtr<IStringArray> names;
    from->get_FieldNames(names.put());  // a source without a list gives none
    VARIANT_BOOL restrictive = VARIANT_TRUE;
    RETURN_IF_FAILED(from->get_IsEditingRestrictive(&restrictive));
    name_ = std::move(name);
    field_names_ = std::move(names);
    editing_restrictive_ = restrictive;
    return S_OK;
  });
}

// Names compare without regard to case, the field lists by their own comparison.
HRESULT GPFieldGroup::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IGPFieldGroup2> them = QueryOf<IGPFieldGroup2>(other);
  if (!them) return S_FALSE;
  BString name;
  VARIANT_BOOL restrictive = VARIANT_FALSE;
  if (FAILED(them->get_Name(&name)) || !StoreKitUtil::CompareFoldCase2(name_.view(), name.view())) return S_FALSE;
  if (FAILED(them->get_IsEditingRestrictive(&restrictive)) || restrictive != editing_restrictive_) return S_FALSE;
  ComPtr<IStringArray> names;
  them->get_FieldNames(names.put());
  if (!field_names_ || !names) {
    if (field_names_ || names) return S_FALSE;
    *equal = VARIANT_TRUE;
    return S_OK;
  }
  const ComPtr<IClone> mine = field_names_.Query<IClone>();
  RETURN_IF_NULL(mine, S_FALSE);
  return mine->IsEqual(QueryOf<IClone>(names.get()).get(), equal);
}

HRESULT GPFieldGroup::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(identical, E_POINTER);
  const bool same = other == static_cast<IClone*>(this);
  *identical = same ? VARIANT_TRUE : VARIANT_FALSE;
  return same ? S_OK : S_FALSE;
}

HRESULT GPFieldGroup::Describe(BSTR name, VARIANT* value) {
  return DescribeProperty(name, value, Described{c_name, name_},
                          Described{c_isEditingRestrictive, editing_restrictive_},
                          Described{c_fieldNames, field_names_});
}

}  // namespace tald
