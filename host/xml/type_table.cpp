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
    // The host's own.
    {u"ArrayOfString", &CLSID_StringList},
    {u"ArrayOfInt", &CLSID_IntegerList},
    {u"PropertySet", &CLSID_PropertySet},
    {u"UID", &CLSID_UID},
    {u"Envelope", &CLSID_Envelope},
    {u"SpatialReference", &CLSID_SpatialReference},
    {u"Field", &CLSID_Field},
    {u"Fields", &CLSID_Fields},
    {u"Index", &CLSID_Index},
    {u"Indexes", &CLSID_Indexes},
    {u"CodedValueDomain", &CLSID_CodedValueDomain},
    {u"RangeDomain", &CLSID_RangeDomain},
    {u"RelationshipRule", &CLSID_RelationshipRule},
    {u"ConnectivityRule", &CLSID_ConnectivityRule},
    {u"NetWeight", &CLSID_NetworkWeight},
    {u"NetWeightAssociation", &CLSID_WeightAssociation},
    {u"TopologyRule", &CLSID_TopologyRule},
    {u"RasterStorageDef", &CLSID_RasterStorageDef},
    {u"ClassFieldGroup", &CLSID_FieldGroup},
    {u"ClassFieldGroupList", &CLSID_FieldGroupList},
    {u"WorkspaceName", &CLSID_WorkspaceName},
    {u"FeatureDatasetName", &CLSID_FeatureDatasetName},
    {u"FeatureClassName", &CLSID_FeatureClassName},
    {u"AlternateFeatureClassName", &CLSID_AlternateFeatureClassName},
    {u"GeometricNetworkName", &CLSID_GeometricNetworkName},
    {u"TopologyName", &CLSID_TopologyName},
    {u"TableName", &CLSID_TableName},
    {u"AlternateTableName", &CLSID_AlternateTableName},
    {u"RelationshipClassName", &CLSID_RelationshipClassName},
    {u"RasterDatasetName", &CLSID_RasterDatasetName},
    {u"RasterElementDatasetName", &CLSID_RasterElementDatasetName},
    {u"RasterBandName", &CLSID_RasterBandName},
    {u"RasterCatalogName", &CLSID_RasterCatalogName},
    {u"FallbackDatasetName", &CLSID_FallbackDatasetName},
    // The module's.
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
    {u"GPCodedValueDomain2", &CLSID_GPCodedValueDomain2},
    {u"GPRangeDomain2", &CLSID_GPRangeDomain2},
    {u"CodedValue", &CLSID_CodedValue},
    {u"ArrayOfCodedValue", &CLSID_CodedValueArray},
    {u"TimestampOffset", &CLSID_TimestampOffset},
    {u"XmlPropertySet", &CLSID_XmlPropertySet},
    {u"Subtype", &CLSID_GPSubtype},
    {u"SubtypeFieldInfo", &CLSID_GPSubtypeFieldInfo},
    {u"GPFieldInfoEx", &CLSID_GPFieldInfoEx},
    {u"GeometricNetworkMembership", &CLSID_GPGeometricNetworkMembership},
    {u"TopologyMembership", &CLSID_GPTopologyMembership},
    {u"AttributeRule", &CLSID_GPAttributeRule},
    {u"FieldGroup", &CLSID_GPFieldGroup},
    {u"GPVersionInfo", &CLSID_GPVersionInfo},
    {u"WorkspaceDefinition", &CLSID_WorkspaceDefinition},
    {u"GPHistoricalMarker", &CLSID_GPHistoricalMarker},
    {u"GPWorkspaceExtension", &CLSID_GPWorkspaceExtension},
    // The data elements a workspace definition holds; they read themselves whatever the array calls its items.
    {u"DEFeatureClass", &CLSID_DEFeatureClass},
    {u"DEFeatureClassInfo", &CLSID_DEFeatureClassInfo},
    {u"DETable", &CLSID_DETable},
    {u"DETableInfo", &CLSID_DETableInfo},
    {u"DEFeatureDataset", &CLSID_DEFeatureDataset},
    // The other data elements, so that a document of any of them reads back.
    {u"DERelationshipClass", &CLSID_DERelationshipClass},
    {u"DERelationshipClassInfo", &CLSID_DERelationshipClassInfo},
    {u"DEGeometricNetwork", &CLSID_DEGeometricNetwork},
    {u"DETopology", &CLSID_DETopology},
    {u"DEWorkspace", &CLSID_DEWorkspace},
    {u"DERasterDataset", &CLSID_DERasterDataset},
    {u"DERasterBand", &CLSID_DERasterBand},
    {u"DERasterCatalog", &CLSID_DERasterCatalog},
    {u"DERasterCatalogInfo", &CLSID_DERasterCatalogInfo},
    // The attribute rule's events, a string list under the name its reader asks for.
    {u"ArrayOfTriggeringEvent", &CLSID_StringList},
    // The server resources, the server connection, the catalog dataset and the names of data types.
    {u"DEGeoDataServer", &CLSID_DEGeoDataServer},
    {u"DEGeometryServer", &CLSID_DEGeometryServer},
    {u"DEGlobeServer", &CLSID_DEGlobeServer},
    {u"DEGPServer", &CLSID_DEGPServer},
    {u"DEMapServer", &CLSID_DEMapServer},
    {u"DEServerConnection", &CLSID_DEServerConnection},
    {u"DECatalogDataset", &CLSID_DECatalogDataset},
    {u"GPDataTypeName", &CLSID_GPDataTypeName},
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
