#include "class_table.h"

#include "elements/browse_options.h"
#include "elements/catalog_datasets.h"
#include "elements/data_type_factories.h"
#include "elements/element_helper.h"
#include "elements/feature_datasets.h"
#include "elements/geometric_networks.h"
#include "elements/relationship_classes.h"
#include "elements/servers.h"
#include "elements/tables.h"
#include "elements/topologies.h"
#include "elements/raster_bands.h"
#include "elements/raster_catalogs.h"
#include "elements/raster_datasets.h"
#include "elements/workspaces.h"
#include "mapping/mapper.h"
#include "messages/message.h"
#include "messages/message_list.h"
#include "messages/message_manager.h"
#include "support/gdb_utilities.h"
#include "support/names.h"
#include "support/qualifier.h"
#include "support/typed_collections.h"
#include "values/replication/preplanned_map_area_infos.h"
#include "values/schema/domains.h"
#include "values/schema/field_info.h"
#include "values/schema/memberships.h"
#include "values/replication/generate_parameters.h"
#include "values/replication/replica.h"
#include "values/replication/replica_dataset.h"
#include "values/replication/replica_description.h"
#include "values/replication/replica_options.h"
#include "values/replication/sync_dataset.h"
#include "values/replication/sync_replica.h"
#include "values/replication/sync_parameters.h"
#include "values/schema/attribute_rule.h"
#include "values/schema/editing_template.h"
#include "values/schema/field_group.h"
#include "values/schema/historical_marker.h"
#include "values/schema/relationship_class_key.h"
#include "values/schema/result_portion_info.h"
#include "values/schema/sequence.h"
#include "values/schema/subtype.h"
#include "values/schema/version_info.h"
#include "values/schema/workspace_definition.h"
#include "values/schema/workspace_extension.h"

namespace tald {

namespace {
constexpr std::array<const CATID*, 5> kDataTypeFactoryCategories = {&CATID_GPDataTypeFactories};

constexpr ClassEntry kClasses[] = {
    Singleton<DEFeatureDataTypeFactory>(kDataTypeFactoryCategories),
    Singleton<DEServerDataTypeFactory>(kDataTypeFactoryCategories),
    Plain<GPDataTypeName>(),
    Plain<GPMessage>(),
    Plain<GPMessages>(),
    Singleton<GPMessageManager>(),
    Plain<DEFeatureClass>(),
    Plain<DEFeatureClassInfo>(),
    Plain<DEFeatureClassType>(),
    Plain<DEFeatureDataset>(),
    Plain<DEFeatureDatasetType>(),
    Plain<DEGeometricNetwork>(),
    Plain<DEGeometricNetworkType>(),
    Plain<DERelationshipClass>(),
    Plain<DERelationshipClassInfo>(),
    Plain<DERelationshipClassType>(),
    Plain<DETable>(),
    Plain<DETableInfo>(),
    Plain<DETableType>(),
    Plain<DEWorkspace>(),
    Plain<DEWorkspaceType>(),
    Plain<DETopology>(),
    Plain<DETopologyType>(),
    Plain<DERasterCatalog>(),
    Plain<DERasterCatalogInfo>(),
    Plain<DERasterCatalogType>(),
    Plain<DERasterBand>(),
    Plain<DERasterBandType>(),
    Plain<DERasterDataset>(),
    Plain<DERasterDatasetType>(),
    Plain<GPSubtype>(),
    Plain<GPSubtypeFieldInfo>(),
    Plain<GPAttributeRule>(),
    Plain<GPRelationshipClassKey>(),
    Plain<Names>(),
    Plain<EditingTemplate>(),
    Plain<DataElementHelper>(),
    Plain<DEBrowseOptions>(),
    Plain<GPGeometricNetworkMembership>(),
    Plain<GPTopologyMembership>(),
    Singleton<DEGdbUtilities>(),
    Plain<WorkspaceDefinition>(),
    Plain<DEQualifier>(),
    Plain<DEMapper>(),
    Plain<DataElements>(),
    Plain<GPVersionInfos>(),
    Plain<GPFieldInfoEx>(),
    Plain<GPReplica>(),
    Plain<GPReplicas>(),
    Plain<GPReplicaDataset>(),
    Plain<GPReplicaDescription>(),
    Plain<GPReplicaDatasets>(),
    Plain<GPReplicaOptions>(),
    Plain<GPSyncReplica>(),
    Plain<GPSyncReplicas>(),
    Plain<GPSyncDataset>(),
    Plain<GPSyncDatasets>(),
    Plain<GPVersionInfo>(),
    Plain<GPRangeDomain2>(),
    Plain<GPCodedValueDomain2>(),
    Plain<DEGeoDataServer>(),
    Plain<DEGeoDataServerType>(),
    Plain<DEMapServer>(),
    Plain<DEMapServerType>(),
    Plain<DEGlobeServer>(),
    Plain<DEGlobeServerType>(),
    Plain<DEGPServer>(),
    Plain<DEGeometryServer>(),
    Plain<DEGPServerType>(),
    Plain<DEServerConnection>(),
    Plain<DEServerConnectionType>(),
    Plain<ResultPortionInfo>(),
    Plain<DECatalogDataset>(),
    Plain<GPHistoricalMarker>(),
    Plain<GPWorkspaceExtension>(),
    Plain<GPGenerateGeodatabaseParams>(),
    Plain<GPSyncGeodatabaseParams>(),
    Plain<GPGenerateLayerOption>(),
    Plain<GPSyncLayerOption>(),
    Plain<GPGenerateLayerOptions>(),
    Plain<GPSyncLayerOptions>(),
    Plain<GPPreplannedMapAreaInfo>(),
    Plain<GPPreplannedMapAreaUpdateInfo>(),
    Plain<GPFieldGroup>(),
    Plain<GPSequence>(),
};
}  // namespace

std::span<const ClassEntry> VarnholtClasses() { return kClasses; }

}  // namespace tald
