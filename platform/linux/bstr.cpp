// BSTRs, task memory and the UTF-16 helpers the rest of the runtime uses.
//
// A BSTR points just past a 32-bit byte length; the text is followed by a
// 16-bit terminator. Sizes are checked before anything is allocated.
#include <cstdlib>
#include <cstring>
#include <limits>

#include "runtime.h"

namespace tald::runtime {
namespace {

constexpr size_t kPrefix = sizeof(uint32_t);

// Room for `bytes` bytes of text plus prefix and terminator; null on overflow.
BSTR AllocateBytes(size_t bytes) {
  if (bytes > std::numeric_limits<uint32_t>::max() - kPrefix - sizeof(OLECHAR)) return nullptr;
  auto* block = static_cast<char*>(std::malloc(kPrefix + bytes + sizeof(OLECHAR)));
  if (!block) return nullptr;
  const auto length = static_cast<uint32_t>(bytes);
  std::memcpy(block, &length, kPrefix);
  std::memset(block + kPrefix + bytes, 0, sizeof(OLECHAR));
  return reinterpret_cast<BSTR>(block + kPrefix);
}

char* Block(BSTR text) { return reinterpret_cast<char*>(text) - kPrefix; }

}  // namespace

BSTR NewBstr(std::u16string_view text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

OLECHAR* NewTaskString(std::u16string_view text) {
  auto* copy = static_cast<OLECHAR*>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
  if (!copy) return nullptr;
  std::memcpy(copy, text.data(), text.size() * sizeof(OLECHAR));
  copy[text.size()] = 0;
  return copy;
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u16string Utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    uint32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

// Upper case for ASCII and Latin-1, which is what registry names and texts here use.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

std::u16string GuidText(REFGUID id) {
  OLECHAR buffer[39];
  StringFromGUID2(id, buffer, 39);
  return std::u16string(buffer, 38);
}

}  // namespace tald::runtime

using namespace tald::runtime;

TALD_COM_API BSTR SysAllocString(const OLECHAR* text) {
  return Guarded(
      BSTR{}, [&]() -> BSTR { return text ? SysAllocStringLen(text, static_cast<UINT>(View(text).size())) : nullptr; });
}

TALD_COM_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  return Guarded(BSTR{}, [&]() -> BSTR {
    BSTR result = AllocateBytes(static_cast<size_t>(length) * sizeof(OLECHAR));
    if (!result) return nullptr;
    if (text) {
      std::memcpy(result, text, static_cast<size_t>(length) * sizeof(OLECHAR));
    } else {
      std::memset(result, 0, static_cast<size_t>(length) * sizeof(OLECHAR));
    }
    return result;
  });
}

TALD_COM_API BSTR SysAllocStringByteLen(const char* bytes, UINT length) {
  return Guarded(BSTR{}, [&]() -> BSTR {
    // One extra zero byte so that an odd length still ends in a full terminator.
    BSTR result = AllocateBytes(static_cast<size_t>(length) + 1);
    if (!result) return nullptr;
    std::memcpy(Block(result), &length, kPrefix);
    auto* data = reinterpret_cast<char*>(result);
    if (bytes) {
      std::memcpy(data, bytes, length);
    } else {
      std::memset(data, 0, length);
    }
    std::memset(data + length, 0, sizeof(OLECHAR) + 1);
    return result;
  });
}

TALD_COM_API INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length) {
  return Guarded(INT{0}, [&]() -> INT {
    if (!target) return FALSE;
    BSTR copy = SysAllocStringLen(text, length);
    if (!copy) return FALSE;
    SysFreeString(*target);
    *target = copy;
    return TRUE;
  });
}

TALD_COM_API INT SysReAllocString(BSTR* target, const OLECHAR* text) {
  return Guarded(INT{0},
                 [&]() -> INT { return SysReAllocStringLen(target, text, static_cast<UINT>(View(text).size())); });
}

TALD_COM_API void SysFreeString(BSTR text) {
  Guarded([&] {
    if (text) std::free(Block(text));
  });
}

TALD_COM_API UINT SysStringByteLen(BSTR text) {
  return Guarded(UINT{0}, [&]() -> UINT {
    if (!text) return 0;
    uint32_t bytes = 0;
    std::memcpy(&bytes, Block(text), kPrefix);
    return bytes;
  });
}

TALD_COM_API UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

TALD_COM_API void* CoTaskMemAlloc(SIZE_T size) { return std::malloc(size ? size : 1); }
TALD_COM_API void* CoTaskMemRealloc(void* memory, SIZE_T size) { return std::realloc(memory, size ? size : 1); }
TALD_COM_API void CoTaskMemFree(void* memory) { std::free(memory); }
