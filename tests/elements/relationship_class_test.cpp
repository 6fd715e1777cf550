// The relationship class elements as a host uses them: their defaults and the table part that only an
// attributed or many-to-many class takes, copies of names and shared keys, the release they need, their
// description and comparison, and their stream and XML forms.
#include <gtest/gtest.h>

#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "element_streams.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/schema.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

// The two classes under test. Both answer to IDERelationshipClassEx3, so a test can loop over
// their identifiers; kRelationshipClassInfo is the one that calls itself an Info element.
constexpr GUID kRelationshipClass = "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid;
constexpr GUID kRelationshipClassInfo = "{3128F0B6-517E-4AA3-A222-20441F2CB302}"_guid;
constexpr GUID kKey = "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid;
constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;

// The checks in these helpers are EXPECT because a gtest ASSERT returns without a value and does
// not compile in a function that returns one. An empty list gives an empty but valid array.
ComPtr<IStringArray> NamesOf(std::initializer_list<const char16_t*> texts) {
  auto names = Create<IStringArray>(kNames);
  for (const char16_t* text : texts) EXPECT_EQ(names->Add(BString(text).get()), S_OK);
  return names;
}

ComPtr<IGPRelationshipClassKey> Key(const char16_t* object_key) {
  auto key = Create<IGPRelationshipClassKey>(kKey);
  EXPECT_EQ(key->put_ObjectKeyName(BString(object_key).get()), S_OK);
  return key;
}

// Takes borrowed pointers. Callers may pass .get() of a temporary, as in
// ArrayOf({Key(u"ID").get()}), because the temporary lives until the end of the full expression,
// after Add has run.
ComPtr<IArray> ArrayOf(std::initializer_list<IUnknown*> items) {
  auto array = Create<IArray>(kObjectArray);
  for (IUnknown* item : items) EXPECT_EQ(array->Add(item), S_OK);
  return array;
}

// Starts at -1 so that a call that writes nothing cannot pass for an empty array, whose count is
// 0.
LONG CountOf(IArray* array) {
  LONG count = -1;
  EXPECT_EQ(array->get_Count(&count), S_OK);
  return count;
}

// Asks a about b, in that direction only. A difference must be reported through the flag with
// S_OK, never as a failed call.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

// Leaves out the base elements, so a test lists only what the relationship class adds. The flag is
// set after the push, which keeps last_base itself out of the result. If last_base never occurs
// the result is empty.
std::vector<std::u16string> ElementsAfter(const ClientXmlData& doc, const std::u16string& last_base) {
  std::vector<std::u16string> names;
  bool after = false;
  for (const XmlElement& element : doc.elements) {
    if (after) names.push_back(element.name);
    if (element.name == last_base) after = true;
  }
  return names;
}

// gtest builds a new fixture for each test, so apartment_ exists before the first Create of a body
// and outlives the ComPtr locals declared in it.
class RelationshipClasses : public ::testing::Test {
 protected:
  Apartment apartment_;
};

