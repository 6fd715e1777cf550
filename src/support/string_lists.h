// The lists of texts that value objects hold: made by class identifier, copied in and out through IClone.
#pragma once

#include "kvcore/com_ptr.h"
#include "varnholt/collections.h"
#include "varnholt/persistence.h"

namespace tald {

// A new empty list of the class (the module's Names or the host's string list); null when it can't be made.
ComPtr<IStringArray> NewList(const CLSID& clsid);

// A copy of `list` made by its own Clone, as IStringArray. E_POINTER when there is no list.
HRESULT CloneList(IStringArray* list, IStringArray** copy);

// `target` takes over the texts of `source` through its IClone Assign; Assign's answer.
HRESULT AssignList(IStringArray* target, IStringArray* source);

}  // namespace tald
