// DEMapper on the in-memory geodatabase: a small town's water network mapped whole, by dataset and by name.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "client_stream.h"
#include "com_client.h"
#include "gdb_doubles.h"
#include "host/geodatabase/model/builder.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/mapper.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Unlike the helper of the same name for the mapper tests, this one takes the metadata flag third
// and the extended flag fourth. A call with three arguments therefore sets metadata.
ComPtr<IDEBrowseOptions> Options(taldDEExpand expand, bool full, bool metadata = false, bool extended = true) {
  ComPtr<IDEBrowseOptions> options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(expand);
  options->put_RetrieveFullProperties(full ? VARIANT_TRUE : VARIANT_FALSE);
  options->put_RetrieveMetadata(metadata ? VARIANT_TRUE : VARIANT_FALSE);
  options->put_RetrieveExtendedProperties(extended ? VARIANT_TRUE : VARIANT_FALSE);
  return options;
}

// One line per element, indented by depth: its dataset type, name and catalog path.
void Describe(IDataElement* element, int depth, std::u16string& out) {
  BString name, path;
  element->get_Name(&name);
  element->get_CatalogPath(&path);
  // An element that is no IDEDataset keeps the start value taldDTAny, and that code is then
  // printed.
  taldDatasetType type = taldDTAny;
  if (ComPtr<IDEDataset> dataset = QueryOf<IDEDataset>(element)) dataset->get_DatasetType(&type);
  // The type is written as two digits by division: 12 gives '1' and '2', 5 gives "05". This holds
  // for codes from 0 to 99. The indent is two spaces for each level, which TownTo relies on.
  out += std::u16string(static_cast<size_t>(depth) * 2, u' ') + std::u16string(1, u'0' + type / 10) +
         std::u16string(1, u'0' + type % 10) + u' ' + name.str() + u' ' + path.str() + u'\n';
  ComPtr<IArray> children;
  element->get_Children(children.put());
  // The count stays 0 when there is no array, so an element without children ends the recursion.
  LONG count = 0;
  if (children) children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    // A child's lines follow right after its parent's and in the order of the array, so comparing
    // two texts compares nesting and order too.
    Describe(QueryOf<IDataElement>(child.get()).get(), depth + 1, out);
  }
}

// Each UTF-16 unit is cut to one char. This is right for the ASCII names used in these tests and
// would garble others.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The town used by most tests here. Its datasets are added in the order kTown lists them, apart
// from the relationship class, which is listed inside its feature dataset. Without rasters the
// elevation dataset and its band are missing, and kTown no longer matches.
gdb::WorkspaceBuilder Town(bool rasters = true) {
  gdb::WorkspaceBuilder town;
  gdb::Dataset& water = town.FeatureDataset(u"water");
  town.FeatureClass(u"mains", &water);
  town.FeatureClass(u"valves", &water, taldGeometryPoint);
  town.GeometricNetwork(u"water_net", water, {u"mains", u"valves"});
  town.Topology(u"water_topo", water, {u"mains"});
  // The relationship class refers to its two classes by name, so it can be added before the table
  // "inspections" exists.
  town.RelationshipClass(u"valve_inspections", u"valves", u"inspections", &water);
  town.Table(u"inspections");
  town.FeatureClass(u"parcels", nullptr, taldGeometryPolygon);
  if (rasters) town.RasterDataset(u"elevation", 1);
  return town;
}

// The expected text of the whole tree, in the form Describe writes: type code, name, catalog path,
// two spaces of indent per level. A new dataset in Town needs its line here, at its place in the
// order.
constexpr const char* kTown =
    "01 town.gdb /\n"
    "  04 water /FD=water\n"
    "    05 mains /FD=water/FC=mains\n"
    "    05 valves /FD=water/FC=valves\n"
    "    07 water_net /FD=water/GN=water_net\n"
    "    08 water_topo /FD=water/TOPO=water_topo\n"
    "    11 valve_inspections /FD=water/RC=valve_inspections\n"
    "  10 inspections /OC=inspections\n"
    "  05 parcels /FC=parcels\n"
    "  12 elevation /RD=elevation\n"
    "    13 Band_1 /RD=elevation/RB=Band_1\n";

// The lines of kTown down to a depth.
std::string TownTo(int depth) {
  std::string out;
  std::string text = kTown;
  // Each pass moves "at" behind the newline it found. The last line must therefore end in a
  // newline too: with none, find gives npos, end + 1 wraps to 0 and the loop starts over.
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at + 1);
    // The depth is read back from the indent: "    05 mains" has four leading spaces, so depth 2,
    // and is left out of TownTo(1).
    if (static_cast<int>(line.find_first_not_of(' ') / 2) <= depth) out += line;
    at = end + 1;
  }
  return out;
}

std::string Tree(IDataElement* element) {
  std::u16string tree;
  Describe(element, 0, tree);
  return Narrow(tree);
}

TEST(MapWorkspace, TheWholeTownByNameAtEachDepth) {
  gdb::WorkspaceBuilder town = Town();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  // The expansion modes and the depth each must reach: the workspace alone, its direct children,
  // or the whole town, whose deepest elements lie at depth 2.
  const std::pair<taldDEExpand, int> depths[] = {
      {taldDEExpandNone, 0}, {taldDEExpandChildren, 1}, {taldDEExpandDescendants, 2}};
  for (const auto& [expand, depth] : depths) {
    // Metadata is asked for in one of two runs. The tree must be the same in both, and only the
    // retrieved flag may follow the option.
    for (const bool metadata : {false, true}) {
      ComPtr<IDataElement> element;
      ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Options(expand, false, metadata).get(), element.put()), S_OK);
      EXPECT_EQ(Tree(element.get()), TownTo(depth)) << expand;
      VARIANT_BOOL retrieved = VARIANT_FALSE;
      element->get_MetadataRetrieved(&retrieved);
      EXPECT_EQ(retrieved != VARIANT_FALSE, metadata);
    }
  }
}

// Descendants and metadata are asked for, but with the extended properties off the mapper gives
// neither: one line of tree and both flags false. The full-properties flag is still set.
TEST(MapWorkspace, WithoutExtendedPropertiesTheWorkspaceComesAlone) {
  gdb::WorkspaceBuilder town = Town();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> element;
  ASSERT_EQ(
      mapper->MapWorkspace(workspace.get(), Options(taldDEExpandDescendants, true, true, false).get(), element.put()),
      S_OK);
  EXPECT_EQ(Tree(element.get()), TownTo(0));
  // One variable is reused for three getters. Each check expects the opposite of the value it held
  // before, so a getter that writes nothing is noticed.
  VARIANT_BOOL flag = VARIANT_TRUE;
  element->get_ChildrenExpanded(&flag);
  EXPECT_EQ(flag, VARIANT_FALSE);
  element->get_MetadataRetrieved(&flag);
  EXPECT_EQ(flag, VARIANT_FALSE);
  element->get_FullPropsRetrieved(&flag);
  EXPECT_EQ(flag, VARIANT_TRUE);
}

GUID CatalogTypeOf(taldDatasetType type) {
  // The first row with this type wins. A type that is not in the table gives a zero GUID, with no
  // failure reported, so callers must pass a type the table knows.
  for (const GdbCatalogItemType& row : kGdbCatalogItemTypes) {
    if (row.type == type) return row.catalog_type;
  }
  return GUID{};
}

