/*
 * Holds one GUID and converts it between its registry text, a VARIANT and the stream, XML and JSON
 * forms. Text from put_Value, XML and JSON goes through SetText, so all three accept the same
 * spellings and fail with the same message. SetGuid and Load set the GUID directly, without
 * parsing.
 */
#include "host/collections/identifier.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "host/common/guard.h"
#include "kvcore/bstring.h"
#include "kvcore/create.h"
#include "kvcore/format.h"

namespace tald::host {

namespace {

constexpr uint16_t kVersion = 1;

std::u16string RegistryText(const GUID& id) {
  // The registry text takes 38 characters and a terminator, so 40 is enough.
  OLECHAR buffer[40] = {};
  ::StringFromGUID2(id, buffer, 40);
  return std::u16string(platform::u16(buffer));
}

}  // namespace

HRESULT Identifier::SetText(std::u16string_view text) {
  return Guard(iid_of<IUID>, [&]() -> Failure {
    CLSID parsed{};
    if (FAILED(TALD_CLSIDFromString(text, &parsed))) {
      return {E_INVALIDARG, Formatted(u"\"%s\" is neither an identifier nor a registered ProgID.", text)};
    }
    // Parsing fills a local first; text that cannot be resolved leaves the old identifier and its
    // mark alone.
    id_ = parsed;
    dirty_ = true;
    return {};
  });
}

HRESULT Identifier::put_Value(VARIANT value) {
  // The type must be exactly VT_BSTR: a VT_BYREF string is refused too, and nothing is converted.
  if (value.vt != VT_BSTR) return Fail(DISP_E_TYPEMISMATCH, iid_of<IUID>, u"An identifier is given as a text.");
  return SetText(View(value.bstrVal));
}

HRESULT Identifier::get_Value(VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  // The text is allocated before the caller's VARIANT is cleared, so running out of memory leaves
  // that VARIANT intact. On success the caller owns the text.
  BSTR text = BString::Allocate(RegistryText(id_));
  RETURN_IF_NULL(text, E_OUTOFMEMORY);
  ::VariantClear(value);
  value->vt = VT_BSTR;
  value->bstrVal = text;
  return S_OK;
}

HRESULT Identifier::SetGuid(const GUID* id, LONG) {
  RETURN_IF_NULL(id, E_POINTER);
  id_ = *id;
  dirty_ = true;
  return S_OK;
}

HRESULT Identifier::GetGuid(GUID* id, LONG) {
  RETURN_IF_NULL(id, E_POINTER);
  *id = id_;
  return S_OK;
}

HRESULT Identifier::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
  // With the 2-byte version this makes 18 bytes in all.
  RETURN_IF_FAILED(KvStreamWrite(stream, id_));
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT Identifier::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(ReadVersion(stream, kVersion));
  GUID read{};
  RETURN_IF_FAILED(KvStreamRead(stream, &read));
  id_ = read;
  dirty_ = false;
  return S_OK;
}

HRESULT Identifier::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(data->put_TypeName(u"UID"_bstr));
    return data->AddString(u"Value"_bstr, BString(RegistryText(id_)).get());
  });
}

HRESULT Identifier::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG index = -1;
    if (data->Find(u"Value"_bstr, &index) != S_OK) return E_FAIL;
    BString text;
    RETURN_IF_FAILED(data->GetString(index, &text));
    // SetText also marks the object changed, which Load does not.
    return SetText(text.view());
  });
}

HRESULT Identifier::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] { return json->AddString(u"value"_bstr, BString(RegistryText(id_)).get()); });
}

HRESULT Identifier::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    BString text;
    VARIANT_BOOL found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadString(u"value"_bstr, &text, &found));
    // A successful read may still find no member, and an identifier has nothing else to read, so
    // absence is an error.
    if (!found) return Fail(E_FAIL, iid_of<IUID>, u"The identifier's JSON has no \"value\".");
    return SetText(text.view());
  });
}

}  // namespace tald::host
