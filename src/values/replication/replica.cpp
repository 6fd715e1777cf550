#include "values/replication/replica.h"

namespace tald {

namespace {
namespace texts = replication_texts;

bool IsNull(const Variant& value) { return value.type() == VT_NULL; }
}  // namespace

// The feature-service settings only for documents of version 7 on.
HRESULT GPReplica::Write(IXMLSerializeData* data) {
  const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
  const taldMorvelVersion version = XmlNamespaceUtil::MapNamespaceToVersion(document_namespace.view());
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
  if (version < taldMorvelVersion103) return xml.Result();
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

// Whatever the document's version. The creation date goes through its put and marks the replica changed.
HRESULT GPReplica::Read(IXMLSerializeData* data) {
  server_sib_gen_ = -1;
  Date creation{-1};
  Date times[3] = {{-1}, {-1}, {-1}};
  Date creation_utc{-1};
  Date last_sync{-1};
  XmlReader xml(data);
  xml.Optional(u"Name"_bstr, name_)
      .Optional(u"ID"_bstr, id_)
      .Optional(u"ReplicaVersion"_bstr, version_)
      .Optional(u"CreationDate"_bstr, creation)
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
      .Optional(u"MyTime"_bstr, times[0])
      .Optional(u"SibTime"_bstr, times[1])
      .Optional(u"SibMyTime"_bstr, times[2])
      .Optional(u"UseArchiving"_bstr, use_archiving_)
      .Optional(u"InTransportFile"_bstr, in_transport_file_)
      .Optional(u"ResolveDatasetNameConflicts"_bstr, name_conflicts_)
      .Optional(u"CreationDateUTC"_bstr, creation_utc)
      .Optional(u"LastSyncDate"_bstr, last_sync)
      .Optional(u"ServiceName"_bstr, service_)
      .Optional(u"OwnerName"_bstr, owner_)
      .Optional(u"ReturnAttachments"_bstr, attachments_)
      .Optional(u"SpatialReference"_bstr, XmlObject<ISpatialReference>{spatial_reference_, u"SpatialReference"_bstr});
  // The dates read so far are kept even when a later element fails.
  if (creation.value != -1) RETURN_IF_FAILED(put_CreationDate(Variant(creation.value, VT_R8).get()));
  for (int i = 0; i < 3; ++i)
    if (times[i].value != -1) times_[i] = Variant(times[i].value, VT_DATE);
  if (creation_utc.value != -1) creation_utc_ = Variant(creation_utc.value, VT_DATE);
  if (last_sync.value != -1) last_sync_ = Variant(last_sync.value, VT_DATE);
  RETURN_IF_FAILED(xml.Result());
  attachments_direction_ = attachments_ ? taldAttachmentsSyncDirectionBidirectional : taldAttachmentsSyncDirectionNone;
  xml.Optional(u"AttachmentsSyncDirection"_bstr,
               XmlEnum{attachments_direction_, texts::kAttachmentsSyncDirection, kLenient});
  RETURN_IF_FAILED(xml.Result());
  // Only a 64-bit value is taken.
  Variant sibling;
  RETURN_IF_FAILED(ReadOptionalVariant(data, u"ReplicaServerSibGen"_bstr, *sibling.Out()));
  if (sibling.type() == VT_I8) server_sib_gen_ = sibling.get().llVal;
  return S_OK;
}

}  // namespace tald
