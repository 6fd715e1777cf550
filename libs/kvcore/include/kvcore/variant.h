// Variant: owns one VARIANT, copied deeply and compared by value.
#pragma once

#include <cstdint>
#include <string_view>

#include "com.h"

namespace tald {

class BString;

class Variant {
 public:
  Variant() { ::VariantInit(&v_); }
  // A deep copy: texts and arrays are copied, interfaces AddRef'd, references followed.
  explicit Variant(const VARIANT& source);
  Variant(const Variant& other) : Variant(other.v_) {}
  Variant(Variant&& other) noexcept : v_(other.v_) { ::VariantInit(&other.v_); }
  ~Variant() { ::VariantClear(&v_); }
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;

  // A double as VT_R8, or as VT_DATE, VT_R4 or VT_CY when `type` says so.
  Variant(double value, VARTYPE type = VT_R8);  // NOLINT(google-explicit-constructor)
  // A short as VT_I2, or as VT_BOOL (non-zero is VARIANT_TRUE), VT_UI2 or VT_ERROR when `type` says so.
  explicit Variant(int16_t value, VARTYPE type = VT_I2);
  explicit Variant(bool value);
  explicit Variant(int8_t value);
  explicit Variant(uint8_t value);
  explicit Variant(uint16_t value);
  explicit Variant(int32_t value);
  explicit Variant(uint32_t value);
  explicit Variant(int64_t value);
  explicit Variant(uint64_t value);
  explicit Variant(float value);
  explicit Variant(std::u16string_view text);
  explicit Variant(const char16_t* text) : Variant(std::u16string_view(text ? text : u"")) {}
  explicit Variant(const BString& text);
  // An interface as VT_UNKNOWN (null allowed), with a reference of its own.
  explicit Variant(IUnknown* object);
  static Variant Null();

  VARTYPE type() const { return v_.vt; }
  bool IsEmpty() const { return v_.vt == VT_EMPTY; }
  const VARIANT& get() const { return v_; }
  // For calls that read a VARIANT* they do not change.
  VARIANT* ptr() const { return const_cast<VARIANT*>(&v_); }
  // The out slot for a call that hands out a VARIANT: clears the held value first. (Not operator&,
  // so that taking a Variant's address never empties it.)
  VARIANT* Out() {
    Clear();
    return &v_;
  }

  void Clear() { ::VariantClear(&v_); }
  // Takes over `source`, which is left VT_EMPTY; hands the value over to an uninitialised `target`.
  void Attach(VARIANT& source);
  void Detach(VARIANT* target);
  // A deep copy into an [out] VARIANT (its old contents are not looked at); E_POINTER for null.
  HRESULT CopyTo(VARIANT* target) const;

  // Converts in place, in the invariant locale; on failure the value stays as it was.
  HRESULT ChangeType(VARTYPE type);

  // By value: numbers of every numeric type by their value, texts exactly, booleans, dates and error
  // codes with their own kind, interfaces by object identity, arrays element by element.
  friend bool operator==(const Variant& a, const Variant& b) { return Equal(a.v_, b.v_); }
  static bool Equal(const VARIANT& a, const VARIANT& b);
  // Integers, floating-point numbers, currency and decimals.
  static bool IsNumber(VARTYPE vt);

  // Stream form: the 16-bit VARTYPE, then the value: nothing for VT_EMPTY and VT_NULL; 1, 2, 4 or 8
  // little-endian bytes for the integer types, VT_R4, VT_R8, VT_CY, VT_DATE, VT_BOOL (VARIANT_BOOL)
  // and VT_ERROR; scale, sign (a byte each), high 32 and low 64 bits for VT_DECIMAL; the text form
  // of WriteString for VT_BSTR. VT_ARRAY of one of those or of VT_VARIANT, one dimension: the 32-bit
  // lower bound, the 32-bit count, then each element's value (an element of VT_VARIANT with its own
  // VARTYPE). A reference is written as the value it refers to. Anything else (interfaces, records,
  // arrays of more dimensions) fails with DISP_E_BADVARTYPE before a byte is written.
  HRESULT Read(IStream* stream);
  HRESULT Write(IStream* stream) const;

 private:
  VARIANT v_;
};

// Arrays inside arrays of VT_VARIANT deeper than this fail to read and write.
inline constexpr int kMaxVariantNesting = 32;

}  // namespace tald
