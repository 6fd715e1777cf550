#include "support/error_info.h"

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald {

HRESULT ChainError(HRESULT hr, REFIID iid, std::u16string_view text) {
  ComPtr<ICreateErrorInfo> create;
  if (FAILED(::CreateErrorInfo(create.put()))) return hr;
  create->SetGUID(iid);
  create->SetDescription(BString(text).get());
  if (const ComPtr<IErrorInfo> info = create.Query<IErrorInfo>()) ::SetErrorInfo(0, info.get());
  return hr;
}

}  // namespace tald
