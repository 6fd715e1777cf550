#include "host/xml/variant_xml.h"

#include <algorithm>
#include <cstring>

#include "frame/barrier.h"
#include "host/xml/serialize_data.h"
#include "host/xml/variant_owner.h"
#include "host/xml/xml_nodes.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

struct Kind {
  VARTYPE vt;
  bool schema;  // a type of XML Schema, else of our own vocabulary
  std::string_view name;
  const char16_t* words;  // for messages: "an integer"
};

constexpr Kind kKinds[] = {
    {VT_BSTR, true, "string", u"a text"},
    {VT_BOOL, true, "boolean", u"a boolean"},
    {VT_I1, true, "byte", u"a signed 8-bit integer"},
    {VT_UI1, true, "unsignedByte", u"an unsigned 8-bit integer"},
    {VT_I2, true, "short", u"a 16-bit integer"},
    {VT_UI2, true, "unsignedShort", u"an unsigned 16-bit integer"},
    {VT_I4, true, "int", u"a 32-bit integer"},
    {VT_UI4, true, "unsignedInt", u"an unsigned 32-bit integer"},
    {VT_I8, true, "long", u"a 64-bit integer"},
    {VT_UI8, true, "unsignedLong", u"an unsigned 64-bit integer"},
    {VT_R4, true, "float", u"a single-precision number"},
    {VT_R8, true, "double", u"a double-precision number"},
    {VT_DECIMAL, true, "decimal", u"a decimal number"},
    {VT_DATE, true, "dateTime", u"a date (ISO 8601, years 100 to 9999)"},
    {VT_INT, false, "int", u"a 32-bit integer"},
    {VT_UINT, false, "unsignedInt", u"an unsigned 32-bit integer"},
    {VT_CY, false, "currency", u"a currency amount"},
    {VT_VARIANT, false, "variant", u"a value of any kind"},
};
constexpr std::string_view kArrayType = "array";

const Kind* KindOf(VARTYPE vt) {
  for (const Kind& kind : kKinds) {
    if (kind.vt == vt) return &kind;
  }
  return nullptr;
}

// Whether a type's name is the given one of our ASCII names.
bool Named(std::u16string_view name, std::string_view ascii) {
  return std::equal(name.begin(), name.end(), ascii.begin(), ascii.end(),
                    [](char16_t a, char b) { return a == static_cast<unsigned char>(b); });
}

const Kind* KindNamed(const TypeName& type) {
  const bool schema = type.type_namespace == kXsNamespace;
  if (!schema && type.type_namespace != kVariantNamespace) return nullptr;
  for (const Kind& kind : kKinds) {
    if (kind.schema == schema && Named(type.name, kind.name)) return &kind;
  }
  return nullptr;
}

std::string TypeText(Document& document, const Kind& kind) {
  (kind.schema ? document.uses_xs : document.uses_variant_types) = true;
  return std::string(kind.schema ? "xs:" : "vt:") + std::string(kind.name);
}

std::u16string VarTypeText(VARTYPE vt) { return u"VARTYPE " + Quote(std::to_string(vt)); }

template <class T>
T Load(const void* data) {
  T value;
  std::memcpy(&value, data, sizeof(T));
  return value;
}

template <class T>
void StoreAt(void* data, T value) {
  std::memcpy(data, &value, sizeof(T));
}

template <class T>
std::string IntegerText(const void* data) {
  return std::to_string(Load<T>(data));
}

template <class T>
Parsed IntegerAt(std::string_view text, void* data) {
  T value{};
  const Parsed parsed = ParseInteger(text, value);
  if (parsed == Parsed::kOk) StoreAt(data, value);
  return parsed;
}

size_t ScalarSize(VARTYPE vt) {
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
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_DATE:
    case VT_CY:
      return 8;
    case VT_BSTR:
      return sizeof(BSTR);
    default:
      return 0;
  }
}