// Walks one object through the states that open and close the table setters, for both classes. The
// guard is asked at each call, so the order of the steps below matters.
TEST_F(RelationshipClasses, StartPlainAndTakeTablePropertiesOnlyAsATable) {
  for (const GUID& clsid : {kRelationshipClass, kRelationshipClassInfo}) {
    auto rel = Create<IDERelationshipClassEx3>(clsid);
    ASSERT_TRUE(rel);
    taldRelKeyType key_type{};
    taldRelClassKey class_key{};
    taldRelCardinality cardinality{};
    taldRelNotification notification{};
    taldRSP policy{};
    EXPECT_EQ(rel->get_KeyType(&key_type), S_OK);
    EXPECT_EQ(rel->get_ClassKey(&class_key), S_OK);
    EXPECT_EQ(rel->get_Cardinality(&cardinality), S_OK);
    EXPECT_EQ(rel->get_Notification(&notification), S_OK);
    EXPECT_EQ(rel->get_SplitPolicy(&policy), S_OK);
    // Compared as one list so that a failure shows all five values. In order they are a single
    // key, class key 0, one-to-one, no notification, and the default split policy.
    EXPECT_EQ(std::vector<int>({key_type, class_key, cardinality, notification, policy}),
              std::vector<int>({0, 0, 1, 1, 1}));
    // Without keys the getter still hands out an array, with 0 items, so a caller can count
    // without a null test.
    ComPtr<IArray> keys;
    ASSERT_EQ(rel->get_OriginClassKeys(keys.put()), S_OK);
    EXPECT_EQ(CountOf(keys.get()), 0);
    taldDatasetType type{};
    EXPECT_EQ(rel.Query<IDEDataset>()->get_DatasetType(&type), S_OK);
    EXPECT_EQ(type, 11);
    // S_FALSE is the answer for an unchanged element: neither creating it nor the getters above
    // mark it.
    EXPECT_EQ(rel.Query<IPersistStream>()->IsDirty(), S_FALSE);

    auto table = rel.Query<IDEGdbTable7>();
    // One-to-one and not attributed, the class has no table of its own, so these setters refuse.
    EXPECT_EQ(table->put_AliasName(BString(u"Owners").get()), E_UNEXPECTED);
    EXPECT_EQ(table->put_HasOID(VARIANT_TRUE), E_UNEXPECTED);
    BString alias;
    // Reading is not guarded: the getter answers S_OK with an empty alias.
    EXPECT_EQ(table->get_AliasName(&alias), S_OK);
    EXPECT_EQ(alias, u"");
    // Not guarded: the later table setters.
    EXPECT_EQ(table->put_VersionedViewName(BString(u"v").get()), S_OK);
    // Many-to-many is enough by itself; IsAttributed is still false here.
    ASSERT_EQ(rel->put_Cardinality(taldRelCardinalityManyToMany), S_OK);
    EXPECT_EQ(table->put_AliasName(BString(u"Owners").get()), S_OK);
    // Value 2 is one-to-many. Going back to it closes the setter again at once.
    ASSERT_EQ(rel->put_Cardinality(static_cast<taldRelCardinality>(2)), S_OK);
    EXPECT_EQ(table->put_AliasName(BString(u"x").get()), E_UNEXPECTED);
    // The other way in: attributed, with the cardinality still one-to-many.
    ASSERT_EQ(rel->put_IsAttributed(VARIANT_TRUE), S_OK);
    EXPECT_EQ(table->put_AliasName(BString(u"Owners").get()), S_OK);
    EXPECT_EQ(table->get_AliasName(&alias), S_OK);
    EXPECT_EQ(alias, u"Owners");

    VARIANT_BOOL is_info = VARIANT_FALSE;
    EXPECT_EQ(rel.Query<IDETableInfo>()->get_IsInfoElement(&is_info), S_OK);
    // Both sides are made bool first, since VARIANT_TRUE is -1 and would not equal a BOOL of 1.
    EXPECT_EQ(is_info != VARIANT_FALSE, IsEqualGUID(clsid, kRelationshipClassInfo));
  }
}

