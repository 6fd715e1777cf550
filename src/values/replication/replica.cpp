/*
 * Fills a replica from a live geodatabase replica and moves it to and from XML. CopyReplica takes
 * the plain properties through two host interfaces, leaves archiving to CopyReplicaSettings, then
 * builds a new description and completes it with CopyDescriptionSettings. Write and Read keep
 * separate element lists over the same members, because writing depends on the document's version
 * and on which dates are held, while reading takes whatever is present. Copying and reading work
 * directly on the members, so a failure partway leaves the earlier ones already changed.
 */
#include "values/replication/replica.h"

#include "kvcore/create.h"
#include "varnholt/geodatabase.h"

namespace tald {

namespace {
namespace texts = replication_texts;

// True for VT_NULL alone. A VT_EMPTY value is not null here, so in Write it counts as a time that
// is held.
bool IsNull(const Variant& value) { return value.type() == VT_NULL; }

// A replica's codes 1 and 4 are those of a parent.
taldReplicaRole RoleOfKind(LONG kind) { return kind == 1 || kind == 4 ? taldReplicaRoleParent : taldReplicaRoleChild; }

// What the live description adds to the converted one, given through the converted one's own operations.
HRESULT CopyDescriptionSettings(IUnknown* own, GdbReplica2* second, IGPReplicaDescription* description) {
  // All four interfaces are fetched and checked before the first put, so a missing one leaves the
  // converted description as Init made it.
  const ComPtr<GdbReplicaDescriptionDetail> detail = QueryOf<GdbReplicaDescriptionDetail>(own);
  const ComPtr<IGPReplicaDescription2> converted = QueryOf<IGPReplicaDescription2>(description);
  const ComPtr<IGPReplicaDescriptionImpl> impl = QueryOf<IGPReplicaDescriptionImpl>(description);
  const ComPtr<ISyncDataOptionsImpl> options = QueryOf<ISyncDataOptionsImpl>(description);
  if (!detail || !converted || !impl || !options) return E_NOINTERFACE;
  VARIANT_BOOL ignore = VARIANT_FALSE;
  RETURN_IF_FAILED(detail->get_IgnoreWhereClauseForDeletes(&ignore));
  RETURN_IF_FAILED(converted->put_IgnoreWhereClauseForDeletes(ignore));
  RETURN_IF_FAILED(detail->get_IgnoreEditsOutsideFilterForUpdates(&ignore));
  RETURN_IF_FAILED(converted->put_IgnoreEditsOutsideFilterForUpdates(ignore));
  // The host gives these two as plain LONGs, while the converted description takes enumerations,
  // hence the casts.
  LONG target = 0, direction = 0;
  RETURN_IF_FAILED(detail->get_TargetType(&target));
  RETURN_IF_FAILED(impl->put_TargetType(static_cast<taldReplicaTargetType>(target)));
  RETURN_IF_FAILED(second->get_Direction(&direction));
  RETURN_IF_FAILED(impl->put_Direction(static_cast<taldSyncDirection>(direction)));
  // Sync options are the one part that the live description may lack. Without the interface, the
  // converted description keeps the options it has and the copy goes on.
  if (const ComPtr<ISyncDataOptionsImpl> own_options = QueryOf<ISyncDataOptionsImpl>(own)) {
    LONGLONG flags = 0;
    RETURN_IF_FAILED(own_options->get_SyncDataOptions(&flags));
    RETURN_IF_FAILED(options->put_SyncDataOptions(flags));
  }
  ComPtr<IGeoTransformations> transformations;
  RETURN_IF_FAILED(detail->get_GeoTransformations(transformations.put()));
  return impl->putref_GeoTransformations(transformations.get());
}
}  // namespace

HRESULT GPReplica::CopyReplica(IUnknown* replica_object) {
  RETURN_IF_NULL(replica_object, E_POINTER);
  // Both interfaces are needed and are checked before any member is written, so an unsuitable
  // object leaves this replica untouched.
  const ComPtr<GdbReplica> replica = QueryOf<GdbReplica>(replica_object);
  const ComPtr<GdbReplica2> second = QueryOf<GdbReplica2>(replica_object);
  RETURN_IF_NULL(replica, E_NOINTERFACE);
  RETURN_IF_NULL(second, E_NOINTERFACE);

  // The host hands out its codes as LONGs; each goes through a local and reaches its typed member
  // only once its getter has succeeded.
  LONG kind = 0, access = 0, state = 0, policy = 0;
  DATE created = 0;
  RETURN_IF_FAILED(replica->get_Name(&name_));
  RETURN_IF_FAILED(replica->get_ID(&id_));
  RETURN_IF_FAILED(replica->get_GUID(&guid_));
  RETURN_IF_FAILED(replica->get_Kind(&kind));
  // The role is derived from the kind and not read: kind 4 gives a parent, kind 2 a child.
  role_ = RoleOfKind(kind);
  RETURN_IF_FAILED(replica->get_AccessType(&access));
  access_ = static_cast<taldReplicaAccessType>(access);
  RETURN_IF_FAILED(replica->get_CreationDate(&created));
  // Held as VT_R8 and not VT_DATE, the same form that Read passes to put_CreationDate.
  creation_ = Variant(created, VT_R8);
  RETURN_IF_FAILED(replica->get_Version(&version_));
  RETURN_IF_FAILED(replica->get_MyGenerationNumber(&my_gen_));
  RETURN_IF_FAILED(replica->get_SibGenerationNumber(&sib_gen_));
  RETURN_IF_FAILED(replica->get_SibMyGenerationNumber(&sib_my_gen_));
  RETURN_IF_FAILED(replica->get_State(&state));
  state_ = static_cast<taldReplicaState>(state);
  RETURN_IF_FAILED(replica->get_ReconcilePolicy(&policy));
  policy_ = static_cast<taldReconcilePolicyType>(policy);
  RETURN_IF_FAILED(replica->get_HasConflicts(&has_conflicts_));

  RETURN_IF_FAILED(CopyReplicaSettings(second.get()));
  RETURN_IF_FAILED(replica->get_SibConnectionString(&sib_connection_));
  RETURN_IF_FAILED(second->get_CreationDateUTC(creation_utc_.Out()));
  RETURN_IF_FAILED(second->get_LastSyncDate(last_sync_.Out()));
  RETURN_IF_FAILED(second->get_ServiceName(&service_));
  RETURN_IF_FAILED(second->get_OwnerName(&owner_));
  RETURN_IF_FAILED(second->get_ReturnAttachments(&attachments_));
  RETURN_IF_FAILED(second->get_SpatialReference(spatial_reference_.put()));
  LONG attachments_direction = 0;
  RETURN_IF_FAILED(second->get_AttachmentsSyncDirection(&attachments_direction));
  attachments_direction_ = static_cast<taldAttachmentsSyncDirection>(attachments_direction);
  RETURN_IF_FAILED(second->get_ReplicaServerSibGen(&server_sib_gen_));

  // The replica's description and datasets; the old description stays when they cannot be converted.
  ComPtr<IGPReplicaDescription> description;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_GPReplicaDescription, description));
  RETURN_IF_FAILED(description->Init(replica_object));
  // Assigned only after Init has succeeded. From here on the member and the local are the same
  // object, so the settings added below show in description_, and a failure among them leaves the
  // new description in place.
  description_ = description;

  ComPtr<IUnknown> own;
  RETURN_IF_FAILED(replica->get_Description(own.put()));
  // A replica without a live description is no error; the converted one then stands as Init filled
  // it.
  if (!own) return S_OK;
  return CopyDescriptionSettings(own.get(), second.get(), description.get());
}

