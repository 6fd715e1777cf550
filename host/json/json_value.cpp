/*
 * Converts between VARIANTs and JSON values in both directions and reads typed scalars out of a
 * document. FromVariant writes null, booleans, strings, 32-bit integers and doubles as plain JSON,
 * and wraps the other scalar types it accepts in a small object holding a type tag and a value.
 * ToVariant reverses this, asking IsTagged whether an object is such a wrapper. One constant tag
 * table drives both directions, so a name read back means the type that wrote it. The readers at
 * the end build on ToVariant for tagged values and report the place, the kind found and the kind
 * wanted when a value does not suit.
 */
#include "host/json/json_value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "host/common/dates.h"
#include "host/json/json_document.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/format.h"
#include "varnholt/json.h"

namespace tald::host::json {

namespace {

struct Tag {
  VARTYPE type;
  const char* name;
};
// The types that plain JSON could not tell apart. VT_NULL, VT_BOOL, VT_BSTR, VT_I4 and VT_R8 are
// absent because each has a plain form. A type added here also needs a case in FromVariant and one
// in ToVariant.
constexpr Tag kTags[] = {
    {VT_EMPTY, "empty"}, {VT_I1, "i1"},   {VT_UI1, "ui1"},     {VT_I2, "i2"},           {VT_UI2, "ui2"},
    {VT_UI4, "ui4"},     {VT_INT, "int"}, {VT_UINT, "uint"},   {VT_ERROR, "error"},     {VT_R4, "r4"},
    {VT_I8, "i8"},       {VT_UI8, "ui8"}, {VT_CY, "currency"}, {VT_DECIMAL, "decimal"}, {VT_DATE, "date"},
};

// Gives null for a type outside the table, so Tagged may be called only with types listed there.
const char* TagOf(VARTYPE type) {
  for (const Tag& tag : kTags) {
    if (tag.type == type) return tag.name;
  }
  return nullptr;
}

// VT_EMPTY gets the type member alone, and the other types get both members. IsTagged counts
// members by the same rule, so the two must change together.
Json Tagged(VARTYPE type, Json value) {
  Value out(Json::object());
  MemberOf(*out, kTypeKey) = TagOf(type);
  if (type != VT_EMPTY) MemberOf(*out, kValueKey) = std::move(value);
  return std::move(*out);
}

Failure NoForm(std::u16string_view what) { return {DISP_E_BADVARTYPE, Formatted(u"JSON cannot carry %s.", what)}; }

Failure Mismatch(std::u16string_view tag) {
  return {DISP_E_TYPEMISMATCH, Formatted(u"The value of a \"%s\" JSON value is not of that type.", tag)};
}

// A signed decimal number with `scale` digits after the point, from its digits as an unsigned integer.
std::string DecimalText(unsigned __int128 magnitude, bool negative, int scale) {
  // Digits come out lowest first and go in at the front. The loop runs once even for zero, which
  // gives "0" rather than an empty text.
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  while (static_cast<int>(digits.size()) <= scale) digits.insert(digits.begin(), '0');
  // The padding above leaves at least one digit before the point: 5 with scale 4 becomes "00005"
  // and then "0.0005". Trailing zeros stay, so 10000 with scale 4 gives "1.0000" and a decimal
  // keeps its scale through the text.
  if (scale > 0) digits.insert(digits.end() - scale, '.');
  return negative ? "-" + digits : digits;
}

// Reads what DecimalText writes, for at most `max_scale` digits after the point and a magnitude below `limit`.
bool ParseDecimal(const std::string& text, int max_scale, unsigned __int128 limit, unsigned __int128& magnitude,
                  bool& negative, int& scale) {
  size_t i = 0;
  negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  magnitude = 0;
  // A scale of -1 means no point has been seen yet; from 0 on it counts the digits after the
  // point.
  scale = -1;
  bool any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // A point is taken once and only after a digit. In ".5" or "1.2.3" the offending point falls
    // through to the digit test and is refused.
    if (c == '.' && scale < 0 && any) {
      scale = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    // Checked after each digit, so the product cannot overflow 128 bits as long as the limit is
    // small enough to be multiplied by ten; the callers pass 2^96 and 2^100.
    if (magnitude >= limit) return false;
    if (scale >= 0 && ++scale > max_scale) return false;
  }
  if (scale == 0) return false;  // "12." is no number
  if (scale < 0) scale = 0;
  // False for an empty text and for a lone "-", which have no digit.
  return any;
}

template <class T>
bool ParseInteger(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up: "12x" stops early and is refused. A number too large for T,
  // or a minus sign for an unsigned T, comes back from from_chars as an error.
  return error == std::errc() && at == end && !text.empty() && text[0] != '+';
}

// An integer of the JSON value within [low, high] (high fits 32 bits unsigned).
bool IntegerIn(const Json& value, int64_t low, uint64_t high, int64_t& out) {
  // Asked first because the library also counts unsigned numbers as integers. `low` is not
  // compared here, so it must not be above zero; the callers pass zero or a negative bound.
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    if (u > high) return false;
    out = static_cast<int64_t>(u);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const int64_t s = value.get<int64_t>();
  // The sign is tested before the cast, since a negative number cast to unsigned would look larger
  // than `high`.
  if (s < low || (s >= 0 && static_cast<uint64_t>(s) > high)) return false;
  out = s;
  return true;
}

Failure FromObject(IUnknown* object, Json& out);

}  // namespace

// Exactly the shape that Tagged writes: a known type name, with one member for "empty" and two for
// the rest. An object with a further member or an unknown name is an ordinary object. Whether the
// value suits its type is not looked at here; ToVariant finds that out.
bool IsTagged(const Json& value) {
  if (!value.is_object() || value.size() > 2) return false;
  const auto type = value.find(kTypeKey);
  if (type == value.end() || !type->is_string()) return false;
  const auto& name = type->get_ref<const std::string&>();
  for (const Tag& tag : kTags) {
    if (name == tag.name)
      return value.size() == (tag.type == VT_EMPTY ? 1u : 2u) && (tag.type == VT_EMPTY || value.contains(kValueKey));
  }
  return false;
}

Failure FromVariant(const VARIANT& given, Json& out) {
  const VARIANT* value = &given;
  // A VARIANT may refer to another one, which may refer on in turn; the chain is followed to the
  // value at its end.
  while (value->vt == (VT_VARIANT | VT_BYREF)) {
    if (!value->pvarVal) return {E_POINTER, u"A VARIANT refers to no value."};
    value = value->pvarVal;
  }
  const bool ref = (value->vt & VT_BYREF) != 0;
  // The pointer fields of the union share their storage with byref, so this one test covers the
  // by-reference reads in the cases below.
  if (ref && !value->byref) return {E_POINTER, u"A VARIANT refers to no value."};
  const VARTYPE type = value->vt & static_cast<VARTYPE>(~VT_BYREF);
  if (type & VT_ARRAY) return NoForm(u"a VARIANT array");
  switch (type) {
    case VT_EMPTY:
      out = Tagged(VT_EMPTY, nullptr);
      return {};
    case VT_NULL:
      out = nullptr;
      return {};
    case VT_BSTR: {
      std::string text;
      if (Failure bad = ToUtf8(View(ref ? *value->pbstrVal : value->bstrVal), text)) return bad;
      out = std::move(text);
      return {};
    }
    case VT_BOOL:
      out = (ref ? *value->pboolVal : value->boolVal) != VARIANT_FALSE;
      return {};
    case VT_I4:
      out = ref ? *value->plVal : value->lVal;
      return {};
    case VT_R8: {
      const double d = ref ? *value->pdblVal : value->dblVal;
      // JSON has no text for infinity or NaN, and the library would write null in their place.
      if (!std::isfinite(d)) return NoForm(u"a double that is not finite");
      out = d;
      return {};
    }
    case VT_I1:
      out = Tagged(type, ref ? *value->pcVal : value->cVal);
      return {};
    case VT_UI1:
      out = Tagged(type, ref ? *value->pbVal : value->bVal);
      return {};
    case VT_I2:
      out = Tagged(type, ref ? *value->piVal : value->iVal);
      return {};
    case VT_UI2:
      out = Tagged(type, ref ? *value->puiVal : value->uiVal);
      return {};
    case VT_UI4:
      out = Tagged(type, ref ? *value->pulVal : value->ulVal);
      return {};
    case VT_INT:
      out = Tagged(type, ref ? *value->pintVal : value->intVal);
      return {};
    case VT_UINT:
      out = Tagged(type, ref ? *value->puintVal : value->uintVal);
      return {};
    case VT_ERROR:
      out = Tagged(type, ref ? *value->pscode : value->scode);
      return {};
    case VT_R4: {
      const float f = ref ? *value->pfltVal : value->fltVal;
      if (!std::isfinite(f)) return NoForm(u"a float that is not finite");
      // Widening a float to a double is exact, which lets ToVariant demand an exact way back.
      out = Tagged(type, static_cast<double>(f));
      return {};
    }
    case VT_I8:
      // Sent as a string of digits: a reader that holds numbers as doubles would lose digits
      // beyond 2^53.
      out = Tagged(type, std::to_string(ref ? *value->pllVal : value->llVal));
      return {};
    case VT_UI8:
      out = Tagged(type, std::to_string(ref ? *value->pullVal : value->ullVal));
      return {};
    case VT_CY: {
      const int64_t cy = (ref ? *value->pcyVal : value->cyVal).int64;
      const bool negative = cy < 0;
      // Negated as unsigned, because the lowest int64 has no positive counterpart: its magnitude
      // 2^63 fits only here. A currency counts ten-thousandths, so -12345 is written as "-1.2345".
      const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cy) : static_cast<uint64_t>(cy);
      out = Tagged(type, DecimalText(magnitude, negative, 4));
      return {};
    }
    case VT_DECIMAL: {
      const DECIMAL& dec = ref ? *value->pdecVal : value->decVal;
      if (dec.scale > 28) return NoForm(u"a decimal with a scale above 28");
      // The 96-bit magnitude is put together from its upper 32 and lower 64 bits.
      const unsigned __int128 magnitude = (static_cast<unsigned __int128>(dec.Hi32) << 64) | dec.Lo64;
      out = Tagged(type, DecimalText(magnitude, (dec.sign & 0x80) != 0, dec.scale));
      return {};
    }
    case VT_DATE: {
      const DATE date = ref ? *value->pdate : value->date;
      if (!std::isfinite(date)) return NoForm(u"a date that is not finite");
      // A date for which ExactDateText gives no text travels as its plain number instead;
      // ToVariant reads both forms.
      if (std::optional<std::u16string> text = ExactDateText(date)) {
        std::string utf8;
        ToUtf8(*text, utf8);
        out = Tagged(type, std::move(utf8));
      } else {
        out = Tagged(type, date);
      }
      return {};
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      IUnknown* object = type == VT_UNKNOWN ? (ref ? *value->ppunkVal : value->punkVal)
                                            : static_cast<IUnknown*>(ref ? *value->ppdispVal : value->pdispVal);
      return FromObject(object, out);
    }
    default:
      return NoForm(Formatted(u"a VARIANT of type %d", static_cast<int>(type)));
  }
}

