// Finding a child element of an XML document by name.
#pragma once

#include "varnholt/persistence.h"

namespace tald::host {

// S_OK with the child's index, S_FALSE when there is none, and the document's failure (one that ran out of memory,
// say) as it is, so that a reader never takes a failed search for an absent element.
inline HRESULT FindChild(IXMLSerializeData* data, BSTR name, LONG* index) {
  *index = -1;
  const HRESULT hr = data->Find(name, index);
  return FAILED(hr) || hr == S_OK ? hr : S_FALSE;
}

}  // namespace tald::host