// A class extension that lists datasets of its feature class and fills their elements.
class ClassExtensionDouble : public Stub<ClassExtensionDatasetSource, DataElementProvider> {
 public:
  TALD_DOUBLE_RESERVED(3)
  TALD_DOUBLE_RESERVED(4)
  TALD_DOUBLE_RESERVED(5)
  TALD_DOUBLE_RESERVED(6)
  TALD_DOUBLE_RESERVED(7)
  HRESULT STDMETHODCALLTYPE get_DatasetNames(IUnknown*, GdbEnumDatasetName** names) override {
    // A fresh enumerator over a copy of names_ starts at the first name for each caller.
    auto listed = MakeStub<EnumNamesDouble, GdbEnumDatasetName>();
    static_cast<EnumNamesDouble*>(listed.get())->items_ = names_;
    *names = listed.Detach();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType, IDataElement**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RetrieveFullProperties(taldDatasetType, IUnknown*, IDataElement*) override {
    // The element is left as it is. The count alone shows that the mapper came to the extension to
    // have a dataset filled.
    ++fills_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SupportsDatasetType(taldDatasetType, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE MakeDatasetName(IDataElement*, IName**) override { return E_NOTIMPL; }

  std::vector<ComPtr<GdbDatasetName>> names_;
  int fills_ = 0;
};

class ExtensionFinderDouble : public Stub<WorkspaceExtensionFinder> {
 public:
  // The id asked for is ignored, so whichever extension the mapper looks for is found to be this
  // one.
  HRESULT STDMETHODCALLTYPE FindExtension(IUID*, IUnknown** extension) override { return extension_.CopyTo(extension); }
  ComPtr<IUnknown> extension_;
};

// The datasets a class extension keeps beside a feature class are its children, filled by the extension; a name
// that opens to no dataset is passed over.
TEST(MapWorkspace, AClassExtensionsDatasetsAreChildrenOfItsFeatureClass) {
  gdb::WorkspaceBuilder town;
  town.FeatureClass(u"mains");
  gdb::Dataset& inspections = town.Table(u"mains_inspections");
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<GdbEnumDatasetName> names;
  ASSERT_EQ(QueryOf<GdbWorkspace>(workspace.get())->get_DatasetNames(taldDTAny, names.put()), S_OK);
  ComPtr<GdbDatasetName> kept;
  // The enumerator ends with S_FALSE, which is a success code, so the loop compares with S_OK.
  // SUCCEEDED would not stop it.
  for (ComPtr<GdbDatasetName> name; names->Next(name.put()) == S_OK;) {
    BString text;
    name->get_Name(&text);
    if (text == u"mains_inspections") kept = name;
  }
  ASSERT_TRUE(kept);
  // The name was taken while the workspace still listed the table. Now the table is removed from
  // the top level, so that it can reach the tree only by way of the class extension. Otherwise it
  // would appear twice.
  std::erase(town.model().top, &inspections);

  auto extension = MakeStub<ClassExtensionDouble, ClassExtensionDatasetSource>();
  auto& listing = *static_cast<ClassExtensionDouble*>(extension.get());
  // The double's Open answers E_NOTIMPL, so "gone" leads to no dataset and must be skipped without
  // failing the map. The second name comes from the model and opens.
  listing.names_ = {ComPtr<GdbDatasetName>::Adopt(new DatasetNameDouble(u"gone", taldDTTable, nullptr)), kept};
  auto finder = MakeStub<ExtensionFinderDouble, WorkspaceExtensionFinder>();
  static_cast<ExtensionFinderDouble*>(finder.get())->extension_ = extension.Query<IUnknown>();
  // The hook answers for one interface only; S_FALSE leaves any other query to the model. It
  // captures the finder by reference, so the finder has to outlive the mapping.
  town.model().interface_hook = [&](IUnknown*, REFIID riid, void** out) -> HRESULT {
    if (!IsEqualGUID(riid, iid_of<WorkspaceExtensionFinder>)) return S_FALSE;
    return finder.CopyTo(reinterpret_cast<WorkspaceExtensionFinder**>(out));
  };

  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Options(taldDEExpandDescendants, true).get(), tree.put()), S_OK);
  // The table sits below "mains", yet its path is "/OC=mains_inspections": being a child of a
  // feature class adds no component to the path.
  EXPECT_EQ(Tree(tree.get()), "01 town.gdb /\n  05 mains /FC=mains\n    10 mains_inspections /OC=mains_inspections\n");
  // Two names were listed and one was filled, so the name that cannot be opened never reaches the
  // extension.
  EXPECT_EQ(listing.fills_, 1);
}

// A component that adds to the elements of a workspace's tables, answering as it is told.
class ContributorDouble : public Stub<DataElementContributor> {
 public:
  HRESULT STDMETHODCALLTYPE Contribute(IDataElement*) override {
    // The call is counted before the answer is given, so a failing contributor is counted as well.
    ++calls_;
    return answer_;
  }
  HRESULT answer_ = S_OK;
  int calls_ = 0;
};

// One object is both the source and the enumerator it hands out. That is enough for one reader at
// a time, since two enumerations would share next_.
class ContributorsDouble : public Stub<WorkspaceContributorSource, GdbEnumObject> {
 public:
  HRESULT STDMETHODCALLTYPE get_Contributors(GdbEnumObject** contributors) override {
    // The position goes back to the start with each request, so a second map, or a second table,
    // sees the contributors from the first one again.
    next_ = 0;
    // The object returns itself, so it must add the reference that the caller will release.
    AddRef();
    *contributors = this;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Next(IUnknown** item) override {
    *item = nullptr;
    return next_ < items_.size() ? items_[next_++].CopyTo(item) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  std::vector<ComPtr<IUnknown>> items_;
  size_t next_ = 0;
};

// The workspace's contributors add to its tables' elements, not to those of other kinds; a contributor that answers
// E_NOTIMPL is passed over, any other failure fails the table.
TEST(MapWorkspace, ContributorsAddToTablesAndOnlyNotImplementedIsPassedOver) {
  gdb::WorkspaceBuilder town;
  town.Table(u"inspections");
  town.FeatureClass(u"mains");
  auto first = MakeStub<ContributorDouble, DataElementContributor>();
  auto second = MakeStub<ContributorDouble, DataElementContributor>();
  auto& passed_over = *static_cast<ContributorDouble*>(first.get());
  auto& adding = *static_cast<ContributorDouble*>(second.get());
  passed_over.answer_ = E_NOTIMPL;
  auto source = MakeStub<ContributorsDouble, WorkspaceContributorSource>();
  // The order matters: the contributor that is passed over comes first, so the call counted on the
  // second proves that E_NOTIMPL did not end the loop.
  static_cast<ContributorsDouble*>(source.get())->items_ = {first.Query<IUnknown>(), second.Query<IUnknown>()};
  town.model().interface_hook = [&](IUnknown*, REFIID riid, void** out) -> HRESULT {
    if (!IsEqualGUID(riid, iid_of<WorkspaceContributorSource>)) return S_FALSE;
    return source.CopyTo(reinterpret_cast<WorkspaceContributorSource**>(out));
  };
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  auto options = Options(taldDEExpandChildren, true);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), tree.put()), S_OK);
  // The workspace holds a table and a feature class, and each contributor is called once. Had
  // feature classes counted as tables, the counts would be 2.
  EXPECT_EQ(passed_over.calls_, 1);
  EXPECT_EQ(adding.calls_, 1);

  // The first contributor now fails with another code. The map answers that code, and the second
  // contributor is not reached, so its count stays at 1.
  passed_over.answer_ = E_ABORT;
  EXPECT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), tree.put()), E_ABORT);
  EXPECT_FALSE(tree);
  EXPECT_EQ(adding.calls_, 1);
}

// A new catalog item of a kind the mapper has no name class for needs a handling extension that builds names (the
// model's build none); with no handling extension it takes the fallback name class.
TEST(MapWorkspace, NewCatalogItemsOfExtensionKindsAreNamedByTheirExtensionOrTheFallback) {
  gdb::WorkspaceBuilder town;
  // The model gets an extension that says it handles network datasets. Its presence alone changes
  // the outcome of the first call below.
  town.model().extensions.push_back({.name = u"streets", .handles = {taldDTNetworkDataset}});
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  gdb::CatalogItem facts;
  facts.name = u"streets_nd";
  facts.catalog_path = u"/ND=streets_nd";
  // The catalog type is looked up from the dataset type, and the mapper gets back from it to the
  // kind of the item.
  facts.catalog_type = CatalogTypeOf(taldDTNetworkDataset);
  ComPtr<GdbCatalogItem> item = QueryOf<GdbCatalogItem>(gdb::MakeCatalogItem(facts).get());
  ComPtr<IName> name;
  EXPECT_EQ(mapper->MakeDatasetNameInWorkspace(workspace.get(), item.get(), name.put()), E_UNEXPECTED);
  EXPECT_FALSE(name);
  // With the extension gone the same item is accepted: a fallback name takes its place and still
  // carries the item's name.
  town.model().extensions.clear();
  ASSERT_EQ(mapper->MakeDatasetNameInWorkspace(workspace.get(), item.get(), name.put()), S_OK);
  CLSID clsid{};
  ASSERT_EQ(name.Query<IPersist>()->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualGUID(clsid, CLSID_FallbackDatasetName));
  BString text;
  name.Query<GdbDatasetName>()->get_Name(&text);
  EXPECT_EQ(text, u"streets_nd");
}

