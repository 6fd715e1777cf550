// GPMessageManager: the calling thread's message service. It reads the message catalogue once, when the
// thread's manager is made, formats catalogue texts into messages for lists and for its queue of pending
// messages, and reports failed HRESULTs as numbered messages.
#pragma once

#include "frame/object.h"
#include "kvcore/bstring.h"
#include "kvcore/string.h"
#include "messages/catalog_table.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/messages.h"

namespace tald {

class GPMessageManager : public IGPMessageManager, public IGPMessageManagerImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPMessageManager;
  static constexpr const char16_t* kClassName = u"GPMessageManager";
  using Interfaces = Answers<IGPMessageManager, IGPMessageManagerImpl>;

  GPMessageManager();

  HRESULT STDMETHODCALLTYPE GetMessageText(LONG code, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE GetFormattedMessage(LONG type, LONG code, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE AddCatalogMessage(LONG type, LONG code, IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE AddCatalogMessage1(LONG type, LONG code, BSTR argument, IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE AddCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                               IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE AddCatalogMessage3(LONG type, LONG code, BSTR argument1, BSTR argument2, BSTR argument3,
                                               IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE AddCatalogMessage4(LONG type, LONG code, BSTR argument1, BSTR argument2, BSTR argument3,
                                               BSTR argument4, IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE AddMessageText(LONG type, LONG code, BSTR text, IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage(LONG type, LONG code, LONG index, IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage1(LONG type, LONG code, BSTR argument, LONG index,
                                                   IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2, LONG index,
                                                   IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE ReplaceMessageText(LONG type, LONG code, BSTR text, LONG index,
                                               IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE QueueCatalogMessage(LONG type, LONG code) override;
  HRESULT STDMETHODCALLTYPE QueueCatalogMessage1(LONG type, LONG code, BSTR argument) override;
  HRESULT STDMETHODCALLTYPE QueueCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2) override;
  HRESULT STDMETHODCALLTYPE QueueMessageText(LONG type, LONG code, BSTR text) override;
  HRESULT STDMETHODCALLTYPE ReportHResult(HRESULT hr, IGPMessages* messages, VARIANT_BOOL keep_plain_text) override;
  HRESULT STDMETHODCALLTYPE FlushQueue(IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE QueueMessageObject(IGPMessage* message) override;
  HRESULT STDMETHODCALLTYPE QueueHResultMessage(LONG type, HRESULT hr) override;
  HRESULT STDMETHODCALLTYPE QueueHResultMessage1(LONG type, HRESULT hr, BSTR argument) override;
  HRESULT STDMETHODCALLTYPE QueueHResultMessage2(LONG type, HRESULT hr, BSTR argument1, BSTR argument2) override;
  HRESULT STDMETHODCALLTYPE QueueHResultMessageText(LONG type, HRESULT hr, BSTR text) override;

  HRESULT STDMETHODCALLTYPE ClearQueue() override;
  HRESULT STDMETHODCALLTYPE PostQueuedErrors() override;
  HRESULT STDMETHODCALLTYPE GetNamedMessageText(BSTR name, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE GetFormattedNamedMessage(LONG type, BSTR name, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE GetQueuedMessages(IGPMessages** messages) override;
  HRESULT STDMETHODCALLTYPE GetHResultMessageText(HRESULT hr, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE ReportAndConsolidate(HRESULT hr, IGPMessages* messages) override;

 private:
  // The catalogue text of a code: E_FAIL when the catalogue lacks it. Printf: the text formats one string
  // argument; Inserted: the arguments go to %1, %2 and so on.
  HRESULT Lookup(LONG code, String& text) const;
  HRESULT Printf(LONG code, BSTR argument, BString& text) const;
  template <class... Args>
  HRESULT Inserted(LONG code, BString& text, const Args&... arguments) const;
  HRESULT Queued(LONG index, ComPtr<IGPMessage>& message) const;
  LONG QueueCount() const;
  // The table step of reporting: adds the error of a failing HRESULT, true when it did.
  bool AddHResultTableMessage(HRESULT hr, IGPMessages* messages, VARIANT_BOOL& reported, IErrorInfo* error);

  MessageCatalog catalog_;
  ComPtr<IArray> queue_;
};

// The text with the "ERROR" or "WARNING" prefix and the code in at least six digits; others as they are.
String FormatMessageText(LONG type, LONG code, std::u16string_view text);

}  // namespace tald
