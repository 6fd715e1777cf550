// Names as a client uses it: the list operations, comparison and copies, and its stream, XML and JSON forms.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "client_json.h"
#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/collections.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Class identifier of the string list under test; List creates each list from it, and the tests
// reach its copying, stream, XML and JSON sides by asking that one object for other interfaces.
constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;

// Each BString dies once its Add returns, so the list has to hold texts of its own. The checks are
// EXPECT because gtest's ASSERT can't be used in a function that returns a value.
ComPtr<IStringArray> List(std::initializer_list<const char16_t*> texts) {
  ComPtr<IStringArray> list = Create<IStringArray>(kNames);
  EXPECT_TRUE(list);
  for (const char16_t* text : texts) EXPECT_EQ(list->Add(BString(text).get()), S_OK);
  return list;
}

// Copies the content out through the public getters, so later edits of the list do not change the
// result.
std::vector<std::u16string> Texts(IStringArray* list) {
  std::vector<std::u16string> texts;
  LONG count = 0;
  EXPECT_EQ(list->get_Count(&count), S_OK);
  for (LONG i = 0; i < count; ++i) {
    BString text;
    EXPECT_EQ(list->get_Element(i, &text), S_OK);
    texts.push_back(text.str());
  }
  return texts;
}
using Strings = std::vector<std::u16string>;

// Starts from true, so a false answer shows that IsEqual wrote the flag; the call has to succeed
// even when the lists differ.
VARIANT_BOOL Equal(IStringArray* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal;
}

TEST(Names, IndexesRunFromZeroToCountLessOne) {
  auto list = List({});
  BString text;
  // On an empty list even 0 lies outside, as an index must be below the count.
  EXPECT_EQ(list->Insert(0, BString(u"a").get()), E_INVALIDARG);  // Insert never appends
  EXPECT_EQ(list->get_Element(0, nullptr), E_POINTER);           // before the index is looked at
  ASSERT_EQ(list->Add(BString(u"b").get()), S_OK);
  ASSERT_EQ(list->Insert(0, BString(u"a").get()), S_OK);
  ASSERT_EQ(list->Add(nullptr), S_OK);  // the empty text
  EXPECT_EQ(Texts(list.get()), (Strings{u"a", u"b", u""}));
  // The list holds three texts, so these are the nearest indexes outside on either side.
  for (LONG bad : {-1, 3}) {
    EXPECT_EQ(list->get_Element(bad, &text), E_INVALIDARG) << bad;
    EXPECT_EQ(list->put_Element(bad, BString(u"x").get()), E_INVALIDARG) << bad;
    EXPECT_EQ(list->Remove(bad), E_INVALIDARG) << bad;
    EXPECT_EQ(list->Insert(bad, BString(u"x").get()), E_INVALIDARG) << bad;
  }
  EXPECT_EQ(list->put_Element(2, BString(u"c").get()), S_OK);
  EXPECT_EQ(list->Remove(0), S_OK);
  EXPECT_EQ(Texts(list.get()), (Strings{u"b", u"c"}));
  EXPECT_EQ(list->get_Count(nullptr), E_POINTER);
  // IsDirty can't tell a caller whether the list needs saving, since it answers S_FALSE after the
  // adds, the replacement and the removal above.
  EXPECT_EQ(list.Query<IPersistStream>()->IsDirty(), S_FALSE);  // no edit marks the list
  EXPECT_EQ(list->RemoveAll(), S_OK);
  EXPECT_TRUE(Texts(list.get()).empty());
}

