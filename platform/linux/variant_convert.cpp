// VariantChangeType(Ex): conversions among the scalar types and text, with the
// system's US English forms (the runtime speaks no other locale).
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "runtime.h"

using namespace tald::runtime;

namespace {

// A source value as the conversions read it.
struct Scalar {
  // kind tells which of the fields below is meaningful. The default, kEmpty, leaves them all zero.
  enum Kind { kEmpty, kSigned, kUnsigned, kReal, kCurrency, kBool, kDate, kText } kind = kEmpty;
  int64_t integer = 0;   // kSigned, kCurrency (ten-thousandths), kBool (0 or -1)
  uint64_t natural = 0;  // kUnsigned
  double real = 0;       // kReal, kDate
  bool single = false;   // kReal from VT_R4
  // Stays 0 for numbers read from text, so ToInteger range-checks them instead of carrying their
  // bits over.
  int width = 0;         // bytes of an integer source
  // Borrowed from the source's BSTR, which has to outlive the Scalar.
  std::u16string_view text;
};

// Sorts the source types into a few kinds, so each target type needs one conversion per kind
// instead of one per source type. Types outside the list, such as VT_NULL, VT_DECIMAL, interfaces
// and arrays, give no scalar, which Convert reports as a type mismatch.
std::optional<Scalar> Read(const VARIANT& v) {
  Scalar s;
  switch (v.vt) {
    case VT_EMPTY:
      return s;
    case VT_I1:
      s.kind = Scalar::kSigned;
      s.integer = v.cVal;
      s.width = 1;
      return s;
    case VT_I2:
      s.kind = Scalar::kSigned;
      s.integer = v.iVal;
      s.width = 2;
      return s;
    case VT_I4:
      s.kind = Scalar::kSigned;
      s.integer = v.lVal;
      s.width = 4;
      return s;
    case VT_INT:
      s.kind = Scalar::kSigned;
      s.integer = v.intVal;
      s.width = 4;
      return s;
    case VT_I8:
      s.kind = Scalar::kSigned;
      s.integer = v.llVal;
      s.width = 8;
      return s;
    case VT_UI1:
      s.kind = Scalar::kUnsigned;
      s.natural = v.bVal;
      s.width = 1;
      return s;
    case VT_UI2:
      s.kind = Scalar::kUnsigned;
      s.natural = v.uiVal;
      s.width = 2;
      return s;
    case VT_UI4:
      s.kind = Scalar::kUnsigned;
      s.natural = v.ulVal;
      s.width = 4;
      return s;
    case VT_UINT:
      s.kind = Scalar::kUnsigned;
      s.natural = v.uintVal;
      s.width = 4;
      return s;
    case VT_UI8:
      s.kind = Scalar::kUnsigned;
      s.natural = v.ullVal;
      s.width = 8;
      return s;
    case VT_R4:
      s.kind = Scalar::kReal;
      s.real = v.fltVal;
      // Remembered because a float widened to double shows digits it never had: 0.1f would print
      // as 0.100000001490116 with 15 digits, and prints as 0.1 with 7.
      s.single = true;
      return s;
    case VT_R8:
      s.kind = Scalar::kReal;
      s.real = v.dblVal;
      return s;
    case VT_DATE:
      s.kind = Scalar::kDate;
      s.real = v.date;
      return s;
    case VT_CY:
      s.kind = Scalar::kCurrency;
      s.integer = v.cyVal.int64;
      return s;
    case VT_BOOL:
      s.kind = Scalar::kBool;
      s.integer = v.boolVal ? -1 : 0;
      return s;
    case VT_BSTR:
      s.kind = Scalar::kText;
      s.text = v.bstrVal ? std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)) : std::u16string_view();
      return s;
    default:
      return std::nullopt;
  }
}

double RoundHalfEven(double x) { return x - std::remainder(x, 1.0); }

// ---- numbers in text ------------------------------------------------------

// A number as text gives it: exact when it is a whole number that fits 64 bits.
struct ParsedNumber {
  bool exact = false;
  bool negative = false;
  // Meaningful only while exact is set, and without the sign.
  uint64_t magnitude = 0;
  double real = 0;
};

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; }

