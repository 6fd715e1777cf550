/*
 * Answers calls on a workspace by reading the shared model and wrapping its parts in new COM
 * objects. Nearly every method goes through Serve, so the fault plan can fail it by its call name
 * before the body runs. Collections are gathered into a vector first and then given to
 * MakeEnumeration, which makes the enumerator that is handed out. Table and column names are
 * joined and taken apart with the delimiter of the model.
 */
#include <algorithm>

#include "host/geodatabase/model/enumerations.h"
#include "host/geodatabase/model/objects.h"
#include "host/geodatabase/model/views.h"

namespace tald::gdb {

namespace {

// The file part of a path, after its last separator.
std::u16string_view FilePart(std::u16string_view path) {
  // Both separators count, whichever comes last: "a\b/c.gdb" gives "c.gdb". A path that ends in a
  // separator gives an empty text.
  const size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// The parts are views into `text`, so its characters must outlive them. Empty parts are kept: with
// the delimiter '.', "a..b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result is never an empty vector.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t delimiter) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(delimiter); at != std::u16string_view::npos; at = text.find(delimiter, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Hands out the parts right-aligned to the outs (the last part to the last out); missing parts are empty.
HRESULT PutParts(const std::vector<std::u16string_view>& parts, std::initializer_list<BSTR*> outs) {
  // More parts than outs cannot be aligned, and this is settled before anything is written. It
  // also keeps the subtraction for `missing` from wrapping below zero.
  if (parts.size() > outs.size()) return E_INVALIDARG;
  // All outs are checked before the first is filled, so a null among them leaves the others
  // untouched.
  for (BSTR* out : outs) RETURN_IF_NULL(out, E_POINTER);
  const size_t missing = outs.size() - parts.size();
  size_t index = 0;
  for (BSTR* out : outs) {
    // With parts "own" and "tab" and three outs, `missing` is 1: the first out gets an empty text,
    // the second parts[0] and the third parts[1].
    RETURN_IF_FAILED(Put(index < missing ? std::u16string_view() : parts[index - missing], out));
    ++index;
  }
  return S_OK;
}

}  // namespace

ComPtr<IUnknown> OpenWorkspace(const std::shared_ptr<Workspace>& model) {
  // The constructor reads the path of the model at once, so a null model must be turned away
  // before it.
  if (!model) return nullptr;
  return New<WorkspaceView, IUnknown>(model);
}

// The path becomes object_, the name under which the fault plan knows this workspace.
WorkspaceView::WorkspaceView(const std::shared_ptr<Workspace>& workspace) : ModelView(workspace, workspace->path) {}

// S_FALSE means that no screen has settled the request. The order matters: the catalog schema is
// asked first, then the fault plan, and the hook only sees interfaces that both let through.
HRESULT WorkspaceView::ScreenInterface(REFIID riid, void** out) {
  if (IsEqualGUID(riid, iid_of<GdbDatasetsByID>) && !workspace_->catalog_schema) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  const HRESULT screened = ModelView::ScreenInterface(riid, out);
  if (screened != S_FALSE || !workspace_->interface_hook) return screened;
  // The hook's objects are aggregated with this one; the controlling unknown is what it hands back.
  ComPtr<IUnknown> self;
  // Several bases each bring their own IUnknown, so `this` does not convert to it directly. The
  // cast picks one base, and the query then yields the controlling unknown.
  static_cast<GdbWorkspace*>(this)->QueryInterface(iid_of<IUnknown>, self.put_void());
  return workspace_->interface_hook(self.get(), riid, out);
}

HRESULT WorkspaceView::get_ConnectionProperties(IPropertySet** properties) {
  return Serve(u"GdbWorkspace.get_ConnectionProperties",
               [&] { return MakePropertySet(workspace_->connection, properties); });
}

HRESULT WorkspaceView::get_WorkspaceFactory(IUnknown** factory) {
  return Serve(u"GdbWorkspace.get_WorkspaceFactory", [&] {
    RETURN_IF_NULL(factory, E_POINTER);
    // Bound to this model, the factory opens the same workspace again without reading a file.
    ComPtr<IUnknown> made = New<WorkspaceFactory, IUnknown>(workspace_);
    RETURN_IF_NULL(made, E_OUTOFMEMORY);
    return made.CopyTo(factory);
  });
}

HRESULT WorkspaceView::get_DatasetNames(taldDatasetType type, GdbEnumDatasetName** names) {
  return Serve(u"GdbWorkspace.get_DatasetNames", [&] {
    RETURN_IF_NULL(names, E_POINTER);
    std::vector<ComPtr<IUnknown>> items;
    for (Dataset* dataset : workspace_->top) {
      // taldDTAny takes every entry of `top`; any other value must equal the type of the dataset
      // exactly. No match still gives an enumeration, made from an empty vector.
      if (type == taldDTAny || dataset->type == type) items.push_back(MakeDatasetNameView(workspace_, dataset));
    }
    return MakeEnumeration<GdbEnumDatasetName>(workspace_, object_, std::move(items), names);
  });
}

HRESULT WorkspaceView::get_PathName(BSTR* path) {
  return Serve(u"GdbWorkspace.get_PathName", [&] { return Put(workspace_->path, path); });
}

// Two interfaces declare a get_Type. The pointer type of the argument tells the overloads apart,
// and each gives the fault plan its own call name, so one can fail without the other.
HRESULT WorkspaceView::get_Type(taldWorkspaceType* type) {
  return Serve(u"GdbWorkspace.get_Type", [&] { return Put(workspace_->type, type); });
}

HRESULT WorkspaceView::get_Name(BSTR* name) {
  return Serve(u"GdbDataset.get_Name", [&] { return Put(FilePart(workspace_->path), name); });
}

HRESULT WorkspaceView::get_FullName(IName** name) {
  return Serve(u"GdbDataset.get_FullName", [&] { return PutAs(MakeWorkspaceNameView(workspace_), name); });
}

HRESULT WorkspaceView::get_Type(taldDatasetType* type) {
  return Serve(u"GdbDataset.get_Type", [&] { return Put(taldDTContainer, type); });
}

HRESULT WorkspaceView::get_Subsets(GdbEnumDataset** subsets) {
  return Serve(u"GdbDataset.get_Subsets", [&] {
    RETURN_IF_NULL(subsets, E_POINTER);
    std::vector<ComPtr<IUnknown>> items;
    // Unlike get_DatasetNames, this takes no type and hands out the datasets themselves, not their
    // names.
    for (Dataset* dataset : workspace_->top) items.push_back(MakeDatasetView(workspace_, dataset));
    return MakeEnumeration<GdbEnumDataset>(workspace_, object_, std::move(items), subsets);
  });
}

HRESULT WorkspaceView::get_Workspace(IUnknown** workspace) {
  return Serve(u"GdbDataset.get_Workspace", [&] {
    RETURN_IF_NULL(workspace, E_POINTER);
    // Hands out this same object as its own workspace, where OpenWorkspace would make a second
    // view.
    return static_cast<GdbWorkspace*>(this)->QueryInterface(iid_of<IUnknown>, reinterpret_cast<void**>(workspace));
  });
}

HRESULT WorkspaceView::OpenDataset(taldDatasetType type, BSTR name, IUnknown** dataset) {
  return Serve(u"GdbDatasetOpener.OpenDataset", [&] {
    RETURN_IF_NULL(dataset, E_POINTER);
    *dataset = nullptr;
    // With taldDTAny the name alone decides; otherwise the type must fit as well.
    Dataset* found = type == taldDTAny ? workspace_->Find(View(name)) : workspace_->Find(View(name), type);
    // Not finding a dataset is S_FALSE with a null out pointer, which FAILED does not catch.
    // Callers must test for it, as DatasetName::Open does.
    if (!found) return S_FALSE;
    return MakeDatasetView(workspace_, found).CopyTo(dataset);
  });
}

HRESULT WorkspaceView::get_CurrentRelease(VARIANT_BOOL* current) {
  return Serve(u"GdbReleaseInfo.get_CurrentRelease", [&] { return Put(Bool(workspace_->release.current), current); });
}

HRESULT WorkspaceView::get_MajorVersion(LONG* version) {
  return Serve(u"GdbReleaseInfo.get_MajorVersion", [&] { return Put<LONG>(workspace_->release.major, version); });
}

HRESULT WorkspaceView::get_MinorVersion(LONG* version) {
  return Serve(u"GdbReleaseInfo.get_MinorVersion", [&] { return Put<LONG>(workspace_->release.minor, version); });
}

HRESULT WorkspaceView::get_BugfixVersion(LONG* version) {
  return Serve(u"GdbReleaseInfo.get_BugfixVersion", [&] { return Put<LONG>(workspace_->release.bugfix, version); });
}

HRESULT WorkspaceView::get_Domains(GdbEnumObject** domains) {
  return Serve(u"GdbWorkspaceDomains.get_Domains", [&] {
    RETURN_IF_NULL(domains, E_POINTER);
    std::vector<ComPtr<IUnknown>> items;
    for (const Domain& domain : workspace_->domains) {
      ComPtr<IUnknown> made;
      // One domain that cannot be made fails the whole call, so the caller never gets a shortened
      // list.
      RETURN_IF_FAILED(MakeDomain(domain, made));
      items.push_back(made);
    }
    return MakeEnumeration<GdbEnumObject>(workspace_, object_, std::move(items), domains);
  });
}

HRESULT WorkspaceView::QualifyTableName(BSTR database, BSTR owner, BSTR table, BSTR* full_name) {
  return Serve(u"GdbSQLSyntax.QualifyTableName", [&] {
    Text joined;
    for (BSTR part : {database, owner}) {
      // An empty part is skipped together with its delimiter. With '.', no database, owner "own"
      // and table "tab" give "own.tab", not ".own.tab".
      if (View(part).empty()) continue;
      joined.append(View(part));
      joined.push_back(workspace_->delimiter);
    }
    joined.append(View(table));
    return Put(joined, full_name);
  });
}

HRESULT WorkspaceView::ParseTableName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table) {
  return Serve(u"GdbSQLSyntax.ParseTableName", [&] {
    // The table is the last part: "tab" alone leaves database and owner empty, and a name of four
    // parts is E_INVALIDARG.
    return PutParts(Split(View(full_name), workspace_->delimiter), {database, owner, table});
  });
}

HRESULT WorkspaceView::ParseColumnName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table, BSTR* column) {
  return Serve(u"GdbSQLSyntax.ParseColumnName", [&] {
    // Here the last part is the column, so "tab.col" fills table and column, while the same text
    // in ParseTableName would be read as owner and table.
    return PutParts(Split(View(full_name), workspace_->delimiter), {database, owner, table, column});
  });
}

