#include "messages/message_manager.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "messages/error_texts.h"
#include "messages/hresult_tables.h"
#include "messages/message.h"
#include "messages/message_catalog.h"
#include "messages/message_list.h"
#include "varnholt/errors.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

// The code under which a named message is formatted.
constexpr LONG kNamedMessageCode = 999997;

ComPtr<IErrorInfo> TakeErrorInfo() {
  ComPtr<IErrorInfo> error;
  ::GetErrorInfo(0, error.put());
  return error;
}

ComPtr<IGPMessages> CreateGPMessages() {
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(CLSID_GPMessages, created))) return nullptr;
  return created.Query<IGPMessages>();
}

LONG TypeOf(IGPMessage* message) {
  LONG type = 0;
  message->get_MessageType(&type);
  return type;
}

}  // namespace

String FormatMessageText(LONG type, LONG code, std::u16string_view text) {
  if (type == GPMessageTypeError) return String().Format(u"ERROR %6.6d: %s", code, text);
  if (type == GPMessageTypeWarning) return String().Format(u"WARNING %6.6d: %s", code, text);
  return String(text);
}

// The error object the thread held before stays, unless reading the catalogue failed: then the failure's does.
GPMessageManager::GPMessageManager() : queue_(CreateObjectArray()) {
  const ComPtr<IErrorInfo> aside = TakeErrorInfo();
  if (SUCCEEDED(LoadMessageCatalog(catalog_))) ::SetErrorInfo(0, aside.get());
}

HRESULT GPMessageManager::Lookup(LONG code, String& text) const {
  const String* found = catalog_.FindNumericMessage(code);
  if (!found) return E_FAIL;
  text = *found;
  return S_OK;
}

HRESULT GPMessageManager::Printf(LONG code, BSTR argument, BString& text) const {
  String format;
  RETURN_IF_FAILED(Lookup(code, format));
  text = BString(String().Format(format.view(), View(argument)).view());
  return S_OK;
}

template <class... Args>
HRESULT GPMessageManager::Inserted(LONG code, BString& text, const Args&... arguments) const {
  String format;
  RETURN_IF_FAILED(Lookup(code, format));
  text = BString(String().FormatMessage(format.view(), View(arguments)...).view());
  return S_OK;
}

HRESULT GPMessageManager::GetMessageText(LONG code, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    String found;
    const HRESULT hr = Lookup(code, found);
    RETURN_IF_FAILED(BString(found.view()).CopyTo(text));
    return hr;
  });
}

HRESULT GPMessageManager::GetFormattedMessage(LONG type, LONG code, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    String found;
    RETURN_IF_FAILED(Lookup(code, found));
    return BString(FormatMessageText(type, code, found.view()).view()).CopyTo(text);
  });
}

HRESULT GPMessageManager::AddCatalogMessage(LONG type, LONG code, IGPMessages* messages) {
  return Barrier([&] {
    String text;
    RETURN_IF_FAILED(Lookup(code, text));
    return AddMessageText(type, code, BString(text.view()).get(), messages);
  });
}

HRESULT GPMessageManager::AddCatalogMessage1(LONG type, LONG code, BSTR argument, IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Printf(code, argument, text));
    return AddMessageText(type, code, text.get(), messages);
  });
}

HRESULT GPMessageManager::AddCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                             IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Inserted(code, text, argument1, argument2));
    return AddMessageText(type, code, text.get(), messages);
  });
}

HRESULT GPMessageManager::AddCatalogMessage3(LONG type, LONG code, BSTR argument1, BSTR argument2, BSTR argument3,
                                             IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Inserted(code, text, argument1, argument2, argument3));
    return AddMessageText(type, code, text.get(), messages);
  });
}

HRESULT GPMessageManager::AddCatalogMessage4(LONG type, LONG code, BSTR argument1, BSTR argument2, BSTR argument3,
                                             BSTR argument4, IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Inserted(code, text, argument1, argument2, argument3, argument4));
    return AddMessageText(type, code, text.get(), messages);
  });
}

