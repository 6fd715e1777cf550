#include "frame/module.h"

namespace tald {

void Module::Attach(HMODULE instance, HMODULE localized_resources) {
  instance_ = instance;
  resources_ = localized_resources;
}

void Module::Detach() {
  if (resources_ && resources_ != instance_) ::FreeLibrary(resources_);
  resources_ = nullptr;
}

HRESULT Module::CanUnloadNow() const { return map_.CanUnloadNow(); }

HRESULT Module::Register() const {
  return RegisterClasses(description_.classes, {instance_, description_.progid_prefix, description_.type_library});
}

HRESULT Module::Unregister() const {
  return UnregisterClasses(description_.classes, {instance_, description_.progid_prefix, description_.type_library});
}

}  // namespace tald