// Archiving, and the times only a replica that archives keeps.
HRESULT GPReplica::CopyReplicaSettings(GdbReplica2* second) {
  ComPtr<IUnknown> archiving_object;
  RETURN_IF_FAILED(second->get_Archiving(archiving_object.put()));
  const ComPtr<GdbReplicaArchiving> archiving = QueryOf<GdbReplicaArchiving>(archiving_object.get());
  // An archiving object is required even of a replica that doesn't archive, since it is what tells
  // whether the replica does.
  RETURN_IF_NULL(archiving, E_NOINTERFACE);
  RETURN_IF_FAILED(archiving->get_UseArchiving(&use_archiving_));
  // The times are fetched only when the flag is exactly VARIANT_TRUE (-1); otherwise the three
  // members keep what they held.
  if (use_archiving_ == VARIANT_TRUE) {
    // The order in the array is fixed: 0 is MyTime, 1 SibTime and 2 SibMyTime. Write and Read use
    // the same indexes.
    RETURN_IF_FAILED(second->get_MyTime(times_[0].Out()));
    RETURN_IF_FAILED(second->get_SibTime(times_[1].Out()));
    RETURN_IF_FAILED(second->get_SibMyTime(times_[2].Out()));
  }
  RETURN_IF_FAILED(second->get_InTransportFile(&in_transport_file_));
  return second->get_ResolveDatasetNameConflicts(&name_conflicts_);
}

