// GPReplica: one geodatabase replica: identity, role and access, the generations exchanged with its sibling,
// state and reconcile policy, the flags and dates of later releases, feature-service settings and the
// replica's description. The target type, geo transformations and sync data options are the description's.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

struct GdbReplica2;

namespace tald {

class GPReplica : public ValueRoot<GPReplica>,
                  public IGPReplica3,
                  public DocumentVersionSupport<taldMorvelVersion92>,
                  public XmlVersionSupport<c_xml_ns_tald_92>,
                  public ISyncDataOptionsImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPReplica;
  static constexpr const char16_t* kClassName = u"GPReplica";
  using Interfaces = Answers<IGPValue, IGPReplica, IGPReplica2, IGPReplica3, IXMLSerialize, IPersistStream, IPersist,
                             IDocumentVersionSupport, IXMLVersionSupport, ISyncDataOptionsImpl>;
  static constexpr int16_t kSaveVersions[] = {-1, -1, 1, 1, 2, 2, 2, 3, 4};

  // Copies a live replica's values straight into the fields, so nothing marks this value changed.
  HRESULT STDMETHODCALLTYPE InitFromReplica(IUnknown* replica) override {
    return Barrier([&] { return CopyReplica(replica); });
  }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR v) override { return Store(v, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* v) override { return HandOut(name_, v); }
  HRESULT STDMETHODCALLTYPE put_ID(LONG v) override { return StoreId(v, id_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ID(LONG* v) override { return HandOut(id_, v); }
  HRESULT STDMETHODCALLTYPE put_GUID(BSTR v) override { return Store(v, guid_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_GUID(BSTR* v) override { return HandOut(guid_, v); }
  HRESULT STDMETHODCALLTYPE put_Role(taldReplicaRole v) override { return Store(v, role_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Role(taldReplicaRole* v) override { return HandOut(role_, v); }
  HRESULT STDMETHODCALLTYPE put_AccessType(taldReplicaAccessType v) override { return Store(v, access_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_AccessType(taldReplicaAccessType* v) override { return HandOut(access_, v); }
  // A date only.
  HRESULT STDMETHODCALLTYPE put_CreationDate(VARIANT v) override {
    if (!IsDate(v.vt)) return E_INVALIDARG;
    return StoreVariant(v, creation_, true);
  }
  HRESULT STDMETHODCALLTYPE get_CreationDate(VARIANT* v) override { return creation_.CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaVersion(BSTR v) override {
    RETURN_IF_NULL(v, E_POINTER);
    return Store(v, version_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaVersion(BSTR* v) override { return HandOut(version_, v); }
  HRESULT STDMETHODCALLTYPE put_MyGenerationNumber(LONG v) override { return Store(v, my_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_MyGenerationNumber(LONG* v) override { return HandOut(my_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_SibGenerationNumber(LONG v) override { return Store(v, sib_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SibGenerationNumber(LONG* v) override { return HandOut(sib_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_SibMyGenerationNumber(LONG v) override { return Store(v, sib_my_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SibMyGenerationNumber(LONG* v) override { return HandOut(sib_my_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaState(taldReplicaState v) override { return Store(v, state_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaState(taldReplicaState* v) override { return HandOut(state_, v); }
  HRESULT STDMETHODCALLTYPE put_SibConnectionString(BSTR v) override { return Store(v, sib_connection_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SibConnectionString(BSTR* v) override { return HandOut(sib_connection_, v); }
  HRESULT STDMETHODCALLTYPE putref_Description(IGPReplicaDescription* v) override {
    return Store(v, description_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_Description(IGPReplicaDescription** v) override { return HandOut(description_, v); }
  HRESULT STDMETHODCALLTYPE put_ReconcilePolicy(taldReconcilePolicyType v) override {
    return Store(v, policy_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ReconcilePolicy(taldReconcilePolicyType* v) override { return HandOut(policy_, v); }
  HRESULT STDMETHODCALLTYPE put_HasConflicts(VARIANT_BOOL v) override { return Store(v, has_conflicts_); }
  HRESULT STDMETHODCALLTYPE get_HasConflicts(VARIANT_BOOL* v) override { return HandOut(has_conflicts_, v); }
  HRESULT STDMETHODCALLTYPE put_UseArchiving(VARIANT_BOOL v) override { return Store(v, use_archiving_); }
  HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* v) override { return HandOut(use_archiving_, v); }
  HRESULT STDMETHODCALLTYPE get_MyTime(VARIANT* v) override { return times_[0].CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_MyTime(VARIANT v) override { return StoreVariant(v, times_[0], false); }
  HRESULT STDMETHODCALLTYPE get_SibTime(VARIANT* v) override { return times_[1].CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_SibTime(VARIANT v) override { return StoreVariant(v, times_[1], false); }
  HRESULT STDMETHODCALLTYPE get_SibMyTime(VARIANT* v) override { return times_[2].CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_SibMyTime(VARIANT v) override { return StoreVariant(v, times_[2], false); }

  HRESULT STDMETHODCALLTYPE put_InTransportFile(VARIANT_BOOL v) override { return Store(v, in_transport_file_); }
  HRESULT STDMETHODCALLTYPE get_InTransportFile(VARIANT_BOOL* v) override { return HandOut(in_transport_file_, v); }
  HRESULT STDMETHODCALLTYPE put_ResolveDatasetNameConflicts(VARIANT_BOOL v) override {
    return Store(v, name_conflicts_);
  }
  HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* v) override {
    return HandOut(name_conflicts_, v);
  }
  HRESULT STDMETHODCALLTYPE put_CreationDateUTC(VARIANT v) override { return StoreVariant(v, creation_utc_, true); }
  HRESULT STDMETHODCALLTYPE get_CreationDateUTC(VARIANT* v) override { return creation_utc_.CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_LastSyncDate(VARIANT v) override { return StoreVariant(v, last_sync_, true); }
  HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* v) override { return last_sync_.CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_ServiceName(BSTR v) override { return Store(v, service_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* v) override { return HandOut(service_, v); }
  HRESULT STDMETHODCALLTYPE put_OwnerName(BSTR v) override { return Store(v, owner_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_OwnerName(BSTR* v) override { return HandOut(owner_, v); }
  HRESULT STDMETHODCALLTYPE put_ReturnAttachments(VARIANT_BOOL v) override { return Store(v, attachments_); }
  HRESULT STDMETHODCALLTYPE get_ReturnAttachments(VARIANT_BOOL* v) override { return HandOut(attachments_, v); }
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* v) override {
    return Store(v, spatial_reference_);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** v) override {
    return HandOut(spatial_reference_, v);
  }
  HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection v) override {
    return Store(v, attachments_direction_);
  }
  HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* v) override {
    return HandOut(attachments_direction_, v);
  }

  HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType v) override {
    return Forward<IGPReplicaDescriptionImpl>([&](auto* d) { return d->put_TargetType(v); });
  }
  HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* v) override {
    return Forward<IGPReplicaDescriptionImpl>([&](auto* d) { return d->get_TargetType(v); });
  }
  HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG v) override { return Store(v, server_sib_gen_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* v) override { return HandOut(server_sib_gen_, v); }
  HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* v) override {
    return Forward<IGPReplicaDescriptionImpl>([&](auto* d) { return d->putref_GeoTransformations(v); });
  }
  HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** v) override {
    RETURN_IF_NULL(v, E_POINTER);
    return Forward<IGPReplicaDescriptionImpl>([&](auto* d) { return d->get_GeoTransformations(v); });
  }
  HRESULT STDMETHODCALLTYPE get_ReservedValue(LONG* v) override { return HandOut(LONG{0}, v); }

  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG v) override {
    return Forward<ISyncDataOptionsImpl>([&](auto* d) { return d->put_SyncDataOptions(v); });
  }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* v) override {
    RETURN_IF_NULL(v, E_POINTER);
    return Forward<ISyncDataOptionsImpl>([&](auto* d) { return d->get_SyncDataOptions(v); });
  }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Write(d); });
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Read(d); });
  }

  // A stream older than version 4 leaves the server's sibling generation unset.
  HRESULT Fields(auto&& stream) {
    constexpr bool kReading = std::is_same_v<std::remove_cvref_t<decltype(stream)>, StreamReader>;
    stream.Field(id_).Field(name_).Field(version_).Field(guid_).Field(sib_connection_).Field(creation_).Field(role_);
    stream.Field(description_).Field(my_gen_).Field(sib_gen_).Field(sib_my_gen_).Field(state_).Field(policy_);
    stream.Field(access_).Field(has_conflicts_);
    stream.Since(2).Field(times_[0]).Field(times_[1]).Field(times_[2]);
    stream.Field(use_archiving_).Field(in_transport_file_).Field(name_conflicts_);
    stream.Since(3).Field(creation_utc_).Field(last_sync_).Field(service_).Field(owner_).Field(attachments_);
    stream.Field(spatial_reference_).Field(attachments_direction_);
    if constexpr (kReading) {
      if (FAILED(stream.Result())) return stream.Result();
      server_sib_gen_ = -1;
    }
    return stream.Since(4).Field(server_sib_gen_).Result();
  }

 private:
  static bool IsDate(VARTYPE type) { return type == VT_DATE || type == VT_R8; }
  // A date and a double share their bytes.
  static double DateValue(const Variant& date) { return IsDate(date.type()) ? date.get().dblVal : 0.0; }

  HRESULT StoreVariant(const VARIANT& value, Variant& field, bool marks) {
    RETURN_IF_FAILED(tald::StoreVariant(value, field));
    if (marks) dirty_ = true;
    return S_OK;
  }
  template <class I>
  HRESULT Forward(auto&& call) {
    ComPtr<I> target = QueryOf<I>(description_.get());
    RETURN_IF_NULL(target, E_POINTER);
    return call(target.get());
  }

  HRESULT Write(IXMLSerializeData* data);
  HRESULT Read(IXMLSerializeData* data);
  HRESULT CopyReplica(IUnknown* replica);
  HRESULT CopyReplicaSettings(GdbReplica2* replica);

  BString name_;
  LONG id_ = -1;
  BString guid_;
  taldReplicaRole role_ = taldReplicaRoleParent;
  taldReplicaAccessType access_ = taldReplicaAccessNone;
  Variant creation_ = Variant::Null();
  BString version_;
  LONG my_gen_ = 0;
  LONG sib_gen_ = 0;
  LONG sib_my_gen_ = 0;
  taldReplicaState state_ = taldReplicaStateReadyToSend;
  BString sib_connection_;
  ComPtr<IGPReplicaDescription> description_;
  taldReconcilePolicyType policy_ = taldReplicaResolveConflictsNone;
  VARIANT_BOOL has_conflicts_ = VARIANT_FALSE;
  VARIANT_BOOL use_archiving_ = VARIANT_FALSE;
  Variant times_[3] = {Variant::Null(), Variant::Null(), Variant::Null()};  // mine, the sibling's, its view of mine
  VARIANT_BOOL in_transport_file_ = VARIANT_FALSE;
  VARIANT_BOOL name_conflicts_ = VARIANT_FALSE;
  Variant creation_utc_ = Variant::Null();
  Variant last_sync_ = Variant::Null();
  BString service_;
  BString owner_;
  VARIANT_BOOL attachments_ = VARIANT_FALSE;
  ComPtr<ISpatialReference> spatial_reference_;
  taldAttachmentsSyncDirection attachments_direction_ = taldAttachmentsSyncDirectionUnset;
  LONGLONG server_sib_gen_ = -1;
};

}  // namespace tald