// US English numbers: blanks, a sign before or after, parentheses, '$', ',' between
// digits, '.', an exponent, or &H / &O for hexadecimal and octal.
std::optional<ParsedNumber> ParseNumber(std::u16string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  auto skip_blanks = [&] {
    while (i < n && IsBlank(text[i])) ++i;
  };
  // Everything up to the end of the text has to belong to the number; the function gives nothing
  // for leftovers, as in "12 apples".
  ParsedNumber result;
  skip_blanks();
  // A prefixed number takes no sign, separator or fraction: "&HFF" is 255 and "&O17" is 15, while
  // "&O8" is refused because 8 isn't below the base.
  if (i + 1 < n && text[i] == u'&' && ((text[i + 1] | 0x20) == u'h' || (text[i + 1] | 0x20) == u'o')) {
    const int base = (text[i + 1] | 0x20) == u'h' ? 16 : 8;
    i += 2;
    uint64_t value = 0;
    size_t digits = 0;
    for (; i < n; ++i, ++digits) {
      const char16_t c = static_cast<char16_t>(text[i] | 0x20);
      const int d = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : 99;
      if (d >= base) break;
      value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
      // Testing after each digit keeps the value within 32 bits, so the next multiplication can't
      // overflow 64.
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    skip_blanks();
    if (digits == 0 || i != n) return std::nullopt;
    result.exact = true;
    result.magnitude = value;
    result.real = static_cast<double>(value);
    return result;
  }

  bool parenthesis = false;
  bool sign = false;
  // Takes the marks before the digits in a loose order, so both "-$5" and "$-5" are read. An
  // opening parenthesis has to come before the sign: "-(5)" stops here and fails for want of
  // digits.
  for (bool more = true; more && i < n;) {
    more = false;
    if (text[i] == u'(' && !parenthesis && !sign) {
      parenthesis = more = true;
    } else if ((text[i] == u'-' || text[i] == u'+') && !sign) {
      sign = more = true;
      result.negative = text[i] == u'-';
    } else if (text[i] == u'$') {
      more = true;
    }
    if (more) {
      ++i;
      skip_blanks();
    }
  }

  std::string digits;  // what strtod reads
  bool any_digit = false;
  bool fraction = false;
  bool exponent = false;
  for (; i < n; ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      digits.push_back(static_cast<char>(c));
      any_digit = true;
    } else if (c == u',' && any_digit && !fraction) {
      continue;
    } else if (c == u'.' && !fraction) {
      digits.push_back('.');
      fraction = true;
    } else {
      break;
    }
  }
  // A lone "." or an empty text ends here, before strtod could read it as 0.
  if (!any_digit) return std::nullopt;
  if (i < n && (text[i] | 0x20) == u'e') {
    size_t j = i + 1;
    std::string power = "e";
    if (j < n && (text[j] == u'-' || text[j] == u'+')) power.push_back(static_cast<char>(text[j++]));
    const size_t first = j;
    while (j < n && text[j] >= u'0' && text[j] <= u'9') power.push_back(static_cast<char>(text[j++]));
    // An "e" without digits after it spoils the whole text, so "1e" isn't read as 1.
    if (j == first) return std::nullopt;
    digits += power;
    exponent = true;
    i = j;
  }
  skip_blanks();
  // A trailing sign counts only if none came before: "5-" is -5, but "-5-" leaves its last
  // character unread and fails.
  if (i < n && (text[i] == u'-' || text[i] == u'+') && !sign) {
    result.negative = text[i] == u'-';
    sign = true;
    ++i;
    skip_blanks();
  }
  if (parenthesis) {
    if (i >= n || text[i] != u')') return std::nullopt;
    // Parentheses mean a negative amount: "(5)" is -5.
    result.negative = true;
    ++i;
    skip_blanks();
  }
  if (i != n) return std::nullopt;

  result.real = std::strtod(digits.c_str(), nullptr);
  // The largest 64-bit number, 18446744073709551615, has 20 digits; longer runs are left to the
  // double. Without a fraction or exponent, digits holds nothing but digits, which the loop relies
  // on.
  if (!fraction && !exponent && digits.size() <= 20) {
    uint64_t value = 0;
    bool fits = true;
    for (char d : digits) {
      const auto digit = static_cast<uint64_t>(d - '0');
      // Tests whether value * 10 + digit would pass the maximum before computing it. Once it
      // would, the wrapped magnitude is meaningless, but exact stays false and nobody reads it.
      if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) fits = false;
      value = value * 10 + digit;
    }
    result.exact = fits;
    result.magnitude = value;
  }
  if (result.negative) result.real = -result.real;
  return result;
}