// The value a variant stands for, without indirection: a shallow view of a VT_BYREF variant.
bool Direct(const VARIANT& value, VARIANT& direct) {
  direct = value;
  if (!(value.vt & VT_BYREF)) return true;
  const VARTYPE vt = value.vt & ~VT_BYREF;
  if (!value.byref) return false;
  if (vt == VT_VARIANT) {  // one level only: a reference to a reference is no valid variant
    return value.pvarVal->vt != (VT_BYREF | VT_VARIANT) && Direct(*value.pvarVal, direct);
  }
  if (vt & VT_ARRAY) {
    direct.parray = *value.pparray;
  } else if (vt == VT_DECIMAL) {
    direct.decVal = *value.pdecVal;
  } else if (vt == VT_UNKNOWN) {
    direct.punkVal = *value.ppunkVal;
  } else if (const size_t size = ScalarSize(vt)) {
    std::memcpy(&direct.llVal, value.byref, size);
  } else {
    return false;
  }
  direct.vt = vt;  // after the value: a decimal covers the type's place
  return true;
}

const void* ValueOf(const VARIANT& value) {
  return value.vt == VT_DECIMAL ? static_cast<const void*>(&value.decVal) : static_cast<const void*>(&value.llVal);
}

HRESULT WriteArray(const std::shared_ptr<Document>& document, pugi::xml_node element, const VARIANT& value,
                   size_t depth) {
  Document& doc = *document;
  const VARTYPE item_vt = value.vt & VT_TYPEMASK;
  const Kind* kind = KindOf(item_vt);
  SAFEARRAY* array = value.parray;
  if (!kind || !array) {
    return doc.Fail(E_INVALIDARG, element, u"An array variant of " + VarTypeText(value.vt) + u" can't be written.");
  }
  if (::SafeArrayGetDim(array) != 1) {
    return doc.Fail(E_INVALIDARG, element, u"Only one-dimensional arrays can be written as XML.");
  }
  if (depth + 1 > kMaxDepth) return doc.Fail(E_FAIL, element, u"The values nest too deeply.");
  LONG lower = 0;
  LONG upper = -1;
  RETURN_IF_FAILED(::SafeArrayGetLBound(array, 1, &lower));
  RETURN_IF_FAILED(::SafeArrayGetUBound(array, 1, &upper));
  doc.uses_variant_types = true;
  element.append_attribute("xsi:type").set_value("vt:array");
  element.append_attribute("vt:itemType").set_value(TypeText(doc, *kind).c_str());
  if (lower != 0) element.append_attribute("vt:lowerBound").set_value(std::to_string(lower).c_str());
  void* data = nullptr;
  RETURN_IF_FAILED(::SafeArrayAccessData(array, &data));
  const size_t size = ::SafeArrayGetElemsize(array);
  HRESULT hr = S_OK;
  for (int64_t i = 0; SUCCEEDED(hr) && i <= static_cast<int64_t>(upper) - lower; ++i) {
    const void* at = static_cast<const char*>(data) + static_cast<size_t>(i) * size;
    pugi::xml_node item = element.append_child("Item");
    if (item_vt == VT_VARIANT) {
      hr = WriteVariant(document, item, *static_cast<const VARIANT*>(at), depth + 1);
    } else {
      std::string text;
      hr = FormatScalar(doc, item, item_vt, at, text);
      if (SUCCEEDED(hr) && !text.empty()) item.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
  }
  ::SafeArrayUnaccessData(array);
  return hr;
}

HRESULT ReadArray(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth, VARIANT* value) {
  Document& doc = *document;
  const pugi::xml_attribute item_type = AttributeIn(doc, element, kVariantNamespace, "itemType");
  TypeName type;
  if (!item_type) return doc.Fail(E_FAIL, element, u"The array names no item type.");
  RETURN_IF_FAILED(ResolveName(doc, element, item_type, type));
  const Kind* kind = KindNamed(type);
  if (!kind) return doc.Fail(E_FAIL, element, u"The array's item type " + Quote(Utf8(type.name)) + u" is unknown.");
  int32_t lower = 0;
  if (const pugi::xml_attribute bound = AttributeIn(doc, element, kVariantNamespace, "lowerBound")) {
    if (ParseInteger(bound.value(), lower) != Parsed::kOk) {
      return doc.Fail(E_FAIL, element, u"The array's lower bound " + Quote(bound.value()) + u" is no integer.");
    }
  }
  ULONG count = 0;
  for (pugi::xml_node item = element.first_child(); item; item = item.next_sibling()) {
    if (item.type() == pugi::node_element) ++count;
  }
  SAFEARRAY* array = ::SafeArrayCreateVector(kind->vt, lower, count);
  if (!array) return doc.Fail(E_OUTOFMEMORY, element, u"There is not enough memory for the array.");
  LONG index = lower;
  HRESULT hr = S_OK;
  for (pugi::xml_node item = element.first_child(); item && SUCCEEDED(hr); item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    if (kind->vt == VT_VARIANT) {
      VariantOwner item_value;
      hr = ReadVariant(document, item, depth + 1, item_value.get());
      if (SUCCEEDED(hr)) hr = ::SafeArrayPutElement(array, &index, item_value.get());
    } else {
      std::string storage;
      std::string_view text;
      hr = TextOf(doc, item, storage, text);
      VariantOwner scalar;  // the value's storage, so that a text is freed as a BSTR
      if (SUCCEEDED(hr)) hr = ParseScalar(doc, item, kind->vt, text, &scalar.get()->llVal);
      if (SUCCEEDED(hr)) {
        if (kind->vt == VT_BSTR) {
          scalar.get()->vt = VT_BSTR;
          hr = ::SafeArrayPutElement(array, &index, scalar.get()->bstrVal);
        } else {
          hr = ::SafeArrayPutElement(array, &index, &scalar.get()->llVal);
        }
      }
    }
    ++index;
  }
  if (FAILED(hr)) {
    ::SafeArrayDestroy(array);
    return hr;
  }
  value->vt = static_cast<VARTYPE>(VT_ARRAY | kind->vt);
  value->parray = array;
  return S_OK;
}

}  // namespace

