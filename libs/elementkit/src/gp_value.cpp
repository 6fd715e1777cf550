// The forms of the base part.
//
// Stream: a 16-bit version (kBasePartVersion), then every property of every layer in the order the layers
// list them (parts.h; each layer's header gives its list): a text as KvCore writes it, a flag as its 16-bit
// VARIANT_BOOL, a number as 32 bits, a real as 64, an identifier as its 16 bytes, an object as SaveObject
// writes it (class identifier, length, its own form; none for null). Every property travels, including the
// objects that have no XML or JSON form, so a clone loses nothing.
//
// XML: one element per property that names one, in the same order, after the type name and namespace that
// the class sets: texts, flags, numbers and reals as the host writes them, identifiers as registry texts,
// objects through their own IXMLSerialize with their xsi:type, null objects as xsi:nil. On reading, an
// absent text becomes empty and any other absent element leaves its property as it was.
//
// JSON: one member per property that names a key, in the same order. A held object is written only when it
// has a JSON form of its own, as {"objectClass": "{CLSID}", "value": {its members}}, and read back into a new
// object of that class. Members that are absent or of another kind leave their property as it was.
#include "elementkit/gp_value.h"

#include <algorithm>
#include <vector>

#include "kvcore/barrier.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "kvcore/variant.h"
#include "part_forms.h"

namespace tald {

namespace {
constexpr uint16_t kBasePartVersion = 1;

HRESULT CopyOut(const Variant& value, VARIANT* out) {
  if (!out) return E_POINTER;
  ::VariantClear(out);
  return value.CopyTo(out);
}
}  // namespace

void GPValue::OwnParts(PartVisitor& v) { v.Flag({u"Empty", nullptr, nullptr}, empty_); }

void GPValue::Parts(PartVisitor& v) { OwnParts(v); }

HRESULT GPValue::TextOf(BString& text) {
  text.Clear();
  return S_OK;
}

HRESULT GPValue::TakeText(const BString&) { return S_OK; }

// ---- IGPValue ---------------------------------------------------------------------------------------------------

HRESULT GPValue::get_DataType(IGPDataType** data_type) {
  if (!data_type) return E_POINTER;
  *data_type = nullptr;
  ComPtr<IGPDataType> type;
  const HRESULT hr = KvCreateInstance(type_clsid_, type);
  if (FAILED(hr)) return hr;
  return type ? type.CopyTo(data_type) : E_FAIL;
}

HRESULT GPValue::IsEmpty(VARIANT_BOOL* empty) {
  if (!empty) return E_POINTER;
  *empty = empty_;
  return S_OK;
}

HRESULT GPValue::Empty() {
  return Barrier([&] {
    const HRESULT hr = TakeText(BString());
    if (FAILED(hr)) return hr;
    empty_ = VARIANT_TRUE;
    SetModified();
    return S_OK;
  });
}

HRESULT GPValue::GetAsText(BSTR* text) {
  if (!text) return E_POINTER;
  return Barrier([&] {
    BString shown;
    const HRESULT hr = TextOf(shown);
    return FAILED(hr) ? hr : shown.CopyTo(text);
  });
}

// Any text is a value; there is nothing to report.
HRESULT GPValue::SetAsText(BSTR text, IGPMessage** message) {
  if (message) *message = nullptr;
  return Barrier([&] {
    const BString taken = BString::CopyOf(text);
    const HRESULT hr = TakeText(taken);
    if (FAILED(hr)) return hr;
    empty_ = taken.empty() ? VARIANT_TRUE : VARIANT_FALSE;
    SetModified();
    return S_OK;
  });
}

HRESULT GPValue::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  if (!json) return E_POINTER;
  return Barrier([&] {
    JsonOut out(options, json);
    Parts(out);
    return out.Result();
  });
}

HRESULT GPValue::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  if (!json) return E_POINTER;
  return Barrier([&] {
    JsonIn in(options, json);
    Parts(in);
    return in.Result();
  });
}

// ---- IGPDescribe --------------------------------------------------------------------------------------------------

HRESULT GPValue::Describe(BSTR name, VARIANT* value) {
  return DescribeParts(name, value, [this](PartVisitor& visitor) { Parts(visitor); });
}

HRESULT GPValue::DescribeParts(BSTR name, VARIANT* value, const std::function<void(PartVisitor&)>& parts) {
  if (!value) return E_POINTER;
  return Barrier([&] {
    Describer describer(name, value);
    parts(describer);
    if (FAILED(describer.Result())) return describer.Result();
    return describer.found() ? S_OK : S_FALSE;
  });
}

HRESULT GPValue::DescribeBoolean(VARIANT_BOOL value, VARIANT* out) { return CopyOut(Variant(value != 0), out); }
HRESULT GPValue::DescribeLong(LONG value, VARIANT* out) { return CopyOut(Variant(static_cast<int32_t>(value)), out); }
HRESULT GPValue::DescribeDouble(double value, VARIANT* out) { return CopyOut(Variant(value), out); }
HRESULT GPValue::DescribeString(const BString& value, VARIANT* out) { return CopyOut(Variant(value), out); }
HRESULT GPValue::DescribeUnknown(IUnknown* value, VARIANT* out) { return CopyOut(Variant(value), out); }

HRESULT GPValue::DescribeType(std::u16string_view prefix, std::u16string_view text, std::u16string_view suffix,
                              VARIANT* out) {
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return Barrier([&] { return CopyOut(Variant(text), out); });
}

