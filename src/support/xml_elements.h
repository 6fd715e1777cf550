// Reading and writing the elements of an object's XML form over the host's serialize-data object.
//
// The single operations keep the document rules of every class: an absent string element reads
// as the empty text, an absent number, boolean or object leaves the target as it was, and a find
// that fails counts as absent. XmlWriter and XmlReader chain them over one member list:
//
//   HRESULT Elements(auto&& xml) {
//     return xml.Optional(u"Name"_bstr, name_).Optional(u"StartValue"_bstr, start_value_).Result();
//   }
//
// so that one list serves Serialize (XmlWriter) and Deserialize (XmlReader). The first failure
// sticks and is the answer.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "support/enum_texts.h"
#include "varnholt/persistence.h"

namespace tald {

// An automation date, kept apart from plain doubles so that it is written as a date.
struct Date {
  DATE value = 0;
};

// The single element operations. Reads answer S_OK when read, S_FALSE when absent and the host's
// failure otherwise. ReadOptionalString empties its target first; the chains below keep a text
// whose element is absent unless it is marked EmptyWhenAbsent. FindElement answers S_OK when found, S_FALSE when
// absent and the host's failure (one that ran out of memory, say) as it is, never as an absence.
HRESULT FindElement(IXMLSerializeData* data, BSTR name, LONG* index);
HRESULT ReadOptionalString(IXMLSerializeData* data, BSTR name, BString& target);
HRESULT ReadOptionalBool(IXMLSerializeData* data, BSTR name, VARIANT_BOOL& target);
HRESULT ReadOptionalInt(IXMLSerializeData* data, BSTR name, LONG& target);
HRESULT ReadOptionalInt64(IXMLSerializeData* data, BSTR name, LONGLONG& target);
HRESULT ReadOptionalDouble(IXMLSerializeData* data, BSTR name, double& target);
HRESULT ReadOptionalDate(IXMLSerializeData* data, BSTR name, Date& target);
HRESULT ReadOptionalVariant(IXMLSerializeData* data, BSTR name, VARIANT& target);
HRESULT ReadOptionalObject(IXMLSerializeData* data, BSTR name, BSTR type_namespace, BSTR type_name,
                           ComPtr<IUnknown>& target);
// The fixed form: a nested "Names" list in the module's namespace.
HRESULT ReadOptionalObject(IXMLSerializeData* data, const char16_t* name, ComPtr<IUnknown>& target);

HRESULT WriteBoolElement(IXMLSerializeData* data, const char16_t* name, VARIANT_BOOL value);
HRESULT WriteObjectElement(IXMLSerializeData* data, const char16_t* name, IUnknown* object);

// A held object of interface I with the type the reader asks the host for. Unless `kept_when_absent`, an
// absent element leaves no object.
template <class I>
struct XmlObject {
  ComPtr<I>& object;
  BSTR type_name;
  BSTR type_namespace = c_bstr_xml_ns_tald;
  bool kept_when_absent = true;
};

// A date held in a VARIANT: written only while it holds a VT_DATE, read back as one. `stored` is set
// when a read stores a date.
struct XmlDate {
  Variant& value;
  bool* stored = nullptr;
};

// A text that reads as empty when its element is absent (other absent elements leave their target).
struct EmptyWhenAbsent {
  BString& text;
};

// A 64-bit number (a generation) as a VT_I8 variant element. It is read by the variant's own type: a number of
// any kind that converts, else DISP_E_TYPEMISMATCH with the value kept.
struct XmlInt64Variant {
  LONGLONG& value;
};

// An enumeration written as its symbolic text; a text it doesn't know reads as the fallback value and fails,
// or, when the enumeration is lenient, simply reads as the fallback value. With `empty_keeps`, an empty
// text leaves the value as it was, as an absent element does.
template <class E>
requires(sizeof(E) == sizeof(int32_t)) struct XmlEnum {
  E& value;
  const EnumTexts& texts;
  bool unknown_fails = true;
  bool empty_keeps = false;
};
template <class E>
XmlEnum(E&, const EnumTexts&) -> XmlEnum<E>;
template <class E>
XmlEnum(E&, const EnumTexts&, bool) -> XmlEnum<E>;
template <class E>
XmlEnum(E&, const EnumTexts&, bool, bool) -> XmlEnum<E>;
inline constexpr bool kLenient = false;

// Writes an object's elements; also the type name and namespace, first.
class XmlWriter {
 public:
  XmlWriter(IXMLSerializeData* data, BSTR type_name, BSTR type_namespace = c_bstr_xml_ns_tald);
  // Under type_name in the document's own namespace.
  static XmlWriter InDocumentNamespace(IXMLSerializeData* data, BSTR type_name) {
    const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
    return XmlWriter(data, type_name, document_namespace.get());
  }