TEST(Names, ComparesTextsWithoutCaseInOrder) {
  struct Case {
    std::initializer_list<const char16_t*> left, right;
    VARIANT_BOOL equal;
  };
  // Case is ignored, but length and order count; the shorter list is tried on both sides, so a
  // comparison that ran only over one side's texts would be caught.
  const Case cases[] = {
      {{u"Roads", u"RIVERS"}, {u"roads", u"rivers"}, VARIANT_TRUE},
      {{}, {}, VARIANT_TRUE},
      {{u"a"}, {u"a", u"b"}, VARIANT_FALSE},
      {{u"a", u"b"}, {u"a"}, VARIANT_FALSE},
      {{u"a", u"b"}, {u"b", u"a"}, VARIANT_FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Equal(List(c.left).get(), List(c.right).get()), c.equal);
  }
  // Not equal to nothing, nor to an object that is no list of strings.
  auto list = List({u"a"});
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(list.Query<IClone>()->IsEqual(nullptr, &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_FALSE);
  EXPECT_EQ(Equal(list.get(), Create<IUnknown>("{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid).get()), VARIANT_FALSE);
  EXPECT_EQ(list.Query<IClone>()->IsEqual(list.Query<IClone>().get(), nullptr), E_POINTER);
}

TEST(Names, CopiesAndAssigns) {
  // The repeated text shows that copies keep duplicates and order.
  auto list = List({u"one", u"two", u"one"});
  auto clone = list.Query<IClone>();
  ComPtr<IClone> copy;
  ASSERT_EQ(clone->Clone(copy.put()), S_OK);
  EXPECT_EQ(Texts(copy.Query<IStringArray>().get()), (Strings{u"one", u"two", u"one"}));
  VARIANT_BOOL identical = VARIANT_TRUE;
  // The answer is in the flag, as the call gives S_OK for two different objects.
  EXPECT_EQ(clone->IsIdentical(copy.get(), &identical), S_OK);
  EXPECT_EQ(identical, VARIANT_FALSE);
  EXPECT_EQ(clone->IsIdentical(list.Query<IPersistStream>().Query<IClone>().get(), &identical), S_OK);
  EXPECT_EQ(identical, VARIANT_TRUE);
  EXPECT_EQ(clone->Clone(nullptr), E_POINTER);

  auto target = List({u"old"});
  // Replaces the old text and does not append to it.
  EXPECT_EQ(target.Query<IClone>()->Assign(clone.get()), S_OK);
  EXPECT_EQ(Texts(target.get()), (Strings{u"one", u"two", u"one"}));
  EXPECT_EQ(clone->Assign(clone.get()), S_OK);  // itself: the strings stay
  EXPECT_EQ(Texts(list.get()), (Strings{u"one", u"two", u"one"}));
  EXPECT_EQ(clone->Assign(nullptr), E_INVALIDARG);
  EXPECT_EQ(clone->Assign(Create<IClone>("{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid).get()), E_INVALIDARG);
  // Neither refused source changed the list.
  EXPECT_EQ(Texts(list.get()), (Strings{u"one", u"two", u"one"}));
}

TEST(Names, StreamsItsCountAndTexts) {
  auto list = List({u"ab", u""});
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(list.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  // Version in two bytes, count in four, then each text as a four-byte length and its characters,
  // lowest byte first. The length counts characters, not bytes: "ab" has 2 and takes four bytes.
  // The empty text is a length of 0 alone.
  const std::vector<uint8_t> expected = {1, 0,  2, 0, 0, 0,  2, 0, 0, 0, 'a', 0, 'b', 0,  0, 0, 0, 0};
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), expected);

  // Versions 0 and 1 are read; the list read replaces the old one.
  for (uint8_t version : {0, 1}) {
    auto reader = List({u"old"});
    std::vector<uint8_t> bytes = expected;
    // Changing the low byte is enough, as the high byte of the version is 0.
    bytes[0] = version;
    ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
    EXPECT_EQ(Texts(reader.get()), (Strings{u"ab", u""}));
  }
  // A newer version is refused and changes nothing.
  auto reader = List({u"old"});
  std::vector<uint8_t> newer = expected;
  newer[0] = 2;
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
  EXPECT_EQ(Texts(reader.get()), (Strings{u"old"}));
  // A stream that ends inside the second text keeps the first.
  const std::vector<uint8_t> cut(expected.begin(), expected.end() - 2);
  // Two bytes short, the stream breaks off within the second text's length. By then the old text
  // is gone, so a failed load can leave a partial list, unlike a refused version.
  EXPECT_TRUE(FAILED(reader.Query<IPersistStream>()->Load(NewClientStream(cut).get())));
  EXPECT_EQ(Texts(reader.get()), (Strings{u"ab"}));
  // An empty list is its version and a count of 0.
  ComPtr<IStream> empty = NewClientStream();
  ASSERT_EQ(List({}).Query<IPersistStream>()->Save(empty.get(), FALSE), S_OK);
  EXPECT_EQ(static_cast<ClientStream*>(empty.get())->data(), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
  // The size is not implemented, and that answer comes even for a null pointer.
  EXPECT_EQ(list.Query<IPersistStream>()->GetSizeMax(nullptr), E_NOTIMPL);
}

TEST(Names, WritesOneNameElementPerText) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The same object seen as its own class, to look at what was written; data holds the reference.
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(List({u"a", u"b"}).Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"Names");
  EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
  ASSERT_EQ(doc->elements.size(), 2u);
  EXPECT_EQ(doc->elements[0].name, u"Name");
  EXPECT_EQ(doc->elements[0].value, Variant(u"a"));
  EXPECT_EQ(doc->elements[1].name, u"Name");
  EXPECT_EQ(doc->elements[1].value, Variant(u"b"));

  // Read back by position, whatever the elements are called; a failing read keeps what came before.
  auto reader = List({u"old"});
  // The second element has another name and is still read; the integer in third place is what
  // fails.
  doc->elements = {{u"Name", Variant(u"x")}, {u"Other", Variant(u"y")}, {u"Name", Variant(int32_t{3})}};
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  // The failed read replaced "old" with the texts before the bad element, so a caller can't count
  // on the former content.
  EXPECT_EQ(Texts(reader.get()), (Strings{u"x", u"y"}));

  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Makes adding an element fail, to show that Serialize hands the data object's own error on.
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(List({u"a"}).Query<IXMLSerialize>()->Serialize(failing.get()), E_OUTOFMEMORY);
}

TEST(Names, CarriesItsTextsUnderNames) {
  auto json = MakeStub<ClientJsonObject, IJSONObjectEx>();
  auto* object = static_cast<ClientJsonObject*>(json.get());
  // The first argument may be null in both directions, as these calls show.
  ASSERT_EQ(List({u"a", u"b"}).Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), S_OK);
  ASSERT_EQ(object->members.size(), 1u);
  EXPECT_EQ(object->members[0].first, u"names");
  ClientJsonArray* array = object->Array(u"names");
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->elements, (std::vector<Variant>{Variant(u"a"), Variant(u"b")}));

  // Elements that are not texts are skipped; without the member the list stays.
  array->elements = {Variant(u"x"), Variant(int32_t{1}), Variant(u"y")};
  auto reader = List({u"old"});
  ASSERT_EQ(reader.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_EQ(Texts(reader.get()), (Strings{u"x", u"y"}));
  // An object without the names member is read with S_OK, so success does not mean that the list
  // was replaced.
  object->members.clear();
  ASSERT_EQ(reader.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_EQ(Texts(reader.get()), (Strings{u"x", u"y"}));

  // Set last, because the object is shared by the steps above and this setting would spoil a write
  // among them.
  object->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(List({u"a"}).Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), E_OUTOFMEMORY);
}

}  // namespace
}  // namespace tald::test
