// The geodatabase's domains, rules, weights and raster storage definitions as the data elements hold them:
// filled, written, read back and copied through their interfaces.
#include <gtest/gtest.h>

#include <functional>

#include "host_client.h"
#include "kvcore/variant.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Begins with a space and has no closing bracket, because it follows the xsi:type attribute inside
// the root's start tag and a case may add a further namespace after it.
constexpr char16_t kRoot[] =
    u" xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
// Needed by the two domain cases, whose codes and limits are variants and carry their type, such
// as xs:int, in the document.
constexpr char16_t kXs[] = u" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"";

// Both objects must answer IClone. A comparison that fails is reported here and counts as unequal,
// since the result starts as false.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

// Leaves the owner and merge policy unset, so the expected document also fixes how untouched
// members are written: an empty Owner element and a MergePolicy of 0.
ComPtr<IUnknown> Zoning() {
  auto domain = Create<GdbDomainDefinition>(CLSID_CodedValueDomain);
  domain->put_Name(B(u"Zoning").get());
  domain->put_Description(B(u"Land use").get());
  domain->put_FieldType(taldFieldTypeSmallInteger);
  domain->put_SplitPolicy(2);
  auto codes = domain.Query<GdbCodedValues>();
  // The codes are 32-bit integers although the field type is a small integer. The document keeps
  // the variant's own type, xs:int.
  codes->AddCode(B(u"Housing").get(), Variant(int32_t{1}).get());
  codes->AddCode(B(u"Trade").get(), Variant(int32_t{2}).get());
  return domain.Query<IUnknown>();
}

ComPtr<IUnknown> Pressure() {
  auto domain = Create<GdbRangeDomain>(CLSID_RangeDomain);
  domain.Query<GdbDomainDefinition>()->put_Name(B(u"Pressure").get());
  domain.Query<GdbDomainDefinition>()->put_FieldType(taldFieldTypeDouble);
  domain->put_MinValue(Variant(0.5).get());
  // Written as 16 without a decimal point; the xs:double beside it is what keeps it a double on
  // the way back.
  domain->put_MaxValue(Variant(16.0).get());
  return domain.Query<IUnknown>();
}

// The numbers set differ where a mix-up would matter: the destination's minimum of 1 and maximum
// of 5 can't change places unseen. The members left out are expected as 0.
ComPtr<IUnknown> OneToMany() {
  auto rule = Create<GdbRelationshipRuleDefinition>(CLSID_RelationshipRule);
  rule->put_OriginClassID(3);
  rule->put_DestinationClassID(4);
  rule->put_DestinationSubtypeCode(2);
  rule->put_OriginMaximumCardinality(1);
  rule->put_DestinationMinimumCardinality(1);
  rule->put_DestinationMaximumCardinality(5);
  return rule.Query<IUnknown>();
}

ComPtr<IUnknown> EdgeAtValve() {
  auto rule = Create<GdbConnectivityRuleDefinition>(CLSID_ConnectivityRule);
  rule->put_Kind(2);
  rule->put_FromClassID(7);
  rule->put_ToClassID(7);
  rule->put_JunctionClassID(9);
  rule->put_IsDefaultJunction(VARIANT_TRUE);
  return rule.Query<IUnknown>();
}

ComPtr<IUnknown> Length() {
  auto weight = Create<GdbNetworkWeightDefinition>(CLSID_NetworkWeight);
  weight->put_Name(B(u"Length").get());
  weight->put_WeightID(1);
  weight->put_WeightType(3);
  return weight.Query<IUnknown>();
}

// The names and the weight's identifier are set through two interfaces of one object, and the
// document must show both.
ComPtr<IUnknown> LengthOfMains() {
  auto association = Create<GdbWeightAssociationNames>(CLSID_WeightAssociation);
  association->put_TableName(B(u"Mains").get());
  association->put_FieldName(B(u"SHAPE_Length").get());
  association.Query<GdbWeightAssociationDefinition>()->put_WeightID(1);
  return association.Query<IUnknown>();
}

// One of the two subtype flags is set to false and the other left alone. The document expects true
// for AllOriginSubtypes, so true is what a new rule starts with.
ComPtr<IUnknown> MustNotOverlap() {
  auto rule = Create<GdbTopologyRuleDefinition>(CLSID_TopologyRule);
  rule->put_Name(B(u"Parcels apart").get());
  rule->put_RuleType(3);
  rule->put_OriginClassID(12);
  rule->put_AllDestinationSubtypes(VARIANT_FALSE);
  return rule.Query<IUnknown>();
}

// Sets two members and leaves the rest to their starting values, which the document fixes as
// quality 75, tile height 128, pyramid level -1 and resampling 0.
ComPtr<IUnknown> Storage() {
  auto storage = Create<GdbRasterStorageDefinition>(CLSID_RasterStorageDef);
  storage->put_CompressionType(4);
  storage->put_TileWidth(256);
  return storage.Query<IUnknown>();
}

