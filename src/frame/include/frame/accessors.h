// Property accessors: one line per get or put in the classes.
//
// Every HandOut refuses a null out pointer with E_POINTER and leaves it untouched.
#pragma once

#include <type_traits>

#include "com.h"
#include "kvcore/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald {

// Scalars: integers, doubles, VARIANT_BOOLs, enumerations.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> HRESULT HandOut(T value, T* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

// Texts: a new BSTR the caller owns.
inline HRESULT HandOut(const BString& value, BSTR* out) { return value.CopyTo(out); }

// Objects: the held pointer with a reference added (null stays null).
template <class I>
HRESULT HandOut(const ComPtr<I>& value, I** out) {
  return value.CopyTo(out);
}

// Dates held as automation dates: the out VARIANT (valid on entry) is cleared, then set.
inline HRESULT HandOutDate(DATE value, VARIANT* out) {
  if (!out) return E_POINTER;
  const HRESULT hr = ::VariantClear(out);
  if (FAILED(hr)) return hr;
  out->vt = VT_DATE;
  out->date = value;
  return S_OK;
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> HRESULT Store(T value, T& field) {
  field = value;
  return S_OK;
}

// A null BSTR stores the empty text; a copy that can't be made leaves the field as it was.
inline HRESULT Store(BSTR value, BString& field) {
  return Barrier([&] {
    field = BString::CopyOf(value);
    return S_OK;
  });
}

template <class I>
HRESULT Store(I* value, ComPtr<I>& field) {
  field = value;
  return S_OK;
}

// The same, and the object is marked changed.
template <class Value, class Field>
HRESULT Store(Value&& value, Field& field, bool& dirty) {
  const HRESULT hr = Store(std::forward<Value>(value), field);
  if (SUCCEEDED(hr)) dirty = true;
  return hr;
}

}  // namespace tald
