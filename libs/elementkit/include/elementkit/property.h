// The accessors of the base properties: Get hands a property out, Set stores it and marks the value modified.
// Held objects are kept as IUnknown (every form carries them so) and handed out as the interface asked for.
#pragma once

#include <type_traits>

#include "com.h"
#include "kvcore/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald::property {

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> HRESULT Get(T value, T* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

inline HRESULT Get(const BString& value, BSTR* out) { return value.CopyTo(out); }

// A held object that lacks the interface is handed out as null.
template <class I>
HRESULT Get(const ComPtr<IUnknown>& value, I** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (value) value->QueryInterface(iid_of<I>, reinterpret_cast<void**>(out));
  return S_OK;
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> HRESULT Set(T value, T& field, bool& modified) {
  field = value;
  modified = true;
  return S_OK;
}

// A null BSTR stores the empty text.
inline HRESULT Set(BSTR value, BString& field, bool& modified) {
  return Barrier([&] {
    BString copy = BString::CopyOf(value);
    if (!copy.get()) return E_OUTOFMEMORY;
    field = std::move(copy);
    modified = true;
    return S_OK;
  });
}

template <class I>
HRESULT Set(I* value, ComPtr<IUnknown>& field, bool& modified) {
  field = value;
  modified = true;
  return S_OK;
}

}  // namespace tald::property
