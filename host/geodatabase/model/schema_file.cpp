#include "host/geodatabase/model/builder.h"

namespace tald::gdb {

HRESULT ReadWorkspace(std::string_view, std::shared_ptr<Workspace>*, std::u16string* error) {
  if (error) *error = u"not yet";
  return E_NOTIMPL;
}

}  // namespace tald::gdb
