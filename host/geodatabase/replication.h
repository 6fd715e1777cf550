// Replicas of the in-memory geodatabase: what a replica, its description and its datasets hold, as plain values
// beside the workspace's schema, and the live replica objects through which a client reads them.
//
//   gdb::WorkspaceBuilder town;
//   gdb::ReplicaModel& crew = gdb::AddReplica(town.shared(), u"Crew");
//   crew.datasets.push_back({.full_name = u"town.gis.Mains", .owner = u"gis", .database = u"town"});
//   ComPtr<IUnknown> workspace = town.Open();  // answers GdbWorkspaceReplicas
//
// The replica objects pass the workspace's fault plan like its other objects, under the replica's name (the
// dataset's full name for a dataset name): calls are named as "GdbReplica.get_Name".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/geodatabase/model/model.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "varnholt/enums.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

namespace tald::gdb {

// One dataset of a replica: its name, and how the replica's description filters it.
struct ReplicaDatasetModel {
  Text full_name;  // as the replica names it, e.g. "town.gis.Mains"; its last part is the table
  Text owner;
  Text database;
  taldDatasetType type = taldDTFeatureClass;
  int32_t id = -1;
  Text target_name;
  bool has_attachments = false;
  bool is_attachment = false;

  // Whether the description holds the dataset; what follows counts only when it does.
  bool in_description = true;
  bool is_private = false;
  int32_t rows_type = taldRowsTypeAll;
  bool use_geometry = true;
  Text def_query;  // none when empty
  std::optional<std::vector<int64_t>> selection;
  bool selection_as_set = false;  // handed out as a selection set, else as an identifier enumeration
  int32_t layer_id = -1;
  // Relationship classes only: the direction of their own description, when they have one.
  std::optional<int32_t> rel_extract_direction;
};

struct ReplicaModel {
  // The replica.
  Text name;
  int32_t id = 1;
  Text guid;
  int32_t kind = 1;  // 1 and 4 are parent replicas; 4 and 8 keep a single generation
  int32_t access_type = taldReplicaAccessNone;
  DATE creation_date = 0;
  Text version;
  int32_t my_generation = 0;
  int32_t sib_generation = 0;
  int32_t sib_my_generation = 0;
  int32_t state = taldReplicaStateReadyToSend;
  int32_t reconcile_policy = taldReplicaResolveConflictsNone;
  bool has_conflicts = false;
  Text sib_connection;
  bool use_archiving = false;
  Variant times[3] = {Variant::Null(), Variant::Null(), Variant::Null()};  // mine, the sibling's, its view of mine
  bool in_transport_file = false;
  bool resolve_name_conflicts = false;
  Variant creation_date_utc = Variant::Null();
  Variant last_sync_date = Variant::Null();
  Text service_name;
  Text owner_name;
  bool return_attachments = false;
  ComPtr<ISpatialReference> spatial_reference;
  int32_t attachments_sync_direction = taldAttachmentsSyncDirectionUnset;
  int64_t server_sib_generation = -1;
  int32_t direction = taldSyncDirectionBidirectional;
  int64_t sync_data_options = 0;
  bool has_dataset_names = true;

  // Its description, whose workspace is the replica's own.
  bool has_description = true;
  int32_t model_type = taldReplicaFullModel;
  bool transfer_related_objects = true;
  bool ignore_where_clause_for_deletes = false;
  bool ignore_edits_outside_filter = false;
  ComPtr<IGeoTransformations> geo_transformations;
  int32_t target_type = taldReplicaTargetNone;
  ComPtr<IGPReplicaDatasets> existing_datasets;  // the datasets an earlier conversion made
  ComPtr<IGeometry> query_geometry;
  int32_t spatial_relation = taldSpatialRelIntersects;
  std::vector<ReplicaDatasetModel> datasets;
};

// A new replica of the workspace; from then on the workspace object answers GdbWorkspaceReplicas.
ReplicaModel& AddReplica(const std::shared_ptr<Workspace>& workspace, Text name);

// The live replica object of one of the workspace's replicas; null only when memory runs out.
ComPtr<IUnknown> OpenReplica(const std::shared_ptr<Workspace>& workspace, const std::shared_ptr<ReplicaModel>& replica);

}  // namespace tald::gdb
