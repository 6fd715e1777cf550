// BString: owns one BSTR. A null BSTR is the empty text. Making one of a text that can't be allocated throws
// std::bad_alloc, as a standard string does, so that no text is ever taken for empty because memory ran out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "com.h"
#include "kvcore/barrier.h"
#include "kvcore/case_fold.h"

namespace tald {

class String;

class BString {
 public:
  BString() = default;
  BString(std::u16string_view text) : b_(Made(text)) {}  // NOLINT(google-explicit-constructor)
  BString(const char16_t* text) : BString(std::u16string_view(text ? text : u"")) {}  // NOLINT
  BString(const BString& other) : b_(Made(other.view())) {}
  explicit BString(const String& text);
  // The string resource `id` of `module`; empty when it has none.
  BString(UINT id, HMODULE module);
  BString(BString&& other) noexcept : b_(std::exchange(other.b_, nullptr)) {}
  ~BString() { ::SysFreeString(b_); }

  BString& operator=(const BString& other) {
    if (this != &other) BString(other).Swap(*this);
    return *this;
  }
  BString& operator=(BString&& other) noexcept {
    BString(std::move(other)).Swap(*this);
    return *this;
  }
  BString& operator=(std::u16string_view text) {
    BString(text).Swap(*this);
    return *this;
  }

  // Takes over a BSTR the caller owns.
  static BString Adopt(BSTR raw) {
    BString result;
    result.b_ = raw;
    return result;
  }
  // A copy of a BSTR the caller keeps; embedded nulls and all.
  static BString CopyOf(const OLECHAR* raw) {
    return BString(raw ? std::u16string_view(platform::u16(raw), ::SysStringLen(const_cast<BSTR>(raw)))
                       : std::u16string_view());
  }

  BSTR get() const { return b_; }
  // The out slot for a call that hands out a BSTR: frees the held one first.
  BSTR* operator&() {
    Clear();
    return &b_;
  }
  BSTR Detach() { return std::exchange(b_, nullptr); }
  void Clear() { ::SysFreeString(std::exchange(b_, nullptr)); }
  void Swap(BString& other) noexcept { std::swap(b_, other.b_); }

  size_t size() const { return b_ ? ::SysStringLen(b_) : 0; }
  bool empty() const { return size() == 0; }
  std::u16string_view view() const { return {b_ ? platform::u16(b_) : u"", size()}; }
  std::u16string str() const { return std::u16string(view()); }

  // Hands a new copy to an [out] BSTR; a null out pointer is E_POINTER.
  HRESULT CopyTo(BSTR* out) const {
    if (!out) return E_POINTER;
    *out = Allocate(view());
    return (*out || empty()) ? S_OK : E_OUTOFMEMORY;
  }

  // Below, equal to or above zero; letters of every cased script compare without their case.
  int CompareNoCase(std::u16string_view other) const { return tald::CompareNoCase(view(), other); }

  friend bool operator==(const BString& a, const BString& b) { return a.view() == b.view(); }
  friend bool operator==(const BString& a, std::u16string_view b) { return a.view() == b; }
  friend bool operator==(const BString& a, const char16_t* b) { return a.view() == std::u16string_view(b ? b : u""); }
  // Orders by code units, as keys of sorted containers.
  friend bool operator<(const BString& a, const BString& b) { return a.view() < b.view(); }

  // A new BSTR of the text, null when it can't be allocated.
  static BSTR Allocate(std::u16string_view text) {
    if (text.empty()) return ::SysAllocStringLen(nullptr, 0);
    return ::SysAllocStringLen(platform::ole(text.data()), static_cast<UINT>(text.size()));
  }
  // The same, throwing std::bad_alloc instead of answering null for a text that isn't empty.
  static BSTR Made(std::u16string_view text) {
    BSTR made = Allocate(text);
    if (!made && !text.empty()) throw OutOfMemory();
    return made;
  }

 private:
  BSTR b_ = nullptr;
};

// The text of a BSTR without copying it; a null BSTR is empty.
inline std::u16string_view View(const OLECHAR* b) {
  return b ? std::u16string_view(platform::u16(b), ::SysStringLen(const_cast<BSTR>(b))) : std::u16string_view();
}

namespace detail {
template <size_t N>
struct FixedText {
  char16_t chars[N];
  consteval FixedText(const char16_t (&text)[N]) {  // NOLINT(google-explicit-constructor)
    for (size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
};

// The layout of a BSTR (byte length, then the text and its terminator) in static storage.
template <size_t N>
struct StaticBstr {
  uint32_t bytes;
  char16_t text[N];
};

template <FixedText T>
struct BstrConstant {
  static constexpr StaticBstr<sizeof(T.chars) / sizeof(char16_t)> value = [] {
    constexpr size_t n = sizeof(T.chars) / sizeof(char16_t);
    StaticBstr<n> b{};
    b.bytes = static_cast<uint32_t>((n - 1) * sizeof(char16_t));
    for (size_t i = 0; i < n; ++i) b.text[i] = T.chars[i];
    return b;
  }();
};
}  // namespace detail

// The BSTR constant of a text known at compile time: lives as long as the program, never freed.
template <detail::FixedText T>
BSTR StaticBstr() {
  return platform::ole(const_cast<char16_t*>(detail::BstrConstant<T>::value.text));
}

inline namespace literals {
// u"Name"_bstr: a BSTR constant that lives as long as the program and is never freed.
template <detail::FixedText T>
BSTR operator""_bstr() {
  return StaticBstr<T>();
}
}  // namespace literals

}  // namespace tald