// Each call into the geodatabase fails in turn: the mapper hands out no element or a whole one, and the next call
// maps the town again.
TEST(MapWorkspace, AnyOneFailingCallLeavesTheMapperFitForTheNext) {
  gdb::WorkspaceBuilder town = Town();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  auto options = Options(taldDEExpandDescendants, false, true);
  ComPtr<IDataElement> element;
  // A first run without failures proves that the town maps with these options. It also fills the
  // call counter, which bounds the loop below.
  ASSERT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), element.put()), S_OK);
  const int64_t calls = town.model().faults.CallCount();
  // The lower bound keeps the test from passing with a loop that hardly runs.
  ASSERT_GT(calls, 20);
  int failed = 0;
  for (int64_t nth = 1; nth <= calls; ++nth) {
    // The faults are cleared before a new one is set, so that the failure of the previous round is
    // gone and just one call fails in this one.
    town.model().faults.Clear();
    town.model().faults.FailNth(nth, E_ABORT);
    const HRESULT hr = mapper->MapWorkspace(workspace.get(), options.get(), element.put());
    // The last recorded call is taken as the one that failed, as a failure that ends the map is
    // followed by no further call. It is read before the faults are cleared.
    const std::u16string call = town.model().faults.Calls().back();
    // A band name whose raster dataset cannot be read has no moniker: E_FAIL.
    const HRESULT expected = call == u"GdbRasterBandName.get_RasterDatasetName" ? E_FAIL : E_ABORT;
    // S_OK is allowed as well, because some failures do not end the map. What is not allowed is a
    // failure with a different code.
    EXPECT_TRUE(hr == S_OK || hr == expected) << nth << " " << Narrow(call) << " " << hr;
    // The pointer and the result must agree: an element with success, null with failure. The
    // caller never has to release a half-made tree.
    EXPECT_EQ(element.get() != nullptr, SUCCEEDED(hr)) << nth;
    failed += FAILED(hr);
    town.model().faults.Clear();
    // The same mapper maps the whole town again after each failure, so anything a broken run left
    // in it would show at the very next call.
    ASSERT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), element.put()), S_OK) << nth;
    EXPECT_EQ(Tree(element.get()), TownTo(2)) << nth;
  }
  // If no round had failed, the checks above would have proved nothing about failures.
  EXPECT_GT(failed, 0);
}

// Rasters are filled by their provider class.
TEST(MapWorkspace, TheWholeTownByDatasetAtEachDepth) {
  gdb::WorkspaceBuilder town = Town();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  const std::pair<taldDEExpand, int> depths[] = {
      {taldDEExpandNone, 0}, {taldDEExpandChildren, 1}, {taldDEExpandDescendants, 2}};
  for (const auto& [expand, depth] : depths) {
    for (const bool metadata : {false, true}) {
      ComPtr<IDataElement> element;
      // This is the run of the names test with full set to true, so the live datasets are read.
      // The tree must be the same text as the one made from names.
      ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Options(expand, true, metadata).get(), element.put()), S_OK);
      EXPECT_EQ(Tree(element.get()), TownTo(depth)) << expand;
    }
  }
}

bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  // A failing comparison counts as unequal, since the flag is looked at only after success. Both
  // objects must support IClone, for the query results are used without a check.
  return SUCCEEDED(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal)) && equal == VARIANT_TRUE;
}

// Maps all descendants with metadata and a mapper of its own. A failure is recorded here and null
// is returned, so callers check the pointer before they use it.
ComPtr<IDataElement> MapByName(IUnknown* workspace, bool full = false) {
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> element;
  EXPECT_EQ(mapper->MapWorkspace(workspace, Options(taldDEExpandDescendants, full, true).get(), element.put()), S_OK);
  return element;
}

// With the full properties the tables carry their fields, indexes and attribute rules, which have no stream form
// of their own.
TEST(MappedTree, SurvivesCloneStreamAndXml) {
  // The tree is made once from names and once from live datasets. The second carries much more on
  // its tables, and both must come through the three round trips equal.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full properties" : "names only");
    gdb::WorkspaceBuilder town = Town();
    // One rule on one table is enough to tell whether the rules travel. Its text is looked for in
    // the XML further down.
    town.model().Find(u"inspections")->table.attribute_rules = {u"Inspector required"};
    ComPtr<IDataElement> tree = MapByName(town.Open().get(), full);
    ASSERT_TRUE(tree);

    ComPtr<IClone> clone;
    ASSERT_EQ(QueryOf<IClone>(tree.get())->Clone(clone.put()), S_OK);
    // Equality is checked by the elements themselves and the text of the tree separately, so a
    // comparison that overlooks children would still be caught.
    EXPECT_TRUE(Equal(tree.get(), clone.get()));
    EXPECT_EQ(Tree(QueryOf<IDataElement>(clone.get()).get()), TownTo(2));

    ComPtr<IStream> stream = NewClientStream();
    ASSERT_EQ(QueryOf<IPersistStream>(tree.get())->Save(stream.get(), TRUE), S_OK);
    LARGE_INTEGER start{};
    // Save leaves the stream at its end. Without going back to the start, Load would find nothing
    // to read.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    // Save of IPersistStream writes the object's data without its class id, so the reader has to
    // create the right class itself before calling Load.
    ComPtr<IPersistStream> loaded = Create<IPersistStream>(CLSID_DEWorkspace);
    ASSERT_EQ(loaded->Load(stream.get()), S_OK);
    EXPECT_TRUE(Equal(tree.get(), loaded.get()));

    BString xml;
    ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(tree.get(), &xml), S_OK);
    // The rule's text must be in the XML with full properties and absent without them. This shows
    // that the rule is read from the live table and that a map by names does not bring it.
    EXPECT_EQ(full, xml.view().find(u"Inspector required") != std::u16string_view::npos);
    ComPtr<IUnknown> read;
    // The reader is given no object to fill: it makes the classes from what the XML says, and the
    // result is compared with the original tree.
    ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(xml.get(), nullptr, nullptr, read.put()), S_OK);
    EXPECT_TRUE(Equal(tree.get(), read.get()));
    EXPECT_EQ(Tree(QueryOf<IDataElement>(read.get()).get()), TownTo(2));
  }
}

TEST(MappedTree, StrippingItsNamesDropsTheOwnerOfEveryName) {
  gdb::WorkspaceBuilder town(u"C:/data/owned.gdb");
  // The version has an owner in its name as well, so it shows what is done with the version inside
  // the paths.
  town.model().connection.emplace_back(u"Version", u"dbo.DEFAULT");
  gdb::Dataset& water = town.FeatureDataset(u"dbo.water");
  town.FeatureClass(u"dbo.mains", &water);
  town.Table(u"dbo.inspections");
  ComPtr<IDataElement> tree = MapByName(town.Open().get());
  ASSERT_TRUE(tree);
  EXPECT_EQ(Tree(tree.get()),
            "01 owned.gdb /V=dbo.DEFAULT/\n"
            "  04 dbo.water /V=dbo.DEFAULT/FD=dbo.water\n"
            "    05 dbo.mains /V=dbo.DEFAULT/FD=dbo.water/FC=dbo.mains\n"
            "  10 dbo.inspections /V=dbo.DEFAULT/OC=dbo.inspections\n");
  // The elements are changed in place, so the same tree is printed again afterwards.
  ASSERT_EQ(Create<IDEQualifier>(CLSID_DEQualifier)->UnqualifyDataElement(nullptr, tree.get()), S_OK);
  // "dbo.water" becomes "water", and in the paths of the datasets both the version and the names
  // lose their owner: "/V=dbo.DEFAULT/FD=dbo.water" turns into "/V=DEFAULT/FD=water". The
  // workspace's own path keeps "dbo.DEFAULT".
  EXPECT_EQ(Tree(tree.get()),
            "01 owned.gdb /V=dbo.DEFAULT/\n"
            "  04 water /V=DEFAULT/FD=water\n"
            "    05 mains /V=DEFAULT/FD=water/FC=mains\n"
            "  10 inspections /V=DEFAULT/OC=inspections\n");
}

// From an element to its dataset name and back to a catalog path, which is the path the element had.
TEST(MappedTree, ElementToNameToCatalogPathGivesThePathAgain) {
  gdb::WorkspaceBuilder town = Town();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  const std::pair<taldDatasetType, const char16_t*> paths[] = {
      {taldDTFeatureClass, u"/FD=water/FC=mains"},
      {taldDTFeatureClass, u"/FC=parcels"},
      {taldDTTable, u"/OC=inspections"},
      {taldDTFeatureDataset, u"/FD=water"},
      {taldDTRelationshipClass, u"/FD=water/RC=valve_inspections"},
      {taldDTTopology, u"/FD=water/TOPO=water_topo"},
      {taldDTRasterBand, u"/RD=elevation/RB=Band_1"},
  };
  for (const auto& [type, path] : paths) {
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->CreateDataElement(type, element.put()), S_OK);
    const std::u16string_view text(path);
    // The name is cut from the path behind its last '=': "/FD=water/FC=mains" gives "mains". Name
    // and path have to fit together, as the element is made empty and knows nothing else of the
    // dataset.
    element->put_Name(BString(text.substr(text.find_last_of(u'=') + 1)).get());
    element->put_CatalogPath(BString(path).get());
    ASSERT_EQ(mapper->SetCatalogPathFromDE(workspace.get(), element.get()), S_OK) << Narrow(path);
    BString again;
    element->get_CatalogPath(&again);
    // The path is compared after it went through a dataset name, so a parent lost on the way would
    // show: "/FD=water/FC=mains" would come back as "/FC=mains".
    EXPECT_EQ(again, path);
  }

  // A version component is no feature dataset: the class lies in the workspace.
  ComPtr<IDataElement> roads;
  ASSERT_EQ(mapper->CreateDataElement(taldDTFeatureClass, roads.put()), S_OK);
  roads->put_Name(BString(u"roads").get());
  roads->put_CatalogPath(BString(u"/V=main/FC=roads").get());
  ComPtr<IName> name;
  ASSERT_EQ(mapper->MakeDatasetName(workspace.get(), roads.get(), name.put()), S_OK);
  ComPtr<GdbDatasetName> parent;
  // Success with a null pointer is the answer for a class outside any feature dataset. The "V"
  // component must not be taken for a parent just because it stands in front of the class.
  ASSERT_EQ(name.Query<GdbFeatureClassName>()->get_FeatureDatasetName(parent.put()), S_OK);
  EXPECT_FALSE(parent);
  ComPtr<GdbWorkspaceName> workspace_name;
  EXPECT_EQ(name.Query<GdbDatasetName>()->get_WorkspaceName(workspace_name.put()), S_OK);
  EXPECT_TRUE(workspace_name);
}