  // Written in every case; the reader takes them when present.
  template <class T>
  XmlWriter& Optional(BSTR name, const T& value) {
    if (SUCCEEDED(result_)) result_ = Add(name, value);
    return *this;
  }
  // Written in every case; the reader fails without them.
  template <class T>
  XmlWriter& Required(BSTR name, const T& value) {
    return Optional(name, value);
  }
  // Written only when the value is set: a text that is not empty, a true flag, a held object, an enumeration
  // other than zero.
  template <class T>
  XmlWriter& WhenSet(BSTR name, const T& value) {
    return IsSet(value) ? Optional(name, value) : *this;
  }

  // Written only when the condition holds; the reader takes it whenever present.
  template <class T>
  XmlWriter& When(bool condition, BSTR name, const T& value) {
    return condition ? Optional(name, value) : *this;
  }

  HRESULT Result() const { return result_; }
  IXMLSerializeData* data() const { return data_; }

 private:
  HRESULT Add(BSTR name, const BString& value) { return data_->AddString(name, value.get()); }
  HRESULT Add(BSTR name, const EmptyWhenAbsent& value) { return Add(name, value.text); }
  HRESULT Add(BSTR name, VARIANT_BOOL value) { return data_->AddBoolean(name, value); }
  HRESULT Add(BSTR name, LONG value) { return data_->AddInteger(name, value); }
  HRESULT Add(BSTR name, LONGLONG value);
  HRESULT Add(BSTR name, double value) { return data_->AddDouble(name, value); }
  HRESULT Add(BSTR name, Date value) { return data_->AddDate(name, value.value); }
  HRESULT Add(BSTR name, const VARIANT& value) { return data_->AddVariant(name, value); }
  HRESULT Add(BSTR name, const Variant& value) { return data_->AddVariant(name, value.get()); }
  HRESULT Add(BSTR name, const XmlInt64Variant& value);
  template <class E>
  HRESULT Add(BSTR name, const XmlEnum<E>& value) {
    return AddEnum(name, static_cast<int32_t>(value.value), value.texts);
  }
  HRESULT AddEnum(BSTR name, int32_t value, const EnumTexts& texts);
  template <class I>
  HRESULT Add(BSTR name, const XmlObject<I>& value) {
    return data_->AddObject(name, value.object.get());
  }
  HRESULT Add(BSTR name, const XmlDate& value) { return data_->AddDate(name, value.value.get().date); }

  static bool IsSet(const BString& value) { return !value.empty(); }
  static bool IsSet(const EmptyWhenAbsent& value) { return !value.text.empty(); }
  static bool IsSet(VARIANT_BOOL value) { return value != VARIANT_FALSE; }
  static bool IsSet(const Variant& value) { return !value.IsEmpty(); }
  template <class I>
  static bool IsSet(const XmlObject<I>& value) {
    return value.object != nullptr;
  }
  static bool IsSet(const XmlDate& value) { return value.value.type() == VT_DATE; }
  template <class E>
  static bool IsSet(const XmlEnum<E>& value) {
    return static_cast<int32_t>(value.value) != 0;
  }

