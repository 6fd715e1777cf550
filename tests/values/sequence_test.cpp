// GPSequence as a host uses it: properties, comparison, cloning, description and its XML elements.
#include <gtest/gtest.h>

#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Drives a sequence object through its COM interfaces alone, so the tests see what a host sees.
// One helper builds objects with all five properties set, another compares two of them through
// IClone, and the assign and read tests judge the resulting state by that comparison. The XML
// tests run against an in-memory element list that can be inspected, filled by hand or told to
// fail.
constexpr GUID kSequence = "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid;

// Takes all five values so that two calls with the same arguments give equal objects. A gtest
// ASSERT needs a function returning void, so a failed creation is recorded with EXPECT and the
// null pointer returned before the puts would go through it.
ComPtr<IGPSequence> Sequence(const char16_t* name, const char16_t* rule, LONG start, LONG current, LONG step) {
  ComPtr<IGPSequence> s = Create<IGPSequence>(kSequence);
  EXPECT_TRUE(s);
  if (!s) return s;
  EXPECT_EQ(s->put_Name(BString(name).get()), S_OK);
  EXPECT_EQ(s->put_RuleName(BString(rule).get()), S_OK);
  EXPECT_EQ(s->put_StartValue(start), S_OK);
  EXPECT_EQ(s->put_CurrentValue(current), S_OK);
  EXPECT_EQ(s->put_IncrementValue(step), S_OK);
  return s;
}

// Checks both forms of the answer against each other: true must come with S_OK and false with
// S_FALSE. An error code that leaves the flag false is reported too, because it isn't S_FALSE.
bool Equal(const ComPtr<IGPSequence>& a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  const HRESULT hr = a.Query<IClone>()->IsEqual(QueryOf<IClone>(b).get(), &equal);
  EXPECT_EQ(hr, equal ? S_OK : S_FALSE);
  return equal == VARIANT_TRUE;
}

TEST(Sequence, StartsEmptyAndRefusesNullOuts) {
  ComPtr<IGPSequence> s = Create<IGPSequence>(kSequence);
  ASSERT_TRUE(s);
  // Holds a text beforehand, so the empty name below must have been written by the getter.
  BString name(u"x");
  LONG value = 0;
  EXPECT_EQ(s->get_Name(&name), S_OK);
  EXPECT_EQ(name.view(), u"");
  EXPECT_EQ(s->get_StartValue(&value), S_OK);
  // Numbers that were never set read as -1, not 0.
  EXPECT_EQ(value, -1);
  EXPECT_EQ(s->get_IncrementValue(&value), S_OK);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(s->get_RuleName(nullptr), E_POINTER);
  EXPECT_EQ(s->get_CurrentValue(nullptr), E_POINTER);
  EXPECT_EQ(s->put_Name(nullptr), S_OK);  // a null text is the empty text
}

TEST(Sequence, ComparesNamesWithoutCaseAndNumbersExactly) {
  auto base = Sequence(u"Ids", u"NextId", 1, 5, 2);
  EXPECT_TRUE(Equal(base, Sequence(u"IDS", u"nextid", 1, 5, 2).get()));
  EXPECT_TRUE(Equal(base, Sequence(u"ids", u"NEXTID", 1, 5, 2).get()));
  // From here a single property differs from the base at a time: start 0 for 1, current 6 for 5,
  // step 3 for 2, then a longer name.
  EXPECT_FALSE(Equal(base, Sequence(u"Ids", u"NextId", 0, 5, 2).get()));
  EXPECT_FALSE(Equal(base, Sequence(u"Ids", u"NextId", 1, 6, 2).get()));
  EXPECT_FALSE(Equal(base, Sequence(u"Ids", u"NextId", 1, 5, 3).get()));
  EXPECT_FALSE(Equal(base, Sequence(u"Ids2", u"NextId", 1, 5, 2).get()));

  ComPtr<IClone> clone;
  ASSERT_EQ(base.Query<IClone>()->Clone(clone.put()), S_OK);
  EXPECT_TRUE(Equal(base, clone.get()));
  VARIANT_BOOL identical = VARIANT_TRUE;
  // Equality looks at values, identity at the object: a fresh clone is equal to its source but not
  // identical to it.
  EXPECT_EQ(base.Query<IClone>()->IsIdentical(clone.get(), &identical), S_FALSE);
  EXPECT_EQ(identical, VARIANT_FALSE);
  EXPECT_EQ(base.Query<IClone>()->Clone(nullptr), E_POINTER);
}

