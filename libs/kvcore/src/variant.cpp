// Variant: copies, comparison and the stream form.
#include "kvcore/variant.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "kvcore/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/stream_io.h"

namespace tald {

// A copy that runs out of memory throws, as the texts do; one of a value that can't be copied is empty.
Variant::Variant(const VARIANT& source) {
  ::VariantInit(&v_);
  // VariantCopyInd follows a VT_BYREF, so the copy holds the value itself. Comparing and writing
  // rely on this to get rid of references.
  const HRESULT hr = ::VariantCopyInd(&v_, const_cast<VARIANT*>(&source));
  // Ensures an empty, valid value after a failed copy, with nothing in it for a later clear to
  // free.
  if (FAILED(hr)) ::VariantInit(&v_);
  if (hr == E_OUTOFMEMORY) throw OutOfMemory();
}

Variant& Variant::operator=(const Variant& other) {
  if (this != std::addressof(other)) {
    // The copy may throw, and does so before this value has changed. After the swap the old value
    // goes away with `copy`.
    Variant copy(other);
    std::swap(v_, copy.v_);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != std::addressof(other)) {
    // The old value must be released before it is overwritten. The source is then reset, because
    // after the plain assignment both would own the same string, array or object.
    Clear();
    v_ = other.v_;
    ::VariantInit(&other.v_);
  }
  return *this;
}

// Only the three listed types are honoured; any other, VT_I4 for instance, gives a VT_R8.
Variant::Variant(double value, VARTYPE type) {
  ::VariantInit(&v_);
  switch (type) {
    case VT_DATE:
      v_.vt = VT_DATE;
      v_.date = value;
      break;
    case VT_R4:
      v_.vt = VT_R4;
      v_.fltVal = static_cast<float>(value);
      break;
    case VT_CY:
      v_.vt = VT_CY;
      // A currency value counts ten-thousandths. The cast cuts toward zero, so half a unit is
      // added away from zero first: 1.23456 becomes 12346 and -1.23456 becomes -12346.
      v_.cyVal.int64 = static_cast<LONGLONG>(value * 10000.0 + (value < 0 ? -0.5 : 0.5));
      break;
    default:
      v_.vt = VT_R8;
      v_.dblVal = value;
      break;
  }
}

// As with the double, a type that isn't listed falls back, here to VT_I2.
Variant::Variant(int16_t value, VARTYPE type) {
  ::VariantInit(&v_);
  switch (type) {
    case VT_BOOL:
      v_.vt = VT_BOOL;
      // VARIANT_TRUE is -1, so a plain 1 must be translated and not stored as it is.
      v_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case VT_UI2:
      v_.vt = VT_UI2;
      v_.uiVal = static_cast<USHORT>(value);
      break;
    case VT_ERROR:
      v_.vt = VT_ERROR;
      v_.scode = value;
      break;
    default:
      v_.vt = VT_I2;
      v_.iVal = value;
      break;
  }
}

// Defines one constructor per type. The tag and the union field must belong together, since later
// readers pick the field by the tag.
#define TALD_VARIANT_FROM(type_name, tag, field) \
  Variant::Variant(type_name value) {            \
    ::VariantInit(&v_);                          \
    v_.vt = tag;                                 \
    v_.field = value;                            \
  }
TALD_VARIANT_FROM(int8_t, VT_I1, cVal)
TALD_VARIANT_FROM(uint8_t, VT_UI1, bVal)
TALD_VARIANT_FROM(uint16_t, VT_UI2, uiVal)
TALD_VARIANT_FROM(int32_t, VT_I4, lVal)
TALD_VARIANT_FROM(uint32_t, VT_UI4, ulVal)
TALD_VARIANT_FROM(int64_t, VT_I8, llVal)
TALD_VARIANT_FROM(uint64_t, VT_UI8, ullVal)
TALD_VARIANT_FROM(float, VT_R4, fltVal)
#undef TALD_VARIANT_FROM

Variant::Variant(bool value) : Variant(static_cast<int16_t>(value ? 1 : 0), VT_BOOL) {}

Variant::Variant(std::u16string_view text) {
  ::VariantInit(&v_);
  v_.bstrVal = BString::Made(text);
  // Without a string the tag stays VT_EMPTY, so there is no VT_BSTR left over from a missing
  // allocation.
  if (v_.bstrVal) v_.vt = VT_BSTR;
}

Variant::Variant(const BString& text) : Variant(text.view()) {}

// Takes a reference of its own; the caller keeps its one. A null object still gives VT_UNKNOWN,
// not an empty value.
Variant::Variant(IUnknown* object) {
  ::VariantInit(&v_);
  v_.vt = VT_UNKNOWN;
  v_.punkVal = object;
  if (object) object->AddRef();
}

Variant Variant::Null() {
  Variant null;
  null.v_.vt = VT_NULL;
  return null;
}

// Takes over what `source` owns without copying it and leaves `source` empty, so the caller has
// nothing left to clear.
void Variant::Attach(VARIANT& source) {
  Clear();
  v_ = source;
  ::VariantInit(&source);
}

// Overwrites the target without clearing it, so it must not own anything; it may even be
// uninitialised, as in ReadArray. The caller has to clear it from then on.
void Variant::Detach(VARIANT* target) {
  if (!target) return;
  *target = v_;
  ::VariantInit(&v_);
}

// Like Detach, it doesn't release what the target held before. VariantCopy keeps a VT_BYREF as a
// reference, unlike the copy constructor.
HRESULT Variant::CopyTo(VARIANT* target) const {
  if (!target) return E_POINTER;
  ::VariantInit(target);
  return ::VariantCopy(target, const_cast<VARIANT*>(&v_));
}

HRESULT Variant::ChangeType(VARTYPE type) {
  Variant changed;
  // Converts into a second value, so a failure leaves this one as it was. The invariant locale
  // keeps number and date texts the same whatever the user's settings.
  const HRESULT hr = ::VariantChangeTypeEx(&changed.v_, &v_, LOCALE_INVARIANT, 0, type);
  if (SUCCEEDED(hr)) std::swap(v_, changed.v_);
  return hr;
}

// ---- comparison -------------------------------------------------------------------------------

bool Variant::IsNumber(VARTYPE vt) {
  // VT_BOOL, VT_DATE and VT_ERROR are left out although they are stored as numbers, so Equal never
  // finds true equal to an integer -1.
  switch (vt) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
      return true;
    default:
      return false;
  }
}

