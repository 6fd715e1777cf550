#include "values/schema/domains.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "storekit/json_keys.h"
#include "storekit/error_chain.h"
#include "support/json_members.h"
#include "support/xml_elements.h"
#include "varnholt/error_codes.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

constexpr uint16_t kStreamVersion = 1;
constexpr uint16_t kDomainPartVersion = 1;
// The interface named with the coded-value domain's refusals.
constexpr GUID kCodedValueDomainIid = "{FCB6BF33-475D-11D2-9932-0000F80372B4}"_guid;

// Policies are read without regard to case.
std::optional<int32_t> PolicyOf(const EnumTexts& texts, std::u16string_view text) {
  for (const EnumText& e : texts.entries)
    if (CompareNoCase(e.text, text) == 0) return e.value;
  return std::nullopt;
}

BString TextFor(const EnumTexts& texts, int32_t value) { return BString(texts.TextOf(value).value_or(u"")); }

// The system's conversion in the user's locale; it does not change the source, whatever its signature says.
HRESULT ChangeType(VARIANT* target, const VARIANT& source, VARTYPE type) {
  return ::VariantChangeTypeEx(target, const_cast<VARIANT*>(&source), 0x400, 0, type);
}

bool IsTextType(taldFieldType type) { return type == taldFieldTypeString; }

HRESULT WriteText(IStream* stream, const BString& text) { return WriteString(stream, text.get()); }
HRESULT ReadText(IStream* stream, BString& text) {
  BString read;
  RETURN_IF_FAILED(ReadString(stream, &read));
  text = std::move(read);
  return S_OK;
}

// A limit as a double for comparing, whatever type it was handed out as; none when it has no number.
std::optional<double> NumberOf(const VARIANT& value) {
  if (value.vt == VT_EMPTY) return std::nullopt;
  Variant number;
  if (FAILED(ChangeType(number.Out(), value, VT_R8))) return std::nullopt;
  return number.get().dblVal;
}

}  // namespace

HRESULT ConvertDomainValue(VARIANT& target, const VARIANT& source, VARTYPE type) {
  if (source.vt == VT_DATE && type == VT_BSTR) {
    const DATE date = source.date;
    Variant text;
    if (date <= -657435.0 || date >= 2958466.0) {
      text = Variant(u"<?>");
    } else if (date < -109205.0) {
      RETURN_IF_FAILED(ChangeType(text.Out(), source, VT_BSTR));
    } else {
      SYSTEMTIME time{};
      if (!::VariantTimeToSystemTime(date, &time)) return E_FAIL;
      char buffer[48];
      int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", time.wYear, time.wMonth, time.wDay);
      if (time.wHour || time.wMinute || time.wSecond) {
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), " %02d:%02d:%02d",
                                time.wHour, time.wMinute, time.wSecond);
      }
      text = Variant(std::u16string(buffer, buffer + length));
    }
    ::VariantClear(&target);
    text.Detach(&target);
    return S_OK;
  }
  return ChangeType(&target, source, type);
}

Variant ValueForFieldType(const VARIANT& source, taldFieldType field_type) {
  VARTYPE type = VT_EMPTY;
  switch (field_type) {
    case taldFieldTypeSmallInteger:
      type = VT_I2;
      break;
    case taldFieldTypeInteger:
      type = VT_I4;
      break;
    case taldFieldTypeSingle:
      type = VT_R4;
      break;
    case taldFieldTypeDouble:
      type = VT_R8;
      break;
    case taldFieldTypeDate:
    case taldFieldTypeDateOnly:
    case taldFieldTypeTimeOnly:
      type = VT_DATE;
      break;
    case taldFieldTypeBigInteger:
      type = VT_I8;
      break;
    default:
      return Variant();
  }
  if (source.vt == type && (type == VT_R8 || type == VT_DATE)) return Variant(source);
  Variant value;
  if (FAILED(ConvertDomainValue(*value.Out(), source, type))) value.Clear();
  return value;
}

// ---- GPDomain2 ----------------------------------------------------------------------------------------------------

GPDomain2::GPDomain2(const CLSID& clsid, const char16_t* xml_type) : GPValue(clsid, GUID{}), xml_type_(xml_type) {}

