// VarCmp: numbers by value across types, texts in a word order close to the
// system's for US English, VT_NULL as VARCMP_NULL.
#include <algorithm>
#include <vector>

#include "runtime.h"

using namespace tald::runtime;

namespace {

// Collation weights of one character: class and base, accent, case.
struct Weight {
  uint32_t primary;
  uint16_t accent;
  uint16_t upper;
};

// Base letters of Latin-1's accented letters from U+00C0; '\0' for non-letters.
constexpr char kLatinBase[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTY";

// Hyphen and apostrophe weigh nothing until all else is equal, as in word sorting.
bool IsIgnorable(char16_t c) { return c == u'-' || c == u'\''; }

Weight WeightOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return {0x20000u + c, 0, 0};
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
    return {0x30000u + FoldCase(c), 0, static_cast<uint16_t>(c <= u'Z')};
  }
  if (c >= 0xC0 && c <= 0xFF && kLatinBase[c - 0xC0]) {
    const char16_t base = static_cast<char16_t>(kLatinBase[c - 0xC0]);
    const bool upper = c < 0xDF;
    return {0x30000u + base, static_cast<uint16_t>(FoldCase(c)), static_cast<uint16_t>(upper)};
  }
  if (c < 0x80) return {0x10000u + c, 0, 0};  // blanks and punctuation before digits
  return {0x40000u + c, 0, 0};
}

int CompareText(std::u16string_view a, std::u16string_view b, bool ignore_case) {
  std::vector<Weight> wa, wb;
  for (char16_t c : a) {
    if (!IsIgnorable(c)) wa.push_back(WeightOf(c));
  }
  for (char16_t c : b) {
    if (!IsIgnorable(c)) wb.push_back(WeightOf(c));
  }
  const size_t common = std::min(wa.size(), wb.size());
  for (size_t i = 0; i < common; ++i) {
    if (wa[i].primary != wb[i].primary) return wa[i].primary < wb[i].primary ? -1 : 1;
  }
  if (wa.size() != wb.size()) return wa.size() < wb.size() ? -1 : 1;
  for (size_t i = 0; i < common; ++i) {
    if (wa[i].accent != wb[i].accent) return wa[i].accent < wb[i].accent ? -1 : 1;
  }
  if (!ignore_case) {
    for (size_t i = 0; i < common; ++i) {
      if (wa[i].upper != wb[i].upper) return wa[i].upper < wb[i].upper ? -1 : 1;
    }
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;  // the one with fewer hyphens first
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && (!ignore_case || FoldCase(a[i]) != FoldCase(b[i]))) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// The types whose values compare as whole numbers.
bool IsWhole(VARTYPE vt) {
  return vt == VT_EMPTY || vt == VT_BOOL || vt == VT_UI1 || vt == VT_I2 || vt == VT_I4 || vt == VT_INT || vt == VT_I8;
}

int64_t WholeOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_BOOL:
      return v.boolVal ? -1 : 0;
    case VT_UI1:
      return v.bVal;
    case VT_I2:
      return v.iVal;
    case VT_I4:
      return v.lVal;
    case VT_INT:
      return v.intVal;
    case VT_I8:
      return v.llVal;
    default:
      return 0;
  }
}

double RealOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_R4:
      return v.fltVal;
    case VT_R8:
      return v.dblVal;
    case VT_DATE:
      return v.date;
    case VT_CY:
      return static_cast<double>(v.cyVal.int64) / 10000.0;
    default:
      return static_cast<double>(WholeOf(v));
  }
}

HRESULT Answer(int order) { return order < 0 ? VARCMP_LT : order > 0 ? VARCMP_GT : VARCMP_EQ; }

}  // namespace

TALD_COM_API HRESULT VarCmp(VARIANT* left, VARIANT* right, LCID, ULONG flags) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!left || !right) return E_INVALIDARG;
    VARIANT l, r;
    VariantInit(&l);
    VariantInit(&r);
    HRESULT hr = VariantCopyInd(&l, left);
    if (SUCCEEDED(hr)) hr = VariantCopyInd(&r, right);
    if (FAILED(hr)) {
      VariantClear(&l);
      return hr;
    }
    // The system refuses these types outright, or refuses to compare them.
    auto refused = [](VARTYPE vt) {
      return vt == VT_I1 || vt == VT_UI2 || vt == VT_UI4 || vt == VT_UI8 || vt == VT_ERROR;
    };
    auto supported = [](VARTYPE vt) {
      return IsWhole(vt) || vt == VT_NULL || vt == VT_R4 || vt == VT_R8 || vt == VT_DATE || vt == VT_CY ||
             vt == VT_BSTR;
    };
    if (l.vt == VT_UINT || r.vt == VT_UI8 || r.vt == VT_INT || r.vt == VT_UINT) {
      hr = DISP_E_BADVARTYPE;
    } else if (l.vt == VT_ERROR && r.vt == VT_ERROR) {
      hr = VARCMP_EQ;
    } else if (refused(l.vt) || refused(r.vt)) {
      hr = DISP_E_TYPEMISMATCH;
    } else if (!supported(l.vt) || !supported(r.vt)) {
      hr = DISP_E_BADVARTYPE;
    } else if (l.vt == VT_NULL || r.vt == VT_NULL) {
      hr = VARCMP_NULL;
    } else if (l.vt == VT_BSTR || r.vt == VT_BSTR) {
      // Empty reads as the empty text; any other number is less than any text.
      auto text = [](const VARIANT& v) {
        return v.vt == VT_BSTR && v.bstrVal ? std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal))
                                            : std::u16string_view();
      };
      if (l.vt == r.vt || l.vt == VT_EMPTY || r.vt == VT_EMPTY) {
        hr = Answer(CompareText(text(l), text(r), (flags & NORM_IGNORECASE) != 0));
      } else {
        hr = l.vt == VT_BSTR ? VARCMP_GT : VARCMP_LT;
      }
    } else if (IsWhole(l.vt) && IsWhole(r.vt)) {
      const int64_t a = WholeOf(l);
      const int64_t b = WholeOf(r);
      hr = Answer(a < b ? -1 : a > b ? 1 : 0);
    } else {
      const double a = RealOf(l);
      const double b = RealOf(r);
      hr = Answer(a < b ? -1 : a > b ? 1 : 0);
    }
    VariantClear(&l);
    VariantClear(&r);
    return hr;
  });
}
