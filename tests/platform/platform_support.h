// What the runtime's tests share: an owned VARIANT, values written out as data,
// and a readable form of a VARIANT for comparing results.
#pragma once

#include <cstdint>
#include <string>

#include "com.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald::test {

// One VARIANT, cleared at the end of its scope.
class OwnedVariant {
 public:
  OwnedVariant() { ::VariantInit(&v_); }
  ~OwnedVariant() { ::VariantClear(&v_); }
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;

  VARIANT* get() { return &v_; }
  VARIANT* operator->() { return &v_; }

 private:
  VARIANT v_;
};

// A value as a test writes it: a type and its content.
struct Value {
  VARTYPE vt = VT_EMPTY;
  int64_t integer = 0;  // integers, VT_BOOL, VT_CY in ten-thousandths
  double real = 0;      // VT_R4, VT_R8, VT_DATE
  const char16_t* text = nullptr;
};

constexpr Value Empty() { return {VT_EMPTY}; }
constexpr Value Null() { return {VT_NULL}; }
constexpr Value Int(VARTYPE vt, int64_t value) { return {vt, value}; }
constexpr Value I4(int32_t value) { return {VT_I4, value}; }
constexpr Value R4(float value) { return {VT_R4, 0, value}; }
constexpr Value R8(double value) { return {VT_R8, 0, value}; }
constexpr Value Date(double value) { return {VT_DATE, 0, value}; }
constexpr Value Cy(int64_t ten_thousandths) { return {VT_CY, ten_thousandths}; }
constexpr Value Bool(bool value) { return {VT_BOOL, value ? -1 : 0}; }
constexpr Value Str(const char16_t* text) { return {VT_BSTR, 0, 0, text}; }

// Fills `target` (empty) with `value`; a text becomes a new BSTR the target owns.
void Fill(VARIANT* target, const Value& value);

// "I4 42", "BSTR \"abc\"", "R8 0.10000000000000001": equal texts, equal values.
std::string Describe(const VARIANT& value);
std::string Describe(const Value& value);
std::string Hex(HRESULT hr);

}  // namespace tald::test