HRESULT GPDomain2::CopyDomainTo(IGPDomain2* target) {
  RETURN_IF_NULL(target, E_POINTER);
  target->put_MergePolicy(merge_);
  target->put_SplitPolicy(split_);
  target->put_DomainName(name_.get());
  target->put_Description(description_.get());
  target->put_Owner(owner_.get());
  return S_OK;
}

// The owner, field type and number are not compared here.
HRESULT GPDomain2::IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  taldMergePolicyType merge{};
  taldSplitPolicyType split{};
  BString name, description;
  RETURN_IF_FAILED(other->get_MergePolicy(&merge));
  RETURN_IF_FAILED(other->get_SplitPolicy(&split));
  RETURN_IF_FAILED(other->get_DomainName(&name));
  RETURN_IF_FAILED(other->get_Description(&description));
  if (merge != merge_ || split != split_ || CompareNoCase(name.view(), name_.view()) != 0 ||
      CompareNoCase(description.view(), description_.view()) != 0) {
    return S_FALSE;
  }
  *equal = VARIANT_TRUE;
  return S_OK;
}

HRESULT GPDomain2::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  return Barrier([&] {
    ComPtr<IGPDomain2> copy;
    if (FAILED(KvCreateInstance(value_clsid_, copy)) || !copy) return E_FAIL;
    RETURN_IF_FAILED(CopyDomainTo(copy.get()));
    return copy.QueryTo(clone);
  });
}

namespace {
bool SameClass(IUnknown* other, const CLSID& clsid) {
  const ComPtr<IPersist> persist = QueryOf<IPersist>(other);
  CLSID theirs{};
  return persist && SUCCEEDED(persist->GetClassID(&theirs)) && IsEqualGUID(theirs, clsid);
}
}  // namespace

HRESULT GPDomain2::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  if (!SameClass(source, value_clsid_)) return E_FAIL;
  if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
  const ComPtr<IGPDomain2Impl> from = QueryOf<IGPDomain2Impl>(source);
  RETURN_IF_NULL(from, E_FAIL);
  return Barrier([&] { return from->CopyDomainTo(static_cast<IGPDomain2*>(this)); });
}

HRESULT GPDomain2::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  if (!SameClass(other, value_clsid_)) return S_FALSE;
  const ComPtr<IGPDomain2> them = QueryOf<IGPDomain2>(other);
  RETURN_IF_NULL(them, S_FALSE);
  return Barrier([&] { return IsEqualDomain(them.get(), equal); });
}

HRESULT GPDomain2::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(identical, E_POINTER);
  *identical = other && SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
  return *identical ? S_OK : S_FALSE;
}

// The class's version, the domain part (its own version, the value base, the number, the policies and the
// texts), the field type, then the class's own fields.
HRESULT GPDomain2::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(KvStreamWrite(stream, kStreamVersion));
    RETURN_IF_FAILED(KvStreamWrite(stream, kDomainPartVersion));
    RETURN_IF_FAILED(GPValue::Save(stream, clear_dirty));
    RETURN_IF_FAILED(KvStreamWrite(stream, number_));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(merge_)));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(split_)));
    RETURN_IF_FAILED(WriteText(stream, name_));
    RETURN_IF_FAILED(WriteText(stream, description_));
    RETURN_IF_FAILED(WriteText(stream, owner_));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(field_type_)));
    RETURN_IF_FAILED(SaveOwn(stream));
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT GPDomain2::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > kStreamVersion) return E_FAIL;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > kDomainPartVersion) return E_FAIL;
    RETURN_IF_FAILED(GPValue::Load(stream));
    int32_t merge = 0, split = 0, type = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &number_));
    RETURN_IF_FAILED(KvStreamRead(stream, &merge));
    merge_ = static_cast<taldMergePolicyType>(merge);
    RETURN_IF_FAILED(KvStreamRead(stream, &split));
    split_ = static_cast<taldSplitPolicyType>(split);
    RETURN_IF_FAILED(ReadText(stream, name_));
    RETURN_IF_FAILED(ReadText(stream, description_));
    RETURN_IF_FAILED(ReadText(stream, owner_));
    RETURN_IF_FAILED(KvStreamRead(stream, &type));
    field_type_ = static_cast<taldFieldType>(type);
    RETURN_IF_FAILED(LoadOwn(stream));
    dirty_ = false;
    return S_OK;
  });
}

