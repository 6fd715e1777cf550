// ComPtr<T>: owns one reference to a COM interface.
#pragma once

#include <cstddef>
#include <utility>

#include "varnholt/identity.h"

namespace tald {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  ComPtr(T* raw) : p_(raw) {
    if (p_) p_->AddRef();
  }  // NOLINT(google-explicit-constructor): takes a new reference
  ComPtr(const ComPtr& other) : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ~ComPtr() { Reset(); }

  ComPtr& operator=(const ComPtr& other) {  // NOLINT(bugprone-unhandled-self-assignment): copy and swap
    ComPtr(other).Swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr(std::move(other)).Swap(*this);
    return *this;
  }
  ComPtr& operator=(T* raw) {
    ComPtr(raw).Swap(*this);
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // Takes over a reference the caller already owns.
  static ComPtr Adopt(T* raw) {
    ComPtr result;
    result.p_ = raw;
    return result;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // The out slot for a call that hands out a reference: releases the held one first.
  T** put() {
    Reset();
    return &p_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

  T* Detach() { return std::exchange(p_, nullptr); }
  void Reset() {
    if (T* old = std::exchange(p_, nullptr)) old->Release();
  }
  void Swap(ComPtr& other) noexcept { std::swap(p_, other.p_); }

  // Hands a new reference to an [out] parameter; a null out pointer is E_POINTER.
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = p_;
    if (p_) p_->AddRef();
    return S_OK;
  }

  // Asks for another interface; null when the object is null or lacks it.
  template <class U>
  ComPtr<U> Query() const {
    ComPtr<U> result;
    if (p_) p_->QueryInterface(iid_of<U>, result.put_void());
    return result;
  }
  template <class U>
  HRESULT QueryTo(U** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!p_) return E_NOINTERFACE;
    return p_->QueryInterface(iid_of<U>, reinterpret_cast<void**>(out));
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

// Asks any interface pointer for U; null when it is null or lacks U.
template <class U, class T>
ComPtr<U> QueryOf(T* object) {
  ComPtr<U> result;
  if (object) object->QueryInterface(iid_of<U>, result.put_void());
  return result;
}

// True when both pointers reach the same COM object (the same IUnknown).
template <class A, class B>
bool SameObject(A* a, B* b) {
  if (!a || !b) return static_cast<void*>(a) == static_cast<void*>(b);
  return QueryOf<IUnknown>(a).get() == QueryOf<IUnknown>(b).get();
}

}  // namespace tald
