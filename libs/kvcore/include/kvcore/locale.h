// The user-interface language, localised resource libraries and the installation directory.
#pragma once

#include "com.h"
#include "kvcore/string.h"

namespace tald {

namespace TALDLocale {

// The user-interface language as a two- or three-letter code ("en") and its country ("US"); either
// is empty for a language we do not know.
String GetUILangIDString();
String GetUICountryIDString();
// The same for a given language identifier.
String LangIDString(LANGID language);
String CountryIDString(LANGID language);

// The resource library for the user-interface language beside `module`:
// "<module dir>/<lang>-<country>/<module name>", else "<module dir>/<lang>/<module name>"; null
// when neither exists. The caller frees it with FreeLibrary.
HMODULE LoadLocalizedRes(HMODULE module);

}  // namespace TALDLocale

namespace TALDSxS {

// The environment variable that, when set, names the installation directory instead.
inline constexpr char kInstallDirVariable[] = "VARNHOLT_INSTALL_DIR";

// The directory of `module` (null: the executable), without a trailing separator.
String GetCurrentInstallDir(HMODULE module = nullptr);

}  // namespace TALDSxS

// The full file name of a module (null: the executable); empty when unknown.
String ModuleFileName(HMODULE module);

}  // namespace tald
