// What the tests need to act as a COM client of the built libraries.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "com.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/identity.h"

namespace tald::test {

// COM for the calling thread, apartment-threaded as the classes are registered.
class Apartment {
 public:
  Apartment() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~Apartment() {
    if (SUCCEEDED(hr_)) ::CoUninitialize();
  }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  HRESULT result() const { return hr_; }

 private:
  HRESULT hr_;
};

// The file of a built library ("Varnholt", "VarnholtHost") as the loader wants it.
std::u16string LibraryFile(const char16_t* name);

// A library loaded for the test, unloaded (one reference) at the end.
class Library {
 public:
  explicit Library(const char16_t* name);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  HMODULE handle() const { return handle_; }
  // An exported entry point without arguments, e.g. "taldDllRegisterServer".
  HRESULT Call(const char* entry) const;
  void* Proc(const char* entry) const;

 private:
  HMODULE handle_ = nullptr;
};

// True while the named library is loaded in this process.
bool IsLoaded(const char16_t* name);

std::u16string GuidText(const GUID& id);

// The registry under HKEY_CLASSES_ROOT; null name is a key's default value.
std::optional<std::u16string> RegistryText(const std::u16string& key, const char16_t* name = nullptr);
bool RegistryKeyExists(const std::u16string& key);

// An outer object for aggregation tests: it holds the inner unknown and answers
// every interface other than IUnknown by asking the inner object.
class Outer final : public IUnknown {
 public:
  Outer() = default;
  Outer(const Outer&) = delete;
  Outer& operator=(const Outer&) = delete;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }  // lives on the test's stack

  ComPtr<IUnknown> inner;
  std::atomic<ULONG> refs{1};
};

}  // namespace tald::test

namespace tald::test {

// A new object of a registered class, asked for I; null when creation fails.
template <class I>
ComPtr<I> Create(const CLSID& clsid) {
  ComPtr<I> result;
  ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<I>, result.put_void());
  return result;
}

}  // namespace tald::test

namespace tald::test {

// A test double's COM plumbing: answers each listed interface, counts its references and
// deletes itself at the last release.
template <class... I>
class Stub : public I... {
 public:
  Stub() = default;
  Stub(const Stub&) = delete;
  Stub& operator=(const Stub&) = delete;
  virtual ~Stub() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualGUID(riid, iid_of<IUnknown>)) *out = static_cast<IUnknown*>(static_cast<First*>(this));
    ((!*out && IsEqualGUID(riid, iid_of<I>) ? void(*out = static_cast<I*>(this)) : void()), ...);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  using First = std::tuple_element_t<0, std::tuple<I...>>;
  std::atomic<ULONG> refs_{1};
};

// A new double with its first reference, handed out as interface J.
template <class T, class J, class... Args>
ComPtr<J> MakeStub(Args&&... args) {
  return ComPtr<J>::Adopt(static_cast<J*>(new T(std::forward<Args>(args)...)));
}

}  // namespace tald::test
