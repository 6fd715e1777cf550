// WorkspaceDefinition: a workspace to be created or exchanged as a whole: its type and release, its
// domains, sequences and dataset definitions, its metadata and, for a replica, the replica. It lives
// in memory and in XML only; its arrays are shared with the caller, not copied.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/persistence.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"

namespace tald {

class WorkspaceDefinition : public IWorkspaceDefinition2, public IXMLSerialize, public IMetadata {
 public:
  static constexpr const CLSID& kClsid = CLSID_WorkspaceDefinition;
  static constexpr const char16_t* kClassName = u"WorkspaceDefinition";
  using Interfaces = Answers<IWorkspaceDefinition, IWorkspaceDefinition2, IXMLSerialize, IMetadata>;

  WorkspaceDefinition();

  // Any value is kept; one without a text is written as a file-system workspace.
  HRESULT STDMETHODCALLTYPE get_WorkspaceType(taldWorkspaceType* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE put_WorkspaceType(taldWorkspaceType type) override { return Store(type, type_); }
  HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) override { return HandOut(version_, version); }
  HRESULT STDMETHODCALLTYPE put_Version(BSTR version) override {
    RETURN_IF_NULL(version, E_POINTER);
    return Store(version, version_);
  }
  HRESULT STDMETHODCALLTYPE get_Domains(IArray** domains) override { return HandOut(domains_, domains); }
  HRESULT STDMETHODCALLTYPE putref_Domains(IArray* domains) override { return Share(domains, domains_); }
  HRESULT STDMETHODCALLTYPE get_DatasetDefinitions(IArray** elements) override { return HandOut(datasets_, elements); }
  HRESULT STDMETHODCALLTYPE putref_DatasetDefinitions(IArray* elements) override { return Share(elements, datasets_); }
  HRESULT STDMETHODCALLTYPE putref_Replica(IGPReplica* replica) override { return Share(replica, replica_); }
  HRESULT STDMETHODCALLTYPE get_Replica(IGPReplica** replica) override { return HandOut(replica_, replica); }
  HRESULT STDMETHODCALLTYPE get_Sequences(IArray** sequences) override { return HandOut(sequences_, sequences); }
  HRESULT STDMETHODCALLTYPE putref_Sequences(IArray* sequences) override { return Share(sequences, sequences_); }

  HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) override;
  HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet* metadata) override;
  HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction, LONG) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  template <class I>
  static HRESULT Share(I* object, ComPtr<I>& field) {
    RETURN_IF_NULL(object, E_POINTER);
    return Store(object, field);
  }

  taldWorkspaceType type_ = taldFileSystemWorkspace;
  BString version_;
  ComPtr<IArray> datasets_;
  ComPtr<IArray> domains_;
  ComPtr<IXmlPropertySet> metadata_;
  ComPtr<IGPReplica> replica_;
  ComPtr<IArray> sequences_;
};

}  // namespace tald
