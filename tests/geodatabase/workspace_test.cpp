// A client walks a workspace made by the builder, through COM only, and sees what was built.
#include <gtest/gtest.h>

#include <functional>

#include "gdb_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"

namespace tald::test {
namespace {

// Walks workspaces from the builder through COM interfaces and compares what a client reads with
// what the model was given or with the builder's defaults. WalkNames writes an enumeration of
// dataset names and their subsets in the format of WalkDatasets, so both walks can be held against
// kTownTree. Most tests change the town's model, open it, find datasets by name and query their
// interfaces. An open workspace shares the model with its builder, so some tests change the model
// after opening.
void WalkNames(GdbEnumDatasetName* names, int depth, std::string& out) {
  ASSERT_EQ(names->Reset(), S_OK);
  ComPtr<GdbDatasetName> name;
  while (names->Next(name.put()) == S_OK) {
    taldDatasetType type{};
    ASSERT_EQ(name->get_Type(&type), S_OK);
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + std::to_string(type) + " " + NameOf(name.get()) + "\n";
    ComPtr<GdbEnumDatasetName> subsets;
    ASSERT_EQ(name->get_SubsetNames(subsets.put()), S_OK);
    WalkNames(subsets.get(), depth + 1, out);
  }
}

// Two spaces per level, then the type code and the name. Datasets appear in the order of the
// subsets, and the raster's two bands are subsets of it.
constexpr const char* kTownTree =
    "2 town.gdb\n"
    "  4 water\n"
    "    5 mains\n"
    "    5 valves\n"
    "    8 water_topology\n"
    "    7 water_net\n"
    "  10 inspections\n"
    "  11 mains_inspections\n"
    "  12 elevation\n"
    "    13 Band_1\n"
    "    13 Band_2\n"
    "  16 orthophotos\n";

TEST(InMemoryWorkspace, WalksAsBuiltByDatasetsAndByNames) {
  // The builder is a temporary that is gone after this statement, so the workspace has to keep the
  // model alive by itself.
  ComPtr<IUnknown> workspace = SmallTown().Open();
  std::string datasets;
  WalkDatasets(As<GdbDataset>(workspace).get(), 0, datasets);
  EXPECT_EQ(datasets, kTownTree);

  ComPtr<GdbEnumDatasetName> names;
  ASSERT_EQ(As<GdbWorkspace>(workspace)->get_DatasetNames(taldDTAny, names.put()), S_OK);
  // The name enumeration starts with the workspace's children, so the root line is written by hand
  // and the walk begins at depth 1.
  std::string by_name = "2 town.gdb\n";
  WalkNames(names.get(), 1, by_name);
  EXPECT_EQ(by_name, kTownTree);

  // With a type given, just the names of that type come back; the root's one table is written at
  // depth 0.
  ASSERT_EQ(As<GdbWorkspace>(workspace)->get_DatasetNames(taldDTTable, names.put()), S_OK);
  std::string tables;
  WalkNames(names.get(), 0, tables);
  EXPECT_EQ(tables, "10 inspections\n");
}

TEST(InMemoryWorkspace, TellsItsPathTypeReleaseAndConnection) {
  gdb::WorkspaceBuilder town = SmallTown();
  town.model().release = {.major = 3, .minor = 1, .bugfix = 2, .current = false};
  ComPtr<IUnknown> workspace = town.Open();
  auto gdb = As<GdbWorkspace>(workspace);
  BString path;
  ASSERT_EQ(gdb->get_PathName(&path), S_OK);
  EXPECT_EQ(Narrow(path), "C:/data/town.gdb");
  taldWorkspaceType type{};
  ASSERT_EQ(gdb->get_Type(&type), S_OK);
  EXPECT_EQ(type, taldLocalDatabaseWorkspace);

  auto release = As<GdbReleaseInfo>(workspace);
  LONG major = 0, minor = 0, bugfix = 0;
  // Starts as the opposite of the expected value, so a getter that returns S_OK without writing
  // would be noticed.
  VARIANT_BOOL current = VARIANT_TRUE;
  ASSERT_EQ(release->get_MajorVersion(&major), S_OK);
  ASSERT_EQ(release->get_MinorVersion(&minor), S_OK);
  ASSERT_EQ(release->get_BugfixVersion(&bugfix), S_OK);
  ASSERT_EQ(release->get_CurrentRelease(&current), S_OK);
  EXPECT_EQ((std::vector<LONG>{major, minor, bugfix}), (std::vector<LONG>{3, 1, 2}));
  EXPECT_EQ(current, VARIANT_FALSE);

  ComPtr<IPropertySet> connection;
  ASSERT_EQ(gdb->get_ConnectionProperties(connection.put()), S_OK);
  Variant version;
  ASSERT_EQ(connection->GetProperty(BString(u"Version").get(), version.Out()), S_OK);
  // The type is checked first because bstrVal is a member of a union and may be read as a string
  // just for VT_BSTR.
  ASSERT_EQ(version.get().vt, VT_BSTR);
  EXPECT_EQ(Narrow(View(version.get().bstrVal)), "dbo.main");

  // The dataset side of the workspace: its own workspace, and no dataset of another kind.
  ComPtr<IUnknown> itself;
  ASSERT_EQ(As<GdbDataset>(workspace)->get_Workspace(itself.put()), S_OK);
  EXPECT_TRUE(As<GdbWorkspace>(itself));
  EXPECT_FALSE(As<GdbFeatureClass>(workspace));

  // It keeps the catalog schema, but no dataset has a catalog identifier; one without the schema says so.
  ComPtr<IUnknown> by_id;
  const GUID any = "{11111111-2222-3333-4444-555555555555}"_guid;
  // S_FALSE with an empty pointer says that the lookup is supported but found nothing, which
  // differs from lacking the interface.
  EXPECT_EQ(As<GdbDatasetsByID>(workspace)->OpenDatasetByID(&any, by_id.put()), S_FALSE);
  EXPECT_FALSE(by_id);
  // The flag is changed with the workspace already open, and the next query no longer finds the
  // interface.
  town.model().catalog_schema = false;
  EXPECT_FALSE(As<GdbDatasetsByID>(workspace));
}

TEST(InMemoryWorkspace, EachKindAnswersItsOwnInterfaces) {
  gdb::WorkspaceBuilder town = SmallTown();
  // A split model gives mains the split interface; valves has none set and must refuse it.
  town.model().Find(u"mains")->feature.split_model = taldSMDeleteInsertInsert;
  // A relationship class with attributes also answers as an object class, whereas the plain
  // mains_inspections does not.
  auto& attributed = town.RelationshipClass(u"valves_inspections", u"valves", u"inspections");
  attributed.relationship.attributed = true;
  ComPtr<IUnknown> workspace = town.Open();
  // One row per dataset and interface, with refusals as important as answers. The town's topology
  // takes in mains alone, so valves lacks the topology interface although it lies in the same
  // feature dataset.
  struct Case {
    const char16_t* dataset;
    IID iid;
    bool answers;
  } cases[] = {
      {u"water", iid_of<GdbFeatureDataset>, true},
      {u"water", iid_of<GdbObjectClass>, false},
      {u"mains", iid_of<GdbFeatureClass>, true},
      {u"mains", iid_of<GdbObjectClass>, true},
      {u"mains", iid_of<GdbTopologyClass>, true},
      {u"mains", iid_of<GdbNetworkClass>, true},
      {u"mains", iid_of<GdbSplitModelInfo>, true},
      {u"mains", iid_of<GdbJSONDefinition>, false},
      {u"valves", iid_of<GdbTopologyClass>, false},
      {u"valves", iid_of<GdbSplitModelInfo>, false},
      {u"inspections", iid_of<GdbObjectClass>, true},
      {u"inspections", iid_of<GdbFeatureClass>, false},
      {u"inspections", iid_of<GdbGeoDataset>, false},
      {u"water_topology", iid_of<GdbTopology>, true},
      {u"water_topology", iid_of<GdbClassContainer>, true},
      {u"water_topology", iid_of<DataElementSource>, true},
      {u"water_net", iid_of<GdbGeometricNetwork>, true},
      {u"water_net", iid_of<GdbTopology>, false},
      {u"mains_inspections", iid_of<IRelationshipClass>, true},
      {u"mains_inspections", iid_of<GdbObjectClass>, false},
      {u"valves_inspections", iid_of<GdbObjectClass>, true},
      {u"elevation", iid_of<GdbGeoDataset>, true},
      {u"elevation", iid_of<GdbObjectClass>, false},
      {u"Band_1", iid_of<GdbGeoDataset>, true},  // where its raster lies
      {u"orthophotos", iid_of<GdbFeatureClass>, true},
      {u"orthophotos", iid_of<GdbRasterFieldInfo>, true},
      {u"inspections", iid_of<GdbRasterFieldInfo>, false},
  };
  for (const Case& c : cases) {
    // Nested datasets are found by their bare names, including a band inside a raster.
    ComPtr<IUnknown> dataset = OpenDataset(workspace, c.dataset);
    ASSERT_TRUE(dataset) << Narrow(c.dataset);
    ComPtr<IUnknown> answered;
    // The query is made directly, so both the result code and the pointer can be checked against
    // the table.
    const HRESULT hr = dataset->QueryInterface(c.iid, answered.put_void());
    EXPECT_EQ(hr == S_OK, c.answers) << Narrow(c.dataset) << " " << Narrow(GuidText(c.iid));
    EXPECT_EQ(answered != nullptr, c.answers);
  }
}

TEST(InMemoryWorkspace, FeatureClassTellsItsShapeParentExtentAndControllers) {
  ComPtr<IUnknown> workspace = SmallTown().Open();
  ComPtr<IUnknown> mains = OpenDataset(workspace, u"mains");
  auto feature_class = As<GdbFeatureClass>(mains);
  taldGeometryType shape{};
  taldFeatureType feature{};
  BString shape_field;
  ASSERT_EQ(feature_class->get_ShapeType(&shape), S_OK);
  ASSERT_EQ(feature_class->get_FeatureType(&feature), S_OK);
  ASSERT_EQ(feature_class->get_ShapeFieldName(&shape_field), S_OK);
  EXPECT_EQ(shape, taldGeometryPolyline);
  // SmallTown sets this type on mains; the shape type and the field name come from the builder's
  // defaults.
  EXPECT_EQ(feature, taldFTSimpleEdge);
  EXPECT_EQ(Narrow(shape_field), "Shape");

  ComPtr<GdbFeatureDataset> parent;
  ASSERT_EQ(feature_class->get_FeatureDataset(parent.put()), S_OK);
  EXPECT_EQ(NameOf(QueryOf<GdbDataset>(parent.get()).get()), "water");
  ComPtr<GdbFeatureDataset> none;
  // A class at the root has no feature dataset: the call succeeds and gives null, so callers must
  // test the pointer and not just the result.
  ASSERT_EQ(As<GdbFeatureClass>(OpenDataset(workspace, u"orthophotos"))->get_FeatureDataset(none.put()), S_OK);
  EXPECT_FALSE(none);

  ComPtr<IEnvelope> extent;
  ASSERT_EQ(As<GdbGeoDataset>(mains)->get_Extent(extent.put()), S_OK);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_EQ(extent->QueryCoords(&x0, &y0, &x1, &y1), S_OK);
  // SmallTown sets no extent, so this is the builder's default, a square of 1000 by 1000 units.
  EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{2600000, 1200000, 2601000, 1201000}));
  ComPtr<ISpatialReference> reference;
  ASSERT_EQ(As<GdbGeoDataset>(mains)->get_SpatialReference(reference.put()), S_OK);
  LONG code = 0;
  ASSERT_EQ(reference->get_FactoryCode(&code), S_OK);
  EXPECT_EQ(code, 2056);

