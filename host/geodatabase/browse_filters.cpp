/*
 * Decides whether a browse filter shows an element by comparing the element's type text with the
 * texts its FilterKind lists.
 */
#include "host/geodatabase/browse_filters.h"

#include "frame/barrier.h"
#include "varnholt/data_elements.h"

namespace tald::host::gdb {

HRESULT ShowsElement(const FilterKind& kind, IUnknown* element, VARIANT_BOOL* can_display) {
  RETURN_IF_NULL(can_display, E_POINTER);
  *can_display = VARIANT_FALSE;
  return Barrier([&] {
    const auto data_element = QueryOf<IDataElement>(element);
    BString type;
    // An object that is no data element, or cannot tell its type, is simply not shown: the answer
    // stays VARIANT_FALSE with S_OK.
    if (!data_element || FAILED(data_element->get_Type(&type))) return S_OK;
    for (const char16_t* shown : kind.element_types) {
      if (shown && type.view() == shown) *can_display = VARIANT_TRUE;
    }
    return S_OK;
  });
}

}  // namespace tald::host::gdb
