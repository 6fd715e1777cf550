/*
 * Creates COM objects on request, either a fresh one per call or one cached per calling thread.
 * Both paths go through Construct, which turns exceptions into HRESULTs, then query the new object
 * for the requested interface and settle the construction reference. The plain factory gives that
 * reference up, while the singleton factory keeps it in a map guarded by its mutex until
 * ReleaseThreadInstance or the factory's destructor drops it.
 */
#include "frame/class_factory.h"

#include "kvcore/barrier.h"

namespace tald {

HRESULT ClassFactory::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualGUID(riid, iid_of<IUnknown>) || IsEqualGUID(riid, iid_of<IClassFactory>)) {
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG ClassFactory::AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

ULONG ClassFactory::Release() {
  // Acquire-release makes every thread's earlier use of the factory visible before the delete; the
  // relaxed increment suffices because its caller already holds a reference.
  const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) delete this;
  return left;
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  if (lock) {
    ModuleLockCount.fetch_add(1, std::memory_order_acq_rel);
  } else {
    ModuleLockCount.fetch_sub(1, std::memory_order_acq_rel);
  }
  return S_OK;
}

HRESULT ClassFactory::Construct(IUnknown* outer, Unknown** object) const {
  return Barrier([&] {
    *object = construct_(outer);
    // A constructor that returns null without throwing is reported as out of memory.
    return *object ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out) {
  if (!out) return E_POINTER;
  // An outer object must ask for IUnknown, since it needs the inner unknown, whose construction
  // reference passes to it below.
  if (outer && !IsEqualGUID(riid, iid_of<IUnknown>)) return CLASS_E_NOAGGREGATION;
  Unknown* object = nullptr;
  if (const HRESULT hr = Construct(outer, &object); FAILED(hr)) return hr;
  if (outer) {
    *out = object->InnerUnknown();
    return S_OK;
  }
  const HRESULT hr = object->InnerUnknown()->QueryInterface(riid, out);
  if (FAILED(hr)) {
    delete object;  // nobody else has seen it
    return hr;
  }
  // Drops the construction reference: a count of 1 rises to 2 in the query and returns to 1, the
  // caller's.
  object->InnerUnknown()->Release();
  return hr;
}

// The library is going: the factory's reference on every thread's instance goes with it, so that
// instances whose threads never asked to unload don't outlive it unreleased.
SingletonClassFactory::~SingletonClassFactory() {
  for (auto& [thread, held] : instances_) held.instance->InnerUnknown()->Release();
}

HRESULT SingletonClassFactory::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualGUID(riid, iid_of<ISingleton>)) {
    *out = static_cast<ISingleton*>(this);
    AddRef();
    return S_OK;
  }
  // IUnknown is answered by the base, so identity queries give the same pointer.
  return ClassFactory::QueryInterface(riid, out);
}

HRESULT SingletonClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out) {
  return Barrier([&]() -> HRESULT {
    if (!out) return E_POINTER;
    std::unique_lock guard(lock_);
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    const DWORD thread = ::GetCurrentThreadId();
    if (auto found = instances_.find(thread); found != instances_.end()) {
      return found->second.instance->InnerUnknown()->QueryInterface(riid, out);
    }
    Unknown* instance = nullptr;
    if (const HRESULT hr = Construct(nullptr, &instance); FAILED(hr)) return hr;
    // Read before the query, so the caller's reference is not counted.
    const ULONG snapshot = instance->RefCount();
    const HRESULT hr = instance->InnerUnknown()->QueryInterface(riid, out);
    if (FAILED(hr)) {
      // Unlocked first, because the release can run the instance's destructor.
      guard.unlock();
      instance->InnerUnknown()->Release();
      return hr;
    }
    try {
      instances_.emplace(thread, Holder{instance, snapshot});
    } catch (...) {
      // Not cached: the caller keeps the only reference besides ours, which we drop.
      guard.unlock();
      instance->InnerUnknown()->Release();
    }
    return hr;
  });
}

HRESULT SingletonClassFactory::ReleaseThreadInstance() {
  return Barrier([&]() -> HRESULT {
    Unknown* instance = nullptr;
    {
      std::lock_guard guard(lock_);
      auto found = instances_.find(::GetCurrentThreadId());
      // With a snapshot of 1, one outside reference makes the count 2 and the instance stays
      // cached; S_OK comes back either way.
      if (found == instances_.end() || found->second.instance->RefCount() != found->second.snapshot) return S_OK;
      instance = found->second.instance;
      instances_.erase(found);
    }
    instance->InnerUnknown()->Release();
    return S_OK;
  });
}

}  // namespace tald
