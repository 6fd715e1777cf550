// Object<T>: joins a class to tald::Unknown.
//
// A class lists the interfaces it answers, in the order QueryInterface tests them:
//   using Interfaces = Answers<IGPSequence, IXMLSerialize, IClone>;
// It may inherit more than it answers. It names itself with kClassName and, when it is in a class table, gives
// its identifier as kClsid; there its name is also the class part of its ProgID.
#pragma once

#include <concepts>
#include <new>
#include <type_traits>

#include "kvcore/com_ptr.h"
#include "frame/unknown.h"

namespace tald {

template <class... I>
struct Answers {};

namespace detail {
template <class T>
concept HasClsid = requires {
  T::kClsid;
};
// A class may look at a request before its list does: S_FALSE goes on to the list, any other answer is final.
template <class T>
concept ScreensInterfaces = requires(T& object, REFIID riid, void** out) {
  { object.ScreenInterface(riid, out) } -> std::same_as<HRESULT>;
};
}  // namespace detail

template <class T>
class Object final : public Unknown, public T {
 public:
  template <class... Args>
  explicit Object(IUnknown* outer, Args&&... args) : Unknown(outer), T(std::forward<Args>(args)...) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    return ForwardQueryInterface(riid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ForwardAddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return ForwardRelease(); }

  // A class whose root answers another name than its ProgID's gives it as kRootName.
  const char16_t* ClassName() const override {
    if constexpr (requires { T::kRootName; }) {
      return T::kRootName;
    } else {
      return T::kClassName;
    }
  }

  HRESULT GetClassCLSID(CLSID* clsid) const override {
    if constexpr (detail::HasClsid<T>) {
      if (!clsid) return E_POINTER;
      *clsid = T::kClsid;
      return S_OK;
    } else {
      return Unknown::GetClassCLSID(clsid);
    }
  }

 private:
  HRESULT QueryOwnInterface(REFIID riid, void** out) override {
    if constexpr (detail::ScreensInterfaces<T>) {
      const HRESULT screened = T::ScreenInterface(riid, out);
      if (screened != S_FALSE) return screened;
    }
    return Find(typename T::Interfaces{}, riid, out);
  }

  template <class... I>
  HRESULT Find(Answers<I...>, REFIID riid, void** out) {
    IUnknown* found = nullptr;
    const auto test = [&]<class J>(J* self) {
      if (IsEqualGUID(riid, iid_of<J>)) found = self;
      return found != nullptr;
    };
    (test(static_cast<I*>(this)) || ...);  // the first match, in the listed order
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    *out = found;
    return S_OK;
  }
};

// A new, unaggregated object of class T with one reference, handed out as interface I.
// Null only when memory runs out or construction throws.
template <class T, class I, class... Args>
ComPtr<I> New(Args&&... args) {
  Object<T>* object = nullptr;
  try {
    object = new Object<T>(nullptr, std::forward<Args>(args)...);
  } catch (...) {
    return nullptr;
  }
  ComPtr<I> result;
  object->InnerUnknown()->QueryInterface(iid_of<I>, result.put_void());
  object->InnerUnknown()->Release();
  return result;
}

}  // namespace tald
