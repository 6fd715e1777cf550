// The JSON schema file of a workspace. Members and texts are this product's own; every member but a dataset's
// "kind" and "name" may be left out and then keeps the builder's default. The datasets of a feature dataset
// sit in its own "datasets"; nothing nests deeper. A dataset's "fields" come after the ones the builder gives
// its kind (the object id, the shape and its measures).
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "host/geodatabase/model/builder.h"
#include "kvcore/string.h"

namespace tald::gdb {

namespace {

using Json = nlohmann::json;

// A reading failure, with the text that says where.
struct SchemaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One row of a table that pairs a text of the schema file with the enumeration value it stands
// for. ReadNamed searches these tables from the top and takes the first row that matches.
template <class T>
struct Named {
  const char* text;
  T value;
};

// The texts are matched exactly, case included: "globalId" is found, "globalID" is an error.
// ReadNamed deduces the table's length, so a new row is accepted without any other change. Fields
// and domains share this table.
constexpr Named<taldFieldType> kFieldTypes[] = {
    {"smallInteger", taldFieldTypeSmallInteger},
    {"integer", taldFieldTypeInteger},
    {"single", taldFieldTypeSingle},
    {"double", taldFieldTypeDouble},
    {"string", taldFieldTypeString},
    {"date", taldFieldTypeDate},
    {"oid", taldFieldTypeOID},
    {"geometry", taldFieldTypeGeometry},
    {"blob", taldFieldTypeBlob},
    {"raster", taldFieldTypeRaster},
    {"guid", taldFieldTypeGUID},
    {"globalId", taldFieldTypeGlobalID},
    {"xml", taldFieldTypeXML},
    {"bigInteger", taldFieldTypeBigInteger},
    {"dateOnly", taldFieldTypeDateOnly},
    {"timeOnly", taldFieldTypeTimeOnly},
    {"timestampOffset", taldFieldTypeTimestampOffset},
};
constexpr Named<taldGeometryType> kShapes[] = {
    {"point", taldGeometryPoint},
    {"multipoint", taldGeometryMultipoint},
    {"polyline", taldGeometryPolyline},
    {"polygon", taldGeometryPolygon},
};
// Only a dataset of kind "featureClass" reads this table; left out, the feature type the builder
// set stays.
constexpr Named<taldFeatureType> kFeatureTypes[] = {
    {"simple", taldFTSimple},
    {"simpleJunction", taldFTSimpleJunction},
    {"simpleEdge", taldFTSimpleEdge},
};
constexpr Named<taldRelCardinality> kCardinalities[] = {
    {"oneToOne", taldRelCardinalityOneToOne},
    {"oneToMany", taldRelCardinalityOneToMany},
    {"manyToMany", taldRelCardinalityManyToMany},
};
constexpr Named<taldRelNotification> kNotifications[] = {
    {"none", taldRelNotificationNone},
    {"forward", taldRelNotificationForward},
    {"backward", taldRelNotificationBackward},
};
constexpr Named<taldWorkspaceType> kWorkspaceTypes[] = {
    {"fileSystem", taldFileSystemWorkspace},
    {"localDatabase", taldLocalDatabaseWorkspace},
    {"remoteDatabase", taldRemoteDatabaseWorkspace},
};
constexpr Named<taldNCAR> kAncillaryRoles[] = {{"none", taldNCARNone}, {"sourceSink", taldNCARSourceSink}};

// Null means the member is absent. A member written as JSON null is present, so "alias": null is
// refused by Read as not being a text instead of counting as left out. find on a value that is no
// object also gives end(), hence null. The pointer looks into the parsed document and lives only
// as long as that does.
const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Only a "name" that is a text is quoted; otherwise the result is empty and the message simply
// ends earlier. The type check matters because get would throw while an error is already being put
// together.
std::string Where(const Json& object) {
  const Json* name = Member(object, "name");
  return name && name->is_string() ? " (in \"" + name->get<std::string>() + "\")" : std::string();
}

// "`key` <what>", with where it stands.
SchemaError Wrong(const Json& object, const char* key, const char* what) {
  // For a field named Width with a bad length this gives: "length" is not an integer (in "Width").
  return SchemaError(std::string("\"") + key + "\" " + what + Where(object));
}

// A whole number that a 32-bit integer holds; a larger one is no value of ours rather than a cut one.
bool FitsInt32(const Json& value) {
  // The parser keeps non-negative whole numbers as unsigned, so they are compared as uint64_t
  // first. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check
  // below. 3000000000 is above 2147483647 and fails here; 2.0 is a floating-point number and fails
  // both tests.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT32_MAX;
  return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
}

// Reads `key` into `target` when present; a member of the wrong kind is an error.
template <class T>
// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
void Read(const Json& object, const char* key, T& target) {
  // An absent member returns before anything is written, and the checks below throw before they
  // assign, so the target holds either its earlier value or a complete new one.
  const Json* value = Member(object, key);
  if (!value) return;
  if constexpr (std::is_same_v<T, Text>) {
    if (!value->is_string()) throw Wrong(object, key, "is not a text");
    target = FromUtf8(value->get<std::string>());
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value->is_boolean()) throw Wrong(object, key, "is not true or false");
    target = value->get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    if (!FitsInt32(*value)) throw Wrong(object, key, "is not an integer");
    target = value->get<int32_t>();
  } else {
    // Any target that is not Text, bool or int32_t lands here and is read as a double. Whole
    // numbers are accepted too: 5 becomes 5.0.
    if (!value->is_number()) throw Wrong(object, key, "is not a number");
    target = value->get<double>();
  }
}

// Looks the member's text up in the table and stores the value of the matching row. An absent
// member leaves the target alone.
template <class T, size_t N>
void ReadNamed(const Json& object, const char* key, const Named<T> (&table)[N], T& target) {
  const Json* value = Member(object, key);
  if (!value) return;
  if (value->is_string()) {
    for (const Named<T>& row : table) {
      if (value->get<std::string>() == row.text) {
        target = row.value;
        return;
      }
    }
  }
  // Reached by a text that no row has and by a member that is no text at all; both get the same
  // message.
  throw Wrong(object, key, "has no known value");
}

// The overload for targets that may stay unset. An absent member leaves the optional as it was,
// and the lookup goes through a plain local, so a failed one throws before the optional is
// touched.
template <class T, size_t N>
void ReadNamed(const Json& object, const char* key, const Named<T> (&table)[N], std::optional<T>& target) {
  if (!Member(object, key)) return;
  T value{};
  ReadNamed(object, key, table, value);
  target = value;
}

// An absent list reads as an empty one, so callers can loop without a check. The empty array is
// static because a reference is returned and has to outlive the call. A present member that is no
// list, null included, is an error.
const Json& Array(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const Json* value = Member(object, key);
  if (!value) return empty;
  if (!value->is_array()) throw Wrong(object, key, "is not a list");
  return *value;
}

std::vector<Text> Texts(const Json& object, const char* key) {
  std::vector<Text> texts;
  for (const Json& item : Array(object, key)) {
    // One item of another type refuses the whole list; numbers are not turned into text here,
    // unlike in TextPairs.
    if (!item.is_string()) throw Wrong(object, key, "holds more than texts");
    texts.push_back(FromUtf8(item.get<std::string>()));
  }
  return texts;
}

// An object of texts, in the order written.
Pairs TextPairs(const Json& object, const char* key) {
  Pairs pairs;
  const Json* value = Member(object, key);
  if (!value) return pairs;
  if (!value->is_object()) throw Wrong(object, key, "is not an object");
  for (const auto& [name, item] : value->items()) {
    // Texts are taken as they are; any other value is kept as its JSON text. Thus "a" gives a
    // without quotes, 5 gives 5, true gives true, and a nested object gives its whole JSON.
    const std::string text = item.is_string() ? item.get<std::string>() : item.dump();
    pairs.emplace_back(FromUtf8(name), FromUtf8(text));
  }
  return pairs;
}

// Passes the item through when it is an object, so the check can sit inside an expression. There
// is no name to quote from an item of another type, so the message gives only the kind of entry.
const Json& Object(const Json& item, const char* what) {
  if (!item.is_object()) throw SchemaError(std::string("a ") + what + " is not an object");
  return item;
}

// Reads each object of the list `key` into a new entry at the end of `into`; `what` names an entry in errors.
template <class T, class Reader>
void ReadEach(const Json& object, const char* key, const char* what, std::vector<T>& into, Reader read) {
  for (const Json& item : Array(object, key)) {
    // Checked before the entry is appended, so an item that is no object adds nothing. The reader
    // gets a reference into the vector and must not append to that same vector, since growth would
    // leave the reference dangling.
    const Json& entry = Object(item, what);
    read(entry, into.emplace_back());
  }
}

// Starts from a default Field, and members left out keep its values. The domain is kept by name
// and not looked up here.
Field ReadField(const Json& json) {
  Field field;
  Read(json, "name", field.name);
  ReadNamed(json, "type", kFieldTypes, field.type);
  Read(json, "alias", field.alias);
  Read(json, "length", field.length);
  Read(json, "nullable", field.nullable);
  Read(json, "domain", field.domain);
  Read(json, "hasZ", field.has_z);
  Read(json, "hasM", field.has_m);
  return field;
}

// Adds to the table the builder already made for the dataset, so a value is replaced only where
// the file gives one, and the fields join the end of those present.
void ReadObjectClass(const Json& json, ObjectClass& table) {
  Read(json, "alias", table.alias);
  Read(json, "modelName", table.model_name);
  Read(json, "clsid", table.clsid);
  Read(json, "extClsid", table.ext_clsid);
  Read(json, "hasOid64", table.has_oid64);
  Read(json, "versionedView", table.versioned_view);
  // Naming the member is what gives the table a global id. The field is made here, not nullable,
  // and comes after the builder's own fields and before those of "fields", so the file need not
  // list it again.
  if (Member(json, "globalIdField")) {
    Read(json, "globalIdField", table.global_id_field);
    table.has_global_id = true;
    table.fields.push_back({.name = table.global_id_field, .type = taldFieldTypeGlobalID, .nullable = false});
  }
  for (const Json& item : Array(json, "fields")) table.fields.push_back(ReadField(Object(item, "field")));
  ReadEach(json, "indexes", "index", table.indexes, [](const Json& index, Index& added) {
    Read(index, "name", added.name);
    // Field names are stored as written; nothing here checks that the table has them.
    added.fields = Texts(index, "fields");
    Read(index, "unique", added.unique);
    Read(index, "ascending", added.ascending);
  });
  Read(json, "subtypeField", table.subtype_field);
  Read(json, "defaultSubtype", table.default_subtype);
  ReadEach(json, "subtypes", "subtype", table.subtypes, [](const Json& subtype, Subtype& added) {
    Read(subtype, "code", added.code);
    Read(subtype, "name", added.name);
    // Both are keyed by the member names of their object. A default written as a number arrives as
    // text: "Lanes": 2 becomes the pair Lanes and 2.
    added.defaults = TextPairs(subtype, "defaults");
    added.domains = TextPairs(subtype, "domains");
  });
  // The definition is not interpreted, only printed back to compact JSON text. A definition given
  // as a JSON string therefore keeps its quotes.
  if (const Json* definition = Member(json, "definition")) table.json_definition = FromUtf8(definition->dump());
  // Assigned outright rather than appended, as are the extension properties below: a file without
  // these members leaves both lists empty.
  table.attribute_rules = Texts(json, "attributeRules");
  table.extension_properties = TextPairs(json, "extensionProperties");
}

void ReadGeo(const Json& json, Dataset& dataset) {
  // Set only when the member is present; left out, the dataset keeps the reference it was made
  // with.
  if (const Json* code = Member(json, "spatialReference")) {
    if (!FitsInt32(*code)) throw Wrong(json, "spatialReference", "is not an integer");
    dataset.spatial_reference = code->get<int32_t>();
  }
  if (const Json* extent = Member(json, "extent")) {
    // The count is checked first, so the four indexed reads below stay within the list.
    if (!extent->is_array() || extent->size() != 4) throw Wrong(json, "extent", "is not four numbers");
    std::array<double, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
      if (!(*extent)[i].is_number()) throw Wrong(json, "extent", "is not four numbers");
      corners[i] = (*extent)[i].get<double>();
    }
    // The four numbers go into Extent in the order written, and only once all of them have proved
    // to be numbers.
    dataset.extent = Extent{corners[0], corners[1], corners[2], corners[3]};
  }
  // The test is for presence, so an extent beside "noExtent": false is refused as well.
  if (Member(json, "extent") && Member(json, "noExtent")) throw SchemaError("both an extent and none" + Where(json));
  bool no_extent = false;
  Read(json, "noExtent", no_extent);
  // With "noExtent" true, an extent the builder gave is dropped; with both members left out it
  // stays. That is the difference between having no extent and not mentioning one.
  if (no_extent) dataset.extent.reset();
}