  ComPtr<IUnknown> topology;
  // The link is followed from the class back to its controller, while the model names the classes
  // on the controller's side.
  ASSERT_EQ(As<GdbTopologyClass>(mains)->get_Topology(topology.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(topology).get()), "water_topology");
  double weight = 0;
  ASSERT_EQ(As<GdbTopologyClass>(mains)->get_Weight(&weight), S_OK);
  // The builder's default weight, since SmallTown gives none.
  EXPECT_EQ(weight, 5);
  ComPtr<IUnknown> network;
  ASSERT_EQ(As<GdbNetworkClass>(mains)->get_GeometricNetwork(network.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(network).get()), "water_net");
}

TEST(InMemoryWorkspace, ControllersListTheirClassesAndTheirLogicalNetwork) {
  ComPtr<IUnknown> workspace = SmallTown().Open();
  ComPtr<IUnknown> network = OpenDataset(workspace, u"water_net");
  auto classes = As<GdbClassContainer>(network);
  LONG count = 0;
  ASSERT_EQ(classes->get_ClassCount(&count), S_OK);
  ASSERT_EQ(count, 2);
  std::string names;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> member;
    ASSERT_EQ(classes->get_Class(i, member.put()), S_OK);
    names += NameOf(As<GdbDataset>(member).get()) + ";";
  }
  // The classes come in the order in which they were given to the network.
  EXPECT_EQ(names, "mains;valves;");
  ComPtr<IUnknown> beyond;
  // With two classes the valid indexes are 0 and 1, so 2 is the first one out of range.
  EXPECT_EQ(classes->get_Class(2, beyond.put()), E_INVALIDARG);

  ComPtr<IUnknown> orphan;
  // The model holds the junction class as a name; the client gets the dataset itself.
  ASSERT_EQ(As<GdbGeometricNetwork>(network)->get_OrphanJunctionFeatureClass(orphan.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(orphan).get()), "valves");

  ComPtr<IUnknown> logical;
  ASSERT_EQ(As<GdbGeometricNetwork>(network)->get_LogicalNetwork(logical.put()), S_OK);
  auto schema = As<GdbLogicalNetworkSchema>(logical);
  LONG weights = 0;
  ASSERT_EQ(schema->get_WeightCount(&weights), S_OK);
  EXPECT_EQ(weights, 1);
  // Classes are known to the logical network by their object class ids.
  LONG mains_id = 0;
  // The identifier is read from the class and not written as a number, because the model assigns
  // it.
  ASSERT_EQ(As<GdbObjectClassInfo>(OpenDataset(workspace, u"mains"))->get_ObjectClassID(&mains_id), S_OK);
  BString enabled;
  ASSERT_EQ(schema->get_EnabledFieldName(mains_id, &enabled), S_OK);
  EXPECT_EQ(Narrow(enabled), "Enabled");
  // No class has a negative identifier here, and an unknown one is an error, not an empty name.
  EXPECT_EQ(schema->get_EnabledFieldName(-5, &enabled), E_INVALIDARG);
  LONG id = 0;
  ASSERT_EQ(As<GdbLogicalNetworkIdentity>(logical)->get_LogicalNetworkID(&id), S_OK);
  EXPECT_EQ(id, 1);
}

