/*
 * Turns the tests' written-out values into VARIANTs, and VARIANTs into text that can be compared.
 * Fill writes the union member chosen by the type tag, and the Describe overload for VARIANT reads
 * the same member back. The overload for Value goes through both, so an expected value and an
 * actual result pass through the same formatting. A type added to one switch therefore needs its
 * case in the other.
 */
#include "platform_support.h"

#include <cstdio>

namespace tald::test {

using platform::ole;
using platform::u16;

// VariantInit resets the target without releasing anything, so a BSTR it still owned would be
// lost.
void Fill(VARIANT* target, const Value& value) {
  ::VariantInit(target);
  target->vt = value.vt;
  switch (value.vt) {
    case VT_I1:
      target->cVal = static_cast<CHAR>(value.integer);
      break;
    case VT_UI1:
      target->bVal = static_cast<BYTE>(value.integer);
      break;
    case VT_I2:
      // The narrowing casts keep just the low bits: 70000 as VT_I2 becomes 70000 - 65536 = 4464.
      target->iVal = static_cast<SHORT>(value.integer);
      break;
    case VT_UI2:
      target->uiVal = static_cast<USHORT>(value.integer);
      break;
    case VT_I4:
      target->lVal = static_cast<LONG>(value.integer);
      break;
    case VT_UI4:
      target->ulVal = static_cast<ULONG>(value.integer);
      break;
    case VT_INT:
      target->intVal = static_cast<INT>(value.integer);
      break;
    case VT_UINT:
      target->uintVal = static_cast<UINT>(value.integer);
      break;
    case VT_I8:
      target->llVal = value.integer;
      break;
    case VT_UI8:
      target->ullVal = static_cast<ULONGLONG>(value.integer);
      break;
    case VT_ERROR:
      target->scode = static_cast<SCODE>(value.integer);
      break;
    case VT_BOOL:
      // Stored as given, so a test can also build a VT_BOOL other than -1 or 0.
      target->boolVal = static_cast<VARIANT_BOOL>(value.integer);
      break;
    case VT_CY:
      target->cyVal.int64 = value.integer;
      break;
    case VT_R4:
      target->fltVal = static_cast<FLOAT>(value.real);
      break;
    case VT_R8:
      target->dblVal = value.real;
      break;
    case VT_DATE:
      target->date = value.real;
      break;
    case VT_BSTR:
      // Detach passes ownership to the VARIANT; without it the temporary would free the text at
      // the end of this statement.
      target->bstrVal = BString(value.text).Detach();
      break;
    // VT_EMPTY and VT_NULL end up here, complete with the tag alone.
    default:
      break;
  }
}

namespace {

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  return out;
}

// The format must match the type of the argument passed, as value takes whatever type the caller
// gives.
std::string Number(const char* format, auto value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::string Describe(const VARIANT& value) {
  switch (value.vt) {
    case VT_EMPTY:
      return "EMPTY";
    case VT_NULL:
      return "NULL";
    case VT_I1:
      // to_string converts the character type to an integer, so 65 prints as "65" and not as "A".
      return "I1 " + std::to_string(value.cVal);
    case VT_UI1:
      return "UI1 " + std::to_string(value.bVal);
    case VT_I2:
      return "I2 " + std::to_string(value.iVal);
    case VT_UI2:
      return "UI2 " + std::to_string(value.uiVal);
    case VT_I4:
      return "I4 " + std::to_string(value.lVal);
    case VT_UI4:
      return "UI4 " + std::to_string(value.ulVal);
    case VT_INT:
      return "INT " + std::to_string(value.intVal);
    case VT_UINT:
      return "UINT " + std::to_string(value.uintVal);
    case VT_I8:
      return "I8 " + std::to_string(value.llVal);
    case VT_UI8:
      return "UI8 " + std::to_string(value.ullVal);
    case VT_ERROR:
      return "ERROR " + Hex(value.scode);
    case VT_BOOL:
      return "BOOL " + std::to_string(value.boolVal);
    case VT_CY:
      return "CY " + std::to_string(value.cyVal.int64);
    case VT_R4:
      // Nine significant digits tell any two floats apart, and 17 do so for doubles: 0.1f prints
      // as 0.100000001.
      return "R4 " + Number("%.9g", static_cast<double>(value.fltVal));
    case VT_R8:
      return "R8 " + Number("%.17g", value.dblVal);
    case VT_DATE:
      return "DATE " + Number("%.17g", value.date);
    case VT_BSTR:
      return "BSTR \"" + Utf8(View(value.bstrVal)) + "\"";
    default:
      // Other types show their tag number but not their content.
      return "VT " + std::to_string(value.vt);
  }
}

std::string Describe(const Value& value) {
  OwnedVariant v;
  Fill(v.get(), value);
  return Describe(*v.get());
}

// The cast to unsigned gives eight hexadecimal digits for failures, which are negative:
// E_INVALIDARG prints as 0x80070057.
std::string Hex(HRESULT hr) { return Number("0x%08X", static_cast<unsigned>(hr)); }

}  // namespace tald::test