// Name lists and key lists differ in ownership. Names come out as a new list at each call, while
// the keys in the array are the very objects that were put in.
TEST_F(RelationshipClasses, HandOutCopiesOfNamesAndTheirOwnKeys) {
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(rel->put_OriginClassNames(NamesOf({u"Parcels"}).get()), S_OK);
  ComPtr<IStringArray> first;
  ComPtr<IStringArray> second;
  ASSERT_EQ(rel->get_OriginClassNames(first.put()), S_OK);
  ASSERT_EQ(rel->get_OriginClassNames(second.put()), S_OK);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  // A name added to one copy must not show in the other, whose count stays 1. To change the names
  // of the class a caller has to put the list back.
  ASSERT_EQ(first->Add(BString(u"Owners").get()), S_OK);
  LONG count = 0;
  EXPECT_EQ(second->get_Count(&count), S_OK);
  EXPECT_EQ(count, 1);

  auto key = Key(u"ParcelID");
  ASSERT_EQ(rel->put_OriginClassKeys(ArrayOf({key.get()}).get()), S_OK);
  ComPtr<IArray> keys;
  ASSERT_EQ(rel->get_OriginClassKeys(keys.put()), S_OK);
  ComPtr<IUnknown> held;
  ASSERT_EQ(keys->get_Element(0, held.put()), S_OK);
  // The key is shared, so a change made to it through this array also reaches the relationship
  // class.
  EXPECT_TRUE(SameObject(held.get(), key.get()));

  // A foreign item stops the setter: the keys before it stay, and the element is not marked.
  auto fresh = Create<IDERelationshipClassEx3>(kRelationshipClass);
  // The valid key stands first and is taken before the name list is refused, so the count below is
  // 1 and not 0. A failed call is not rolled back.
  EXPECT_EQ(fresh->put_OriginClassKeys(ArrayOf({key.get(), NamesOf({}).get()}).get()), E_INVALIDARG);
  ASSERT_EQ(fresh->get_OriginClassKeys(keys.put()), S_OK);
  EXPECT_EQ(CountOf(keys.get()), 1);
  EXPECT_EQ(fresh.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(fresh->put_RelationshipRules(nullptr), E_POINTER);
}

// An Info element reads the type and precision of its field infos.
void GiveDateFieldInfo(IDERelationshipClassEx3* rel, VARIANT_BOOL high_precision) {
  auto info = Create<IGPFieldInfoEx>("{4BC6F3FB-4666-425D-BBB5-F09BE77A4E5E}"_guid);
  // An ASSERT that fails here leaves only this helper, not the test that called it; the level
  // compared afterwards then shows the failure.
  ASSERT_EQ(info->put_FieldType(taldFieldTypeDate), S_OK);
  ASSERT_EQ(info->put_HighPrecision(high_precision), S_OK);
  ASSERT_EQ(QueryOf<IDETableInfo>(rel)->putref_FieldInfos(ArrayOf({info.get()}).get()), S_OK);
}

// Each row makes one kind of change to a new object and reads the release it then needs, so no
// change carries over into the next row.
TEST_F(RelationshipClasses, NeedTheReleaseOfWhatTheyHold) {
  // The change is a plain function pointer, which lambdas without captures convert to. Rows that
  // leave out clsid get the ordinary class; the field info rows name the Info class, as that is
  // the one that reads them.
  struct Case {
    const char* what;
    void (*change)(IDERelationshipClassEx3*);
    taldGeodatabaseVersion level;
    GUID clsid = kRelationshipClass;
  };
  // The rows cover both directions: a low-precision date stays at the base level of an untouched
  // class, and the same field with high precision raises it to taldGDB13_2. The 64-bit identifier
  // row uses a class that is no table, so its level also shows that this setter is not guarded.
  const Case cases[] = {
      {"nothing", [](IDERelationshipClassEx3*) {}, taldGDB10_0},
      {"split policy", [](IDERelationshipClassEx3* r) { r->put_SplitPolicy(static_cast<taldRSP>(2)); }, taldGDB12_6},
      {"replica and change tracking",
       [](IDERelationshipClassEx3* r) {
         // The results of the setters are not checked. One that failed would show as a wrong
         // level. The two flags are set together, so this row does not tell which of them asks for
         // the release.
         QueryOf<IDEDataset4>(r)->put_ReplicaTracked(VARIANT_TRUE);
         QueryOf<IDEDataset4>(r)->put_ChangeTracked(VARIANT_TRUE);
       },
       taldGDB12_7},
      {"64-bit identifiers", [](IDERelationshipClassEx3* r) { QueryOf<IDEGdbTable7>(r)->put_HasOID64(VARIANT_TRUE); },
       taldGDB13_2},
      {"a date field info", [](IDERelationshipClassEx3* r) { GiveDateFieldInfo(r, VARIANT_FALSE); }, taldGDB10_0,
       kRelationshipClassInfo},
      {"a high-precision date field info", [](IDERelationshipClassEx3* r) { GiveDateFieldInfo(r, VARIANT_TRUE); },
       taldGDB13_2, kRelationshipClassInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rel = Create<IDERelationshipClassEx3>(c.clsid);
    c.change(rel.get());
    taldGeodatabaseVersion level{};
    EXPECT_EQ(rel.Query<IGeodatabaseVersionSupportImpl>()->get_RequiredGeodatabaseVersion(&level), S_OK);
    EXPECT_EQ(level, c.level);
  }
}

TEST_F(RelationshipClasses, DescribeEnumerationsByTheirTexts) {
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  // Moves the cardinality off its default of 1, so that OneToMany has to come from the stored
  // value. The other three texts below are those of the defaults.
  ASSERT_EQ(rel->put_Cardinality(static_cast<taldRelCardinality>(2)), S_OK);
  auto describe = rel.Query<IGPDescribe>();
  struct Case {
    const char16_t* name;
    const char16_t* text;
  };
  // The lower-case splitpolicy shows that names are matched without case. The texts are short ones
  // without the prefix of the constants, unlike those in JSON, which writes
  // taldRSPPreserveOnLargest in full.
  for (const Case& c : {Case{u"splitpolicy", u"UseDefault"}, Case{u"Cardinality", u"OneToMany"},
                        Case{u"KeyType", u"Single"}, Case{u"Notification", u"None"}}) {
    Variant value;
    ASSERT_EQ(describe->Describe(BString(c.name).get(), value.Out()), S_OK);
    ASSERT_EQ(value.get().vt, VT_BSTR);
    EXPECT_EQ(View(value.get().bstrVal), c.text);
  }
  Variant keys;
  // Keys are described as an object that answers to IArray, not as text.
  ASSERT_EQ(describe->Describe(BString(u"OriginClassKeys").get(), keys.Out()), S_OK);
  ASSERT_EQ(keys.get().vt, VT_UNKNOWN);
  EXPECT_TRUE(QueryOf<IArray>(keys.get().punkVal));

  // Other names are the dataset's; the table part describes nothing of a relationship class.
  ASSERT_EQ(rel->put_IsAttributed(VARIANT_TRUE), S_OK);
  // Accepted only because the class was made attributed just before. With an alias really stored,
  // the empty answer below cannot be put down to a missing value.
  ASSERT_EQ(rel.Query<IDEGdbTable2>()->put_AliasName(BString(u"Ownership").get()), S_OK);
  ASSERT_EQ(rel.Query<IDEDataset>()->put_DSID(42), S_OK);
  Variant dsid;
  ASSERT_EQ(describe->Describe(BString(u"DSID").get(), dsid.Out()), S_OK);
  EXPECT_TRUE(dsid == Variant(int32_t{42}));
  Variant alias;
  // A name that nothing describes gives S_FALSE and an empty variant. S_FALSE passes SUCCEEDED, so
  // a caller must look at the exact result or at the type of the variant.
  EXPECT_EQ(describe->Describe(BString(u"AliasName").get(), alias.Out()), S_FALSE);
  EXPECT_EQ(alias.get().vt, VT_EMPTY);
}

// Starts from two equal objects and changes one thing at a time, restoring equality where the next
// check needs it, so that each inequality has a single cause.
TEST_F(RelationshipClasses, CompareLabelsWithoutCaseAndEverythingElseExactly) {
  auto a = Create<IDERelationshipClassEx3>(kRelationshipClass);
  auto b = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(a->put_ForwardPathLabel(BString(u"Owns").get()), S_OK);
  ASSERT_EQ(b->put_ForwardPathLabel(BString(u"OWNS").get()), S_OK);
  EXPECT_TRUE(Equal(a.get(), b.get()));
  // Same length but other letters, so cd and ab differ; AB and ab further down are equal again.
  ASSERT_EQ(b->put_BackwardPathLabel(BString(u"cd").get()), S_OK);
  ASSERT_EQ(a->put_BackwardPathLabel(BString(u"ab").get()), S_OK);
  EXPECT_FALSE(Equal(a.get(), b.get()));
  ASSERT_EQ(b->put_BackwardPathLabel(BString(u"AB").get()), S_OK);
  EXPECT_TRUE(Equal(a.get(), b.get()));
  // The table part counts too, and so do the keys.
  ASSERT_EQ(a.Query<IDEDataset4>()->put_DSID(7), S_OK);
  EXPECT_FALSE(Equal(a.get(), b.get()));
  // Evens out the DSID, which leaves the keys as the only difference in the next check.
  ASSERT_EQ(b.Query<IDEDataset4>()->put_DSID(7), S_OK);
  ASSERT_EQ(a->put_DestinationClassKeys(ArrayOf({Key(u"ID").get()}).get()), S_OK);
  EXPECT_FALSE(Equal(a.get(), b.get()));
  // An element of the other class is unequal too, and the comparison still answers S_OK.
  EXPECT_FALSE(Equal(a.get(), Create<IClone>(kRelationshipClassInfo).get()));

  // A clone is equal and holds copies of the keys, not the same objects.
  ComPtr<IClone> clone;
  ASSERT_EQ(a.Query<IClone>()->Clone(clone.put()), S_OK);
  EXPECT_TRUE(Equal(a.get(), clone.get()));
  ComPtr<IArray> mine;
  ComPtr<IArray> theirs;
  ASSERT_EQ(a->get_DestinationClassKeys(mine.put()), S_OK);
  ASSERT_EQ(clone.Query<IDERelationshipClassEx3>()->get_DestinationClassKeys(theirs.put()), S_OK);
  ComPtr<IUnknown> x;
  ComPtr<IUnknown> y;
  ASSERT_EQ(mine->get_Element(0, x.put()), S_OK);
  ASSERT_EQ(theirs->get_Element(0, y.put()), S_OK);
  // The clone compared equal although its key is another object, so keys are compared by content.
  // This is also why a clone can be edited without touching the original, unlike the keys shared
  // by the getter.
  EXPECT_FALSE(SameObject(x.get(), y.get()));
}

// Saves one element for three document versions and loads the results back. The attachment flag
// and the split policy are set beforehand because the formats treat them differently.
TEST_F(RelationshipClasses, SaveVersionsByDocumentAndLeaveTheSplitPolicyOut) {
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(rel->put_ForwardPathLabel(BString(u"owns").get()), S_OK);
  ASSERT_EQ(rel->put_IsAttachmentRelationship(VARIANT_TRUE), S_OK);
  ASSERT_EQ(rel->put_OriginClassKeys(ArrayOf({Key(u"ParcelID").get()}).get()), S_OK);
  ASSERT_EQ(rel->put_SplitPolicy(static_cast<taldRSP>(4)), S_OK);

  // Starts as a failure, so a save that never sets the answer cannot pass.
  HRESULT answer = E_FAIL;
  // For this version the class has no form at all: no bytes, S_FALSE, and the element stays marked
  // as changed, since nothing was kept of it.
  EXPECT_TRUE(Saved(rel.get(), taldMorvelVersion83, &answer).empty());
  EXPECT_EQ(answer, S_FALSE);
  EXPECT_EQ(rel.Query<IPersistStream>()->IsDirty(), S_OK);

  const std::vector<uint8_t> v5 = Saved(rel.get(), taldMorvelVersion92, &answer);
  ASSERT_EQ(answer, S_OK);
  // Must come first, as begin() + 4 below needs four bytes to be there.
  ASSERT_GE(v5.size(), 4u);
  // Two 16-bit numbers with the low byte first: 5 is the version of the class, 1 that of its base
  // part.
  EXPECT_EQ(std::vector<uint8_t>(v5.begin(), v5.begin() + 4), std::vector<uint8_t>({5, 0, 1, 0}));
  const std::vector<uint8_t> v6 = Saved(rel.get(), taldMorvelVersion10, &answer);
  ASSERT_EQ(answer, S_OK);
  EXPECT_EQ(v6[0], 6);
  // Version 6 adds only the attachment flag, a 16-bit TRUE, at the end.
  ASSERT_EQ(v6.size(), v5.size() + 2);
  EXPECT_EQ(std::vector<uint8_t>(v6.end() - 2, v6.end()), std::vector<uint8_t>({0xFF, 0xFF}));
  // A save that wrote the element clears the mark, unlike the first one above.
  EXPECT_EQ(rel.Query<IPersistStream>()->IsDirty(), S_FALSE);

  for (const auto* bytes : {&v5, &v6}) {
    auto loaded = Create<IDERelationshipClassEx3>(kRelationshipClass);
    ASSERT_EQ(LoadFrom(loaded.get(), *bytes), S_OK);
    BString label;
    VARIANT_BOOL attachment = VARIANT_FALSE;
    taldRSP policy{};
    ComPtr<IArray> keys;
    EXPECT_EQ(loaded->get_ForwardPathLabel(&label), S_OK);
    EXPECT_EQ(label, u"owns");
    EXPECT_EQ(loaded->get_IsAttachmentRelationship(&attachment), S_OK);
    // Compares the addresses of the two vectors, not their contents. The version 5 stream has no
    // attachment flag, so the loaded class keeps FALSE although TRUE was set before saving.
    EXPECT_EQ(attachment, bytes == &v6 ? VARIANT_TRUE : VARIANT_FALSE);
    EXPECT_EQ(loaded->get_SplitPolicy(&policy), S_OK);
    // The saved class had policy 4. No stream carries it, so after either load it is the default
    // again.
    EXPECT_EQ(policy, taldRSPUseDefault);
    ASSERT_EQ(loaded->get_OriginClassKeys(keys.put()), S_OK);
    EXPECT_EQ(CountOf(keys.get()), 1);
  }

  // Only the version byte differs from a stream that loads, so the refusal is due to the version
  // and not to the content.
  std::vector<uint8_t> newer = v6;
  newer[0] = 7;
  EXPECT_EQ(LoadFrom(Create<IUnknown>(kRelationshipClass).get(), newer), E_FAIL);
  // A stream cut short fails and leaves the mark as it was.
  auto cut = Create<IDERelationshipClassEx3>(kRelationshipClass);
  // Marks the element as changed first; otherwise the last check could not tell a kept mark from
  // one that was never set.
  ASSERT_EQ(cut->put_IsComposite(VARIANT_TRUE), S_OK);
  // One byte less leaves half of the attachment flag, the very last field, so the load fails only
  // after everything else was read.
  EXPECT_TRUE(FAILED(LoadFrom(cut.get(), std::vector<uint8_t>(v6.begin(), v6.end() - 1))));
  EXPECT_EQ(cut.Query<IPersistStream>()->IsDirty(), S_OK);
}

// Streams before version 5 hold the base part only as far as the dataset, and an attributed class's fields
// after its own members (always in version 4).
TEST_F(RelationshipClasses, LoadTheStreamsOfEarlierVersions) {
  using Bytes = std::vector<uint8_t>;
  const auto append = [](Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); };
  // Low byte first: 7 becomes 7, 0, 0, 0. The shifts are done on the unsigned value so that a
  // negative number gives its plain bytes.
  const auto i32 = [](int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return Bytes{uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  };
  // A VARIANT_BOOL takes two bytes, and TRUE is -1, so both are 0xFF.
  const auto flag = [](bool on) { return on ? Bytes{0xFF, 0xFF} : Bytes{0, 0}; };
  // The length counts characters, not bytes, and each character takes two bytes. "owns" is 4, 0,
  // 0, 0 and then eight bytes, twelve in all; an empty text is just four zero bytes.
  const auto text = [&](std::u16string_view t) {
    Bytes out = i32(static_cast<int32_t>(t.size()));
    for (char16_t c : t) append(out, {uint8_t(c), uint8_t(c >> 8)});
    return out;
  };
  // Sixteen bytes of identifier and four of length. The round brackets matter: with braces this
  // would be a vector of the two bytes 20 and 0.
  const Bytes none(20, 0);  // an object held as none: a null class identifier and a zero length

  // The stream carries no field names, so the order of these appends is the format. A field left
  // out or of the wrong size shifts all that follows, and the load goes wrong far from the cause.
  Bytes dataset{1, 0};           // the base part's own version
  append(dataset, flag(false));  // not empty
  for (const char16_t* t : {u"DERelationshipClass", u"Owns", u"C:\\city.gdb\\Owns"}) append(dataset, text(t));
  append(dataset, none);                                         // no children
  for (bool f : {false, false, true}) append(dataset, flag(f));  // expanded, metadata, full properties
  for (int i = 0; i < 3; ++i) append(dataset, none);             // names and metadata
  // The 7 is read back as the DSID below, which shows that the fields before it were taken at
  // their right sizes.
  for (int32_t v : {11, 7}) append(dataset, i32(v));             // dataset type, DSID
  for (bool f : {false, false}) append(dataset, flag(f));        // versioned, can version
  append(dataset, text(u""));
  append(dataset, flag(false));
  append(dataset, i32(0));
  append(dataset, flag(false));
  append(dataset, i32(0));

  // Builds what each version holds. Version 1 ends after the base part, version 2 adds the members
  // of the class, version 3 the rules, and version 4 writes the field collection whether or not
  // the class is attributed.
  const auto stream_of = [&](uint8_t version, bool attributed) {
    Bytes out{version, 0};
    append(out, dataset);
    if (version < 2) return out;
    append(out, none);  // the name lists, as none
    append(out, none);
    for (int32_t v : {1, 2}) append(out, i32(v));  // dual keys, class codes
    append(out, text(u"owns"));
    append(out, text(u"is owned by"));
    // The 2 is the cardinality that is checked after loading.
    for (int32_t v : {2, 3}) append(out, i32(v));  // one-to-many, backward
    // The middle flag is IsAttributed. In versions 2 and 3 the reader needs it to know whether a
    // field collection follows at the end.
    for (bool f : {false, attributed, false}) append(out, flag(f));
    append(out, i32(0));  // no keys either way
    append(out, i32(0));
    if (version >= 3) append(out, i32(0));              // no rules
    // Attributed version 3 has these 20 bytes and plain version 3 does not, while version 4 has
    // them either way. Reading them wrongly shows in the stream position checked below.
    if (version == 4 || attributed) append(out, none);  // no field collection
    return out;
  };

  struct Case {
    uint8_t version;
    bool attributed;
  };
  for (const Case& c : {Case{4, false}, Case{3, true}, Case{3, false}, Case{2, true}, Case{1, false}}) {
    // The cast is needed because a uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << "version " << int(c.version) << (c.attributed ? " attributed" : ""));
    const Bytes bytes = stream_of(c.version, c.attributed);
    auto stream = NewClientStream(bytes);
    auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
    ASSERT_EQ(rel.Query<IPersistStream>()->Load(stream.get()), S_OK);
    ULARGE_INTEGER at{};
    // Moving by zero from the current place only reports the position. It must equal the length: a
    // load that took too little or too much would make a host misread the next object in the same
    // stream.
    ASSERT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &at), S_OK);
    EXPECT_EQ(at.QuadPart, bytes.size());

    BString name;
    LONG dsid = 0;
    ASSERT_EQ(rel.Query<IDataElement>()->get_Name(&name), S_OK);
    EXPECT_EQ(name, u"Owns");
    ASSERT_EQ(rel.Query<IDEDataset>()->get_DSID(&dsid), S_OK);
    EXPECT_EQ(dsid, 7);
    BString label;
    taldRelCardinality cardinality{};
    VARIANT_BOOL attributed = VARIANT_FALSE;
    ASSERT_EQ(rel->get_BackwardPathLabel(&label), S_OK);
    ASSERT_EQ(rel->get_Cardinality(&cardinality), S_OK);
    ASSERT_EQ(rel->get_IsAttributed(&attributed), S_OK);
    // Version 1 has neither label nor cardinality, so the defaults stay: an empty text, and 1 for
    // one-to-one.
    EXPECT_EQ(label, c.version >= 2 ? u"is owned by" : u"");
    EXPECT_EQ(cardinality, c.version >= 2 ? 2 : 1);
    EXPECT_EQ(attributed, c.attributed ? VARIANT_TRUE : VARIANT_FALSE);
    // Lists held as none come back as lists that take names.
    EXPECT_EQ(rel->put_OriginClassNames(NamesOf({u"Parcels"}).get()), S_OK);
  }
}