HRESULT GPDomain2::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, BString(xml_type_).get());
    RETURN_IF_FAILED(xml.Optional(u"DomainName"_bstr, name_)
                         .Optional(u"FieldType"_bstr, TextFor(enum_texts::kDomainFieldType, field_type_))
                         .Optional(u"MergePolicy"_bstr, TextFor(enum_texts::kMergePolicy, merge_))
                         .Optional(u"SplitPolicy"_bstr, TextFor(enum_texts::kDomainSplitPolicy, split_))
                         .Optional(u"Description"_bstr, description_)
                         .Optional(u"Owner"_bstr, owner_)
                         .Result());
    return SerializeOwn(data);
  });
}

namespace {

// One text of the common part through its put. `read` answers S_FALSE when the text is absent.
template <class Read>
HRESULT TakeTexts(IGPDomain2* self, Read&& read, bool field_type_answer_counts) {
  BString text;
  HRESULT hr = read(u"DomainName", c_domainName, text);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) RETURN_IF_FAILED(self->put_DomainName(text.get()));
  hr = read(u"FieldType", c_fieldType, text);
  if (FAILED(hr)) return hr;
  // An empty text is the one written for "no field type", and leaves the type as it is.
  if (hr == S_OK && !text.empty()) {
    const auto type = enum_texts::kDomainFieldType.ValueOf(text.view());
    if (!type) return kDomainTextUnknown;
    const HRESULT put = self->put_FieldType(static_cast<taldFieldType>(*type));
    if (field_type_answer_counts && FAILED(put)) return put;
  }
  hr = read(u"MergePolicy", c_mergePolicy, text);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) {
    const auto policy = PolicyOf(enum_texts::kMergePolicy, text.view());
    if (!policy) return kDomainTextUnknown;
    RETURN_IF_FAILED(self->put_MergePolicy(static_cast<taldMergePolicyType>(*policy)));
  }
  hr = read(u"SplitPolicy", c_splitPolicy, text);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) {
    const auto policy = PolicyOf(enum_texts::kDomainSplitPolicy, text.view());
    if (!policy) return kDomainTextUnknown;
    RETURN_IF_FAILED(self->put_SplitPolicy(static_cast<taldSplitPolicyType>(*policy)));
  }
  hr = read(u"Description", c_description, text);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) RETURN_IF_FAILED(self->put_Description(text.get()));
  hr = read(u"Owner", c_owner, text);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) RETURN_IF_FAILED(self->put_Owner(text.get()));
  return S_OK;
}

}  // namespace

HRESULT GPDomain2::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    const auto read = [data](const char16_t* element, BSTR, BString& text) {
      return ReadOptionalString(data, BString(element).get(), text);
    };
    RETURN_IF_FAILED(TakeTexts(this, read, true));
    return DeserializeOwn(data);
  });
}

HRESULT GPDomain2::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(json->AddString(c_domainName, name_.get()));
    RETURN_IF_FAILED(json->AddString(c_fieldType, TextFor(enum_texts::kDomainFieldType, field_type_).get()));
    RETURN_IF_FAILED(json->AddString(c_mergePolicy, TextFor(enum_texts::kMergePolicy, merge_).get()));
    RETURN_IF_FAILED(json->AddString(c_splitPolicy, TextFor(enum_texts::kDomainSplitPolicy, split_).get()));
    RETURN_IF_FAILED(json->AddString(c_description, description_.get()));
    RETURN_IF_FAILED(json->AddString(c_owner, owner_.get()));
    return SerializeOwn(options, json);
  });
}

