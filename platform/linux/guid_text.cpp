// Identifiers as text and the ProgID entries of HKEY_CLASSES_ROOT.

#include "runtime.h"

using namespace tald::runtime;

namespace tald::runtime {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", braces required, hexadecimal in either case.
bool ParseGuid(std::u16string_view text, GUID* id) {
  // The length is settled first, so the fixed positions read below lie inside the text: braces at
  // 0 and 37, dashes at 9, 14, 19 and 24, digits in between.
  if (text.size() != 38 || text[0] != u'{' || text[37] != u'}') return false;
  // Reads count digits from first on as one number, highest digit first: "1F" gives 1 * 16 + 15 =
  // 31.
  auto hex = [&](size_t first, size_t count, uint32_t* value) {
    *value = 0;
    for (size_t i = first; i < first + count; ++i) {
      const char16_t c = text[i];
      const int d = c >= u'0' && c <= u'9'   ? c - u'0'
                    : c >= u'a' && c <= u'f' ? c - u'a' + 10
                    : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                             : -1;
      if (d < 0) return false;
      *value = *value * 16 + static_cast<uint32_t>(d);
    }
    return true;
  };
  if (text[9] != u'-' || text[14] != u'-' || text[19] != u'-' || text[24] != u'-') return false;
  // Filled apart from *id, which stays untouched when a later digit turns out wrong.
  GUID parsed{};
  uint32_t part = 0;
  if (!hex(1, 8, &parsed.Data1)) return false;
  if (!hex(10, 4, &part)) return false;
  parsed.Data2 = static_cast<uint16_t>(part);
  if (!hex(15, 4, &part)) return false;
  parsed.Data3 = static_cast<uint16_t>(part);
  for (size_t i = 0; i < 8; ++i) {
    // Two digits a byte, with the dash at 24 to step over: bytes 0 and 1 start at 20 and 22, bytes
    // 2 to 7 at 25 to 35.
    if (!hex(i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2), 2, &part)) return false;
    parsed.Data4[i] = static_cast<uint8_t>(part);
  }
  *id = parsed;
  return true;
}

}  // namespace tald::runtime

TALD_COM_API INT StringFromGUID2(REFGUID guid, LPOLESTR text, INT capacity) {
  return Guarded(INT{0}, [&]() -> INT {
    // 38 characters and the terminating null make 39, which is also the answer on success; a
    // smaller buffer is left unwritten.
    if (!text || capacity < 39) return 0;
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", digit by digit: documents write one for every object.
    constexpr char kDigits[] = "0123456789ABCDEF";
    OLECHAR* at = text;
    const auto hex = [&](uint32_t value, int digits) {
      // Takes the highest digit first: four digits use shifts 12, 8, 4 and 0. The shift is signed
      // so that the loop can end below zero.
      for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *at++ = static_cast<OLECHAR>(kDigits[(value >> shift) & 0xF]);
    };
    *at++ = u'{';
    hex(guid.Data1, 8);
    *at++ = u'-';
    hex(guid.Data2, 4);
    *at++ = u'-';
    hex(guid.Data3, 4);
    *at++ = u'-';
    for (int i = 0; i < 8; ++i) {
      if (i == 2) *at++ = u'-';
      hex(guid.Data4[i], 2);
    }
    *at++ = u'}';
    *at = 0;
    return 39;
  });
}

TALD_COM_API HRESULT IIDFromString(LPCOLESTR text, IID* iid) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!iid) return E_INVALIDARG;
    // A null text stands for the all-zero identifier. Unlike in CLSIDFromString, other text must
    // be braced and is not looked up as a ProgID.
    if (!text) {
      *iid = {};
      return S_OK;
    }
    return ParseGuid(View(text), iid) ? S_OK : E_INVALIDARG;
  });
}

TALD_COM_API HRESULT CLSIDFromProgID(LPCOLESTR progid, CLSID* clsid) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!progid || !clsid) return E_INVALIDARG;
    std::u16string text;
    // The identifier is the default value of the ProgID's CLSID subkey. A missing key and a value
    // that isn't REG_SZ end in the same error as text that doesn't parse.
    if (!ReadClassesText(std::u16string(View(progid)) + u"\\CLSID", nullptr, &text)) return CO_E_CLASSSTRING;
    return ParseGuid(text, clsid) ? S_OK : CO_E_CLASSSTRING;
  });
}

// Braced text is an identifier; other text is looked up as a ProgID.
TALD_COM_API HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!clsid) return E_INVALIDARG;
    if (!text) {
      *clsid = {};
      return S_OK;
    }
    if (text[0] == u'{') return ParseGuid(View(text), clsid) ? S_OK : CO_E_CLASSSTRING;
    return SUCCEEDED(CLSIDFromProgID(text, clsid)) ? S_OK : CO_E_CLASSSTRING;
  });
}

TALD_COM_API HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progid) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!progid) return E_INVALIDARG;
    *progid = nullptr;
    std::u16string text;
    // The way back from CLSIDFromProgID, through the class's own ProgID subkey. The string handed
    // out is the caller's to free with CoTaskMemFree.
    if (!ReadClassesText(u"CLSID\\" + GuidText(clsid) + u"\\ProgID", nullptr, &text)) return REGDB_E_CLASSNOTREG;
    *progid = NewTaskString(text);
    return *progid ? S_OK : E_OUTOFMEMORY;
  });
}
