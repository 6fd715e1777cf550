/*
 * Wraps one newly made filter object in an array for the filter getters of the data types.
 */
#include "elements/element_type.h"

#include "frame/barrier.h"
#include "kvcore/create.h"
#include "varnholt/collections.h"

namespace tald {

HRESULT FilterArray(REFCLSID filter_class, IArray** filters) {
  RETURN_IF_NULL(filters, E_POINTER);
  *filters = nullptr;
  ComPtr<IUnknown> filter;
  if (FAILED(KvCreateInstance(filter_class, filter)) || !filter) return S_OK;
  ComPtr<IArray> array;
  // From here on a failure is returned as an error, unlike a filter that can't be created.
  RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  RETURN_IF_FAILED(array->Add(filter.get()));
  return array.CopyTo(filters);
}

}  // namespace tald
