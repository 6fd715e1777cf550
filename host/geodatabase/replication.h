// Replicas of the in-memory geodatabase: what a replica, its description and its datasets hold, as plain values,
// and the objects through which a client reads them.
//
// A test or an example fills a ReplicaModel and asks NewReplica for the live replica. The model stays shared with
// the objects, so a change made to it afterwards is seen by them. A model can withhold an interface from all its
// objects, or make a named call fail with a given result.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "varnholt/enums.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

namespace tald::gdb {

// One dataset of a replica: its name, and how the replica's description filters it.
struct ReplicaDatasetModel {
  std::u16string full_name;  // as the replica's dataset name gives it, e.g. "water.gis.Mains"
  std::u16string owner;
  std::u16string database;
  taldDatasetType type = taldDTFeatureClass;
  LONG id = -1;
  std::u16string target_name;
  bool has_attachments = false;
  bool is_attachment = false;

  // Whether the description holds the dataset; what follows counts only when it does.
  bool in_description = true;
  bool is_private = false;
  LONG rows_type = 2;  // all rows
  bool use_geometry = true;
  std::u16string def_query;  // none when empty
  std::optional<std::vector<int64_t>> selection;
  bool selection_as_set = false;  // handed out as a selection set, else as an identifier enumeration
  LONG layer_id = -1;
  // Relationship classes only: the direction of their own description, when they have one.
  std::optional<LONG> rel_extract_direction;
};

struct ReplicaModel {
  // The replica.
  std::u16string name;
  LONG id = 1;
  std::u16string guid;
  LONG kind = 1;  // 1 and 4 are parent replicas; 4 and 8 use a single generation
  LONG access_type = 0;
  DATE creation_date = 0;
  std::u16string version;
  LONG my_generation = 0;
  LONG sib_generation = 0;
  LONG sib_my_generation = 0;
  LONG state = 1;
  LONG reconcile_policy = 4;
  bool has_conflicts = false;
  std::u16string sib_connection;
  bool use_archiving = false;
  Variant times[3] = {Variant::Null(), Variant::Null(), Variant::Null()};  // mine, the sibling's, its view of mine
  bool in_transport_file = false;
  bool resolve_name_conflicts = false;
  Variant creation_date_utc = Variant::Null();
  Variant last_sync_date = Variant::Null();
  std::u16string service_name;
  std::u16string owner_name;
  bool return_attachments = false;
  ComPtr<ISpatialReference> spatial_reference;
  LONG attachments_sync_direction = 0;
  LONGLONG server_sib_generation = -1;
  LONG direction = 2;
  LONGLONG sync_data_options = 0;

  // Its description.
  bool has_description = true;
  LONG model_type = 2;
  ComPtr<IUnknown> workspace;  // whose SQL syntax splits the dataset names
  bool transfer_related_objects = true;
  bool ignore_where_clause_for_deletes = false;
  bool ignore_edits_outside_filter = false;
  ComPtr<IGeoTransformations> geo_transformations;
  LONG target_type = 0;
  ComPtr<IGPReplicaDatasets> existing_datasets;
  ComPtr<IGeometry> query_geometry;
  LONG spatial_relation = 1;
  bool has_dataset_names = true;
  std::vector<ReplicaDatasetModel> datasets;

  // Faults: interfaces no object of the replica answers, and calls (by interface and operation, as
  // "GdbReplica::get_Name") that answer the given failure.
  std::vector<IID> withheld;
  std::map<std::string, HRESULT> failing;

  HRESULT FailureOf(const char* call) const;
  bool Withholds(REFIID iid) const;
};

// The live replica over the model, as its replica interface.
HRESULT NewReplica(std::shared_ptr<ReplicaModel> model, IUnknown** replica);

}  // namespace tald::gdb
