// The keys of the module's JSON objects. A key's text is its constant's name without "c_".
#pragma once

#include "kvcore/bstring.h"

#define TALD_JSON_KEY(key) inline const BSTR c_##key = u"" #key##_bstr

namespace tald {

TALD_JSON_KEY(name);
TALD_JSON_KEY(names);
TALD_JSON_KEY(currentValueSequence);
TALD_JSON_KEY(incrementValueSequence);
TALD_JSON_KEY(datasetType);
TALD_JSON_KEY(objectKeyName);
TALD_JSON_KEY(classKeyName);
TALD_JSON_KEY(keyRole);

}  // namespace tald

#undef TALD_JSON_KEY
