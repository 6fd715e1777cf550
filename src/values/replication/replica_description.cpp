#include "values/replication/replica_description.h"

#include <limits>
#include <optional>

#include "kvcore/create.h"
#include "storekit/replica_datasets.h"
#include "varnholt/collections.h"
#include "varnholt/error_codes.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/support.h"

namespace tald {

namespace {
namespace texts = replication_texts;
using GDBReplicationUtil::TableNameParts;

// With this option a new conversion gives the datasets the replica already had their old target names.
constexpr LONGLONG kReuseTargetNames = 0x4000000000000000;

// What converting each dataset asks of the live description and its workspace.
struct Source {
  ComPtr<GdbReplicaDescription> description;
  ComPtr<GdbReplicaFilter> filter;
  ComPtr<GdbReplicaSpatialFilter> spatial;
  ComPtr<GdbReplicaLayers> layers;  // optional
  ComPtr<IUnknown> workspace;
  ComPtr<GdbSQLSyntax> syntax;  // optional: without it a name is not split
  ComPtr<IDEQualifier> qualifier;
  std::optional<GDBReplicationUtil::GPReplicaDatasetsHelper> existing;
  bool qualify_names = false;

  HRESULT Qualified(std::u16string_view table, std::u16string_view owner, std::u16string_view database,
                    BString& qualified) const {
    return qualifier->BuildQualifiedName(BString(table).get(), BString(owner).get(), BString(database).get(),
                                         &qualified);
  }
};

// A selection's object identifiers as a 32-bit list; an identifier too wide for it ends the conversion.
HRESULT SelectionIds(IUnknown* selection, ComPtr<ILongArray>& ids) {
  ComPtr<GdbOIDEnumeration> oids;
  if (const ComPtr<GdbSelectionSet> set = QueryOf<GdbSelectionSet>(selection)) {
    RETURN_IF_FAILED(set->get_IDs(oids.put()));
  } else {
    oids = QueryOf<GdbOIDEnumeration>(selection);
  }
  RETURN_IF_NULL(oids, E_NOINTERFACE);
  RETURN_IF_FAILED(KvCreateInstance(CLSID_IntegerList, ids));
  LONGLONG oid = 0;
  HRESULT hr = S_OK;
  while ((hr = oids->Next(&oid)) == S_OK) {
    if (oid < std::numeric_limits<LONG>::min() || oid > std::numeric_limits<LONG>::max()) {
      LogOIDConversionError(oid);
      return kObjectIdTooLarge;
    }
    RETURN_IF_FAILED(ids->Add(static_cast<LONG>(oid)));
  }
  return FAILED(hr) ? hr : S_OK;
}

// One dataset value from one of the replica's dataset names.
HRESULT ConvertDataset(const Source& source, IUnknown* item, ComPtr<IGPReplicaDataset2>& converted) {
  const ComPtr<GdbReplicaDatasetName> name = QueryOf<GdbReplicaDatasetName>(item);
  RETURN_IF_NULL(name, E_NOINTERFACE);
  BString full_name, owner, database, target_name;
  taldDatasetType type = taldDTAny;
  LONG id = -1;
  TableNameParts parts;
  RETURN_IF_FAILED(name->get_FullName(&full_name));
  RETURN_IF_FAILED(GDBReplicationUtil::SplitTableName(source.syntax.get(), full_name.view(), parts));
  RETURN_IF_FAILED(name->get_Owner(&owner));
  RETURN_IF_FAILED(name->get_Database(&database));
  parts.owner = owner.str();
  parts.database = database.str();
  RETURN_IF_FAILED(name->get_Type(&type));
  RETURN_IF_FAILED(name->get_DatasetID(&id));
  RETURN_IF_FAILED(name->get_TargetName(&target_name));
  VARIANT_BOOL has_attachments = VARIANT_FALSE, is_attachment = VARIANT_FALSE;
  if (const ComPtr<GdbReplicaDatasetAttachments> attachments = QueryOf<GdbReplicaDatasetAttachments>(item)) {
    RETURN_IF_FAILED(attachments->get_HasAttachments(&has_attachments));
    RETURN_IF_FAILED(attachments->get_IsAttachment(&is_attachment));
  }

  // A dataset the replica had keeps its target name, in the owner and database its new target name gives.
  if (source.existing) {
    BString qualified;
    RETURN_IF_FAILED(source.Qualified(parts.table, parts.owner, parts.database, qualified));
    if (IGPReplicaDataset* found = source.existing->Find({qualified.str(), type})) {
      const ComPtr<IGPReplicaDataset2> earlier = QueryOf<IGPReplicaDataset2>(found);
      RETURN_IF_NULL(earlier, E_NOINTERFACE);
      BString earlier_target;
      TableNameParts target_parts;
      RETURN_IF_FAILED(earlier->get_TargetName(&earlier_target));
      RETURN_IF_FAILED(GDBReplicationUtil::SplitTableName(source.syntax.get(), target_name.view(), target_parts));
      RETURN_IF_FAILED(source.Qualified(earlier_target.view(), target_parts.owner, target_parts.database, target_name));
    }
  }

  // What the description filters, for a dataset it holds.
  LONG index = -1;
  const BString table{std::u16string_view(parts.table)};
  RETURN_IF_FAILED(source.filter->FindDataset(table.get(), database.get(), owner.get(), type, &index));
  LONG rows_type = taldRowsTypeAll, layer_id = -1;
  VARIANT_BOOL is_private = VARIANT_FALSE, use_geometry = VARIANT_FALSE;
  BString def_query;
  ComPtr<IUnknown> selection;
  if (index >= 0) {
    RETURN_IF_FAILED(source.description->get_IsPrivate(index, &is_private));
    RETURN_IF_FAILED(source.spatial->get_RowsType(index, &rows_type));
    RETURN_IF_FAILED(source.spatial->get_UseGeometry(index, &use_geometry));
    RETURN_IF_FAILED(source.spatial->get_DefQuery(index, &def_query));
    RETURN_IF_FAILED(source.spatial->get_Selection(index, selection.put()));
    if (source.layers) RETURN_IF_FAILED(source.layers->get_LayerID(index, &layer_id));
  }

  ComPtr<IGPReplicaDataset2> dataset;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_GPReplicaDataset, dataset));
  BString dataset_name = full_name;
  if (source.qualify_names)
    RETURN_IF_FAILED(source.qualifier->QualifyName(source.workspace.get(), full_name.get(), &dataset_name));
  RETURN_IF_FAILED(dataset->put_Name(dataset_name.get()));
  RETURN_IF_FAILED(dataset->put_TargetName(target_name.get()));
  RETURN_IF_FAILED(dataset->put_DatasetID(id));
  RETURN_IF_FAILED(dataset->put_ParentOwner(owner.get()));
  RETURN_IF_FAILED(dataset->put_ParentDBase(database.get()));
  RETURN_IF_FAILED(dataset->put_DatasetType(type));
  RETURN_IF_FAILED(dataset->put_RowsType(static_cast<taldRowsType>(rows_type)));
  RETURN_IF_FAILED(dataset->put_IsPrivate(is_private));
  RETURN_IF_FAILED(dataset->put_UseGeometry(use_geometry));
  if (!def_query.view().empty()) RETURN_IF_FAILED(dataset->put_DefQuery(def_query.get()));
  if (selection) {
    ComPtr<ILongArray> ids;
    RETURN_IF_FAILED(SelectionIds(selection.get(), ids));
    RETURN_IF_FAILED(dataset->putref_SelectionIDs(ids.get()));
  }
  if (type == taldDTRelationshipClass) {
    LONG direction = taldRelExtractForward;
    const HRESULT hr = source.filter->get_RelExtractDirection(table.get(), database.get(), owner.get(), &direction);
    RETURN_IF_FAILED(hr);
    if (hr != S_OK) direction = taldRelExtractForward;
    RETURN_IF_FAILED(dataset->put_RelExtractDirection(static_cast<taldRelExtractDirection>(direction)));
  }
  if (layer_id >= 0) RETURN_IF_FAILED(dataset->put_LayerID(layer_id));
  const ComPtr<IGPReplicaDatasetImpl> impl = dataset.Query<IGPReplicaDatasetImpl>();
  RETURN_IF_NULL(impl, E_NOINTERFACE);
  RETURN_IF_FAILED(impl->put_HasAttachments(has_attachments));
  RETURN_IF_FAILED(impl->put_IsAttachment(is_attachment));
  converted = std::move(dataset);
  return S_OK;
}
}  // namespace

