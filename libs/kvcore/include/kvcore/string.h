// String: a UTF-16 text owned by value, with the operations the classes use on names and messages.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "com.h"
#include "kvcore/case_fold.h"
#include "kvcore/format.h"

namespace tald {

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
class String {
 public:
  String() = default;
  String(std::u16string_view text) : text_(text) {}           // NOLINT(google-explicit-constructor)
  String(std::u16string text) : text_(std::move(text)) {}     // NOLINT(google-explicit-constructor)
  String(const char16_t* text) : text_(text ? text : u"") {}  // NOLINT(google-explicit-constructor)
  // A null-terminated system text; for a BSTR with embedded nulls use String(View(bstr)).
  template <class C>
  requires std::same_as<C, OLECHAR> &&(!std::same_as<C, char16_t>)String(const C* text)
      : String(platform::u16(text)) {}  // NOLINT(google-explicit-constructor)
  explicit String(const BString& text);

  int32_t Length() const { return static_cast<int32_t>(text_.size()); }
  // An empty String has a byte length below 2.
  int32_t ByteLength() const { return Length() * 2; }
  bool IsEmpty() const { return text_.empty(); }
  std::u16string_view view() const { return text_; }
  const std::u16string& str() const { return text_; }
  const char16_t* c_str() const { return text_.c_str(); }
  operator std::u16string_view() const { return text_; }  // NOLINT(google-explicit-constructor)
  char16_t operator[](int32_t index) const { return text_[static_cast<size_t>(index)]; }

  // A new BSTR that the caller owns (null when memory runs out).
  BSTR MakeBSTR() const;

  // Below, equal to or above zero as this text orders before, with or after the other, code unit by
  // code unit; CompareNoCase folds both first (Latin, Greek, Cyrillic and other cased scripts).
  int Compare(std::u16string_view other) const;
  int CompareNoCase(std::u16string_view other) const;

  // The first position of `what` from `start` on, or -1.
  int32_t Find(std::u16string_view what, int32_t start = 0) const;
  int32_t Find(char16_t what, int32_t start = 0) const;
  int32_t FindNoCase(std::u16string_view what, int32_t start = 0) const;

  // Parts; counts and positions out of range are clipped. A count of -1 runs to the end.
  String Left(int32_t count) const;
  String Right(int32_t count) const;
  String Mid(int32_t start, int32_t count = -1) const;

  // Replaces every occurrence of `what` (not empty) and answers how many there were.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  int32_t Replace(std::u16string_view what, std::u16string_view with);
  // Removes white space (space, tab, line breaks, vertical tab, form feed) or the given characters.
  String& TrimLeft(std::u16string_view characters = u" \t\r\n\v\f");
  String& TrimRight(std::u16string_view characters = u" \t\r\n\v\f");
  String& Trim() { return TrimRight().TrimLeft(); }

  void Empty() { text_.clear(); }
  String& operator+=(std::u16string_view text) {
    text_ += text;
    return *this;
  }
  String& operator+=(char16_t c) {
    text_ += c;
    return *this;
  }
  friend String operator+(String a, std::u16string_view b) { return a += b; }

  // See FormatText and FormatMessageText: the format text may come from a message file.
  template <class... Args>
  String& Format(std::u16string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    text_ = FormatText(format, list);
    return *this;
  }
  template <class... Args>
  String& FormatMessage(std::u16string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    text_ = FormatMessageText(format, list);
    return *this;
  }

  // The string resource `id` of `module`; false (and empty) when it has none.
  bool LoadString(UINT id, HMODULE module);

  // Stream form: 32-bit little-endian count of UTF-16 code units, then the code units, no terminator.
  HRESULT Read(IStream* stream);
  HRESULT Write(IStream* stream) const;

  friend bool operator==(const String& a, const String& b) { return a.text_ == b.text_; }
  friend bool operator==(const String& a, std::u16string_view b) { return a.text_ == b; }
  friend bool operator==(const String& a, const std::u16string& b) { return a.text_ == b; }
  friend bool operator==(const String& a, const char16_t* b) { return a.text_ == std::u16string_view(b ? b : u""); }
  friend std::strong_ordering operator<=>(const String& a, const String& b) { return a.text_ <=> b.text_; }

 private:
  std::u16string text_;
};

// UTF-16 to UTF-8 and back; unpaired surrogates and broken sequences become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// The string resource `id` of `module`, empty when it has none.
std::u16string LoadResourceText(UINT id, HMODULE module);

}  // namespace tald
