// The in-memory geodatabase: a workspace and the schema of its datasets as plain values.
//
// It describes schema only; there are no rows. The COM objects of views.h look at it, and a test changes it
// directly or through the builder before or between calls. Datasets live as long as the workspace and never move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "com.h"
#include "host/geodatabase/model/faults.h"
#include "varnholt/enums.h"

namespace tald::gdb {

using Text = std::u16string;
using Pairs = std::vector<std::pair<Text, Text>>;

struct Field {
  Text name;
  taldFieldType type = taldFieldTypeString;
  Text alias;
  int32_t length = 0;
  bool nullable = true;
  Text domain;
  // Geometry fields only.
  bool has_z = false;
  bool has_m = false;
};

struct Index {
  Text name;
  std::vector<Text> fields;
  bool unique = false;
  bool ascending = true;
};

struct Subtype {
  int32_t code = 0;
  Text name;
  Pairs defaults;  // field name, default value as text
  Pairs domains;   // field name, domain name
};

struct Domain {
  Text name;
  Text description;
  taldFieldType field_type = taldFieldTypeInteger;
  // A coded-value domain lists its codes; a range domain has none and uses the bounds.
  Pairs codes;  // code as text, its meaning
  double min = 0;
  double max = 0;
  bool coded() const { return !codes.empty(); }
};

struct Extent {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// What a table or object class knows about itself; the table part of feature classes, raster catalogs and
// attributed relationship classes too.
struct ObjectClass {
  bool has_oid = true;
  Text oid_field = u"OBJECTID";
  bool has_oid64 = false;
  Text clsid;      // registry text, empty for none
  Text ext_clsid;  // registry text, empty for none
  Text alias;
  Text model_name;
  int32_t object_class_id = 0;
  Pairs extension_properties;
  bool has_global_id = false;
  Text global_id_field;
  Text raster_field;  // only when set does the class tell its raster field
  Text versioned_view;
  std::vector<Field> fields;
  std::vector<Index> indexes;
  Text subtype_field;  // subtypes exist when this is set
  int32_t default_subtype = 0;
  std::vector<Subtype> subtypes;
  Text json_definition;               // the class's definition as JSON text; empty for none
  std::vector<Text> attribute_rules;  // rule names
};

struct FeatureClassPart {
  taldGeometryType shape_type = taldGeometryPolyline;
  taldFeatureType feature_type = taldFTSimple;
  Text shape_field = u"Shape";
  Text area_field;
  Text length_field;
  std::optional<taldSplitModel> split_model;
};

// Which subtypes of the origin and destination classes may relate, and how many of each.
struct RelationshipRule {
  int32_t origin_subtype = 0;
  int32_t destination_subtype = 0;
  int32_t origin_min = 0, origin_max = 1;
  int32_t destination_min = 0, destination_max = -1;
};

struct RelationshipPart {
  Text origin;  // class names
  Text destination;
  Text origin_primary_key, origin_foreign_key, destination_primary_key, destination_foreign_key;
  Text forward_label, backward_label;
  taldRelCardinality cardinality = taldRelCardinalityOneToMany;
  taldRelNotification notification = taldRelNotificationNone;
  bool attributed = false;
  bool composite = false;
  bool attachment = false;
  std::optional<taldRSP> split_policy;
  std::vector<RelationshipRule> rules;
};

struct TopologyClass {
  Text name;
  double weight = 5;
  int32_t xy_rank = 1;
  int32_t z_rank = 1;
  bool notify_on_validate = false;
};

// A rule between the classes of a topology, named by the classes; no destination for a rule of one class.
struct TopologyRule {
  Text name;
  int32_t type = 0;
  Text origin;
  Text destination;
};

struct TopologyPart {
  double cluster_tolerance = 0.001;
  double z_cluster_tolerance = 0;
  int32_t max_error_count = -1;
  std::vector<TopologyClass> classes;
  std::vector<TopologyRule> rules;
  int32_t parcel_dataset_id = -1;
};

struct WeightAssociation {
  Text table;
  Text field;
};

struct Weight {
  Text name;
  int32_t id = 0;
  std::vector<WeightAssociation> associations;
};

struct NetworkClass {
  Text name;
  Text enabled_field = u"Enabled";
  taldNCAR ancillary_role = taldNCARNone;
  Text ancillary_field;
};

// Kind 1 joins an edge class to a junction class, kind 2 two edge classes through a junction class.
struct ConnectivityRule {
  int32_t kind = 1;
  Text from;
  Text to;
  Text junction;
  bool default_junction = false;
};

struct NetworkPart {
  taldNetworkType type = taldNTUtilityNetwork;
  std::vector<NetworkClass> classes;
  Text orphan_junction_class;  // empty for none
  std::vector<ConnectivityRule> connectivity_rules;
  std::vector<Weight> weights;
  bool has_logical_network = true;
  int32_t logical_network_id = 1;
  int32_t format_number = 1;
};

struct RasterPart {
  // A raster dataset's.
  Text format = u"TIFF";
  Text compression = u"LZ77";
  Text sensor;
  // A band's.
  int32_t width = 1000;
  int32_t height = 800;
  int32_t pixel_type = 9;  // 32-bit float
  std::optional<double> no_data;
  double cell_width = 5;
  double cell_height = 5;
};

struct Dataset {
  taldDatasetType type = taldDTTable;
  Text name;
  // The feature dataset it lies in, or the raster dataset of a band; null at the top of the workspace.
  Dataset* parent = nullptr;
  std::vector<Dataset*> children;  // subsets, in order
  int32_t id = 0;
  bool versioned = false;
  bool branch_versioning = false;
  bool change_tracked = false;
  int32_t permissions = 1;                   // bit 0: the caller may read it
  std::optional<int32_t> spatial_reference;  // a well-known id; none for a dataset without one
  std::optional<Extent> extent;              // none: the dataset keeps no extent of its own
  Pairs metadata;
  ObjectClass table;
  FeatureClassPart feature;
  RelationshipPart relationship;
  TopologyPart topology;
  NetworkPart network;
  RasterPart raster;
};

struct Release {
  int32_t major = 3;
  int32_t minor = 0;
  int32_t bugfix = 0;
  bool current = true;
};

// A workspace extension: the dataset kinds it claims, the datasets it keeps, whether it hides them.
struct Extension {
  Text name;
  Text id;  // registry text of its identifier
  std::vector<taldDatasetType> handles;
  std::vector<Dataset*> datasets;
  bool excluded = false;
};

struct ReplicaModel;  // filled in by the replica part of the host

struct Workspace {
  Text path = u"C:/data/town.gdb";
  taldWorkspaceType type = taldLocalDatabaseWorkspace;
  Pairs connection;  // also "Version" or "Branch" for a versioned connection
  Release release;
  std::vector<Domain> domains;
  Pairs metadata;
  char16_t delimiter = u'.';  // what the SQL dialect puts between owner and table
  // A workspace that keeps the catalog schema finds datasets by their catalog identifiers (ours keep none) and
  // hands out its classes' attribute rules.
  bool catalog_schema = true;
  std::vector<Extension> extensions;
  std::deque<Dataset> datasets;  // every dataset, in the order made
  std::vector<Dataset*> top;     // the workspace's own children, in order
  FaultPlan faults;
  std::vector<std::shared_ptr<ReplicaModel>> replicas;
  // More interfaces for the workspace object; S_FALSE when the hook has nothing for the identifier. The hook
  // is given the workspace's controlling unknown, so an object aggregated with it keeps the workspace's identity.
  std::function<HRESULT(IUnknown* outer, REFIID riid, void** out)> interface_hook;

  // Lookups by name take constant time: the index follows the datasets the builder adds. After renaming a
  // dataset, or changing the classes of a topology, a network or a relationship class in place, call Reindex.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  Dataset* Find(std::u16string_view name) const;
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  Dataset* Find(std::u16string_view name, taldDatasetType type) const;
  // The topology or geometric network (by `kind`) that holds the class, or null.
  Dataset* ControllerOf(std::u16string_view member, taldDatasetType kind) const;
  // The relationship classes whose origin or destination the class is, in the order made.
  const std::vector<Dataset*>& RelationshipsOf(std::u16string_view name) const;
  const Domain* FindDomain(std::u16string_view name) const;
  void Reindex() const;

 private:
  struct NameIndex {
    size_t indexed = SIZE_MAX;  // the number of datasets when it was built
    std::unordered_map<Text, std::vector<Dataset*>> by_name;
    std::unordered_map<Text, Dataset*> topology_of;
    std::unordered_map<Text, Dataset*> network_of;
    std::unordered_map<Text, std::vector<Dataset*>> relationships_of;
  };
  const NameIndex& Index() const;
  mutable NameIndex index_;
};

}  // namespace tald::gdb
