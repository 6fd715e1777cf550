// Controller memberships of feature classes: in a geometric network and in a topology.
#include <gtest/gtest.h>

#include <cmath>

#include "client_xml.h"
#include "schema_support.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

constexpr GUID kNetwork = "{7EE891D6-6ACD-4687-9BF4-FCE49FC47157}"_guid;
constexpr GUID kTopology = "{5DA78FF6-546B-4AF0-84B8-50B68484D9D5}"_guid;
constexpr HRESULT kMissingMember = static_cast<HRESULT>(0x8004326B);

BString B(const char16_t* text) { return BString(text); }

ComPtr<IGPGeometricNetworkMembership> Network(const char16_t* name, const char16_t* enabled = u"Enabled",
                                              LONG role = 1) {
  auto m = Create<IGPGeometricNetworkMembership>(kNetwork);
  EXPECT_TRUE(m);
  EXPECT_EQ(m->put_GeometricNetworkName(B(name).get()), S_OK);
  EXPECT_EQ(m->put_EnabledFieldName(B(enabled).get()), S_OK);
  EXPECT_EQ(m->put_AncillaryRoleFieldName(B(u"Role").get()), S_OK);
  EXPECT_EQ(m->put_NetworkClassAncillaryRole(static_cast<taldNCAR>(role)), S_OK);
  return m;
}

ComPtr<IGPTopologyMembership> Topology(const char16_t* name, double weight = 2.5) {
  auto m = Create<IGPTopologyMembership>(kTopology);
  EXPECT_TRUE(m);
  EXPECT_EQ(m->put_TopologyName(B(name).get()), S_OK);
  EXPECT_EQ(m->put_Weight(weight), S_OK);
  EXPECT_EQ(m->put_XYRank(1), S_OK);
  EXPECT_EQ(m->put_ZRank(2), S_OK);
  EXPECT_EQ(m->put_EventNotificationOnValidate(VARIANT_TRUE), S_OK);
  return m;
}

taldNCAR RoleOf(IGPGeometricNetworkMembership* m) {
  taldNCAR role{};
  EXPECT_EQ(m->get_NetworkClassAncillaryRole(&role), S_OK);
  return role;
}

TEST(Memberships, CompareNetworkNamesWithoutCaseAndFieldNamesExactly) {
  EXPECT_TRUE(Equal(Network(u"Net").get(), Network(u"NET").get()));
  EXPECT_FALSE(Equal(Network(u"Net").get(), Network(u"Net", u"ENABLED").get()));
  EXPECT_FALSE(Equal(Network(u"Net").get(), Network(u"Net", u"Enabled", 0).get()));
  EXPECT_TRUE(Equal(Topology(u"T").get(), Topology(u"t").get()));
  EXPECT_FALSE(Equal(Topology(u"T").get(), Topology(u"T", 3).get()));
  EXPECT_FALSE(Equal(Topology(u"T", NAN).get(), Topology(u"T", NAN).get()));
  EXPECT_FALSE(Equal(Topology(u"T").get(), Network(u"T").get()));
}

TEST(Memberships, ACloneStartsMarkedAndAssignKeepsTheMark) {
  auto source = Topology(u"T");
  auto clone = CloneOf(source.get());
  EXPECT_EQ(QueryOf<IPersistStream>(clone.get())->IsDirty(), S_OK);
  EXPECT_TRUE(Equal(source.get(), clone.get()));
  auto target = Create<IGPTopologyMembership>(kTopology);
  EXPECT_EQ(QueryOf<IClone>(target.get())->Assign(QueryOf<IClone>(source.get()).get()), S_OK);
  EXPECT_EQ(QueryOf<IPersistStream>(target.get())->IsDirty(), S_FALSE);
  EXPECT_TRUE(Equal(source.get(), target.get()));
  EXPECT_EQ(QueryOf<IClone>(target.get())->Assign(QueryOf<IClone>(Network(u"N").get()).get()), E_INVALIDARG);
}

TEST(Memberships, StreamTheirFieldsAndTheRoleAsStored) {
  auto network = Network(u"main.owner.Net", u"E", 5);
  std::vector<uint8_t> expected;
  Put16(expected, 1);
  PutText(expected, u"main.owner.Net");
  PutText(expected, u"E");
  PutText(expected, u"Role");
  Put32(expected, 5);
  EXPECT_EQ(SavedBytes(network.get()), expected);
  auto loaded = Create<IGPGeometricNetworkMembership>(kNetwork);
  ASSERT_EQ(LoadBytes(loaded.get(), expected), S_OK);
  EXPECT_TRUE(Equal(loaded.get(), network.get()));

  auto topology = Create<IGPTopologyMembership>(kTopology);
  std::vector<uint8_t> fresh;
  Put16(fresh, 1);
  PutText(fresh, u"");
  for (int i = 0; i < 8; ++i) fresh.push_back(0);  // weight 0.0
  Put32(fresh, 0xFFFFFFFF);
  Put32(fresh, 0xFFFFFFFF);
  Put16(fresh, 0);
  EXPECT_EQ(SavedBytes(topology.get()), fresh);
  EXPECT_EQ(LoadBytes(topology.get(), {1, 0, 9}), E_FAIL);  // a name that can't be read
}

