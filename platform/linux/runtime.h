// What the files of the Linux runtime share: interface identifiers, a reference
// holder, a small object base and UTF-16 helpers. Nothing here is exported.
#pragma once

#include <atomic>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "com.h"

namespace tald::runtime {

// The entry points answer a code, never an exception: running out of memory while one works gives its
// out-of-memory answer, and so does the rare other failure of the standard library (a lock it can't take).
template <class Result, class Body>
Result Guarded(Result out_of_memory, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return out_of_memory;
  }
}
template <class Body>
void Guarded(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

consteval GUID Guid(const char (&text)[39]) {
  auto hex = [&](int first, int count) {
    uint32_t value = 0;
    for (int i = first; i < first + count; ++i) {
      const char c = text[i];
      value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
  };
  GUID id{hex(1, 8), static_cast<uint16_t>(hex(10, 4)), static_cast<uint16_t>(hex(15, 4)), {}};
  id.Data4[0] = static_cast<uint8_t>(hex(20, 2));
  id.Data4[1] = static_cast<uint8_t>(hex(22, 2));
  for (int i = 0; i < 6; ++i) id.Data4[2 + i] = static_cast<uint8_t>(hex(25 + 2 * i, 2));
  return id;
}

template <class I>
inline constexpr GUID kIid = I::has_no_identifier;
template <>
inline constexpr GUID kIid<IUnknown> = Guid("{00000000-0000-0000-C000-000000000046}");
template <>
inline constexpr GUID kIid<IClassFactory> = Guid("{00000001-0000-0000-C000-000000000046}");
template <>
inline constexpr GUID kIid<IErrorInfo> = Guid("{1CF2B120-547D-101B-8E65-08002B2BD119}");
template <>
inline constexpr GUID kIid<ICreateErrorInfo> = Guid("{22F03340-547D-101B-8E65-08002B2BD119}");
template <>
inline constexpr GUID kIid<ICatRegister> = Guid("{0002E012-0000-0000-C000-000000000046}");
template <>
inline constexpr GUID kIid<ICatInformation> = Guid("{0002E013-0000-0000-C000-000000000046}");
template <>
inline constexpr GUID kIid<IEnumGUID> = Guid("{0002E000-0000-0000-C000-000000000046}");

// Owns one reference; the runtime's own counterpart of a smart pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* adopted) : p_(adopted) {}
  Ref(const Ref& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ~Ref() { Reset(); }
  Ref& operator=(Ref other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  static Ref Share(T* raw) {
    if (raw) raw->AddRef();
    return Ref(raw);
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  T** put() {
    Reset();
    return &p_;
  }
  T* Detach() { return std::exchange(p_, nullptr); }
  void Reset() {
    if (T* old = std::exchange(p_, nullptr)) old->Release();
  }

 private:
  T* p_ = nullptr;
};

// A heap object of the runtime answering the interfaces I...; it starts with one reference.
template <class... I>
class Object : public I... {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualGUID(riid, kIid<IUnknown>)) {
      *out = static_cast<First*>(this);
    } else {
      const auto test = [&]<class J>(J* self) {
        if (IsEqualGUID(riid, kIid<J>)) *out = self;
        return *out != nullptr;
      };
      (test(static_cast<I*>(this)) || ...);
    }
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

// Hands `object` (one reference, ours) out as `riid`.
template <class T>
HRESULT HandOut(Ref<T> object, REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!object) return E_OUTOFMEMORY;
  return object->QueryInterface(riid, out);
}

// ---- text ----------------------------------------------------------------

inline std::u16string_view View(const OLECHAR* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}
std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);
char16_t FoldCase(char16_t c);
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

// A new BSTR holding `text`; null when memory runs out.
BSTR NewBstr(std::u16string_view text);
// A CoTaskMem copy of `text` with its terminator.
OLECHAR* NewTaskString(std::u16string_view text);

std::u16string GuidText(REFGUID id);

}  // namespace tald::runtime

namespace tald::runtime {

// ---- OLE dates -------------------------------------------------------------

struct DateParts {
  int year, month, day, hour, minute, second, day_of_week;
};
inline constexpr double kFirstDate = -657434.0;  // 1 January 100
inline constexpr double kEndDate = 2958466.0;    // 1 January 10000
// The date's calendar parts, rounded to the second; false outside the valid range.
bool SplitDate(double date, DateParts* parts);
// The date of calendar parts, rolling over days, hours and minutes past their end.
double JoinDate(int year, int month, int day, int hour, int minute, int second);
// US English forms: "M/D/YYYY h:mm:ss AM", the date or the time alone where the other is empty.
std::u16string FormatDate(double date);
bool ParseDate(std::u16string_view text, double* date);

}  // namespace tald::runtime

namespace tald::runtime {
// A REG_SZ value below HKEY_CLASSES_ROOT (null name: the key's default); empty when absent.
bool ReadClassesText(const std::u16string& path, const OLECHAR* name, std::u16string* text);
// Counts the registry's changes: what was read from it holds while the count stays.
uint64_t RegistryChanges();
bool ParseGuid(std::u16string_view text, GUID* id);
}  // namespace tald::runtime

namespace tald::runtime {
inline constexpr CLSID kStdComponentCategoriesMgr = Guid("{0002E005-0000-0000-C000-000000000046}");
// The class object of the built-in component categories manager.
HRESULT GetCategoriesClassObject(REFIID riid, void** out);
}  // namespace tald::runtime
