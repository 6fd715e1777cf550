#include "frame/object_map.h"

#include <bit>
#include <limits>

namespace tald {

namespace {
constexpr size_t kEmpty = std::numeric_limits<size_t>::max();
}

ObjectMap::ObjectMap(std::span<const ClassEntry> entries) : entries_(entries) {
  factories_.reserve(entries.size());
  for (const ClassEntry& entry : entries) {
    if (entry.kind == FactoryKind::kSingleton) {
      factories_.push_back(new SingletonClassFactory(entry.construct));
      singletons_.push_back(factories_.size() - 1);
    } else {
      factories_.push_back(new ClassFactory(entry.construct));
    }
  }
  // Twice as many buckets as classes, a power of two, at least 16: lookups stay constant-time.
  buckets_.assign(std::max<size_t>(16, std::bit_ceil(2 * entries.size())), kEmpty);
  const size_t mask = buckets_.size() - 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t slot = entries[i].clsid->Data1 & mask;
    while (buckets_[slot] != kEmpty) slot = (slot + 1) & mask;
    buckets_[slot] = i;
  }
}

ObjectMap::~ObjectMap() {
  for (IClassFactory* factory : factories_) factory->Release();
}

const ClassEntry* ObjectMap::Find(REFCLSID clsid) const {
  const size_t mask = buckets_.size() - 1;
  for (size_t slot = clsid.Data1 & mask;; slot = (slot + 1) & mask) {
    const size_t index = buckets_[slot];
    if (index == kEmpty) return nullptr;
    if (IsEqualGUID(*entries_[index].clsid, clsid)) return &entries_[index];
  }
}

HRESULT ObjectMap::GetClassObject(REFCLSID clsid, REFIID riid, void** out) const {
  if (!out) return E_POINTER;
  const ClassEntry* entry = Find(clsid);
  if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
  return factories_[static_cast<size_t>(entry - entries_.data())]->QueryInterface(riid, out);
}

HRESULT ObjectMap::CanUnloadNow() const {
  for (size_t index : singletons_) {
    ComPtr<ISingleton> singleton;
    if (SUCCEEDED(factories_[index]->QueryInterface(iid_of<ISingleton>, singleton.put_void()))) {
      singleton->ReleaseThreadInstance();
    }
  }
  return ModuleLockCount.load(std::memory_order_acquire) > 0 ? S_FALSE : S_OK;
}

}  // namespace tald
