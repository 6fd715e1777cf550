/*
 * Holds one message and moves its type, code and text between callers, the message catalogue,
 * streams and XML. Texts from the catalogue are fetched through a message manager, and the
 * variants with arguments then use the fetched text as their template. Copying and comparing read
 * the other message through its interface, so it need not be this class. Stream fields have a
 * fixed order that Load and Save share, and the dirty mark is settled only after a copy, load or
 * save has got through.
 */
#include "messages/message.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "support/xml_elements.h"

namespace tald {

namespace {
// Version 1 streams wrote an abort as type 51.
constexpr LONG kVersion1Abort = 51;
}  // namespace

HRESULT GPMessage::put_MessageType(LONG type) { return Store(type, type_); }
HRESULT GPMessage::get_MessageType(LONG* type) { return HandOut(type_, type); }
HRESULT GPMessage::put_MessageCode(LONG code) { return Store(code, code_); }
HRESULT GPMessage::get_MessageCode(LONG* code) { return HandOut(code_, code); }
HRESULT GPMessage::put_Description(BSTR text) { return Store(text, description_); }
HRESULT GPMessage::get_Description(BSTR* text) { return HandOut(description_, text); }
HRESULT GPMessage::IsInformational(VARIANT_BOOL* out) { return Answer(IsInformationalType(type_), out); }
HRESULT GPMessage::IsWarning(VARIANT_BOOL* out) { return Answer(IsWarningType(type_), out); }
HRESULT GPMessage::IsError(VARIANT_BOOL* out) { return Answer(IsErrorType(type_), out); }
HRESULT GPMessage::IsAbort(VARIANT_BOOL* out) { return Answer(IsAbortType(type_), out); }

// A text the catalogue lacks leaves the description as it was.
HRESULT GPMessage::SetCatalogMessage(LONG type, LONG code) {
  // Other types are refused before anything is changed. Past this point the new type and code
  // stay, even when the manager or the text can't be had.
  if (type != GPMessageTypeError && type != GPMessageTypeWarning) return E_FAIL;
  type_ = type;
  code_ = code;
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(CLSID_GPMessageManager, created))) return E_OUTOFMEMORY;
  const ComPtr<IGPMessageManager> manager = created.Query<IGPMessageManager>();
  if (!manager) return E_OUTOFMEMORY;
  BString text;
  const HRESULT hr = manager->GetFormattedMessage(type, code, &text);
  if (SUCCEEDED(hr)) description_ = std::move(text);
  return hr;
}

HRESULT GPMessage::SetCatalogMessage1(LONG type, LONG code, BSTR argument) {
  // The catalogue text has to be in the description first, because it is the template that the
  // argument goes into. Each failure of that step reads as E_FAIL here, whatever SetCatalogMessage
  // returned.
  if (FAILED(SetCatalogMessage(type, code))) return E_FAIL;
  return Barrier([&] {
    description_ = BString(String().Format(description_.view(), View(argument)).view());
    return S_OK;
  });
}

HRESULT GPMessage::SetCatalogMessage2(LONG type, LONG code, BSTR first, BSTR second) {
  if (FAILED(SetCatalogMessage(type, code))) return E_FAIL;
  return Barrier([&] {
    // The finished text is built from the description before it replaces it, so the template stays
    // readable while it is used.
    description_ = BString(String().FormatMessage(description_.view(), View(first), View(second)).view());
    return S_OK;
  });
}

// Creates an empty object by class id and lets its Assign do the copying. The caller's pointer
// stays null until the copy is complete, and Detach then passes one reference to the caller.
HRESULT GPMessage::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(kClsid, created))) return E_FAIL;
  const ComPtr<IClone> copy = created.Query<IClone>();
  RETURN_IF_NULL(copy, E_FAIL);
  RETURN_IF_FAILED(copy->Assign(this));
  *clone = ComPtr<IClone>(copy).Detach();
  return S_OK;
}

