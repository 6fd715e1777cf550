#include "values/schema/field_info.h"

#include <cstring>

#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/qualified_names.h"
#include "support/stream_fields.h"
#include "support/xml_elements.h"
#include "support/enum_texts.h"
#include "varnholt/error_codes.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

constexpr uint16_t kMaxStreamVersion = 2;
// The dates a Date field's numeric default may hold.
constexpr double kFirstDate = -657435.0;
constexpr double kLastDate = 2958465.99999999;

BString FieldTypeText(taldFieldType type) {
  const auto text = enum_texts::kDomainFieldType.TextOf(type);
  return text ? BString(*text) : BString();
}

// A field type text; an empty one is what "no field type" is written as, and leaves the type as it is.
HRESULT TakeFieldType(const BString& text, taldFieldType& type) {
  if (text.empty()) return S_OK;
  const auto value = enum_texts::kDomainFieldType.ValueOf(text.view());
  if (!value) return kDomainTextUnknown;
  type = static_cast<taldFieldType>(*value);
  return S_OK;
}

// The bytes of a VARIANT that holds an array of bytes, directly or by reference.
bool ByteArray(const VARIANT& value, std::vector<uint8_t>& bytes) {
  const bool by_ref = (value.vt & VT_BYREF) != 0;
  if ((value.vt & ~VT_BYREF) != (VT_ARRAY | VT_UI1)) return false;
  SAFEARRAY* array = by_ref ? (value.pparray ? *value.pparray : nullptr) : value.parray;
  if (!array) return false;
  LONG lower = 0, upper = -1;
  if (FAILED(::SafeArrayGetLBound(array, 1, &lower)) || FAILED(::SafeArrayGetUBound(array, 1, &upper))) return false;
  void* data = nullptr;
  if (FAILED(::SafeArrayAccessData(array, &data))) return false;
  const auto* begin = static_cast<const uint8_t*>(data);
  bytes.assign(begin, begin + (upper - lower + 1));
  ::SafeArrayUnaccessData(array);
  return true;
}

// Byte arrays by their bytes, anything else by value.
bool SameXmlDefault(const Variant& a, const Variant& b) {
  std::vector<uint8_t> left, right;
  const bool left_bytes = ByteArray(a.get(), left);
  const bool right_bytes = ByteArray(b.get(), right);
  if (left_bytes || right_bytes) return left_bytes && right_bytes && left == right;
  return a == b;
}

}  // namespace

// ---- Defaults -----------------------------------------------------------------------------------------------------

HRESULT GPFieldInfoEx::get_DefaultValueString(BSTR* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const BString* held = std::get_if<BString>(&default_);
  return held ? HandOut(*held, value) : E_FAIL;
}

HRESULT GPFieldInfoEx::put_DefaultValueString(BSTR value) {
  return Barrier([&] { return SetDefault(BString::CopyOf(value)); });
}

HRESULT GPFieldInfoEx::get_DefaultValueNumeric(double* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const double* held = std::get_if<double>(&default_);
  return held ? HandOut(*held, value) : E_FAIL;
}

HRESULT GPFieldInfoEx::get_DefaultValueXML(VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const Variant* held = std::get_if<Variant>(&default_);
  if (!held) return E_FAIL;
  ::VariantClear(value);
  return held->CopyTo(value);
}

HRESULT GPFieldInfoEx::put_DefaultValueXML(VARIANT value) {
  return Barrier([&] { return SetDefault(Variant(value)); });
}

HRESULT GPFieldInfoEx::get_DefaultValueTimestampOffset(IUnknown** value) {
  RETURN_IF_NULL(value, E_POINTER);
  const Offset* held = std::get_if<Offset>(&default_);
  return held ? held->object.CopyTo(value) : E_FAIL;
}

HRESULT GPFieldInfoEx::put_DefaultValueTimestampOffset(IUnknown* value) {
  return Barrier([&] { return SetDefault(Offset{ComPtr<IUnknown>(value)}); });
}

HRESULT GPFieldInfoEx::get_DefaultValueInteger(LONGLONG* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const LONGLONG* held = std::get_if<LONGLONG>(&default_);
  return held ? HandOut(*held, value) : E_FAIL;
}

ComPtr<IUnknown> GPFieldInfoEx::WritableOffset() const {
  const Offset* held = std::get_if<Offset>(&default_);
  if (type_ != taldFieldTypeTimestampOffset || !held || !QueryOf<ITimestampOffset>(held->object.get())) return nullptr;
  return held->object;
}

