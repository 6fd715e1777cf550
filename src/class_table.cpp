#include "class_table.h"

#include "elements/browse_options.h"
#include "elements/element_helper.h"
#include "elements/feature_datasets.h"
#include "elements/tables.h"
#include "messages/message.h"
#include "messages/message_list.h"
#include "messages/message_manager.h"
#include "support/gdb_utilities.h"
#include "support/names.h"
#include "support/qualifier.h"
#include "support/typed_collections.h"
#include "values/replication/preplanned_map_area_infos.h"
#include "values/replication/generate_parameters.h"
#include "values/replication/replica.h"
#include "values/replication/replica_dataset.h"
#include "values/replication/replica_description.h"
#include "values/replication/replica_options.h"
#include "values/replication/sync_dataset.h"
#include "values/replication/sync_replica.h"
#include "values/replication/sync_parameters.h"
#include "values/schema/relationship_class_key.h"
#include "values/schema/result_portion_info.h"
#include "values/schema/sequence.h"

namespace tald {

namespace {
constexpr ClassEntry kClasses[] = {
    Plain<GPMessage>(u"GPMessage"),
    Plain<GPMessages>(u"GPMessages"),
    Singleton<GPMessageManager>(u"GPMessageManager"),
    Plain<GPRelationshipClassKey>(u"GPRelationshipClassKey"),
    Plain<Names>(u"Names"),
    Plain<DataElementHelper>(u"DataElementHelper"),
    Plain<DEBrowseOptions>(u"DEBrowseOptions"),
    Singleton<DEGdbUtilities>(u"DEGdbUtilities"),
    Plain<DEQualifier>(u"DEQualifier"),
    Plain<DataElements>(u"DataElements"),
    Plain<GPVersionInfos>(u"GPVersionInfos"),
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
    Plain<ResultPortionInfo>(u"ResultPortionInfo"),
    Plain<GPGenerateGeodatabaseParams>(u"GPGenerateGeodatabaseParams"),
    Plain<GPSyncGeodatabaseParams>(u"GPSyncGeodatabaseParams"),
    Plain<GPGenerateLayerOption>(u"GPGenerateLayerOption"),
    Plain<GPSyncLayerOption>(u"GPSyncLayerOption"),
    Plain<GPGenerateLayerOptions>(u"GPGenerateLayerOptions"),
    Plain<GPSyncLayerOptions>(u"GPSyncLayerOptions"),
    Plain<GPPreplannedMapAreaInfo>(u"GPPreplannedMapAreaInfo"),
    Plain<GPPreplannedMapAreaUpdateInfo>(u"GPPreplannedMapAreaUpdateInfo"),
    Plain<GPSequence>(u"GPSequence"),
    Plain<DEFeatureClass>(u"DEFeatureClass"),
    Plain<DEFeatureClassInfo>(u"DEFeatureClassInfo"),
    Plain<DEFeatureClassType>(u"DEFeatureClassType"),
    Plain<DETable>(u"DETable"),
    Plain<DETableInfo>(u"DETableInfo"),
    Plain<DETableType>(u"DETableType"),
    Plain<DEFeatureDataset>(u"DEFeatureDataset"),
    Plain<DEFeatureDatasetType>(u"DEFeatureDatasetType"),
};
}  // namespace

std::span<const ClassEntry> VarnholtClasses() { return kClasses; }

}  // namespace tald
