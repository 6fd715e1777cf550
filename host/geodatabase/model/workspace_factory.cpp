/*
 * Opens a workspace either from a model already in memory or from a JSON schema file. Open serves
 * connections: a bound factory answers from its model at once, an unbound one takes the path out
 * of the connection and passes it to OpenFromFile. OpenFromFile parses the file into a new model,
 * even on a bound factory. Bodies run inside Barrier, after the out pointer has been checked and
 * cleared.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/common/failure.h"
#include "host/geodatabase/model/builder.h"
#include "host/geodatabase/model/views.h"
#include "kvcore/create.h"
#include "kvcore/variant.h"

namespace tald::gdb {

namespace {

// The connection property that names a workspace's schema file.
constexpr std::u16string_view kDatabase = u"DATABASE";

}  // namespace

HRESULT WorkspaceFactory::Open(IPropertySet* connection, LONG window, IUnknown** workspace) {
  RETURN_IF_NULL(workspace, E_POINTER);
  *workspace = nullptr;
  return Barrier([&]() -> HRESULT {
    if (bound_) return OpenWorkspace(bound_).CopyTo(workspace);
    RETURN_IF_NULL(connection, E_POINTER);
    Variant file;
    // A missing property and one that holds something other than a text end in the same error.
    if (FAILED(connection->GetProperty(BString(kDatabase).get(), file.Out())) || file.get().vt != VT_BSTR) {
      return host::Fail(E_INVALIDARG, iid_of<GdbWorkspaceFactory>,
                        u"The connection names no workspace file in its property DATABASE.");
    }
    return OpenFromFile(file.get().bstrVal, window, workspace);
  });
}

HRESULT WorkspaceFactory::OpenFromFile(BSTR file_name, LONG, IUnknown** workspace) {
  RETURN_IF_NULL(workspace, E_POINTER);
  *workspace = nullptr;
  return Barrier([&]() -> HRESULT {
    const std::u16string path(View(file_name));
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in)
      return host::Fail(STG_E_FILENOTFOUND, iid_of<GdbWorkspaceFactory>,
                        u"The workspace file " + path + u" cannot be read.");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Workspace> model;
    std::u16string error;
    if (FAILED(ReadWorkspace(text, &model, &error))) {
      return host::Fail(E_INVALIDARG, iid_of<GdbWorkspaceFactory>, path + u": " + error);
    }
    // A name opened later finds the file again through its connection.
    bool named = false;
    // A schema that already gives DATABASE keeps its own value. Otherwise the path just read is
    // added, so that Open, given these properties, comes back to this file.
    for (const auto& [key, value] : model->connection) named = named || key == kDatabase;
    if (!named) model->connection.emplace_back(kDatabase, path);
    return OpenWorkspace(model).CopyTo(workspace);
  });
}

HRESULT WorkspaceFactory::GetClassID(IUID** clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = nullptr;
  return Barrier([&]() -> HRESULT {
    ComPtr<IUIDGuid> id;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_UID, id));
    // A bound factory reports this identifier too, but an instance created from it is unbound and
    // needs a path.
    RETURN_IF_FAILED(id->SetGuid(&kClsid, 0));
    return id.QueryTo(clsid);
  });
}

}  // namespace tald::gdb
