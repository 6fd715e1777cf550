#include "host/xml/type_table.h"

#include <array>

#include "varnholt/classes.h"
#include "varnholt/identity.h"

namespace tald::host::xml {

namespace {

struct TypeRow {
  std::u16string_view type_name;
  const CLSID* clsid;
};

// Each class that reads itself from XML joins by its row here: its own type name, and the aliases readers ask for
// where those differ from what it writes.
constexpr std::array kTypes{
    // The module's typed collections, also under the names the replication values ask for.
    TypeRow{u"ArrayOfGPReplica", &CLSID_GPReplicas},
    TypeRow{u"ArrayOfGPReplicaDataset", &CLSID_GPReplicaDatasets},
    TypeRow{u"ArrayOfDElement", &CLSID_DataElements},
    TypeRow{u"ArrayOfGPVersionInfo", &CLSID_GPVersionInfos},
    TypeRow{u"ArrayOfGPSyncReplica", &CLSID_GPSyncReplicas},
    TypeRow{u"ArrayOfGPSyncDataset", &CLSID_GPSyncDatasets},
    TypeRow{u"ArrayOfGPGenerateLayerOption", &CLSID_GPGenerateLayerOptions},
    TypeRow{u"GPGenerateLayerOptions", &CLSID_GPGenerateLayerOptions},
    TypeRow{u"ArrayOfGPSyncLayerOption", &CLSID_GPSyncLayerOptions},
    TypeRow{u"GPSyncLayerOptions", &CLSID_GPSyncLayerOptions},
    // The module's replication values.
    TypeRow{u"GPReplica", &CLSID_GPReplica},
    TypeRow{u"GPReplicaDataset", &CLSID_GPReplicaDataset},
    TypeRow{u"GPReplicaDescription", &CLSID_GPReplicaDescription},
    TypeRow{u"GPReplicaOptions", &CLSID_GPReplicaOptions},
    TypeRow{u"GPSyncReplica", &CLSID_GPSyncReplica},
    TypeRow{u"GPSyncDataset", &CLSID_GPSyncDataset},
    TypeRow{u"GPSyncGeodatabaseParams", &CLSID_GPSyncGeodatabaseParams},
    TypeRow{u"GPSyncLayerOption", &CLSID_GPSyncLayerOption},
    TypeRow{u"GPGenerateGeodatabaseParams", &CLSID_GPGenerateGeodatabaseParams},
    TypeRow{u"GPGenerateLayerOption", &CLSID_GPGenerateLayerOption},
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
