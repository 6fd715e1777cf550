#include "values/replication/replica_description.h"

namespace tald {

namespace {
namespace texts = replication_texts;
}  // namespace

// The sync settings only for documents of version 8 on, by their 10.x equivalent.
HRESULT GPReplicaDescription::Write(IXMLSerializeData* data) {
  const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
  const taldMorvelVersion version = XmlNamespaceUtil::GetEquivalentMorvel10XVersionForQelVersion(
      XmlNamespaceUtil::MapNamespaceToVersion(document_namespace.view()));
  XmlWriter xml(data, u"GPReplicaDescription"_bstr);
  xml.Optional(u"ModelType"_bstr, XmlEnum{model_, texts::kReplicaModelType})
      .Optional(u"SingleGeneration"_bstr, single_generation_)
      .Optional(u"SpatialRelation"_bstr, XmlEnum{relation_, texts::kSpatialRelation})
      .WhenSet(u"QueryGeometry"_bstr, XmlObject<IGeometry>{geometry_, nullptr, nullptr})
      .Optional(u"GPReplicaDatasets"_bstr, XmlObject<IGPReplicaDatasets>{datasets_, nullptr})
      .Optional(u"TransferRelatedObjects"_bstr, related_objects_);
  if (version < taldMorvelVersion104) return xml.Result();
  xml.Optional(u"IgnoreWhereClauseForDeletes"_bstr, ignore_where_)
      .WhenSet(u"TargetType"_bstr, XmlEnum{target_, texts::kReplicaTargetType})
      .Optional(u"IgnoreEditsOutsideFilterForUpdates"_bstr, ignore_outside_)
      .When(target_ == taldReplicaTargetClient, u"Direction"_bstr, XmlEnum{direction_, texts::kSyncDirection});
  if (version < taldMorvelVersion106) return xml.Result();
  xml.Optional(u"SyncDataOptions"_bstr, options_);  // E_POINTER without the 64-bit extension
  if (version < taldMorvelVersion107) return xml.Result();
  return xml.WhenSet(u"ArrayOfGeoTransformation"_bstr, XmlObject<IGeoTransformations>{transformations_, nullptr})
      .Result();
}

// Whatever the document's version; the filter-relaxing flags, the options and the target start cleared.
HRESULT GPReplicaDescription::Read(IXMLSerializeData* data) {
  ignore_where_ = ignore_outside_ = VARIANT_FALSE;
  options_ = 0;
  target_ = taldReplicaTargetNone;
  XmlReader xml(data);
  xml.Optional(u"ModelType"_bstr, XmlEnum{model_, texts::kReplicaModelType, kLenient})
      .Optional(u"SingleGeneration"_bstr, single_generation_)
      .Optional(u"SpatialRelation"_bstr, XmlEnum{relation_, texts::kSpatialRelation, kLenient})
      .Optional(u"QueryGeometry"_bstr, XmlObject<IGeometry>{geometry_, nullptr, nullptr})
      .Optional(u"GPReplicaDatasets"_bstr, XmlObject<IGPReplicaDatasets>{datasets_, u"ArrayOfGPReplicaDataset"_bstr})
      .Optional(u"TransferRelatedObjects"_bstr, related_objects_)
      .Optional(u"IgnoreWhereClauseForDeletes"_bstr, ignore_where_)
      .Optional(u"TargetType"_bstr, XmlEnum{target_, texts::kReplicaTargetType, kLenient})
      .Optional(u"IgnoreEditsOutsideFilterForUpdates"_bstr, ignore_outside_)
      .Optional(u"Direction"_bstr, XmlEnum{direction_, texts::kSyncDirection});
  RETURN_IF_FAILED(xml.Result());
  RETURN_IF_NULL(QueryOf<IXMLSerializeData64>(data), E_POINTER);
  return xml.Optional(u"SyncDataOptions"_bstr, options_)
      .Optional(u"ArrayOfGeoTransformation"_bstr,
                XmlObject<IGeoTransformations>{transformations_, u"ArrayOfGeoTransformation"_bstr})
      .Result();
}

}  // namespace tald
