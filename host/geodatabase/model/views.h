// The COM objects of the in-memory geodatabase. Each is a view: it keeps the shared model and the part it speaks
// for, reads the model at every call, and is made afresh whenever another object hands it out.
//
// A dataset is one class for every kind; the kind decides which of its interfaces it answers (see
// KindAnswers in dataset_view.cpp), so that a table is never taken for a feature class.
#pragma once

#include "host/geodatabase/model/builder.h"
#include "host/geodatabase/model/view_support.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"

namespace tald::gdb {

ComPtr<IUnknown> MakeDatasetView(const std::shared_ptr<Workspace>& workspace, Dataset* dataset);
ComPtr<IUnknown> MakeDatasetNameView(const std::shared_ptr<Workspace>& workspace, Dataset* dataset);
ComPtr<IUnknown> MakeWorkspaceNameView(const std::shared_ptr<Workspace>& workspace);

class WorkspaceView : public ModelView,
                      public GdbWorkspace,
                      public GdbDataset,
                      public GdbDatasetOpener,
                      public GdbReleaseInfo,
                      public GdbWorkspaceDomains,
                      public GdbSQLSyntax,
                      public WorkspaceMetadataSource,
                      public WorkspaceExtensionManager,
                      public WorkspaceExtensionFinder,
                      public GdbDatasetsByID,
                      public IMetadata {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryWorkspace";
  using Interfaces =
      Answers<GdbWorkspace, GdbDataset, GdbDatasetOpener, GdbReleaseInfo, GdbWorkspaceDomains, GdbSQLSyntax,
              WorkspaceMetadataSource, WorkspaceExtensionManager, WorkspaceExtensionFinder, GdbDatasetsByID, IMetadata>;

  explicit WorkspaceView(const std::shared_ptr<Workspace>& workspace);
  HRESULT ScreenInterface(REFIID riid, void** out);

  // GdbWorkspace
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override;
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) override;
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DatasetNames(taldDatasetType type, GdbEnumDatasetName** names) override;
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) override;
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override;
  // GdbDataset: the workspace as the container of its datasets.
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_FullName(IName** name) override;
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override;
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Subsets(GdbEnumDataset** subsets) override;
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) override;
  // GdbDatasetOpener
  HRESULT STDMETHODCALLTYPE OpenDataset(taldDatasetType type, BSTR name, IUnknown** dataset) override;
  // GdbReleaseInfo
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_CurrentRelease(VARIANT_BOOL* current) override;
  HRESULT STDMETHODCALLTYPE get_MajorVersion(LONG* version) override;
  HRESULT STDMETHODCALLTYPE get_MinorVersion(LONG* version) override;
  HRESULT STDMETHODCALLTYPE get_BugfixVersion(LONG* version) override;
  // GdbWorkspaceDomains
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Domains(GdbEnumObject** domains) override;
  // GdbSQLSyntax
  HRESULT STDMETHODCALLTYPE QualifyTableName(BSTR database, BSTR owner, BSTR table, BSTR* full_name) override;
  HRESULT STDMETHODCALLTYPE ParseTableName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table) override;
  HRESULT STDMETHODCALLTYPE ParseColumnName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table,
                                            BSTR* column) override;
  // WorkspaceMetadataSource
  HRESULT STDMETHODCALLTYPE GetMetadata(LONG kind, BSTR file_name, IPropertySet** metadata) override;
  // WorkspaceExtensionManager
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ExtensionCount(LONG selection, LONG flags, LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Extension(LONG index, LONG selection, LONG flags, IUnknown** extension) override;
  // WorkspaceExtensionFinder
  HRESULT STDMETHODCALLTYPE FindExtension(IUID* id, IUnknown** extension) override;
  // GdbDatasetsByID
  HRESULT STDMETHODCALLTYPE OpenDatasetByID(const GUID* id, IUnknown** dataset) override;
  // IMetadata
  HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) override;
  HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction, LONG) override { return E_NOTIMPL; }
};

// Opens workspaces. The factory a workspace or its name hands out opens that workspace, whatever the connection
// says; one created by its class identifier reads a JSON schema file each time, named by the connection
// property "DATABASE" or given to OpenFromFile.
class WorkspaceFactory : public GdbWorkspaceFactory, public GdbWorkspaceFileFactory {
 public:
  static constexpr CLSID kClsid = CLSID_InMemoryWorkspaceFactory;
  static constexpr const char16_t* kClassName = u"InMemoryWorkspaceFactory";
  using Interfaces = Answers<GdbWorkspaceFactory, GdbWorkspaceFileFactory>;

  WorkspaceFactory() = default;
  explicit WorkspaceFactory(std::shared_ptr<Workspace> bound) : bound_(std::move(bound)) {}

  HRESULT STDMETHODCALLTYPE Open(IPropertySet* connection, LONG window, IUnknown** workspace) override;
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClassID(IUID** clsid) override;

  HRESULT STDMETHODCALLTYPE OpenFromFile(BSTR file_name, LONG window, IUnknown** workspace) override;

 private:
  std::shared_ptr<Workspace> bound_;
};

}  // namespace tald::gdb
