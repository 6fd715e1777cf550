// GPRelationshipClassKey as the mapper and the relationship class elements use it.
#include <gtest/gtest.h>

#include <vector>

#include "client_json.h"
#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

constexpr GUID kKey = "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid;

struct KeyValues {
  LONG role;
  std::u16string object, key;
  bool operator==(const KeyValues&) const = default;
};

KeyValues Read(IGPRelationshipClassKey* k) {
  taldRelKeyRole role{};
  BString object, key;
  EXPECT_EQ(k->get_KeyRole(&role), S_OK);
  EXPECT_EQ(k->get_ObjectKeyName(&object), S_OK);
  EXPECT_EQ(k->get_ClassKeyName(&key), S_OK);
  return {role, object.str(), key.str()};
}

ComPtr<IGPRelationshipClassKey> Key(const KeyValues& v) {
  ComPtr<IGPRelationshipClassKey> k = Create<IGPRelationshipClassKey>(kKey);
  EXPECT_TRUE(k);
  EXPECT_EQ(k->put_KeyRole(static_cast<taldRelKeyRole>(v.role)), S_OK);
  EXPECT_EQ(k->put_ObjectKeyName(BString(v.object).get()), S_OK);
  EXPECT_EQ(k->put_ClassKeyName(BString(v.key).get()), S_OK);
  return k;
}

VARIANT_BOOL Equal(IGPRelationshipClassKey* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);  // S_OK either way
  return equal;
}

std::vector<XmlElement> Elements(IGPRelationshipClassKey* k) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  EXPECT_EQ(QueryOf<IXMLSerialize>(k)->Serialize(data.get()), S_OK);
  EXPECT_EQ(static_cast<ClientXmlData*>(data.get())->type_name, u"RelationshipClassKey");
  return static_cast<ClientXmlData*>(data.get())->elements;
}

