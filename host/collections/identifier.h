// The host's identifier object (IUID): a class or interface identifier that travels as an object.
// It is given a GUID, its registry text, or a ProgID, and always answers the registry text.
//
// Stream form: a 16-bit version 1, then the GUID's 16 bytes. XML: the type "UID" with one string
// element "Value", the registry text. JSON: the member "value" with that text.
#pragma once

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

inline constexpr CLSID CLSID_Identifier = "{78FF7FA1-FB2F-11D1-94A2-080009EEBECB}"_guid;

class Identifier : public IUID, public IUIDGuid, public StoredForms<Identifier> {
 public:
  static constexpr CLSID kClsid = CLSID_Identifier;
  static constexpr const char16_t* kClassName = u"UID";
  using Interfaces = StoredInterfaces<IUID, IUIDGuid>;

  // A VT_BSTR with "{...}" (braces optional, any case) or a registered ProgID.
  HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) override;

  HRESULT STDMETHODCALLTYPE SetGuid(const GUID* id, LONG flags) override;
  HRESULT STDMETHODCALLTYPE GetGuid(GUID* id, LONG flags) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 private:
  HRESULT SetText(std::u16string_view text);
  GUID id_{};
};

}  // namespace tald::host
