/*
 * Turns dates into text and back through DateText and DateFromText, and reports a value that
 * either helper refuses as E_INVALIDARG with a message.
 */
#include "host/geometry/date_texts.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "host/common/dates.h"
#include "host/common/failure.h"
#include "kvcore/bstring.h"

namespace tald::host {

HRESULT DateTexts::DateToText(DATE date, BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    const std::optional<std::u16string> written = DateText(date);
    if (!written) return Fail(E_INVALIDARG, iid_of<IDateTexts>, u"The date lies outside the years 100 to 9999.");
    return HandOut(BString(*written), text);
  });
}

HRESULT DateTexts::TextToDate(BSTR text, DATE* date) {
  RETURN_IF_NULL(date, E_POINTER);
  return Barrier([&] {
    const std::optional<DATE> read = DateFromText(View(text));
    // Returning here leaves the caller's date as it was, since it is written only after a
    // successful read.
    if (!read) return Fail(E_INVALIDARG, iid_of<IDateTexts>, u"The text is no date in ISO 8601 form.");
    *date = *read;
    return S_OK;
  });
}

}  // namespace tald::host
