// GPMessage: one geoprocessing message, its type, its catalogue code and its text.
#pragma once

#include "frame/object.h"
#include "kvcore/bstring.h"
#include "messages/message_types.h"
#include "varnholt/classes.h"
#include "varnholt/persistence.h"

namespace tald {

// Several of the bases derive from IUnknown, so a plain conversion of this object to IUnknown is
// ambiguous; the methods cast to one named base first. IPersist is no direct base, but it is
// answered as well because IPersistStream derives from it.
class GPMessage : public IGPMessage, public IGPMessage2, public IClone, public IPersistStream, public IXMLSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPMessage;
  static constexpr const char16_t* kClassName = u"GPMessage";
  using Interfaces = Answers<IGPMessage, IGPMessage2, IClone, IPersistStream, IPersist, IXMLSerialize>;

  // The setters store what they are given and leave the dirty mark alone.
  HRESULT STDMETHODCALLTYPE put_MessageType(LONG type) override;
  HRESULT STDMETHODCALLTYPE get_MessageType(LONG* type) override;
  HRESULT STDMETHODCALLTYPE put_MessageCode(LONG code) override;
  HRESULT STDMETHODCALLTYPE get_MessageCode(LONG* code) override;
  HRESULT STDMETHODCALLTYPE put_Description(BSTR text) override;
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE IsInformational(VARIANT_BOOL* informational) override;
  HRESULT STDMETHODCALLTYPE IsWarning(VARIANT_BOOL* warning) override;
  HRESULT STDMETHODCALLTYPE IsError(VARIANT_BOOL* error) override;
  HRESULT STDMETHODCALLTYPE IsAbort(VARIANT_BOOL* abort) override;

  // The three forms accept the error and warning types only. The first stores the catalogue text
  // as it is, and the others fill one or two arguments into it.
  HRESULT STDMETHODCALLTYPE SetCatalogMessage(LONG type, LONG code) override;
  HRESULT STDMETHODCALLTYPE SetCatalogMessage1(LONG type, LONG code, BSTR argument) override;
  HRESULT STDMETHODCALLTYPE SetCatalogMessage2(LONG type, LONG code, BSTR first, BSTR second) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  // S_FALSE is a success code too, so SUCCEEDED can't tell the two answers apart; compare with
  // S_OK.
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return S_OK; }

  // XML reading and writing leave the dirty mark alone, unlike Load and Save.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  // A new message is informational, with code 0 and no text.
  LONG type_ = GPMessageTypeInformational;
  LONG code_ = 0;
  BString description_;
  // Set by Assign, and cleared by Load or by a Save that is asked to clear it. SetCatalogMessage
  // and its variants don't touch it.
  bool dirty_ = false;
};

// A new message with the given parts, as the lists and the manager build them; null when it can't be made.
ComPtr<IGPMessage> CreateGPMessage(LONG type, LONG code, BSTR text);

}  // namespace tald