// A new item named hydrants, of a kind and at a catalog path.
gdb::CatalogItem Hydrants(taldDatasetType type, const char16_t* path) {
  // The remaining facts keep their defaults, and each test sets the values, texts or failing slots
  // it needs on the returned copy.
  gdb::CatalogItem facts;
  facts.name = u"hydrants";
  facts.catalog_path = path;
  facts.catalog_type = CatalogTypeOf(type);
  return facts;
}

// A catalog item that is to become a dataset gets the name of its kind, in its feature dataset or the workspace.
// It is asked only for the values and texts its kind puts on the name: one that can't tell the others is named.
TEST(MappedTree, CatalogItemsOfNewDatasetsGetTheirNames) {
  gdb::WorkspaceBuilder town = Town();
  town.model().release = {3, 0, 0, true};
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  const struct {
    taldDatasetType type;
    const char16_t* path;
    const char16_t* moniker;
  } items[] = {
      {taldDTFeatureClass, u"/FD=water/FC=hydrants", u"/FD=water/FC=hydrants"},
      {taldDTTable, u"/OC=hydrants", u"/OC=hydrants"},
      {taldDTRelationshipClass, u"/RC=hydrants", u"/RC=hydrants"},
  };
  for (const auto& item : items) {
    gdb::CatalogItem facts = Hydrants(item.type, item.path);
    // For the relationship class value1 is 3, which comes back below as the cardinality. The other
    // kinds get 1, so a mix-up of kinds would be seen.
    facts.value1 = item.type == taldDTRelationshipClass ? 3 : 1;
    facts.value2 = 1;
    facts.text1 = u"Shape";
    ComPtr<IUnknown> catalog_item = gdb::MakeCatalogItem(facts);
    ComPtr<IName> name;
    ASSERT_EQ(mapper->MakeDatasetNameInWorkspace(workspace.get(), QueryOf<GdbCatalogItem>(catalog_item.get()).get(),
                                                 name.put()),
              S_OK);
    // The type starts as taldDTAny, which none of the items has, so a getter that writes nothing
    // cannot pass.
    taldDatasetType type = taldDTAny;
    name.Query<GdbDatasetName>()->get_Type(&type);
    EXPECT_EQ(type, item.type);
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->CreateDataElement(item.type, element.put()), S_OK);
    // The new name is sent through InitFromName, since a moniker is made from a name. This proves
    // that the name knows its parent: "/FD=water" comes back for the feature class alone.
    ASSERT_EQ(mapper->InitFromName(name.get(), Options(taldDEExpandNone, false).get(), element.get()), S_OK);
    BString path;
    element->get_CatalogPath(&path);
    EXPECT_EQ(path, item.moniker);
    if (item.type == taldDTRelationshipClass) {
      taldRelCardinality cardinality{};
      name.Query<GdbRelationshipClassName>()->get_Cardinality(&cardinality);
      EXPECT_EQ(cardinality, 3);  // set also outside a feature dataset
    }
  }

  const struct {
    taldDatasetType type;
    const char16_t* path;
    // These getters of the catalog item fail, counted by slot. An item that still gets its name
    // shows that its kind does not read them.
    std::vector<int> failing_slots;
    HRESULT result;
  } partly_readable[] = {
      {taldDTTable, u"/OC=hydrants", {14, 15, 16, 17}, S_OK},
      {taldDTNetworkDataset, u"/ND=hydrants", {14, 15, 16, 17}, S_OK},  // no extension: the fallback class
      {taldDTTopology, u"/FD=water/TOPO=hydrants", {15, 16, 17}, S_OK},
      {taldDTRelationshipClass, u"/RC=hydrants", {16, 17}, S_OK},
      {taldDTFeatureClass, u"/FD=water/FC=hydrants", {17}, E_FAIL},  // its topology name is read
  };
  for (const auto& item : partly_readable) {
    SCOPED_TRACE(::testing::Message() << item.type);
    gdb::CatalogItem facts = Hydrants(item.type, item.path);
    // For a table all four slots from 14 to 17 may fail. For a feature class slot 17 alone is
    // enough to fail the call, so a new read in the mapper changes what an item must be able to
    // answer.
    facts.failing_slots = item.failing_slots;
    ComPtr<IName> name;
    EXPECT_EQ(mapper->MakeDatasetNameInWorkspace(
                  workspace.get(), QueryOf<GdbCatalogItem>(gdb::MakeCatalogItem(facts).get()).get(), name.put()),
              item.result);
    // A name is handed out on success and not otherwise, so the pointer needs no second look at
    // the result.
    EXPECT_EQ(name != nullptr, item.result == S_OK);
  }
}

// Looks through the direct children only and returns the first with this name, or null. Deeper
// elements need one call per level, as with "water" and then "mains". Many callers query the
// result at once, so the child must exist.
ComPtr<IDataElement> ChildNamed(IDataElement* parent, std::u16string_view name) {
  ComPtr<IArray> children;
  parent->get_Children(children.put());
  LONG count = 0;
  if (children) children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    ComPtr<IDataElement> element = QueryOf<IDataElement>(child.get());
    BString own;
    element->get_Name(&own);
    if (own == name) return element;
  }
  return nullptr;
}

// What the fillers copy, seen on the elements: memberships in controller order, keys by role, class names.
TEST(MappedTree, FillersCopyTheControllersAndKeys) {
  // The town comes without rasters, so this map with full properties does not depend on the class
  // that fills them.
  gdb::WorkspaceBuilder town = Town(false);
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandDescendants, true).get(), tree.put()), S_OK);
  ComPtr<IDataElement> water = ChildNamed(tree.get(), u"water");
  ASSERT_TRUE(water);

  ComPtr<IArray> memberships;
  ChildNamed(water.get(), u"mains").Query<IDEGdbTable2>()->get_ControllerMemberships(memberships.put());
  ASSERT_TRUE(memberships);
  LONG count = 0;
  memberships->get_Count(&count);
  // The class "mains" belongs to the topology and to the network, hence two memberships. The
  // topology's comes first although Town adds the network first, so the order is not that of
  // creation.
  ASSERT_EQ(count, 2);
  ComPtr<IUnknown> first, second;
  memberships->get_Element(0, first.put());
  memberships->get_Element(1, second.put());
  BString name;
  // Each membership is told by the interface it answers, since the array holds plain objects.
  ASSERT_TRUE(QueryOf<IGPTopologyMembership>(first.get()));
  QueryOf<IGPTopologyMembership>(first.get())->get_TopologyName(&name);
  EXPECT_EQ(name, u"water_topo");
  ASSERT_TRUE(QueryOf<IGPGeometricNetworkMembership>(second.get()));
  QueryOf<IGPGeometricNetworkMembership>(second.get())->get_GeometricNetworkName(&name);
  EXPECT_EQ(name, u"water_net");

  ComPtr<IStringArray> classes;
  ChildNamed(water.get(), u"water_net").Query<IDEGeometricNetwork>()->get_FeatureClassNames(classes.put());
  ASSERT_TRUE(classes);
  classes->get_Count(&count);
  // The network was built from "mains" and "valves", and both names must arrive.
  EXPECT_EQ(count, 2);

  ComPtr<IDERelationshipClassEx> relationship =
      ChildNamed(water.get(), u"valve_inspections").Query<IDERelationshipClassEx>();
  ComPtr<IStringArray> origins;
  relationship->get_OriginClassNames(origins.put());
  origins->get_Element(0, &name);
  EXPECT_EQ(name, u"valves");
  ComPtr<IArray> keys;
  relationship->get_OriginClassKeys(keys.put());
  ASSERT_TRUE(keys);
  keys->get_Count(&count);
  ASSERT_EQ(count, 2);
  // The roles are checked by position: readers of the array may expect the origin's primary key
  // before its foreign key.
  const taldRelKeyRole roles[] = {taldRelKeyRoleOriginPrimary, taldRelKeyRoleOriginForeign};
  for (LONG i = 0; i < 2; ++i) {
    ComPtr<IUnknown> key;
    keys->get_Element(i, key.put());
    taldRelKeyRole role{};
    QueryOf<IGPRelationshipClassKey>(key.get())->get_KeyRole(&role);
    EXPECT_EQ(role, roles[i]);
  }
  // The flag starts as true. The class joins "valves" to "inspections", two different classes, so
  // false has to be written.
  VARIANT_BOOL reflexive = VARIANT_TRUE;
  relationship->get_IsReflexive(&reflexive);
  EXPECT_EQ(reflexive, VARIANT_FALSE);
}

