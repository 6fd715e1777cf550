// The geometric network element as a host uses it: its defaults and held schema objects, the logical network's
// unmarked setters, comparison, and its stream and XML forms by document version.
#include <gtest/gtest.h>

#include <vector>

#include "client_xml.h"
#include "element_streams.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/gp.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

// Exercises the network element through several COM interfaces of one object: a value set through
// one is often read back through another, so shared state is tested along with the setters. The
// stream test saves one configured network at two versions, then splices those byte vectors into
// the older layouts, so its later cases rest on the size check before them. The XML tests record
// the written elements in a stub document and edit that record before reading it back.
constexpr GUID kNetwork = "{FE68BA8C-935D-4F6F-80D5-7957F8DBEFDF}"_guid;
// Used only as an object that isn't a connectivity rule, to make the rules setter refuse an item.
constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
constexpr HRESULT kXmlUnreadable = static_cast<HRESULT>(0x80042102u);

// Takes raw pointers, so callers may pass temporaries: these live until the end of the full
// expression, which is after each Add has run.
ComPtr<IArray> ArrayOf(std::initializer_list<IUnknown*> items) {
  auto array = Create<IArray>(kObjectArray);
  for (IUnknown* item : items) EXPECT_EQ(array->Add(item), S_OK);
  return array;
}

// Asks a to compare itself with b, so argument order matters: a network's comparison isn't
// symmetric. The flag starts false, so a call that fails without writing it reads as unequal.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

class GeometricNetworks : public ::testing::Test {
 protected:
  // As a fixture member it outlives the locals of a test body, so interface pointers held there
  // are released before it is destroyed.
  Apartment apartment_;
};

