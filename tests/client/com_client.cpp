/*
 * Loads a built library, calls its entry points by name, reads keys and text from the class
 * registry, and plays the outer object of an aggregate. LibraryFile turns a bare name into the
 * platform's file name, and both the loading and the loaded check go through it, so they ask about
 * the same file. Failures come back as null, an empty optional, false or a COM error code, which
 * leaves the verdict to the calling test.
 */
#include "com_client.h"

#include <vector>

namespace tald::test {

using platform::ole;
using platform::u16;

std::u16string LibraryFile(const char16_t* name) {
#ifdef _WIN32
  return std::u16string(name) + u".dll";
#else
  std::u16string path(u"" VARNHOLT_LIBRARY_DIR);
  return path + u"/lib" + name + u".so";
#endif
}

Library::Library(const char16_t* name) : handle_(::LoadLibraryW(ole(LibraryFile(name).c_str()))) {}

Library::~Library() {
  if (handle_) ::FreeLibrary(handle_);
}

void* Library::Proc(const char* entry) const {
  return handle_ ? reinterpret_cast<void*>(::GetProcAddress(handle_, entry)) : nullptr;
}

HRESULT Library::Call(const char* entry) const {
  using Entry = HRESULT(STDAPICALLTYPE*)();
  auto* proc = reinterpret_cast<Entry>(Proc(entry));
  // A library that did not load and an entry it does not export look alike here: both give
  // E_NOTIMPL.
  return proc ? proc() : E_NOTIMPL;
}

bool IsLoaded(const char16_t* name) { return ::GetModuleHandleW(ole(LibraryFile(name).c_str())) != nullptr; }

std::u16string GuidText(const GUID& id) {
  OLECHAR buffer[40] = {};
  ::StringFromGUID2(id, buffer, 40);
  return std::u16string(u16(buffer));
}

std::optional<std::u16string> RegistryText(const std::u16string& key, const char16_t* name) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, ole(key.c_str()), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = 0;
  DWORD size = 0;
  std::optional<std::u16string> result;
  if (::RegQueryValueExW(opened, name ? ole(name) : nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      type == REG_SZ) {
    // The size is in bytes, and registry text may be stored without its terminator, so one zeroed
    // unit is added: 8 bytes give a buffer of 5 units.
    std::vector<char16_t> buffer(size / sizeof(char16_t) + 1, u'\0');
    if (::RegQueryValueExW(opened, name ? ole(name) : nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                           &size) == ERROR_SUCCESS) {
      result = std::u16string(buffer.data());
    }
  }
  ::RegCloseKey(opened);
  return result;
}

bool RegistryKeyExists(const std::u16string& key) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, ole(key.c_str()), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  ::RegCloseKey(opened);
  return true;
}

HRESULT Outer::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualGUID(riid, iid_of<IUnknown>)) {
    *out = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  if (!inner) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return inner->QueryInterface(riid, out);
}

}  // namespace tald::test
