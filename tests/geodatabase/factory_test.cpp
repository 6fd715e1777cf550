// The workspace factory a client creates by its class identifier: it opens the sample workspace from its JSON
// schema file, and refuses what it cannot open.
#include <gtest/gtest.h>

#include "gdb_client.h"
#include "kvcore/variant.h"
#include "varnholt/host_classes.h"

namespace tald::test {
namespace {

// Opens a workspace through the factory's COM interfaces and also feeds schemas directly to
// gdb::ReadWorkspace, with good and bad input. SamplePath builds the path of an example file, with
// a drive prefix on Windows, and widens it char by char, which is right for ASCII paths. The
// factory tests compare the opened workspace as a text tree, while the schema test looks into the
// model and at the exact error text.
std::u16string SamplePath(const char* file) {
  std::string path = std::string(VARNHOLT_EXAMPLES_DIR) + "/" + file;
#ifdef _WIN32
  path = "Z:" + path;  // the build machine's root under Wine
#endif
  return std::u16string(path.begin(), path.end());
}

TEST(InMemoryWorkspaceFactory, OpensTheSampleFileByNameOrByConnection) {
  ComPtr<GdbWorkspaceFactory> factory = Create<GdbWorkspaceFactory>(CLSID_InMemoryWorkspaceFactory);
  ASSERT_TRUE(factory);
  ComPtr<IUnknown> workspace;
  ASSERT_EQ(factory.Query<GdbWorkspaceFileFactory>()->OpenFromFile(BString(SamplePath("water_network.json")).get(), 0,
                                                                   workspace.put()),
            S_OK);
  std::string tree;
  // The walk writes two spaces per level, the dataset type code and the name: mains lies at depth
  // 2 and has code 5, so its line is four spaces and "5 mains".
  WalkDatasets(As<GdbDataset>(workspace).get(), 0, tree);
  EXPECT_EQ(tree,
            "2 water_network.gdb\n"
            "  4 distribution\n"
            "    5 mains\n"
            "    5 valves\n"
            "    5 hydrants\n"
            "    5 service_lines\n"
            "    8 distribution_topology\n"
            "    7 distribution_net\n"
            "    11 hydrants_valves\n"
            "  10 inspections\n"
            "  10 customers\n"
            "  11 mains_inspections\n"
            "  12 elevation\n"
            "    13 Band_1\n"
            "    13 Band_2\n"
            "    13 Band_3\n"
            "  16 aerial_photos\n");

  // Its connection names the file, so the factory opens it again from there.
  ComPtr<IPropertySet> connection;
  ASSERT_EQ(As<GdbWorkspace>(workspace)->get_ConnectionProperties(connection.put()), S_OK);
  ComPtr<IUnknown> again;
  ASSERT_EQ(factory->Open(connection.get(), 0, again.put()), S_OK);
  std::string tree_again;
  // The second workspace is compared by its tree, so the test does not depend on whether the
  // factory returns the same object or a new one.
  WalkDatasets(As<GdbDataset>(again).get(), 0, tree_again);
  EXPECT_EQ(tree_again, tree);

  ComPtr<IUID> id;
  ASSERT_EQ(factory->GetClassID(id.put()), S_OK);
  GUID clsid{};
  // The class identifier arrives wrapped in an object and has to be read out as a GUID before it
  // can be compared.
  ASSERT_EQ(QueryOf<IUIDGuid>(id.get())->GetGuid(&clsid, 0), S_OK);
  EXPECT_TRUE(IsEqualGUID(clsid, CLSID_InMemoryWorkspaceFactory));
}

TEST(InMemoryWorkspaceFactory, RefusesMissingFilesBadSchemasAndConnectionsWithoutAFile) {
  ComPtr<GdbWorkspaceFactory> factory = Create<GdbWorkspaceFactory>(CLSID_InMemoryWorkspaceFactory);
  ComPtr<IUnknown> workspace;
  EXPECT_EQ(factory.Query<GdbWorkspaceFileFactory>()->OpenFromFile(BString(SamplePath("no_such_file.json")).get(), 0,
                                                                   workspace.put()),
            STG_E_FILENOTFOUND);
  // The same pointer serves the following calls, so it must be empty after a failed open.
  EXPECT_FALSE(workspace);
  ComPtr<IPropertySet> empty = Create<IPropertySet>(CLSID_PropertySet);
  // A connection that names no file is a bad argument, while a null connection or a null out
  // pointer is E_POINTER.
  EXPECT_EQ(factory->Open(empty.get(), 0, workspace.put()), E_INVALIDARG);
  EXPECT_EQ(factory->Open(nullptr, 0, workspace.put()), E_POINTER);
  EXPECT_EQ(factory.Query<GdbWorkspaceFileFactory>()->OpenFromFile(nullptr, 0, nullptr), E_POINTER);
}

TEST(WorkspaceSchema, ReadsEveryKindAndSaysWhatIsWrong) {
  std::shared_ptr<gdb::Workspace> model;
  std::u16string error;
  // One schema covers a range domain, a class nested in a feature dataset, a subtype with a
  // default, and a table with a definition of its own. The parser's message is printed if reading
  // fails.
  ASSERT_EQ(gdb::ReadWorkspace(R"({"path": "C:/x.gdb", "delimiter": ":", "domains": [
      {"name": "Diameter", "fieldType": "double", "range": [50, 600]}],
      "datasets": [{"kind": "featureDataset", "name": "fd", "datasets": [
        {"kind": "featureClass", "name": "pipes", "shapeType": "polyline", "alias": "Pipes",
         "fields": [{"name": "Diameter", "type": "double", "domain": "Diameter"}],
         "subtypeField": "Kind", "subtypes": [{"code": 1, "name": "Main", "defaults": {"Diameter": 150}}]}]},
        {"kind": "table", "name": "t", "definition": {"isCOGOEnabled": false}}]})",
                               &model, &error),
            S_OK)
      << Narrow(error);
  EXPECT_EQ(model->delimiter, u':');
  ASSERT_EQ(model->domains.size(), 1u);
  // The second number of the range [50, 600] becomes the upper bound.
  EXPECT_EQ(model->domains[0].max, 600);
  const gdb::Dataset* pipes = model->Find(u"pipes");
  ASSERT_TRUE(pipes);
  // Find reaches a nested dataset by its bare name, and the parent link tells where it lies.
  EXPECT_EQ(Narrow(pipes->parent->name), "fd");
  // The declared field is looked for at the end of the list, so the check holds whatever fields
  // stand before it.
  EXPECT_EQ(Narrow(pipes->table.fields.back().name), "Diameter");
  // The default is the number 150 in the schema but is kept as text in the model.
  EXPECT_EQ(Narrow(pipes->table.subtypes[0].defaults[0].second), "150");
  // The definition is kept as JSON text, written again without the space after the colon.
  EXPECT_EQ(Narrow(model->Find(u"t")->table.json_definition), R"({"isCOGOEnabled":false})");

  // Each schema is paired with its exact message, which ends with the dataset's name once that
  // name has been read. The value 4294967297 is 2^32 + 1: cut to 32 bits it would pass as 1, so it
  // must be refused as too large.
  const struct {
    const char* json;
    const char* error;
  } bad[] = {
      {"[1]", "the file holds no workspace object"},
      {"{\"datasets\": [{\"kind\": \"featureClass\"}]}", "a dataset needs a kind and a name"},
      {"{\"datasets\": [{\"kind\": \"lake\", \"name\": \"l\"}]}", "\"lake\" is no kind of dataset (in \"l\")"},
      {"{\"datasets\": [{\"kind\": \"topology\", \"name\": \"t\"}]}",
       "a topology lies in a feature dataset (in \"t\")"},
      {"{\"datasets\": [{\"kind\": \"featureDataset\", \"name\": \"f\", \"datasets\": [{\"kind\": \"table\", "
       "\"name\": \"t\"}]}]}",
       "a table does not lie in a feature dataset (in \"t\")"},
      {"{\"datasets\": [{\"kind\": \"featureClass\", \"name\": \"c\", \"shapeType\": \"circle\"}]}",
       "\"shapeType\" has no known value (in \"c\")"},
      {"{\"datasets\": [{\"kind\": \"table\", \"name\": \"t\", \"alias\": 4}]}", "\"alias\" is not a text (in \"t\")"},
      {"{\"datasets\": [{\"kind\": \"rasterDataset\", \"name\": \"r\", \"bands\": 100000}]}",
       "\"bands\" is not between 0 and 64 (in \"r\")"},
      {"{\"path\": ", "the file is not JSON"},
      {"{\"datasets\": [{\"kind\": \"table\", \"name\": \"t\", \"permissions\": 4294967297}]}",
       "\"permissions\" is not an integer (in \"t\")"},
  };
  // One hundred thousand open brackets would exhaust the stack of a parser that recurses without a
  // limit; the reader has to stop at its own limit of 32 levels and say so.
  const std::string deep = "{\"metadata\": {\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}}";
  EXPECT_EQ(gdb::ReadWorkspace(deep, &model, &error), E_INVALIDARG);
  EXPECT_EQ(Narrow(error), "the file nests deeper than 32 levels");
  for (const auto& c : bad) {
    // The model and the error text are reused from case to case, so each failure has to replace
    // the message of the one before.
    EXPECT_EQ(gdb::ReadWorkspace(c.json, &model, &error), E_INVALIDARG) << c.json;
    EXPECT_EQ(Narrow(error), c.error);
  }
}

}  // namespace
}  // namespace tald::test