namespace {

// A number's value; long double holds every 64-bit integer and every double exactly.
long double NumberOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_I1:
      return v.cVal;
    case VT_UI1:
      return v.bVal;
    case VT_I2:
      return v.iVal;
    case VT_UI2:
      return v.uiVal;
    case VT_I4:
      return v.lVal;
    case VT_UI4:
      return v.ulVal;
    case VT_INT:
      return v.intVal;
    case VT_UINT:
      return v.uintVal;
    case VT_I8:
      return v.llVal;
    case VT_UI8:
      return v.ullVal;
    case VT_R4:
      return v.fltVal;
    case VT_R8:
      return v.dblVal;
    case VT_CY:
      return static_cast<long double>(v.cyVal.int64) / 10000.0L;
    case VT_DECIMAL: {
      long double value =
          static_cast<long double>(v.decVal.Hi32) * 18446744073709551616.0L + static_cast<long double>(v.decVal.Lo64);
      // A DECIMAL is a 96-bit integer with a power of ten to divide by: 12345 with scale 2 is
      // 123.45.
      for (int i = 0; i < v.decVal.scale; ++i) value /= 10;
      return (v.decVal.sign & 0x80) ? -value : value;
    }
    default:
      return 0;
  }
}

// One element of a one-dimensional or flattened array, viewed as a VARIANT that owns nothing.
VARIANT ElementView(VARTYPE element_type, const uint8_t* data, size_t width) {
  VARIANT view;
  ::VariantInit(&view);
  // A plain copy of the element's bytes: its strings and objects still belong to the array, so the
  // view must not be cleared.
  if (element_type == VT_VARIANT) return *reinterpret_cast<const VARIANT*>(data);
  if (element_type == VT_DECIMAL) {
    // A DECIMAL covers the whole VARIANT including the tag, so `vt` can be set only after this
    // copy.
    std::memcpy(&view.decVal, data, std::min(width, sizeof(DECIMAL)));
  } else {
    std::memcpy(&view.llVal, data, std::min(width, sizeof(view.llVal)));
  }
  view.vt = element_type;
  return view;
}