// One kind of object: how to make it, which interface it must answer, and the exact XML it must
// give.
struct Case {
  const char* what;
  const char16_t* type;
  // Kept as a pointer, so the identifier it points to must last as long as the case does.
  const GUID* marker;  // the outside interface by which the elements hold it
  // Called when the loop reaches the case, so the objects are made one by one under that case's
  // trace.
  std::function<ComPtr<IUnknown>()> make;
  // Starts with the bracket that closes the root's start tag, or with kXs and then the bracket.
  std::u16string document;  // the root's namespaces after kRoot, then its children
};

TEST(GdbSchemaObjects, WriteEveryMemberAndComeBackEqual) {
  // Lives to the end of the test, as the last case's marker needs, because that marker points to
  // it.
  const GUID raster_storage = iid_of<IRasterStorageDef>;
  const Case cases[] = {
      {"coded-value domain", u"CodedValueDomain", &iid_of<GdbCodedValueDomain>, Zoning,
       std::u16string(kXs) +
           u"><Name>Zoning</Name><Description>Land use</Description><Owner/><FieldType>0</FieldType>"
           u"<MergePolicy>0</MergePolicy><SplitPolicy>2</SplitPolicy>"
           u"<CodedValue xsi:type=\"CodedValue\"><Name>Housing</Name><Code xsi:type=\"xs:int\">1</Code></CodedValue>"
           u"<CodedValue xsi:type=\"CodedValue\"><Name>Trade</Name><Code xsi:type=\"xs:int\">2</Code></CodedValue>"},
      {"range domain", u"RangeDomain", &iid_of<IDomain>, Pressure,
       std::u16string(kXs) +
           u"><Name>Pressure</Name><Description/><Owner/><FieldType>3</FieldType><MergePolicy>0</MergePolicy>"
           u"<SplitPolicy>0</SplitPolicy><MinValue xsi:type=\"xs:double\">0.5</MinValue>"
           u"<MaxValue xsi:type=\"xs:double\">16</MaxValue>"},
      {"relationship rule", u"RelationshipRule", &iid_of<GdbRelationshipRule>, OneToMany,
       u"><OriginClassID>3</OriginClassID><OriginSubtypeCode>0</OriginSubtypeCode>"
       u"<DestinationClassID>4</DestinationClassID><DestinationSubtypeCode>2</DestinationSubtypeCode>"
       u"<OriginMinimumCardinality>0</OriginMinimumCardinality><OriginMaximumCardinality>1</OriginMaximumCardinality>"
       u"<DestinationMinimumCardinality>1</DestinationMinimumCardinality>"
       u"<DestinationMaximumCardinality>5</DestinationMaximumCardinality>"},
      {"connectivity rule", u"ConnectivityRule", &iid_of<GdbConnectivityRule>, EdgeAtValve,
       u"><Kind>2</Kind><FromClassID>7</FromClassID><FromSubtypeCode>0</FromSubtypeCode><ToClassID>7</ToClassID>"
       u"<ToSubtypeCode>0</ToSubtypeCode><JunctionClassID>9</JunctionClassID>"
       u"<JunctionSubtypeCode>0</JunctionSubtypeCode><IsDefaultJunction>true</IsDefaultJunction>"},
      {"network weight", u"NetWeight", &iid_of<GdbNetworkWeight>, Length,
       u"><Name>Length</Name><WeightID>1</WeightID><WeightType>3</WeightType><BitGateSize>0</BitGateSize>"},
      {"weight association", u"NetWeightAssociation", &iid_of<GdbWeightAssociation>, LengthOfMains,
       u"><TableName>Mains</TableName><FieldName>SHAPE_Length</FieldName><WeightID>1</WeightID>"},
      {"topology rule", u"TopologyRule", &iid_of<GdbTopologyRule>, MustNotOverlap,
       u"><Name>Parcels apart</Name><RuleType>3</RuleType><OriginClassID>12</OriginClassID>"
       u"<OriginSubtype>0</OriginSubtype><DestinationClassID>0</DestinationClassID>"
       u"<DestinationSubtype>0</DestinationSubtype><AllOriginSubtypes>true</AllOriginSubtypes>"
       u"<AllDestinationSubtypes>false</AllDestinationSubtypes>"},
      {"raster storage", u"RasterStorageDef", &raster_storage, Storage,
       u"><CompressionType>4</CompressionType><CompressionQuality>75</CompressionQuality>"
       u"<TileWidth>256</TileWidth><TileHeight>128</TileHeight><PyramidLevel>-1</PyramidLevel>"
       u"<PyramidResampling>0</PyramidResampling>"},
  };
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IUnknown> object = c.make();
    ASSERT_TRUE(object);
    ComPtr<IUnknown> marker;
    EXPECT_EQ(object->QueryInterface(*c.marker, marker.put_void()), S_OK);

    BString text;
    ASSERT_EQ(writer->WriteObject(object.get(), &text), S_OK);
    const std::u16string type(c.type);
    // The whole text is compared, so member order and starting values count as well. For the
    // weight it begins <NetWeight xsi:type="NetWeight", goes on with kRoot and the case's
    // document, and ends with </NetWeight>.
    EXPECT_EQ(text.view(), u"<" + type + u" xsi:type=\"" + type + u"\"" + kRoot + c.document + u"</" + type + u">");
    ComPtr<IUnknown> back;
    ASSERT_EQ(reader->ReadObject(text.get(), nullptr, B(c.type).get(), back.put()), S_OK);
    EXPECT_TRUE(Equal(back.get(), object.get()));

    // The stream form and the JSON form carry the same.
    ComPtr<IStream> stream = StreamOf();
    ASSERT_EQ(QueryOf<IPersistStream>(object.get())->Save(stream.get(), TRUE), S_OK);
    // Saving leaves the position behind the last byte; without going back, Load would find nothing
    // to read.
    Rewind(stream);
    ComPtr<IClone> copy;
    // Cloning gives an object of the right class without naming that class here. The clone is
    // already filled, so Load has to replace its members: a domain that added the two codes it
    // read to the two it had would no longer be equal.
    ASSERT_EQ(QueryOf<IClone>(object.get())->Clone(copy.put()), S_OK);
    ASSERT_EQ(copy.Query<IPersistStream>()->Load(stream.get()), S_OK);
    EXPECT_TRUE(Equal(copy.get(), object.get()));
    auto json = Create<IJSONObjectEx>(kJsonObjectClass);
    ASSERT_EQ(QueryOf<IJSONObjectSerialize>(object.get())->SerializeJSONObject(nullptr, json.get()), S_OK);
    ComPtr<IPersist> persist = object.Query<IPersist>();
    // The object itself says which class to create for the JSON form, so the JSON is read into a
    // new object and the table needs no class identifier.
    CLSID clsid{};
    ASSERT_EQ(persist->GetClassID(&clsid), S_OK);
    auto from_json = Create<IJSONObjectSerialize>(clsid);
    ASSERT_EQ(from_json->DeserializeJSONObject(nullptr, json.get()), S_OK);
    EXPECT_TRUE(Equal(from_json.get(), object.get()));
  }
}