// Lists keep only errors and warnings with their codes; every other type becomes a plain message.
HRESULT GPMessageManager::AddMessageText(LONG type, LONG code, BSTR text, IGPMessages* messages) {
  RETURN_IF_NULL(messages, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const BString formatted(FormatMessageText(type, code, View(text)).view());
    if (type == GPMessageTypeError) return messages->AddError(code, formatted.get());
    if (type == GPMessageTypeWarning) {
      const ComPtr<IGPMessage> message = CreateGPMessage(GPMessageTypeWarning, code, formatted.get());
      RETURN_IF_NULL(message, E_FAIL);
      return messages->Add(message.get());
    }
    return messages->AddMessage(formatted.get());
  });
}

HRESULT GPMessageManager::ReplaceCatalogMessage(LONG type, LONG code, LONG index, IGPMessages* messages) {
  return Barrier([&] {
    String text;
    RETURN_IF_FAILED(Lookup(code, text));
    return ReplaceMessageText(type, code, BString(text.view()).get(), index, messages);
  });
}

HRESULT GPMessageManager::ReplaceCatalogMessage1(LONG type, LONG code, BSTR argument, LONG index,
                                                 IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Printf(code, argument, text));
    return ReplaceMessageText(type, code, text.get(), index, messages);
  });
}

HRESULT GPMessageManager::ReplaceCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2, LONG index,
                                                 IGPMessages* messages) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Inserted(code, text, argument1, argument2));
    return ReplaceMessageText(type, code, text.get(), index, messages);
  });
}

HRESULT GPMessageManager::ReplaceMessageText(LONG type, LONG code, BSTR text, LONG index, IGPMessages* messages) {
  RETURN_IF_NULL(messages, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const BString formatted(FormatMessageText(type, code, View(text)).view());
    if (type == GPMessageTypeError) return messages->ReplaceError(index, code, formatted.get());
    const bool warning = type == GPMessageTypeWarning;
    const ComPtr<IGPMessage> message = CreateGPMessage(warning ? GPMessageTypeWarning : GPMessageTypeInformational,
                                                       warning ? code : 0, formatted.get());
    RETURN_IF_NULL(message, E_FAIL);
    return messages->Replace(index, message.get());
  });
}

HRESULT GPMessageManager::QueueCatalogMessage(LONG type, LONG code) {
  return Barrier([&] {
    String text;
    RETURN_IF_FAILED(Lookup(code, text));
    return QueueMessageText(type, code, BString(text.view()).get());
  });
}

HRESULT GPMessageManager::QueueCatalogMessage1(LONG type, LONG code, BSTR argument) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Printf(code, argument, text));
    return QueueMessageText(type, code, text.get());
  });
}

HRESULT GPMessageManager::QueueCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2) {
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(Inserted(code, text, argument1, argument2));
    return QueueMessageText(type, code, text.get());
  });
}

// Queued messages keep their type and code.
HRESULT GPMessageManager::QueueMessageText(LONG type, LONG code, BSTR text) {
  return Barrier([&] {
    const BString formatted(FormatMessageText(type, code, View(text)).view());
    const ComPtr<IGPMessage> message = CreateGPMessage(type, code, formatted.get());
    RETURN_IF_NULL(message, E_FAIL);
    return QueueMessageObject(message.get());
  });
}

HRESULT GPMessageManager::QueueMessageObject(IGPMessage* message) {
  RETURN_IF_NULL(message, E_POINTER);
  RETURN_IF_NULL(queue_, E_FAIL);
  return queue_->Add(message);
}

HRESULT GPMessageManager::QueueHResultMessage(LONG type, HRESULT hr) {
  const LONG code = MessageCodeFromHResult(hr);
  if (code < 0) return E_FAIL;
  return QueueCatalogMessage(type, code);
}

HRESULT GPMessageManager::QueueHResultMessage1(LONG type, HRESULT hr, BSTR argument) {
  const LONG code = MessageCodeFromHResult(hr);
  if (code < 0) return E_FAIL;
  return QueueCatalogMessage1(type, code, argument);
}

HRESULT GPMessageManager::QueueHResultMessage2(LONG type, HRESULT hr, BSTR argument1, BSTR argument2) {
  const LONG code = MessageCodeFromHResult(hr);
  if (code < 0) return E_FAIL;
  return QueueCatalogMessage2(type, code, argument1, argument2);
}

HRESULT GPMessageManager::QueueHResultMessageText(LONG type, HRESULT hr, BSTR text) {
  const LONG code = MessageCodeFromHResult(hr);
  if (code < 0) return E_FAIL;
  return QueueMessageText(type, code, text);
}