namespace {

// A JSON object or array handed over as an interface: its content, through its own text.
Failure FromObject(IUnknown* object, Json& out) {
  // A null interface pointer becomes JSON null, so it comes back from ToVariant as VT_NULL and not
  // as an object.
  if (!object) {
    out = nullptr;
    return {};
  }
  // Asked first, as this way copies the content directly. Any other JSON object goes through its
  // text and has to pass the rules of Parse, the nesting limit among them.
  if (ComPtr<IJsonContent> ours = QueryOf<IJsonContent>(object)) return ours->CopyContent(out);
  if (ComPtr<IJSONObjectEx> json = QueryOf<IJSONObjectEx>(object)) {
    BString text;
    if (const HRESULT hr = json->ToText(&text); FAILED(hr)) return {hr, u"A JSON object would not give its text."};
    return Parse(text.view(), out);
  }
  return NoForm(u"an object that is neither one of this host's JSON values nor a JSON object");
}

}  // namespace

// Writes `out` without clearing it, so it must own nothing on entry. The type is set only once the
// value has been accepted, so a refusal leaves `out` as it was. An object that is not tagged
// answers S_FALSE with no description, which tells the caller that it has no scalar form.
Failure ToVariant(const Json& value, VARIANT& out) {
  switch (value.type()) {
    case Json::value_t::null:
      out.vt = VT_NULL;
      return {};
    case Json::value_t::boolean:
      out.vt = VT_BOOL;
      out.boolVal = value.get<bool>() ? VARIANT_TRUE : VARIANT_FALSE;
      return {};
    case Json::value_t::string: {
      BSTR text = BString::Allocate(ToUtf16(value.get_ref<const std::string&>()));
      if (!text) return {E_OUTOFMEMORY, u"Out of memory."};
      // The new string now belongs to `out`, and whoever holds that VARIANT has to clear it.
      out.vt = VT_BSTR;
      out.bstrVal = text;
      return {};
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      // The smallest of VT_I4, VT_I8 and VT_UI8 that holds the number is chosen: 2147483647 gives
      // VT_I4, 2147483648 gives VT_I8, and 2^63 gives VT_UI8.
      int64_t i = 0;
      if (IntegerIn(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), i)) {
        out.vt = VT_I4;
        out.lVal = static_cast<LONG>(i);
      } else if (value.is_number_integer() && !value.is_number_unsigned()) {
        out.vt = VT_I8;
        out.llVal = value.get<int64_t>();
      } else {
        const uint64_t u = value.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          out.vt = VT_I8;
          out.llVal = static_cast<int64_t>(u);
        } else {
          out.vt = VT_UI8;
          out.ullVal = u;
        }
      }
      return {};
    }
    case Json::value_t::number_float:
      out.vt = VT_R8;
      out.dblVal = value.get<double>();
      return {};
    case Json::value_t::object:
      break;
    default:
      return NoForm(u"binary data");
  }
  if (!IsTagged(value)) return {S_FALSE, {}};
  const std::string tag = value[kTypeKey].get<std::string>();
  // Null only for the "empty" tag, whose case returns before anything reads through it.
  const Json* v = value.contains(kValueKey) ? &value[kValueKey] : nullptr;
  const std::u16string tag16 = ToUtf16(tag);
  VARTYPE type = VT_EMPTY;
  for (const Tag& t : kTags) {
    if (tag == t.name) type = t.type;
  }
  int64_t i = 0;
  const auto integer = [&](int64_t low, uint64_t high) { return IntegerIn(*v, low, high, i); };
  switch (type) {
    case VT_EMPTY:
      out.vt = VT_EMPTY;
      return {};
    case VT_I1:
      if (!integer(-128, 127)) return Mismatch(tag16);
      out.cVal = static_cast<CHAR>(i);
      break;
    case VT_UI1:
      if (!integer(0, 255)) return Mismatch(tag16);
      out.bVal = static_cast<BYTE>(i);
      break;
    case VT_I2:
      if (!integer(-32768, 32767)) return Mismatch(tag16);
      out.iVal = static_cast<SHORT>(i);
      break;
    case VT_UI2:
      if (!integer(0, 65535)) return Mismatch(tag16);
      out.uiVal = static_cast<USHORT>(i);
      break;
    case VT_UI4:
    case VT_UINT:
      // VT_UI4 and VT_UINT share one 32-bit place in the union, so a single field serves both; the
      // same holds for VT_INT and VT_ERROR below.
      if (!integer(0, 0xFFFFFFFFu)) return Mismatch(tag16);
      out.ulVal = static_cast<ULONG>(i);
      break;
    case VT_INT:
    case VT_ERROR:
      if (!integer(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) return Mismatch(tag16);
      out.lVal = static_cast<LONG>(i);
      break;
    case VT_R4: {
      if (!v->is_number()) return Mismatch(tag16);
      const double d = v->get<double>();
      const auto f = static_cast<float>(d);
      // Only a number that is exactly a float passes. 0.5 does; 0.1 does not, because the float
      // nearest to it widens to a different double.
      if (!std::isfinite(f) || static_cast<double>(f) != d) return Mismatch(tag16);
      out.fltVal = f;
      break;
    }
    case VT_I8: {
      int64_t n = 0;
      if (!v->is_string() || !ParseInteger(v->get_ref<const std::string&>(), n)) return Mismatch(tag16);
      out.llVal = n;
      break;
    }
    case VT_UI8: {
      uint64_t n = 0;
      if (!v->is_string() || !ParseInteger(v->get_ref<const std::string&>(), n)) return Mismatch(tag16);
      out.ullVal = n;
      break;
    }
    case VT_CY: {
      unsigned __int128 magnitude = 0;
      bool negative = false;
      int scale = 0;
      // The limit of 2^100 only keeps the arithmetic within 128 bits: scaled by up to 10^4 it
      // stays below 2^114. The true range is tested after scaling.
      if (!v->is_string() || !ParseDecimal(v->get_ref<const std::string&>(), 4,
                                           static_cast<unsigned __int128>(1) << 100, magnitude, negative, scale)) {
        return Mismatch(tag16);
      }
      // Brings the number to ten-thousandths: "1.5" arrives as 15 with scale 1 and becomes 15000.
      for (; scale < 4; ++scale) magnitude *= 10;
      // The negative side reaches one further, to 2^63, as int64 does.
      if (magnitude > (static_cast<unsigned __int128>(1) << 63) - (negative ? 0 : 1)) return Mismatch(tag16);
      out.cyVal.int64 =
          negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(magnitude)) : static_cast<int64_t>(magnitude);
      break;
    }
    case VT_DECIMAL: {
      unsigned __int128 magnitude = 0;
      bool negative = false;
      int scale = 0;
      if (!v->is_string() || !ParseDecimal(v->get_ref<const std::string&>(), 28,
                                           static_cast<unsigned __int128>(1) << 96, magnitude, negative, scale)) {
        return Mismatch(tag16);
      }
      DECIMAL dec{};
      dec.scale = static_cast<BYTE>(scale);
      dec.sign = negative ? 0x80 : 0;
      dec.Hi32 = static_cast<ULONG>(magnitude >> 64);
      dec.Lo64 = static_cast<ULONGLONG>(magnitude);
      out.decVal = dec;
      // Must follow the assignment of decVal: a DECIMAL covers the whole VARIANT, and its reserved
      // first word lies over vt.
      out.vt = VT_DECIMAL;
      return {};
    }
    case VT_DATE: {
      if (v->is_number()) {
        out.date = v->get<double>();
      } else if (v->is_string()) {
        std::optional<DATE> date = DateFromText(ToUtf16(v->get_ref<const std::string&>()));
        if (!date) return Mismatch(tag16);
        out.date = *date;
      } else {
        return Mismatch(tag16);
      }
      break;
    }
    default:
      return Mismatch(tag16);
  }
  out.vt = type;
  return {};
}

