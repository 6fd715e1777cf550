// Modules as the system names them: an HMODULE is the library's load address.
// Libraries built on the frame announce themselves and their string table from a
// static initialiser, the Linux counterpart of a DLL's entry point.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "runtime.h"

using namespace tald::runtime;

namespace {

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct AttachedModule {
  std::u16string path;
  // Borrowed from the library, not copied: the table must stay in place until TaldDetachModule
  // removes the entry.
  const TaldResourceString* strings;
  size_t count;
};

// The mutex guards both maps. A library can stand in either or both: attached is filled through
// TaldAttachModule, loaded by LoadLibraryW.
struct Modules {
  std::mutex mutex;
  std::map<uintptr_t, AttachedModule> attached;  // by load address
  std::map<uintptr_t, void*> loaded;             // LoadLibraryW's handles by load address
};

Modules& TheModules() {
  static Modules* modules = new Modules;  // libraries detach from static destructors of their own
  return *modules;
}

thread_local DWORD t_last_error = 0;

std::u16string AbsolutePath(const char* path) {
  // realpath fails for a path that doesn't exist, and the name is then kept as given; null becomes
  // empty text.
  char resolved[PATH_MAX];
  return Utf16(path && realpath(path, resolved) ? resolved : (path ? path : ""));
}

// The load address of a library dlopen handed out.
HMODULE BaseOf(void* handle) {
  // l_ld points at the library's dynamic section, an address inside its mapping, from which dladdr
  // finds the base. l_addr wouldn't do: it is the offset from the linked addresses, which is 0 for
  // an executable linked at a fixed address.
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  Dl_info info{};
  if (!dladdr(map->l_ld, &info)) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

HMODULE ExecutableModule() {
  // Found once and kept, since the executable isn't unloaded; the handle from dlopen is left open.
  static HMODULE executable = BaseOf(dlopen(nullptr, RTLD_LAZY));
  return executable;
}

std::u16string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return Utf16(std::string_view(path, static_cast<size_t>(length)));
}

// The file of a module; empty when the address is no module's.
std::u16string PathOf(HMODULE module) {
  // Takes the modules mutex itself, so a caller must not hold it: std::mutex isn't recursive.
  if (!module || module == ExecutableModule()) return ExecutablePath();
  {
    Modules& modules = TheModules();
    std::lock_guard lock(modules.mutex);
    const auto found = modules.attached.find(reinterpret_cast<uintptr_t>(module));
    if (found != modules.attached.end()) return found->second.path;
  }
  Dl_info info{};
  // dladdr accepts an address anywhere in a library; comparing with the base keeps a pointer into
  // the middle from passing as a module.
  if (!dladdr(module, &info) || info.dli_fbase != module) return {};
  return AbsolutePath(info.dli_fname);
}

}  // namespace

TALD_COM_API HMODULE TaldAttachModule(const void* address_inside, const TaldResourceString* strings, size_t count) {
  return Guarded(HMODULE{}, [&]() -> HMODULE {
    Dl_info info{};
    if (!dladdr(address_inside, &info)) return nullptr;
    Modules& modules = TheModules();
    std::lock_guard lock(modules.mutex);
    // address_inside can be any address in the library, as dladdr turns it into the base.
    // Attaching the same base again replaces the entry.
    modules.attached[reinterpret_cast<uintptr_t>(info.dli_fbase)] = {AbsolutePath(info.dli_fname), strings, count};
    return static_cast<HMODULE>(info.dli_fbase);
  });
}

TALD_COM_API void TaldDetachModule(HMODULE module) {
  Guarded([&] {
    Modules& modules = TheModules();
    std::lock_guard lock(modules.mutex);
    modules.attached.erase(reinterpret_cast<uintptr_t>(module));
  });
}

TALD_COM_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size) {
  return Guarded(DWORD{0}, [&]() -> DWORD {
    const std::u16string path = PathOf(module);
    if (path.empty()) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    if (!file_name || size == 0) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    // The system's rule: a name that doesn't fit is cut to size - 1 characters and the size answered.
    if (path.size() >= size) {
      // Room for the null counts: with size 10, a path of 10 or more characters yields 9 of them
      // and a null, and the answer is 10. A nonzero answer below size thus means the whole path.
      std::memcpy(file_name, path.data(), (size - 1) * sizeof(OLECHAR));
      file_name[size - 1] = 0;
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return size;
    }
    std::memcpy(file_name, path.c_str(), (path.size() + 1) * sizeof(OLECHAR));
    return static_cast<DWORD>(path.size());
  });
}