// Text that is a number becomes that number's scalar.
std::optional<Scalar> NumberOfText(std::u16string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  Scalar s;
  // Exact numbers stay integers, because a double can't hold every whole number above 2^53:
  // "9007199254740993" would lose its last digit.
  if (number->exact && !number->negative) {
    s.kind = Scalar::kUnsigned;
    s.natural = number->magnitude;
  } else if (number->exact && number->magnitude <= uint64_t{1} << 63) {
    s.kind = Scalar::kSigned;
    s.integer = static_cast<int64_t>(0 - number->magnitude);
  } else {
    s.kind = Scalar::kReal;
    s.real = number->real;
  }
  return s;
}

// ---- to the target type -----------------------------------------------------

struct IntegerType {
  int width;
  bool is_signed;
};

std::optional<IntegerType> IntegerTypeOf(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
      return IntegerType{1, true};
    case VT_UI1:
      return IntegerType{1, false};
    case VT_I2:
      return IntegerType{2, true};
    case VT_UI2:
      return IntegerType{2, false};
    case VT_I4:
    case VT_INT:
      return IntegerType{4, true};
    case VT_UI4:
    case VT_UINT:
      return IntegerType{4, false};
    case VT_I8:
      return IntegerType{8, true};
    case VT_UI8:
      return IntegerType{8, false};
    default:
      return std::nullopt;
  }
}

// vt must be an integer type, since the result of IntegerTypeOf is used unchecked. bits is cut to
// the type's width, so range checks come before the call.
void StoreInteger(VARIANT* target, VARTYPE vt, uint64_t bits) {
  target->vt = vt;
  // Clears the union first, so a narrow value leaves no stray bytes behind it.
  target->llVal = 0;
  switch (IntegerTypeOf(vt)->width) {
    case 1:
      target->bVal = static_cast<BYTE>(bits);
      break;
    case 2:
      target->uiVal = static_cast<USHORT>(bits);
      break;
    case 4:
      target->ulVal = static_cast<ULONG>(bits);
      break;
    default:
      target->ullVal = bits;
      break;
  }
}

// Whole numbers: in range or DISP_E_OVERFLOW; one width's signed and unsigned share bits.
HRESULT ToInteger(const Scalar& s, VARTYPE vt, VARIANT* target) {
  const IntegerType type = *IntegerTypeOf(vt);
  const int bits = type.width * 8;
  // For VT_I2 the limits are -32768 and 32767, for VT_UI2 they are 0 and 65535. The 64-bit cases
  // are separate because shifting by the full width is undefined.
  const int64_t min = type.is_signed ? (bits == 64 ? INT64_MIN : -(int64_t{1} << (bits - 1))) : 0;
  const uint64_t max =
      type.is_signed ? (uint64_t{1} << (bits - 1)) - 1 : (bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1);

  Scalar value = s;
  if (s.kind == Scalar::kText) {
    const auto number = NumberOfText(s.text);
    if (!number) return DISP_E_TYPEMISMATCH;
    value = *number;
  }
  switch (value.kind) {
    case Scalar::kEmpty:
      StoreInteger(target, vt, 0);
      return S_OK;
    case Scalar::kBool:  // TRUE is all bits set, whatever the width
      StoreInteger(target, vt, value.integer ? UINT64_MAX : 0);
      return S_OK;
    case Scalar::kSigned:
      // An integer of the same width skips the range check: a VT_I4 of -1 becomes 4294967295 as
      // VT_UI4. The text "-1" has width 0 and overflows instead.
      if (value.width == type.width) break;
      // The test for a positive value comes first, because a negative one cast to unsigned would
      // look huge and fail against max.
      if (value.integer < min || (value.integer > 0 && static_cast<uint64_t>(value.integer) > max)) {
        return DISP_E_OVERFLOW;
      }
      StoreInteger(target, vt, static_cast<uint64_t>(value.integer));
      return S_OK;
    case Scalar::kUnsigned:
      if (value.width == type.width) break;
      if (value.natural > max) return DISP_E_OVERFLOW;
      StoreInteger(target, vt, value.natural);
      return S_OK;
    case Scalar::kCurrency:
    case Scalar::kReal:
    case Scalar::kDate: {
      const double real = value.kind == Scalar::kCurrency ? static_cast<double>(value.integer) / 10000.0 : value.real;
      // Rounding comes before the range check: for VT_UI1, 255.4 becomes 255 and fits, 255.5
      // becomes 256 and overflows, and -0.5 becomes 0 and fits.
      const double rounded = RoundHalfEven(real);
      // As doubles, the 64-bit maxima round up to 2^63 and 2^64, so the comparison with max alone
      // would let those two values through; the added tests refuse them. The negated form also
      // refuses NaN, for which every comparison is false.
      if (!(rounded >= static_cast<double>(min) && rounded <= static_cast<double>(max)) ||
          (bits == 64 && rounded >= 18446744073709551616.0) ||
          (type.is_signed && bits == 64 && rounded >= 9223372036854775808.0)) {
        return DISP_E_OVERFLOW;
      }
      // A negative double can't be cast straight to an unsigned type, so it goes through int64_t.
      // A positive one is cast directly, since values from 2^63 up fit only uint64_t.
      StoreInteger(target, vt,
                   rounded < 0 ? static_cast<uint64_t>(static_cast<int64_t>(rounded)) : static_cast<uint64_t>(rounded));
      return S_OK;
    }
    case Scalar::kText:
      break;
  }
  // Same width: the bits carry over.
  StoreInteger(target, vt, value.kind == Scalar::kSigned ? static_cast<uint64_t>(value.integer) : value.natural);
  return S_OK;
}