TEST(RelationshipClassKey, StartsAsAnOriginPrimaryKeyAndNothingMarksIt) {
  ComPtr<IGPRelationshipClassKey> k = Create<IGPRelationshipClassKey>(kKey);
  ASSERT_TRUE(k);
  EXPECT_EQ(Read(k.get()), (KeyValues{0, u"", u""}));
  EXPECT_EQ(k->put_ObjectKeyName(BString(u"OID").get()), S_OK);
  EXPECT_EQ(k->put_KeyRole(taldRelKeyRoleDestinationForeign), S_OK);
  EXPECT_EQ(k.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(k->get_KeyRole(nullptr), E_POINTER);
  EXPECT_EQ(k->get_ClassKeyName(nullptr), E_POINTER);
}

TEST(RelationshipClassKey, ComparesNamesWithoutCaseAndAnswersSOkEitherWay) {
  auto key = Key({2, u"OID_A", u"RID_B"});
  EXPECT_EQ(Equal(key.get(), Key({2, u"oid_a", u"rid_b"}).get()), VARIANT_TRUE);
  EXPECT_EQ(Equal(key.get(), Key({3, u"OID_A", u"RID_B"}).get()), VARIANT_FALSE);
  EXPECT_EQ(Equal(key.get(), Key({2, u"OID_A", u"RID_C"}).get()), VARIANT_FALSE);
  EXPECT_EQ(Equal(key.get(), Create<IUnknown>("{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid).get()), VARIANT_FALSE);
  auto clone = key.Query<IClone>();
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(clone->IsEqual(nullptr, &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);

  ComPtr<IClone> copy;
  ASSERT_EQ(clone->Clone(copy.put()), S_OK);
  EXPECT_EQ(Read(copy.Query<IGPRelationshipClassKey>().get()), (KeyValues{2, u"OID_A", u"RID_B"}));
  EXPECT_EQ(clone->IsIdentical(copy.get(), &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(clone->IsIdentical(nullptr, &flag), E_POINTER);

  auto target = Key({1, u"x", u"y"});
  EXPECT_EQ(target.Query<IClone>()->Assign(clone.get()), S_OK);
  EXPECT_EQ(Read(target.get()), (KeyValues{2, u"OID_A", u"RID_B"}));
  EXPECT_EQ(target.Query<IClone>()->Assign(nullptr), E_POINTER);
  EXPECT_EQ(target.Query<IClone>()->Assign(Create<IClone>("{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid).get()),
            E_INVALIDARG);
}

TEST(RelationshipClassKey, StreamsTheRoleAsStoredAndBothNames) {
  auto key = Key({7, u"O", u"K"});
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(key.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  const std::vector<uint8_t> expected = {1, 0, 7, 0, 0, 0, 1, 0, 0, 0, 'O', 0, 1, 0, 0, 0, 'K', 0};
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), expected);
  auto reader = Create<IGPRelationshipClassKey>(kKey);
  ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(expected).get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (KeyValues{7, u"O", u"K"}));
  std::vector<uint8_t> newer = expected;
  newer[0] = 2;
  auto kept = Key({1, u"a", u"b"});
  EXPECT_EQ(kept.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
  EXPECT_EQ(Read(kept.get()), (KeyValues{1, u"a", u"b"}));
}

TEST(RelationshipClassKey, WritesTheRoleAsTextAndNeedsEveryElement) {
  // An unknown role is written as the text of 0.
  const std::vector<XmlElement> expected = {{u"ObjectKeyName", Variant(u"")},
                                            {u"ClassKeyName", Variant(u"")},
                                            {u"KeyRole", Variant(u"taldRelKeyRoleOriginPrimary")}};
  for (LONG role : {0, 7}) {
    const std::vector<XmlElement> written = Elements(Key({role, u"", u""}).get());
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(written[i].name, expected[i].name);
      EXPECT_EQ(written[i].value, expected[i].value) << i;
    }
  }

  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  const std::vector<XmlElement> full = {{u"ObjectKeyName", Variant(u"OID")},
                                        {u"ClassKeyName", Variant(u"RID")},
                                        {u"KeyRole", Variant(u"taldRelKeyRoleDestinationForeign")}};
  auto reader = Key({1, u"x", u"y"});
  doc->elements = full;
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (KeyValues{3, u"OID", u"RID"}));
  for (size_t missing = 0; missing < full.size(); ++missing) {
    doc->elements = full;
    doc->elements.erase(doc->elements.begin() + static_cast<std::ptrdiff_t>(missing));
    EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL) << missing;
  }
  // A role text that isn't one of the four: the names are taken and the role is 0.
  doc->elements = full;
  doc->elements[0].value = Variant(u"NEW");
  doc->elements[2].value = Variant(u"taldRelKeyRoleDestinationforeign");
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  EXPECT_EQ(Read(reader.get()), (KeyValues{0, u"NEW", u"RID"}));

  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Serialize(failing.get()), E_OUTOFMEMORY);
}

TEST(RelationshipClassKey, WritesFourJsonMembersAndReadsNone) {
  auto json = MakeStub<ClientJsonObject, IJSONObjectEx>();
  auto* object = static_cast<ClientJsonObject*>(json.get());
  auto key = Key({1, u"db.owner.OID", u"RID"});
  ASSERT_EQ(key.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), S_OK);
  const std::vector<std::pair<std::u16string, Variant>> expected = {
      {u"datasetType", Variant(u"RelationshipClassKey")},
      {u"objectKeyName", Variant(u"db.owner.OID")},
      {u"classKeyName", Variant(u"RID")},
      {u"keyRole", Variant(u"taldRelKeyRoleDestinationPrimary")},
  };
  EXPECT_EQ(object->members, expected);
  EXPECT_EQ(key.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, json.get()), E_NOTIMPL);
  EXPECT_EQ(Read(key.get()), (KeyValues{1, u"db.owner.OID", u"RID"}));

  object->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(key.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), E_OUTOFMEMORY);
}

}  // namespace
}  // namespace tald::test
