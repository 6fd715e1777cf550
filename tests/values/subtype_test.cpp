// Subtypes and their field infos as the table elements and the mapper use them.
#include <gtest/gtest.h>

#include "client_xml.h"
#include "schema_support.h"
#include "varnholt/collections.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Exercises subtypes and the per-field entries they hold, first through their own methods and then
// through the three stored forms: stream bytes, XML and JSON. Entries come into being through
// SetDefaultValue and SetDomain or are added to the list directly, and the tests look at them by
// field name, by position or by count. The failure cases also pin what an object holds after a
// read that didn't finish, which differs between the stream and the XML.
constexpr GUID kSubtype = "{741B5302-2917-4AAB-952A-DF5F0E019EB6}"_guid;
constexpr GUID kFieldInfo = "{F5351B60-2A69-4789-B36C-672FF6297718}"_guid;

// The result has no field entries; tests that need some add them afterwards.
ComPtr<IGPSubtype> Subtype(const char16_t* name, LONG code) {
  auto s = Create<IGPSubtype>(kSubtype);
  EXPECT_TRUE(s);
  EXPECT_EQ(s->put_SubtypeName(BString(name).get()), S_OK);
  EXPECT_EQ(s->put_SubtypeCode(code), S_OK);
  return s;
}

BString B(const char16_t* text) { return BString(text); }

// The list handed out is the subtype's own, not a snapshot: an entry added to it is found by the
// subtype's later lookups.
ComPtr<IArray> List(IGPSubtype* s) {
  ComPtr<IArray> list;
  EXPECT_EQ(QueryOf<IGPSubtypeImpl>(s)->get_FieldInfos(list.put()), S_OK);
  return list;
}

// Starts at -1 so that a call that wrote nothing can't pass for an empty list.
LONG Count(IGPSubtype* s) {
  LONG count = -1;
  EXPECT_EQ(List(s)->get_Count(&count), S_OK);
  return count;
}

TEST(Subtype, FindsFieldsWithoutCaseAndTheLastEntryWins) {
  auto s = Create<IGPSubtype>(kSubtype);
  LONG code = 0;
  EXPECT_EQ(s->get_SubtypeCode(&code), S_OK);
  EXPECT_EQ(code, -1);
  Variant value(int32_t{9});
  // A lookup that finds nothing still writes its out value: the 9 becomes VT_NULL, and the domain
  // text below becomes a null BSTR.
  EXPECT_EQ(s->GetDefaultValue(B(u"Any").get(), value.ptr()), S_FALSE);
  EXPECT_EQ(value.type(), VT_NULL);
  BString domain(u"x");
  EXPECT_EQ(s->GetDomain(B(u"Any").get(), &domain), S_FALSE);
  EXPECT_EQ(domain.get(), nullptr);

  EXPECT_EQ(s->SetDefaultValue(B(u"Status").get(), Variant(int32_t{5}).get()), S_OK);
  // Finds the entry made for "Status" despite the case and fills in its domain, which is why the
  // count below is 1 and not 2.
  EXPECT_EQ(s->SetDomain(B(u"STATUS").get(), B(u"StatusCodes").get()), S_OK);
  // An empty domain is refused before an entry for "Other" is made, and so is a null field name.
  EXPECT_EQ(s->SetDomain(B(u"Other").get(), B(u"").get()), E_INVALIDARG);
  EXPECT_EQ(s->SetDefaultValue(nullptr, Variant(int32_t{1}).get()), E_INVALIDARG);
  EXPECT_EQ(Count(s.get()), 1);
  EXPECT_EQ(s->GetDomain(B(u"status").get(), &domain), S_OK);
  EXPECT_EQ(domain.view(), u"StatusCodes");
  // S_FALSE means unchanged: setting defaults and domains doesn't mark the subtype, so a host
  // can't learn of them from IsDirty.
  EXPECT_EQ(QueryOf<IPersistStream>(s.get())->IsDirty(), S_FALSE);

  // A second entry for the field, put in through the list: lookups find it.
  auto later = Create<IGPSubtypeFieldInfo>(kFieldInfo);
  ASSERT_EQ(later->put_FieldName(B(u"status").get()), S_OK);
  ASSERT_EQ(List(s.get())->Add(later.get()), S_OK);
  // Two entries now match "Status". Both the put and the get go to the later one, which takes the
  // 7, while the entry at position 0 keeps its 5.
  EXPECT_EQ(s->SetDefaultValue(B(u"Status").get(), Variant(int32_t{7}).get()), S_OK);
  EXPECT_EQ(s->GetDefaultValue(B(u"Status").get(), value.Out()), S_OK);
  EXPECT_EQ(value, Variant(int32_t{7}));
  ComPtr<IUnknown> first;
  ASSERT_EQ(List(s.get())->get_Element(0, first.put()), S_OK);
  EXPECT_EQ(first.Query<IGPSubtypeFieldInfo>()->get_DefaultValue(value.Out()), S_OK);
  EXPECT_EQ(value, Variant(int32_t{5}));

  // A null out pointer answers E_INVALIDARG here, not E_POINTER.
  EXPECT_EQ(later->get_DefaultValue(nullptr), E_INVALIDARG);
  EXPECT_EQ(later->put_DomainName(B(u"").get()), E_INVALIDARG);
}