// ---- Stream: the version, the value base, the name ------------------------------------------------------------

HRESULT GPFieldInfoEx::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    const int16_t version = KvStreamGetSaveVersion(KvStreamGetDocumentVersion(stream), kSaveVersions);
    if (version < 0) return S_FALSE;
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<uint16_t>(version)));
    RETURN_IF_FAILED(GPValue::Save(stream, clear_dirty));
    RETURN_IF_FAILED(WriteString(stream, name_.get()));
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT GPFieldInfoEx::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > kMaxStreamVersion) return E_FAIL;
    RETURN_IF_FAILED(GPValue::Load(stream));
    BString name;
    RETURN_IF_FAILED(ReadString(stream, &name));
    name_ = std::move(name);
    dirty_ = false;
    return S_OK;
  });
}

// ---- XML ----------------------------------------------------------------------------------------------------------

HRESULT GPFieldInfoEx::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, u"GPFieldInfoEx"_bstr);
    RETURN_IF_FAILED(xml.Result());
    RETURN_IF_FAILED(GPValue::Serialize(data));
    RETURN_IF_FAILED(xml.Optional(u"Name"_bstr, name_)
                         .WhenSet(u"AliasName"_bstr, alias_)
                         .WhenSet(u"ModelName"_bstr, model_)
                         .WhenSet(u"DomainName"_bstr, domain_)
                         .Optional(u"FieldType"_bstr, FieldTypeText(type_))
                         .Result());
    if (const double* numeric = std::get_if<double>(&default_)) {
      RETURN_IF_FAILED(data->AddDouble(u"DefaultValueNumeric"_bstr, *numeric));
    } else if (const BString* text = std::get_if<BString>(&default_)) {
      RETURN_IF_FAILED(data->AddString(u"DefaultValueString"_bstr, text->get()));
    } else if (const Variant* xml_value = std::get_if<Variant>(&default_)) {
      RETURN_IF_FAILED(data->AddVariant(u"DefaultValueXML"_bstr, xml_value->get()));
    } else if (std::holds_alternative<Offset>(default_)) {
      if (const ComPtr<IUnknown> offset = WritableOffset()) {
        RETURN_IF_FAILED(data->AddObject(u"DefaultValueTimestampOffset"_bstr, offset.get()));
      }
    } else if (const LONGLONG* integer = std::get_if<LONGLONG>(&default_)) {
      RETURN_IF_FAILED(xml.Optional(u"DefaultValueInteger"_bstr, *integer).Result());
    }
    RETURN_IF_FAILED(data->AddBoolean(u"IsNullable"_bstr, nullable_ ? VARIANT_TRUE : VARIANT_FALSE));
    if (domain_fixed_) RETURN_IF_FAILED(data->AddBoolean(u"DomainFixed"_bstr, VARIANT_TRUE));
    if (required_) RETURN_IF_FAILED(data->AddBoolean(u"Required"_bstr, VARIANT_TRUE));
    if (!editable_) RETURN_IF_FAILED(data->AddBoolean(u"Editable"_bstr, VARIANT_FALSE));
    if (high_precision_ && type_ == taldFieldTypeDate) {
      RETURN_IF_FAILED(data->AddBoolean(u"HighPrecision"_bstr, high_precision_));
    }
    return S_OK;
  });
}