TALD_COM_API HMODULE GetModuleHandleW(LPCWSTR module_name) {
  return Guarded(HMODULE{}, [&]() -> HMODULE {
    if (!module_name) return ExecutableModule();
    void* handle = dlopen(Utf8(View(module_name)).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    HMODULE base = BaseOf(handle);
    dlclose(handle);  // NOLOAD still counted a reference
    return base;
  });
}

TALD_COM_API HMODULE LoadLibraryW(LPCWSTR file_name) {
  return Guarded(HMODULE{}, [&]() -> HMODULE {
    if (!file_name) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    // dlopen runs before the lock is taken, because static initialisers in the library may call
    // TaldAttachModule, which locks the same mutex.
    void* handle = dlopen(Utf8(View(file_name)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    HMODULE base = BaseOf(handle);
    Modules& modules = TheModules();
    std::lock_guard lock(modules.mutex);
    // Loading a library again returns the same dlopen handle with one more reference, so one entry
    // serves repeated loads.
    modules.loaded[reinterpret_cast<uintptr_t>(base)] = handle;
    return base;
  });
}

TALD_COM_API BOOL FreeLibrary(HMODULE module) {
  return Guarded(BOOL{FALSE}, [&]() -> BOOL {
    Modules& modules = TheModules();
    void* handle = nullptr;
    {
      std::lock_guard lock(modules.mutex);
      const auto found = modules.loaded.find(reinterpret_cast<uintptr_t>(module));
      if (found == modules.loaded.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
      }
      handle = found->second;
    }
    // Outside the lock: the library's static destructors detach it.
    dlclose(handle);
    // The library stays mapped while other references remain, and the entry must stay for their
    // FreeLibrary calls. Once dladdr no longer reports this base, it goes.
    Dl_info info{};
    if (!dladdr(module, &info) || info.dli_fbase != module) {
      std::lock_guard lock(modules.mutex);
      modules.loaded.erase(reinterpret_cast<uintptr_t>(module));
    }
    return TRUE;
  });
}

TALD_COM_API void* GetProcAddress(HMODULE module, const char* name) {
  return Guarded(static_cast<void*>(nullptr), [&]() -> void* {
    if (!name) return nullptr;
    void* handle = nullptr;
    if (!module || module == ExecutableModule()) {
      // This handle searches the executable, the libraries loaded at start and those opened with
      // RTLD_GLOBAL. LoadLibraryW opens with RTLD_LOCAL, so its libraries need the handle kept in
      // loaded.
      handle = dlopen(nullptr, RTLD_LAZY);
    } else {
      Modules& modules = TheModules();
      std::lock_guard lock(modules.mutex);
      const auto found = modules.loaded.find(reinterpret_cast<uintptr_t>(module));
      if (found != modules.loaded.end()) handle = found->second;
    }
    if (!handle) {
      // A module loaded otherwise: reach it by its file without loading it again.
      const std::u16string path = PathOf(module);
      if (path.empty()) return nullptr;
      handle = dlopen(Utf8(path).c_str(), RTLD_LAZY | RTLD_NOLOAD);
      if (!handle) return nullptr;
      void* proc = dlsym(handle, name);
      // Gives back the reference NOLOAD added; the library is still held by whoever loaded it, so
      // proc stays valid.
      dlclose(handle);
      return proc;
    }
    void* proc = dlsym(handle, name);
    if (!proc) SetLastError(127);  // ERROR_PROC_NOT_FOUND
    return proc;
  });
}

TALD_COM_API BOOL DisableThreadLibraryCalls(HMODULE) { return TRUE; }

TALD_COM_API INT LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, INT capacity) {
  return Guarded(INT{0}, [&]() -> INT {
    if (!buffer) return 0;
    // Will point into the library's own table and is used after the lock is gone, so the module
    // must stay loaded until the call returns.
    const OLECHAR* text = nullptr;
    {
      Modules& modules = TheModules();
      std::lock_guard lock(modules.mutex);
      const auto found = modules.attached.find(reinterpret_cast<uintptr_t>(module));
      if (found != modules.attached.end()) {
        for (size_t i = 0; i < found->second.count; ++i) {
          // The search runs through to the end, so of two entries with the same id the last one
          // counts.
          if (found->second.strings[i].id == id) text = found->second.strings[i].text;
        }
      }
    }
    if (!text) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      if (capacity > 0) buffer[0] = 0;
      return 0;
    }
    const auto length = static_cast<INT>(View(text).size());
    if (capacity == 0) {
      // The caller receives a read-only pointer to the text itself.
      const OLECHAR* pointer = text;
      std::memcpy(buffer, &pointer, sizeof pointer);
      return length;
    }
    if (capacity < 0) return 0;
    // One place is kept for the null: a text of 12 characters and a capacity of 8 give 7
    // characters and the answer 7.
    const INT copied = std::min(length, capacity - 1);
    std::memcpy(buffer, text, static_cast<size_t>(copied) * sizeof(OLECHAR));
    buffer[copied] = 0;
    return copied;
  });
}

TALD_COM_API DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }
TALD_COM_API DWORD GetLastError() { return t_last_error; }
TALD_COM_API void SetLastError(DWORD code) { t_last_error = code; }

// The runtime speaks US English only.
TALD_COM_API LANGID GetUserDefaultUILanguage() { return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US); }
TALD_COM_API LCID GetUserDefaultLCID() { return MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT); }
TALD_COM_API LCID GetThreadLocale() { return GetUserDefaultLCID(); }