LONG GPMessageManager::QueueCount() const {
  LONG count = 0;
  if (queue_) queue_->get_Count(&count);
  return count;
}

HRESULT GPMessageManager::Queued(LONG index, ComPtr<IGPMessage>& message) const {
  ComPtr<IUnknown> element;
  RETURN_IF_NULL(queue_, E_FAIL);
  RETURN_IF_FAILED(queue_->get_Element(index, element.put()));
  message = element.Query<IGPMessage>();
  return message ? S_OK : E_NOINTERFACE;
}

// Errors and warnings of the queue and of the thread's error object go to the list; once anything went,
// the queue is emptied and the error object stays taken.
HRESULT GPMessageManager::FlushQueue(IGPMessages* messages) {
  if (!messages || !QueryOf<IGPMessage>(messages)) return S_FALSE;
  return Barrier([&] {
    const ComPtr<IErrorInfo> error = TakeErrorInfo();
    bool given = false;
    const LONG count = QueueCount();
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IGPMessage> message;
      if (FAILED(Queued(i, message))) continue;
      const LONG type = TypeOf(message.get());
      if (type == GPMessageTypeError || type == GPMessageTypeWarning) {
        messages->Add(message.get());
        given = true;
      }
    }
    if (error) {
      for (const BString& text : ReadErrorTexts(error.get()).texts) {
        if (text.view().starts_with(u"ERROR")) {
          messages->AddError(1, text.get());
          given = true;
        } else if (text.view().starts_with(u"WARNING")) {
          messages->AddWarning(text.get());
          given = true;
        }
      }
    }
    if (given) {
      ClearQueue();
    } else {
      ::SetErrorInfo(0, error.get());
    }
    return S_OK;
  });
}

HRESULT GPMessageManager::ClearQueue() {
  ::SetErrorInfo(0, nullptr);
  if (queue_) queue_->RemoveAll();
  return S_OK;
}

// The builder sets the thread's error object; the queue stays as it is.
HRESULT GPMessageManager::PostQueuedErrors() {
  return Barrier([&] {
    ComPtr<IUnknown> created;
    if (FAILED(KvCreateInstance(CLSID_ErrorInfoBuilder, created))) return S_OK;
    const ComPtr<ErrorInfoBuilder> builder = created.Query<ErrorInfoBuilder>();
    if (!builder) return S_OK;
    const LONG count = QueueCount();
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IGPMessage> message;
      if (FAILED(Queued(i, message)) || TypeOf(message.get()) != GPMessageTypeError) continue;
      BString text;
      message->get_Description(&text);
      builder->PostError(E_FAIL, 0, u"Tald GeoProcessor"_bstr, &iid_of<IGPMessage>, text.get());
    }
    return S_OK;
  });
}

HRESULT GPMessageManager::GetNamedMessageText(BSTR name, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    const String* found = catalog_.FindNamedMessage(View(name));
    RETURN_IF_FAILED(BString(found ? found->view() : u"").CopyTo(text));
    return found ? S_OK : E_FAIL;
  });
}

HRESULT GPMessageManager::GetFormattedNamedMessage(LONG type, BSTR name, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    const String* found = catalog_.FindNamedMessage(View(name));
    RETURN_IF_NULL(found, E_FAIL);
    return BString(FormatMessageText(type, kNamedMessageCode, found->view()).view()).CopyTo(text);
  });
}

HRESULT GPMessageManager::GetQueuedMessages(IGPMessages** messages) {
  RETURN_IF_NULL(messages, E_POINTER);
  *messages = nullptr;
  return Barrier([&] {
    ComPtr<IGPMessages> list = CreateGPMessages();
    RETURN_IF_NULL(list, E_FAIL);
    const LONG count = QueueCount();
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IGPMessage> message;
      if (SUCCEEDED(Queued(i, message))) list->Add(message.get());
    }
    *messages = list.Detach();
    return S_OK;
  });
}

HRESULT GPMessageManager::GetHResultMessageText(HRESULT hr, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  *text = nullptr;
  const LONG code = MessageCodeFromHResult(hr);
  const String* found = code < 0 ? nullptr : catalog_.FindNumericMessage(code);
  if (found) *text = found->MakeBSTR();
  return S_OK;
}

}  // namespace tald
