/*
 * Fills a new COM error object and makes it the calling thread's current one, passing the result
 * code through.
 */
#include "host/common/failure.h"

#include <string>

#include "kvcore/com_ptr.h"

namespace tald::host {

HRESULT Fail(HRESULT hr, REFIID iid, std::u16string_view description) {
  ComPtr<ICreateErrorInfo> created;
  // When no error object can be made, the caller still gets `hr` and just the description is lost.
  if (FAILED(::CreateErrorInfo(created.put()))) return hr;
  std::u16string text(description);
  std::u16string source(u"VarnholtHost");
  created->SetGUID(iid);
  created->SetSource(platform::ole(source.data()));
  created->SetDescription(platform::ole(text.data()));
  if (ComPtr<IErrorInfo> info = created.Query<IErrorInfo>()) ::SetErrorInfo(0, info.get());
  return hr;
}

}  // namespace tald::host
