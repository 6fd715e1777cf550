// The class table of a library and the class objects it hands out.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "frame/class_factory.h"
#include "frame/object.h"

namespace tald {

enum class FactoryKind { kPlain, kSingleton };
enum class ThreadingModel { kApartment, kFree, kBoth };

struct ClassEntry {
  const CLSID* clsid;
  const char16_t* name;  // the class part of the ProgID
  FactoryKind kind;
  Constructor construct;
  std::array<const CATID*, 5> categories{};
  ThreadingModel threading = ThreadingModel::kApartment;
};

template <class T>
Unknown* Construct(IUnknown* outer) {
  return new Object<T>(outer);
}

// One table row: the class's identifier, its ProgID name (the class's kClassName) and how it is made.
template <class T>
constexpr ClassEntry Plain(std::array<const CATID*, 5> categories = {}) {
  return {&T::kClsid, T::kClassName, FactoryKind::kPlain, &Construct<T>, categories};
}
template <class T>
constexpr ClassEntry Singleton(std::array<const CATID*, 5> categories = {}) {
  return {&T::kClsid, T::kClassName, FactoryKind::kSingleton, &Construct<T>, categories};
}

// The factories of a class table, made at load and released at unload.
class ObjectMap {
 public:
  explicit ObjectMap(std::span<const ClassEntry> entries);
  ~ObjectMap();
  ObjectMap(const ObjectMap&) = delete;
  ObjectMap& operator=(const ObjectMap&) = delete;

  std::span<const ClassEntry> entries() const { return entries_; }

  // DllGetClassObject: the factory's answer, or CLASS_E_CLASSNOTAVAILABLE with out untouched.
  HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** out) const;

  // DllCanUnloadNow: drops this thread's unshared singletons, then S_OK when nothing is alive.
  HRESULT CanUnloadNow() const;

 private:
  const ClassEntry* Find(REFCLSID clsid) const;

  std::span<const ClassEntry> entries_;
  std::vector<IClassFactory*> factories_;  // one per entry, the map's reference
  std::vector<size_t> buckets_;            // open addressing over entry indices, npos when empty
  std::vector<size_t> singletons_;
};

}  // namespace tald
