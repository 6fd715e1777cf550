// The registry, kept in the process: three roots of keys whose names compare
// without regard to case, each with its values. Nothing is written to disk.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime.h"

using namespace tald::runtime;

namespace {

constexpr LSTATUS kKeyDeleted = 1018;  // ERROR_KEY_DELETED

// Counts changes to keys and values, bumped under the registry mutex but read without it through
// RegistryChanges. Setting a value to the data it already has counts too.
std::atomic<uint64_t> g_changes{0};
void Changed() { g_changes.fetch_add(1, std::memory_order_acq_rel); }

std::u16string Folded(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

// The bytes as given, with no conversion and no null added; a REG_SZ may lack its null, which
// ReadClassesText allows for.
struct Value {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// Shared between the parent's map and the open handles, so a deleted key lives on until its last
// handle closes. The deleted flag makes calls on such a handle, other than RegCloseKey, fail with
// kKeyDeleted.
struct Key {
  std::u16string name;
  std::map<std::u16string, std::shared_ptr<Key>> children;  // by folded name, so in the system's order
  std::map<std::u16string, Value> values;                   // by folded name; "" is the default value
  bool deleted = false;
};

// Maps handles to keys. The methods don't lock: callers hold mutex for as long as they use a key
// they got here, since it guards the contents of the keys as well.
class Registry {
 public:
  std::mutex mutex;

  // The key a handle stands for; null when the handle is unknown.
  std::shared_ptr<Key> Resolve(HKEY handle) {
    const auto id = reinterpret_cast<uintptr_t>(handle);
    if (id >= 0x80000000u && id <= 0x80000002u) return roots_[id - 0x80000000u];
    const auto found = handles_.find(id);
    return found == handles_.end() ? nullptr : found->second;
  }

  HKEY Open(std::shared_ptr<Key> key) {
    // Each open gets a handle of its own, even for the same key, and Close doesn't give numbers
    // back for reuse; the first is 0x1004.
    const uintptr_t id = next_handle_ += 4;
    handles_[id] = std::move(key);
    return reinterpret_cast<HKEY>(id);
  }

  bool Close(HKEY handle) { return handles_.erase(reinterpret_cast<uintptr_t>(handle)) > 0; }

  static bool IsRoot(HKEY handle) {
    const auto id = reinterpret_cast<uintptr_t>(handle);
    return id >= 0x80000000u && id <= 0x80000002u;
  }

 private:
  std::shared_ptr<Key> roots_[3] = {std::make_shared<Key>(), std::make_shared<Key>(), std::make_shared<Key>()};
  std::map<uintptr_t, std::shared_ptr<Key>> handles_;
  uintptr_t next_handle_ = 0x1000;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // outlives every static that may still close a key
  return *registry;
}

// The parts are views into path, so the text must outlive them. Empty parts are skipped: "\A\\B\"
// gives "A" and "B", and an empty path gives none, which leaves the callers at the key they
// started from.
std::vector<std::u16string_view> PathParts(const OLECHAR* path) {
  std::vector<std::u16string_view> parts;
  const std::u16string_view text = View(path);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(u'\\', start);
    if (end == std::u16string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Walks `path` below `key`; null when a part is missing.
// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
std::shared_ptr<Key> Find(std::shared_ptr<Key> key, const OLECHAR* path) {
  for (std::u16string_view part : PathParts(path)) {
    const auto found = key->children.find(Folded(part));
    if (found == key->children.end()) return nullptr;
    key = found->second;
  }
  return key;
}

std::u16string ValueName(const OLECHAR* name) { return Folded(View(name)); }

}  // namespace

TALD_COM_API LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD, LPWSTR, DWORD, REGSAM, void*, PHKEY result,
                                     DWORD* disposition) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    if (!result) return ERROR_INVALID_PARAMETER;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> current = registry.Resolve(key);
    if (!current) return ERROR_INVALID_HANDLE;
    if (current->deleted) return kKeyDeleted;
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    // Missing keys are created all along the path: with A present, "A\B\C" adds B and C and
    // reports REG_CREATED_NEW_KEY, though A was there.
    for (std::u16string_view part : PathParts(sub_key)) {
      std::shared_ptr<Key>& child = current->children[Folded(part)];
      if (!child) {
        child = std::make_shared<Key>();
        child->name = std::u16string(part);
        outcome = REG_CREATED_NEW_KEY;
        Changed();
      }
      current = child;
    }
    *result = registry.Open(current);
    if (disposition) *disposition = outcome;
    return ERROR_SUCCESS;
  });
}

TALD_COM_API LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD, REGSAM, PHKEY result) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    if (!result) return ERROR_INVALID_PARAMETER;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> parent = registry.Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    // Testing the starting key is enough: RegDeleteKeyW takes a deleted key out of its parent and
    // refuses one with children, so a walk from a live key can't reach a deleted one.
    if (parent->deleted) return kKeyDeleted;
    std::shared_ptr<Key> found = Find(parent, sub_key);
    if (!found) return ERROR_FILE_NOT_FOUND;
    *result = registry.Open(found);
    return ERROR_SUCCESS;
  });
}

TALD_COM_API LSTATUS RegCloseKey(HKEY key) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // A root has no entry in handles_ to erase; closing one succeeds and leaves it usable.
    if (Registry::IsRoot(key)) return ERROR_SUCCESS;
    return registry.Close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  });
}