// A field type the class refuses leaves the type as it was, and the reader goes on.
HRESULT GPDomain2::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    const auto read = [json](const char16_t*, BSTR key, BString& text) {
      VARIANT_BOOL found = VARIANT_FALSE;
      BString value;
      const HRESULT hr = json->ReadString(key, &value, &found);
      if (FAILED(hr)) return hr;
      if (!found) return S_FALSE;
      text = std::move(value);
      return S_OK;
    };
    RETURN_IF_FAILED(TakeTexts(this, read, false));
    return DeserializeOwn(options, json);
  });
}

// ---- GPCodedValueDomain2 ------------------------------------------------------------------------------------------

HRESULT GPCodedValueDomain2::put_FieldType(taldFieldType type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 13:
    case 14:
    case 15:
      break;
    default:
      return E_INVALIDARG;
  }
  field_type_ = type;
  if (codes_type_ != VT_EMPTY && IsTextType(type) != (codes_type_ == VT_BSTR)) {
    return TrailKitUtil::ChainError(kFieldTypeMismatch, kCodedValueDomainIid);
  }
  dirty_ = true;
  return S_OK;
}

HRESULT GPCodedValueDomain2::get_CodeCount(LONG* count) { return HandOut(static_cast<LONG>(codes_.size()), count); }

HRESULT GPCodedValueDomain2::get_CodeName(LONG index, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  if (!Holds(index)) return E_INVALIDARG;
  return HandOut(codes_[static_cast<size_t>(index)].name, name);
}

HRESULT GPCodedValueDomain2::get_CodeValue(LONG index, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  if (!Holds(index)) return E_INVALIDARG;
  return FAILED(codes_[static_cast<size_t>(index)].value.CopyTo(value)) ? E_FAIL : S_OK;
}

namespace {
// A code's key is its value's text; a value without one has the empty key.
std::u16string KeyOf(const VARIANT& value) {
  Variant key;
  if (FAILED(ConvertDomainValue(*key.Out(), value, VT_BSTR)) || key.type() != VT_BSTR) return {};
  return std::u16string(View(key.get().bstrVal));
}
}  // namespace

// Codes are unique by their text; the duplicate test comes before the type tests.
HRESULT GPCodedValueDomain2::AddCode(VARIANT value, BSTR name) {
  return Barrier([&] {
    std::u16string text = KeyOf(value);
    if (keys_.contains(text)) {
      return TrailKitUtil::ChainError(
          kCodeAlreadyInDomain, kCodedValueDomainIid,
          u"domain name: " + std::u16string(domain_name()) + u", code name: " + std::u16string(View(name)));
    }
    if (field_type_ != -1 && IsTextType(field_type_) != (value.vt == VT_BSTR)) {
      return TrailKitUtil::ChainError(kCodeTypeMismatch, kCodedValueDomainIid);
    }
    if (codes_type_ != VT_EMPTY && codes_type_ != value.vt)
      return TrailKitUtil::ChainError(kCodeTypeDiffers, kCodedValueDomainIid);
    Code code{BString::CopyOf(name), Variant(value), text};
    codes_.push_back(std::move(code));
    keys_.insert(std::move(text));
    codes_type_ = value.vt;
    dirty_ = true;
    return S_OK;
  });
}

HRESULT GPCodedValueDomain2::DeleteCode(VARIANT value) {
  for (auto code = codes_.begin(); code != codes_.end(); ++code) {
    if (Variant::Equal(code->value.get(), value)) {
      keys_.erase(code->key);
      codes_.erase(code);
      dirty_ = true;
      return S_OK;
    }
  }
  return S_FALSE;
}

void GPCodedValueDomain2::ClearCodes() {
  codes_.clear();
  keys_.clear();
  codes_type_ = VT_EMPTY;
}

// The target's own codes stay, the copied ones follow them.
HRESULT GPCodedValueDomain2::CopyDomainTo(IGPDomain2* target) {
  RETURN_IF_FAILED(GPDomain2::CopyDomainTo(target));
  target->put_FieldType(field_type_);
  const ComPtr<IGPCodedValueDomain2> to = QueryOf<IGPCodedValueDomain2>(target);
  RETURN_IF_NULL(to, E_NOINTERFACE);
  for (const Code& code : codes_) RETURN_IF_FAILED(to->AddCode(code.value.get(), code.name.get()));
  return S_OK;
}