// The other value's stream form, when it is of this class.
ComPtr<IPersistStream> GPValue::OfSameClass(IClone* other) const {
  auto persist = QueryOf<IPersistStream>(other);
  CLSID clsid{};
  if (!persist || FAILED(persist->GetClassID(&clsid)) || !IsEqualGUID(clsid, value_clsid_)) return nullptr;
  return persist;
}

// ---- IClone -----------------------------------------------------------------------------------------------------

HRESULT GPValue::Clone(IClone** clone) {
  if (!clone) return E_POINTER;
  *clone = nullptr;
  ComPtr<IClone> copy;
  HRESULT hr = KvCreateInstance(value_clsid_, copy);
  if (FAILED(hr)) return hr;
  if (!copy) return E_FAIL;
  hr = copy->Assign(this);
  return FAILED(hr) ? hr : copy.CopyTo(clone);
}

// Only an object of the same class is copied, through its stream form, which carries every property.
HRESULT GPValue::Assign(IClone* source) {
  return TakeForm(source, 0, [this](IStream* stream) { return Load(stream); });
}

HRESULT GPValue::AssignBasePart(IClone* source, size_t prefix) {
  return TakeForm(source, prefix, [this](IStream* stream) { return GPValue::Load(stream); });
}

// `load` given the stream form of `source`, of this class, from its byte `prefix` on; marks this value modified.
HRESULT GPValue::TakeForm(IClone* source, size_t prefix, const std::function<HRESULT(IStream*)>& load) {
  if (!source) return E_POINTER;
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  return Barrier([&] {
    const auto persist = OfSameClass(source);
    if (!persist) return E_INVALIDARG;
    std::vector<uint8_t> form;
    HRESULT hr = SavedForm(persist.get(), form);
    if (SUCCEEDED(hr) && form.size() < prefix) hr = E_FAIL;
    if (FAILED(hr)) return hr;
    form.erase(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(prefix));
    hr = ReadForm(load, form);
    if (SUCCEEDED(hr)) SetModified();
    return FAILED(hr) ? hr : S_OK;
  });
}

// Equal when the other is of the same class and its stream form is the same, byte for byte.
HRESULT GPValue::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  if (!other || !equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const auto persist = OfSameClass(other);
    if (!persist) return S_OK;
    std::vector<uint8_t> mine;
    std::vector<uint8_t> theirs;
    HRESULT hr = SavedForm(this, mine);
    if (SUCCEEDED(hr)) hr = SavedForm(persist.get(), theirs);
    if (FAILED(hr)) return hr;
    *equal = mine == theirs ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT GPValue::IsEqualBasePart(IClone* other, size_t prefix, VARIANT_BOOL* equal) {
  if (!other || !equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const auto persist = OfSameClass(other);
    if (!persist) return S_OK;
    std::vector<uint8_t> mine;
    std::vector<uint8_t> theirs;
    HRESULT hr = WrittenForm([this](IStream* stream) { return GPValue::Save(stream, FALSE); }, mine);
    if (SUCCEEDED(hr)) hr = SavedForm(persist.get(), theirs);
    if (FAILED(hr)) return hr;
    // The base part reads itself to its end, so a matching run of its length is the whole of it.
    const bool same = theirs.size() >= prefix + mine.size() &&
                      std::equal(mine.begin(), mine.end(), theirs.begin() + static_cast<std::ptrdiff_t>(prefix));
    *equal = same ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT GPValue::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  if (!other || !identical) return E_POINTER;
  *identical = SameObject(static_cast<IClone*>(this), other) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// ---- IPersistStream -------------------------------------------------------------------------------------------

HRESULT GPValue::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = value_clsid_;
  return S_OK;
}

HRESULT GPValue::IsDirty() { return modified_ ? S_OK : S_FALSE; }

HRESULT GPValue::Load(IStream* stream) {
  return LoadParts(stream, [this](PartVisitor& visitor) { Parts(visitor); });
}

HRESULT GPValue::LoadParts(IStream* stream, const std::function<void(PartVisitor&)>& parts) {
  if (!stream) return E_POINTER;
  return Barrier([&] {
    uint16_t version = 0;
    HRESULT hr = KvStreamRead(stream, &version);
    if (FAILED(hr)) return hr;
    if (version > kBasePartVersion) return E_FAIL;
    StreamIn in(stream);
    parts(in);
    if (FAILED(in.Result())) return in.Result();
    modified_ = false;
    return S_OK;
  });
}

HRESULT GPValue::Save(IStream* stream, BOOL clear_dirty) {
  if (!stream) return E_POINTER;
  return Barrier([&] {
    const HRESULT hr = KvStreamWrite(stream, kBasePartVersion);
    if (FAILED(hr)) return hr;
    StreamOut out(stream, clear_dirty);
    Parts(out);
    if (FAILED(out.Result())) return out.Result();
    if (clear_dirty) modified_ = false;
    return S_OK;
  });
}

HRESULT GPValue::GetSizeMax(ULARGE_INTEGER*) { return E_NOTIMPL; }

// ---- IXMLSerialize ----------------------------------------------------------------------------------------------

HRESULT GPValue::Serialize(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  return Barrier([&] {
    XmlOut out(data);
    Parts(out);
    return out.Result();
  });
}

HRESULT GPValue::Deserialize(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  return Barrier([&] {
    XmlIn in(data);
    Parts(in);
    return in.Result();
  });
}

}  // namespace tald
