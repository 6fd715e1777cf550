// tald::Unknown: the root of every COM object of a library built on the frame.
//
// An object has a non-delegating inner unknown with its own reference count and a
// controlling unknown (the outer object when aggregated, else the inner one) to which
// all its interfaces forward. The root also answers IUnknown and the IClassID tear-off.
#pragma once

#include <atomic>

#include "com.h"
#include "varnholt/frame.h"

namespace tald {

// Live objects plus server locks of this library; DllCanUnloadNow reads it.
extern std::atomic<LONG> ModuleLockCount;

class Unknown {
 public:
  explicit Unknown(IUnknown* outer);
  virtual ~Unknown();
  Unknown(const Unknown&) = delete;
  Unknown& operator=(const Unknown&) = delete;

  IUnknown* InnerUnknown() { return &inner_; }
  IUnknown* ControllingUnknown() const { return controlling_; }
  ULONG RefCount() const { return refs_.load(std::memory_order_acquire); }

  virtual const char16_t* ClassName() const { return u"Unknown"; }
  // The root writes nothing: only classes with an identifier override it.
  virtual HRESULT GetClassCLSID(CLSID* clsid) const;
  virtual void FinalRelease() {}

 protected:
  // The class's own interface list: stores an AddRef'd sub-object or answers E_NOINTERFACE.
  virtual HRESULT QueryOwnInterface(REFIID riid, void** out) = 0;

  ULONG ForwardAddRef() { return outer_ ? outer_->AddRef() : InternalAddRef(); }
  ULONG ForwardRelease() { return outer_ ? outer_->Release() : InternalRelease(); }
  HRESULT ForwardQueryInterface(REFIID riid, void** out) {
    return outer_ ? outer_->QueryInterface(riid, out) : InternalQueryInterface(riid, out);
  }

 private:
  struct Inner final : IUnknown {
    explicit Inner(Unknown* owner) : owner(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
      return owner->InternalQueryInterface(riid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return owner->InternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner->InternalRelease(); }
    Unknown* owner;
  };

  HRESULT InternalQueryInterface(REFIID riid, void** out);
  ULONG InternalAddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  ULONG InternalRelease();

  Inner inner_{this};
  IUnknown* outer_;
  IUnknown* controlling_;
  std::atomic<ULONG> refs_{1};
};

}  // namespace tald
