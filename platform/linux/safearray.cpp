// One-dimensional SAFEARRAYs. The element type lives in a small header kept in
// front of the descriptor, as the system keeps it.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "runtime.h"

using namespace tald::runtime;

namespace {

// Header and descriptor share one allocation: callers hold a pointer to array, and vt sits in
// front of it. SafeArrayCreate fills vt, SafeArrayCopy and SafeArrayGetVartype read it back, and
// SafeArrayDestroy frees the Block as a whole.
struct Block {
  VARTYPE vt;
  SAFEARRAY array;
};

// Steps back from the descriptor to the start of its Block. The pointer has to come from
// SafeArrayCreate: a descriptor allocated in any other way has no header in front of it to read or
// free.
Block* BlockOf(SAFEARRAY* array) {
  return reinterpret_cast<Block*>(reinterpret_cast<char*>(array) - offsetof(Block, array));
}

// Zero marks a type that arrays can't hold, and SafeArrayCreate answers null for it. That refusal
// also keeps cbElements above zero, which the division in SafeArrayRedim depends on.
ULONG ElementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_R4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
      return 4;
    case VT_R8:
    case VT_I8:
    case VT_UI8:
    case VT_CY:
    case VT_DATE:
      return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH:
      return sizeof(void*);
    case VT_DECIMAL:
      return sizeof(DECIMAL);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

// The ownership flags decide how ClearElements releases an element and how CopyElement duplicates
// it. A type with FADF_HAVEVARTYPE alone is handled as plain bytes, so an owning type added to
// ElementSize needs a flag here and a branch in both of those functions.
USHORT Features(VARTYPE vt) {
  switch (vt) {
    case VT_BSTR:
      return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_UNKNOWN:
      return FADF_HAVEVARTYPE | FADF_UNKNOWN;
    case VT_DISPATCH:
      return FADF_HAVEVARTYPE | FADF_DISPATCH;
    case VT_VARIANT:
      return FADF_HAVEVARTYPE | FADF_VARIANT;
    default:
      return FADF_HAVEVARTYPE;
  }
}

// Multiplies in size_t and doesn't check index, so callers have to keep it within the allocated
// data.
char* Element(SAFEARRAY* array, ULONG index) {
  return static_cast<char*>(array->pvData) + size_t{index} * array->cbElements;
}

// Releases what elements [first, end) own and zeroes them.
void ClearElements(SAFEARRAY* array, ULONG first, ULONG end) {
  for (ULONG i = first; i < end; ++i) {
    char* element = Element(array, i);
    if (array->fFeatures & FADF_BSTR) {
      SysFreeString(*reinterpret_cast<BSTR*>(element));
    } else if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
      if (auto* unknown = *reinterpret_cast<IUnknown**>(element)) unknown->Release();
    } else if (array->fFeatures & FADF_VARIANT) {
      VariantClear(reinterpret_cast<VARIANT*>(element));
    }
  }
  // Zeroed slots read as null pointers or VT_EMPTY, so clearing the same range again releases
  // nothing twice.
  if (end > first) std::memset(Element(array, first), 0, size_t{end - first} * array->cbElements);
}

// Copies one element's value into `target` (zeroed memory of the element's size).
HRESULT CopyElement(const SAFEARRAY* array, const char* source, char* target) {
  if (array->fFeatures & FADF_BSTR) {
    BSTR text = *reinterpret_cast<const BSTR*>(source);
    BSTR copy = nullptr;
    if (text) {
      // Copying by byte length keeps embedded zero characters and an odd number of bytes. A null
      // BSTR skips this and stays null.
      copy = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
      if (!copy) return E_OUTOFMEMORY;
    }
    std::memcpy(target, &copy, sizeof copy);
  } else if (array->fFeatures & FADF_VARIANT) {
    VariantInit(reinterpret_cast<VARIANT*>(target));
    return VariantCopy(reinterpret_cast<VARIANT*>(target), reinterpret_cast<const VARIANT*>(source));
  } else {
    std::memcpy(target, source, array->cbElements);
    // The pointer has been copied as bytes, so target now needs a reference of its own.
    if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
      if (auto* unknown = *reinterpret_cast<IUnknown**>(target)) unknown->AddRef();
    }
  }
  return S_OK;
}

// The element offset of `indices` (one index); false when out of bounds.
bool Offset(const SAFEARRAY* array, const LONG* indices, ULONG* offset) {
  // Worked out in 64 bits because the difference of two LONGs can overflow a LONG. With lower
  // bound 1 and 3 elements, index 3 gives offset 2, while index 0 gives -1 and index 4 gives 3,
  // both refused.
  const int64_t relative = static_cast<int64_t>(indices[0]) - array->rgsabound[0].lLbound;
  if (relative < 0 || relative >= static_cast<int64_t>(array->rgsabound[0].cElements)) return false;
  *offset = static_cast<ULONG>(relative);
  return true;
}

}  // namespace

TALD_COM_API SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dims, SAFEARRAYBOUND* bounds) {
  if (dims != 1 || !bounds) return nullptr;
  const ULONG size = ElementSize(type);
  const ULONG count = bounds[0].cElements;
  // The size of the data in bytes has to fit a ULONG: for 8-byte elements, a count above 536870911
  // is refused.
  if (size == 0 || count > std::numeric_limits<ULONG>::max() / size) return nullptr;
  auto* block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
  if (!block) return nullptr;
  // Zeroed memory makes each element a valid empty value from the start: a null pointer, a zero or
  // a VT_EMPTY variant. An empty array still gets room for one element, because calloc may answer
  // null for a size of zero, which would look like a failure.
  void* data = std::calloc(count ? count : 1, size);
  if (!data) {
    std::free(block);
    return nullptr;
  }
  block->vt = type;
  SAFEARRAY* array = &block->array;
  array->cDims = 1;
  array->fFeatures = Features(type);
  array->cbElements = size;
  array->pvData = data;
  array->rgsabound[0] = bounds[0];
  return array;
}