HRESULT FormatScalar(Document& document, pugi::xml_node where, VARTYPE kind, const void* data, std::string& text) {
  switch (kind) {
    case VT_BSTR: {
      const std::u16string_view view = View(Load<BSTR>(data));
      if (const auto bad = ToUtf8(view, text)) {
        return document.Fail(E_INVALIDARG, where,
                             u"The text holds the character U+" + HexResult(static_cast<HRESULT>(bad->code)).substr(2) +
                                 u" at position " + Quote(std::to_string(bad->position)) +
                                 u", which an XML document can't carry.");
      }
      return S_OK;
    }
    case VT_BOOL:
      text = Load<VARIANT_BOOL>(data) ? "true" : "false";
      return S_OK;
    case VT_I1:
      text = IntegerText<int8_t>(data);
      return S_OK;
    case VT_UI1:
      text = IntegerText<uint8_t>(data);
      return S_OK;
    case VT_I2:
      text = IntegerText<int16_t>(data);
      return S_OK;
    case VT_UI2:
      text = IntegerText<uint16_t>(data);
      return S_OK;
    case VT_I4:
    case VT_INT:
      text = IntegerText<int32_t>(data);
      return S_OK;
    case VT_UI4:
    case VT_UINT:
      text = IntegerText<uint32_t>(data);
      return S_OK;
    case VT_I8:
      text = IntegerText<int64_t>(data);
      return S_OK;
    case VT_UI8:
      text = IntegerText<uint64_t>(data);
      return S_OK;
    case VT_R4:
      text = FormatFloat(Load<float>(data));
      return S_OK;
    case VT_R8:
      text = FormatDouble(Load<double>(data));
      return S_OK;
    case VT_CY:
      text = FormatCurrency(Load<int64_t>(data));
      return S_OK;
    case VT_DATE: {
      const double date = Load<double>(data);
      if (const auto written = FormatDate(date)) {
        text = *written;
        return S_OK;
      }
      return document.Fail(E_INVALIDARG, where,
                           u"The date " + Quote(FormatDouble(date)) +
                               u" has no ISO 8601 text that reads back the same (years 100 to 9999).");
    }
    case VT_DECIMAL: {
      const DECIMAL decimal = Load<DECIMAL>(data);
      if (decimal.scale > 28) return document.Fail(E_INVALIDARG, where, u"The decimal's scale is above 28.");
      text = FormatDecimal({decimal.Hi32, decimal.Lo64, decimal.scale, (decimal.sign & 0x80) != 0});
      return S_OK;
    }
    default:
      return document.Fail(E_INVALIDARG, where, u"A value of " + VarTypeText(kind) + u" can't be written as XML.");
  }
}