TEST(Memberships, XmlWritesTheRoleAsTextAndKeepsItWhenAbsentOrEmpty) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(QueryOf<IXMLSerialize>(Network(u"N", u"E", 5).get())->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"GeometricNetworkMembership");
  ASSERT_EQ(doc->elements.size(), 4u);
  const char16_t* const written[] = {u"GeometricNetworkName", u"EnabledFieldName", u"AncillaryRoleFieldName",
                                     u"NetworkClassAncillaryRole"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(doc->elements[i].name, written[i]);
  EXPECT_EQ(doc->elements[2].value, Variant(u"Role"));
  EXPECT_EQ(doc->elements[3].value, Variant(u"taldNCARNone"));

  auto reader = Network(u"old", u"old", 1);
  for (const auto& role :
       {std::vector<XmlElement>{}, std::vector<XmlElement>{{u"NetworkClassAncillaryRole", Variant(u"")}}}) {
    doc->elements = {{u"GeometricNetworkName", Variant(u"N")}, {u"EnabledFieldName", Variant(u"E")}};
    doc->elements.insert(doc->elements.end(), role.begin(), role.end());
    ASSERT_EQ(QueryOf<IXMLSerialize>(reader.get())->Deserialize(data.get()), S_OK);
    EXPECT_EQ(RoleOf(reader.get()), taldNCARSourceSink);
    BString field;
    EXPECT_EQ(reader->get_AncillaryRoleFieldName(&field), S_OK);
    EXPECT_EQ(field.view(), u"");
  }
  // The role is read before its field name: one that doesn't convert leaves that name as it was.
  reader = Network(u"old", u"old", 1);
  doc->elements = {{u"GeometricNetworkName", Variant(u"N")},
                   {u"EnabledFieldName", Variant(u"E")},
                   {u"AncillaryRoleFieldName", Variant(u"NewRole")},
                   {u"NetworkClassAncillaryRole", Variant(u"taldncarnone")}};
  EXPECT_EQ(QueryOf<IXMLSerialize>(reader.get())->Deserialize(data.get()), E_FAIL);
  EXPECT_EQ(RoleOf(reader.get()), taldNCARNone);
  BString field;
  EXPECT_EQ(reader->get_AncillaryRoleFieldName(&field), S_OK);
  EXPECT_EQ(field.view(), u"Role");
  EXPECT_EQ(reader->get_EnabledFieldName(&field), S_OK);
  EXPECT_EQ(field.view(), u"E");
  doc->elements[3].value = Variant(u"taldNCARSourceSink");
  EXPECT_EQ(QueryOf<IXMLSerialize>(reader.get())->Deserialize(data.get()), S_OK);
  EXPECT_EQ(RoleOf(reader.get()), taldNCARSourceSink);
  EXPECT_EQ(reader->get_AncillaryRoleFieldName(&field), S_OK);
  EXPECT_EQ(field.view(), u"NewRole");

  // Every topology element is needed; those before a missing one are taken.
  doc->elements = {{u"TopologyName", Variant(u"T2")},
                   {u"Weight", Variant(4.0)},
                   {u"XYRank", Variant(int32_t{7})},
                   {u"ZRank", Variant(int32_t{8})}};
  auto topology = Topology(u"T");
  EXPECT_EQ(QueryOf<IXMLSerialize>(topology.get())->Deserialize(data.get()), E_FAIL);
  LONG rank = 0;
  EXPECT_EQ(topology->get_ZRank(&rank), S_OK);
  EXPECT_EQ(rank, 8);
  EXPECT_TRUE(Equal(topology.get(), XmlRoundTrip(topology.get(), u"TopologyMembership").get()));
}

TEST(Memberships, JsonNeedsTheNameAndGivesItUnqualified) {
  auto json = NewJson();
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(Network(u"main.owner.Net").get())->SerializeJSONObject(nullptr, json.get()),
            S_OK);
  EXPECT_EQ(JsonText(json.get()),
            u"{\"geometricNetworkName\":\"Net\",\"enabledFieldName\":\"Enabled\","
            u"\"ancillaryRoleFieldName\":\"Role\",\"networkClassAncillaryRole\":\"taldNCARSourceSink\"}");
  auto topology_json = NewJson();
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(Create<IUnknown>(kTopology).get())
                ->SerializeJSONObject(nullptr, topology_json.get()),
            S_OK);
  EXPECT_EQ(JsonText(topology_json.get()),
            u"{\"topologyName\":\"\",\"weight\":0.0,\"xyRank\":-1,\"zRank\":-1,"
            u"\"eventNotificationOnValidate\":false}");

  auto m = Topology(u"T");
  auto serialize = QueryOf<IJSONObjectSerialize>(m.get());
  EXPECT_EQ(serialize->DeserializeJSONObject(nullptr, NewJson(u"{\"weight\":9}").get()), kMissingMember);
  double weight = 0;
  EXPECT_EQ(m->get_Weight(&weight), S_OK);
  EXPECT_EQ(weight, 2.5);
  ASSERT_EQ(serialize->DeserializeJSONObject(nullptr, NewJson(u"{\"topologyName\":\"U\"}").get()), S_OK);
  EXPECT_TRUE(Equal(m.get(), Topology(u"U").get()));
}

}  // namespace
}  // namespace tald::test