// Reads the members that every kind of dataset can have, feature datasets included. It runs after
// the builder has made the dataset, so what the file says wins over the builder's values.
void ReadCommon(const Json& json, Dataset& dataset) {
  Read(json, "versioned", dataset.versioned);
  Read(json, "branchVersioned", dataset.branch_versioning);
  Read(json, "changeTracked", dataset.change_tracked);
  Read(json, "permissions", dataset.permissions);
  dataset.metadata = TextPairs(json, "metadata");
  ReadGeo(json, dataset);
}

// The keys and labels are plain texts, stored without looking at the classes they refer to. The
// origin and destination classes are not read here, because the builder needs them to make the
// dataset.
void ReadRelationship(const Json& json, RelationshipPart& rel) {
  Read(json, "originPrimaryKey", rel.origin_primary_key);
  Read(json, "originForeignKey", rel.origin_foreign_key);
  Read(json, "destinationPrimaryKey", rel.destination_primary_key);
  Read(json, "destinationForeignKey", rel.destination_foreign_key);
  Read(json, "forwardLabel", rel.forward_label);
  Read(json, "backwardLabel", rel.backward_label);
  ReadNamed(json, "cardinality", kCardinalities, rel.cardinality);
  ReadNamed(json, "notification", kNotifications, rel.notification);
  Read(json, "attributed", rel.attributed);
  Read(json, "composite", rel.composite);
  Read(json, "attachment", rel.attachment);
  // Each rule starts from the defaults of RelationshipRule, so a rule may state just the bounds it
  // cares about.
  ReadEach(json, "rules", "relationship rule", rel.rules, [](const Json& rule, RelationshipRule& added) {
    Read(rule, "originSubtype", added.origin_subtype);
    Read(rule, "destinationSubtype", added.destination_subtype);
    Read(rule, "originMin", added.origin_min);
    Read(rule, "originMax", added.origin_max);
    Read(rule, "destinationMin", added.destination_min);
    Read(rule, "destinationMax", added.destination_max);
  });
}