// Absent elements leave their properties as they are; of the defaults only the first one present is read.
HRESULT GPFieldInfoEx::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(GPValue::Deserialize(data));
    BString type_text;
    RETURN_IF_FAILED(XmlReader(data)
                         .Optional(u"Name"_bstr, name_)
                         .Optional(u"AliasName"_bstr, alias_)
                         .Optional(u"ModelName"_bstr, model_)
                         .Result());
    LONG index = 0;
    // Whether an element is there; a search that fails ends the read below.
    HRESULT search = S_OK;
    const auto has = [&](BSTR name) {
      const HRESULT found = FindElement(data, name, &index);
      if (FAILED(found)) search = found;
      return found == S_OK;
    };
    if (has(u"FieldType"_bstr)) {
      RETURN_IF_FAILED(data->GetString(index, &type_text));
      RETURN_IF_FAILED(TakeFieldType(type_text, type_));
    }
    RETURN_IF_FAILED(search);
    RETURN_IF_FAILED(XmlReader(data).Optional(u"DomainName"_bstr, domain_).Result());

    if (has(u"DefaultValueNumeric"_bstr)) {
      double value = 0;
      RETURN_IF_FAILED(data->GetDouble(index, &value));
      const bool fits = type_ != taldFieldTypeDate || (value >= kFirstDate && value <= kLastDate);
      if (fits) default_.emplace<double>(value);
    } else if (has(u"DefaultValueInteger"_bstr)) {
      LONGLONG value = 0;
      RETURN_IF_FAILED(ReadOptionalInt64(data, u"DefaultValueInteger"_bstr, value));
      default_.emplace<LONGLONG>(value);
    } else if (has(u"DefaultValueString"_bstr)) {
      BString value;
      RETURN_IF_FAILED(data->GetString(index, &value));
      default_.emplace<BString>(std::move(value));
    } else if (has(u"DefaultValueXML"_bstr)) {
      Variant value;
      RETURN_IF_FAILED(data->GetVariant(index, value.Out()));
      default_.emplace<Variant>(std::move(value));
    } else if (type_ == taldFieldTypeTimestampOffset && has(u"DefaultValueTimestampOffset"_bstr)) {
      ComPtr<IUnknown> offset;
      RETURN_IF_FAILED(data->GetObject(index, c_bstr_xml_ns_tald, u"TimestampOffset"_bstr, offset.put()));
      default_.emplace<Offset>(Offset{std::move(offset)});
    }
    RETURN_IF_FAILED(search);

    high_precision_ = VARIANT_FALSE;
    XmlReader flags(data);
    flags.Optional(u"IsNullable"_bstr, nullable_)
        .Optional(u"DomainFixed"_bstr, domain_fixed_)
        .Optional(u"Required"_bstr, required_)
        .Optional(u"Editable"_bstr, editable_);
    if (type_ == taldFieldTypeDate) flags.Optional(u"HighPrecision"_bstr, high_precision_);
    return flags.Result();
  });
}

// ---- JSON ---------------------------------------------------------------------------------------------------------

HRESULT GPFieldInfoEx::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    const BString name(UnqualifiedPart(name_.view()).value_or(name_.view()));
    JsonWriter out(json);
    out.Member(c_name, name)
        .WhenSet(c_aliasName, alias_)
        .WhenSet(c_modelName, model_)
        .WhenSet(c_domainName, domain_)
        .Member(c_fieldType, FieldTypeText(type_));
    if (const double* numeric = std::get_if<double>(&default_)) {
      out.Member(c_defaultValueNumeric, *numeric);
    } else if (const BString* text = std::get_if<BString>(&default_)) {
      out.Member(c_defaultValueString, *text);
    } else if (const Variant* xml_value = std::get_if<Variant>(&default_)) {
      out.Member(c_defaultValueXML, *xml_value);
    } else if (const ComPtr<IUnknown> offset = WritableOffset()) {
      const ComPtr<IJSONObjectSerialize> writer = offset.Query<IJSONObjectSerialize>();
      RETURN_IF_FAILED(out.Result());
      RETURN_IF_NULL(writer, E_NOINTERFACE);
      RETURN_IF_FAILED(json->AddSerializable(options, c_defaultValueTimestampOffset, writer.get()));
    } else if (const LONGLONG* integer = std::get_if<LONGLONG>(&default_)) {
      out.Member(c_defaultValueInteger, *integer);
    }
    out.Member(c_isNullable, nullable_).WhenSet(c_domainFixed, domain_fixed_).WhenSet(c_isRequired, required_);
    if (!editable_) out.Member(c_isEditable, editable_);
    if (high_precision_ && type_ == taldFieldTypeDate) out.Member(c_isHighPrecision, high_precision_);
    return out.Result();
  });
}

