// IGPDescribe for property holders: a property by its JSON key, the name compared without regard to case.
#pragma once

#include <type_traits>

#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "kvcore/com_ptr.h"

namespace tald {

template <class V>
struct Described {
  BSTR key;
  const V& value;
};

template <class V>
Described(BSTR, const V&) -> Described<V>;

namespace detail {
inline HRESULT DescribeValue(const BString& value, VARIANT* out) {
  out->vt = VT_BSTR;
  out->bstrVal = BString::Allocate(value.view());
  return out->bstrVal ? S_OK : E_OUTOFMEMORY;
}
inline HRESULT DescribeValue(LONG value, VARIANT* out) {
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}
inline HRESULT DescribeValue(VARIANT_BOOL value, VARIANT* out) {
  out->vt = VT_BOOL;
  out->boolVal = value;
  return S_OK;
}
// An object: the held one, a reference added, or VT_NULL when none is held.
template <class I>
HRESULT DescribeValue(const ComPtr<I>& value, VARIANT* out) {
  if (!value) {
    out->vt = VT_NULL;
    return S_OK;
  }
  out->vt = VT_UNKNOWN;
  out->punkVal = QueryOf<IUnknown>(value.get()).Detach();
  return S_OK;
}
// A value worked out only when it is asked for: the callable fills the out VARIANT.
template <class F>
requires std::is_invocable_r_v<HRESULT, const F&, VARIANT*> HRESULT DescribeValue(const F& describe, VARIANT* out) {
  return describe(out);
}
}  // namespace detail

// The out VARIANT is written only for a known name; an unknown one answers S_FALSE.
template <class... V>
HRESULT DescribeProperty(BSTR name, VARIANT* out, const Described<V>&... properties) {
  if (!out) return E_POINTER;
  HRESULT hr = S_FALSE;
  const auto describe = [&](const auto& property) {
    if (CompareNoCase(View(name), View(property.key)) != 0) return false;
    hr = detail::DescribeValue(property.value, out);
    return true;
  };
  (describe(properties) || ...);  // the first name that matches
  return hr;
}

}  // namespace tald