// Multiplies the dimensions, so 2 by 3 gives 6 and a single empty dimension gives 0.
size_t ElementCount(SAFEARRAY* array) {
  size_t count = 1;
  for (USHORT d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
  return count;
}

bool EqualArrays(SAFEARRAY* a, SAFEARRAY* b, VARTYPE ta, VARTYPE tb) {
  if (!a || !b) return a == b;
  if (a->cDims != b->cDims) return false;
  // The lengths must agree dimension by dimension, as 2 by 3 and 3 by 2 have the same count. Lower
  // bounds are not compared, so arrays starting at 0 and at 1 can be equal.
  for (USHORT d = 0; d < a->cDims; ++d) {
    if (a->rgsabound[d].cElements != b->rgsabound[d].cElements) return false;
  }
  const size_t count = ElementCount(a);
  const auto* da = static_cast<const uint8_t*>(a->pvData);
  const auto* db = static_cast<const uint8_t*>(b->pvData);
  for (size_t i = 0; i < count; ++i) {
    // Each side is viewed with its own type and width, so an array of VT_I2 equals one of VT_I4
    // that holds the same numbers.
    const VARIANT ea = ElementView(ta, da + i * a->cbElements, a->cbElements);
    const VARIANT eb = ElementView(tb, db + i * b->cbElements, b->cbElements);
    if (!Variant::Equal(ea, eb)) return false;
  }
  return true;
}

}  // namespace

bool Variant::Equal(const VARIANT& a, const VARIANT& b) {
  if ((a.vt | b.vt) & VT_BYREF) return Variant(a) == Variant(b);  // compare what they refer to
  if ((a.vt & VT_ARRAY) || (b.vt & VT_ARRAY)) {
    // An array never equals a single value, not even one with a single equal element.
    if (!(a.vt & VT_ARRAY) || !(b.vt & VT_ARRAY)) return false;
    return EqualArrays(a.parray, b.parray, a.vt & VT_TYPEMASK, b.vt & VT_TYPEMASK);
  }
  if (IsNumber(a.vt) && IsNumber(b.vt)) {
    // Two currency values compare as integers, without the rounding that the division by 10000 can
    // bring.
    if (a.vt == VT_CY && b.vt == VT_CY) return a.cyVal.int64 == b.cyVal.int64;
    // Numbers compare across types, so a VT_I4 of 5 equals a VT_R8 of 5.0. A NaN equals nothing,
    // itself included.
    return NumberOf(a) == NumberOf(b);
  }
  // Beyond numbers there is no conversion: VT_EMPTY differs from VT_NULL, and the text "5" from
  // the number 5.
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BOOL:
      // Some sources store true as 1 and not as -1, so only zero or non-zero counts.
      return (a.boolVal != 0) == (b.boolVal != 0);
    case VT_DATE:
      return a.date == b.date;
    case VT_ERROR:
      return a.scode == b.scode;
    case VT_BSTR:
      return View(a.bstrVal) == View(b.bstrVal);
    case VT_UNKNOWN:
    case VT_DISPATCH:
      return SameObject(a.punkVal, b.punkVal);
    case VT_DECIMAL:
      return a.decVal.scale == b.decVal.scale && a.decVal.sign == b.decVal.sign && a.decVal.Hi32 == b.decVal.Hi32 &&
             a.decVal.Lo64 == b.decVal.Lo64;
    default:  // the value slot only: the bytes beside it are not part of the value
      return a.llVal == b.llVal;
  }
}

// ---- stream form ------------------------------------------------------------------------------

namespace {

// The bytes of a fixed-width value in the stream and in memory; 0 for other types.
ULONG FixedWidth(VARTYPE vt) {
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
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return 8;
    // Zero tells callers that the type has a form of its own, like VT_BSTR and VT_DECIMAL, or none
    // at all.
    default:
      return 0;
  }
}

