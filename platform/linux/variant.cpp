// VARIANT lifetime: initialise, clear, deep copy and copy through a reference.
#include <cstring>

#include "runtime.h"

using namespace tald::runtime;

namespace {

bool IsInterface(VARTYPE vt) { return vt == VT_UNKNOWN || vt == VT_DISPATCH; }

// The types a VARIANT may hold by value.
bool IsValidType(VARTYPE vt) {
  // An array needs an element type, so VT_ARRAY alone or with just VT_BYREF is refused. Which
  // element type it names isn't checked here.
  if (vt & VT_ARRAY) return (vt & ~(VT_ARRAY | VT_BYREF)) != VT_EMPTY;
  switch (vt & ~VT_BYREF) {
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
    case VT_VARIANT:
      // A variant can't directly contain another one; it can only refer to it.
      return (vt & VT_BYREF) != 0;
    default:
      return false;
  }
}

// Copies `source`'s value into `target`, whose old content is already gone.
HRESULT CopyValue(VARIANT* target, const VARIANT& source) {
  const VARTYPE vt = source.vt;
  // A reference owns nothing, so the copy points at the same storage as the source.
  if (vt & VT_BYREF) {
    *target = source;
    return S_OK;
  }
  if (vt & VT_ARRAY) {
    SAFEARRAY* copy = nullptr;
    // A null array is copied as a null array of the same type.
    if (source.parray) {
      const HRESULT hr = SafeArrayCopy(source.parray, &copy);
      if (FAILED(hr)) return hr;
    }
    target->vt = vt;
    target->parray = copy;
    return S_OK;
  }
  if (vt == VT_BSTR) {
    BSTR copy = nullptr;
    if (source.bstrVal) {
      // The byte length keeps embedded zero characters and an odd number of bytes.
      copy = SysAllocStringByteLen(reinterpret_cast<const char*>(source.bstrVal), SysStringByteLen(source.bstrVal));
      if (!copy) return E_OUTOFMEMORY;
    }
    target->vt = VT_BSTR;
    target->bstrVal = copy;
    return S_OK;
  }
  if (vt == VT_RECORD) return E_NOTIMPL;
  *target = source;
  // The plain copy duplicated the pointer, so an interface needs a second reference for its second
  // holder.
  if (IsInterface(vt) && target->punkVal) target->punkVal->AddRef();
  return S_OK;
}

}  // namespace

// Doesn't look at the old content, so it suits fresh memory. A live value needs VariantClear, or
// what it owns is leaked.
TALD_COM_API void VariantInit(VARIANT* value) {
  if (!value) return;
  value->vt = VT_EMPTY;
  value->wReserved1 = value->wReserved2 = value->wReserved3 = 0;
}

TALD_COM_API HRESULT VariantClear(VARIANT* value) {
  if (!value) return E_INVALIDARG;
  const VARTYPE vt = value->vt;
  // An unknown type is reported and left alone. A variant that was never initialised may end up
  // here, so callers have to run VariantInit first.
  if (!IsValidType(vt)) return DISP_E_BADVARTYPE;
  // What a reference points at belongs to someone else; just the variant itself is reset.
  if (!(vt & VT_BYREF)) {
    if (vt & VT_ARRAY) {
      if (value->parray) {
        const HRESULT hr = SafeArrayDestroy(value->parray);
        // A locked array can't be destroyed. Returning here leaves the variant still owning it, so
        // it can be cleared later.
        if (FAILED(hr)) return hr;
      }
    } else if (vt == VT_BSTR) {
      SysFreeString(value->bstrVal);
    } else if (IsInterface(vt)) {
      if (value->punkVal) value->punkVal->Release();
    }
  }
  value->vt = VT_EMPTY;
  value->llVal = 0;
  return S_OK;
}

TALD_COM_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  if (!IsValidType(source->vt)) return DISP_E_BADVARTYPE;
  if (target == source) return S_OK;
  // The copy is built aside first so that a failure leaves the target untouched.
  VARIANT copy;
  VariantInit(&copy);
  HRESULT hr = CopyValue(&copy, *source);
  if (FAILED(hr)) return hr;
  hr = VariantClear(target);
  if (FAILED(hr)) {
    // The target kept its old value, for example a locked array, so the finished copy has no owner
    // and is released here.
    VariantClear(&copy);
    return hr;
  }
  *target = copy;
  return S_OK;
}

TALD_COM_API HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  const VARTYPE vt = source->vt;
  if (!IsValidType(vt)) return DISP_E_BADVARTYPE;
  // Without a reference there is nothing to follow, and this is an ordinary deep copy.
  if (!(vt & VT_BYREF)) return VariantCopy(target, source);
  if (!source->byref) return E_INVALIDARG;

  VARIANT value;
  VariantInit(&value);
  const VARTYPE base = vt & ~VT_BYREF;
  if (base == VT_VARIANT) {
    const VARIANT& inner = *source->pvarVal;
    if (inner.vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;  // one level only
    // value only borrows from here on: it holds the caller's pointers without references of its
    // own. It must not be cleared; CopyValue makes the owned copy.
    value = inner;
  } else if (base & VT_ARRAY) {
    value.vt = base;
    value.parray = *source->pparray;
  } else {
    value.vt = base;
    switch (base) {
      case VT_I1:
      case VT_UI1:
        std::memcpy(&value.bVal, source->byref, 1);
        break;
      case VT_I2:
      case VT_UI2:
      // Fetched by size alone, since the signed, unsigned and boolean members of one width share
      // the same bytes of the union.
      case VT_BOOL:
        std::memcpy(&value.iVal, source->byref, 2);
        break;
      case VT_I4:
      case VT_UI4:
      case VT_INT:
      case VT_UINT:
      case VT_R4:
      case VT_ERROR:
        std::memcpy(&value.lVal, source->byref, 4);
        break;
      case VT_DECIMAL:
        std::memcpy(&value.decVal, source->byref, sizeof(DECIMAL));
        // A DECIMAL lies over the whole variant, including vt, so the type has to be written again
        // after the copy.
        value.vt = VT_DECIMAL;
        break;
      default:
        std::memcpy(&value.llVal, source->byref, 8);
        break;  // 8-byte values and pointers
    }
  }
  VARIANT copy;
  VariantInit(&copy);
  HRESULT hr = CopyValue(&copy, value);
  if (FAILED(hr)) return hr;
  // When target is the source, its old content is a reference that owns nothing and can be
  // overwritten. Otherwise the target is cleared after copying, so it may even be the variant the
  // source refers to.
  if (target != source) {
    hr = VariantClear(target);
    if (FAILED(hr)) {
      VariantClear(&copy);
      return hr;
    }
  }
  *target = copy;
  return S_OK;
}