// Counts levels of objects and arrays: a scalar is 0, [] is 1 and [[1]] is 2. A tagged value is an
// object and counts as one level. The walk keeps its own list of pending values, so deep nesting
// does not use up the call stack.
int Depth(const Json& value) {
  if (!value.is_structured()) return 0;  // most values, measured without a walk
  int deepest = 0;
  std::vector<std::pair<const Json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    // Copied out of the list rather than referred to, because the entry is removed on the next
    // line.
    const auto [at, depth] = pending.back();
    pending.pop_back();
    if (!at->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const Json& child : *at) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

std::u16string KindText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return u"null";
    case Json::value_t::boolean:
      return u"a boolean";
    case Json::value_t::string:
      return u"a string";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return u"an integer";
    case Json::value_t::number_float:
      return u"a number with a fraction";
    case Json::value_t::object:
      return IsTagged(value) ? u"a typed value" : u"an object";
    case Json::value_t::array:
      return u"an array";
    default:
      return u"binary data";
  }
}

}  // namespace tald::host::json

namespace tald::host::json {

namespace {

// `where` names the value's place in the document for the reader of the message. This failure is
// about the kind of value, while OutOfRange is for the right kind with too large or too small a
// number.
Failure WrongKind(const Json& value, std::u16string_view where, std::u16string_view wanted) {
  return {DISP_E_TYPEMISMATCH, Formatted(u"The JSON value at %s is %s, not %s.", where, KindText(value), wanted)};
}

Failure OutOfRange(std::u16string_view where, std::u16string_view wanted) {
  return {DISP_E_OVERFLOW, Formatted(u"The JSON value at %s does not fit %s.", where, wanted)};
}

}  // namespace

Failure AsString(const Json& value, std::u16string_view where, std::u16string& out) {
  if (!value.is_string()) return WrongKind(value, where, u"a string");
  out = ToUtf16(value.get_ref<const std::string&>());
  return {};
}

Failure AsBoolean(const Json& value, std::u16string_view where, bool& out) {
  if (!value.is_boolean()) return WrongKind(value, where, u"a boolean");
  out = value.get<bool>();
  return {};
}

// Takes plain integers and the tagged integer types, including "i8" and "ui8" with their digits in
// a string. A plain 1.0 is refused, as are tagged currencies, decimals, floats and dates. `out` is
// written before the range is tested, so it is to be read only on success.
Failure AsInteger(const Json& value, std::u16string_view where, int64_t low, int64_t high, int64_t& out) {
  const std::u16string_view wanted = high > std::numeric_limits<int32_t>::max() ? u"a 64-bit integer" : u"an integer";
  VARIANT v{};
  // Other kinds skip the conversion and leave `v` empty, which ends in the default case as a wrong
  // kind.
  if (value.is_number_integer() || IsTagged(value)) {
    if (Failure bad = ToVariant(value, v)) return bad;
  }
  bool big_unsigned = false;
  switch (v.vt) {
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
      out = v.lVal;
      break;
    case VT_I8:
      out = v.llVal;
      break;
    case VT_UI8:
      // Noted before the cast, which turns 2^63 into the lowest int64. With `low` at that bound
      // the range test alone would let it through.
      big_unsigned = v.ullVal > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
      out = static_cast<int64_t>(v.ullVal);
      break;
    case VT_UI4:
    case VT_UINT:
      out = v.ulVal;
      break;
    case VT_I2:
      out = v.iVal;
      break;
    case VT_UI2:
      out = v.uiVal;
      break;
    case VT_I1:
      out = v.cVal;
      break;
    case VT_UI1:
      out = v.bVal;
      break;
    default:
      ::VariantClear(&v);
      return WrongKind(value, where, wanted);
  }
  if (big_unsigned || out < low || out > high) return OutOfRange(where, wanted);
  return {};
}

Failure AsDouble(const Json& value, std::u16string_view where, double& out) {
  if (value.is_number_float()) {
    out = value.get<double>();
    return {};
  }
  // A tagged float is read here because AsInteger has no case for it.
  if (IsTagged(value) && value[kTypeKey] == "r4") {
    VARIANT v{};
    if (Failure bad = ToVariant(value, v)) return bad;
    out = v.fltVal;
    return {};
  }
  int64_t integer = 0;
  if (Failure bad =
          AsInteger(value, where, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), integer)) {
    // AsInteger would say that an integer was wanted; here the message has to ask for a number. An
    // overflow passes unchanged.
    return bad.hr == DISP_E_TYPEMISMATCH ? WrongKind(value, where, u"a number") : bad;
  }
  out = static_cast<double>(integer);
  // An integer has to survive the trip to double and back: 2^53 + 1 turns into 2^53 and is
  // refused. The bound comes first because the highest int64 rounds up to 2^63, which cannot be
  // cast back.
  if (out >= 9223372036854775808.0 || static_cast<int64_t>(out) != integer) return OutOfRange(where, u"a double");
  return {};
}

// Takes a string that DateFromText can read, or a value tagged "date". A plain number is refused,
// although a tagged date may hold one. A string that is no date falls through to the same
// wrong-kind failure.
Failure AsDate(const Json& value, std::u16string_view where, DATE& out) {
  if (value.is_string()) {
    if (std::optional<DATE> date = DateFromText(ToUtf16(value.get_ref<const std::string&>()))) {
      out = *date;
      return {};
    }
  } else if (IsTagged(value) && value[kTypeKey] == "date") {
    VARIANT v{};
    if (Failure bad = ToVariant(value, v)) return bad;
    out = v.date;
    return {};
  }
  return WrongKind(value, where, u"a date");
}

}  // namespace tald::host::json
