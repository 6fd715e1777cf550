// The standard component categories manager over the registry's layout:
//   Component Categories\{catid}, value "409" (the LCID in hex): the description
//   CLSID\{clsid}\Implemented Categories\{catid} and ...\Required Categories\{catid}
#include <cstdio>
#include <new>
#include <vector>

#include "runtime.h"

using namespace tald::runtime;

namespace {

constexpr HRESULT kNoCategory = static_cast<HRESULT>(0x80040160u);     // CAT_E_CATIDNOEXIST
constexpr HRESULT kNoDescription = static_cast<HRESULT>(0x80040161u);  // CAT_E_NODESCRIPTION
constexpr ULONG kAny = static_cast<ULONG>(-1);                         // a list not to check

// An open registry key, closed at the end of its scope.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  bool Open(const std::u16string& path) {
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS;
  }
  bool Create(const std::u16string& path) {
    return RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &key_, nullptr) == ERROR_SUCCESS;
  }
  HKEY get() const { return key_; }

  std::vector<std::u16string> SubKeys() const {
    std::vector<std::u16string> names;
    for (DWORD i = 0;; ++i) {
      OLECHAR name[MAX_PATH + 1];
      DWORD length = MAX_PATH + 1;
      if (RegEnumKeyExW(key_, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    return names;
  }

 private:
  HKEY key_ = nullptr;
};

std::u16string CategoryPath(REFCATID catid) { return u"Component Categories\\" + GuidText(catid); }
std::u16string ClassPath(REFCLSID clsid, const char16_t* list) { return u"CLSID\\" + GuidText(clsid) + u"\\" + list; }

std::u16string LcidName(LCID lcid) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", lcid);
  return Utf16(buffer);
}

// The identifiers among the subkeys of `path`; empty when it is missing.
std::vector<GUID> GuidsBelow(const std::u16string& path) {
  std::vector<GUID> ids;
  Key key;
  if (!key.Open(path)) return ids;
  for (const std::u16string& name : key.SubKeys()) {
    GUID id{};
    if (ParseGuid(name, &id)) ids.push_back(id);
  }
  return ids;
}

bool Contains(const std::vector<GUID>& ids, REFGUID id) {
  for (const GUID& each : ids) {
    if (IsEqualGUID(each, id)) return true;
  }
  return false;
}

class GuidEnumerator final : public Object<IEnumGUID> {
 public:
  explicit GuidEnumerator(std::vector<GUID> ids, size_t position = 0) : ids_(std::move(ids)), next_(position) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG count, GUID* items, ULONG* fetched) override {
    if (!items || (!fetched && count != 1)) return E_POINTER;
    ULONG given = 0;
    while (given < count && next_ < ids_.size()) items[given++] = ids_[next_++];
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const size_t left = ids_.size() - next_;
    next_ += std::min<size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumGUID** clone) override {
    if (!clone) return E_POINTER;
    *clone = new (std::nothrow) GuidEnumerator(ids_, next_);
    return *clone ? S_OK : E_OUTOFMEMORY;
  }

 private:
  std::vector<GUID> ids_;
  size_t next_;
};

HRESULT Enumerate(std::vector<GUID> ids, IEnumGUID** result) {
  if (!result) return E_INVALIDARG;
  *result = new (std::nothrow) GuidEnumerator(std::move(ids));
  return *result ? S_OK : E_OUTOFMEMORY;
}