HRESULT ParseScalar(Document& document, pugi::xml_node where, VARTYPE kind, std::string_view text, void* data) {
  Parsed parsed = Parsed::kMalformed;
  switch (kind) {
    case VT_BSTR: {
      BString copy;
      const HRESULT hr = NewBstr(text, copy);
      if (hr == E_FAIL) return document.Fail(E_FAIL, where, u"The text is not UTF-8 that XML can carry.");
      if (FAILED(hr)) return document.Fail(hr, where, u"There is not enough memory for the text.");
      StoreAt(data, copy.Detach());
      return S_OK;
    }
    case VT_BOOL: {
      bool value = false;
      parsed = ParseBoolean(text, value);
      if (parsed == Parsed::kOk) StoreAt(data, value ? VARIANT_TRUE : VARIANT_FALSE);
      break;
    }
    case VT_I1:
      parsed = IntegerAt<int8_t>(text, data);
      break;
    case VT_UI1:
      parsed = IntegerAt<uint8_t>(text, data);
      break;
    case VT_I2:
      parsed = IntegerAt<int16_t>(text, data);
      break;
    case VT_UI2:
      parsed = IntegerAt<uint16_t>(text, data);
      break;
    case VT_I4:
    case VT_INT:
      parsed = IntegerAt<int32_t>(text, data);
      break;
    case VT_UI4:
    case VT_UINT:
      parsed = IntegerAt<uint32_t>(text, data);
      break;
    case VT_I8:
      parsed = IntegerAt<int64_t>(text, data);
      break;
    case VT_UI8:
      parsed = IntegerAt<uint64_t>(text, data);
      break;
    case VT_R4: {
      float value = 0;
      parsed = ParseFloat(text, value);
      if (parsed == Parsed::kOk) StoreAt(data, value);
      break;
    }
    case VT_R8: {
      double value = 0;
      parsed = ParseDouble(text, value);
      if (parsed == Parsed::kOk) StoreAt(data, value);
      break;
    }
    case VT_CY: {
      int64_t value = 0;
      parsed = ParseCurrency(text, value);
      if (parsed == Parsed::kOk) StoreAt(data, value);
      break;
    }
    case VT_DATE: {
      double value = 0;
      parsed = ParseDate(text, value);
      if (parsed == Parsed::kOk) StoreAt(data, value);
      break;
    }
    case VT_DECIMAL: {
      Decimal96 value;
      parsed = ParseDecimal(text, value);
      if (parsed == Parsed::kOk) {
        DECIMAL decimal{};
        decimal.Hi32 = value.hi;
        decimal.Lo64 = value.lo;
        decimal.scale = value.scale;
        decimal.sign = value.negative ? 0x80 : 0;
        StoreAt(data, decimal);
      }
      break;
    }
    default:
      return document.Fail(E_INVALIDARG, where, u"A value of " + VarTypeText(kind) + u" can't be read.");
  }
  if (parsed == Parsed::kOk) return S_OK;
  const Kind* named = KindOf(kind);
  if (parsed == Parsed::kOutOfRange) {
    return document.Fail(DISP_E_OVERFLOW, where, Quote(text) + u" is out of range for " + named->words + u".");
  }
  return document.Fail(E_FAIL, where, Quote(text) + u" is not " + named->words + u".");
}

