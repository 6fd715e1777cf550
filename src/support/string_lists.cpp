#include "support/string_lists.h"

#include "frame/barrier.h"
#include "kvcore/create.h"

namespace tald {

ComPtr<IStringArray> NewList(const CLSID& clsid) {
  ComPtr<IStringArray> list;
  KvCreateInstance(clsid, list);
  return list;
}

HRESULT CloneList(IStringArray* list, IStringArray** copy) {
  RETURN_IF_NULL(copy, E_POINTER);
  *copy = nullptr;
  const ComPtr<IClone> original = QueryOf<IClone>(list);
  RETURN_IF_NULL(original, E_POINTER);
  ComPtr<IClone> cloned;
  RETURN_IF_FAILED(original->Clone(cloned.put()));
  return cloned.QueryTo(copy);
}

HRESULT AssignList(IStringArray* target, IStringArray* source) {
  const ComPtr<IClone> into = QueryOf<IClone>(target);
  RETURN_IF_NULL(into, E_POINTER);
  return into->Assign(QueryOf<IClone>(source).get());
}

}  // namespace tald