  IXMLSerializeData* data_;
  HRESULT result_;
};

// Reads the elements that an XmlWriter wrote, into the same members.
class XmlReader {
 public:
  explicit XmlReader(IXMLSerializeData* data) : data_(data) {}

  template <class T>
  XmlReader& Optional(BSTR name, T&& target) {
    if (SUCCEEDED(result_)) {
      const HRESULT hr = Read(name, target);
      if (FAILED(hr)) result_ = hr;
    }
    return *this;
  }
  // An element that is absent or can't be read fails the whole read with E_FAIL, whatever the host answered.
  template <class T>
  XmlReader& Required(BSTR name, T&& target) {
    if (SUCCEEDED(result_) && Read(name, target) != S_OK) result_ = E_FAIL;
    return *this;
  }
  template <class T>
  XmlReader& WhenSet(BSTR name, T&& target) {
    return Optional(name, std::forward<T>(target));
  }
  template <class T>
  XmlReader& When(bool, BSTR name, T&& target) {
    return Optional(name, std::forward<T>(target));
  }

  HRESULT Result() const { return result_; }
  IXMLSerializeData* data() const { return data_; }

 private:
  HRESULT Read(BSTR name, BString& target);
  HRESULT Read(BSTR name, EmptyWhenAbsent target) { return ReadOptionalString(data_, name, target.text); }
  HRESULT Read(BSTR name, VARIANT_BOOL& target) { return ReadOptionalBool(data_, name, target); }
  HRESULT Read(BSTR name, LONG& target) { return ReadOptionalInt(data_, name, target); }
  HRESULT Read(BSTR name, LONGLONG& target) { return ReadOptionalInt64(data_, name, target); }
  HRESULT Read(BSTR name, double& target) { return ReadOptionalDouble(data_, name, target); }
  HRESULT Read(BSTR name, Date& target) { return ReadOptionalDate(data_, name, target); }
  HRESULT Read(BSTR name, VARIANT& target) { return ReadOptionalVariant(data_, name, target); }
  HRESULT Read(BSTR name, Variant& target);
  HRESULT Read(BSTR name, XmlInt64Variant target);
  template <class E>
  HRESULT Read(BSTR name, XmlEnum<E> target) {
    auto value = static_cast<int32_t>(target.value);
    const HRESULT hr = ReadEnum(name, value, target.texts, target.unknown_fails, target.empty_keeps);
    target.value = static_cast<E>(value);
    return hr;
  }
  HRESULT ReadEnum(BSTR name, int32_t& value, const EnumTexts& texts, bool unknown_fails, bool empty_keeps);
  // An object that lacks the held interface stores nothing and releases the old one.
  template <class I>
  HRESULT Read(BSTR name, XmlObject<I> target) {
    ComPtr<IUnknown> read;
    const HRESULT hr = ReadOptionalObject(data_, name, target.type_namespace, target.type_name, read);
    if (hr == S_OK || (hr == S_FALSE && !target.kept_when_absent)) target.object = read.template Query<I>();
    return hr;
  }
  HRESULT Read(BSTR name, XmlDate target);

  IXMLSerializeData* data_;
  HRESULT result_ = S_OK;
};

// IXMLSerialize for a class with one element list, `HRESULT Elements(auto&& xml)`, and its XML type
// name kXmlType, in the module's namespace or, when the class sets kXmlInDocumentNamespace, in the
// document's own. A class whose reader starts from defaults says so in BeginLoad().
template <class T>
class XmlSerializable : public IXMLSerialize {
 public:
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    if (!data) return E_POINTER;
    if constexpr (requires { T::kXmlInDocumentNamespace; }) {
      return Self().Elements(XmlWriter::InDocumentNamespace(data, T::kXmlType));
    } else {
      return Self().Elements(XmlWriter(data, T::kXmlType));
    }
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    if (!data) return E_POINTER;
    if constexpr (requires(T & t) { t.BeginLoad(); }) Self().BeginLoad();
    return Self().Elements(XmlReader(data));
  }

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace tald