TEST_F(GeometricNetworks, StartAsAUtilityNetworkAndHoldTheirRules) {
  auto network = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_TRUE(network);
  auto logical = network.Query<IGPLogicalNetworkImpl>();
  taldNetworkType type{};
  LONG id = 0;
  LONG format = 0;
  EXPECT_EQ(network->get_NetworkType(&type), S_OK);
  EXPECT_EQ(logical->get_LogicalNetworkID(&id), S_OK);
  EXPECT_EQ(logical->get_FormatNumber(&format), S_OK);
  // None of the starting values 0, 0, 0 matches the expected 1, -1, 1, so a getter that returns
  // S_OK without writing is caught.
  EXPECT_EQ(std::vector<LONG>({type, id, format}), std::vector<LONG>({1, -1, 1}));
  Variant text;
  ASSERT_EQ(network.Query<IGPDescribe>()->Describe(BString(u"networktype").get(), text.Out()), S_OK);
  ASSERT_EQ(text.get().vt, VT_BSTR);
  EXPECT_EQ(View(text.get().bstrVal), u"UtilityNetwork");  // the value without the family prefix

  // The logical network's own setters leave the element unmarked.
  auto persist = network.Query<IPersistStream>();
  ASSERT_EQ(logical->put_LogicalNetworkID(12), S_OK);
  ASSERT_EQ(logical->put_Name(BString(u"Water").get()), S_OK);
  // IsDirty answers S_FALSE for unchanged and S_OK for changed, so neither is a failure code and
  // the test must compare exactly.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  BString name;
  EXPECT_EQ(network.Query<IDataElement>()->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"Water");

  // A foreign third item stops the setter, keeping the two rules before it.
  auto first = Create<IUnknown>(CLSID_ConnectivityRule);
  auto second = Create<IUnknown>(CLSID_ConnectivityRule);
  EXPECT_EQ(network->put_ConnectivityRules(ArrayOf({first.get(), second.get(), Create<IUnknown>(kNames).get()}).get()),
            E_INVALIDARG);
  // The refusal returns before the element is marked, although it now holds two of the three
  // rules. An unmarked element therefore doesn't prove that a refused setter changed nothing.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ComPtr<IArray> rules;
  ASSERT_EQ(network->get_ConnectivityRules(rules.put()), S_OK);
  LONG count = 0;
  EXPECT_EQ(rules->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  // A null list is refused, not taken as a request to empty the list.
  EXPECT_EQ(network->put_NetworkWeights(nullptr), E_POINTER);
  EXPECT_EQ(network->put_FeatureClassNames(nullptr), E_POINTER);
}

TEST_F(GeometricNetworks, MatchAnyOrphanClassWhenTheyNameNone) {
  auto unnamed = Create<IDEGeometricNetwork2>(kNetwork);
  auto named = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_EQ(named->put_OrphanJunctionFeatureClassName(BString(u"Orphans").get()), S_OK);
  // An empty orphan name on the asking side matches whatever the other side holds, while a name on
  // the asking side must be matched. The same pair therefore gives true here and false when
  // swapped.
  EXPECT_TRUE(Equal(unnamed.get(), named.get()));
  EXPECT_FALSE(Equal(named.get(), unnamed.get()));
  auto shouted = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_EQ(shouted->put_OrphanJunctionFeatureClassName(BString(u"ORPHANS").get()), S_OK);
  EXPECT_TRUE(Equal(named.get(), shouted.get()));
  ASSERT_EQ(shouted->put_XYSnapTolerance(0.5), S_OK);
  EXPECT_FALSE(Equal(named.get(), shouted.get()));
  // Brings the tolerances back into agreement, so that format number 2 against the default 1 is
  // what makes the next comparison fail.
  ASSERT_EQ(named->put_XYSnapTolerance(0.5), S_OK);
  ASSERT_EQ(QueryOf<IGPLogicalNetworkImpl>(named.get())->put_FormatNumber(2), S_OK);
  EXPECT_FALSE(Equal(named.get(), shouted.get()));

  ComPtr<IClone> clone;
  ASSERT_EQ(named.Query<IClone>()->Clone(clone.put()), S_OK);
  // The named network asks, so a clone that had lost its orphan name would fail; asked by an
  // unnamed network it could pass.
  EXPECT_TRUE(Equal(named.get(), clone.get()));
  LONG format = 0;
  EXPECT_EQ(clone.Query<IGPLogicalNetworkImpl>()->get_FormatNumber(&format), S_OK);
  EXPECT_EQ(format, 2);
}

TEST_F(GeometricNetworks, SaveTheGroupsOfTheirVersion) {
  auto network = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_EQ(network->put_NetworkType(taldNTStreetNetwork), S_OK);
  ASSERT_EQ(network->put_UseZsForConnectivity(VARIANT_TRUE), S_OK);
  ASSERT_EQ(network->put_ZSnapTolerance(0.25), S_OK);
  ASSERT_EQ(network->put_ReduceNetworkConflicts(VARIANT_TRUE), S_OK);
  ASSERT_EQ(QueryOf<IGPLogicalNetworkImpl>(network.get())->put_LogicalNetworkID(9), S_OK);

  HRESULT answer = E_FAIL;
  // A document version too old for the element gives S_FALSE and no bytes. SUCCEEDED would accept
  // that answer, so a host has to test for S_OK.
  EXPECT_TRUE(Saved(network.get(), taldMorvelVersion83, &answer).empty());
  EXPECT_EQ(answer, S_FALSE);
  const std::vector<uint8_t> v3 = Saved(network.get(), taldMorvelVersion92, &answer);
  ASSERT_EQ(answer, S_OK);
  const std::vector<uint8_t> v6 = Saved(network.get(), taldMorvelVersion10, &answer);
  ASSERT_EQ(answer, S_OK);
  ASSERT_GE(v3.size(), 2u);
  EXPECT_EQ(v3[0], 3);
  EXPECT_EQ(v6[0], 6);
  // Version 6 adds a flag, two doubles, two numbers and a flag.
  EXPECT_EQ(v6.size(), v3.size() + 2 + 8 + 8 + 4 + 4 + 2);

  // A version-3 stream leaves the later groups as they were.
  auto loaded = Create<IDEGeometricNetwork2>(kNetwork);
  // 7.0 differs from the saved 0.25, so finding it after the load shows the older stream didn't
  // touch the tolerance.
  ASSERT_EQ(loaded->put_ZSnapTolerance(7.0), S_OK);
  ASSERT_EQ(LoadFrom(loaded.get(), v3), S_OK);
  taldNetworkType type{};
  double z = 0.0;
  VARIANT_BOOL reduce = VARIANT_TRUE;
  EXPECT_EQ(loaded->get_NetworkType(&type), S_OK);
  EXPECT_EQ(type, taldNTStreetNetwork);
  EXPECT_EQ(loaded->get_ZSnapTolerance(&z), S_OK);
  EXPECT_EQ(z, 7.0);
  EXPECT_EQ(loaded->get_ReduceNetworkConflicts(&reduce), S_OK);
  EXPECT_EQ(reduce, VARIANT_FALSE);
  ASSERT_EQ(LoadFrom(loaded.get(), v6), S_OK);
  EXPECT_TRUE(Equal(network.get(), loaded.get()));

  std::vector<uint8_t> newer = v6;
  // The version comes first in the stream, and 7 is one above the newest that can be read, so the
  // load is refused although the rest is unchanged.
  newer[0] = 7;
  EXPECT_EQ(LoadFrom(loaded.get(), newer), E_FAIL);

  // The versions no document writes any more: 2 ends before the (here empty) arrays, 4 after the tolerances,
  // 5 after the logical network's numbers.
  const size_t arrays = 3 * 4;
  // Builds an old layout from the front of v3 and the first own_tail bytes that v6 adds after it.
  // This works because each version appends to the one before; a value inserted in the middle
  // would break the splice. Version 2 instead drops 12 bytes, three empty arrays of 4 each, so the
  // saved network must hold no rules or weights.
  const auto older = [&](uint8_t version, size_t own_tail) {
    std::vector<uint8_t> bytes(v3.begin(), version == 2 ? v3.end() - arrays : v3.end());
    bytes[0] = version;
    bytes.insert(bytes.end(), v3.size() + v6.begin(), v3.size() + v6.begin() + own_tail);
    return bytes;
  };
  // The last two fields are the values expected after loading: 7.0 is the value planted before the
  // load and -1 the default id, so both mean that the stream lacked that group.
  struct Case {
    uint8_t version;
    std::vector<uint8_t> bytes;
    double z;
    LONG id;
  };
  for (const Case& c :
       {Case{2, older(2, 0), 7.0, -1}, Case{4, older(4, 18), 0.25, -1}, Case{5, older(5, 26), 0.25, 9}}) {
    // Without the cast the uint8_t would be printed as a character.
    SCOPED_TRACE(int(c.version));
    auto read = Create<IDEGeometricNetwork2>(kNetwork);
    ASSERT_EQ(read->put_ZSnapTolerance(7.0), S_OK);
    ASSERT_EQ(LoadFrom(read.get(), c.bytes), S_OK);
    LONG id = 0;
    EXPECT_EQ(read->get_NetworkType(&type), S_OK);
    EXPECT_EQ(type, taldNTStreetNetwork);
    EXPECT_EQ(read->get_ZSnapTolerance(&z), S_OK);
    EXPECT_EQ(z, c.z);
    EXPECT_EQ(QueryOf<IGPLogicalNetworkImpl>(read.get())->get_LogicalNetworkID(&id), S_OK);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(read->get_ReduceNetworkConflicts(&reduce), S_OK);
    // The flag belongs to version 6 alone, so even the 26-byte tail of version 5 stops just short
    // of it.
    EXPECT_EQ(reduce, VARIANT_FALSE);
  }
}

TEST_F(GeometricNetworks, WriteTheirElementsAndRequireTheirArrays) {
  auto network = Create<IDEGeometricNetwork2>(kNetwork);
  auto element = network.Query<IDataElement>();
  ASSERT_EQ(element->put_CatalogPath(BString(u"C:\\city.gdb\\Water\\Net").get()), S_OK);
  auto closed = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(network.Query<IXMLSerialize>()->Serialize(closed.get()), S_OK);
  // Without the full properties only the base elements are written. Their count is the index at
  // which the network's own elements start in the second document.
  const size_t base_count = static_cast<ClientXmlData*>(closed.get())->elements.size();

  ASSERT_EQ(element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  ASSERT_EQ(network->put_UseZsForConnectivity(VARIANT_TRUE), S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(network.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"DEGeometricNetwork");
  std::vector<std::u16string> own;
  for (size_t i = base_count; i < doc->elements.size(); ++i) own.push_back(doc->elements[i].name);
  // Vectors compare in order, so this fixes the sequence of the elements as well as their names.
  EXPECT_EQ(own, std::vector<std::u16string>({u"NetworkType", u"OrphanJunctionFeatureClassName", u"FeatureClassNames",
                                              u"ConnectivityRules", u"NetworkWeights", u"WeightAssociations",
                                              u"UseZsForConnectivity", u"XYSnapTolerance", u"ZSnapTolerance",
                                              u"LogicalNetworkID", u"FormatNumber", u"ReduceNetworkConflicts"}));
  ExpectEachRefusalAnswered(network.get(), own);

  auto read = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_TRUE(Equal(network.get(), read.get()));

  // Without the rules the document can't be read, and the rules read so far are gone.
  ASSERT_EQ(read->put_ConnectivityRules(ArrayOf({Create<IUnknown>(CLSID_ConnectivityRule).get()}).get()), S_OK);
  std::erase_if(doc->elements, [](const XmlElement& e) { return e.name == u"ConnectivityRules"; });
  // A failed read isn't undone: the element is left changed, so a host shouldn't go on using it as
  // if the call hadn't happened.
  EXPECT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), kXmlUnreadable);
  ComPtr<IArray> rules;
  ASSERT_EQ(read->get_ConnectivityRules(rules.put()), S_OK);
  LONG count = -1;
  EXPECT_EQ(rules->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
}

TEST_F(GeometricNetworks, EndAtTheWeightsInA93Document) {
  auto network = Create<IDEGeometricNetwork2>(kNetwork);
  ASSERT_EQ(network.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb\\Net").get()), S_OK);
  // Without this the network's own elements would be missing from both documents, and the checks
  // for absence would prove nothing.
  ASSERT_EQ(network.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  const std::u16string older = WrittenDocument(network.get(), u"urn:varnholt:schema:9.3");
  const std::u16string current = WrittenDocument(network.get(), u"");
  EXPECT_NE(older.find(u"WeightAssociations"), std::u16string::npos);
  for (const char16_t* name :
       {u"UseZsForConnectivity", u"XYSnapTolerance", u"LogicalNetworkID", u"ReduceNetworkConflicts"}) {
    EXPECT_EQ(older.find(name), std::u16string::npos);
    // Finding the same name in the current document shows it is spelled as written, which gives
    // its absence from the older one a meaning.
    EXPECT_NE(current.find(name), std::u16string::npos);
  }
}

}  // namespace
}  // namespace tald::test