// Codes are found by name, whatever their order; a code without a name never matches.
HRESULT GPCodedValueDomain2::IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) {
  const HRESULT hr = GPDomain2::IsEqualDomain(other, equal);
  if (hr != S_OK) return hr;
  *equal = VARIANT_FALSE;
  const ComPtr<IGPCodedValueDomain2> them = QueryOf<IGPCodedValueDomain2>(other);
  RETURN_IF_NULL(them, E_NOINTERFACE);
  return Barrier([&] {
    taldFieldType type{};
    LONG count = 0;
    RETURN_IF_FAILED(other->get_FieldType(&type));
    RETURN_IF_FAILED(them->get_CodeCount(&count));
    if (type != field_type_ || count != static_cast<LONG>(codes_.size())) return S_FALSE;
    // The code in the same place is tried first, then the code with the same key, so that equal domains compare
    // in linear time; only a code found neither way is looked for among all.
    std::optional<std::unordered_map<std::u16string_view, const Code*>> by_key;
    const auto matches = [&](const Code& code, const BString& name, const Variant& value) {
      return CompareNoCase(code.name.view(), name.view()) == 0 && code.value == value;
    };
    for (LONG i = 0; i < count; ++i) {
      BString name;
      Variant value;
      RETURN_IF_FAILED(them->get_CodeName(i, &name));
      RETURN_IF_FAILED(them->get_CodeValue(i, value.Out()));
      if (name.empty()) return S_FALSE;
      if (matches(codes_[static_cast<size_t>(i)], name, value)) continue;
      if (!by_key) {
        by_key.emplace().reserve(codes_.size());
        for (const Code& code : codes_) by_key->emplace(code.key, &code);
      }
      const auto keyed = by_key->find(KeyOf(value.get()));
      if (keyed != by_key->end() && matches(*keyed->second, name, value)) continue;
      if (std::none_of(codes_.begin(), codes_.end(), [&](const Code& code) { return matches(code, name, value); })) {
        return S_FALSE;
      }
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

// The count is 64 bits; codes come back through AddCode, one by one as they are read.
HRESULT GPCodedValueDomain2::SaveOwn(IStream* stream) {
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<uint64_t>(codes_.size())));
  for (const Code& code : codes_) {
    RETURN_IF_FAILED(WriteText(stream, code.name));
    RETURN_IF_FAILED(code.value.Write(stream));
  }
  return S_OK;
}

HRESULT GPCodedValueDomain2::LoadOwn(IStream* stream) {
  uint64_t count = 0;
  constexpr uint64_t kLeastCodeBytes = 6;  // an empty name's count and a value's type
  RETURN_IF_FAILED(KvStreamReadCount(stream, kLeastCodeBytes, count));
  ClearCodes();
  for (uint64_t i = 0; i < count; ++i) {
    BString name;
    Variant value;
    RETURN_IF_FAILED(ReadText(stream, name));
    RETURN_IF_FAILED(value.Read(stream));
    RETURN_IF_FAILED(AddCode(value.get(), name.get()));
  }
  return S_OK;
}

HRESULT GPCodedValueDomain2::SerializeOwn(IXMLSerializeData* data) {
  ComPtr<ICodedValueArray> array;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_CodedValueArray, array));
  for (const Code& code : codes_) {
    ComPtr<ICodedValue> item;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_CodedValue, item));
    RETURN_IF_FAILED(item->put_Name(code.name.get()));
    RETURN_IF_FAILED(item->put_Value(code.value.get()));
    RETURN_IF_FAILED(array->Add(item.get()));
  }
  return data->AddObject(u"CodedValues"_bstr, array.get());
}

