// Reading and writing an object's members in the host's JSON objects.
//
// As with XML, one member list serves both directions:
//
//   HRESULT Members(auto&& json) {
//     return json.Member(c_name, name_).Member(c_currentValueSequence, current_value_).Result();
//   }
//
// JsonWriter adds every member and stops at the first failed add, which is the answer. JsonReader
// takes the members that are there: an absent text member reads as the empty text, any other absent
// member leaves its target as it was. Its first failure is kept for the callers that look at it.
#pragma once

#include <utility>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "support/enum_texts.h"
#include "support/xml_elements.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald {

// An enumeration carried as its symbolic text. With `empty_keeps`, an empty text leaves the value as it was.
template <class E>
requires(sizeof(E) == sizeof(int32_t)) struct JsonEnum {
  E& value;
  const EnumTexts& texts;
  bool empty_keeps = false;
};
template <class E>
JsonEnum(E&, const EnumTexts&) -> JsonEnum<E>;
template <class E>
JsonEnum(E&, const EnumTexts&, bool) -> JsonEnum<E>;

// A text that an absent member leaves as it was (other texts read as empty when absent).
struct KeptWhenAbsent {
  BString& text;
};

// A held object that writes and reads itself as a JSON object member, with the options of the call.
// A writer without an object, or with one that doesn't serialise itself, adds a JSON null; a reader
// without one skips the member.
template <class I>
struct JsonSerializable {
  const ComPtr<I>& object;
  IPropertySet* options;
};
template <class I>
JsonSerializable(const ComPtr<I>&, IPropertySet*) -> JsonSerializable<I>;

class JsonWriter {
 public:
  explicit JsonWriter(IJSONObjectEx* json) : json_(json) {}

  template <class T>
  JsonWriter& Member(BSTR key, const T& value) {
    if (SUCCEEDED(result_)) result_ = Add(key, value);
    return *this;
  }
  // Added only when set: a text that is not empty, a true flag.
  template <class T>
  JsonWriter& WhenSet(BSTR key, const T& value) {
    return IsSet(value) ? Member(key, value) : *this;
  }

  HRESULT Result() const { return result_; }

 private:
  HRESULT Add(BSTR key, const BString& value) { return json_->AddString(key, value.get()); }
  HRESULT Add(BSTR key, BSTR value) { return json_->AddString(key, value); }
  HRESULT Add(BSTR key, VARIANT_BOOL value) { return json_->AddBoolean(key, value); }
  HRESULT Add(BSTR key, LONG value) { return json_->AddInteger(key, value); }
  HRESULT Add(BSTR key, LONGLONG value);
  HRESULT Add(BSTR key, double value) { return json_->AddDouble(key, value); }
  HRESULT Add(BSTR key, Date value) { return json_->AddDate(key, value.value); }
  HRESULT Add(BSTR key, const VARIANT& value) { return json_->AddVariant(key, value); }
  HRESULT Add(BSTR key, const Variant& value) { return json_->AddVariant(key, value.get()); }
  HRESULT Add(BSTR key, const KeptWhenAbsent& value) { return Add(key, value.text); }
  template <class E>
  HRESULT Add(BSTR key, const JsonEnum<E>& value) {
    return AddEnum(key, static_cast<int32_t>(value.value), value.texts);
  }
  HRESULT AddEnum(BSTR key, int32_t value, const EnumTexts& texts);
  template <class I>
  HRESULT Add(BSTR key, const JsonSerializable<I>& value) {
    return json_->AddSerializable(value.options, key, QueryOf<IJSONObjectSerialize>(value.object.get()).get());
  }

  static bool IsSet(const BString& value) { return !value.empty(); }
  static bool IsSet(VARIANT_BOOL value) { return value != VARIANT_FALSE; }
  static bool IsSet(const Variant& value) { return !value.IsEmpty(); }

  IJSONObjectEx* json_;
  HRESULT result_ = S_OK;
};

class JsonReader {
 public:
  // kGoOn reads every member and keeps the first failure; kStop reads nothing after it.
  enum class OnFailure { kGoOn, kStop };
  explicit JsonReader(IJSONObjectEx* json, OnFailure on_failure = OnFailure::kGoOn)
      : json_(json), stop_(on_failure == OnFailure::kStop) {}

  template <class T>
  JsonReader& Member(BSTR key, T&& target) {
    if (stop_ && FAILED(result_)) return *this;
    const HRESULT hr = Read(key, target);
    if (FAILED(hr) && SUCCEEDED(result_)) result_ = hr;
    return *this;
  }
  template <class T>
  JsonReader& WhenSet(BSTR key, T&& target) {
    return Member(key, std::forward<T>(target));
  }

  HRESULT Result() const { return result_; }

 private:
  HRESULT Read(BSTR key, BString& target);
  HRESULT Read(BSTR key, VARIANT_BOOL& target) { return ReadValue(key, target, &IJSONObjectEx::ReadBoolean); }
  HRESULT Read(BSTR key, LONG& target) { return ReadValue(key, target, &IJSONObjectEx::ReadInteger); }
  HRESULT Read(BSTR key, LONGLONG& target);
  HRESULT Read(BSTR key, double& target) { return ReadValue(key, target, &IJSONObjectEx::ReadDouble); }
  HRESULT Read(BSTR key, Date& target) { return ReadValue(key, target.value, &IJSONObjectEx::ReadDate); }
  HRESULT Read(BSTR key, VARIANT& target);
  HRESULT Read(BSTR key, Variant& target);
  HRESULT Read(BSTR key, KeptWhenAbsent target);
  template <class E>
  HRESULT Read(BSTR key, JsonEnum<E> target) {
    auto value = static_cast<int32_t>(target.value);
    const HRESULT hr = ReadEnum(key, value, target.texts, target.empty_keeps);
    target.value = static_cast<E>(value);
    return hr;
  }
  HRESULT ReadEnum(BSTR key, int32_t& value, const EnumTexts& texts, bool empty_keeps);
  template <class I>
  HRESULT Read(BSTR key, const JsonSerializable<I>& target) {
    const ComPtr<IJSONObjectSerialize> self = QueryOf<IJSONObjectSerialize>(target.object.get());
    if (!self) return S_OK;
    VARIANT_BOOL found = VARIANT_FALSE;
    return json_->ReadSerializable(target.options, key, self.get(), &found);
  }

  // The value is taken only when the member is there and was read.
  template <class T, class Getter>
  HRESULT ReadValue(BSTR key, T& target, Getter get) {
    T value = target;
    VARIANT_BOOL found = VARIANT_FALSE;
    const HRESULT hr = (json_->*get)(key, &value, &found);
    if (SUCCEEDED(hr) && found) target = value;
    return hr;
  }

  IJSONObjectEx* json_;
  bool stop_;
  HRESULT result_ = S_OK;
};

// Adds a new object at the end of `array`, written by `item` with the options of the call.
HRESULT AppendSerialized(IJSONArray* array, IJSONObjectSerialize* item, IPropertySet* options);

}  // namespace tald
