/*
 * Handles the dates and the two name lists of a version info. The setters go through StoreDate or
 * TakeNames, which mark the object dirty on success. The lists are reached through Names, so one
 * lost in a read is replaced before use.
 */
#include "values/schema/version_info.h"

#include "support/string_lists.h"

namespace tald {

GPVersionInfo::GPVersionInfo() : children_(NewList(CLSID_Names)), ancestors_(NewList(CLSID_Names)) {}

ComPtr<IStringArray>& GPVersionInfo::Names(ComPtr<IStringArray>& list) {
  if (!list) list = NewList(CLSID_Names);
  return list;
}

HRESULT GPVersionInfo::get_ChildrenNames(IStringArray** names) { return HandOut(Names(children_), names); }
HRESULT GPVersionInfo::get_AncestorNames(IStringArray** names) { return HandOut(Names(ancestors_), names); }

HRESULT GPVersionInfo::StoreDate(const VARIANT& date, Variant& field) {
  // Text or VT_NULL is refused, so a date once set can't be cleared this way.
  if (date.vt != VT_DATE) return E_INVALIDARG;
  field = Variant(date.date, VT_DATE);
  dirty_ = true;
  return S_OK;
}

// The held list copies the given one; handed back the list it holds, it keeps its names.
HRESULT GPVersionInfo::TakeNames(IStringArray* names, ComPtr<IStringArray>& field) {
  RETURN_IF_NULL(names, E_INVALIDARG);
  IStringArray* held = Names(field).get();
  RETURN_IF_NULL(held, E_OUTOFMEMORY);
  if (!SameObject(held, names)) RETURN_IF_FAILED(AssignList(held, names));
  dirty_ = true;
  return S_OK;
}

HRESULT GPVersionInfo::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(Elements(XmlReader(data)));
  // Called for the effect alone: a member the read left null gets a fresh list.
  Names(children_);
  Names(ancestors_);
  return S_OK;
}

}  // namespace tald