// A table whose attribute rules can't be listed is not mapped; the next call maps it with its rules.
TEST(MappedTree, ATableWhoseRulesCannotBeListedFailsTheMap) {
  gdb::WorkspaceBuilder town;
  town.Table(u"inspections").table.attribute_rules = {u"inspected_after_install"};
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  auto options = Options(taldDEExpandChildren, true);
  // The failure is bound to one call by its name, whatever its place in the sequence, and stays
  // set until Clear. Counting calls would break whenever the mapper reads something more.
  town.model().faults.FailCall(u"GdbAttributeRuleSource.get_AttributeRules", E_ABORT);
  ComPtr<IDataElement> tree;
  // The error of a single list on a single table fails the whole map, although the table could
  // have been shown without its rules. The caller thus never takes a table for one that has no
  // rules.
  EXPECT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), tree.put()), E_ABORT);
  EXPECT_FALSE(tree);

  town.model().faults.Clear();
  ASSERT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), tree.put()), S_OK);
  ComPtr<IArray> rules;
  ChildNamed(tree.get(), u"inspections").Query<IDEGdbTable3>()->get_AttributeRules(rules.put());
  ASSERT_TRUE(rules);
  LONG count = 0;
  rules->get_Count(&count);
  EXPECT_EQ(count, 1);
}

// The shape field's Z and M flags reach the element, and an index on the shape field counts as its spatial index.
TEST(MappedTree, FeatureClassesCarryZMAndTheSpatialIndex) {
  struct Case {
    // Each case becomes one feature class of the same town, named after the case so that it can be
    // found again in the tree.
    const char16_t* name;
    bool has_z, has_m, spatial_index;
  };
  const Case cases[] = {
      {u"terrain_lines", true, false, true}, {u"measured", false, true, true}, {u"flat", false, false, false}};
  gdb::WorkspaceBuilder town;
  for (const Case& c : cases) {
    gdb::Dataset& dataset = town.FeatureClass(c.name);
    for (gdb::Field& field : dataset.table.fields) {
      // Both assignments belong to the if: the comma makes them one statement. Fields of other
      // types are left alone.
      if (field.type == taldFieldTypeGeometry) field.has_z = c.has_z, field.has_m = c.has_m;
    }
    // The builder's spatial index is the one that is not unique, so removing the indexes that are
    // not unique leaves "flat" without a spatial index but with its unique one. The mapper must
    // not take that one for it.
    if (!c.spatial_index) std::erase_if(dataset.table.indexes, [](const gdb::Index& i) { return !i.unique; });
  }
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandChildren, true).get(), tree.put()), S_OK);
  for (const Case& c : cases) {
    ComPtr<IDEFeatureClass> feature_class = ChildNamed(tree.get(), c.name).Query<IDEFeatureClass>();
    ASSERT_TRUE(feature_class);
    VARIANT_BOOL has_z = VARIANT_FALSE, has_m = VARIANT_FALSE, spatial_index = VARIANT_FALSE;
    feature_class->get_HasZ(&has_z);
    feature_class->get_HasM(&has_m);
    feature_class->get_HasSpatialIndex(&spatial_index);
    EXPECT_EQ(has_z != VARIANT_FALSE, c.has_z) << Narrow(c.name);
    EXPECT_EQ(has_m != VARIANT_FALSE, c.has_m) << Narrow(c.name);
    EXPECT_EQ(spatial_index != VARIANT_FALSE, c.spatial_index) << Narrow(c.name);
  }
}

// The count of a host array, -1 for none; and an element of it as an interface.
LONG CountOf(IArray* array) {
  // The start value keeps a missing array (-1) apart from an empty one (0).
  LONG count = -1;
  if (array) array->get_Count(&count);
  return count;
}

template <class I>
ComPtr<I> ElementAs(IArray* array, LONG index) {
  ComPtr<IUnknown> element;
  // Without an array, or when the index gives nothing, the query starts from null. Callers
  // therefore check the result before they use it.
  if (array) array->get_Element(index, element.put());
  return QueryOf<I>(element.get());
}

// The editor tracking of an element in one line: creator, created-at, editor and edited-at field names, then
// whether tracking is on and whether times are in UTC.
std::u16string TrackingOf(IDataElement* element) {
  ComPtr<IDEEditorTracking> editor = QueryOf<IDEEditorTracking>(element);
  if (!editor) return u"no editor tracking";
  // The order of the names is fixed by the expected texts. With only an editor field set, the line
  // is ",,Editor, on utc": two empty names before it and one after it.
  BString names[4];
  editor->get_CreatorFieldName(&names[0]);
  editor->get_CreatedAtFieldName(&names[1]);
  editor->get_EditorFieldName(&names[2]);
  editor->get_EditedAtFieldName(&names[3]);
  VARIANT_BOOL enabled = VARIANT_FALSE, in_utc = VARIANT_FALSE;
  editor->get_EditorTrackingEnabled(&enabled);
  editor->get_IsTimeInUTC(&in_utc);
  // Absent names come out as empty texts between the commas, so one comparison covers all four
  // names and both flags.
  return names[0].str() + u"," + names[1].str() + u"," + names[2].str() + u"," + names[3].str() +
         (enabled ? u" on" : u" off") + (in_utc ? u" utc" : u" local");
}

// A class's JSON definition gives the element its editor tracking, its field groups and, for a feature class, its
// COGO flag; the time reference counts only beside "editFieldsInfo", and a field group missing a part is dropped.
TEST(MappedTree, JsonDefinitionsGiveEditorTrackingFieldGroupsAndCogo) {
  // An "editFieldsInfo" with at least one field turns tracking on, and an empty one leaves it off.
  // Without a time reference the times are UTC; with one they are UTC only if its zone says so,
  // and an empty reference gives local. Of the three field groups in one case, "pipes" is
  // complete, "no_flag" lacks its flag and 5 is no object, so one group remains.
  const struct Case {
    const char16_t* definition;
    const char16_t* tracking;
    LONG groups;  // -1: none given to the element
    VARIANT_BOOL cogo;
  } cases[] = {
      {uR"({"editFieldsInfo":{"editorField":"Editor"}})", u",,Editor, on utc", -1, VARIANT_FALSE},
      {uR"({"editFieldsInfo":{"creatorField":"c","creationDateField":"d","editDateField":"e",
           "dateFieldsTimeReference":{"timeZone":"utc"}}})",
       u"c,d,,e on utc", -1, VARIANT_FALSE},
      {uR"({"editFieldsInfo":{"creatorField":"c","dateFieldsTimeReference":{"timeZone":"Pacific"}}})", u"c,,, on local",
       -1, VARIANT_FALSE},
      {uR"({"editFieldsInfo":{"creatorField":"c","dateFieldsTimeReference":{}}})", u"c,,, on local", -1, VARIANT_FALSE},
      {uR"({"editFieldsInfo":{},"dateFieldsTimeReference":{"timeZone":"Pacific"}})", u",,, off local", -1,
       VARIANT_FALSE},
      // Without "editFieldsInfo" the top-level time reference is not read: the element keeps UTC.
      {uR"({"dateFieldsTimeReference":{"timeZone":"Pacific"},"isCOGOEnabled":true})", u",,, off utc", -1, VARIANT_TRUE},
      {uR"({"fieldGroups":[{"name":"pipes","isEditingRestrictive":true,"fieldNames":{"names":["material","diameter"]}},
           {"name":"no_flag","fieldNames":{"names":["age"]}}, 5]})",
       u",,, off utc", 1, VARIANT_FALSE},
      {uR"({"fieldGroups":[]})", u",,, off utc", 0, VARIANT_FALSE},
  };
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  for (const Case& c : cases) {
    // A new town for each case, as the definition is read from the model when the town is mapped.
    gdb::WorkspaceBuilder town;
    // The table and the feature class get the same text. Tracking and field groups must come out
    // alike on both, and the COGO flag is read from the feature class.
    town.Table(u"inspections").table.json_definition = c.definition;
    town.FeatureClass(u"mains").table.json_definition = c.definition;
    ComPtr<IDataElement> tree;
    ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandChildren, true).get(), tree.put()), S_OK);
    for (const char16_t* name : {u"inspections", u"mains"}) {
      ComPtr<IDataElement> element = ChildNamed(tree.get(), name);
      ASSERT_TRUE(element);
      EXPECT_EQ(Narrow(TrackingOf(element.get())), Narrow(c.tracking)) << Narrow(c.definition) << " " << Narrow(name);
      ComPtr<IArray> groups;
      element.Query<IDEGdbTable4>()->get_FieldGroups(groups.put());
      // -1 means that the element was given no array, while the definition with an empty list
      // gives an array of 0. The two cases are different and both are expected.
      LONG count = -1;
      if (groups) groups->get_Count(&count);
      EXPECT_EQ(count, c.groups) << Narrow(c.definition);
      // The details below belong to the one case with a usable group. For none or an empty list
      // there is no element to read.
      if (count != 1) continue;
      ComPtr<IUnknown> group;
      groups->get_Element(0, group.put());
      ComPtr<GdbFieldGroupDefinition> pipes = QueryOf<GdbFieldGroupDefinition>(group.get());
      ASSERT_TRUE(pipes);
      BString text;
      VARIANT_BOOL restrictive = VARIANT_FALSE;
      ComPtr<IStringArray> fields;
      LONG field_count = 0;
      pipes->get_Name(&text);
      EXPECT_EQ(text, u"pipes");
      pipes->get_IsEditingRestrictive(&restrictive);
      EXPECT_EQ(restrictive, VARIANT_TRUE);
      ASSERT_EQ(pipes->get_FieldNames(fields.put()), S_OK);
      fields->get_Count(&field_count);
      ASSERT_EQ(field_count, 2);
      // The second name is read, so the names must keep the order they have in the definition.
      fields->get_Element(1, &text);
      EXPECT_EQ(text, u"diameter");
    }
    VARIANT_BOOL cogo = VARIANT_FALSE;
    ChildNamed(tree.get(), u"mains").Query<IDEGdbFeatureClass2>()->get_IsCOGOEnabled(&cogo);
    EXPECT_EQ(cogo, c.cogo) << Narrow(c.definition);
  }

  // A field name that is no text fails the whole map.
  gdb::WorkspaceBuilder town;
  // The group has all its parts, but the number 1 stands among its field names. An incomplete
  // group is dropped quietly, whereas this one ends the map with an error and no tree.
  town.Table(u"inspections").table.json_definition =
      uR"({"fieldGroups":[{"name":"g","isEditingRestrictive":false,"fieldNames":{"names":["material",1]}}]})";
  ComPtr<IDataElement> tree;
  EXPECT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandChildren, true).get(), tree.put()),
            static_cast<HRESULT>(0x8004326B));
  EXPECT_FALSE(tree);
}

