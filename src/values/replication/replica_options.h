// GPReplicaOptions: how a replica between a parent and a child geodatabase is made: who sends first, the
// access type, each side's reconcile policy, the connections and the later flags, and four values that only
// live while the replica is made. The properties added after the first release do not mark it changed.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/persist_stream.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"

namespace tald {

class GPReplicaOptions : public IGPReplicaOptions2,
                         public IGPReplicaOptionsImpl,
                         public PersistStream<GPReplicaOptions>,
                         public XmlSerializable<GPReplicaOptions>,
                         public DocumentVersionSupport<taldMorvelVersion92>,
                         public XmlVersionSupport<c_xml_ns_tald_92> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPReplicaOptions;
  static constexpr const char16_t* kClassName = u"GPReplicaOptions";
  static inline const BSTR kXmlType = u"GPReplicaOptions"_bstr;
  static constexpr bool kXmlInDocumentNamespace = true;
  using Interfaces = Answers<IGPReplicaOptions, IGPReplicaOptions2, IXMLSerialize, IPersist, IPersistStream,
                             IDocumentVersionSupport, IXMLVersionSupport, IGPReplicaOptionsImpl>;
  // The connections from stream version 2 on, the later flags from 3 on.
  static constexpr int16_t kSaveVersions[] = {-1, -1, 2, 2, 3};

  HRESULT STDMETHODCALLTYPE put_IsChildFirstSender(VARIANT_BOOL v) override {
    return Store(v, child_first_sender_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_IsChildFirstSender(VARIANT_BOOL* v) override { return HandOut(child_first_sender_, v); }
  HRESULT STDMETHODCALLTYPE put_AccessType(taldReplicaAccessType v) override { return Store(v, access_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_AccessType(taldReplicaAccessType* v) override { return HandOut(access_, v); }
  HRESULT STDMETHODCALLTYPE put_ChildReconcilePolicy(taldReconcilePolicyType v) override {
    return Store(v, child_policy_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ChildReconcilePolicy(taldReconcilePolicyType* v) override {
    return HandOut(child_policy_, v);
  }
  HRESULT STDMETHODCALLTYPE put_ParentReconcilePolicy(taldReconcilePolicyType v) override {
    return Store(v, parent_policy_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ParentReconcilePolicy(taldReconcilePolicyType* v) override {
    return HandOut(parent_policy_, v);
  }
  HRESULT STDMETHODCALLTYPE put_RegisterReplicaOnly(VARIANT_BOOL v) override {
    return Store(v, register_only_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_RegisterReplicaOnly(VARIANT_BOOL* v) override { return HandOut(register_only_, v); }
  HRESULT STDMETHODCALLTYPE put_ChildConnectionString(BSTR v) override { return Store(v, child_connection_); }
  HRESULT STDMETHODCALLTYPE get_ChildConnectionString(BSTR* v) override { return HandOut(child_connection_, v); }
  HRESULT STDMETHODCALLTYPE put_ParentConnectionString(BSTR v) override { return Store(v, parent_connection_); }
  HRESULT STDMETHODCALLTYPE get_ParentConnectionString(BSTR* v) override { return HandOut(parent_connection_, v); }
  HRESULT STDMETHODCALLTYPE put_UseArchiving(VARIANT_BOOL v) override { return Store(v, use_archiving_); }
  HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* v) override { return HandOut(use_archiving_, v); }
  HRESULT STDMETHODCALLTYPE put_IncludeMapLayers(VARIANT_BOOL v) override { return Store(v, map_layers_); }
  HRESULT STDMETHODCALLTYPE get_IncludeMapLayers(VARIANT_BOOL* v) override { return HandOut(map_layers_, v); }
  HRESULT STDMETHODCALLTYPE put_ReturnAllExpandedDatasets(VARIANT_BOOL v) override {
    return Store(v, expanded_datasets_);
  }
  HRESULT STDMETHODCALLTYPE get_ReturnAllExpandedDatasets(VARIANT_BOOL* v) override {
    return HandOut(expanded_datasets_, v);
  }
  HRESULT STDMETHODCALLTYPE put_ResolveDatasetNameConflicts(VARIANT_BOOL v) override {
    return Store(v, name_conflicts_);
  }
  HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* v) override {
    return HandOut(name_conflicts_, v);
  }

  HRESULT STDMETHODCALLTYPE put_RuntimeFlag(VARIANT_BOOL v) override { return Store(v, runtime_flag_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeFlag(VARIANT_BOOL* v) override { return HandOut(runtime_flag_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeValue(LONG v) override { return Store(v, runtime_value_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeValue(LONG* v) override { return HandOut(runtime_value_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeValue2(LONG v) override { return Store(v, runtime_value2_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeValue2(LONG* v) override { return HandOut(runtime_value2_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeFlag2(VARIANT_BOOL v) override { return Store(v, runtime_flag2_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeFlag2(VARIANT_BOOL* v) override { return HandOut(runtime_flag2_, v); }

  HRESULT Fields(auto&& stream) {
    return stream.Field(child_first_sender_)
        .Field(access_)
        .Field(child_policy_)
        .Field(parent_policy_)
        .Field(register_only_)
        .Since(2)
        .Field(child_connection_)
        .Field(parent_connection_)
        .Since(3)
        .Field(use_archiving_)
        .Field(map_layers_)
        .Field(name_conflicts_)
        .Field(expanded_datasets_)
        .Result();
  }

  HRESULT Elements(auto&& xml) {
    using replication_texts::kOptionsReconcilePolicy;
    return xml.Optional(u"IsChildFirstSender"_bstr, child_first_sender_)
        .Optional(u"AccessType"_bstr, XmlEnum{access_, replication_texts::kReplicaAccessType, kLenient})
        .Optional(u"ChildReconcilePolicy"_bstr, XmlEnum{child_policy_, kOptionsReconcilePolicy, kLenient})
        .Optional(u"ParentReconcilePolicy"_bstr, XmlEnum{parent_policy_, kOptionsReconcilePolicy, kLenient})
        .Optional(u"RegisterReplicaOnly"_bstr, register_only_)
        .WhenSet(u"ChildConnectionString"_bstr, child_connection_)
        .WhenSet(u"ParentConnectionString"_bstr, parent_connection_)
        .Optional(u"UseArchiving"_bstr, use_archiving_)
        .Optional(u"IncludeMapLayers"_bstr, map_layers_)
        .Optional(u"ResolveDatasetNameConflicts"_bstr, name_conflicts_)
        .Optional(u"ReturnAllExpandedDatasets"_bstr, expanded_datasets_)
        .Result();
  }

 private:
  VARIANT_BOOL child_first_sender_ = VARIANT_TRUE;
  taldReplicaAccessType access_ = taldReplicaAccessNone;
  taldReconcilePolicyType child_policy_ = taldReplicaResolveConflictsNone;
  taldReconcilePolicyType parent_policy_ = taldReplicaResolveConflictsNone;
  VARIANT_BOOL register_only_ = VARIANT_FALSE;
  BString child_connection_;
  BString parent_connection_;
  VARIANT_BOOL use_archiving_ = VARIANT_FALSE;
  VARIANT_BOOL map_layers_ = VARIANT_FALSE;
  VARIANT_BOOL expanded_datasets_ = VARIANT_FALSE;
  VARIANT_BOOL name_conflicts_ = VARIANT_FALSE;

  VARIANT_BOOL runtime_flag_ = VARIANT_FALSE;
  LONG runtime_value_ = 2;
  LONG runtime_value2_ = 0;
  VARIANT_BOOL runtime_flag2_ = VARIANT_FALSE;
};

}  // namespace tald