// Empty only for text that isn't a number; callers that have ruled text out may use the result
// unchecked.
std::optional<double> RealOf(const Scalar& s) {
  switch (s.kind) {
    case Scalar::kEmpty:
      return 0.0;
    case Scalar::kSigned:
    case Scalar::kBool:
      return static_cast<double>(s.integer);
    case Scalar::kUnsigned:
      return static_cast<double>(s.natural);
    case Scalar::kCurrency:
      return static_cast<double>(s.integer) / 10000.0;
    case Scalar::kReal:
    case Scalar::kDate:
      return s.real;
    case Scalar::kText: {
      const auto number = NumberOfText(s.text);
      if (!number) return std::nullopt;
      // NumberOfText never answers kText, so this recursion goes one level deep.
      return RealOf(*number);
    }
  }
  return std::nullopt;
}

HRESULT ToReal(const Scalar& s, VARTYPE vt, VARIANT* target) {
  const auto real = RealOf(s);
  if (!real) return DISP_E_TYPEMISMATCH;
  // Text such as "1e400" becomes infinite in strtod and counts as an overflow, while an infinity
  // already held in a VT_R4 or VT_R8 source passes through.
  if (std::isinf(*real) && !(s.kind == Scalar::kReal)) return DISP_E_OVERFLOW;
  if (vt == VT_R4) {
    // A finite double too large for a float is refused here, before the cast, instead of turning
    // into an infinity.
    if (std::isfinite(*real) && std::fabs(*real) > FLT_MAX) return DISP_E_OVERFLOW;
    target->vt = VT_R4;
    target->fltVal = static_cast<FLOAT>(*real);
  } else {
    target->vt = VT_R8;
    target->dblVal = *real;
  }
  return S_OK;
}