HRESULT WriteVariant(const std::shared_ptr<Document>& document, pugi::xml_node element, const VARIANT& value,
                     size_t depth) {
  Document& doc = *document;
  VARIANT direct;
  if (!Direct(value, direct)) {
    return doc.Fail(E_INVALIDARG, element, u"A variant of " + VarTypeText(value.vt) + u" can't be written as XML.");
  }
  if (direct.vt & VT_ARRAY) return WriteArray(document, element, direct, depth);
  switch (direct.vt) {
    case VT_EMPTY:
      return S_OK;
    case VT_NULL:
      SetNil(element);
      return S_OK;
    case VT_UNKNOWN:
      if (!direct.punkVal) {
        return doc.Fail(E_INVALIDARG, element, u"A variant holding no object can't be told from VT_NULL in XML.");
      }
      if (depth + 1 > kMaxDepth) return doc.Fail(E_FAIL, element, u"The objects nest deeper than the host allows.");
      return WriteObjectElement(document, element, depth + 1, direct.punkVal, false);
    default:
      break;
  }
  const Kind* kind = KindOf(direct.vt);
  if (!kind || direct.vt == VT_VARIANT) {
    return doc.Fail(E_INVALIDARG, element, u"A variant of " + VarTypeText(direct.vt) + u" can't be written as XML.");
  }
  std::string text;
  RETURN_IF_FAILED(FormatScalar(doc, element, direct.vt, ValueOf(direct), text));
  if (!element.append_attribute("xsi:type").set_value(TypeText(doc, *kind).c_str()) ||
      (!text.empty() && !element.append_child(pugi::node_pcdata).set_value(text.c_str()))) {
    return doc.Fail(E_OUTOFMEMORY, element, u"There is not enough memory for the value.");
  }
  return S_OK;
}

HRESULT ReadVariant(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth, VARIANT* value) {
  Document& doc = *document;
  RETURN_IF_FAILED(::VariantClear(value));
  const XsiMarks marks = XsiOf(doc, element);
  if (marks.nil) {
    value->vt = VT_NULL;
    return S_OK;
  }
  TypeName type;
  if (marks.type) RETURN_IF_FAILED(ResolveName(doc, element, marks.type, type));
  std::string storage;
  std::string_view text;
  if (!marks.type) {  // untyped: a text, or nothing at all
    RETURN_IF_FAILED(TextOf(doc, element, storage, text));
    if (text.empty()) return S_OK;
    VariantOwner read;
    RETURN_IF_FAILED(ParseScalar(doc, element, VT_BSTR, text, &read.get()->bstrVal));
    read.get()->vt = VT_BSTR;
    read.MoveTo(value);
    return S_OK;
  }
  if (type.type_namespace == kVariantNamespace && Named(type.name, kArrayType)) {
    return ReadArray(document, element, depth, value);
  }
  const Kind* kind = KindNamed(type);
  if (!kind) {  // any other type is an object's
    ComPtr<IUnknown> object;
    RETURN_IF_FAILED(ReadObjectElement(document, element, depth + 1, {}, {}, object.put()));
    value->vt = VT_UNKNOWN;
    value->punkVal = object.Detach();
    return S_OK;
  }
  if (kind->vt == VT_VARIANT) return doc.Fail(E_FAIL, element, u"vt:variant names the items of arrays only.");
  RETURN_IF_FAILED(TextOf(doc, element, storage, text));
  VariantOwner read;
  VARIANT* target = read.get();
  RETURN_IF_FAILED(ParseScalar(doc, element, kind->vt, text,
                               kind->vt == VT_DECIMAL ? static_cast<void*>(&target->decVal) : &target->llVal));
  target->vt = kind->vt;  // after the value: a decimal covers the type's place
  read.MoveTo(value);
  return S_OK;
}

}  // namespace tald::host::xml