// The feature-service settings only for documents of version 7 on.
HRESULT GPReplica::Write(IXMLSerializeData* data) {
  // This namespace serves only to find the version. The type name below goes under the module's
  // namespace, the writer's default.
  const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
  const taldMorvelVersion version = XmlNamespaceUtil::MapNamespaceToVersion(document_namespace.view());
  // The three times are written together or not at all: if one is held and two are null, all three
  // elements appear. The condition doesn't spare the DateValue calls below, because arguments are
  // evaluated before When looks at it.
  const bool times = !(IsNull(times_[0]) && IsNull(times_[1]) && IsNull(times_[2]));
  XmlWriter xml(data, u"GPReplica"_bstr);
  xml.Optional(u"Name"_bstr, name_)
      .Optional(u"ID"_bstr, id_)
      .Optional(u"ReplicaVersion"_bstr, version_)
      .When(IsDate(creation_.type()), u"CreationDate"_bstr, Date{DateValue(creation_)})
      .Optional(u"GUID"_bstr, guid_)
      .Optional(u"Role"_bstr, XmlEnum{role_, texts::kReplicaRole})
      .Optional(u"AccessType"_bstr, XmlEnum{access_, texts::kReplicaAccessType})
      .Optional(u"MyGenerationNumber"_bstr, my_gen_)
      .Optional(u"SibGenerationNumber"_bstr, sib_gen_)
      .Optional(u"SibMyGenerationNumber"_bstr, sib_my_gen_)
      .Optional(u"ReplicaState"_bstr, XmlEnum{state_, texts::kReplicaState})
      .WhenSet(u"SibConnectionString"_bstr, sib_connection_)
      .Optional(u"GPReplicaDescription"_bstr, XmlObject<IGPReplicaDescription>{description_, nullptr})
      .Optional(u"ReconcilePolicy"_bstr, XmlEnum{policy_, texts::kReconcilePolicy})
      .WhenSet(u"HasConflicts"_bstr, has_conflicts_)
      .When(times, u"MyTime"_bstr, Date{DateValue(times_[0])})
      .When(times, u"SibTime"_bstr, Date{DateValue(times_[1])})
      .When(times, u"SibMyTime"_bstr, Date{DateValue(times_[2])})
      .WhenSet(u"UseArchiving"_bstr, use_archiving_)
      .WhenSet(u"InTransportFile"_bstr, in_transport_file_)
      .WhenSet(u"ResolveDatasetNameConflicts"_bstr, name_conflicts_);
  // A document older than taldMorvelVersion103 ends here with the result so far; that version
  // itself gets the elements below.
  if (version < taldMorvelVersion103) return xml.Result();
  // A server generation of 0 is written and a negative one left out, which matches the -1 that
  // Read starts from.
  return xml.When(IsDate(creation_utc_.type()), u"CreationDateUTC"_bstr, Date{DateValue(creation_utc_)})
      .When(IsDate(last_sync_.type()), u"LastSyncDate"_bstr, Date{DateValue(last_sync_)})
      .WhenSet(u"ServiceName"_bstr, service_)
      .WhenSet(u"OwnerName"_bstr, owner_)
      .WhenSet(u"ReturnAttachments"_bstr, attachments_)
      .WhenSet(u"SpatialReference"_bstr, XmlObject<ISpatialReference>{spatial_reference_, nullptr})
      .WhenSet(u"AttachmentsSyncDirection"_bstr, XmlEnum{attachments_direction_, texts::kAttachmentsSyncDirection})
      .When(server_sib_gen_ >= 0, u"ReplicaServerSibGen"_bstr, XmlInt64Variant{server_sib_gen_})
      .Result();
}