// Every default found replaces the one before it, so the last one found wins.
HRESULT GPFieldInfoEx::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    BString type_text;
    VARIANT_BOOL found = VARIANT_FALSE;
    RETURN_IF_FAILED(JsonReader(json, JsonReader::OnFailure::kStop)
                         .Member(c_name, KeptWhenAbsent{name_})
                         .Member(c_aliasName, KeptWhenAbsent{alias_})
                         .Member(c_modelName, KeptWhenAbsent{model_})
                         .Result());
    RETURN_IF_FAILED(json->ReadString(c_fieldType, &type_text, &found));
    if (found) RETURN_IF_FAILED(TakeFieldType(type_text, type_));
    RETURN_IF_FAILED(JsonReader(json).Member(c_domainName, KeptWhenAbsent{domain_}).Result());

    double numeric = 0;
    found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadDouble(c_defaultValueNumeric, &numeric, &found));
    if (found) default_.emplace<double>(numeric);
    if (const ComPtr<IJSONObjectEx64> wide = QueryOf<IJSONObjectEx64>(json)) {
      LONGLONG integer = 0;
      found = VARIANT_FALSE;
      RETURN_IF_FAILED(wide->ReadInteger64(c_defaultValueInteger, &integer, &found));
      if (found) default_.emplace<LONGLONG>(integer);
    } else {
      VARIANT_BOOL has = VARIANT_FALSE;
      if (SUCCEEDED(json->HasMember(c_defaultValueInteger, &has)) && has) return E_POINTER;
    }
    BString text;
    found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadString(c_defaultValueString, &text, &found));
    if (found) default_.emplace<BString>(std::move(text));
    Variant xml_value;
    found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadVariant(c_defaultValueXML, xml_value.Out(), &found));
    if (found) default_.emplace<Variant>(std::move(xml_value));
    if (type_ == taldFieldTypeTimestampOffset) {
      ComPtr<IJSONObjectSerialize> offset;
      RETURN_IF_FAILED(KvCreateInstance(CLSID_TimestampOffset, offset));
      found = VARIANT_FALSE;
      RETURN_IF_FAILED(json->ReadSerializable(options, c_defaultValueTimestampOffset, offset.get(), &found));
      if (found) default_.emplace<Offset>(Offset{offset.Query<IUnknown>()});
    }

    JsonReader flags(json, JsonReader::OnFailure::kStop);
    flags.Member(c_isNullable, nullable_)
        .Member(c_domainFixed, domain_fixed_)
        .Member(c_isRequired, required_)
        .Member(c_isEditable, editable_);
    RETURN_IF_FAILED(flags.Result());
    VARIANT_BOOL high_precision = VARIANT_FALSE;
    RETURN_IF_FAILED(JsonReader(json).Member(c_isHighPrecision, high_precision).Result());
    high_precision_ = type_ == taldFieldTypeDate ? high_precision : VARIANT_FALSE;
    return S_OK;
  });
}

// ---- IClone -------------------------------------------------------------------------------------------------------

HRESULT GPFieldInfoEx::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  ComPtr<IClone> copy;
  RETURN_IF_FAILED(KvCreateInstance(kClsid, copy));
  RETURN_IF_NULL(copy, E_FAIL);
  const HRESULT hr = copy->Assign(static_cast<IClone*>(this));
  *clone = copy.Detach();
  return hr;
}

// The names, type and flags are copied as they are; a default through the typed get and put, which marks.
HRESULT GPFieldInfoEx::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPFieldInfoEx> from = QueryOf<IGPFieldInfoEx>(source);
  if (!from) return E_INVALIDARG;
  if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
  return Barrier([&] {
    BString name, alias, model, domain;
    taldFieldType type{};
    VARIANT_BOOL nullable{}, fixed{}, required{}, editable{}, precise{};
    RETURN_IF_FAILED(from->get_Name(&name));
    RETURN_IF_FAILED(from->get_AliasName(&alias));
    RETURN_IF_FAILED(from->get_ModelName(&model));
    RETURN_IF_FAILED(from->get_DomainName(&domain));
    RETURN_IF_FAILED(from->get_FieldType(&type));
    RETURN_IF_FAILED(from->get_IsNullable(&nullable));
    RETURN_IF_FAILED(from->get_DomainFixed(&fixed));
    RETURN_IF_FAILED(from->get_Required(&required));
    RETURN_IF_FAILED(from->get_Editable(&editable));
    RETURN_IF_FAILED(from->get_HighPrecision(&precise));
    name_ = std::move(name);
    alias_ = std::move(alias);
    model_ = std::move(model);
    domain_ = std::move(domain);
    type_ = type;
    nullable_ = nullable;
    domain_fixed_ = fixed;
    required_ = required;
    editable_ = editable;
    high_precision_ = precise;

    VARIANT_BOOL is = VARIANT_FALSE;
    if (SUCCEEDED(from->get_IsDefaultNumeric(&is)) && is) {
      double value = 0;
      RETURN_IF_FAILED(from->get_DefaultValueNumeric(&value));
      return put_DefaultValueNumeric(value);
    }
    if (SUCCEEDED(from->get_IsDefaultString(&is)) && is) {
      BString value;
      RETURN_IF_FAILED(from->get_DefaultValueString(&value));
      return put_DefaultValueString(value.get());
    }
    if (SUCCEEDED(from->get_IsDefaultXML(&is)) && is) {
      Variant value;
      RETURN_IF_FAILED(from->get_DefaultValueXML(value.Out()));
      return put_DefaultValueXML(value.get());
    }
    if (SUCCEEDED(from->get_IsDefaultTimestampOffset(&is)) && is) {
      ComPtr<IUnknown> value;
      RETURN_IF_FAILED(from->get_DefaultValueTimestampOffset(value.put()));
      return put_DefaultValueTimestampOffset(value.get());
    }
    if (SUCCEEDED(from->get_IsDefaultInteger(&is)) && is) {
      LONGLONG value = 0;
      RETURN_IF_FAILED(from->get_DefaultValueInteger(&value));
      return put_DefaultValueInteger(value);
    }
    return S_OK;
  });
}

