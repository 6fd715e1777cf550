/*
 * Creates the string list behind a field group and adds names to it, and lets a group list take
 * groups and hand them out as an array.
 */
#include "host/geodatabase/field_groups.h"

#include "kvcore/barrier.h"
#include "kvcore/create.h"

namespace tald::host::gdb {

FieldGroup::FieldGroup() {
  ComPtr<IStringArray> names;
  if (FAILED(KvCreateInstance(CLSID_StringList, names)) || !names) throw OutOfMemory();
  field_names_ = names.Query<IUnknown>();
}

HRESULT FieldGroup::AddFieldName(BSTR name) {
  const auto names = QueryOf<IStringArray>(field_names_.get());
  // Loading replaces field_names_ without checking its interfaces, so the held object may not
  // answer as a string list.
  RETURN_IF_NULL(names, E_UNEXPECTED);
  RETURN_IF_FAILED(names->Add(name));
  dirty_ = true;
  return S_OK;
}

HRESULT FieldGroupList::AddGroup(IUnknown* group) {
  RETURN_IF_NULL(group, E_POINTER);
  const auto field_group = QueryOf<GdbFieldGroup>(group);
  RETURN_IF_NULL(field_group, E_INVALIDARG);
  return Append(groups_, field_group.get(), dirty_);
}

HRESULT FieldGroupList::get_Groups(IArray** groups) {
  RETURN_IF_NULL(groups, E_POINTER);
  *groups = nullptr;
  return Barrier([&] {
    ComPtr<IArray> array;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, array));
    // A failed Add returns with *groups still null, and the ComPtr releases the partly filled
    // array.
    for (const ComPtr<IUnknown>& group : groups_) RETURN_IF_FAILED(array->Add(group.get()));
    *groups = array.Detach();
    return S_OK;
  });
}

}  // namespace tald::host::gdb
