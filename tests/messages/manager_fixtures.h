// The calling thread's message manager, and error objects as failing operations leave them.
#pragma once

#include <initializer_list>

#include "message_fixtures.h"
#include "varnholt/errors.h"
#include "varnholt/host_classes.h"

namespace tald::test {

inline ComPtr<IGPMessageManager> Manager() { return Create<IGPMessageManager>(CLSID_GPMessageManager); }
inline ComPtr<IGPMessageManagerImpl> ManagerImpl() { return Manager().Query<IGPMessageManagerImpl>(); }

// An error object with several texts, as the host's builder posts them.
inline void PostErrorTexts(std::initializer_list<std::u16string_view> texts) {
  auto builder = Create<ErrorInfoBuilder>(CLSID_ErrorInfoBuilder);
  for (std::u16string_view text : texts) {
    builder->PostError(E_FAIL, 0, BString(u"test").get(), nullptr, BString(text).get());
  }
}

// A plain error object with one description.
inline void PostDescription(std::u16string_view text) {
  ComPtr<ICreateErrorInfo> create;
  ::CreateErrorInfo(create.put());
  create->SetDescription(BString(text).get());
  ::SetErrorInfo(0, create.Query<IErrorInfo>().get());
}

inline ComPtr<IErrorInfo> ThreadError() {
  ComPtr<IErrorInfo> error;
  ::GetErrorInfo(0, error.put());
  return error;
}

inline std::u16string CatalogText(LONG code) {
  BString text;
  Manager()->GetMessageText(code, &text);
  return text.str();
}

// The code in at least six digits.
inline std::u16string Error(LONG code) {
  std::string digits = std::to_string(code);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return u"ERROR " + FromUtf8(digits) + u": " + CatalogText(code);
}

}  // namespace tald::test
