#include "storekit/error_chain.h"

#include <string>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald::TrailKitUtil {

HRESULT ChainError(HRESULT hr, REFIID iid, const char16_t* text) {
  if (SUCCEEDED(hr)) return hr;
  std::u16string description(text ? text : u"");
  ComPtr<IErrorInfo> below;
  if (::GetErrorInfo(0, below.put()) == S_OK && below) {
    BString earlier;
    if (SUCCEEDED(below->GetDescription(&earlier)) && !earlier.empty()) {
      if (!description.empty()) description += u'\n';
      description += earlier.view();
    }
  }
  ComPtr<ICreateErrorInfo> created;
  if (FAILED(::CreateErrorInfo(created.put())) || !created) return hr;
  created->SetGUID(iid);
  BString owned(description);
  created->SetDescription(owned.get());
  if (const ComPtr<IErrorInfo> info = created.Query<IErrorInfo>()) ::SetErrorInfo(0, info.get());
  return hr;
}

HRESULT RaiseError(HRESULT hr, REFIID iid, const char16_t* text) {
  if (SUCCEEDED(hr)) return hr;
  ::SetErrorInfo(0, nullptr);
  return ChainError(hr, iid, text);
}

}  // namespace tald::TrailKitUtil