// Only the other's default is looked at: a default held by this one alone makes no difference.
HRESULT GPFieldInfoEx::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IGPFieldInfoEx> them = QueryOf<IGPFieldInfoEx>(other);
  if (!them) return S_OK;
  return Barrier([&] {
    BString name, alias, model, domain;
    taldFieldType type{};
    RETURN_IF_FAILED(them->get_Name(&name));
    RETURN_IF_FAILED(them->get_AliasName(&alias));
    RETURN_IF_FAILED(them->get_ModelName(&model));
    RETURN_IF_FAILED(them->get_DomainName(&domain));
    RETURN_IF_FAILED(them->get_FieldType(&type));
    if (CompareNoCase(name.view(), name_.view()) != 0 || CompareNoCase(alias.view(), alias_.view()) != 0 ||
        CompareNoCase(model.view(), model_.view()) != 0 || CompareNoCase(domain.view(), domain_.view()) != 0 ||
        type != type_) {
      return S_OK;
    }
    VARIANT_BOOL is = VARIANT_FALSE;
    RETURN_IF_FAILED(them->get_HasDefaultValue(&is));
    if (is && std::holds_alternative<Nothing>(default_)) return S_OK;
    if (SUCCEEDED(them->get_IsDefaultNumeric(&is)) && is) {
      double value = 0;
      RETURN_IF_FAILED(them->get_DefaultValueNumeric(&value));
      const double* mine = std::get_if<double>(&default_);
      if (!mine || *mine != value) return S_OK;
    } else if (SUCCEEDED(them->get_IsDefaultString(&is)) && is) {
      BString value;
      RETURN_IF_FAILED(them->get_DefaultValueString(&value));
      const BString* mine = std::get_if<BString>(&default_);
      if (!mine || CompareNoCase(mine->view(), value.view()) != 0) return S_OK;
    } else if (SUCCEEDED(them->get_IsDefaultXML(&is)) && is) {
      Variant value;
      RETURN_IF_FAILED(them->get_DefaultValueXML(value.Out()));
      const Variant* mine = std::get_if<Variant>(&default_);
      if (!mine || !SameXmlDefault(*mine, value)) return S_OK;
    } else if (SUCCEEDED(them->get_IsDefaultTimestampOffset(&is)) && is) {
      ComPtr<IUnknown> value;
      RETURN_IF_FAILED(them->get_DefaultValueTimestampOffset(value.put()));
      const Offset* mine = std::get_if<Offset>(&default_);
      if (!mine) return S_OK;
      const ComPtr<IClone> theirs = value.Query<IClone>();
      const ComPtr<IClone> ours = mine->object.Query<IClone>();
      if (!theirs || !ours) {
        if (theirs || ours) return S_OK;
      } else {
        VARIANT_BOOL same = VARIANT_FALSE;
        RETURN_IF_FAILED(theirs->IsEqual(ours.get(), &same));
        if (!same) return S_OK;
      }
    } else if (SUCCEEDED(them->get_IsDefaultInteger(&is)) && is) {
      LONGLONG value = 0;
      RETURN_IF_FAILED(them->get_DefaultValueInteger(&value));
      const LONGLONG* mine = std::get_if<LONGLONG>(&default_);
      if (!mine || *mine != value) return S_OK;
    }
    VARIANT_BOOL nullable{}, fixed{}, required{}, editable{}, precise{};
    RETURN_IF_FAILED(them->get_IsNullable(&nullable));
    RETURN_IF_FAILED(them->get_DomainFixed(&fixed));
    RETURN_IF_FAILED(them->get_Required(&required));
    RETURN_IF_FAILED(them->get_Editable(&editable));
    RETURN_IF_FAILED(them->get_HighPrecision(&precise));
    if (nullable != nullable_ || fixed != domain_fixed_ || required != required_ || editable != editable_ ||
        precise != high_precision_) {
      return S_OK;
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT GPFieldInfoEx::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(identical, E_POINTER);
  *identical = SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace tald
