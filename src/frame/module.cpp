#include "frame/module.h"

#include "kvcore/create.h"

namespace tald {

namespace {
// One module per library: the frame is linked into each library of its own.
const Module* attached = nullptr;
}  // namespace

HMODULE ModuleInstance() { return attached ? attached->Instance() : nullptr; }
HMODULE ResourceModule() { return attached ? attached->Resources() : nullptr; }

void Module::Attach(HMODULE instance, HMODULE localized_resources) {
  instance_ = instance;
  resources_ = localized_resources;
  attached = this;
}

void Module::Detach() {
  if (resources_ && resources_ != instance_) ::FreeLibrary(resources_);
  resources_ = nullptr;
  attached = nullptr;
}

// The factories KvCore keeps for this thread hold their libraries, this one among them: let them go.
HRESULT Module::CanUnloadNow() const {
  KvFlushClassCache();
  return map_.CanUnloadNow();
}

HRESULT Module::Register() const {
  return RegisterClasses(description_.classes, {instance_, description_.progid_prefix, description_.type_library});
}

HRESULT Module::Unregister() const {
  return UnregisterClasses(description_.classes, {instance_, description_.progid_prefix, description_.type_library});
}

}  // namespace tald
