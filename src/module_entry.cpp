// Varnholt's entry points: the six exports and the load and unload of the library.
#include "class_table.h"
#include "frame/module.h"
#include "kvcore/create.h"
#include "varnholt/classes.h"

namespace {

tald::Module& TheModule() {
  static tald::Module module({tald::VarnholtClasses(), u"taldGeoDatabase", &tald::LIBID_Varnholt});
  return module;
}

// Built at load, before any entry point runs: the factories exist from then on.
[[maybe_unused]] tald::Module& g_loaded = TheModule();

}  // namespace

#ifdef _WIN32

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    ::DisableThreadLibraryCalls(instance);
    TheModule().Attach(instance, nullptr);
  } else if (reason == DLL_PROCESS_DETACH) {
    TheModule().Detach();
  }
  return TRUE;
}

#else

namespace {

constexpr TaldResourceString kStrings[] = {
#define TALD_STRING(id, text) {id, u"" text},
#include "resources/strings.inc"
#undef TALD_STRING
};

// The stand-in for DllMain: announces the library and its strings to the runtime.
struct Attachment {
  Attachment() {
    instance = ::TaldAttachModule(&kStrings, kStrings, std::size(kStrings));
    TheModule().Attach(instance, nullptr);
  }
  ~Attachment() {
    TheModule().Detach();
    ::TaldDetachModule(instance);
  }
  HMODULE instance = nullptr;
} g_attachment;

}  // namespace

#endif

TALD_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
  return TheModule().GetClassObject(clsid, riid, out);
}

// The factories KvCore keeps for this thread hold their libraries, this one among them: let them go.
TALD_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  tald::KvFlushClassCache();
  return TheModule().CanUnloadNow();
}

// The standard pair does nothing: registration goes through the module's own pair.
TALD_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() { return S_OK; }
TALD_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() { return S_OK; }

TALD_EXPORT HRESULT STDAPICALLTYPE taldDllRegisterServer() { return TheModule().Register(); }
TALD_EXPORT HRESULT STDAPICALLTYPE taldDllUnregisterServer() { return TheModule().Unregister(); }