// Classes and rules are added to the part the builder made with an empty class list. Names of
// member classes are not resolved here, so a topology may stand before the classes it names.
void ReadTopology(const Json& json, TopologyPart& topology) {
  Read(json, "clusterTolerance", topology.cluster_tolerance);
  Read(json, "zClusterTolerance", topology.z_cluster_tolerance);
  Read(json, "maxErrorCount", topology.max_error_count);
  ReadEach(json, "classes", "topology class", topology.classes, [](const Json& member, TopologyClass& added) {
    Read(member, "name", added.name);
    Read(member, "weight", added.weight);
    Read(member, "xyRank", added.xy_rank);
    Read(member, "zRank", added.z_rank);
    Read(member, "notifyOnValidate", added.notify_on_validate);
  });
  ReadEach(json, "rules", "topology rule", topology.rules, [](const Json& rule, TopologyRule& added) {
    Read(rule, "name", added.name);
    Read(rule, "type", added.type);
    Read(rule, "origin", added.origin);
    Read(rule, "destination", added.destination);
  });
}

// Like ReadTopology, it stores class names as written and resolves none of them, so the order of
// datasets in the file does not matter to it.
void ReadNetwork(const Json& json, NetworkPart& network) {
  ReadEach(json, "classes", "network class", network.classes, [](const Json& member, NetworkClass& added) {
    Read(member, "name", added.name);
    Read(member, "enabledField", added.enabled_field);
    ReadNamed(member, "ancillaryRole", kAncillaryRoles, added.ancillary_role);
    Read(member, "ancillaryField", added.ancillary_field);
  });
  Read(json, "orphanJunctionClass", network.orphan_junction_class);
  ReadEach(json, "connectivityRules", "connectivity rule", network.connectivity_rules,
           [](const Json& rule, ConnectivityRule& added) {
             Read(rule, "kind", added.kind);
             Read(rule, "from", added.from);
             Read(rule, "to", added.to);
             Read(rule, "junction", added.junction);
             Read(rule, "defaultJunction", added.default_junction);
           });
  ReadEach(json, "weights", "weight", network.weights, [](const Json& weight, Weight& added) {
    Read(weight, "name", added.name);
    Read(weight, "id", added.id);
    // The inner list belongs to the weight just added, and the entries go into that weight's own
    // vector, so the reference to the weight stays valid while they are appended. A weight without
    // associations is accepted.
    for (const Json& pair : Array(weight, "associations")) {
      const Json& association = Object(pair, "weight association");
      WeightAssociation& entry = added.associations.emplace_back();
      Read(association, "table", entry.table);
      Read(association, "field", entry.field);
    }
  });
}