// The codes read are added after those held.
HRESULT GPCodedValueDomain2::DeserializeOwn(IXMLSerializeData* data) {
  ComPtr<IUnknown> read;
  const HRESULT hr = ReadOptionalObject(data, u"CodedValues"_bstr, c_bstr_xml_ns_tald, u"ArrayOfCodedValue"_bstr, read);
  if (hr != S_OK) return FAILED(hr) ? hr : S_OK;
  const ComPtr<ICodedValueArray> array = read.Query<ICodedValueArray>();
  if (!array) return S_OK;
  LONG count = 0;
  RETURN_IF_FAILED(array->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<ICodedValue> item;
    RETURN_IF_FAILED(array->get_Element(i, item.put()));
    RETURN_IF_NULL(item, E_FAIL);
    BString name;
    Variant value;
    RETURN_IF_FAILED(item->get_Name(&name));
    RETURN_IF_FAILED(item->get_Value(value.Out()));
    RETURN_IF_FAILED(AddCode(value.get(), name.get()));
  }
  return S_OK;
}

HRESULT GPCodedValueDomain2::SerializeOwn(IPropertySet* options, IJSONObjectEx* json) {
  ComPtr<IJSONArray> array;
  RETURN_IF_FAILED(json->AddNewArray(c_codedValues, array.put()));
  RETURN_IF_NULL(array, E_POINTER);
  for (const Code& code : codes_) {
    ComPtr<ICodedValue> item;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_CodedValue, item));
    RETURN_IF_FAILED(item->put_Name(code.name.get()));
    RETURN_IF_FAILED(item->put_Value(code.value.get()));
    const ComPtr<IJSONObjectSerialize> writer = item.Query<IJSONObjectSerialize>();
    RETURN_IF_NULL(writer, E_NOINTERFACE);
    RETURN_IF_FAILED(AppendSerialized(array.get(), writer.get(), options));
  }
  return S_OK;
}

HRESULT GPCodedValueDomain2::DeserializeOwn(IPropertySet* options, IJSONObjectEx* json) {
  ComPtr<IJSONArray> array;
  VARIANT_BOOL found = VARIANT_FALSE;
  RETURN_IF_FAILED(json->ReadArray(c_codedValues, array.put(), &found));
  if (!found || !array) return kJsonMemberMissing;
  ClearCodes();
  LONG count = 0;
  RETURN_IF_FAILED(array->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    Variant element;
    RETURN_IF_FAILED(array->get_Element(i, element.Out()));
    const bool is_object = element.type() == VT_UNKNOWN || element.type() == VT_DISPATCH;
    const ComPtr<IJSONObjectEx> object = is_object ? QueryOf<IJSONObjectEx>(element.get().punkVal) : nullptr;
    RETURN_IF_NULL(object, kJsonMemberMissing);
    ComPtr<ICodedValue> item;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_CodedValue, item));
    const ComPtr<IJSONObjectSerialize> reader = item.Query<IJSONObjectSerialize>();
    RETURN_IF_NULL(reader, E_NOINTERFACE);
    RETURN_IF_FAILED(reader->DeserializeJSONObject(options, object.get()));
    BString name;
    Variant value;
    RETURN_IF_FAILED(item->get_Name(&name));
    RETURN_IF_FAILED(item->get_Value(value.Out()));
    RETURN_IF_FAILED(AddCode(value.get(), name.get()));
  }
  return S_OK;
}

// ---- GPRangeDomain2 -----------------------------------------------------------------------------------------------

HRESULT GPRangeDomain2::put_FieldType(taldFieldType type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 13:
    case 14:
    case 15:
      break;
    default:
      return E_INVALIDARG;
  }
  field_type_ = type;
  dirty_ = true;
  return S_OK;
}

// A limit shows as a number or as a date by the field type, and not at all for other field types.
HRESULT GPRangeDomain2::Limit(const Variant& held, VARIANT* out) const {
  RETURN_IF_NULL(out, E_POINTER);
  switch (field_type_) {
    case taldFieldTypeSmallInteger:
    case taldFieldTypeInteger:
    case taldFieldTypeSingle:
    case taldFieldTypeDouble:
    case taldFieldTypeBigInteger:
      return held.CopyTo(out);
    case taldFieldTypeDate:
    case taldFieldTypeDateOnly:
    case taldFieldTypeTimeOnly: {
      Variant date;
      if (FAILED(ConvertDomainValue(*date.Out(), held.get(), VT_DATE))) return S_FALSE;
      ::VariantClear(out);
      date.Detach(out);
      return S_OK;
    }
    default:
      return S_OK;
  }
}

