// What a library built on the frame keeps about itself, and its entry points' bodies.
#pragma once

#include <span>

#include "frame/object_map.h"
#include "frame/registration.h"

namespace tald {

// This library's own instance handle, and the module its string resources are loaded from (a localised
// resource module when there is one, else the library itself). Set when the library is attached.
HMODULE ModuleInstance();
HMODULE ResourceModule();

struct ModuleDescription {
  std::span<const ClassEntry> classes;
  const char16_t* progid_prefix;
  const CLSID* type_library;
};

class Module {
 public:
  explicit Module(const ModuleDescription& description) : description_(description), map_(description.classes) {}

  // Process attach and detach, from DllMain or its Linux stand-in.
  void Attach(HMODULE instance, HMODULE localized_resources);
  void Detach();

  HMODULE Instance() const { return instance_; }
  HMODULE Resources() const { return resources_ ? resources_ : instance_; }

  HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** out) const {
    return map_.GetClassObject(clsid, riid, out);
  }
  HRESULT CanUnloadNow() const;
  HRESULT Register() const;
  HRESULT Unregister() const;

 private:
  ModuleDescription description_;
  ObjectMap map_;
  HMODULE instance_ = nullptr;
  HMODULE resources_ = nullptr;
};

}  // namespace tald