// Goes through the three states that decide how much is written: nothing known, filled, and full
// properties retrieved. Each list also fixes the order of the elements.
TEST_F(RelationshipClasses, WriteTheirOwnElementsByWhatIsKnownOfThem) {
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The stub was made as a ClientXmlData, so the cast is exact. The pointer owns nothing and is
  // good only while data is held.
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(rel.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"DERelationshipClass");
  EXPECT_EQ(ElementsAfter(*doc, u"IndexesLoaded"), std::vector<std::u16string>({u"FieldGroups"}));

  // A filled element without its full properties writes the four plain ones.
  auto element = rel.Query<IDataElement>();
  // The catalog path is what makes the element count as filled. Before it was set, only
  // FieldGroups followed the base elements.
  ASSERT_EQ(element->put_CatalogPath(BString(u"C:\\city.gdb\\ParcelOwners").get()), S_OK);
  ASSERT_EQ(rel->put_Cardinality(static_cast<taldRelCardinality>(2)), S_OK);
  // Neither this 4 nor the cardinality 2 is a default, since both start at 1, so the values read
  // back below must come from the document.
  ASSERT_EQ(rel->put_Notification(static_cast<taldRelNotification>(4)), S_OK);
  ASSERT_EQ(rel->put_IsComposite(VARIANT_TRUE), S_OK);
  auto plain = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(rel.Query<IXMLSerialize>()->Serialize(plain.get()), S_OK);
  auto* plain_doc = static_cast<ClientXmlData*>(plain.get());
  EXPECT_EQ(
      ElementsAfter(*plain_doc, u"IndexesLoaded"),
      std::vector<std::u16string>({u"Cardinality", u"Notification", u"IsAttributed", u"IsComposite", u"FieldGroups"}));
  auto read = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(plain.get()), S_OK);
  taldRelCardinality cardinality{};
  taldRelNotification notification{};
  VARIANT_BOOL composite = VARIANT_FALSE;
  EXPECT_EQ(read->get_Cardinality(&cardinality), S_OK);
  EXPECT_EQ(read->get_Notification(&notification), S_OK);
  EXPECT_EQ(read->get_IsComposite(&composite), S_OK);
  EXPECT_EQ(std::vector<int>({cardinality, notification, composite}), std::vector<int>({2, 4, VARIANT_TRUE}));

  // With its full properties; one-to-many writes no destination keys, and the default policy is left out.
  ASSERT_EQ(element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  auto full = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(rel.Query<IXMLSerialize>()->Serialize(full.get()), S_OK);
  auto* full_doc = static_cast<ClientXmlData*>(full.get());
  EXPECT_EQ(ElementsAfter(*full_doc, u"IndexesLoaded"),
            std::vector<std::u16string>({u"Cardinality", u"Notification", u"IsAttributed", u"IsComposite",
                                         u"OriginClassNames", u"DestinationClassNames", u"KeyType", u"ClassKey",
                                         u"ForwardPathLabel", u"BackwardPathLabel", u"IsReflexive", u"OriginClassKeys",
                                         u"RelationshipRules", u"IsAttachmentRelationship", u"ChangeTracked",
                                         u"ReplicaTracked", u"FieldGroups"}));
  ASSERT_EQ(rel->put_SplitPolicy(static_cast<taldRSP>(3)), S_OK);
  auto with_policy = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(rel.Query<IXMLSerialize>()->Serialize(with_policy.get()), S_OK);
  const auto names = ElementsAfter(*static_cast<ClientXmlData*>(with_policy.get()), u"IndexesLoaded");
  // Guards the index below: with fewer than two names, size() - 2 would wrap round to a huge
  // number.
  ASSERT_GE(names.size(), 2u);
  // A policy other than the default is written second to last, so the elements before it keep
  // their places.
  EXPECT_EQ(names[names.size() - 2], u"SplitPolicy");
}