TEST(InMemoryWorkspace, RelationshipClassNamesItsClassesKeysAndLabels) {
  ComPtr<IUnknown> workspace = SmallTown().Open();
  auto relationship = As<IRelationshipClass>(OpenDataset(workspace, u"mains_inspections"));
  ComPtr<IUnknown> origin, destination;
  ASSERT_EQ(relationship->get_OriginClass(origin.put()), S_OK);
  ASSERT_EQ(relationship->get_DestinationClass(destination.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(origin).get()), "mains");
  EXPECT_EQ(NameOf(As<GdbDataset>(destination).get()), "inspections");
  BString primary, foreign, forward;
  ASSERT_EQ(relationship->get_OriginPrimaryKey(&primary), S_OK);
  ASSERT_EQ(relationship->get_OriginForeignKey(&foreign), S_OK);
  ASSERT_EQ(relationship->get_ForwardPathLabel(&forward), S_OK);
  // SmallTown gives just the two class names, so these are defaults: the foreign key is the
  // origin's name with _ID added, and the forward label is the destination's name.
  EXPECT_EQ(Narrow(primary) + "," + Narrow(foreign) + "," + Narrow(forward), "OBJECTID,mains_ID,inspections");
  taldRelCardinality cardinality{};
  ASSERT_EQ(relationship->get_Cardinality(&cardinality), S_OK);
  EXPECT_EQ(cardinality, taldRelCardinalityOneToMany);

  // The relationship classes a class takes part in.
  ComPtr<GdbEnumObject> related;
  ASSERT_EQ(As<GdbObjectClassInfo>(OpenDataset(workspace, u"inspections"))->get_RelationshipClasses(1, related.put()),
            S_OK);
  ComPtr<IUnknown> first;
  ASSERT_EQ(related->Next(first.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(first).get()), "mains_inspections");
  // S_FALSE marks the end: inspections takes part in exactly one relationship class.
  EXPECT_EQ(related->Next(first.put()), S_FALSE);
}

