// Geoprocessing messages: the message record, the message list, the per-thread message manager, and what the
// manager reads its message catalogue with.
#pragma once

#include "varnholt/identity.h"

struct IArray;
struct IStringArray;

// The kind of a message. Informational is below 50, warnings 50 to 99, errors 100 to 199, aborts 200 and above.
enum GPMessageType : int32_t {
  GPMessageTypeInformational = 0,
  GPMessageTypeHeading = 2,
  GPMessageTypeWarning = 50,
  GPMessageTypeError = 100,
  GPMessageTypeUnformattedError = 101,
  GPMessageTypeErrorObjectText = 102,
  // Reported when an operation was cancelled.
  GPMessageTypeAbort = 200,
};

// The most severe kind of message in a list.
enum GPMessageSeverity : int32_t {
  GPMessageSeverityNone = 0,
  GPMessageSeverityWarning = 1,
  GPMessageSeverityError = 2,
};

// One message: its type, code and text. A message list answers it too, summing up its messages.
TALD_INTERFACE(IGPMessage, "{93D8ACCB-3A6E-4FA2-B283-197EE5D0E334}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_MessageType(LONG type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MessageType(LONG* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MessageCode(LONG code) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MessageCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsInformational(VARIANT_BOOL* informational) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsWarning(VARIANT_BOOL* warning) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsError(VARIANT_BOOL* error) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsAbort(VARIANT_BOOL* abort) = 0;
};

// Fills a message from the calling thread's message catalogue, with up to two inserted texts.
TALD_INTERFACE(IGPMessage2, "{ED4B67F0-B72B-42F7-B033-BD62C8ED163F}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetCatalogMessage(LONG type, LONG code) = 0;
  // The catalogue text is a printf-style format with one string argument.
  virtual HRESULT STDMETHODCALLTYPE SetCatalogMessage1(LONG type, LONG code, BSTR argument) = 0;
  // The catalogue text takes the arguments at %1 and %2.
  virtual HRESULT STDMETHODCALLTYPE SetCatalogMessage2(LONG type, LONG code, BSTR first, BSTR second) = 0;
};

