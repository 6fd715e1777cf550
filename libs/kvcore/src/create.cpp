// Object creation with per-thread kept factories, class identifier texts, categories and the log.
#include "kvcore/create.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "kvcore/string.h"

namespace tald {

namespace {

using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

// A factory kept for one thread, with a reference on the library whose code it is.
struct KeptFactory {
  std::thread::id thread;
  CLSID clsid;
  ComPtr<IClassFactory> factory;
  HMODULE library;
};

// The kept factories of every thread, in one table: a thread-local one would need a destructor at
// thread exit, and the runtime keeps a library that registers one loaded until then.
class KeptFactories {
 public:
  KeptFactories() = default;
  KeptFactories(const KeptFactories&) = delete;
  KeptFactories& operator=(const KeptFactories&) = delete;
  // At unload the table is empty (DllCanUnloadNow flushed it); at process exit the libraries it
  // refers to may be gone already, so what is left is never called again. It stays reachable until the
  // process ends, which takes it back, so that a leak check at exit doesn't count it.
  ~KeptFactories() {
    if (!kept_.empty()) new (left_at_exit) std::vector<KeptFactory>(std::move(kept_));
    destroyed = true;
  }

  // Set when the table is gone at process exit: a client's exit handler that still creates objects or lets go
  // of the libraries then finds no table rather than a destroyed one.
  static inline bool destroyed = false;
  // Where no destructor runs.
  alignas(std::vector<KeptFactory>) static inline std::byte left_at_exit[sizeof(std::vector<KeptFactory>)];

  ComPtr<IClassFactory> Find(REFCLSID clsid) {
    const std::thread::id thread = std::this_thread::get_id();
    std::lock_guard guard(lock_);
    for (const KeptFactory& kept : kept_) {
      if (kept.thread == thread && SameGuid(kept.clsid, clsid)) return kept.factory;
    }
    return nullptr;
  }
  // Keeping is only a saving: with no memory for it, the factory and the library reference go.
  void Keep(REFCLSID clsid, ComPtr<IClassFactory> factory, HMODULE library) noexcept {
    try {
      std::lock_guard guard(lock_);
      kept_.push_back({std::this_thread::get_id(), clsid, std::move(factory), library});
    } catch (const std::bad_alloc&) {
      factory.Reset();
      ::FreeLibrary(library);
    }
  }
  // Every thread's: a thread that has ended cannot flush its own.
  void Flush() {
    std::vector<KeptFactory> kept;
    {
      std::lock_guard guard(lock_);
      kept.swap(kept_);
    }
    for (KeptFactory& entry : kept) {
      entry.factory.Reset();  // before its library may go
      ::FreeLibrary(entry.library);
    }
  }

 private:
  std::mutex lock_;
  std::vector<KeptFactory> kept_;
};

KeptFactories* Kept() {
  static KeptFactories kept;
  return KeptFactories::destroyed ? nullptr : &kept;
}

std::u16string GuidText(REFGUID guid) {
  char16_t text[40] = {};
  const int n = ::StringFromGUID2(guid, platform::ole(text), 40);
  return n > 1 ? std::u16string(text, static_cast<size_t>(n - 1)) : std::u16string();
}

// The registered in-process server library of a class, or empty.
std::u16string InprocServerPath(REFCLSID clsid) {
  const std::u16string key_name = u"CLSID\\" + GuidText(clsid) + u"\\InprocServer32";
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, platform::ole(key_name.c_str()), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return {};
  }
  std::u16string path(size_t{MAX_PATH} * 4, u'\0');
  DWORD type = 0;
  DWORD bytes = static_cast<DWORD>(path.size() * sizeof(char16_t));
  const LSTATUS status = ::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(path.data()), &bytes);
  ::RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return {};
  path.resize(std::min<size_t>(bytes / sizeof(char16_t), path.size()));
  while (!path.empty() && path.back() == u'\0') path.pop_back();
  return path;
}