// A network's weights and all their associations, weight after weight; its logical network's identifiers only when
// it has one; and the ancillary role of a member class only when the class is a simple junction.
TEST(MappedTree, NetworksCarryWeightsTheirLogicalNetworkAndMemberFields) {
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> fresh;
  // A network element straight from the mapper shows which identifiers it has before anything is
  // filled in. These are the values to expect when there is no logical network.
  ASSERT_EQ(mapper->CreateDataElement(taldDTGeometricNetwork, fresh.put()), S_OK);
  LONG fresh_id = 0, fresh_format = 0;
  fresh.Query<IGPLogicalNetworkImpl>()->get_LogicalNetworkID(&fresh_id);
  fresh.Query<IGPLogicalNetworkImpl>()->get_FormatNumber(&fresh_format);
  for (const bool logical : {true, false}) {
    gdb::WorkspaceBuilder town;
    gdb::Dataset& water = town.FeatureDataset(u"water");
    town.FeatureClass(u"mains", &water);
    // Of the two member classes only "valves" is a simple junction. The loop below gives both a
    // role and a role field, so that the mapper's choice, and not missing data, decides what
    // arrives.
    town.FeatureClass(u"valves", &water, taldGeometryPoint).feature.feature_type = taldFTSimpleJunction;
    gdb::NetworkPart& network = town.GeometricNetwork(u"water_net", water, {u"mains", u"valves"}).network;
    for (gdb::NetworkClass& member : network.classes) {
      member.ancillary_role = taldNCARSourceSink;
      member.ancillary_field = member.name + u"_role";
    }
    // The weight "length" has two associations and "cost" has one. The element must list 2 weights
    // and 3 associations in all, so the associations of the later weight are not lost.
    network.weights = {{u"length", 1, {{u"mains", u"a"}, {u"valves", u"b"}}}, {u"cost", 2, {{u"mains", u"c"}}}};
    network.has_logical_network = logical;
    // The numbers are offset from the fresh element's, so a copied value can never be mistaken for
    // an untouched default.
    network.logical_network_id = fresh_id + 7;
    network.format_number = fresh_format + 3;
    ComPtr<IDataElement> tree;
    ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandDescendants, true).get(), tree.put()), S_OK);
    ComPtr<IDataElement> water_element = ChildNamed(tree.get(), u"water");
    ComPtr<IDataElement> net = ChildNamed(water_element.get(), u"water_net");
    ASSERT_TRUE(net);
    ComPtr<IArray> weights, associations;
    net.Query<IDEGeometricNetwork>()->get_NetworkWeights(weights.put());
    net.Query<IDEGeometricNetwork>()->get_WeightAssociations(associations.put());
    LONG weight_count = 0, association_count = 0, id = 0, format = 0;
    if (weights) weights->get_Count(&weight_count);
    if (associations) associations->get_Count(&association_count);
    // Without a logical network the weights are not taken over, even though the model still has
    // them.
    EXPECT_EQ(weight_count, logical ? 2 : 0);
    EXPECT_EQ(association_count, logical ? 3 : 0);
    net.Query<IGPLogicalNetworkImpl>()->get_LogicalNetworkID(&id);
    net.Query<IGPLogicalNetworkImpl>()->get_FormatNumber(&format);
    EXPECT_EQ(id, logical ? fresh_id + 7 : fresh_id);
    EXPECT_EQ(format, logical ? fresh_format + 3 : fresh_format);

    for (const char16_t* name : {u"mains", u"valves"}) {
      ComPtr<IArray> memberships;
      ChildNamed(water_element.get(), name).Query<IDEGdbTable2>()->get_ControllerMemberships(memberships.put());
      ASSERT_TRUE(memberships);
      ComPtr<IUnknown> first;
      // No topology is defined here, so the network's membership is the first in the array.
      memberships->get_Element(0, first.put());
      ComPtr<IGPGeometricNetworkMembership> membership = QueryOf<IGPGeometricNetworkMembership>(first.get());
      ASSERT_TRUE(membership);
      BString enabled, role_field;
      taldNCAR role = taldNCARNone;
      membership->get_EnabledFieldName(&enabled);
      membership->get_NetworkClassAncillaryRole(&role);
      membership->get_AncillaryRoleFieldName(&role_field);
      const bool junction = std::u16string_view(name) == u"valves";
      // The name of the enabled field follows the logical network alone and is there for both
      // member classes.
      EXPECT_EQ(enabled, logical ? u"Enabled" : u"") << Narrow(name);
      // The role needs both conditions. "mains" was given the same role in the model and must
      // still show taldNCARNone, with an empty role field beneath.
      EXPECT_EQ(role, logical && junction ? taldNCARSourceSink : taldNCARNone) << Narrow(name);
      EXPECT_EQ(role_field, logical && junction ? u"valves_role" : u"") << Narrow(name);
    }
  }
}

// Destination keys only for a relationship class that is an object class too (here, an attributed one), roles
// 1 and 3 in that order; the attachment flag and the split policy as the class gives them.
TEST(MappedTree, RelationshipClassesGetDestinationKeysOnlyAsObjectClasses) {
  gdb::WorkspaceBuilder town;
  town.Table(u"inspections");
  town.Table(u"valves");
  town.RelationshipClass(u"plain", u"valves", u"inspections");
  // The second class differs from "plain" in what is set through this reference, which has to
  // happen before the town is mapped.
  gdb::RelationshipPart& attributed = town.RelationshipClass(u"attributed", u"valves", u"inspections").relationship;
  attributed.attributed = true;
  attributed.attachment = true;
  attributed.split_policy = taldRSPPreserveOnAll;
  attributed.destination_primary_key = u"GUID";
  attributed.destination_foreign_key = u"VALVE_GUID";
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandChildren, true).get(), tree.put()), S_OK);

  ComPtr<IArray> keys;
  // The count starts at -1 and 0 is expected, so "plain" must hand out an empty array and not a
  // null one.
  LONG count = -1;
  ChildNamed(tree.get(), u"plain").Query<IDERelationshipClassEx>()->get_DestinationClassKeys(keys.put());
  if (keys) keys->get_Count(&count);
  EXPECT_EQ(count, 0);
  ComPtr<IDataElement> element = ChildNamed(tree.get(), u"attributed");
  ASSERT_TRUE(element);
  element.Query<IDERelationshipClassEx>()->get_DestinationClassKeys(keys.put());
  ASSERT_TRUE(keys);
  keys->get_Count(&count);
  ASSERT_EQ(count, 2);
  // The expected keys are in array order: the destination's primary key first, then its foreign
  // key, each with the name set on the model.
  const std::pair<taldRelKeyRole, const char16_t*> expected[] = {{taldRelKeyRoleDestinationPrimary, u"GUID"},
                                                                 {taldRelKeyRoleDestinationForeign, u"VALVE_GUID"}};
  for (LONG i = 0; i < 2; ++i) {
    ComPtr<IUnknown> key;
    keys->get_Element(i, key.put());
    taldRelKeyRole role{};
    BString name;
    QueryOf<IGPRelationshipClassKey>(key.get())->get_KeyRole(&role);
    QueryOf<IGPRelationshipClassKey>(key.get())->get_ObjectKeyName(&name);
    EXPECT_EQ(role, expected[i].first);
    EXPECT_EQ(name, expected[i].second);
  }
  // The attachment flag and, below it, the split policy start from values other than the expected
  // one or zero, so a getter that writes nothing is likely to fail the check.
  VARIANT_BOOL attachment = VARIANT_FALSE;
  element.Query<IDERelationshipClassEx2>()->get_IsAttachmentRelationship(&attachment);
  EXPECT_EQ(attachment, VARIANT_TRUE);
  taldRSP policy{};
  element.Query<IDERelationshipClassEx3>()->get_SplitPolicy(&policy);
  EXPECT_EQ(policy, taldRSPPreserveOnAll);
}

