/*
 * Turns a replica into XML and back. Serialize and Deserialize in the header come here through
 * OnXml, which has already refused a null data object and keeps exceptions in. Write asks the
 * document's version how many elements to give and stops at the first threshold the version
 * doesn't reach; Read ignores the version and takes whatever elements it finds. The order in Read
 * matters, because the model, the attachments flag and the target type read early decide which
 * later elements are looked for or what their defaults are.
 */
#include "values/replication/sync_replica.h"

namespace tald {

namespace {
namespace texts = replication_texts;
}  // namespace

// The generations travel only for a per-replica sync model; newer documents carry more, by their 10.x
// equivalent version.
HRESULT GPSyncReplica::Write(IXMLSerializeData* data) {
  const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
  // Releases numbered on another scale are mapped to their 10.x equivalent first, so the
  // comparisons below need only one scale. A document equivalent to 10.4, for example, gets the
  // attachments direction, target type and replica version, but no sync data options or
  // transformations.
  const taldMorvelVersion version = XmlNamespaceUtil::GetEquivalentMorvel10XVersionForQelVersion(
      XmlNamespaceUtil::MapNamespaceToVersion(document_namespace.view()));
  const bool generations = model_ == taldSyncModelPerReplica;
  XmlWriter xml(data, u"GPSyncReplica"_bstr);
  // Arguments are evaluated even where the condition of a When is false. DateValue therefore
  // answers 0.0 for a date that isn't set, and the condition keeps that 0.0 out of the document.
  xml.Optional(u"ReplicaName"_bstr, name_)
      .Optional(u"ID"_bstr, id_)
      .Optional(u"ReplicaID"_bstr, replica_id_)
      .WhenSet(u"ServiceName"_bstr, service_)
      .WhenSet(u"Owner"_bstr, owner_)
      .Optional(u"Role"_bstr, XmlEnum{role_, texts::kReplicaRole})
      .Optional(u"SyncModel"_bstr, XmlEnum{model_, texts::kSyncModel})
      .Optional(u"Direction"_bstr, XmlEnum{direction_, texts::kSyncDirection})
      .When(creation_.type() == VT_DATE, u"CreationDate"_bstr, Date{DateValue(creation_)})
      .When(last_sync_.type() == VT_DATE, u"LastSyncDate"_bstr, Date{DateValue(last_sync_)})
      .When(generations, u"ReplicaServerGen"_bstr, XmlInt64Variant{server_gen_})
      .When(generations, u"ReplicaClientDownloadGen"_bstr, XmlInt64Variant{download_gen_})
      .When(generations, u"ReplicaClientUploadGen"_bstr, XmlInt64Variant{upload_gen_})
      .When(generations, u"ReplicaClientAcknowledgeUploadGen"_bstr, XmlInt64Variant{acknowledge_gen_})
      .Optional(u"ReturnsAttachments"_bstr, attachments_)
      .Optional(u"SpatialRelation"_bstr, XmlEnum{relation_, texts::kSpatialRelation})
      .WhenSet(u"QueryGeometry"_bstr, XmlObject<IGeometry>{geometry_, nullptr, nullptr})
      .Optional(u"GPSyncDatasets"_bstr, XmlObject<IGPSyncDatasets>{datasets_, nullptr})
      .WhenSet(u"SpatialReference"_bstr, XmlObject<ISpatialReference>{spatial_reference_, nullptr});
  if (version < taldMorvelVersion103) return xml.Result();
  xml.WhenSet(u"AttachmentsSyncDirection"_bstr, XmlEnum{attachments_direction_, texts::kAttachmentsSyncDirection});
  if (version < taldMorvelVersion104) return xml.Result();
  // A sibling generation of 0 is written; the default -1 means there is none.
  xml.WhenSet(u"TargetType"_bstr, XmlEnum{target_, texts::kReplicaTargetType})
      .When(sib_gen_ >= 0, u"ReplicaServerSibGen"_bstr, XmlInt64Variant{sib_gen_})
      .WhenSet(u"ReplicaVersion"_bstr, replica_version_);
  if (version < taldMorvelVersion106) return xml.Result();
  xml.Optional(u"SyncDataOptions"_bstr, options_);  // E_POINTER without the 64-bit extension
  if (version < taldMorvelVersion107) return xml.Result();
  // Tracking is written for a child replica or a client target only. A parent with a geodatabase
  // target leaves it out even when tracking_ is true.
  return xml.WhenSet(u"ArrayOfGeoTransformation"_bstr, XmlObject<IGeoTransformations>{transformations_, nullptr})
      .When(role_ == taldReplicaRoleChild || target_ == taldReplicaTargetClient, u"SupportsReplicaTracking"_bstr,
            tracking_)
      .Result();
}

// Read whatever the document's version; the defaults that an absent element leaves are set just before it.
HRESULT GPSyncReplica::Read(IXMLSerializeData* data) {
  // Older documents have no such element, and a replica that is read into again must not keep its
  // former options.
  options_ = 0;
  XmlReader xml(data);
  xml.Optional(u"ReplicaName"_bstr, name_)
      .Optional(u"ID"_bstr, id_)
      .Optional(u"ReplicaID"_bstr, replica_id_)
      .Optional(u"ServiceName"_bstr, service_)
      .Optional(u"Owner"_bstr, owner_)
      .Optional(u"Role"_bstr, XmlEnum{role_, texts::kReplicaRole, kLenient})
      .Optional(u"SyncModel"_bstr, XmlEnum{model_, texts::kSyncModel, kLenient})
      .Optional(u"Direction"_bstr, XmlEnum{direction_, texts::kSyncDirection});
  // The dates are read outside the chain, so its failure has to be caught here.
  RETURN_IF_FAILED(xml.Result());
  // Both dates go through their puts, which copy the value and mark the replica changed.
  for (auto [name, put] : {std::pair{u"CreationDate"_bstr, &GPSyncReplica::put_CreationDate},
                           std::pair{u"LastSyncDate"_bstr, &GPSyncReplica::put_LastSyncDate}}) {
    Date date{};
    const HRESULT hr = ReadOptionalDate(data, name, date);
    RETURN_IF_FAILED(hr);
    // Any other success code leaves the date that was held.
    if (hr == S_OK) RETURN_IF_FAILED((this->*put)(Variant(date.value, VT_DATE).get()));
  }
  // Relies on SyncModel having been read above. For another model the generations keep the values
  // they had.
  if (model_ == taldSyncModelPerReplica) {
    xml.Optional(u"ReplicaServerGen"_bstr, XmlInt64Variant{server_gen_})
        .Optional(u"ReplicaClientDownloadGen"_bstr, XmlInt64Variant{download_gen_})
        .Optional(u"ReplicaClientUploadGen"_bstr, XmlInt64Variant{upload_gen_})
        .Optional(u"ReplicaClientAcknowledgeUploadGen"_bstr, XmlInt64Variant{acknowledge_gen_});
  }
  xml.Optional(u"ReturnsAttachments"_bstr, attachments_)
      .Optional(u"SpatialRelation"_bstr, XmlEnum{relation_, texts::kSpatialRelation, kLenient})
      .Optional(u"QueryGeometry"_bstr, XmlObject<IGeometry>{geometry_, nullptr, nullptr})
      .Optional(u"GPSyncDatasets"_bstr, XmlObject<IGPSyncDatasets>{datasets_, u"ArrayOfGPSyncDataset"_bstr})
      .Optional(u"SpatialReference"_bstr, XmlObject<ISpatialReference>{spatial_reference_, u"SpatialReference"_bstr});
  // The next default is derived from attachments_, so a failed read must not get that far.
  RETURN_IF_FAILED(xml.Result());
  // A document without its own attachments direction gets one from ReturnsAttachments: true gives
  // bidirectional, false gives none.
  attachments_direction_ = attachments_ ? taldAttachmentsSyncDirectionBidirectional : taldAttachmentsSyncDirectionNone;
  target_ = taldReplicaTargetGeodatabase;
  xml.Optional(u"AttachmentsSyncDirection"_bstr,
               XmlEnum{attachments_direction_, texts::kAttachmentsSyncDirection, kLenient})
      .Optional(u"TargetType"_bstr, XmlEnum{target_, texts::kReplicaTargetType, kLenient});
  // The target type decides whether the sibling generation is looked for, so it must have been
  // read successfully.
  RETURN_IF_FAILED(xml.Result());
  // Stays -1 unless the replica is per-replica and its target is a client.
  sib_gen_ = -1;
  if (model_ == taldSyncModelPerReplica && target_ == taldReplicaTargetClient) {
    xml.Optional(u"ReplicaServerSibGen"_bstr, XmlInt64Variant{sib_gen_});
  }
  xml.Optional(u"ReplicaVersion"_bstr, replica_version_);
  RETURN_IF_FAILED(xml.Result());
  // The options are a 64-bit value. A data object without the 64-bit interface ends the reading
  // here, after everything above has already been stored.
  RETURN_IF_NULL(QueryOf<IXMLSerializeData64>(data), E_POINTER);
  // No defaults are set for the transformations and tracking; if absent they keep what the replica
  // held.
  return xml.Optional(u"SyncDataOptions"_bstr, options_)
      .Optional(u"ArrayOfGeoTransformation"_bstr,
                XmlObject<IGeoTransformations>{transformations_, u"ArrayOfGeoTransformation"_bstr})
      .Optional(u"SupportsReplicaTracking"_bstr, tracking_)
      .Result();
}

}  // namespace tald