// Whatever the document's version. The creation date goes through its put and marks the replica changed; the
// other dates are taken as they are read.
HRESULT GPReplica::Read(IXMLSerializeData* data) {
  // Marks the generation as absent until one is read. Without it, a value from earlier use would
  // survive a document that has none.
  server_sib_gen_ = -1;
  // The date is read into a local because it must go through put_CreationDate; the flag tells
  // whether an element was really read.
  Variant creation;
  bool creation_read = false;
  XmlReader xml(data);
  // The first failure sticks and the elements after it are skipped. The enumerations are lenient,
  // so an unknown text doesn't stop the read.
  xml.Optional(u"Name"_bstr, name_)
      .Optional(u"ID"_bstr, id_)
      .Optional(u"ReplicaVersion"_bstr, version_)
      .Optional(u"CreationDate"_bstr, XmlDate{creation, &creation_read})
      .Optional(u"GUID"_bstr, guid_)
      .Optional(u"Role"_bstr, XmlEnum{role_, texts::kReplicaRole, kLenient})
      .Optional(u"AccessType"_bstr, XmlEnum{access_, texts::kReplicaAccessType, kLenient})
      .Optional(u"MyGenerationNumber"_bstr, my_gen_)
      .Optional(u"SibGenerationNumber"_bstr, sib_gen_)
      .Optional(u"SibMyGenerationNumber"_bstr, sib_my_gen_)
      .Optional(u"ReplicaState"_bstr, XmlEnum{state_, texts::kReplicaState, kLenient})
      .Optional(u"SibConnectionString"_bstr, sib_connection_)
      .Optional(u"GPReplicaDescription"_bstr, XmlObject<IGPReplicaDescription>{description_, nullptr, nullptr})
      .Optional(u"ReconcilePolicy"_bstr, XmlEnum{policy_, texts::kReconcilePolicy, kLenient})
      .Optional(u"HasConflicts"_bstr, has_conflicts_)
      .Optional(u"MyTime"_bstr, XmlDate{times_[0]})
      .Optional(u"SibTime"_bstr, XmlDate{times_[1]})
      .Optional(u"SibMyTime"_bstr, XmlDate{times_[2]})
      .Optional(u"UseArchiving"_bstr, use_archiving_)
      .Optional(u"InTransportFile"_bstr, in_transport_file_)
      .Optional(u"ResolveDatasetNameConflicts"_bstr, name_conflicts_)
      .Optional(u"CreationDateUTC"_bstr, XmlDate{creation_utc_})
      .Optional(u"LastSyncDate"_bstr, XmlDate{last_sync_})
      .Optional(u"ServiceName"_bstr, service_)
      .Optional(u"OwnerName"_bstr, owner_)
      .Optional(u"ReturnAttachments"_bstr, attachments_)
      .Optional(u"SpatialReference"_bstr, XmlObject<ISpatialReference>{spatial_reference_, u"SpatialReference"_bstr});
  // A creation date read is kept even when a later element fails.
  if (creation_read) RETURN_IF_FAILED(put_CreationDate(Variant(creation.get().date, VT_R8).get()));
  // Checked only after the creation date has been put, and before attachments_ is relied on below.
  RETURN_IF_FAILED(xml.Result());
  // The default depends on attachments_, so it can be set only after the chain above. A document
  // with ReturnAttachments true and no direction element gives Bidirectional; an element that is
  // present then replaces this default.
  attachments_direction_ = attachments_ ? taldAttachmentsSyncDirectionBidirectional : taldAttachmentsSyncDirectionNone;
  xml.Optional(u"AttachmentsSyncDirection"_bstr,
               XmlEnum{attachments_direction_, texts::kAttachmentsSyncDirection, kLenient});
  RETURN_IF_FAILED(xml.Result());
  // Only a 64-bit value is taken.
  Variant sibling;
  // Read as a raw variant because XmlInt64Variant would also convert other kinds of number. An
  // absent element answers S_FALSE, which is not a failure.
  RETURN_IF_FAILED(ReadOptionalVariant(data, u"ReplicaServerSibGen"_bstr, *sibling.Out()));
  // A VT_I4 of 5, for example, is passed over: the generation stays -1 and the read still
  // succeeds.
  if (sibling.type() == VT_I8) server_sib_gen_ = sibling.get().llVal;
  return S_OK;
}

}  // namespace tald