TEST(Subtype, ComparesEntriesInOrderAndClonesThem) {
  auto a = Subtype(u"Main", 1);
  ASSERT_EQ(a->SetDefaultValue(B(u"A").get(), Variant(int32_t{1}).get()), S_OK);
  ASSERT_EQ(a->SetDefaultValue(B(u"B").get(), Variant(int32_t{2}).get()), S_OK);
  // Holds the same two entries the other way round, B then A against A then B. Entries are
  // compared position by position, so the order alone keeps the two from being equal.
  auto b = Subtype(u"MAIN", 1);
  ASSERT_EQ(b->SetDefaultValue(B(u"B").get(), Variant(int32_t{2}).get()), S_OK);
  ASSERT_EQ(b->SetDefaultValue(B(u"A").get(), Variant(int32_t{1}).get()), S_OK);
  EXPECT_FALSE(Equal(a.get(), b.get()));
  auto copy = CloneOf(a.get());
  EXPECT_TRUE(Equal(a.get(), copy.get()));
  EXPECT_TRUE(Equal(a.get(), Subtype(u"main", 1).get()) == false);

  // Entries are cloned, not shared; Assign from itself keeps them.
  ComPtr<IUnknown> mine, theirs;
  ASSERT_EQ(List(a.get())->get_Element(0, mine.put()), S_OK);
  ASSERT_EQ(List(copy.Query<IGPSubtype>().get())->get_Element(0, theirs.put()), S_OK);
  EXPECT_FALSE(SameObject(mine.get(), theirs.get()));
  EXPECT_EQ(QueryOf<IClone>(a.get())->Assign(QueryOf<IClone>(a.get()).get()), S_OK);
  EXPECT_EQ(Count(a.get()), 2);
  // A field info offers IClone as well, so having the interface isn't enough: the source must be a
  // subtype.
  EXPECT_EQ(QueryOf<IClone>(a.get())->Assign(Create<IClone>(kFieldInfo).get()), E_INVALIDARG);

  VARIANT_BOOL flag = VARIANT_TRUE;
  // A foreign object gives S_OK with a false flag, so a caller has to read the flag and not the
  // result code.
  EXPECT_EQ(QueryOf<IClone>(a.get())->IsEqual(QueryOf<IClone>(Create<IUnknown>(kFieldInfo).get()).get(), &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(QueryOf<IClone>(a.get())->IsIdentical(nullptr, &flag), E_POINTER);
}

TEST(Subtype, StreamsEntriesWithAReservedTextFromVersionTwo) {
  auto s = Subtype(u"S", 3);
  ASSERT_EQ(s->SetDomain(B(u"F").get(), B(u"D").get()), S_OK);
  // Layout: version, name, code, number of entries, then for the entry its field name, domain and
  // default. A default that was never set is stored as VT_EMPTY with nothing after it.
  std::vector<uint8_t> v1;
  Put16(v1, 1);
  PutText(v1, u"S");
  Put32(v1, 3);
  Put32(v1, 1);
  PutText(v1, u"F");
  PutText(v1, u"D");
  Put16(v1, VT_EMPTY);
  EXPECT_EQ(SavedBytes(s.get(), 5), v1);
  std::vector<uint8_t> v2 = v1;
  // The version is stored low byte first, so changing byte 0 turns 1 into 2. With a single entry,
  // the reserved text that follows the entry is also the end of the stream.
  v2[0] = 2;
  PutText(v2, u"");
  EXPECT_EQ(SavedBytes(s.get()), v2);
  EXPECT_EQ(SavedBytes(s.get(), 0, S_FALSE), std::vector<uint8_t>{});

  auto loaded = Subtype(u"old", 0);
  // This older entry must be gone after the load; if loading appended to the list, the comparison
  // below would fail.
  ASSERT_EQ(loaded->SetDomain(B(u"X").get(), B(u"Y").get()), S_OK);
  ASSERT_EQ(LoadBytes(loaded.get(), v2), S_OK);
  EXPECT_TRUE(Equal(loaded.get(), s.get()));
  std::vector<uint8_t> newer = v2;
  newer[0] = 3;
  auto kept = Subtype(u"kept", 1);
  // A version above 2 is refused before anything is stored, so name, code and the empty list
  // survive.
  EXPECT_EQ(LoadBytes(kept.get(), newer), E_FAIL);
  EXPECT_TRUE(Equal(kept.get(), Subtype(u"kept", 1).get()));
  // A list cut short answers E_FAIL, whatever the stream said.
  std::vector<uint8_t> cut(v2.begin(), v2.end() - 3);
  EXPECT_EQ(LoadBytes(kept.get(), cut), E_FAIL);
}

TEST(Subtype, XmlNeedsEveryElementAndComesBackTheSame) {
  auto s = Subtype(u"Main", 4);
  ASSERT_EQ(s->SetDefaultValue(B(u"owner.Status").get(), Variant(u"on").get()), S_OK);
  ASSERT_EQ(s->SetDomain(B(u"Kind").get(), B(u"Kinds").get()), S_OK);
  std::u16string text;
  auto read = XmlRoundTrip(s.get(), u"Subtype", &text);
  EXPECT_TRUE(Equal(s.get(), read.get()));
  // The qualified name is written whole, and an entry without a domain still writes an empty
  // DomainName element.
  EXPECT_NE(
      text.find(u"<FieldInfos xsi:type=\"ArrayOfSubtypeFieldInfo\"><SubtypeFieldInfo xsi:type=\"SubtypeFieldInfo\">"
                u"<FieldName>owner.Status</FieldName><DomainName/>"),
      std::u16string::npos);

  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  // FieldInfos is absent, which fails the read, but the name before it has already been taken.
  doc->elements = {{u"SubtypeName", Variant(u"New")}, {u"SubtypeCode", Variant(int32_t{8})}};
  auto reader = Subtype(u"x", 0);
  EXPECT_EQ(QueryOf<IXMLSerialize>(reader.get())->Deserialize(data.get()), E_FAIL);
  BString name;
  EXPECT_EQ(reader->get_SubtypeName(&name), S_OK);
  EXPECT_EQ(name.view(), u"New");
  // A field info reads its default before its domain name: a domain name that can't be read fails the read
  // with the default taken and the domain name emptied.
  auto info = Create<IGPSubtypeFieldInfo>(kFieldInfo);
  ASSERT_EQ(info->put_DomainName(B(u"Old").get()), S_OK);
  ASSERT_EQ(info->put_DefaultValue(Variant(int32_t{1}).get()), S_OK);
  doc->elements = {{u"DomainName", Variant(int32_t{7})},
                   {u"DefaultValue", Variant(int32_t{5}), true},
                   {u"FieldName", Variant(u"Kind")}};
  EXPECT_EQ(QueryOf<IXMLSerialize>(info.get())->Deserialize(data.get()), E_FAIL);
  Variant value;
  EXPECT_EQ(info->get_DefaultValue(value.Out()), S_OK);
  EXPECT_EQ(value, Variant(int32_t{5}));
  EXPECT_EQ(info->get_DomainName(&name), S_OK);
  EXPECT_EQ(name.view(), u"");
  EXPECT_EQ(info->get_FieldName(&name), S_OK);
  EXPECT_EQ(name.view(), u"Kind");

  // A list element without a list leaves an empty one.
  doc->elements = {{u"SubtypeName", Variant(u"New")}, {u"SubtypeCode", Variant(int32_t{8})}};
  // The element is present with a null object, and that satisfies the reader where a missing
  // element doesn't.
  doc->elements.push_back({u"FieldInfos", Variant(static_cast<IUnknown*>(nullptr))});
  EXPECT_EQ(QueryOf<IXMLSerialize>(reader.get())->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Count(reader.get()), 0);
}

TEST(Subtype, JsonGivesFieldNamesUnqualified) {
  auto s = Subtype(u"Main", 4);
  // JSON drops the part before the dot, so "owner.Status" comes back as "Status" and has to be
  // looked up by that name.
  ASSERT_EQ(s->SetDefaultValue(B(u"owner.Status").get(), Variant(int32_t{5}).get()), S_OK);
  auto json = NewJson();
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(s.get())->SerializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_EQ(JsonText(json.get()),
            u"{\"subtypeName\":\"Main\",\"subtypeCode\":4,\"fieldInfos\":[{\"fieldName\":\"Status\","
            u"\"domainName\":\"\",\"defaultValue\":5}]}");
  auto read = Subtype(u"x", 0);
  // The list member in the JSON replaces this entry: the count afterwards is 1, not 2.
  ASSERT_EQ(read->SetDomain(B(u"Old").get(), B(u"D").get()), S_OK);
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(read.get())->DeserializeJSONObject(nullptr, json.get()), S_OK);
  Variant value;
  EXPECT_EQ(read->GetDefaultValue(B(u"Status").get(), value.Out()), S_OK);
  EXPECT_EQ(Count(read.get()), 1);
  // Without the list member the entries stay.
  ASSERT_EQ(
      QueryOf<IJSONObjectSerialize>(read.get())->DeserializeJSONObject(nullptr, NewJson(u"{\"subtypeCode\":2}").get()),
      S_OK);
  EXPECT_EQ(Count(read.get()), 1);
  BString name;
  EXPECT_EQ(read->get_SubtypeName(&name), S_OK);
  // The second JSON held the code alone, so the name from the first read stays too.
  EXPECT_EQ(name.view(), u"Main");
}

}  // namespace
}  // namespace tald::test
