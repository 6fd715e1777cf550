#include "host/xml/type_table.h"

#include "varnholt/classes.h"
#include "varnholt/host_classes.h"
#include "varnholt/identity.h"

namespace tald::host::xml {

namespace {

struct TypeRow {
  std::u16string_view type_name;
  const CLSID* clsid;
};

// Each class that reads itself from XML joins by its row here: its own type name, and the aliases readers ask for
// where those differ from what it writes.
constexpr TypeRow kTypes[] = {
    {u"Names", &CLSID_Names},
    {u"Sequence", &CLSID_GPSequence},
    {u"RelationshipClassKey", &CLSID_GPRelationshipClassKey},
    {u"ResultPortionInfo", &CLSID_ResultPortionInfo},
    {u"DEBrowseOptions", &CLSID_DEBrowseOptions},
    {u"GPMessage", &CLSID_GPMessage},
    {u"GPMessages", &CLSID_GPMessages},
    // The typed collections, also under the names the replication values ask for, and the replication values.
    {u"ArrayOfGPReplica", &CLSID_GPReplicas},
    {u"ArrayOfGPReplicaDataset", &CLSID_GPReplicaDatasets},
    {u"ArrayOfDElement", &CLSID_DataElements},
    {u"ArrayOfGPVersionInfo", &CLSID_GPVersionInfos},
    {u"ArrayOfGPSyncReplica", &CLSID_GPSyncReplicas},
    {u"ArrayOfGPSyncDataset", &CLSID_GPSyncDatasets},
    {u"ArrayOfGPGenerateLayerOption", &CLSID_GPGenerateLayerOptions},
    {u"GPGenerateLayerOptions", &CLSID_GPGenerateLayerOptions},
    {u"ArrayOfGPSyncLayerOption", &CLSID_GPSyncLayerOptions},
    {u"GPSyncLayerOptions", &CLSID_GPSyncLayerOptions},
    // The host's own geometry and identifier lists, which the replication values carry.
    {u"Envelope", &CLSID_Envelope},
    {u"ArrayOfInt", &CLSID_IntegerList},
    {u"SpatialReference", &CLSID_SpatialReference},
    {u"GPReplica", &CLSID_GPReplica},
    {u"GPReplicaDataset", &CLSID_GPReplicaDataset},
    {u"GPReplicaDescription", &CLSID_GPReplicaDescription},
    {u"GPReplicaOptions", &CLSID_GPReplicaOptions},
    {u"GPSyncDataset", &CLSID_GPSyncDataset},
    {u"GPSyncReplica", &CLSID_GPSyncReplica},
    {u"GPGenerateGeodatabaseParams", &CLSID_GPGenerateGeodatabaseParams},
    {u"GPGenerateLayerOption", &CLSID_GPGenerateLayerOption},
    {u"GPSyncGeodatabaseParams", &CLSID_GPSyncGeodatabaseParams},
    {u"GPSyncLayerOption", &CLSID_GPSyncLayerOption},
};

// The host's object array reads every array of objects; its items carry their own types.
constexpr CLSID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
constexpr std::u16string_view kArrayPrefix = u"ArrayOf";

constexpr std::u16string_view kReleaseNamespaces = u"urn:varnholt:schema:";

}  // namespace

const CLSID* FindType(std::u16string_view type_namespace, std::u16string_view type_name,
                      const std::vector<ExtraType>& extra) {
  for (const ExtraType& row : extra) {
    if (row.type_name == type_name && (row.type_namespace.empty() || row.type_namespace == type_namespace)) {
      return &row.clsid;
    }
  }
  if (!type_namespace.empty() && !type_namespace.starts_with(kReleaseNamespaces)) return nullptr;
  for (const TypeRow& row : kTypes) {
    if (row.type_name == type_name) return row.clsid;
  }
  if (type_name.size() > kArrayPrefix.size() && type_name.starts_with(kArrayPrefix)) return &kObjectArray;
  return nullptr;
}

}  // namespace tald::host::xml