TEST(InMemoryWorkspace, SubtypesGiveTypedDefaultsAndSayWhenThereAreNone) {
  gdb::WorkspaceBuilder town = SmallTown();
  auto& mains = *town.model().Find(u"mains");
  // The two fields have different types so that the defaults below come back as different variant
  // types.
  mains.table.fields.push_back({.name = u"Material", .type = taldFieldTypeInteger});
  mains.table.fields.push_back({.name = u"Owner", .type = taldFieldTypeString});
  mains.table.subtype_field = u"Material";
  mains.table.default_subtype = 2;
  // Subtype 1 has a default for Material and subtype 2 for Owner, so asking subtype 2 for Material
  // meets a missing default.
  mains.table.subtypes = {{.code = 1, .name = u"Cast iron", .defaults = {{u"Material", u"1"}}},
                          {.code = 2, .name = u"Steel", .defaults = {{u"Owner", u"town"}}}};
  ComPtr<IUnknown> workspace = town.Open();
  auto subtypes = As<GdbSubtypes>(OpenDataset(workspace, u"mains"));
  VARIANT_BOOL has = VARIANT_FALSE;
  ASSERT_EQ(subtypes->get_HasSubtype(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  ComPtr<GdbEnumSubtype> list;
  ASSERT_EQ(subtypes->get_Subtypes(list.put()), S_OK);
  std::string seen;
  LONG code = 0;
  BString name;
  while (list->Next(&code, &name) == S_OK) seen += std::to_string(code) + " " + Narrow(name) + ";";
  // The subtypes are listed in the order of the model, with the default subtype in no special
  // place.
  EXPECT_EQ(seen, "1 Cast iron;2 Steel;");

  Variant value;
  ASSERT_EQ(subtypes->get_DefaultValue(1, BString(u"Material").get(), value.Out()), S_OK);
  // The model keeps the default as the text "1"; it is converted to the field's type, so an
  // integer field gives VT_I4 with the value 1.
  EXPECT_EQ(value.get().vt, VT_I4);
  EXPECT_EQ(value.get().lVal, 1);
  ASSERT_EQ(subtypes->get_DefaultValue(2, BString(u"Owner").get(), value.Out()), S_OK);
  ASSERT_EQ(value.get().vt, VT_BSTR);
  EXPECT_EQ(Narrow(View(value.get().bstrVal)), "town");
  // A missing default is S_FALSE with an empty variant, not an error. The variant held "town"
  // before, so this also shows that the old value does not remain.
  EXPECT_EQ(subtypes->get_DefaultValue(2, BString(u"Material").get(), value.Out()), S_FALSE);
  EXPECT_EQ(value.get().vt, VT_EMPTY);
  ComPtr<IDomain> domain;
  // The same convention holds for a field without a domain: S_FALSE and a null pointer.
  EXPECT_EQ(subtypes->get_Domain(1, BString(u"Material").get(), domain.put()), S_FALSE);
  EXPECT_FALSE(domain);
}

TEST(InMemoryWorkspace, JsonDefinitionReadsAsTheHostsJsonObject) {
  gdb::WorkspaceBuilder town = SmallTown();
  // The definition is given as raw JSON text, and the class answers GdbJSONDefinition because this
  // text is set; in the plain town mains refuses that interface.
  town.model().Find(u"mains")->table.json_definition =
      uR"({"isCOGOEnabled":true,"editFieldsInfo":{"editorField":"Editor"}})";
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<IJSONObject> definition;
  ASSERT_EQ(As<GdbJSONDefinition>(OpenDataset(workspace, u"mains"))->get_Definition(definition.put()), S_OK);
  VARIANT_BOOL cogo = VARIANT_FALSE, found = VARIANT_FALSE;
  // The last argument tells whether the key exists, which separates a missing key from one that is
  // false. Both outputs start as false so that a call that writes nothing fails the test.
  ASSERT_EQ(definition->ReadBoolean(BString(u"isCOGOEnabled").get(), &cogo, &found), S_OK);
  EXPECT_EQ(found, VARIANT_TRUE);
  EXPECT_EQ(cogo, VARIANT_TRUE);
}

TEST(InMemoryWorkspace, NamesTellTheirKindParentAndWorkspaceAndOpenWhatTheyName) {
  ComPtr<IUnknown> workspace = SmallTown().Open();
  ComPtr<IName> full;
  ASSERT_EQ(As<GdbDataset>(OpenDataset(workspace, u"mains"))->get_FullName(full.put()), S_OK);
  // A name object answers the interface of the kind it names, so this one is a feature class name
  // and refuses to be a relationship class name.
  auto feature_class_name = QueryOf<GdbFeatureClassName>(full.get());
  ASSERT_TRUE(feature_class_name);
  ComPtr<GdbDatasetName> parent;
  ASSERT_EQ(feature_class_name->get_FeatureDatasetName(parent.put()), S_OK);
  EXPECT_EQ(NameOf(parent.get()), "water");
  EXPECT_FALSE(QueryOf<GdbRelationshipClassName>(full.get()));

  ComPtr<GdbWorkspaceName> workspace_name;
  // The name leads on to its workspace, so a client holding just a name can find path, factory and
  // connection.
  ASSERT_EQ(QueryOf<GdbDatasetName>(full.get())->get_WorkspaceName(workspace_name.put()), S_OK);
  BString path;
  ASSERT_EQ(workspace_name->get_PathName(&path), S_OK);
  EXPECT_EQ(Narrow(path), "C:/data/town.gdb");
  EXPECT_TRUE(QueryOf<GdbWorkspaceName2>(workspace_name.get()));
  BString progid;
  ASSERT_EQ(workspace_name->get_WorkspaceFactoryProgID(&progid), S_OK);
  // Looking for the prefix at position 0 tests how the text begins, so a version suffix after it
  // is accepted.
  EXPECT_EQ(Narrow(progid).rfind("taldHost.InMemoryWorkspaceFactory", 0), 0u) << Narrow(progid);

  // The workspace name's factory opens the same workspace again.
  ComPtr<IUnknown> factory;
  ASSERT_EQ(workspace_name->get_WorkspaceFactory(factory.put()), S_OK);
  ComPtr<IPropertySet> connection;
  ASSERT_EQ(workspace_name->get_ConnectionProperties(connection.put()), S_OK);
  ComPtr<IUnknown> reopened;
  // The town was made by the builder and not read from a schema file, so the connection alone has
  // to lead the factory back to the same content.
  ASSERT_EQ(As<GdbWorkspaceFactory>(factory)->Open(connection.get(), 0, reopened.put()), S_OK);
  std::string tree;
  WalkDatasets(As<GdbDataset>(reopened).get(), 0, tree);
  EXPECT_EQ(tree, kTownTree);

  ComPtr<IUnknown> opened;
  // A name opens the dataset it stands for without the caller going through the workspace.
  ASSERT_EQ(full->Open(opened.put()), S_OK);
  EXPECT_EQ(NameOf(As<GdbDataset>(opened).get()), "mains");

  ComPtr<IName> band;
  ASSERT_EQ(As<GdbDataset>(OpenDataset(workspace, u"Band_2"))->get_FullName(band.put()), S_OK);
  ComPtr<GdbDatasetName> raster;
  // A band's name points to the name of the raster that contains it.
  ASSERT_EQ(QueryOf<GdbRasterBandName>(band.get())->get_RasterDatasetName(raster.put()), S_OK);
  EXPECT_EQ(NameOf(raster.get()), "elevation");
}

TEST(InMemoryWorkspace, SqlSyntaxQualifiesAndSplitsWithItsDelimiter) {
  gdb::WorkspaceBuilder town = SmallTown();
  town.model().delimiter = u':';
  ComPtr<IUnknown> workspace = town.Open();
  auto sql = As<GdbSQLSyntax>(workspace);
  BString full;
  // A null database is left out together with its delimiter, giving "o:t" and not ":o:t".
  ASSERT_EQ(sql->QualifyTableName(nullptr, BString(u"o").get(), BString(u"t").get(), &full), S_OK);
  EXPECT_EQ(Narrow(full), "o:t");
  ASSERT_EQ(sql->QualifyTableName(BString(u"d").get(), BString(u"o").get(), BString(u"t").get(), &full), S_OK);
  EXPECT_EQ(Narrow(full), "d:o:t");

  BString database, owner, table, column;
  // Parts are assigned from the right: with two of them, mains is the table, dbo the owner, and
  // the database stays empty.
  ASSERT_EQ(sql->ParseTableName(BString(u"dbo:mains").get(), &database, &owner, &table), S_OK);
  EXPECT_EQ(Narrow(database) + "|" + Narrow(owner) + "|" + Narrow(table), "|dbo|mains");
  // For a column the last part is the column, so the same text with one part more still leaves the
  // database empty.
  ASSERT_EQ(sql->ParseColumnName(BString(u"dbo:mains:Shape").get(), &database, &owner, &table, &column), S_OK);
  EXPECT_EQ(Narrow(database) + "|" + Narrow(owner) + "|" + Narrow(table) + "|" + Narrow(column), "|dbo|mains|Shape");
  // A table name has at most three parts, so a fourth is refused and not folded into one of the
  // others.
  EXPECT_EQ(sql->ParseTableName(BString(u"a:b:c:d").get(), &database, &owner, &table), E_INVALIDARG);
}

TEST(InMemoryWorkspace, FieldsIndexesAndDomainsAreTheHostsObjectsFilledFromTheModel) {
  gdb::WorkspaceBuilder town = SmallTown();
  town.CodedDomain(u"Material", taldFieldTypeSmallInteger, {{u"1", u"Cast iron"}, {u"2", u"Steel"}});
  town.RangeDomain(u"Diameter", taldFieldTypeDouble, 50, 600);
  auto& mains = *town.model().Find(u"mains");
  // The field refers to its domain by name, and the domain was added to the model beforehand.
  // Field and domain share the name Material but are separate things.
  mains.table.fields.push_back({.name = u"Material", .type = taldFieldTypeSmallInteger, .domain = u"Material"});
  mains.table.indexes.push_back({.name = u"IX_Material", .fields = {u"Material"}});
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<IUnknown> dataset = OpenDataset(workspace, u"mains");

  ComPtr<IFields> fields;
  ASSERT_EQ(As<GdbObjectClass>(dataset)->get_Fields(fields.put()), S_OK);
  LONG count = 0;
  ASSERT_EQ(fields->get_FieldCount(&count), S_OK);
  std::string seen;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IField> field;
    ASSERT_EQ(fields->get_Field(i, field.put()), S_OK);
    BString name;
    taldFieldType type{};
    ASSERT_EQ(field->get_Name(&name), S_OK);
    ASSERT_EQ(field->get_Type(&type), S_OK);
    seen += Narrow(name) + ":" + std::to_string(type) + ";";
  }
  // The builder supplies the first three fields, so the added Material is at index 3. The number
  // after each name is the field's type code.
  EXPECT_EQ(seen, "OBJECTID:6;Shape:7;Shape_Length:3;Material:0;");
  ComPtr<IField> material;
  ASSERT_EQ(fields->get_Field(3, material.put()), S_OK);
  ComPtr<IDomain> domain;
  // What the model stores as a name comes out as a domain object.
  ASSERT_EQ(QueryOf<GdbFieldDefinition>(material.get())->get_Domain(domain.put()), S_OK);
  BString domain_name;
  ASSERT_EQ(domain->get_Name(&domain_name), S_OK);
  EXPECT_EQ(Narrow(domain_name), "Material");

  ComPtr<IIndexes> indexes;
  ASSERT_EQ(As<GdbObjectClass>(dataset)->get_Indexes(indexes.put()), S_OK);
  ASSERT_EQ(indexes->get_IndexCount(&count), S_OK);
  // The class has two indexes from the builder, so the one added here is the third, at position 2.
  ASSERT_EQ(count, 3);
  ComPtr<IIndex> last;
  ASSERT_EQ(indexes->get_Index(2, last.put()), S_OK);
  ComPtr<IFields> index_fields;
  ASSERT_EQ(last->get_Fields(index_fields.put()), S_OK);
  ComPtr<IField> indexed;
  // The index lists its own fields, and the first must be the column named in the model.
  ASSERT_EQ(index_fields->get_Field(0, indexed.put()), S_OK);
  BString indexed_name;
  ASSERT_EQ(indexed->get_Name(&indexed_name), S_OK);
  EXPECT_EQ(Narrow(indexed_name), "Material");

  ComPtr<IField> length, area;
  ASSERT_EQ(As<GdbFeatureClass>(dataset)->get_LengthField(length.put()), S_OK);
  // A polyline class has a length field but no area field; the call still succeeds and leaves the
  // pointer null.
  ASSERT_EQ(As<GdbFeatureClass>(dataset)->get_AreaField(area.put()), S_OK);
  ASSERT_TRUE(length);
  EXPECT_FALSE(area);

  ComPtr<GdbEnumObject> domains;
  ASSERT_EQ(As<GdbWorkspaceDomains>(workspace)->get_Domains(domains.put()), S_OK);
  std::string names;
  ComPtr<IUnknown> item;
  while (domains->Next(item.put()) == S_OK) {
    BString name;
    ASSERT_EQ(As<IDomain>(item)->get_Name(&name), S_OK);
    // Both kinds are domains, and a client tells them apart by whether the object also offers its
    // coded values.
    names += Narrow(name) + (As<GdbCodedValues>(item) ? "(coded);" : "(range);");
  }
  EXPECT_EQ(names, "Material(coded);Diameter(range);");
}

TEST(InMemoryWorkspace, RulesWeightsAndAssociationsNameTheirClassesById) {
  gdb::WorkspaceBuilder town = SmallTown();
  // The rule names its classes in the model, but a client receives their identifiers, so these are
  // read from the classes first and compared in the order from, to.
  town.model().Find(u"water_net")->network.connectivity_rules = {{.kind = 1, .from = u"mains", .to = u"valves"}};
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<IUnknown> network = OpenDataset(workspace, u"water_net");
  LONG mains_id = 0, valves_id = 0;
  ASSERT_EQ(As<GdbObjectClassInfo>(OpenDataset(workspace, u"mains"))->get_ObjectClassID(&mains_id), S_OK);
  ASSERT_EQ(As<GdbObjectClassInfo>(OpenDataset(workspace, u"valves"))->get_ObjectClassID(&valves_id), S_OK);

  ComPtr<GdbEnumObject> rules;
  ASSERT_EQ(As<GdbGeometricNetwork>(network)->get_ConnectivityRules(rules.put()), S_OK);
  ComPtr<IUnknown> rule;
  ASSERT_EQ(rules->Next(rule.put()), S_OK);
  auto definition = As<GdbConnectivityRuleDefinition>(rule);
  LONG from = 0, to = 0;
  ASSERT_EQ(definition->get_FromClassID(&from), S_OK);
  ASSERT_EQ(definition->get_ToClassID(&to), S_OK);
  EXPECT_EQ((std::vector<LONG>{from, to}), (std::vector<LONG>{mains_id, valves_id}));
  EXPECT_EQ(rules->Next(rule.put()), S_FALSE);

  ComPtr<IUnknown> logical;
  ASSERT_EQ(As<GdbGeometricNetwork>(network)->get_LogicalNetwork(logical.put()), S_OK);
  ComPtr<IUnknown> weight;
  // Weights are fetched by position, starting at 0, whereas associations are looked up by the
  // weight's identifier, which is 1 here. Mixing the two up would ask for the wrong weight.
  ASSERT_EQ(As<GdbLogicalNetworkSchema>(logical)->get_Weight(0, weight.put()), S_OK);
  LONG weight_id = 0;
  ASSERT_EQ(As<GdbNetworkWeight>(weight)->get_WeightID(&weight_id), S_OK);
  EXPECT_EQ(weight_id, 1);
  ComPtr<GdbEnumObject> associations;
  ASSERT_EQ(As<GdbLogicalNetworkSchema>(logical)->get_WeightAssociations(weight_id, associations.put()), S_OK);
  ComPtr<IUnknown> association;
  ASSERT_EQ(associations->Next(association.put()), S_OK);
  BString table, field;
  ASSERT_EQ(As<GdbWeightAssociationNames>(association)->get_TableName(&table), S_OK);
  ASSERT_EQ(As<GdbWeightAssociationNames>(association)->get_FieldName(&field), S_OK);
  // An association ties the weight to a class and a field by name, unlike the rule above, which
  // uses identifiers.
  EXPECT_EQ(Narrow(table) + "." + Narrow(field), "mains.Shape_Length");
  EXPECT_EQ(associations->Next(association.put()), S_FALSE);
}

TEST(RasterElementProvider, FillsRasterDatasetAndBandElementsFromTheDatasets) {
  gdb::WorkspaceBuilder town = SmallTown();
  // The value is set on the second band, so finding it later proves that the properties came from
  // the right band.
  town.model().Find(u"Band_2")->raster.no_data = -9999;
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<DataElementProvider> provider = Create<DataElementProvider>(CLSID_RasterElementProvider);
  ASSERT_TRUE(provider);
  VARIANT_BOOL supports = VARIANT_FALSE;
  ASSERT_EQ(provider->SupportsDatasetType(taldDTRasterBand, &supports), S_OK);
  EXPECT_EQ(supports, VARIANT_TRUE);
  // The variable still holds true from the call before, so the refusal has to write false into it.
  ASSERT_EQ(provider->SupportsDatasetType(taldDTTable, &supports), S_OK);
  EXPECT_EQ(supports, VARIANT_FALSE);

  // The caller creates the empty element and the provider fills it from the dataset; the element's
  // kind has to suit the dataset type passed along.
  ComPtr<IDataElement> raster = Create<IDataElement>(CLSID_DERasterDataset);
  ASSERT_EQ(
      provider->RetrieveFullProperties(taldDTRasterDataset, OpenDataset(workspace, u"elevation").get(), raster.get()),
      S_OK);
  BString format;
  LONG bands = 0;
  ASSERT_EQ(QueryOf<IDERasterDataset>(raster.get())->get_Format(&format), S_OK);
  ASSERT_EQ(QueryOf<IDERasterDataset>(raster.get())->get_BandCount(&bands), S_OK);
  EXPECT_EQ(Narrow(format), "TIFF");
  EXPECT_EQ(bands, 2);

  ComPtr<IDataElement> band = Create<IDataElement>(CLSID_DERasterBand);
  ASSERT_EQ(provider->RetrieveFullProperties(taldDTRasterBand, OpenDataset(workspace, u"Band_2").get(), band.get()),
            S_OK);
  LONG width = 0;
  Variant no_data;
  ASSERT_EQ(QueryOf<IDERasterBand>(band.get())->get_Width(&width), S_OK);
  ASSERT_EQ(QueryOf<IDERasterBand>(band.get())->get_NoDataValue(no_data.Out()), S_OK);
  // The builder's default width, since SmallTown sets just the number of bands.
  EXPECT_EQ(width, 1000);
  // The model's number arrives as a double in a variant, and its type is checked before the value
  // is read.
  ASSERT_EQ(no_data.get().vt, VT_R8);
  EXPECT_EQ(no_data.get().dblVal, -9999);

  // The type is supported but the dataset is a feature class, which lacks what a raster must
  // answer. The next call has a raster but an unsupported type, which is refused as a bad argument
  // instead.
  EXPECT_EQ(provider->RetrieveFullProperties(taldDTRasterDataset, OpenDataset(workspace, u"mains").get(), raster.get()),
            E_NOINTERFACE);
  EXPECT_EQ(provider->RetrieveFullProperties(taldDTTable, OpenDataset(workspace, u"elevation").get(), raster.get()),
            E_INVALIDARG);
}

TEST(CatalogItem, HandsOutWhatItWasMadeWith) {
  constexpr GUID kType = "{70D9E9F5-E5F2-4D05-9B86-4A7C8BE4E2E1}"_guid;
  ComPtr<IUnknown> element = Create<IUnknown>(CLSID_DERasterDataset);
  // The second text is left out on purpose of the check below: it has to come back as an empty
  // string, with the call still succeeding.
  ComPtr<IUnknown> made = gdb::MakeCatalogItem({.name = u"roads",
                                                .catalog_path = u"/FD=transport/FC=roads",
                                                .catalog_type = kType,
                                                .value1 = 1,
                                                .value2 = 3,
                                                .text1 = u"Shape",
                                                .element = element});
  auto item = As<GdbCatalogItem>(made);
  ASSERT_TRUE(item);
  BString name, path, text1, text2;
  LONG value1 = 0, value2 = 0;
  GUID type{};
  ASSERT_EQ(item->get_Name(&name), S_OK);
  ASSERT_EQ(item->get_CatalogPath(&path), S_OK);
  ASSERT_EQ(item->get_Text1(&text1), S_OK);
  ASSERT_EQ(item->get_Text2(&text2), S_OK);
  ASSERT_EQ(item->get_Value1(&value1), S_OK);
  ASSERT_EQ(item->get_Value2(&value2), S_OK);
  ASSERT_EQ(item->get_CatalogType(&type), S_OK);
  EXPECT_EQ(Narrow(name) + "|" + Narrow(path) + "|" + Narrow(text1) + "|" + Narrow(text2),
            "roads|/FD=transport/FC=roads|Shape|");
  EXPECT_EQ((std::vector<LONG>{value1, value2}), (std::vector<LONG>{1, 3}));
  EXPECT_TRUE(IsEqualGUID(type, kType));
  ComPtr<IDataElement> held;
  ASSERT_EQ(item->get_DataElement(held.put()), S_OK);
  // Both sides are IUnknown pointers, the one interface for which COM promises equal addresses for
  // the same object, so this shows that the element is handed out itself and not as a copy.
  EXPECT_EQ(QueryOf<IUnknown>(held.get()), element);
  EXPECT_EQ(item->get_Name(nullptr), E_POINTER);
}

TEST(InMemoryWorkspace, FindsByNameAfterDatasetsAreAddedAndAfterAReindex) {
  gdb::WorkspaceBuilder town = SmallTown();
  ComPtr<IUnknown> workspace = town.Open();
  // The lookup misses first, so a later success cannot come from something that was there before;
  // a remembered miss would be noticed as well.
  EXPECT_FALSE(OpenDataset(workspace, u"hydrants"));
  // The class is added through the builder while the workspace is open, and no reindex is needed
  // for it to be found.
  town.FeatureClass(u"hydrants", town.model().Find(u"water"), taldGeometryPoint);
  EXPECT_TRUE(OpenDataset(workspace, u"hydrants"));

  town.model().Find(u"hydrants")->name = u"fire_hydrants";
  // The topology refers to its classes by name, so it is given the new name; that is what lets the
  // renamed class answer the topology interface below.
  town.model().Find(u"water_topology")->topology.classes.push_back({.name = u"fire_hydrants"});
  // The name was changed directly in the model, so the lookup has to be rebuilt before the
  // datasets are searched again.
  town.model().Reindex();
  EXPECT_FALSE(OpenDataset(workspace, u"hydrants"));
  EXPECT_TRUE(As<GdbTopologyClass>(OpenDataset(workspace, u"fire_hydrants")));
}

TEST(InMemoryWorkspace, MoreInterfacesComeThroughTheHookWhichIsGivenTheWorkspace) {
  gdb::WorkspaceBuilder town = SmallTown();
  ComPtr<SubsetEnumerationMarker> extra = MakeStub<Stub<SubsetEnumerationMarker>, SubsetEnumerationMarker>();
  IUnknown* seen_outer = nullptr;
  // The hook captures local variables by reference, so the workspace may be queried just while
  // they live. It answers S_FALSE for interfaces that are not its own, which lets the query go on
  // as if there were no hook.
  town.model().interface_hook = [&](IUnknown* outer, REFIID riid, void** out) -> HRESULT {
    if (!IsEqualGUID(riid, iid_of<SubsetEnumerationMarker>)) return S_FALSE;
    seen_outer = outer;
    return extra.CopyTo(reinterpret_cast<SubsetEnumerationMarker**>(out));
  };
  ComPtr<IUnknown> workspace = town.Open();
  EXPECT_EQ(As<SubsetEnumerationMarker>(workspace), extra);
  // The hook is given the workspace's own identity, which an added object could use to forward its
  // queries.
  EXPECT_EQ(seen_outer, workspace.get());
  // The workspace's own interfaces still work with the hook in place, and one that neither side
  // knows is still refused.
  EXPECT_TRUE(As<GdbWorkspace>(workspace));
  EXPECT_FALSE(As<GdbReplicaDatasetName>(workspace));
}

}  // namespace
}  // namespace tald::test