HRESULT GPMessage::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPMessage> from = QueryOf<IGPMessage>(source);
  RETURN_IF_NULL(from, E_INVALIDARG);
  // Assigning a message to itself succeeds without marking it dirty.
  if (SameObject(from.get(), static_cast<IGPMessage*>(this))) return S_OK;
  // The getters' results are not checked; where one writes nothing, these starting values are what
  // gets stored.
  LONG type = GPMessageTypeInformational, code = 0;
  BString text;
  from->get_MessageType(&type);
  from->get_MessageCode(&code);
  from->get_Description(&text);
  type_ = type;
  code_ = code;
  description_ = std::move(text);
  // Clone works through Assign, so a fresh clone is dirty as well.
  dirty_ = true;
  return S_OK;
}

HRESULT GPMessage::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IGPMessage> them = QueryOf<IGPMessage>(other);
  RETURN_IF_NULL(them, E_INVALIDARG);
  LONG type = 0, code = 0;
  BString text;
  them->get_MessageType(&type);
  them->get_MessageCode(&code);
  them->get_Description(&text);
  // Type and code must match exactly, while the text is compared without regard to letter case:
  // "Done" equals "DONE".
  const bool same = type == type_ && code == code_ && description_.CompareNoCase(text.view()) == 0;
  *equal = same ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT GPMessage::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(other, E_POINTER);
  // Asks whether both are the same object; two separate messages with the same content are equal
  // but not identical.
  return Answer(SameObject(other, static_cast<IClone*>(this)), identical);
}

HRESULT GPMessage::GetClassID(CLSID* clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = kClsid;
  return S_OK;
}

// Every failure of the stream reads as E_FAIL; what was read before it stays.
HRESULT GPMessage::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    int16_t version = 0;
    // A stream with a version above the one Save writes is refused before any field is touched.
    if (FAILED(KvStreamRead(stream, &version)) || version > kMessageStreamVersion) return E_FAIL;
    int32_t type = 0;
    if (FAILED(KvStreamRead(stream, &type))) return E_FAIL;
    // Only version 1 is translated: its 51 becomes GPMessageTypeAbort, while a 51 under another
    // version is kept as read.
    type_ = version == 1 && type == kVersion1Abort ? GPMessageTypeAbort : type;
    if (FAILED(KvStreamRead(stream, &code_))) return E_FAIL;
    BString text;
    if (FAILED(ReadString(stream, &text))) return E_FAIL;
    description_ = std::move(text);
    dirty_ = false;
    return S_OK;
  });
}

HRESULT GPMessage::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  // Version, type, code and text go out in the order in which Load reads them, so a change here
  // needs the same change there. The first failing write ends the chain, and the dirty mark then
  // stays.
  if (FAILED(KvStreamWrite(stream, kMessageStreamVersion)) || FAILED(KvStreamWrite(stream, type_)) ||
      FAILED(KvStreamWrite(stream, code_)) || FAILED(WriteString(stream, description_.get()))) {
    return E_FAIL;
  }
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT GPMessage::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  // Deserialize looks for these same element names, with the description optional on both sides.
  return XmlWriter(data, u"GPMessage"_bstr)
      .Required(u"MessageType"_bstr, type_)
      .Required(u"MessageCode"_bstr, code_)
      .Optional(u"MessageDesc"_bstr, description_)
      .Result();
}

// The dirty mark stays as it was: the document is not this message's stored form.
HRESULT GPMessage::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  const HRESULT hr = XmlReader(data)
                         .Required(u"MessageType"_bstr, type_)
                         .Required(u"MessageCode"_bstr, code_)
                         .Optional(u"MessageDesc"_bstr, EmptyWhenAbsent{description_})
                         .Result();
  return FAILED(hr) ? E_FAIL : S_OK;
}

// Creation goes through the class id and the public setters, so a failure at any step gives null
// rather than a half-filled message.
ComPtr<IGPMessage> CreateGPMessage(LONG type, LONG code, BSTR text) {
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(CLSID_GPMessage, created))) return nullptr;
  ComPtr<IGPMessage> message = created.Query<IGPMessage>();
  if (!message || FAILED(message->put_MessageType(type)) || FAILED(message->put_MessageCode(code)) ||
      FAILED(message->put_Description(text))) {
    return nullptr;
  }
  return message;
}

}  // namespace tald