HRESULT WorkspaceView::GetMetadata(LONG, BSTR, IPropertySet** metadata) {
  // The kind and the file name play no part; the answer holds the same pairs as get_Metadata.
  return Serve(u"WorkspaceMetadataSource.GetMetadata", [&] { return MakePropertySet(workspace_->metadata, metadata); });
}

HRESULT WorkspaceView::OpenDatasetByID(const GUID* id, IUnknown** dataset) {
  return Serve(u"GdbDatasetsByID.OpenDatasetByID", [&] {
    RETURN_IF_NULL(id, E_POINTER);
    // No identifier is looked up: with both pointers given, the caller gets null and S_FALSE.
    return Put<IUnknown*>(nullptr, dataset) == S_OK ? S_FALSE : E_POINTER;
  });
}

HRESULT WorkspaceView::get_Metadata(IPropertySet** metadata) {
  return Serve(u"IMetadata.get_Metadata", [&] { return MakePropertySet(workspace_->metadata, metadata); });
}

HRESULT WorkspaceView::get_ExtensionCount(LONG, LONG, LONG* count) {
  return Serve(u"WorkspaceExtensionManager.get_ExtensionCount",
               [&] { return Put(static_cast<LONG>(workspace_->extensions.size()), count); });
}

// Served for the extension handed out, so that a test sees which extensions were loaded and can fail one.
HRESULT WorkspaceView::get_Extension(LONG index, LONG, LONG, IUnknown** extension) {
  const bool listed = index >= 0 && static_cast<size_t>(index) < workspace_->extensions.size();
  Extension* listed_extension = listed ? &workspace_->extensions[static_cast<size_t>(index)] : nullptr;
  // Serve would pass object_, so its two steps are written out here to pass the extension's name
  // instead. An index out of range goes through the plan under the workspace's name and then ends
  // in E_INVALIDARG.
  RETURN_IF_FAILED(workspace_->faults.Enter(u"WorkspaceExtensionManager.get_Extension",
                                            listed_extension ? std::u16string_view(listed_extension->name) : object_));
  return Barrier([&] {
    RETURN_IF_NULL(extension, E_POINTER);
    *extension = nullptr;
    if (!listed_extension) return E_INVALIDARG;
    return MakeExtensionView(workspace_, listed_extension).CopyTo(extension);
  });
}

HRESULT WorkspaceView::FindExtension(IUID* id, IUnknown** extension) {
  return Serve(u"WorkspaceExtensionFinder.FindExtension", [&] {
    RETURN_IF_NULL(id, E_POINTER);
    RETURN_IF_NULL(extension, E_POINTER);
    *extension = nullptr;
    VARIANT value;
    ::VariantInit(&value);
    RETURN_IF_FAILED(id->get_Value(&value));
    // Adopt takes over the string inside the variant, so clearing the variant as well would free
    // it twice. Only the other kinds of value are cleared.
    const BString text = value.vt == VT_BSTR ? BString::Adopt(value.bstrVal) : BString();
    if (value.vt != VT_BSTR) ::VariantClear(&value);
    for (Extension& candidate : workspace_->extensions) {
      // Identifiers are compared without regard to case, and the first match in list order wins.
      if (text.CompareNoCase(candidate.id) == 0) return MakeExtensionView(workspace_, &candidate).CopyTo(extension);
    }
    return S_FALSE;
  });
}

}  // namespace tald::gdb
