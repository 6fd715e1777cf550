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
    Singleton<DEFeatureDataTypeFactory>(u"DEFeatureDataTypeFactory", kDataTypeFactoryCategories),
    Singleton<DEServerDataTypeFactory>(u"DEServerDataTypeFactory", kDataTypeFactoryCategories),
    Plain<GPDataTypeName>(u"GPDataTypeName"),
    Plain<GPMessage>(u"GPMessage"),
    Plain<GPMessages>(u"GPMessages"),
    Singleton<GPMessageManager>(u"GPMessageManager"),
    Plain<DEFeatureClass>(u"DEFeatureClass"),
    Plain<DEFeatureClassInfo>(u"DEFeatureClassInfo"),
    Plain<DEFeatureClassType>(u"DEFeatureClassType"),
    Plain<DEFeatureDataset>(u"DEFeatureDataset"),
    Plain<DEFeatureDatasetType>(u"DEFeatureDatasetType"),
    Plain<DEGeometricNetwork>(u"DEGeometricNetwork"),
    Plain<DEGeometricNetworkType>(u"DEGeometricNetworkType"),
    Plain<DERelationshipClass>(u"DERelationshipClass"),
    Plain<DERelationshipClassInfo>(u"DERelationshipClassInfo"),
    Plain<DERelationshipClassType>(u"DERelationshipClassType"),
    Plain<DETable>(u"DETable"),
    Plain<DETableInfo>(u"DETableInfo"),
    Plain<DETableType>(u"DETableType"),
    Plain<DEWorkspace>(u"DEWorkspace"),
    Plain<DEWorkspaceType>(u"DEWorkspaceType"),
    Plain<DETopology>(u"DETopology"),
    Plain<DETopologyType>(u"DETopologyType"),
    Plain<DERasterCatalog>(u"DERasterCatalog"),
    Plain<DERasterCatalogInfo>(u"DERasterCatalogInfo"),
    Plain<DERasterCatalogType>(u"DERasterCatalogType"),
    Plain<DERasterBand>(u"DERasterBand"),
    Plain<DERasterBandType>(u"DERasterBandType"),
    Plain<DERasterDataset>(u"DERasterDataset"),
    Plain<DERasterDatasetType>(u"DERasterDatasetType"),
    Plain<GPSubtype>(u"GPSubtype"),
    Plain<GPSubtypeFieldInfo>(u"GPSubtypeFieldInfo"),
    Plain<GPAttributeRule>(u"GPAttributeRule"),
    Plain<GPRelationshipClassKey>(u"GPRelationshipClassKey"),
    Plain<Names>(u"Names"),
    Plain<EditingTemplate>(u"EditingTemplate"),
    Plain<DataElementHelper>(u"DataElementHelper"),
    Plain<DEBrowseOptions>(u"DEBrowseOptions"),
    Plain<GPGeometricNetworkMembership>(u"GPGeometricNetworkMembership"),
    Plain<GPTopologyMembership>(u"GPTopologyMembership"),
    Singleton<DEGdbUtilities>(u"DEGdbUtilities"),
    Plain<WorkspaceDefinition>(u"WorkspaceDefinition"),
    Plain<DEQualifier>(u"DEQualifier"),
    Plain<DEMapper>(u"DEMapper"),
    Plain<DataElements>(u"DataElements"),
    Plain<GPVersionInfos>(u"GPVersionInfos"),
    Plain<GPFieldInfoEx>(u"GPFieldInfoEx"),
    Plain<GPReplica>(u"GPReplica"),
    Plain<GPReplicas>(u"GPReplicas"),
    Plain<GPReplicaDataset>(u"GPReplicaDataset"),
    Plain<GPReplicaDescription>(u"GPReplicaDescription"),
    Plain<GPReplicaDatasets>(u"GPReplicaDatasets"),
    Plain<GPReplicaOptions>(u"GPReplicaOptions"),
    Plain<GPSyncReplica>(u"GPSyncReplica"),
    Plain<GPSyncReplicas>(u"GPSyncReplicas"),
    Plain<GPSyncDataset>(u"GPSyncDataset"),
    Plain<GPSyncDatasets>(u"GPSyncDatasets"),
    Plain<GPVersionInfo>(u"GPVersionInfo"),
    Plain<GPRangeDomain2>(u"GPRangeDomain2"),
    Plain<GPCodedValueDomain2>(u"GPCodedValueDomain2"),
    Plain<DEGeoDataServer>(u"DEGeoDataServer"),
    Plain<DEGeoDataServerType>(u"DEGeoDataServerType"),
    Plain<DEMapServer>(u"DEMapServer"),
    Plain<DEMapServerType>(u"DEMapServerType"),
    Plain<DEGlobeServer>(u"DEGlobeServer"),
    Plain<DEGlobeServerType>(u"DEGlobeServerType"),
    Plain<DEGPServer>(u"DEGPServer"),
    Plain<DEGeometryServer>(u"DEGeometryServer"),
    Plain<DEGPServerType>(u"DEGPServerType"),
    Plain<DEServerConnection>(u"DEServerConnection"),
    Plain<DEServerConnectionType>(u"DEServerConnectionType"),
    Plain<ResultPortionInfo>(u"ResultPortionInfo"),
    Plain<DECatalogDataset>(u"DECatalogDataset"),
    Plain<GPHistoricalMarker>(u"GPHistoricalMarker"),
    Plain<GPWorkspaceExtension>(u"GPWorkspaceExtension"),
    Plain<GPGenerateGeodatabaseParams>(u"GPGenerateGeodatabaseParams"),
    Plain<GPSyncGeodatabaseParams>(u"GPSyncGeodatabaseParams"),
    Plain<GPGenerateLayerOption>(u"GPGenerateLayerOption"),
    Plain<GPSyncLayerOption>(u"GPSyncLayerOption"),
    Plain<GPGenerateLayerOptions>(u"GPGenerateLayerOptions"),
    Plain<GPSyncLayerOptions>(u"GPSyncLayerOptions"),
    Plain<GPPreplannedMapAreaInfo>(u"GPPreplannedMapAreaInfo"),
    Plain<GPPreplannedMapAreaUpdateInfo>(u"GPPreplannedMapAreaUpdateInfo"),
    Plain<GPFieldGroup>(u"GPFieldGroup"),
    Plain<GPSequence>(u"GPSequence"),
};
}  // namespace

std::span<const ClassEntry> VarnholtClasses() { return kClasses; }

}  // namespace tald
