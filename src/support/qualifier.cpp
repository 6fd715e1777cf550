#include "support/qualifier.h"

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "support/qualified_names.h"
#include "support/requalifier.h"
#include "varnholt/collections.h"
#include "varnholt/schema.h"

namespace tald {

// The last part with S_OK, or the name itself with S_FALSE when it has only one.
HRESULT DEQualifier::UnqualifyName(BSTR name, BSTR* unqualified) {
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(unqualified, E_POINTER);
  return Barrier([&] {
    const std::optional<std::u16string_view> part = UnqualifiedPart(View(name));
    RETURN_IF_FAILED(BString(part.value_or(View(name))).CopyTo(unqualified));
    return part ? S_OK : S_FALSE;
  });
}

// One part is the table; two are owner and table; three or four begin with the database (a fourth,
// the column, is dropped). The outs are written only when the name has one to four parts.
HRESULT DEQualifier::ParseQualifiedName(BSTR name, BSTR* database, BSTR* owner, BSTR* table) {
  RETURN_IF_NULL(database, E_POINTER);
  RETURN_IF_NULL(owner, E_POINTER);
  RETURN_IF_NULL(table, E_POINTER);
  return Barrier([&] {
    const std::vector<std::u16string> parts = QualifiedParts(View(name));
    if (parts.empty() || parts.size() > 4) return kBadQualifiedName;
    const size_t first = parts.size() == 1 ? 2 : parts.size() == 2 ? 1 : 0;  // where database stands
    BString held[3];
    for (size_t i = first; i < 3; ++i) {
      held[i] = parts[i - first];
      RETURN_IF_NULL(held[i].get(), E_OUTOFMEMORY);
    }
    *database = held[0].Detach();
    *owner = held[1].Detach();
    *table = held[2].Detach();
    return S_OK;
  });
}

HRESULT DEQualifier::BuildQualifiedName(BSTR table, BSTR owner, BSTR database, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] { return BString(JoinQualifiedName(View(table), View(owner), View(database))).CopyTo(name); });
}

namespace {

// The children of a root: an element's, or the data elements of a workspace definition.
ComPtr<IArray> ChildrenOf(IUnknown* root) {
  ComPtr<IArray> children;
  if (ComPtr<IDataElement> element = QueryOf<IDataElement>(root)) {
    element->get_Children(children.put());
  } else if (ComPtr<IWorkspaceDefinition> definition = QueryOf<IWorkspaceDefinition>(root)) {
    definition->get_DatasetDefinitions(children.put());
  }
  return children;
}

BString RootName(IUnknown* root) {
  BString name;
  if (ComPtr<IDataElement> element = QueryOf<IDataElement>(root)) {
    element->get_Name(&name);
  } else if (ComPtr<IWorkspaceDefinition> definition = QueryOf<IWorkspaceDefinition>(root)) {
    definition->get_Version(&name);
  }
  return name;
}

}  // namespace

// Only a remote database that does not separate owner and table by '.' needs its names requalified.
HRESULT DEQualifier::QualifyDataElement(IUnknown* workspace, IUnknown* element) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  ComPtr<GdbSQLSyntax> syntax = QueryOf<GdbSQLSyntax>(workspace);
  RETURN_IF_NULL(syntax.get(), E_NOINTERFACE);
  return Barrier([&] {
    taldWorkspaceType type{};
    ComPtr<GdbWorkspace> live = QueryOf<GdbWorkspace>(workspace);
    if (!live || FAILED(live->get_Type(&type)) || type != taldRemoteDatabaseWorkspace ||
        QualificationDelimiter(syntax.get()) == u'.') {
      return S_OK;
    }
    const Requalifier walk(syntax.get());
    if (ComPtr<IDataElement> root = QueryOf<IDataElement>(element)) {
      BString name;
      root->get_Name(&name);
      std::u16string text = name.str();
      if (walk.TableName(text)) root->put_Name(BString(std::u16string_view(text)).get());
    }
    return walk.Children(ChildrenOf(element).get());
  });
}

HRESULT DEQualifier::UnqualifyDataElement(IUnknown* workspace, IUnknown* element) {
  RETURN_IF_NULL(element, E_POINTER);
  return Barrier([&] {
    held_element_ = element;
    held_workspace_ = workspace;
    if (RootName(element).empty()) {
      held_element_ = nullptr;
      return S_OK;
    }
    const HRESULT hr = Requalifier(held_element_.get(), held_workspace_.get()).Children(ChildrenOf(element).get());
    held_element_ = nullptr;
    if (SUCCEEDED(hr)) held_workspace_ = nullptr;
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT DEQualifier::QualifyName(IUnknown* workspace, BSTR name, BSTR* qualified) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(qualified, E_POINTER);
  ComPtr<GdbSQLSyntax> syntax = QueryOf<GdbSQLSyntax>(workspace);
  RETURN_IF_NULL(syntax.get(), E_NOINTERFACE);
  return Barrier([&] {
    std::u16string text(View(name));
    const bool rewritten = Requalifier(syntax.get()).TableName(text);
    RETURN_IF_FAILED(BString(std::u16string_view(text)).CopyTo(qualified));
    return rewritten ? S_OK : S_FALSE;
  });
}

HRESULT DEQualifier::QualifyFields(IUnknown* workspace, IFields* fields) {
  RETURN_IF_NULL(workspace, E_POINTER);
  RETURN_IF_NULL(fields, E_POINTER);
  ComPtr<GdbSQLSyntax> syntax = QueryOf<GdbSQLSyntax>(workspace);
  RETURN_IF_NULL(syntax.get(), E_NOINTERFACE);
  return Barrier([&] {
    Requalifier(syntax.get()).FieldList(fields);
    return S_OK;
  });
}

HRESULT DEQualifier::UnqualifyFields(IFields* fields) {
  RETURN_IF_NULL(fields, E_POINTER);
  return Barrier([&] {
    Requalifier(nullptr, nullptr).FieldList(fields);
    return S_OK;
  });
}

}  // namespace tald
