/*
 * Keeps posted errors as a list and shows them through the standard COM error interface.
 * ErrorBuilder gathers the entries and, on each post, gives a new ErrorObject the list so far and
 * sets it on the thread. An ErrorObject without entries answers with empty values rather than a
 * failure.
 */
#include "host/errors/error_objects.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/bstring.h"

namespace tald::host {

HRESULT ErrorObject::GetGUID(GUID* guid) {
  RETURN_IF_NULL(guid, E_POINTER);
  *guid = entries_.empty() ? GUID{} : entries_.front().iid;
  return S_OK;
}

HRESULT ErrorObject::GetSource(BSTR* source) {
  return HandOut(BString(entries_.empty() ? u"" : entries_.front().source), source);
}

HRESULT ErrorObject::GetDescription(BSTR* description) {
  return Barrier([&] {
    std::u16string joined;
    for (const ErrorEntry& entry : entries_) {
      // The test looks at the joined text, not at the position, so leading empty texts add no line
      // feed: "" and "b" give "b", while "a" and "" give "a" with a line feed after it.
      if (!joined.empty()) joined += u"\n";
      joined += entry.text;
    }
    return HandOut(BString(joined), description);
  });
}

HRESULT ErrorObject::GetHelpFile(BSTR* help_file) { return HandOut(BString(), help_file); }

HRESULT ErrorObject::GetHelpContext(DWORD* help_context) {
  RETURN_IF_NULL(help_context, E_POINTER);
  *help_context = entries_.empty() ? 0 : static_cast<DWORD>(entries_.front().help_context);
  return S_OK;
}

HRESULT ErrorObject::get_Count(LONG* count) { return HandOut(static_cast<LONG>(entries_.size()), count); }

HRESULT ErrorObject::get_Text(LONG index, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return E_INVALIDARG;
  return HandOut(BString(entries_[static_cast<size_t>(index)].text), text);
}

HRESULT ErrorBuilder::PostError(HRESULT hr, LONG help_context, BSTR source, const IID* iid, BSTR text) {
  return Barrier([&]() -> HRESULT {
    entries_.push_back(
        {hr, help_context, std::u16string(View(source)), iid ? *iid : GUID{}, std::u16string(View(text))});
    // The error object gets its own copy of the list, so one that a caller already fetched does
    // not grow with later posts.
    ComPtr<IErrorInfo> error = New<ErrorObject, IErrorInfo>(entries_);
    RETURN_IF_NULL(error, E_OUTOFMEMORY);
    return ::SetErrorInfo(0, error.get());
  });
}

}  // namespace tald::host
