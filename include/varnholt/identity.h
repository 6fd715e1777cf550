// Identifiers: written once, as text, checked at compile time.
#pragma once

#include "com.h"

namespace tald {

namespace detail {
consteval uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  throw "identifier text holds a character that is no hexadecimal digit";
}
consteval uint32_t Hex(const char* text, int first, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value * 16 + HexDigit(text[first + i]);
  return value;
}
}  // namespace detail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", braces required.
consteval GUID ParseGuid(const char* text, size_t length) {
  if (length != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' || text[19] != '-' ||
      text[24] != '-') {
    throw "identifier text is not in registry form";
  }
  GUID id{};
  id.Data1 = detail::Hex(text, 1, 8);
  id.Data2 = static_cast<uint16_t>(detail::Hex(text, 10, 4));
  id.Data3 = static_cast<uint16_t>(detail::Hex(text, 15, 4));
  id.Data4[0] = static_cast<uint8_t>(detail::Hex(text, 20, 2));
  id.Data4[1] = static_cast<uint8_t>(detail::Hex(text, 22, 2));
  for (int i = 0; i < 6; ++i) id.Data4[2 + i] = static_cast<uint8_t>(detail::Hex(text, 25 + 2 * i, 2));
  return id;
}

inline namespace literals {
consteval GUID operator""_guid(const char* text, size_t length) { return ParseGuid(text, length); }
}  // namespace literals

// The interface identifier of I. Every interface we use specialises it where it is declared.
template <class I>
inline constexpr GUID iid_of = I::this_interface_has_no_identifier;

constexpr bool SameGuid(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return true;
}

}  // namespace tald

// Names an interface's identifier; the interface follows as a plain struct:
//   TALD_IID(IGPSequence, "{A7E9A4F8-A7E6-4E57-B484-43516860BE90}");
//   struct IGPSequence : IUnknown { ... };
#define TALD_IID(name, id)                                                      \
  struct name;                                                                  \
  namespace tald {                                                              \
  template <>                                                                   \
  inline constexpr GUID iid_of<::name> = ::tald::ParseGuid(id, sizeof(id) - 1); \
  }                                                                             \
  static_assert(true)

// The same in one line: `TALD_INTERFACE(IGPSequence, "{...}") : IUnknown { ... };`.
#define TALD_INTERFACE(name, id) \
  TALD_IID(name, id);            \
  struct name

// Gives an interface declared elsewhere (the system's) its identifier.
#define TALD_KNOWN_INTERFACE(name, id)                                          \
  namespace tald {                                                              \
  template <>                                                                   \
  inline constexpr GUID iid_of<::name> = ::tald::ParseGuid(id, sizeof(id) - 1); \
  }

TALD_KNOWN_INTERFACE(IUnknown, "{00000000-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IClassFactory, "{00000001-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IDispatch, "{00020400-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(ISequentialStream, "{0C733A30-2A1C-11CE-ADE5-00AA0044773D}")
TALD_KNOWN_INTERFACE(IStream, "{0000000C-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IPersist, "{0000010C-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IPersistStream, "{00000109-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(ISupportErrorInfo, "{DF0B3D60-548F-101B-8E65-08002B2BD119}")
TALD_KNOWN_INTERFACE(IErrorInfo, "{1CF2B120-547D-101B-8E65-08002B2BD119}")
TALD_KNOWN_INTERFACE(ICreateErrorInfo, "{22F03340-547D-101B-8E65-08002B2BD119}")
TALD_KNOWN_INTERFACE(ICatRegister, "{0002E012-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(ICatInformation, "{0002E013-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IEnumGUID, "{0002E000-0000-0000-C000-000000000046}")
TALD_KNOWN_INTERFACE(IEnumCATEGORYINFO, "{0002E011-0000-0000-C000-000000000046}")

namespace tald {
inline constexpr CLSID kStdComponentCategoriesMgr = "{0002E005-0000-0000-C000-000000000046}"_guid;
}  // namespace tald
