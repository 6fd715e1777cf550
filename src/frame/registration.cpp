#include "frame/registration.h"

#include <string>
#include <vector>

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald {

namespace {

using platform::ole;
using platform::u16;

constexpr CATID kCatidProgrammable = "{40FC6ED5-2438-11CF-A3DB-080036F12502}"_guid;
constexpr int kVersion = 1;

std::u16string GuidText(const GUID& id) {
  OLECHAR buffer[40] = {};
  ::StringFromGUID2(id, buffer, 40);
  return std::u16string(u16(buffer));
}

std::u16string Decimal(int value) {
  std::u16string text;
  for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

// An open registry key, closed when it goes out of scope.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_) ::RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  bool Create(HKEY parent, const std::u16string& path) {
    return ::RegCreateKeyExW(parent, ole(path.c_str()), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                             nullptr, &key_, nullptr) == ERROR_SUCCESS;
  }
  bool Open(HKEY parent, const std::u16string& path) {
    return ::RegOpenKeyExW(parent, ole(path.c_str()), 0, KEY_ALL_ACCESS, &key_) == ERROR_SUCCESS;
  }
  // A string value; a null name is the key's own (default) value.
  bool Set(const char16_t* name, const std::u16string& value) const {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(char16_t));
    return ::RegSetValueExW(key_, name ? ole(name) : nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            bytes) == ERROR_SUCCESS;
  }
  // Creates `sub` below this key and sets its default value.
  bool SetSub(const std::u16string& sub, const std::u16string& value) const {
    Key child;
    return child.Create(key_, sub) && child.Set(nullptr, value);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool DeleteTree(HKEY parent, const std::u16string& path) {
  {
    Key key;
    if (!key.Open(parent, path)) return false;
    for (;;) {
      OLECHAR name[MAX_PATH + 1] = {};
      DWORD length = MAX_PATH + 1;
      if (::RegEnumKeyExW(key.get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      if (!DeleteTree(key.get(), std::u16string(u16(name), length))) break;
    }
  }
  return ::RegDeleteKeyW(parent, ole(path.c_str())) == ERROR_SUCCESS;
}

// The module's full file name; empty when it can't be had in full.
std::u16string ModuleFileName(HMODULE module) {
  std::vector<OLECHAR> buffer(32768);
  const DWORD length = ::GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (length == 0 || length >= buffer.size()) return {};
  return std::u16string(u16(buffer.data()), length);
}

HRESULT WithCategoryManager(const CLSID& clsid, const CATID& category, bool add) {
  ComPtr<ICatRegister> manager;
  const HRESULT created =
      ::CoCreateInstance(kStdComponentCategoriesMgr, nullptr, CLSCTX_ALL, iid_of<ICatRegister>, manager.put_void());
  if (FAILED(created)) return created;
  CATID list[1] = {category};
  return add ? manager->RegisterClassImplCategories(clsid, 1, list)
             : manager->UnRegisterClassImplCategories(clsid, 1, list);
}

bool IsRegistered(const CLSID& clsid) {
  LPOLESTR registered = nullptr;
  if (FAILED(::ProgIDFromCLSID(clsid, &registered))) return false;
  ::CoTaskMemFree(registered);
  return true;
}

// Clears whatever registration of `clsid` exists, under any library prefix.
bool RemoveClassRegistration(const std::u16string& name, const CLSID& clsid) {
  const size_t dot = name.find(u'.');
  const std::u16string class_part = dot == std::u16string::npos ? name : name.substr(dot + 1);
  LPOLESTR registered = nullptr;
  if (FAILED(::ProgIDFromCLSID(clsid, &registered))) return true;
  const std::u16string progid(u16(registered));
  ::CoTaskMemFree(registered);
  const size_t prefix_end = progid.find(u'.');
  if (prefix_end == std::u16string::npos) return true;
  const std::u16string prefix = progid.substr(0, prefix_end);
  {
    Key classes;
    if (!classes.Open(HKEY_CLASSES_ROOT, u"CLSID")) return false;
    if (!DeleteTree(classes.get(), GuidText(clsid))) return false;
  }
  if (!DeleteTree(HKEY_CLASSES_ROOT, prefix + u"." + class_part)) return false;
  return DeleteTree(HKEY_CLASSES_ROOT, prefix + u"." + class_part + u"." + Decimal(kVersion));
}

const char16_t* ThreadingText(ThreadingModel model) {
  switch (model) {
    case ThreadingModel::kFree:
      return u"Free";
    case ThreadingModel::kBoth:
      return u"Both";
    case ThreadingModel::kApartment:
      break;
  }
  return u"Apartment";
}

bool RegisterClassKeys(const ClassEntry& entry, const RegistrationInfo& info) {
  const std::u16string progid = std::u16string(info.progid_prefix) + u"." + entry.name;
  const std::u16string versioned = progid + u"." + Decimal(kVersion);
  const std::u16string clsid = GuidText(*entry.clsid);
  const std::u16string class_path = u"CLSID\\" + clsid;

  RemoveClassRegistration(progid, *entry.clsid);
  const std::u16string file = ModuleFileName(info.module);
  if (file.empty()) return false;
  {
    Key class_key;
    Key server;
    if (!class_key.Create(HKEY_CLASSES_ROOT, class_path) || !class_key.Set(nullptr, progid)) return false;
    if (!server.Create(class_key.get(), u"InprocServer32") || !server.Set(nullptr, file) ||
        !server.Set(u"ThreadingModel", ThreadingText(entry.threading))) {
      return false;
    }
  }
  {
    Key key;
    if (!key.Create(HKEY_CLASSES_ROOT, progid) || !key.Set(nullptr, progid) || !key.SetSub(u"CLSID", clsid) ||
        !key.SetSub(u"CurVer", versioned)) {
      return false;
    }
  }
  {
    Key key;
    if (!key.Create(HKEY_CLASSES_ROOT, versioned) || !key.Set(nullptr, progid) || !key.SetSub(u"CLSID", clsid)) {
      return false;
    }
  }
  Key class_key;
  return class_key.Create(HKEY_CLASSES_ROOT, class_path) && class_key.SetSub(u"VersionIndependentProgID", progid) &&
         class_key.SetSub(u"ProgID", versioned) &&
         (!info.type_library || class_key.SetSub(u"TypeLib", GuidText(*info.type_library))) &&
         SUCCEEDED(WithCategoryManager(*entry.clsid, kCatidProgrammable, true));
}

}  // namespace

HRESULT RegisterClasses(std::span<const ClassEntry> entries, const RegistrationInfo& info) {
  try {
    for (const ClassEntry& entry : entries) {
      if (!RegisterClassKeys(entry, info)) return SELFREG_E_CLASS;
      for (const CATID* category : entry.categories) {
        if (category && FAILED(WithCategoryManager(*entry.clsid, *category, true))) return E_FAIL;
      }
    }
    return S_OK;
  }
  CATCH_RETURN()
}

HRESULT UnregisterClasses(std::span<const ClassEntry> entries, const RegistrationInfo& info) {
  try {
    for (const ClassEntry& entry : entries) {
      // A class that isn't registered has nothing to withdraw, its categories included.
      if (!IsRegistered(*entry.clsid)) continue;
      for (const CATID* category : entry.categories) {
        if (category && FAILED(WithCategoryManager(*entry.clsid, *category, false))) return E_FAIL;
      }
      if (!RemoveClassRegistration(std::u16string(info.progid_prefix) + u"." + entry.name, *entry.clsid)) {
        return SELFREG_E_CLASS;
      }
    }
    return S_OK;
  }
  CATCH_RETURN()
}

}  // namespace tald