// Declared ahead because ReadDataset and ReadDatasets call each other: a feature dataset reads its
// own list through the same path as the workspace.
void ReadDataset(const Json& item, WorkspaceBuilder& builder, Dataset* feature_dataset);

// A null feature dataset means the list stands at the top of the workspace; otherwise each dataset
// read here is made inside the one given.
void ReadDatasets(const Json& owner, WorkspaceBuilder& builder, Dataset* feature_dataset) {
  for (const Json& item : Array(owner, "datasets")) ReadDataset(item, builder, feature_dataset);
}

void ReadDataset(const Json& item, WorkspaceBuilder& builder, Dataset* feature_dataset) {
  const Json& json = Object(item, "dataset");
  Text name;
  Read(json, "name", name);
  std::string kind;
  // A kind that is not a text stays empty and is reported below as missing, while a name of the
  // wrong type is already refused by Read.
  if (const Json* value = Member(json, "kind"); value && value->is_string()) kind = value->get<std::string>();
  if (name.empty() || kind.empty()) throw SchemaError("a dataset needs a kind and a name" + Where(json));
  // The kinds that may lie in a feature dataset. "featureDataset" is not among them, which is what
  // ends the recursion after one level. An unknown kind inside a feature dataset is also turned
  // away here, before the message for unknown kinds is reached.
  const bool may_nest =
      kind == "featureClass" || kind == "relationshipClass" || kind == "topology" || kind == "geometricNetwork";
  if (feature_dataset && !may_nest) throw SchemaError("a " + kind + " does not lie in a feature dataset" + Where(json));
  Dataset* made = nullptr;
  // Its own members are read before its children. It returns early because a feature dataset has
  // no table, so "fields" or "indexes" written on it are not read.
  if (kind == "featureDataset") {
    made = &builder.FeatureDataset(name);
    ReadCommon(json, *made);
    ReadDatasets(json, builder, made);
    return;
  }
  if (kind == "featureClass") {
    // The shape has to be known before the class is made, since the builder takes it as an
    // argument. Without "shapeType" the class is of polylines.
    taldGeometryType shape = taldGeometryPolyline;
    ReadNamed(json, "shapeType", kShapes, shape);
    made = &builder.FeatureClass(name, feature_dataset, shape);
    ReadNamed(json, "featureType", kFeatureTypes, made->feature.feature_type);
  } else if (kind == "table") {
    made = &builder.Table(name);
  } else if (kind == "relationshipClass") {
    // Read ahead of the rest because the builder takes both names. One left out is passed on as an
    // empty text.
    Text origin, destination;
    Read(json, "origin", origin);
    Read(json, "destination", destination);
    made = &builder.RelationshipClass(name, origin, destination, feature_dataset);
    ReadRelationship(json, made->relationship);
  } else if (kind == "topology" || kind == "geometricNetwork") {
    // These two kinds cannot stand at the top of the workspace; the check also has to come before
    // the pointer is dereferenced below.
    if (!feature_dataset) throw SchemaError("a " + kind + " lies in a feature dataset" + Where(json));
    // Made with an empty list; the member classes come from the file in the reader that follows.
    made = kind == "topology" ? &builder.Topology(name, *feature_dataset, {})
                              : &builder.GeometricNetwork(name, *feature_dataset, {});
    if (kind == "topology") ReadTopology(json, made->topology);
    if (kind == "geometricNetwork") ReadNetwork(json, made->network);
  } else if (kind == "rasterDataset") {
    int32_t bands = 1;
    Read(json, "bands", bands);
    // Both ends are allowed: 0 and 64 pass, -1 and 65 are refused. The check stands before the
    // builder is asked to make the bands.
    if (bands < 0 || bands > 64) throw Wrong(json, "bands", "is not between 0 and 64");
    made = &builder.RasterDataset(name, bands);
  } else if (kind == "rasterCatalog") {
    made = &builder.RasterCatalog(name);
  } else {
    throw SchemaError("\"" + kind + "\" is no kind of dataset" + Where(json));
  }
  // Common to every kind but the feature dataset. It comes last so that the file overrides what
  // the builder set, and so that the file's fields follow the builder's.
  ReadCommon(json, *made);
  ReadObjectClass(json, made->table);
}

