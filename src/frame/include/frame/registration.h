// Registration of a class table under HKEY_CLASSES_ROOT.
#pragma once

#include <span>

#include "frame/object_map.h"

namespace tald {

struct RegistrationInfo {
  HMODULE module;                 // whose file name becomes InprocServer32
  const char16_t* progid_prefix;  // e.g. "taldGeoDatabase"
  const CLSID* type_library;
};

// Writes every class in table order; stops at the first failure (SELFREG_E_CLASS or E_FAIL).
HRESULT RegisterClasses(std::span<const ClassEntry> entries, const RegistrationInfo& info);
// Removes every class in table order; a class that is not registered is passed over.
HRESULT UnregisterClasses(std::span<const ClassEntry> entries, const RegistrationInfo& info);

}  // namespace tald
