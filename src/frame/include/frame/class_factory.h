// The two kinds of class factory: a new object per request, or one object per thread.
#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "com.h"
#include "frame/unknown.h"
#include "varnholt/frame.h"

namespace tald {

// Builds a new object of one class on the frame; throws when construction fails.
using Constructor = Unknown* (*)(IUnknown* outer);

class ClassFactory : public IClassFactory {
 public:
  explicit ClassFactory(Constructor construct) : construct_(construct) {}
  virtual ~ClassFactory() = default;
  ClassFactory(const ClassFactory&) = delete;
  ClassFactory& operator=(const ClassFactory&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 protected:
  // Runs the constructor under the barrier: E_OUTOFMEMORY, E_FAIL or S_OK with the object.
  HRESULT Construct(IUnknown* outer, Unknown** object) const;

 private:
  Constructor construct_;
  std::atomic<ULONG> refs_{1};
};

class SingletonClassFactory final : public ClassFactory, public ISingleton {
 public:
  using ClassFactory::ClassFactory;
  ~SingletonClassFactory() override;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ClassFactory::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return ClassFactory::Release(); }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override;
  HRESULT STDMETHODCALLTYPE ReleaseThreadInstance() override;

 private:
  struct Holder {
    Unknown* instance;
    ULONG snapshot;  // the instance's count right after construction: the map's own reference
  };
  std::mutex lock_;
  std::unordered_map<DWORD, Holder> instances_;  // keyed by thread identifier alone
};

}  // namespace tald