// A "range" makes a range domain, and "codes" is then not read. Without a range the domain is
// coded, and without "codes" it has no values.
void ReadDomain(const Json& item, WorkspaceBuilder& builder) {
  const Json& json = Object(item, "domain");
  Text name;
  Read(json, "name", name);
  taldFieldType type = taldFieldTypeInteger;
  ReadNamed(json, "fieldType", kFieldTypes, type);
  Domain* made = nullptr;
  if (const Json* range = Member(json, "range")) {
    if (!range->is_array() || range->size() != 2 || !(*range)[0].is_number() || !(*range)[1].is_number()) {
      throw Wrong(json, "range", "is not two numbers");
    }
    made = &builder.RangeDomain(name, type, (*range)[0].get<double>(), (*range)[1].get<double>());
  } else {
    // The code is the member name and the description its value: {"1": "Paved"} gives the pair 1
    // and Paved. Codes are thus texts even in a domain of integers.
    made = &builder.CodedDomain(name, type, TextPairs(json, "codes"));
  }
  Read(json, "description", made->description);
}

}  // namespace

// Parses the text, checks its shape, then builds a workspace and hands it out at the very end. On
// failure the model is left untouched and the result is E_INVALIDARG, with the reason in error
// when the caller passed one; error may be null, model may not.
HRESULT ReadWorkspace(std::string_view json, std::shared_ptr<Workspace>* model, std::u16string* error) {
  if (!model) return E_POINTER;
  auto fail = [&](const std::string& why) {
    if (error) *error = FromUtf8(why);
    return E_INVALIDARG;
  };
  // Nesting is bounded before anything below walks or prints the document.
  constexpr int kMaxDepth = 32;
  bool too_deep = false;
  const Json::parser_callback_t depth_check = [&](int depth, Json::parse_event_t, Json&) {
    // Once set, the flag stays set, and the callback then refuses whatever the parser offers next,
    // so little more is kept of a document that is too deep.
    too_deep = too_deep || depth > kMaxDepth;
    return !too_deep;
  };
  // The last argument turns off parse exceptions: text that is not JSON comes back as a discarded
  // value. The parse stands outside the try block and relies on that.
  Json root = Json::parse(json.begin(), json.end(), depth_check, false);
  // Asked before is_discarded, because refusing values in the callback can also leave a discarded
  // root, and the message would then wrongly say that the file is not JSON.
  if (too_deep) return fail("the file nests deeper than 32 levels");
  if (root.is_discarded()) return fail("the file is not JSON");
  if (!root.is_object()) return fail("the file holds no workspace object");
  try {
    Text path = u"C:/data/workspace.gdb";
    // The path goes to the builder's constructor, so it is read before everything else; the
    // default stands when the file names none.
    Read(root, "path", path);
    WorkspaceBuilder builder(path);
    Workspace& workspace = builder.model();
    ReadNamed(root, "type", kWorkspaceTypes, workspace.type);
    Read(root, "catalogSchema", workspace.catalog_schema);
    workspace.connection = TextPairs(root, "connection");
    workspace.metadata = TextPairs(root, "metadata");
    if (const Json* release = Member(root, "release")) {
      // Object checks the type once, and the reads below can then use the release directly.
      Read(Object(*release, "release"), "major", workspace.release.major);
      Read(*release, "minor", workspace.release.minor);
      Read(*release, "bugfix", workspace.release.bugfix);
      Read(*release, "current", workspace.release.current);
    }
    Text delimiter;
    Read(root, "delimiter", delimiter);
    // The size counts UTF-16 units, so a character that needs two of them is refused too. An empty
    // text counts as left out and keeps the workspace's own delimiter.
    if (delimiter.size() > 1) return fail("\"delimiter\" is more than one character");
    if (!delimiter.empty()) workspace.delimiter = delimiter[0];
    for (const Json& item : Array(root, "domains")) ReadDomain(item, builder);
    // The null feature dataset marks the top level, where every kind but topologies and geometric
    // networks may stand.
    ReadDatasets(root, builder, nullptr);
    *model = builder.shared();
    return S_OK;
  } catch (const SchemaError& failure) {
    // Errors of the readers above, already worded with the member and the name of the object it
    // stands in.
    return fail(failure.what());
  } catch (const Json::exception& failure) {
    // Errors raised by the JSON library itself while values are taken out; they end in the same
    // result as a schema error.
    return fail(failure.what());
  }
}

}  // namespace tald::gdb
