#include "frame/unknown.h"

#include <new>

#include "kvcore/bstring.h"

namespace tald {

std::atomic<LONG> ModuleLockCount{0};

namespace {

// IClassID for one object; a new one per request, holding the owner through its inner unknown.
class ClassIdTearOff final : public IClassID {
 public:
  explicit ClassIdTearOff(Unknown* owner) : owner_(owner) { owner_->InnerUnknown()->AddRef(); }
  ClassIdTearOff(const ClassIdTearOff&) = delete;
  ClassIdTearOff& operator=(const ClassIdTearOff&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    return owner_->InnerUnknown()->QueryInterface(riid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
      owner_->InnerUnknown()->Release();
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetCLSID(CLSID* clsid) override { return owner_->GetClassCLSID(clsid); }

  HRESULT STDMETHODCALLTYPE GetProgID(BSTR* progid) override {
    if (!progid) return E_POINTER;
    CLSID clsid{};
    if (FAILED(GetCLSID(&clsid))) return E_FAIL;
    LPOLESTR registered = nullptr;
    const HRESULT hr = ::ProgIDFromCLSID(clsid, &registered);
    if (FAILED(hr)) return hr;
    BSTR copy = ::SysAllocString(registered);
    ::CoTaskMemFree(registered);
    if (!copy) return E_OUTOFMEMORY;
    *progid = copy;
    return S_OK;
  }

 private:
  Unknown* owner_;
  std::atomic<ULONG> refs_{1};
};

}  // namespace

Unknown::Unknown(IUnknown* outer) : outer_(outer), controlling_(outer ? outer : &inner_) {
  ModuleLockCount.fetch_add(1, std::memory_order_acq_rel);
}

Unknown::~Unknown() { ModuleLockCount.fetch_sub(1, std::memory_order_acq_rel); }

HRESULT Unknown::GetClassCLSID(CLSID*) const { return S_OK; }

HRESULT Unknown::InternalQueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualGUID(riid, iid_of<IUnknown>)) {
    *out = &inner_;
    InternalAddRef();
    return S_OK;
  }
  if (QueryOwnInterface(riid, out) == S_OK) return S_OK;
  if (IsEqualGUID(riid, iid_of<IClassID>)) {
    auto* tear_off = new (std::nothrow) ClassIdTearOff(this);
    *out = tear_off;
    return tear_off ? S_OK : E_OUTOFMEMORY;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG Unknown::InternalRelease() {
  const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) {
    FinalRelease();
    delete this;
  }
  return left;
}

}  // namespace tald