bool ScalarWritable(VARTYPE vt) {
  return vt == VT_EMPTY || vt == VT_NULL || vt == VT_BSTR || vt == VT_DECIMAL || FixedWidth(vt) != 0;
}

// VT_EMPTY and VT_NULL have no bytes, so they can't be an array's element type; they may still
// occur as the values inside a VT_VARIANT array.
bool ArrayElementWritable(VARTYPE vt) {
  return vt == VT_VARIANT || (ScalarWritable(vt) && vt != VT_EMPTY && vt != VT_NULL);
}

HRESULT CheckWritable(const VARIANT& v, int depth);

HRESULT CheckArrayWritable(const VARIANT& v, int depth) {
  const VARTYPE element = v.vt & VT_TYPEMASK;
  SAFEARRAY* array = v.parray;
  // The stream form has room for one lower bound and one count, hence exactly one dimension.
  // WriteArray relies on this check and on the one for null.
  if (!array || array->cDims != 1 || !ArrayElementWritable(element)) return DISP_E_BADVARTYPE;
  if (element != VT_VARIANT) return S_OK;
  // Only arrays of VT_VARIANT can nest. ReadArray counts the same way and has the same limit, so
  // whatever passes here is not too deep to be read back.
  if (depth >= kMaxVariantNesting) return DISP_E_BADVARTYPE;
  const auto* items = static_cast<const VARIANT*>(array->pvData);
  for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) {
    if (const HRESULT hr = CheckWritable(items[i], depth + 1); FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT CheckWritable(const VARIANT& v, int depth) {
  // The copy has the reference resolved and lives until the call returns.
  if (v.vt & VT_BYREF) return CheckWritable(Variant(v).get(), depth);
  if (v.vt & VT_ARRAY) return CheckArrayWritable(v, depth);
  return ScalarWritable(v.vt) ? S_OK : DISP_E_BADVARTYPE;
}

// Takes 1 + 1 + 4 + 8 = 14 bytes, the figure ReadArray uses as the least size of a VT_DECIMAL
// element. Order and widths must match ReadDecimal.
HRESULT WriteDecimal(IStream* stream, const DECIMAL& value) {
  if (const HRESULT hr = KvStreamWrite(stream, value.scale); FAILED(hr)) return hr;
  if (const HRESULT hr = KvStreamWrite(stream, value.sign); FAILED(hr)) return hr;
  if (const HRESULT hr = KvStreamWrite(stream, static_cast<uint32_t>(value.Hi32)); FAILED(hr)) return hr;
  return KvStreamWrite(stream, static_cast<uint64_t>(value.Lo64));
}

HRESULT ReadDecimal(IStream* stream, DECIMAL& value) {
  uint8_t scale = 0, sign = 0;
  uint32_t high = 0;
  uint64_t low = 0;
  if (const HRESULT hr = KvStreamRead(stream, &scale); FAILED(hr)) return hr;
  if (const HRESULT hr = KvStreamRead(stream, &sign); FAILED(hr)) return hr;
  if (const HRESULT hr = KvStreamRead(stream, &high); FAILED(hr)) return hr;
  if (const HRESULT hr = KvStreamRead(stream, &low); FAILED(hr)) return hr;
  // A DECIMAL allows a scale of 0 to 28. `value` is not touched before this check has passed.
  if (scale > 28) return E_FAIL;
  value = DECIMAL{};
  value.scale = scale;
  value.sign = sign;
  value.Hi32 = high;
  value.Lo64 = low;
  return S_OK;
}

HRESULT WriteValue(IStream* stream, const VARIANT& v, bool with_type);

// The value of one element of type `vt` at `data` (without the VARTYPE, except inside VT_VARIANT).
HRESULT WriteElement(IStream* stream, VARTYPE vt, const uint8_t* data) {
  // Each VT_VARIANT element can be of another type, so its own VARTYPE goes in front; for other
  // elements the array's type says it once.
  if (vt == VT_VARIANT) return WriteValue(stream, *reinterpret_cast<const VARIANT*>(data), true);
  if (vt == VT_BSTR) return WriteString(stream, *reinterpret_cast<BSTR const*>(data));
  if (vt == VT_DECIMAL) return WriteDecimal(stream, *reinterpret_cast<const DECIMAL*>(data));
  return KvStreamWrite(stream, data, FixedWidth(vt), nullptr);
}

// Writes lower bound, count and elements; the VARTYPE in front comes from WriteValue. Three VT_I2
// values thus take 2 + 4 + 4 + 6 = 16 bytes.
HRESULT WriteArray(IStream* stream, const VARIANT& v) {
  const VARTYPE element = v.vt & VT_TYPEMASK;
  SAFEARRAY* array = v.parray;
  const uint32_t count = array->rgsabound[0].cElements;
  if (const HRESULT hr = KvStreamWrite(stream, static_cast<int32_t>(array->rgsabound[0].lLbound)); FAILED(hr)) {
    return hr;
  }
  if (const HRESULT hr = KvStreamWrite(stream, count); FAILED(hr)) return hr;
  const auto* data = static_cast<const uint8_t*>(array->pvData);
  for (uint32_t i = 0; i < count; ++i) {
    if (const HRESULT hr = WriteElement(stream, element, data + size_t{i} * array->cbElements); FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT WriteValue(IStream* stream, const VARIANT& v, bool with_type) {
  // Resolved before the type is written, so VT_BYREF never gets into the stream, where ReadValue
  // would reject it.
  if (v.vt & VT_BYREF) return WriteValue(stream, Variant(v).get(), with_type);
  if (with_type) {
    if (const HRESULT hr = KvStreamWrite(stream, static_cast<uint16_t>(v.vt)); FAILED(hr)) return hr;
  }
  if (v.vt & VT_ARRAY) return WriteArray(stream, v);
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return S_OK;
    case VT_BSTR:
      return WriteString(stream, v.bstrVal);
    case VT_DECIMAL:
      return WriteDecimal(stream, v.decVal);
    default:
      // The union's members share one address, so on a little-endian machine the first bytes at
      // llVal are the value, whatever its width.
      return KvStreamWrite(stream, &v.llVal, FixedWidth(v.vt), nullptr);
  }
}

HRESULT ReadValue(IStream* stream, VARTYPE vt, VARIANT& out, int depth);

// Builds the array only once every element has arrived, so that a count the stream does not back
// with bytes costs no more memory than the bytes that came.
HRESULT ReadArray(IStream* stream, VARTYPE element, VARIANT& out, int depth) {
  return Barrier([&]() -> HRESULT {
    if (!ArrayElementWritable(element)) return E_FAIL;
    int32_t lower = 0;
    uint32_t count = 0;
    if (const HRESULT hr = KvStreamRead(stream, &lower); FAILED(hr)) return hr;
    const ULONG width = FixedWidth(element);
    // The least an element can take: a VT_BSTR has its 4-byte count and a VT_VARIANT its 2-byte
    // type. With 100 bytes left, no more than 25 strings are believed.
    const uint64_t least = width ? width : element == VT_DECIMAL ? 14 : element == VT_BSTR ? 4 : 2;
    if (const HRESULT hr = KvStreamReadCount(stream, least, count); FAILED(hr)) return hr;
    std::vector<uint8_t> fixed;
    std::vector<Variant> items;
    if (width) {
      // Fixed-width elements are alike in the stream and in memory, so they come in as one block.
      if (const HRESULT hr = KvStreamReadInto(stream, uint64_t{count} * width, fixed); FAILED(hr)) return hr;
    } else {
      if (element == VT_VARIANT && depth >= kMaxVariantNesting) return E_FAIL;
      for (uint32_t i = 0; i < count; ++i) {
        Variant item;
        VARTYPE vt = element;
        if (element == VT_VARIANT) {
          if (const HRESULT hr = KvStreamRead(stream, &vt); FAILED(hr)) return hr;
        }
        // `item` owns what it receives, so a failure at a later element releases the earlier ones
        // with `items`.
        if (const HRESULT hr = ReadValue(stream, vt, *item.Out(), depth + 1); FAILED(hr)) return hr;
        items.push_back(std::move(item));
      }
    }
    // Nothing after this point can fail, so the array needs no owner until it is handed to `out`.
    SAFEARRAY* array = ::SafeArrayCreateVector(element, lower, count);
    if (!array) return E_OUTOFMEMORY;
    auto* data = static_cast<uint8_t*>(array->pvData);
    if (width) {
      // An empty vector may have a null data pointer, which memcpy must not be given.
      if (count) std::memcpy(data, fixed.data(), fixed.size());
    } else {
      for (uint32_t i = 0; i < count; ++i) {
        uint8_t* slot = data + size_t{i} * array->cbElements;
        VARIANT value;
        // Moves the ownership into the slot: the array frees the string or value from now on, and
        // the emptied item frees nothing.
        items[i].Detach(&value);
        if (element == VT_VARIANT) {
          *reinterpret_cast<VARIANT*>(slot) = value;
        } else if (element == VT_BSTR) {
          *reinterpret_cast<BSTR*>(slot) = value.bstrVal;
        } else {
          *reinterpret_cast<DECIMAL*>(slot) = value.decVal;
        }
      }
    }
    out.vt = static_cast<VARTYPE>(VT_ARRAY | element);
    out.parray = array;
    return S_OK;
  });
}

HRESULT ReadValue(IStream* stream, VARTYPE vt, VARIANT& out, int depth) {
  ::VariantInit(&out);
  if (vt & VT_ARRAY) {
    // Only VT_ARRAY with a plain element type is valid; other flags, VT_BYREF among them, would
    // call for a pointer that no stream can supply.
    if (vt & ~(VT_ARRAY | VT_TYPEMASK)) return E_FAIL;
    return ReadArray(stream, vt & VT_TYPEMASK, out, depth);
  }
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      out.vt = vt;
      return S_OK;
    case VT_BSTR: {
      BSTR text = nullptr;
      if (const HRESULT hr = ReadString(stream, &text); FAILED(hr)) return hr;
      // The tag is set only when the text is there, so after a failure `out` is still a valid
      // empty value.
      out.vt = VT_BSTR;
      out.bstrVal = text;
      return S_OK;
    }
    case VT_DECIMAL: {
      DECIMAL value{};
      if (const HRESULT hr = ReadDecimal(stream, value); FAILED(hr)) return hr;
      out.decVal = value;
      out.vt = VT_DECIMAL;  // after the value: vt shares its bytes with the DECIMAL's reserved field
      return S_OK;
    }
    default: {
      const ULONG width = FixedWidth(vt);
      // Also stops a bare VT_VARIANT and types with flags, as they have no fixed width.
      if (!width) return E_FAIL;
      // Starts at zero, so the bytes beyond a narrow value are defined when all eight are stored.
      LONGLONG value = 0;
      if (const HRESULT hr = KvStreamRead(stream, &value, width, nullptr); FAILED(hr)) return hr;
      out.llVal = value;
      out.vt = vt;
      return S_OK;
    }
  }
}

}  // namespace

HRESULT Variant::Write(IStream* stream) const {
  if (!stream) return E_POINTER;
  // Walks the whole value before the first byte goes out, so an unsupported element deep in an
  // array doesn't leave half a value in the stream.
  if (const HRESULT hr = CheckWritable(v_, 0); FAILED(hr)) return hr;
  return WriteValue(stream, v_, true);
}

HRESULT Variant::Read(IStream* stream) {
  return Barrier([&]() -> HRESULT {
    if (!stream) return E_POINTER;
    VARTYPE vt = VT_EMPTY;
    if (const HRESULT hr = KvStreamRead(stream, &vt); FAILED(hr)) return hr;
    Variant read;
    if (const HRESULT hr = ReadValue(stream, vt, *read.Out(), 0); FAILED(hr)) return hr;
    // Swaps only after a complete read. On failure the old value remains, though the stream has
    // moved on.
    std::swap(v_, read.v_);
    return S_OK;
  });
}

}  // namespace tald