// A currency is a 64-bit count of ten-thousandths. Integers are scaled exactly in integer
// arithmetic; text and reals go through a double and are rounded, so 1.23456 becomes 12346, that
// is 1.2346.
HRESULT ToCurrency(const Scalar& s, VARIANT* target) {
  int64_t value = 0;
  if (s.kind == Scalar::kCurrency) {
    value = s.integer;
  } else if (s.kind == Scalar::kSigned || s.kind == Scalar::kBool) {
    // Checked before multiplying, as signed overflow is undefined: the largest whole amount is
    // 922337203685477.
    if (s.integer > INT64_MAX / 10000 || s.integer < INT64_MIN / 10000) return DISP_E_OVERFLOW;
    value = s.integer * 10000;
  } else if (s.kind == Scalar::kUnsigned) {
    if (s.natural > static_cast<uint64_t>(INT64_MAX / 10000)) return DISP_E_OVERFLOW;
    value = static_cast<int64_t>(s.natural) * 10000;
  } else {
    const auto real = RealOf(s);
    if (!real) return DISP_E_TYPEMISMATCH;
    const double scaled = RoundHalfEven(*real * 10000.0);
    // The upper limit is exclusive because 2^63 is one more than int64_t holds. NaN fails both
    // comparisons and is refused too.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) return DISP_E_OVERFLOW;
    value = static_cast<int64_t>(scaled);
  }
  target->vt = VT_CY;
  target->cyVal.int64 = value;
  return S_OK;
}

HRESULT ToDate(const Scalar& s, VARIANT* target) {
  double date = 0;
  if (s.kind == Scalar::kText) {
    // Text is read only as a date here; it isn't tried as a plain number the way the other targets
    // do.
    if (!ParseDate(s.text, &date)) return DISP_E_TYPEMISMATCH;
  } else {
    // Text was the one kind without a guaranteed number, so the result can be used unchecked. The
    // range check that follows also stops NaN.
    date = *RealOf(s);
    if (!(date >= kFirstDate && date < kEndDate)) return DISP_E_OVERFLOW;
  }
  target->vt = VT_DATE;
  target->date = date;
  return S_OK;
}