// When `factory` is what the class's registered library hands out (and not a class object registered
// at run time), a new reference on that library; else null.
HMODULE LibraryServing(REFCLSID clsid, IClassFactory* factory) {
  const std::u16string path = InprocServerPath(clsid);
  if (path.empty() || !::GetModuleHandleW(platform::ole(path.c_str()))) return nullptr;  // not what COM loaded
  HMODULE library = ::LoadLibraryW(platform::ole(path.c_str()));
  if (!library) return nullptr;
  auto entry = ::GetProcAddress(library, "DllGetClassObject");
  GetClassObjectFunction get_class_object = nullptr;
  static_assert(sizeof(entry) == sizeof(get_class_object));
  std::memcpy(&get_class_object, &entry, sizeof(entry));
  ComPtr<IClassFactory> own;
  if (get_class_object && SUCCEEDED(get_class_object(clsid, iid_of<IClassFactory>, own.put_void())) &&
      SameObject(own.get(), factory)) {
    return library;
  }
  own.Reset();
  ::FreeLibrary(library);
  return nullptr;
}

KvLogSink g_log_sink = nullptr;

}  // namespace

HRESULT KvCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  KeptFactories* const table = Kept();
  if (const ComPtr<IClassFactory> kept = table ? table->Find(clsid) : nullptr) {
    const HRESULT hr = kept->CreateInstance(outer, iid, out);
    if (FAILED(hr)) *out = nullptr;
    return hr;
  }
  ComPtr<IClassFactory> factory;
  if (const HRESULT hr = ::CoGetClassObject(clsid, context, nullptr, iid_of<IClassFactory>, factory.put_void());
      FAILED(hr)) {
    return hr;
  }
  const HRESULT hr = factory->CreateInstance(outer, iid, out);
  if (FAILED(hr)) {
    *out = nullptr;
    return hr;
  }
  if ((context & CLSCTX_INPROC_SERVER) && table) {
    HMODULE library = nullptr;
    try {
      library = LibraryServing(clsid, factory.get());
    } catch (const std::bad_alloc&) {  // finding the library is only for keeping its factory
    }
    if (library) table->Keep(clsid, std::move(factory), library);
  }
  return hr;
}

void KvFlushClassCache() {
  if (KeptFactories* const table = Kept()) table->Flush();
}

HRESULT TALD_CLSIDFromString(std::u16string_view text, CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID{};
  std::u16string_view digits = text;
  if (digits.size() == 38 && digits.front() == u'{' && digits.back() == u'}') digits = digits.substr(1, 36);
  auto hex = [](char16_t c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  };
  bool valid = digits.size() == 36;
  uint8_t bytes[16] = {};
  for (size_t i = 0, b = 0; valid && i < digits.size();) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      valid = digits[i++] == u'-';
      continue;
    }
    const int high = hex(digits[i]);
    const int low = hex(digits[i + 1]);
    valid = high >= 0 && low >= 0;
    bytes[b++] = static_cast<uint8_t>(high * 16 + low);
    i += 2;
  }
  if (valid) {
    clsid->Data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
    clsid->Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    clsid->Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(clsid->Data4, bytes + 8, 8);
    return S_OK;
  }
  const std::u16string progid(text);
  if (!progid.empty() && SUCCEEDED(::CLSIDFromProgID(platform::ole(progid.c_str()), clsid))) return S_OK;
  *clsid = CLSID{};
  return CO_E_CLASSSTRING;
}

void KvSetLogSink(KvLogSink sink) { g_log_sink = sink; }

void LogOIDConversionError(int64_t id) {
  const std::u16string line = Formatted(u"Object id %lld does not fit in 32 bits", id);
  if (g_log_sink) {
    g_log_sink(line);
  } else {
    std::fprintf(stderr, "%s\n", ToUtf8(line).c_str());
  }
}

CategoryMgr::CategoryMgr(REFGUID category) {
  ComPtr<ICatInformation> information;
  if (FAILED(KvCreateInstance(kStdComponentCategoriesMgr, information))) return;
  CATID implemented[] = {category};
  information->EnumClassesOfCategories(1, implemented, static_cast<ULONG>(-1), nullptr, classes_.put());
}

int CategoryMgr::CreateNext(REFIID iid, void** out) {
  if (!out) return 0;
  *out = nullptr;
  while (classes_) {
    CLSID clsid{};
    ULONG fetched = 0;
    if (classes_->Next(1, &clsid, &fetched) != S_OK || fetched != 1) {
      classes_.Reset();
      break;
    }
    if (SUCCEEDED(KvCreateInstance(clsid, nullptr, 23, iid, out))) return 1;
  }
  return 0;
}

}  // namespace tald