TEST_F(RelationshipClasses, LeaveOutNewerElementsInOlderDocuments) {
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(rel.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb\\R").get()), S_OK);
  ASSERT_EQ(rel.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  ASSERT_EQ(rel->put_SplitPolicy(static_cast<taldRSP>(5)), S_OK);
  // The same unchanged element is written twice, so any difference comes from the schema namespace
  // passed here.
  const std::u16string older = WrittenDocument(rel.get(), u"urn:varnholt:schema:9.2");
  const std::u16string current = WrittenDocument(rel.get(), u"");
  for (const char16_t* name : {u"IsAttachmentRelationship", u"ReplicaTracked", u"SplitPolicy"}) {
    // The names are plain ASCII, so cutting each char16_t to a char loses nothing.
    SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
    EXPECT_EQ(older.find(name), std::u16string::npos);
    EXPECT_NE(current.find(name), std::u16string::npos);
  }
  // This one belongs to the full properties as well. Finding it shows that the older document
  // holds them, and that the three names above are left out for their age alone.
  EXPECT_NE(older.find(u"IsReflexive"), std::u16string::npos);
}

// Takes one good document, changes a single element for each check, and looks at the result of
// reading it.
TEST_F(RelationshipClasses, RefuseDocumentsThatLackWhatTheyRequire) {
  auto source = Create<IDERelationshipClassEx3>(kRelationshipClass);
  ASSERT_EQ(source.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb\\R").get()), S_OK);
  ASSERT_EQ(source.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  auto written = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(source.Query<IXMLSerialize>()->Serialize(written.get()), S_OK);
  // A copy, so each read below starts from the elements as written and no edit leaks into the next
  // check.
  const std::vector<XmlElement> elements = static_cast<ClientXmlData*>(written.get())->elements;

  // Loads a new document stub, lets the caller edit it, and only then reads it into a new object.
  const auto read = [&](auto&& edit) {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    doc->elements = elements;
    edit(*doc);
    return Create<IXMLSerialize>(kRelationshipClass)->Deserialize(data.get());
  };
  const auto set = [](ClientXmlData& doc, const char16_t* name, Variant value) {
    for (XmlElement& element : doc.elements)
      if (element.name == name) element.value = std::move(value);
  };
  // The control: unedited, the document reads well, so a failure further down is due to its edit.
  EXPECT_EQ(read([](ClientXmlData&) {}), S_OK);
  EXPECT_EQ(read([&](ClientXmlData& doc) { set(doc, u"KeyType", Variant(u"taldRelKeyTypeTriple")); }), E_FAIL);
  EXPECT_EQ(read([&](ClientXmlData& doc) { set(doc, u"SplitPolicy", Variant(u"")); }), S_OK);
  // Attributed, the destination keys are required.
  EXPECT_EQ(read([&](ClientXmlData& doc) { set(doc, u"IsAttributed", Variant(true)); }), E_FAIL);
  // The default policy is left out of the written document, so the element has to be added here
  // rather than changed. An unknown policy text gives E_INVALIDARG, whereas an unknown key type
  // above gives E_FAIL.
  EXPECT_EQ(read([&](ClientXmlData& doc) {
              doc.elements.push_back({u"SplitPolicy", Variant(u"taldRSPNoSuchPolicy")});
            }),
            E_INVALIDARG);
}

// The same three states as in XML, each written to a new JSON object so that members of an earlier
// call cannot be found by mistake.
TEST_F(RelationshipClasses, WriteJsonByWhatIsKnownAndNeverReadIt) {
  constexpr GUID kJsonObject = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;
  auto rel = Create<IDERelationshipClassEx3>(kRelationshipClass);
  auto value = rel.Query<IGPValue>();
  const auto has = [](IJSONObjectEx* json, const char16_t* key) {
    VARIANT_BOOL found = VARIANT_FALSE;
    EXPECT_EQ(json->HasMember(BString(key).get(), &found), S_OK);
    return found == VARIANT_TRUE;
  };
  auto empty = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(value->SerializeJSONObject(nullptr, empty.get()), S_OK);
  EXPECT_FALSE(has(empty.get(), u"cardinality"));

  ASSERT_EQ(rel.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb\\R").get()), S_OK);
  auto plain = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(value->SerializeJSONObject(nullptr, plain.get()), S_OK);
  EXPECT_TRUE(has(plain.get(), u"cardinality"));
  // Filled but without full properties: the cardinality is there, the key type is not yet.
  EXPECT_FALSE(has(plain.get(), u"keyType"));

  ASSERT_EQ(rel.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  ASSERT_EQ(rel->put_OriginClassNames(NamesOf({u"Parcels"}).get()), S_OK);
  auto full = Create<IJSONObjectEx>(kJsonObject);
  // Goes through IJSONObjectSerialize while the other calls use IGPValue; both lead to the writing
  // of the same members.
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(rel.get())->SerializeJSONObject(nullptr, full.get()), S_OK);
  EXPECT_TRUE(has(full.get(), u"relationshipRules"));
  // The class is one-to-one and not attributed, so it has no destination keys to write, just as in
  // XML.
  EXPECT_FALSE(has(full.get(), u"destinationClassKeys"));
  EXPECT_FALSE(has(full.get(), u"splitPolicy"));
  ComPtr<IJSONArray> origins;
  VARIANT_BOOL found = VARIANT_FALSE;
  ASSERT_EQ(full->ReadArray(u"originClassNames"_bstr, origins.put(), &found), S_OK);
  // The found flag is not looked at, so it is the pointer that shows the member was there. It must
  // be checked before the next line uses it.
  ASSERT_TRUE(origins);
  ComPtr<IJSONObject> first;
  // Each name is an object of its own and not a bare string: the list reads as [{"name":
  // "Parcels"}].
  ASSERT_EQ(origins->ReadObject(0, first.put(), &found), S_OK);
  ASSERT_TRUE(first);
  BString name;
  EXPECT_EQ(first->ReadString(u"name"_bstr, &name, &found), S_OK);
  EXPECT_EQ(name, u"Parcels");

  ASSERT_EQ(rel->put_SplitPolicy(static_cast<taldRSP>(2)), S_OK);
  auto with_policy = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(value->SerializeJSONObject(nullptr, with_policy.get()), S_OK);
  BString policy;
  EXPECT_EQ(with_policy->ReadString(u"splitPolicy"_bstr, &policy, &found), S_OK);
  // Here the policy is written as the full name of its constant, and only once it is no longer the
  // default.
  EXPECT_EQ(policy, u"taldRSPPreserveOnLargest");
  // JSON goes one way only: even the object this class wrote itself is answered with E_NOTIMPL. A
  // host that has to read the class back needs the stream or the XML form.
  EXPECT_EQ(value->DeserializeJSONObject(nullptr, full.get()), E_NOTIMPL);
}

}  // namespace
}  // namespace tald::test