TEST(GdbSchemaObjects, CodedValueDomainHandsOutItsCodesInOrder) {
  ComPtr<GdbCodedValues> codes = QueryOf<GdbCodedValues>(Zoning().get());
  LONG count = 0;
  ASSERT_EQ(codes->get_CodeCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  BString name;
  Variant value;
  // Codes are counted from 0, so 1 is the second one added.
  ASSERT_EQ(codes->get_Code(1, &name, value.Out()), S_OK);
  EXPECT_EQ(name.view(), u"Trade");
  EXPECT_EQ(value, Variant(int32_t{2}));
  // Two codes have the indexes 0 and 1, which makes 2 the first that is out of range.
  EXPECT_EQ(codes->get_Code(2, &name, value.Out()), E_INVALIDARG);
  EXPECT_EQ(codes->get_Code(0, nullptr, value.Out()), E_POINTER);
  // Removing the first code moves the later ones down: Trade goes from index 1 to 0.
  EXPECT_EQ(codes->DeleteCode(0), S_OK);
  ASSERT_EQ(codes->get_Code(0, &name, value.Out()), S_OK);
  EXPECT_EQ(name.view(), u"Trade");

  BString domain_name;
  // The domain's name was set through GdbDomainDefinition and is read here through IDomain, so
  // both must reach the same member.
  EXPECT_EQ(codes.Query<IDomain>()->get_Name(&domain_name), S_OK);
  EXPECT_EQ(domain_name.view(), u"Zoning");
}

TEST(GdbSchemaObjects, WeightAssociationStreamsItsNamesAndWeight) {
  // Numbers stand low byte first. Each one-letter name is a 32-bit count of 1 followed by its
  // single UTF-16 unit, and the weight 7 set below closes the form as 7, 0, 0, 0.
  std::vector<uint8_t> expected = {1, 0, 1, 0, 0, 0, 'T', 0, 1, 0, 0, 0, 'F', 0, 7, 0, 0, 0};
  auto association = Create<GdbWeightAssociationNames>(CLSID_WeightAssociation);
  association->put_TableName(B(u"T").get());
  association->put_FieldName(B(u"F").get());
  association.Query<GdbWeightAssociationDefinition>()->put_WeightID(7);
  ComPtr<IStream> stream = StreamOf();
  ASSERT_EQ(association.Query<IPersistStream>()->Save(stream.get(), FALSE), S_OK);
  EXPECT_EQ(BytesOf(stream), expected);
  LONG id = 0;
  auto back = Create<IPersistStream>(CLSID_WeightAssociation);
  // Reads the written-out bytes instead of the stream just saved, so that Save and Load can't
  // agree on a wrong form between themselves.
  ASSERT_EQ(back->Load(StreamOf(expected).get()), S_OK);
  EXPECT_EQ(back.Query<GdbWeightAssociationDefinition>()->get_WeightID(&id), S_OK);
  EXPECT_EQ(id, 7);
}

}  // namespace
}  // namespace tald::test