// What a table tells of itself reaches its element: class ids, alias, model name, object class id, global id,
// raster field, versioned view, the relationship classes it takes part in, and one subtype per subtype with the
// default values and domains it gives each field.
TEST(MappedTree, TablesCarryTheirClassInfoAndSubtypes) {
  gdb::WorkspaceBuilder town;
  town.CodedDomain(u"sizes", taldFieldTypeInteger, {{u"100", u"small"}, {u"200", u"large"}});
  // The model of the table is filled through this reference before the next dataset is added and
  // before the town is opened.
  gdb::ObjectClass& valves = town.Table(u"valves").table;
  valves.clsid = u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00C0AA}";
  valves.alias = u"Valves";
  valves.model_name = u"VALVE";
  valves.object_class_id = 42;
  valves.has_global_id = true;
  valves.global_id_field = u"GlobalID";
  valves.raster_field = u"Photo";
  valves.versioned_view = u"valves_evw";
  valves.fields.push_back({.name = u"Size", .type = taldFieldTypeInteger});
  valves.fields.push_back({.name = u"Kind", .type = taldFieldTypeInteger});
  valves.subtype_field = u"Kind";
  valves.default_subtype = 2;
  // "Gate" gives the field Size a default and a domain, while "Ball" gives neither. The pair shows
  // that what belongs to one subtype does not leak into the other.
  valves.subtypes = {{.code = 1, .name = u"Gate", .defaults = {{u"Size", u"100"}}, .domains = {{u"Size", u"sizes"}}},
                     {.code = 2, .name = u"Ball"}};
  town.Table(u"inspections");
  town.RelationshipClass(u"valve_inspections", u"valves", u"inspections");
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  ASSERT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandChildren, true).get(), tree.put()), S_OK);
  ComPtr<IDataElement> element = ChildNamed(tree.get(), u"valves");
  ASSERT_TRUE(element);
  ComPtr<IDEGdbTable2> table = element.Query<IDEGdbTable2>();
  using TextGetter = HRESULT (STDMETHODCALLTYPE IDEGdbTable2::*)(BSTR*);
  // The text getters have the same signature, so they are listed with the text each must give. A
  // new text property needs one more row and no new code.
  const std::pair<TextGetter, const char16_t*> texts[] = {
      {&IDEGdbTable2::get_CLSID, u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00C0AA}"},
      {&IDEGdbTable2::get_AliasName, u"Valves"},
      {&IDEGdbTable2::get_ModelName, u"VALVE"},
      {&IDEGdbTable2::get_GlobalIDFieldName, u"GlobalID"},
      {&IDEGdbTable2::get_RasterFieldName, u"Photo"},
      {&IDEGdbTable2::get_VersionedViewName, u"valves_evw"},
      {&IDEGdbTable2::get_SubtypeFieldName, u"Kind"},
  };
  BString text;
  for (const auto& [get, expected] : texts) {
    // The getter is called through its member pointer on the raw interface pointer, because the
    // smart pointer itself has no such operator in use here.
    ASSERT_EQ((table.get()->*get)(&text), S_OK);
    EXPECT_EQ(text, expected);
  }
  LONG id = 0, default_subtype = 0, count = 0;
  element.Query<IDEDataset>()->get_DSID(&id);
  // The object class id of the table is what the element answers as its dataset id.
  EXPECT_EQ(id, 42);
  table->get_DefaultSubtypeCode(&default_subtype);
  // The default subtype is 2, the code of "Ball", so it is neither the first subtype nor a zero
  // left from the start.
  EXPECT_EQ(default_subtype, 2);
  ComPtr<IStringArray> relationships;
  table->get_RelationshipClassNames(relationships.put());
  ASSERT_TRUE(relationships);
  relationships->get_Count(&count);
  ASSERT_EQ(count, 1);
  relationships->get_Element(0, &text);
  EXPECT_EQ(text, u"valve_inspections");

  ComPtr<IArray> subtypes;
  table->get_Subtypes(subtypes.put());
  ASSERT_EQ(CountOf(subtypes.get()), 2);
  ComPtr<IGPSubtype> gate = ElementAs<IGPSubtype>(subtypes.get(), 0);
  ComPtr<IGPSubtype> ball = ElementAs<IGPSubtype>(subtypes.get(), 1);
  ASSERT_TRUE(gate && ball);
  LONG code = 0;
  gate->get_SubtypeCode(&code);
  gate->get_SubtypeName(&text);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(text, u"Gate");
  Variant size;
  ASSERT_EQ(gate->GetDefaultValue(u"Size"_bstr, size.Out()), S_OK);
  // The model keeps the default as the text "100", but Size is an integer field, so the element
  // must give the number 100. A text value would not compare equal.
  EXPECT_EQ(size, Variant(int32_t{100}));
  ASSERT_EQ(gate->GetDomain(u"Size"_bstr, &text), S_OK);
  EXPECT_EQ(text, u"sizes");
  ball->get_SubtypeName(&text);
  EXPECT_EQ(text, u"Ball");
  // Any answer but S_OK will do: what matters is that "Ball" does not report the domain that
  // "Gate" set for the same field.
  EXPECT_NE(ball->GetDomain(u"Size"_bstr, &text), S_OK);
}

// A collection class of the libraries as a test serves it: each object aggregates one of the real class, and keeps
// what it is given as that one does, but answers E_OUTOFMEMORY for an item it refuses.
template <class I>
class RefusingCollection : public Stub<I> {
 public:
  // IUnknown and the list's own interface are answered by the wrapper, so calls to the list pass
  // through its refusals. Other interfaces, such as those for cloning or saving, come from the
  // real object. IUnknown must be the wrapper's own, since COM identity is decided by that
  // pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out && !IsEqualGUID(riid, iid_of<IUnknown>) && !IsEqualGUID(riid, iid_of<I>)) {
      return inner_->QueryInterface(riid, out);
    }
    return Stub<I>::QueryInterface(riid, out);
  }
  // The wrapper passes itself as the outer object. COM requires that an aggregated object be asked
  // for IUnknown at its creation, and that pointer is the inner object's own, which controls its
  // lifetime.
  HRESULT Aggregate(IClassFactory* real) {
    return real->CreateInstance(static_cast<I*>(this), iid_of<IUnknown>, inner_.put_void());
  }

 protected:
  // The interface is queried anew for each call and released after it. In an aggregate such a
  // pointer counts its references on the outer object, so keeping one in a member would make the
  // wrapper hold itself alive.
  ComPtr<I> Inner() { return inner_.Query<I>(); }

 private:
  ComPtr<IUnknown> inner_;
};

// An object array that refuses the items answering one interface.
class RefusingArray : public RefusingCollection<IArray> {
 public:
  explicit RefusingArray(const IID& refused) : refused_(refused) {}
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return Inner()->get_Count(count); }
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, IUnknown** item) override {
    return Inner()->get_Element(index, item);
  }
  // A refused item is turned away before the real array sees it, so the array stays as it was.
  // Insert does the same, so neither way in avoids the refusal.
  HRESULT STDMETHODCALLTYPE Add(IUnknown* item) override { return Refuses(item) ? E_OUTOFMEMORY : Inner()->Add(item); }
  HRESULT STDMETHODCALLTYPE Insert(LONG index, IUnknown* item) override {
    return Refuses(item) ? E_OUTOFMEMORY : Inner()->Insert(index, item);
  }
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override { return Inner()->Remove(index); }
  HRESULT STDMETHODCALLTYPE RemoveAll() override { return Inner()->RemoveAll(); }

 private:
  bool Refuses(IUnknown* item) const {
    ComPtr<IUnknown> answered;
    // An item is refused if it answers the chosen interface; the reference gained by asking is
    // dropped on return. Null is never refused here and goes on to the real array.
    return item && SUCCEEDED(item->QueryInterface(refused_, answered.put_void()));
  }
  IID refused_;
};