HRESULT GPReplicaDescription::Convert(IUnknown* replica_object, bool qualify_names) {
  RETURN_IF_NULL(replica_object, E_POINTER);
  datasets_ = nullptr;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_GPReplicaDatasets, datasets_));
  const ComPtr<GdbReplica> replica = QueryOf<GdbReplica>(replica_object);
  const ComPtr<GdbReplica2> second = QueryOf<GdbReplica2>(replica_object);
  RETURN_IF_NULL(replica, E_NOINTERFACE);
  RETURN_IF_NULL(second, E_NOINTERFACE);

  ComPtr<IUnknown> own;
  RETURN_IF_FAILED(replica->get_Description(own.put()));
  RETURN_IF_NULL(own, E_POINTER);
  Source source;
  source.description = QueryOf<GdbReplicaDescription>(own.get());
  source.filter = QueryOf<GdbReplicaFilter>(own.get());
  source.spatial = QueryOf<GdbReplicaSpatialFilter>(own.get());
  source.layers = QueryOf<GdbReplicaLayers>(own.get());
  source.qualify_names = qualify_names;
  const ComPtr<GdbReplicaDescriptionDetail> detail = QueryOf<GdbReplicaDescriptionDetail>(own.get());
  if (!source.description || !source.filter || !source.spatial || !detail) return E_NOINTERFACE;

  LONG model = 0, kind = 0, relation = 0, target = 0, direction = 0;
  RETURN_IF_FAILED(source.description->get_ModelType(&model));
  model_ = static_cast<taldReplicaModelType>(model);
  RETURN_IF_FAILED(replica->get_Kind(&kind));
  RETURN_IF_FAILED(source.filter->get_TransferRelatedObjects(&related_objects_));
  RETURN_IF_FAILED(detail->get_IgnoreWhereClauseForDeletes(&ignore_where_));
  RETURN_IF_FAILED(detail->get_IgnoreEditsOutsideFilterForUpdates(&ignore_outside_));
  RETURN_IF_FAILED(detail->get_GeoTransformations(transformations_.put()));
  single_generation_ = kind == 4 || kind == 8 ? VARIANT_TRUE : VARIANT_FALSE;
  RETURN_IF_FAILED(source.spatial->get_QueryGeometry(geometry_.put()));
  RETURN_IF_FAILED(source.spatial->get_SpatialRelation(&relation));
  relation_ = static_cast<taldSpatialRelEnum>(relation);
  RETURN_IF_FAILED(detail->get_TargetType(&target));
  target_ = static_cast<taldReplicaTargetType>(target);
  RETURN_IF_FAILED(second->get_Direction(&direction));
  direction_ = static_cast<taldSyncDirection>(direction);
  options_ = 0;  // a replica without options has none set
  if (const ComPtr<ISyncDataOptionsImpl> options = QueryOf<ISyncDataOptionsImpl>(replica_object))
    RETURN_IF_FAILED(options->get_SyncDataOptions(&options_));

  ComPtr<GdbEnumObject> names;
  RETURN_IF_FAILED(second->get_DatasetNames(names.put()));
  RETURN_IF_NULL(names, E_POINTER);
  RETURN_IF_FAILED(KvCreateInstance(CLSID_DEQualifier, source.qualifier));
  RETURN_IF_FAILED(source.description->get_Workspace(source.workspace.put()));
  source.syntax = QueryOf<GdbSQLSyntax>(source.workspace.get());
  if (options_ & kReuseTargetNames) {
    ComPtr<IGPReplicaDatasets> existing;
    RETURN_IF_FAILED(detail->get_ExistingReplicaDatasets(existing.put()));
    if (existing) {
      const auto qualify = [&](const TableNameParts& parts, std::u16string& qualified) {
        BString text;
        RETURN_IF_FAILED(source.Qualified(parts.table, parts.owner, parts.database, text));
        qualified = text.str();
        return S_OK;
      };
      RETURN_IF_FAILED(source.existing.emplace().Build(existing.get(), source.workspace.get(), qualify));
    }
  }

  for (;;) {
    ComPtr<IUnknown> item;
    const HRESULT hr = names->Next(item.put());
    if (hr != S_OK) return FAILED(hr) ? hr : S_OK;
    ComPtr<IGPReplicaDataset2> dataset;
    RETURN_IF_FAILED(ConvertDataset(source, item.get(), dataset));
    RETURN_IF_FAILED(datasets_->Add(dataset.get()));
  }
}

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