HRESULT GPRangeDomain2::SetLimit(const VARIANT& value, Variant& held) {
  return Barrier([&] {
    Variant number;
    if (FAILED(ConvertDomainValue(*number.Out(), value, VT_R8))) return S_FALSE;
    held = std::move(number);
    dirty_ = true;
    return S_OK;
  });
}

HRESULT GPRangeDomain2::CopyDomainTo(IGPDomain2* target) {
  RETURN_IF_FAILED(GPDomain2::CopyDomainTo(target));
  target->put_FieldType(field_type_);
  const ComPtr<IGPRangeDomain2> to = QueryOf<IGPRangeDomain2>(target);
  RETURN_IF_NULL(to, E_NOINTERFACE);
  to->put_MinValue(min_.get());
  to->put_MaxValue(max_.get());
  return S_OK;
}

// Limits compare by value, whatever VARIANT type each side hands them out as.
HRESULT GPRangeDomain2::IsEqualDomain(IGPDomain2* other, VARIANT_BOOL* equal) {
  const HRESULT hr = GPDomain2::IsEqualDomain(other, equal);
  if (hr != S_OK) return hr;
  *equal = VARIANT_FALSE;
  const ComPtr<IGPRangeDomain2> them = QueryOf<IGPRangeDomain2>(other);
  RETURN_IF_NULL(them, E_NOINTERFACE);
  return Barrier([&] {
    taldFieldType type{};
    RETURN_IF_FAILED(other->get_FieldType(&type));
    if (type != field_type_) return S_FALSE;
    Variant their_min, their_max, my_min, my_max;
    RETURN_IF_FAILED(them->get_MinValue(their_min.Out()));
    RETURN_IF_FAILED(them->get_MaxValue(their_max.Out()));
    RETURN_IF_FAILED(Limit(min_, my_min.Out()));
    RETURN_IF_FAILED(Limit(max_, my_max.Out()));
    if (NumberOf(their_min.get()) != NumberOf(my_min.get()) || NumberOf(their_max.get()) != NumberOf(my_max.get())) {
      return S_FALSE;
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT GPRangeDomain2::SaveOwn(IStream* stream) {
  RETURN_IF_FAILED(min_.Write(stream));
  return max_.Write(stream);
}

HRESULT GPRangeDomain2::LoadOwn(IStream* stream) {
  RETURN_IF_FAILED(min_.Read(stream));
  return max_.Read(stream);
}

HRESULT GPRangeDomain2::SerializeOwn(IXMLSerializeData* data) {
  RETURN_IF_FAILED(data->AddVariant(u"MaxValue"_bstr, ValueForFieldType(max_.get(), field_type_).get()));
  return data->AddVariant(u"MinValue"_bstr, ValueForFieldType(min_.get(), field_type_).get());
}

HRESULT GPRangeDomain2::DeserializeOwn(IXMLSerializeData* data) {
  Variant value;
  HRESULT hr = ReadOptionalVariant(data, u"MaxValue"_bstr, *value.Out());
  if (FAILED(hr)) return hr;
  if (hr == S_OK) put_MaxValue(value.get());
  hr = ReadOptionalVariant(data, u"MinValue"_bstr, *value.Out());
  if (FAILED(hr)) return hr;
  if (hr == S_OK) put_MinValue(value.get());
  return S_OK;
}

HRESULT GPRangeDomain2::SerializeOwn(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_FAILED(json->AddVariant(c_maxValue, ValueForFieldType(max_.get(), field_type_).get()));
  return json->AddVariant(c_minValue, ValueForFieldType(min_.get(), field_type_).get());
}

HRESULT GPRangeDomain2::DeserializeOwn(IPropertySet*, IJSONObjectEx* json) {
  Variant value;
  VARIANT_BOOL found = VARIANT_FALSE;
  RETURN_IF_FAILED(json->ReadVariant(c_maxValue, value.Out(), &found));
  if (found) put_MaxValue(value.get());
  found = VARIANT_FALSE;
  RETURN_IF_FAILED(json->ReadVariant(c_minValue, value.Out(), &found));
  if (found) put_MinValue(value.get());
  return S_OK;
}

}  // namespace tald