HRESULT ToBool(const Scalar& s, VARIANT* target) {
  bool value = false;
  if (s.kind == Scalar::kText) {
    const std::u16string_view text = s.text;
    if (EqualNoCase(text, u"True") || EqualNoCase(text, u"#TRUE#")) {
      value = true;
    } else if (EqualNoCase(text, u"False") || EqualNoCase(text, u"#FALSE#")) {
      value = false;
    } else {
      // Any other text has to be a number, and a nonzero one is true: "2" gives true, "0" false,
      // and an empty text is a type mismatch.
      const auto real = RealOf(s);
      if (!real) return DISP_E_TYPEMISMATCH;
      value = *real != 0;
    }
  } else if (s.kind == Scalar::kUnsigned) {
    value = s.natural != 0;
  } else if (s.kind == Scalar::kSigned || s.kind == Scalar::kBool || s.kind == Scalar::kCurrency) {
    value = s.integer != 0;
  } else {
    // Covers reals, dates and the empty value, whose real is 0 and so gives false.
    value = s.real != 0;
  }
  target->vt = VT_BOOL;
  target->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Significant digits as the system prints a double (15) or a float (7).
std::u16string RealText(double value, int digits) {
  // Also catches negative zero, which the format would print as "-0".
  if (value == 0) return u"0";
  char buffer[64];
  // %G drops trailing zeros and turns to an exponent for large or very small numbers: with 15
  // digits, 0.1 + 0.2 prints as 0.3 and 1e15 as 1E+15.
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  return Utf16(buffer);
}

std::u16string CurrencyText(int64_t value) {
  const bool negative = value < 0;
  // Negated as unsigned, because the smallest int64_t has no positive counterpart.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = std::to_string(magnitude / 10000);
  uint64_t fraction = magnitude % 10000;
  if (fraction) {
    char buffer[8];
    // Four digits with leading zeros keep the place value: 5 gives ".0005". For -12500 the
    // fraction is 2500, and trimming the zeros leaves "-1.25". The trimming stops before the point
    // because the fraction isn't zero.
    std::snprintf(buffer, sizeof buffer, ".%04u", static_cast<unsigned>(fraction));
    text += buffer;
    while (text.back() == '0') text.pop_back();
  }
  return Utf16((negative ? "-" : "") + text);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
HRESULT ToText(const Scalar& s, USHORT flags, VARIANT* target) {
  std::u16string text;
  switch (s.kind) {
    case Scalar::kEmpty:
      break;
    case Scalar::kSigned:
      text = Utf16(std::to_string(s.integer));
      break;
    case Scalar::kUnsigned:
      text = Utf16(std::to_string(s.natural));
      break;
    case Scalar::kReal:
      text = RealText(s.real, s.single ? 7 : 15);
      break;
    case Scalar::kCurrency:
      text = CurrencyText(s.integer);
      break;
    case Scalar::kBool:
      // Without one of these flags a boolean is written as the number it stores, "-1" or "0".
      if (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) {
        text = s.integer ? u"True" : u"False";
      } else {
        text = s.integer ? u"-1" : u"0";
      }
      break;
    case Scalar::kDate:
      // Keeps FormatDate to the range of valid dates; NaN is refused as well.
      if (!(s.real >= kFirstDate && s.real < kEndDate)) return E_INVALIDARG;
      text = FormatDate(s.real);
      break;
    case Scalar::kText:
      text = s.text;
      break;
  }
  BSTR result = NewBstr(text);
  // target is written only once the string exists, so a failure leaves it empty.
  if (!result) return E_OUTOFMEMORY;
  target->vt = VT_BSTR;
  target->bstrVal = result;
  return S_OK;
}

// Separates types that don't exist, refused with DISP_E_BADVARTYPE, from known ones that merely
// have no conversion, such as VT_DECIMAL from a number, which Convert answers with
// DISP_E_TYPEMISMATCH.
bool IsKnownType(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_VARIANT:
    case VT_UNKNOWN:
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_RECORD:
      return true;
    default:
      return false;
  }
}

// The converted value of `source` (no reference) into `result` (empty).
HRESULT Convert(const VARIANT& source, USHORT flags, VARTYPE type, VARIANT* result) {
  const VARTYPE from = source.vt;
  // result is already empty, so success needs no work; a null or an error code can't be turned
  // into an empty value.
  if (type == VT_EMPTY) return from == VT_NULL || from == VT_ERROR ? DISP_E_TYPEMISMATCH : S_OK;
  if (type == VT_NULL) {
    if (from == VT_ERROR) return DISP_E_TYPEMISMATCH;
    result->vt = VT_NULL;
    return S_OK;
  }
  // A deep copy, since the caller clears source afterwards. It comes before Read, so types without
  // a scalar, such as VT_DECIMAL or VT_UNKNOWN, still convert to themselves.
  if (from == type) return VariantCopy(result, &source);
  const auto scalar = Read(source);
  if (!scalar) return DISP_E_TYPEMISMATCH;
  if (IntegerTypeOf(type)) return ToInteger(*scalar, type, result);
  switch (type) {
    case VT_R4:
    case VT_R8:
      return ToReal(*scalar, type, result);
    case VT_CY:
      return ToCurrency(*scalar, result);
    case VT_DATE:
      return ToDate(*scalar, result);
    case VT_BOOL:
      return ToBool(*scalar, result);
    case VT_BSTR:
      return ToText(*scalar, flags, result);
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

}  // namespace

// target has to hold an initialised variant, because its old value is cleared before the result is
// stored. Until then the work happens in two local variants, and a failure leaves target as it
// was.
TALD_COM_API HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID, USHORT flags, VARTYPE type) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!target || !source) return E_INVALIDARG;
    if ((type & (VT_ARRAY | VT_BYREF)) || !IsKnownType(type)) return DISP_E_BADVARTYPE;
    VARIANT value;
    VariantInit(&value);
    // Follows a reference and takes an owned copy, so the conversion doesn't depend on the source
    // once target is overwritten.
    HRESULT hr = VariantCopyInd(&value, source);
    if (FAILED(hr)) return hr;
    VARIANT result;
    VariantInit(&result);
    hr = Convert(value, flags, type, &result);
    // Has to wait until Convert is done, because a text scalar still points into this value's
    // BSTR.
    VariantClear(&value);
    if (FAILED(hr)) return hr;
    // Only a complete result replaces the target, which may be the source itself.
    hr = VariantClear(target);
    if (FAILED(hr)) {
      // The target couldn't be cleared, for example because it holds a locked array, so the result
      // found no owner and is released.
      VariantClear(&result);
      return hr;
    }
    *target = result;
    return S_OK;
  });
}

// Passes everything on to VariantChangeTypeEx, so here too target may be the source and keeps its
// value on failure.
TALD_COM_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type) {
  return Guarded(E_OUTOFMEMORY,
                 [&]() -> HRESULT { return VariantChangeTypeEx(target, source, LOCALE_USER_DEFAULT, flags, type); });
}
