/*
 * Attaches a description and interface id to a failing HRESULT as the thread's COM error info,
 * returning that HRESULT unchanged even when attaching fails.
 */
#include "storekit/error_chain.h"

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald::TrailKitUtil {

HRESULT ChainError(HRESULT hr, REFIID iid, std::u16string_view text) {
  if (SUCCEEDED(hr)) return hr;
  ComPtr<ICreateErrorInfo> created;
  if (FAILED(::CreateErrorInfo(created.put())) || !created) return hr;
  created->SetGUID(iid);
  created->SetDescription(BString(text).get());
  if (const ComPtr<IErrorInfo> info = created.Query<IErrorInfo>()) ::SetErrorInfo(0, info.get());
  return hr;
}

}  // namespace tald::TrailKitUtil
