// Apartments, class objects and the in-process servers they come from.
//
// A class is looked up among the objects registered with CoRegisterClassObject,
// then among the runtime's own, then in the registry: its InprocServer32 file is
// loaded once and kept until CoFreeUnusedLibraries finds it unused. The server found
// for a class is remembered until the registry changes or a server is unloaded.
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "runtime.h"

using namespace tald::runtime;

namespace {

constexpr HRESULT kModuleNotFound = static_cast<HRESULT>(0x8007007Eu);  // ERROR_MOD_NOT_FOUND

struct Apartment {
  ULONG count = 0;
  DWORD mode = 0;
};
thread_local Apartment t_apartment;

struct RegisteredClass {
  CLSID clsid;
  Ref<IUnknown> object;
  DWORD cookie;
};

struct Server {
  HMODULE module;
  HRESULT(STDAPICALLTYPE* get_class_object)(REFCLSID, REFIID, void**);
  HRESULT(STDAPICALLTYPE* can_unload_now)();
};

struct ClassOrder {
  bool operator()(const CLSID& a, const CLSID& b) const { return std::memcmp(&a, &b, sizeof(CLSID)) < 0; }
};

struct Activation {
  std::mutex mutex;
  std::vector<RegisteredClass> registered;
  DWORD next_cookie = 0;
  std::map<std::u16string, Server> servers;   // by file name as registered
  std::map<CLSID, Server, ClassOrder> known;  // the server of each class, as the registry said at known_at
  uint64_t known_at = 0;
};

Activation& TheActivation() {
  static Activation* activation = new Activation;  // class objects may outlive static destruction
  return *activation;
}

// The server of `file`, loaded on first use.
HRESULT ServerOf(const std::u16string& file, Server* server) {
  Activation& activation = TheActivation();
  std::lock_guard lock(activation.mutex);
  auto found = activation.servers.find(file);
  if (found == activation.servers.end()) {
    HMODULE module = LoadLibraryW(file.c_str());
    if (!module) return kModuleNotFound;
    Server loaded{module,
                  reinterpret_cast<decltype(Server::get_class_object)>(GetProcAddress(module, "DllGetClassObject")),
                  reinterpret_cast<decltype(Server::can_unload_now)>(GetProcAddress(module, "DllCanUnloadNow"))};
    if (!loaded.get_class_object) {
      FreeLibrary(module);
      return CO_E_ERRORINDLL;
    }
    found = activation.servers.emplace(file, loaded).first;
  }
  *server = found->second;
  return S_OK;
}

// The server of a class found before, while the registry is as it was then.
bool KnownServer(REFCLSID clsid, Server* server) {
  Activation& activation = TheActivation();
  std::lock_guard lock(activation.mutex);
  if (activation.known_at != RegistryChanges()) {
    activation.known.clear();
    activation.known_at = RegistryChanges();
    return false;
  }
  const auto found = activation.known.find(clsid);
  if (found == activation.known.end()) return false;
  *server = found->second;
  return true;
}

void Remember(REFCLSID clsid, const Server& server, uint64_t read_at) {
  Activation& activation = TheActivation();
  std::lock_guard lock(activation.mutex);
  if (activation.known_at == read_at && RegistryChanges() == read_at) activation.known[clsid] = server;
}

}  // namespace

TALD_COM_API HRESULT CoInitializeEx(void*, DWORD flags) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const DWORD mode = flags & COINIT_APARTMENTTHREADED;
    if (t_apartment.count > 0) {
      if (t_apartment.mode != mode) return RPC_E_CHANGED_MODE;
      ++t_apartment.count;
      return S_FALSE;
    }
    t_apartment = {1, mode};
    return S_OK;
  });
}

TALD_COM_API HRESULT CoInitialize(void* reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

TALD_COM_API void CoUninitialize() {
  Guarded([&] {
    if (t_apartment.count > 0) --t_apartment.count;
  });
}

TALD_COM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD, DWORD, DWORD* cookie) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!factory || !cookie) return E_INVALIDARG;
    if (t_apartment.count == 0) return CO_E_NOTINITIALIZED;
    Activation& activation = TheActivation();
    std::lock_guard lock(activation.mutex);
    *cookie = ++activation.next_cookie;
    activation.registered.push_back({clsid, Ref<IUnknown>::Share(factory), *cookie});
    return S_OK;
  });
}

TALD_COM_API HRESULT CoRevokeClassObject(DWORD cookie) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    Ref<IUnknown> revoked;  // released outside the lock
    Activation& activation = TheActivation();
    std::lock_guard lock(activation.mutex);
    for (auto it = activation.registered.begin(); it != activation.registered.end(); ++it) {
      if (it->cookie == cookie) {
        revoked = std::move(it->object);
        activation.registered.erase(it);
        return S_OK;
      }
    }
    return E_INVALIDARG;
  });
}

TALD_COM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** object) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    if (t_apartment.count == 0) return CO_E_NOTINITIALIZED;
    Ref<IUnknown> registered;
    {
      Activation& activation = TheActivation();
      std::lock_guard lock(activation.mutex);
      for (auto it = activation.registered.rbegin(); it != activation.registered.rend(); ++it) {
        if (IsEqualGUID(it->clsid, clsid)) {
          registered = it->object;
          break;
        }
      }
    }
    if (registered) return registered->QueryInterface(riid, object);
    if (IsEqualGUID(clsid, kStdComponentCategoriesMgr)) return GetCategoriesClassObject(riid, object);
    if (!(context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER))) return REGDB_E_CLASSNOTREG;

    Server server{};
    if (!KnownServer(clsid, &server)) {
      const uint64_t read_at = RegistryChanges();
      std::u16string file;
      if (!ReadClassesText(u"CLSID\\" + GuidText(clsid) + u"\\InprocServer32", nullptr, &file) || file.empty()) {
        return REGDB_E_CLASSNOTREG;
      }
      const HRESULT hr = ServerOf(file, &server);
      if (FAILED(hr)) return hr;
      Remember(clsid, server, read_at);
    }
    return server.get_class_object(clsid, riid, object);
  });
}

TALD_COM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!object) return E_POINTER;
    *object = nullptr;
    Ref<IClassFactory> factory;
    const HRESULT hr =
        CoGetClassObject(clsid, context, nullptr, kIid<IClassFactory>, reinterpret_cast<void**>(factory.put()));
    if (FAILED(hr)) return hr;
    return factory->CreateInstance(outer, riid, object);
  });
}

TALD_COM_API void CoFreeUnusedLibrariesEx(DWORD, DWORD) {
  Guarded([&] {
    std::vector<HMODULE> unused;
    {
      Activation& activation = TheActivation();
      std::lock_guard lock(activation.mutex);
      for (auto it = activation.servers.begin(); it != activation.servers.end();) {
        if (it->second.can_unload_now && it->second.can_unload_now() == S_OK) {
          unused.push_back(it->second.module);
          activation.known.clear();
          it = activation.servers.erase(it);
        } else {
          ++it;
        }
      }
    }
    for (HMODULE module : unused) FreeLibrary(module);
  });
}

TALD_COM_API void CoFreeUnusedLibraries() { CoFreeUnusedLibrariesEx(0, 0); }