// A Names list that refuses one text.
class RefusingNames : public RefusingCollection<IStringArray> {
 public:
  explicit RefusingNames(std::u16string refused) : refused_(std::move(refused)) {}
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return Inner()->get_Count(count); }
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* text) override { return Inner()->get_Element(index, text); }
  HRESULT STDMETHODCALLTYPE put_Element(LONG index, BSTR text) override {
    // The whole text is compared, so a name that merely contains the refused one is taken. Adding,
    // inserting and replacing all refuse alike.
    return View(text) == refused_ ? E_OUTOFMEMORY : Inner()->put_Element(index, text);
  }
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override { return Inner()->Remove(index); }
  HRESULT STDMETHODCALLTYPE RemoveAll() override { return Inner()->RemoveAll(); }
  HRESULT STDMETHODCALLTYPE Add(BSTR text) override {
    return View(text) == refused_ ? E_OUTOFMEMORY : Inner()->Add(text);
  }
  HRESULT STDMETHODCALLTYPE Insert(LONG index, BSTR text) override {
    return View(text) == refused_ ? E_OUTOFMEMORY : Inner()->Insert(index, text);
  }

 private:
  std::u16string refused_;
};

template <class Collection, class Refused>
class RefusingClass : public Stub<IClassFactory> {
 public:
  // The real factory is kept because each new collection needs a real object to wrap. The refused
  // item or text is copied into every collection made.
  RefusingClass(ComPtr<IClassFactory> real, Refused refused) : real_(std::move(real)), refused_(std::move(refused)) {}
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* collection = new Collection(refused_);
    // The inner object has to exist before the first query, since QueryInterface sends most ids to
    // it.
    const HRESULT made = collection->Aggregate(real_.get());
    if (FAILED(made)) {
      // This gives back the reference from creation and destroys the collection, which nobody else
      // has seen yet.
      collection->Release();
      return made;
    }
    const HRESULT hr = collection->QueryInterface(riid, out);
    // After a successful query the caller holds its own reference, so the one from creation is
    // given back. If the query failed, this last reference goes and the collection with it.
    collection->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  ComPtr<IClassFactory> real_;
  Refused refused_;
};

// A town whose datasets give the fillers something to add to each kind of list.
gdb::WorkspaceBuilder TownWithEveryList() {
  gdb::WorkspaceBuilder town;
  gdb::Dataset& water = town.FeatureDataset(u"water");
  town.FeatureClass(u"mains", &water);
  town.FeatureClass(u"valves", &water, taldGeometryPoint);
  // Two weights with three associations between them, the numbers the check of the whole map
  // expects further down.
  town.GeometricNetwork(u"water_net", water, {u"mains", u"valves"}).network.weights = {
      {u"length", 1, {{u"mains", u"a"}, {u"valves", u"b"}}}, {u"cost", 2, {{u"mains", u"c"}}}};
  town.Topology(u"water_topo", water, {u"mains"});
  // One table carries an attribute rule and also takes part in the relationship class below, so
  // both its rule list and its list of relationship class names get an item.
  town.Table(u"inspections").table.attribute_rules = {u"inspected_after_install"};
  town.RelationshipClass(u"valve_inspections", u"valves", u"inspections", &water);
  return town;
}

// An item the network, a feature class or a table gives the mapper that our own array or list refuses to take: the
// map answers that failure and hands out no tree, where it used to answer S_OK with the item missing. Refusing an
// item no filler adds maps the town whole, so the stand-ins themselves work.
TEST(MappedTree, AnAddThatFailsIsTheAnswerOfTheMap) {
  // No filler adds browse options to an array, so refusing them refuses nothing. The same goes for
  // the text below, which no dataset here is called.
  const IID kNoItem = iid_of<IDEBrowseOptions>;
  const char16_t* const kNoText = u"(no such name)";
  const struct Case {
    // The label appears in the trace of a failing check, which would otherwise not tell which case
    // it belongs to.
    const char* what;
    IID refused_item;
    const char16_t* refused_text;
    HRESULT expected;
  } cases[] = {
      {"nothing", kNoItem, kNoText, S_OK},
      {"a network weight", iid_of<GdbNetworkWeight>, kNoText, E_OUTOFMEMORY},
      {"a weight association", iid_of<GdbWeightAssociationNames>, kNoText, E_OUTOFMEMORY},
      {"a topology membership", iid_of<IGPTopologyMembership>, kNoText, E_OUTOFMEMORY},
      {"a network membership", iid_of<IGPGeometricNetworkMembership>, kNoText, E_OUTOFMEMORY},
      {"an attribute rule", iid_of<IGPAttributeRule>, kNoText, E_OUTOFMEMORY},
      {"a relationship class name of a table", kNoItem, u"valve_inspections", E_OUTOFMEMORY},
  };
  for (const Case& c : cases) {
    gdb::WorkspaceBuilder town = TownWithEveryList();
    // Both classes are served by the stand-ins from a thread's first creation on, so that no thread of this test
    // keeps a factory of the real ones.
    std::thread([&] {
      // The trace is set inside the thread because googletest keeps its trace stack per thread.
      // One set outside would not show on failures in here.
      SCOPED_TRACE(c.what);
      // COM has to be started on this thread before the first call below. Declared first among the
      // COM objects, the apartment is the last to go, after the pointers have been released.
      Apartment apartment;
      ComPtr<IClassFactory> arrays, names;
      // The real factories are fetched before the substitutes are registered. Afterwards the same
      // call would find the substitutes, and a wrapper would then wrap another wrapper.
      ASSERT_EQ(::CoGetClassObject(CLSID_ObjectArray, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>,
                                   arrays.put_void()),
                S_OK);
      ASSERT_EQ(::CoGetClassObject(CLSID_Names, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>, names.put_void()),
                S_OK);
      const std::pair<const CLSID*, ComPtr<IClassFactory>> substitutes[] = {
          {&CLSID_ObjectArray, MakeStub<RefusingClass<RefusingArray, IID>, IClassFactory>(arrays, c.refused_item)},
          {&CLSID_Names, MakeStub<RefusingClass<RefusingNames, std::u16string>, IClassFactory>(names, c.refused_text)},
      };
      DWORD cookies[2] = {};
      for (size_t i = 0; i < 2; ++i) {
        // Once both are registered, each array or name list created in this process under these
        // class ids comes from the substitutes, those the mapper makes among them.
        ASSERT_EQ(::CoRegisterClassObject(*substitutes[i].first, substitutes[i].second.get(), CLSCTX_INPROC_SERVER,
                                          REGCLS_MULTIPLEUSE, &cookies[i]),
                  S_OK);
      }
      {
        // The mapper is made after the registration, and the inner block releases it and the tree
        // before the classes are revoked and the apartment ends.
        auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
        ComPtr<IDataElement> tree;
        EXPECT_EQ(mapper->MapWorkspace(town.Open().get(), Options(taldDEExpandDescendants, true).get(), tree.put()),
                  c.expected);
        // A refused item must not leave a tree with a gap in it: there is a tree in the first case
        // only.
        EXPECT_EQ(tree != nullptr, c.expected == S_OK);
        // Only the case that refuses nothing comes this far. Its counts show that the wrappers
        // pass items through: 2 weights, 3 associations and 1 relationship class name.
        if (tree) {
          ComPtr<IDataElement> water = ChildNamed(tree.get(), u"water");
          ComPtr<IDataElement> net = ChildNamed(water.get(), u"water_net");
          ASSERT_TRUE(net);
          ComPtr<IArray> weights, associations, rules;
          net.Query<IDEGeometricNetwork>()->get_NetworkWeights(weights.put());
          net.Query<IDEGeometricNetwork>()->get_WeightAssociations(associations.put());
          EXPECT_EQ(CountOf(weights.get()), 2);
          EXPECT_EQ(CountOf(associations.get()), 3);
          ComPtr<IStringArray> relationships;
          ChildNamed(tree.get(), u"inspections").Query<IDEGdbTable2>()->get_RelationshipClassNames(relationships.put());
          LONG count = 0;
          if (relationships) relationships->get_Count(&count);
          EXPECT_EQ(count, 1);
        }
      }
      // The real classes must serve again before the next case fetches their factories, so the
      // registrations are withdrawn on the thread that made them.
      for (const DWORD cookie : cookies) ::CoRevokeClassObject(cookie);
    }).join();
  }
}

}  // namespace
}  // namespace tald::test