// The ordered list of messages an operation hands back. A listener, if set, receives each message added or
// replaced in its first operation after IUnknown's, as an IGPMessage.
TALD_INTERFACE(IGPMessages, "{0696AA9D-C26B-4A3E-89B7-3763EA11F16C}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE putref_Listener(IUnknown* listener) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Listener(IUnknown** listener) = 0;
  virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPMessage* message) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddWarning(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddAbort(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddError(LONG code, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddMessage(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddMessages(IGPMessages* messages) = 0;
  // Empties the list and fills it with that many blank messages.
  virtual HRESULT STDMETHODCALLTYPE Init(LONG count) = 0;
  virtual HRESULT STDMETHODCALLTYPE Replace(LONG index, IGPMessage* message) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceError(LONG index, LONG code, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceWarning(LONG index, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceAbort(LONG index, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceMessage(LONG index, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  // The listed message itself, not a copy.
  virtual HRESULT STDMETHODCALLTYPE get_Message(LONG index, IGPMessage** message) = 0;
  // The list's own store; changes made through it bypass the filter, duplicate suppression and listener.
  virtual HRESULT STDMETHODCALLTYPE get_Array(IArray** store) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxSeverity(GPMessageSeverity* severity) = 0;
};

// Keeps only warnings, errors and aborts when switched on.
TALD_INTERFACE(IGPMessagesImpl, "{920E0F23-6E46-48BB-B0F5-38B5A1C71FB1}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FilterInformational(VARIANT_BOOL* filter) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FilterInformational(VARIANT_BOOL filter) = 0;
};

// Refuses a message equal to one already listed when switched on.
TALD_INTERFACE(IGPMessagesDup, "{BDAA1394-C102-490E-A03E-0AD81FBAED21}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_RemoveDuplicates(VARIANT_BOOL* remove) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RemoveDuplicates(VARIANT_BOOL remove) = 0;
};

// The calling thread's message manager: finds catalogue texts by code, formats them, adds, replaces and queues
// messages, and turns failed HRESULTs into numbered messages. A code missing from the catalogue answers E_FAIL.
TALD_INTERFACE(IGPMessageManager, "{A440EC5F-34B5-45B3-BCD1-AE631CF84214}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetMessageText(LONG code, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFormattedMessage(LONG type, LONG code, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddCatalogMessage(LONG type, LONG code, IGPMessages* messages) = 0;
  // The catalogue text is a printf-style format with one string argument.
  virtual HRESULT STDMETHODCALLTYPE AddCatalogMessage1(LONG type, LONG code, BSTR argument, IGPMessages* messages) = 0;
  // The catalogue text takes its arguments at %1, %2 and so on.
  virtual HRESULT STDMETHODCALLTYPE AddCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                                       IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddCatalogMessage3(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                                       BSTR argument3, IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddCatalogMessage4(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                                       BSTR argument3, BSTR argument4, IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddMessageText(LONG type, LONG code, BSTR text, IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage(LONG type, LONG code, LONG index, IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage1(LONG type, LONG code, BSTR argument, LONG index,
                                                           IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2,
                                                           LONG index, IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReplaceMessageText(LONG type, LONG code, BSTR text, LONG index,
                                                       IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueCatalogMessage(LONG type, LONG code) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueCatalogMessage1(LONG type, LONG code, BSTR argument) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueCatalogMessage2(LONG type, LONG code, BSTR argument1, BSTR argument2) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueMessageText(LONG type, LONG code, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReportHResult(HRESULT hr, IGPMessages* messages, VARIANT_BOOL keep_plain_text) = 0;
  virtual HRESULT STDMETHODCALLTYPE FlushQueue(IGPMessages* messages) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueMessageObject(IGPMessage* message) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueHResultMessage(LONG type, HRESULT hr) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueHResultMessage1(LONG type, HRESULT hr, BSTR argument) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueHResultMessage2(LONG type, HRESULT hr, BSTR argument1, BSTR argument2) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueueHResultMessageText(LONG type, HRESULT hr, BSTR text) = 0;
};

// The rest of the manager: its queue, named messages and consolidated reporting.
TALD_INTERFACE(IGPMessageManagerImpl, "{295DEB3C-8856-4AC5-8D1A-24C93E82A341}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE ClearQueue() = 0;
  // Posts every queued error to the thread's error object.
  virtual HRESULT STDMETHODCALLTYPE PostQueuedErrors() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetNamedMessageText(BSTR name, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFormattedNamedMessage(LONG type, BSTR name, BSTR* text) = 0;
  // A new list of the queued messages; the queue stays as it is.
  virtual HRESULT STDMETHODCALLTYPE GetQueuedMessages(IGPMessages** messages) = 0;
  // Always S_OK; a null text when the HRESULT has no catalogue message.
  virtual HRESULT STDMETHODCALLTYPE GetHResultMessageText(HRESULT hr, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReportAndConsolidate(HRESULT hr, IGPMessages* messages) = 0;
};

// ---- What the message catalogue is read with ---------------------------------------------------------------------

// The host's XML file, opened as a stream.
TALD_INTERFACE(IXMLFileStream, "{498A5F91-65D1-4A25-AD2B-462E7DF8B358}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE LoadFile(BSTR path) = 0;
};

// The host's forward XML reader: it stands on one element at a time and moves among siblings.
TALD_INTERFACE(IXMLReader, "{D405F844-8057-4DF4-B2DA-DF25DEDEBF4C}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE ReadFrom(IStream* stream) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ElementName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ElementText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE HasChildElements(VARIANT_BOOL* has_children) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsLastElement(VARIANT_BOOL* last) = 0;
  virtual HRESULT STDMETHODCALLTYPE NextElement() = 0;
  // Steps into the current element, to its first child.
  virtual HRESULT STDMETHODCALLTYPE OpenElement() = 0;
  virtual HRESULT STDMETHODCALLTYPE CloseElement() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved18() = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadInteger(LONG* value) = 0;
};

// An object of the resource-directory category: one more root of the message files.
TALD_INTERFACE(IResourceDirectory, "{CAD53770-A929-4EF5-888C-FDB802350D3E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Directory(BSTR* directory) = 0;
};

// The service that names further resource roots; it answers the interface of its own identifier.
TALD_INTERFACE(IResourceRootService, "{8DB82F8D-768F-4B67-939A-BF60600A317B}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetResourceRoots(IStringArray* directories) = 0;
};

namespace tald {
// The component category whose objects name resource directories.
inline constexpr CATID CATID_ResourceDirectories = "{6E264847-6AAF-4050-8CC9-16B0CDDD620D}"_guid;
}  // namespace tald