class CategoriesManager final : public Object<ICatRegister, ICatInformation> {
 public:
  // ---- ICatRegister
  HRESULT STDMETHODCALLTYPE RegisterCategories(ULONG count, CATEGORYINFO infos[]) override {
    if (count && !infos) return E_POINTER;
    return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
      for (ULONG i = 0; i < count; ++i) {
        Key key;
        if (!key.Create(CategoryPath(infos[i].catid))) return E_FAIL;
        const std::u16string description(View(infos[i].szDescription).substr(0, 127));
        const std::u16string name = LcidName(infos[i].lcid);
        if (RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(description.c_str()),
                           static_cast<DWORD>((description.size() + 1) * sizeof(OLECHAR))) != ERROR_SUCCESS) {
          return E_FAIL;
        }
      }
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE UnRegisterCategories(ULONG count, CATID catids[]) override {
    if (count && !catids) return E_POINTER;
    for (ULONG i = 0; i < count; ++i) RegDeleteKeyW(HKEY_CLASSES_ROOT, CategoryPath(catids[i]).c_str());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID catids[]) override {
    return AddToList(clsid, u"Implemented Categories", count, catids);
  }
  HRESULT STDMETHODCALLTYPE UnRegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID catids[]) override {
    return RemoveFromList(clsid, u"Implemented Categories", count, catids);
  }
  HRESULT STDMETHODCALLTYPE RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID catids[]) override {
    return AddToList(clsid, u"Required Categories", count, catids);
  }
  HRESULT STDMETHODCALLTYPE UnRegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID catids[]) override {
    return RemoveFromList(clsid, u"Required Categories", count, catids);
  }

  // ---- ICatInformation
  HRESULT STDMETHODCALLTYPE EnumCategories(LCID, IEnumCATEGORYINFO** result) override {
    if (result) *result = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetCategoryDesc(REFCATID catid, LCID lcid, LPWSTR* description) override {
    if (!description) return E_INVALIDARG;
    *description = nullptr;
    Key key;
    if (!key.Open(CategoryPath(catid))) return kNoCategory;
    std::u16string text;
    if (!ReadClassesText(CategoryPath(catid), LcidName(lcid).c_str(), &text) &&
        !ReadClassesText(CategoryPath(catid), u"409", &text)) {
      return kNoDescription;
    }
    *description = NewTaskString(text);
    return *description ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE EnumClassesOfCategories(ULONG implemented_count, const CATID implemented[],
                                                    ULONG required_count, const CATID required[],
                                                    IEnumCLSID** result) override {
    if (!result) return E_INVALIDARG;
    *result = nullptr;
    if ((implemented_count != kAny && implemented_count && !implemented) ||
        (required_count != kAny && required_count && !required)) {
      return E_POINTER;
    }
    return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
      std::vector<GUID> classes;
      for (const GUID& clsid : GuidsBelow(u"CLSID")) {
        if (IsClassOfCategories(clsid, implemented_count, implemented, required_count, required) == S_OK) {
          classes.push_back(clsid);
        }
      }
      return Enumerate(std::move(classes), result);
    });
  }
  // S_OK when the class implements one of `implemented` and requires nothing beyond `required`.
  HRESULT STDMETHODCALLTYPE IsClassOfCategories(REFCLSID clsid, ULONG implemented_count, const CATID implemented[],
                                                ULONG required_count, const CATID required[]) override {
    return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
      if (implemented_count != kAny && implemented_count != 0) {  // an empty list checks nothing, as the system does
        if (!implemented) return E_POINTER;
        const std::vector<GUID> own = GuidsBelow(ClassPath(clsid, u"Implemented Categories"));
        bool any = false;
        for (ULONG i = 0; i < implemented_count && !any; ++i) any = Contains(own, implemented[i]);
        if (!any) return S_FALSE;
      }
      if (required_count != kAny) {
        if (required_count && !required) return E_POINTER;
        const std::vector<GUID> allowed(required, required + required_count);
        for (const GUID& needed : GuidsBelow(ClassPath(clsid, u"Required Categories"))) {
          if (!Contains(allowed, needed)) return S_FALSE;
        }
      }
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE EnumImplCategoriesOfClass(REFCLSID clsid, IEnumCATID** result) override {
    return Enumerate(GuidsBelow(ClassPath(clsid, u"Implemented Categories")), result);
  }
  HRESULT STDMETHODCALLTYPE EnumReqCategoriesOfClass(REFCLSID clsid, IEnumCATID** result) override {
    return Enumerate(GuidsBelow(ClassPath(clsid, u"Required Categories")), result);
  }

 private:
  static HRESULT AddToList(REFCLSID clsid, const char16_t* list, ULONG count, const CATID catids[]) {
    if (count && !catids) return E_POINTER;
    for (ULONG i = 0; i < count; ++i) {
      Key key;
      if (!key.Create(ClassPath(clsid, list) + u"\\" + GuidText(catids[i]))) return E_FAIL;
    }
    return S_OK;
  }
  // The list's key goes with its last entry.
  static HRESULT RemoveFromList(REFCLSID clsid, const char16_t* list, ULONG count, const CATID catids[]) {
    if (count && !catids) return E_POINTER;
    const std::u16string path = ClassPath(clsid, list);
    for (ULONG i = 0; i < count; ++i) RegDeleteKeyW(HKEY_CLASSES_ROOT, (path + u"\\" + GuidText(catids[i])).c_str());
    Key key;
    if (key.Open(path) && key.SubKeys().empty()) RegDeleteKeyW(HKEY_CLASSES_ROOT, path.c_str());
    return S_OK;
  }
};

class CategoriesFactory final : public Object<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return HandOut(Ref<ICatRegister>(new (std::nothrow) CategoriesManager), riid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

}  // namespace

namespace tald::runtime {

HRESULT GetCategoriesClassObject(REFIID riid, void** out) {
  return HandOut(Ref<IClassFactory>(new (std::nothrow) CategoriesFactory), riid, out);
}

}  // namespace tald::runtime