TALD_COM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lower_bound, ULONG count) {
  SAFEARRAYBOUND bound{count, lower_bound};
  return SafeArrayCreate(type, 1, &bound);
}

TALD_COM_API HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  // A locked array is left whole, since someone may still hold its data pointer; the caller keeps
  // ownership and can try again after unlocking.
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  ClearElements(array, 0, array->rgsabound[0].cElements);
  std::free(array->pvData);
  std::free(BlockOf(array));
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** target) {
  if (!target) return E_INVALIDARG;
  *target = nullptr;
  if (!source) return S_OK;
  // The copy takes type and bounds from the source but starts with no locks, whatever the source's
  // lock count.
  SAFEARRAY* copy = SafeArrayCreate(BlockOf(source)->vt, 1, source->rgsabound);
  if (!copy) return E_OUTOFMEMORY;
  for (ULONG i = 0; i < source->rgsabound[0].cElements; ++i) {
    const HRESULT hr = CopyElement(source, Element(source, i), Element(copy, i));
    if (FAILED(hr)) {
      // Elements not reached yet are still zero, so destroying the partial copy releases just what
      // was copied.
      SafeArrayDestroy(copy);
      return hr;
    }
  }
  *target = copy;
  return S_OK;
}

TALD_COM_API UINT SafeArrayGetDim(SAFEARRAY* array) { return array ? array->cDims : 0; }
TALD_COM_API UINT SafeArrayGetElemsize(SAFEARRAY* array) { return array ? array->cbElements : 0; }

TALD_COM_API HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
  if (!array || !type) return E_INVALIDARG;
  *type = BlockOf(array)->vt;
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound;
  return S_OK;
}

// The bound is inclusive: lower bound 1 with 3 elements gives 3, and an empty array gives one less
// than its lower bound, such as -1 for lower bound 0.
TALD_COM_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = static_cast<LONG>(static_cast<int64_t>(array->rgsabound[0].lLbound) + array->rgsabound[0].cElements - 1);
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayLock(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  // Locks nest up to 65535; one more is refused and the count stays as it is.
  if (array->cLocks >= 0xFFFF) return E_UNEXPECTED;
  ++array->cLocks;
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayUnlock(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  // A successful access holds a lock, which blocks SafeArrayDestroy and SafeArrayRedim until
  // SafeArrayUnaccessData gives it back.
  const HRESULT hr = SafeArrayLock(array);
  *data = SUCCEEDED(hr) ? array->pvData : nullptr;
  return hr;
}

TALD_COM_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array) { return SafeArrayUnlock(array); }

TALD_COM_API HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  ULONG offset = 0;
  if (!Offset(array, indices, &offset)) return DISP_E_BADINDEX;
  // CopyElement expects zeroed memory. Whatever value held before is overwritten without being
  // released, and the caller owns the copy it receives.
  std::memset(value, 0, array->cbElements);
  return CopyElement(array, Element(array, offset), static_cast<char*>(value));
}

// A BSTR or interface element is passed as itself, any other as a pointer to it.
TALD_COM_API HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices) return E_INVALIDARG;
  const bool by_value = (array->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH)) != 0;
  if (!value && !by_value) return E_INVALIDARG;
  ULONG offset = 0;
  if (!Offset(array, indices, &offset)) return DISP_E_BADINDEX;
  // For a by-value element the argument itself is the element, so its own address serves as the
  // source. A null one is stored as a null element.
  const char* source = by_value ? reinterpret_cast<const char*>(&value) : static_cast<const char*>(value);
  // The new value is built here before the old one is released. A failed copy then leaves the slot
  // unchanged, and storing an element over itself doesn't free what is being copied.
  alignas(VARIANT) char copy[sizeof(VARIANT)] = {};
  const HRESULT hr = CopyElement(array, source, copy);
  if (FAILED(hr)) return hr;
  ClearElements(array, offset, offset + 1);
  // Moves ownership from copy into the slot, so copy must not be cleared afterwards.
  std::memcpy(Element(array, offset), copy, array->cbElements);
  return S_OK;
}

TALD_COM_API HRESULT SafeArrayRedim(SAFEARRAY* array, SAFEARRAYBOUND* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  const ULONG old_count = array->rgsabound[0].cElements;
  const ULONG new_count = bound->cElements;
  if (new_count > std::numeric_limits<ULONG>::max() / array->cbElements) return E_OUTOFMEMORY;
  // The elements cut off have to be released while they are still inside the allocation.
  if (new_count < old_count) ClearElements(array, new_count, old_count);
  void* data = std::realloc(array->pvData, static_cast<size_t>(new_count ? new_count : 1) * array->cbElements);
  // The old block stays valid when realloc fails. The bounds haven't changed and any elements cut
  // off are zero, so the array can still be used and destroyed.
  if (!data) return E_OUTOFMEMORY;
  array->pvData = data;
  if (new_count > old_count) {
    // realloc leaves the added memory undefined, and later clearing would take stray bytes for
    // owned pointers.
    std::memset(Element(array, old_count), 0, static_cast<size_t>(new_count - old_count) * array->cbElements);
  }
  array->rgsabound[0] = *bound;
  return S_OK;
}
