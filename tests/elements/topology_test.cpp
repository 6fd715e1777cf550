// The topology element as a host uses it: its defaults, the release it needs, its deletion fields, its rules,
// description, and its stream and XML forms.
#include <gtest/gtest.h>

#include <vector>

#include "client_xml.h"
#include "com_client.h"
#include "element_streams.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/gp.h"

namespace tald::test {
namespace {

// Exercises the topology element through its COM interfaces: the geodatabase release it asks for,
// the deletion field names it reports, the rules it holds, and its stream and XML forms. The
// stream test saves one element, then cuts and patches the bytes to stand for older and newer
// versions. The XML test keeps the documents it writes and reads them back into a second element.
// A parcel dataset id of -1 means none throughout.
constexpr GUID kTopology = "{ACC4637D-D5E0-47D5-ABCD-9F25AB326E6F}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
constexpr GUID kPropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;

class Topologies : public ::testing::Test {
 protected:
  Apartment apartment_;
};

TEST_F(Topologies, NeedTheReleaseOfTheirTrackingAndParcels) {
  struct Case {
    VARIANT_BOOL tracking;
    LONG parcel;
    taldGeodatabaseVersion level;
  };
  // Editor tracking asks for 12.3 with or without a parcel dataset; a parcel dataset alone asks
  // for 12.1; with neither, 10.0 is enough. The row with both shows that the higher need wins.
  for (const Case& c : {Case{VARIANT_FALSE, -1, taldGDB10_0}, Case{VARIANT_FALSE, 12, taldGDB12_1},
                        Case{VARIANT_TRUE, 12, taldGDB12_3}, Case{VARIANT_TRUE, -1, taldGDB12_3}}) {
    auto topology = Create<IDETopologyImpl>(kTopology);
    ASSERT_EQ(topology.Query<IDEEditorTracking>()->put_EditorTrackingEnabled(c.tracking), S_OK);
    ASSERT_EQ(topology->put_ParcelDatasetID(c.parcel), S_OK);
    taldGeodatabaseVersion level{};
    EXPECT_EQ(topology.Query<IGeodatabaseVersionSupportImpl>()->get_RequiredGeodatabaseVersion(&level), S_OK);
    EXPECT_EQ(level, c.level);
  }
}

TEST_F(Topologies, NameDeletionFieldsOnlyWhenBranchVersioned) {
  auto topology = Create<IDEEditorTracking>(kTopology);
  BString name;
  // Without versioning the answer is S_OK with an empty name, not an error.
  EXPECT_EQ(topology->get_DeletedByFieldName(&name), S_OK);
  EXPECT_EQ(name, u"");
  // Versioning is what a document says of the dataset.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The element turns branch versioned by reading these two values, and the names asked for
  // afterwards follow from that state.
  static_cast<ClientXmlData*>(data.get())->elements = {{u"Versioned", Variant(true)},
                                                       {u"VersioningModel", Variant(static_cast<int32_t>(1))}};
  ASSERT_EQ(topology.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(topology->get_DeletedByFieldName(&name), S_OK);
  EXPECT_EQ(name, u"GDB_DELETED_BY");
  EXPECT_EQ(topology->get_DeletedAtFieldName(&name), S_OK);
  EXPECT_EQ(name, u"GDB_DELETED_AT");
}

TEST_F(Topologies, KeepTheirRulesAndDescribeThem) {
  auto topology = Create<IDETopology>(kTopology);
  // Both variables start at 0 so that the default of -1 can only come from the getters.
  double tolerance = 0.0;
  LONG errors = 0;
  EXPECT_EQ(topology->get_ClusterTolerance(&tolerance), S_OK);
  EXPECT_EQ(topology->get_MaxGeneratedErrorCount(&errors), S_OK);
  EXPECT_EQ(tolerance, -1.0);
  EXPECT_EQ(errors, -1);
  auto rules = Create<IArray>(kObjectArray);
  ASSERT_EQ(rules->Add(Create<IUnknown>(CLSID_TopologyRule).get()), S_OK);
  // A list of names is no topology rule. It stands second so that a valid rule has been met before
  // the refusal.
  ASSERT_EQ(rules->Add(Create<IUnknown>(kNames).get()), S_OK);
  EXPECT_EQ(topology->put_TopologyRules(rules.get()), E_INVALIDARG);
  // After the refused call the element still counts as unchanged, yet the description below finds
  // one rule: the valid one ahead of the refused entry is held.
  EXPECT_EQ(topology.Query<IPersistStream>()->IsDirty(), S_FALSE);

  auto describe = topology.Query<IGPDescribe>();
  Variant held;
  ASSERT_EQ(describe->Describe(BString(u"rules").get(), held.Out()), S_OK);
  // `punkVal` may be read only once the variant is known to hold an object, hence ASSERT and not
  // EXPECT.
  ASSERT_EQ(held.get().vt, VT_UNKNOWN);
  LONG count = 0;
  EXPECT_EQ(QueryOf<IArray>(held.get().punkVal)->get_Count(&count), S_OK);
  EXPECT_EQ(count, 1);
  Variant limit;
  ASSERT_EQ(describe->Describe(BString(u"MaximumGeneratedErrorCount").get(), limit.Out()), S_OK);
  // The count is a LONG on the interface but is described as a double, and under the longer name
  // only; the getter's own name answers S_FALSE.
  EXPECT_EQ(limit.get().vt, VT_R8);
  EXPECT_EQ(describe->Describe(BString(u"MaxGeneratedErrorCount").get(), limit.Out()), S_FALSE);
}

TEST_F(Topologies, StoreVersionThreeAndDropAnEmptyPropertySet) {
  auto topology = Create<IDETopologyImpl>(kTopology);
  ASSERT_EQ(topology->putref_Properties(Create<IPropertySet>(kPropertySet).get()), S_OK);
  ASSERT_EQ(topology.Query<IDETopology>()->put_ZClusterTolerance(0.001), S_OK);
  ASSERT_EQ(topology.Query<IDEEditorTracking>()->put_CreatorFieldName(BString(u"created_by").get()), S_OK);
  // Starts as a failure, so a save that never reports its result can't pass.
  HRESULT answer = E_FAIL;
  const std::vector<uint8_t> bytes = Saved(topology.get(), taldMorvelVersion83, &answer);
  ASSERT_EQ(answer, S_OK);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 3);
  ComPtr<IPropertySet> properties;
  // The set given above was empty, and saving removed it from the live element as well as from the
  // stream. The loaded element has none either, so the two compare equal.
  EXPECT_EQ(topology->get_Properties(properties.put()), S_OK);
  EXPECT_FALSE(properties);

  auto loaded = Create<IDETopologyImpl>(kTopology);
  ASSERT_EQ(LoadFrom(loaded.get(), bytes), S_OK);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(topology.Query<IClone>()->IsEqual(loaded.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  BString creator;
  EXPECT_EQ(loaded.Query<IDEEditorTracking>()->get_CreatorFieldName(&creator), S_OK);
  EXPECT_EQ(creator, u"created_by");

  std::vector<uint8_t> newer = bytes;
  newer[0] = 4;
  EXPECT_EQ(LoadFrom(loaded.get(), newer), E_FAIL);

  // Version 2 ends after the rules, before the tracking flag, four names ("created_by" and three empty ones),
  // the time flag and the property set held as none; versions 0 and 1 end before the (empty) rules.
  const size_t tracking = 2 + (4 + 2 * 10) + 3 * 4 + 2 + 20;
  for (const uint8_t version : {uint8_t{2}, uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int(version));
    std::vector<uint8_t> older(bytes.begin(), bytes.end() - static_cast<ptrdiff_t>(tracking + (version < 2 ? 4 : 0)));
    older[0] = version;
    auto read = Create<IDETopologyImpl>(kTopology);
    // The older streams carry no field names, so this one has to survive the load. The tolerance
    // lies before the cut and is read in all three versions.
    ASSERT_EQ(read.Query<IDEEditorTracking>()->put_CreatorFieldName(BString(u"kept").get()), S_OK);
    ASSERT_EQ(LoadFrom(read.get(), older), S_OK);
    double tolerance = 0.0;
    EXPECT_EQ(read.Query<IDETopology>()->get_ZClusterTolerance(&tolerance), S_OK);
    EXPECT_EQ(tolerance, 0.001);
    EXPECT_EQ(read.Query<IDEEditorTracking>()->get_CreatorFieldName(&creator), S_OK);
    EXPECT_EQ(creator, u"kept");
  }
}

TEST_F(Topologies, WriteAParcelDatasetOnlyWhenTheyHaveOne) {
  auto topology = Create<IDETopologyImpl>(kTopology);
  auto element = topology.Query<IDataElement>();
  ASSERT_EQ(element->put_CatalogPath(BString(u"C:\\city.gdb\\Parcels\\Topology").get()), S_OK);
  ASSERT_EQ(element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  // Captures the topology by reference, so a later call sees the parcel dataset set in between. It
  // returns the document along with the names because both documents are read back at the end.
  const auto names_of = [&] {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    EXPECT_EQ(topology.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
    std::vector<std::u16string> names;
    for (const XmlElement& e : static_cast<ClientXmlData*>(data.get())->elements) names.push_back(e.name);
    return std::pair(names, data);
  };
  const auto has = [](const std::vector<std::u16string>& names, const char16_t* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  auto [without, plain] = names_of();
  EXPECT_FALSE(has(without, u"ParcelDatasetID"));
  EXPECT_TRUE(has(without, u"TopologyID"));
  EXPECT_TRUE(has(without, u"Properties"));
  ASSERT_EQ(topology->put_ParcelDatasetID(12), S_OK);
  auto [with, parcels] = names_of();
  EXPECT_TRUE(has(with, u"ParcelDatasetID"));
  // The topology's own elements run from ClusterTolerance to the end. Taking them from the second
  // write brings ParcelDatasetID into the refusals.
  const auto own = std::find(with.begin(), with.end(), u"ClusterTolerance");
  ASSERT_NE(own, with.end());
  ExpectEachRefusalAnswered(topology.get(), std::vector<std::u16string>(own, with.end()));

  auto read = Create<IDETopologyImpl>(kTopology);
  // Given an id of its own first: reading a document without the element must put it back to -1
  // instead of leaving 5.
  ASSERT_EQ(read->put_ParcelDatasetID(5), S_OK);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(plain.get()), S_OK);
  LONG parcel = 0;
  EXPECT_EQ(read->get_ParcelDatasetID(&parcel), S_OK);
  EXPECT_EQ(parcel, -1);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(parcels.get()), S_OK);
  EXPECT_EQ(read->get_ParcelDatasetID(&parcel), S_OK);
  EXPECT_EQ(parcel, 12);
}

}  // namespace
}  // namespace tald::test