// Another class's object is no source and not equal.
class ForeignClone : public Stub<IClone> {
 public:
  // All four methods refuse, so a target that handed the work to the foreign object would bring
  // back E_NOTIMPL instead of the answers expected below.
  HRESULT STDMETHODCALLTYPE Clone(IClone**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Assign(IClone*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsEqual(IClone*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone*, VARIANT_BOOL*) override { return E_NOTIMPL; }
};

TEST(Sequence, AssignsOnlyFromSequences) {
  auto target = Sequence(u"a", u"r", 1, 2, 3);
  auto clone = target.Query<IClone>();
  auto foreign = MakeStub<ForeignClone, IClone>();
  EXPECT_EQ(clone->Assign(foreign.get()), E_INVALIDARG);
  EXPECT_EQ(clone->Assign(nullptr), E_POINTER);
  // Neither refused assign may have touched the target.
  EXPECT_TRUE(Equal(target, Sequence(u"a", u"r", 1, 2, 3).get()));
  VARIANT_BOOL equal = VARIANT_TRUE;
  // Comparing with a foreign object is a valid question answered with false, while assigning from
  // one is an error. Null is E_POINTER for both.
  EXPECT_EQ(clone->IsEqual(foreign.get(), &equal), S_FALSE);
  EXPECT_EQ(equal, VARIANT_FALSE);
  EXPECT_EQ(clone->IsEqual(nullptr, &equal), E_POINTER);

  EXPECT_EQ(clone->Assign(Sequence(u"b", u"s", 4, 5, 6).Query<IClone>().get()), S_OK);
  EXPECT_TRUE(Equal(target, Sequence(u"b", u"s", 4, 5, 6).get()));
  // Assigning from itself must keep the values; clearing the target before copying would lose
  // them.
  EXPECT_EQ(clone->Assign(clone.get()), S_OK);
  EXPECT_TRUE(Equal(target, Sequence(u"b", u"s", 4, 5, 6).get()));
}

TEST(Sequence, DescribesWhatItsJsonCarries) {
  auto describe = Sequence(u"Ids", u"NextId", 1, 5, 2).Query<IGPDescribe>();
  ASSERT_TRUE(describe);
  Variant value;
  // Keys match without regard to case.
  EXPECT_EQ(describe->Describe(BString(u"NAME").get(), &value), S_OK);
  EXPECT_EQ(value, Variant(u"Ids"));
  EXPECT_EQ(describe->Describe(BString(u"currentValueSequence").get(), &value), S_OK);
  // The type is checked first because lVal is a member of a union and means something only for
  // VT_I4.
  EXPECT_EQ(value.type(), VT_I4);
  EXPECT_EQ(value.get().lVal, 5);
  EXPECT_EQ(describe->Describe(BString(u"IncrementValueSequence").get(), &value), S_OK);
  EXPECT_EQ(value.get().lVal, 2);
  Variant untouched(int32_t{7});
  // The key for a number carries the suffix "Sequence", so the bare property name is unknown here.
  // An unknown key answers S_FALSE and leaves the caller's 7 alone.
  EXPECT_EQ(describe->Describe(BString(u"startValue").get(), untouched.ptr()), S_FALSE);
  EXPECT_EQ(describe->Describe(BString(u"ruleName").get(), untouched.ptr()), S_FALSE);
  EXPECT_EQ(untouched.get().lVal, 7);
  EXPECT_EQ(describe->Describe(BString(u"name").get(), nullptr), E_POINTER);
}

TEST(Sequence, WritesItsFiveElementsInOrder) {
  auto xml = Sequence(u"Ids", u"", 1, 5, 2).Query<IXMLSerialize>();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(xml->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"Sequence");
  EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<XmlElement> expected = {
      {u"Name", Variant(u"Ids")},          {u"RuleName", Variant(u"")},
      {u"StartValue", Variant(int32_t{1})}, {u"CurrentValue", Variant(int32_t{5})},
      {u"IncrementValue", Variant(int32_t{2})},
  };
  // Has to stop the test on a mismatch, since the loop indexes both lists by the expected size.
  ASSERT_EQ(doc->elements.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(doc->elements[i].name, expected[i].name);
    EXPECT_EQ(doc->elements[i].value.type(), expected[i].value.type()) << i;
    EXPECT_EQ(doc->elements[i].value, expected[i].value) << i;
  }

  // A failed add is the answer.
  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(xml->Serialize(failing.get()), E_OUTOFMEMORY);
}

TEST(Sequence, ReadsWhatIsThereAndKeepsTheRest) {
  auto s = Sequence(u"Old", u"OldRule", 1, 5, 2);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  // The elements stand in another order than the one written and three are absent. Name and
  // CurrentValue become "New" and 9, while "OldRule", 1 and 2 stay.
  doc->elements = {{u"CurrentValue", Variant(int32_t{9})}, {u"Name", Variant(u"New")}};
  ASSERT_EQ(s.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_TRUE(Equal(s, Sequence(u"New", u"OldRule", 1, 9, 2).get()));

  // A value of the wrong kind fails the read; what came before it stays.
  doc->elements = {{u"Name", Variant(u"Newer")}, {u"StartValue", Variant(u"one")}};
  EXPECT_EQ(s.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  EXPECT_TRUE(Equal(s, Sequence(u"Newer", u"OldRule", 1, 9, 2).get()));
}

}  // namespace
}  // namespace tald::test