TALD_COM_API LSTATUS RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    if (!data && size) return ERROR_INVALID_PARAMETER;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> target = registry.Resolve(key);
    if (!target) return ERROR_INVALID_HANDLE;
    if (target->deleted) return kKeyDeleted;
    Value& value = target->values[ValueName(name)];
    value.type = type;
    value.data.assign(data, data + size);
    Changed();
    return ERROR_SUCCESS;
  });
}

TALD_COM_API LSTATUS RegQueryValueExW(HKEY key, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    if (data && !size) return ERROR_INVALID_PARAMETER;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> source = registry.Resolve(key);
    if (!source) return ERROR_INVALID_HANDLE;
    if (source->deleted) return kKeyDeleted;
    const auto found = source->values.find(ValueName(name));
    if (found == source->values.end()) return ERROR_FILE_NOT_FOUND;
    const Value& value = found->second;
    const auto length = static_cast<DWORD>(value.data.size());
    if (type) *type = value.type;
    LSTATUS status = ERROR_SUCCESS;
    if (data) {
      // Nothing is copied into a buffer that is too small. For 10 bytes of data and *size 4, the
      // answer is ERROR_MORE_DATA with *size 10; with data null it is ERROR_SUCCESS and 10, so a
      // caller can ask for the size first.
      if (*size < length) {
        status = ERROR_MORE_DATA;
      } else if (length) {
        std::memcpy(data, value.data.data(), length);
      }
    }
    if (size) *size = length;
    return status;
  });
}

TALD_COM_API LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR sub_key) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> parent = registry.Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    if (parent->deleted) return kKeyDeleted;
    std::vector<std::u16string_view> parts = PathParts(sub_key);
    if (parts.empty()) return ERROR_ACCESS_DENIED;  // a key of its own handle or a root stays
    const std::u16string last = Folded(parts.back());
    parts.pop_back();
    for (std::u16string_view part : parts) {
      const auto found = parent->children.find(Folded(part));
      if (found == parent->children.end()) return ERROR_FILE_NOT_FOUND;
      parent = found->second;
    }
    const auto found = parent->children.find(last);
    if (found == parent->children.end()) return ERROR_FILE_NOT_FOUND;
    // A key with children is refused, so a tree has to be deleted from the leaves up.
    if (!found->second->children.empty()) return ERROR_ACCESS_DENIED;
    // Marked before the erase, which can free the key and makes found invalid. Handles still open
    // on it see the mark.
    found->second->deleted = true;
    parent->children.erase(found);
    Changed();
    return ERROR_SUCCESS;
  });
}

TALD_COM_API LSTATUS RegDeleteValueW(HKEY key, LPCWSTR name) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> target = registry.Resolve(key);
    if (!target) return ERROR_INVALID_HANDLE;
    if (target->deleted) return kKeyDeleted;
    // erase returns the number removed, so 0 means there was no such value, and the change count
    // stays as it was.
    if (!target->values.erase(ValueName(name))) return ERROR_FILE_NOT_FOUND;
    Changed();
    return ERROR_SUCCESS;
  });
}

TALD_COM_API LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* name_size, DWORD*, LPWSTR class_name,
                                   DWORD* class_size, FILETIME* last_write) {
  return Guarded(LSTATUS{ERROR_OUTOFMEMORY}, [&]() -> LSTATUS {
    if (!name || !name_size) return ERROR_INVALID_PARAMETER;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Key> parent = registry.Resolve(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    if (parent->deleted) return kKeyDeleted;
    if (index >= parent->children.size()) return ERROR_NO_MORE_ITEMS;
    // Children come in the order of their folded names. The index is a position, not a cursor:
    // once child 0 is deleted the next one is child 0, so a caller that deletes while enumerating
    // asks for 0 again.
    auto child = parent->children.begin();
    std::advance(child, index);
    const std::u16string& text = child->second->name;
    // *name_size counts characters with the null on the way in and without it on the way out:
    // "Shell" needs 6 and returns 5. When it is too small it stays as it was.
    if (text.size() + 1 > *name_size) return ERROR_MORE_DATA;
    std::memcpy(name, text.c_str(), (text.size() + 1) * sizeof(OLECHAR));
    *name_size = static_cast<DWORD>(text.size());
    if (class_name && class_size && *class_size) class_name[0] = 0;
    if (class_size) *class_size = 0;
    if (last_write) *last_write = {};
    return ERROR_SUCCESS;
  });
}

namespace tald::runtime {

// A caller that keeps something it read from the registry can compare two results: a different
// count means that keys or values were touched in between.
uint64_t RegistryChanges() { return g_changes.load(std::memory_order_acquire); }

bool ReadClassesText(const std::u16string& path, const OLECHAR* name, std::u16string* text) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0;
  DWORD size = 0;
  // The first query, without a buffer, learns type and size; anything but REG_SZ counts as not
  // found.
  bool found = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
  if (found) {
    // The extra character makes room for an odd byte count: 5 bytes need 5 / 2 + 1 = 3 characters.
    std::u16string buffer(size / sizeof(OLECHAR) + 1, u'\0');
    // The lock isn't held between the two queries, so the value may have grown. The query then
    // fails with the larger length in size, which is why the resize below is capped at the
    // buffer's own length.
    found = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_SUCCESS;
    buffer.resize(std::min<size_t>(buffer.size(), size / sizeof(OLECHAR)));
    while (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
    *text = buffer;
  }
  // Reached with or without a value, so the handle opened above doesn't stay behind in handles_.
  RegCloseKey(key);
  return found;
}

}  // namespace tald::runtime
