// Typed arguments for texts whose format comes from message files, that is, at run time.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "com.h"

namespace tald {

class BString;
class String;

// One argument of Format or FormatMessage, carried with its type so that no format text can make
// the formatter read something that was not passed.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Double, Character, Text, NarrowText };

  template <class T>
  requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)&&(!std::same_as<T, char16_t>)
      FormatArg(T value)  // NOLINT(google-explicit-constructor)
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits_(sizeof(T) * 8) {
    if constexpr (std::is_signed_v<T>) {
      signed_ = value;
    } else {
      unsigned_ = value;
    }
  }
  template <class T>
  requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}  // NOLINT
  FormatArg(bool value) : kind_(Kind::Signed), bits_(32), signed_(value ? 1 : 0) {}                            // NOLINT
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}                                             // NOLINT
  FormatArg(float value) : FormatArg(static_cast<double>(value)) {}                                            // NOLINT
  FormatArg(char16_t value) : kind_(Kind::Character), bits_(16), unsigned_(value) {}                           // NOLINT
  FormatArg(char value) : kind_(Kind::Character), bits_(8), unsigned_(static_cast<unsigned char>(value)) {}    // NOLINT
  FormatArg(std::u16string_view text) : kind_(Kind::Text), text_(text) {}                                      // NOLINT
  FormatArg(const std::u16string& text) : FormatArg(std::u16string_view(text)) {}                              // NOLINT
  FormatArg(const char16_t* text) : FormatArg(text ? std::u16string_view(text) : std::u16string_view()) {}     // NOLINT
  template <class C>
  requires std::same_as<C, OLECHAR> &&(!std::same_as<C, char16_t>)FormatArg(const C* text)
      : FormatArg(platform::u16(text)) {}  // NOLINT: a BSTR or other system text
  FormatArg(const BString& text);          // NOLINT
  FormatArg(const String& text);           // NOLINT
  // Narrow texts are UTF-8.
  FormatArg(std::string_view text) : kind_(Kind::NarrowText), narrow_(text) {}                    // NOLINT
  FormatArg(const char* text) : FormatArg(text ? std::string_view(text) : std::string_view()) {}  // NOLINT

  Kind kind() const { return kind_; }
  int bits() const { return bits_; }
  int64_t signed_value() const { return signed_; }
  uint64_t unsigned_value() const { return unsigned_; }
  double double_value() const { return double_; }
  std::u16string_view text() const { return text_; }
  std::string_view narrow_text() const { return narrow_; }

 private:
  Kind kind_;
  int bits_ = 64;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double double_ = 0;
  std::u16string_view text_;
  std::string_view narrow_;
};

// printf-style formatting: %d %i %u %x %X %o %c %s %S %f %e %g (and the upper-case forms) with the
// flags "-+ 0#", a width and a precision (numbers or *), length modifiers accepted and ignored; %% is "%".
// Each value keeps its own type, so: integers keep their full width (%x of a 32-bit -1 is "ffffffff",
// of a 64-bit one "ffffffffffffffff"); a number given to %s is written in decimal; a text given to a
// numeric conversion is written as text; a double given to %d is truncated; an integer given to %c is
// a character code. %n writes nothing anywhere and formats as nothing, taking no argument. A conversion
// without its argument formats as nothing. An unknown conversion stays in the output as written.
// Widths and precisions above 512 count as 512.
std::u16string FormatText(std::u16string_view format, std::span<const FormatArg> args);

// Message-style insertion: %1 to %9 are replaced by the arguments in order (a missing one by nothing),
// %1!fmt! formats the argument with the printf conversion "fmt" (as in "%1!d!"), %% is "%"; any other
// % stays as it is. "%10" is argument 1 followed by "0".
std::u16string FormatMessageText(std::u16string_view format, std::span<const FormatArg> args);

template <class... Args>
std::u16string Formatted(std::u16string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatText(format, list);
}

}  // namespace tald
