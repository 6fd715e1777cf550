#include "frame/module.h"

#include <atomic>

#include "kvcore/create.h"

namespace tald {

namespace {
std::atomic<HMODULE> g_this_module{nullptr};
}  // namespace

HMODULE ThisModule() { return g_this_module.load(std::memory_order_acquire); }

void Module::Attach(HMODULE instance, HMODULE localized_resources) {
  instance_ = instance;
  g_this_module.store(instance, std::memory_order_release);
  resources_ = localized_resources;
}

void Module::Detach() {
  if (resources_ && resources_ != instance_) ::FreeLibrary(resources_);
  resources_ = nullptr;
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
