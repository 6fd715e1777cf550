// GPFieldGroup as a host uses it: its name rule, the field list it copies in and out, comparison, cloning,
// description and its XML and JSON documents.
#include <gtest/gtest.h>

#include <initializer_list>

#include "client_documents.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Exercises GPFieldGroup through its setters, clone, describe, XML and JSON interfaces. List
// builds the string arrays that Group puts into a new field group, and FieldsOf reads them back as
// one joined text that a test can compare in a single line. Getters are often handed a variable
// preset to the opposite of the expected value, so that a getter which writes nothing is noticed.
ComPtr<IStringArray> List(std::initializer_list<const char16_t*> texts) {
  auto list = Create<IStringArray>(CLSID_Names);
  for (const char16_t* text : texts) list->Add(BString(text).get());
  return list;
}

// The order of the texts shows in the result, and an empty list gives an empty string. Names with
// a comma in them would blur the borders, so the tests use none.
std::u16string Texts(IStringArray* list) {
  std::u16string joined;
  LONG count = 0;
  list->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    BString text;
    list->get_Element(i, &text);
    joined += (i ? u"," : u"") + text.str();
  }
  return joined;
}

// The name must not be empty, since put_Name refuses that and the EXPECT would fail. A group that
// couldn't be created is returned as null before any setter is called on it.
ComPtr<IGPFieldGroup2> Group(const char16_t* name, std::initializer_list<const char16_t*> fields,
                             VARIANT_BOOL restrictive = VARIANT_TRUE) {
  auto group = Create<IGPFieldGroup2>(CLSID_GPFieldGroup);
  EXPECT_TRUE(group);
  if (!group) return group;
  EXPECT_EQ(group->put_Name(BString(name).get()), S_OK);
  EXPECT_EQ(group->put_FieldNames(List(fields).get()), S_OK);
  EXPECT_EQ(group->put_IsEditingRestrictive(restrictive), S_OK);
  return group;
}

std::u16string FieldsOf(IGPFieldGroup* group) {
  ComPtr<IStringArray> fields;
  EXPECT_EQ(group->get_FieldNames(fields.put()), S_OK);
  return fields ? Texts(fields.get()) : u"<none>";
}

// TEST_F derives a class from this one for each test, so the protected members of DocumentClient
// can be used in the test bodies.
class FieldGroup : public ::testing::Test, protected DocumentClient {};

TEST_F(FieldGroup, NeedsANameAndCopiesItsFieldsInAndOut) {
  auto group = Create<IGPFieldGroup2>(CLSID_GPFieldGroup);
  ASSERT_TRUE(group);
  VARIANT_BOOL restrictive = VARIANT_FALSE;
  EXPECT_EQ(group->get_IsEditingRestrictive(&restrictive), S_OK);
  EXPECT_EQ(restrictive, VARIANT_TRUE);
  // A new group has an empty list, not a missing one.
  EXPECT_EQ(FieldsOf(group.get()), u"");

  EXPECT_EQ(group->put_Name(BString(u"Pipes").get()), S_OK);
  // Both refusals must leave the earlier name, "Pipes", in place.
  EXPECT_EQ(group->put_Name(BString(u"").get()), E_INVALIDARG);
  EXPECT_EQ(group->put_Name(nullptr), E_INVALIDARG);
  BString name;
  EXPECT_EQ(group->get_Name(&name), S_OK);
  EXPECT_EQ(name.view(), u"Pipes");

  auto given = List({u"Diameter", u"Material"});
  EXPECT_EQ(group->put_FieldNames(given.get()), S_OK);
  // Changes the array that was put in, and then empties the one that was handed out. The group
  // still has both its fields afterwards, so it shares neither array with its callers.
  given->Add(BString(u"Later").get());
  ComPtr<IStringArray> handed;
  ASSERT_EQ(group->get_FieldNames(handed.put()), S_OK);
  handed->RemoveAll();
  EXPECT_EQ(FieldsOf(group.get()), u"Diameter,Material");
  EXPECT_EQ(group->put_FieldNames(nullptr), E_INVALIDARG);
  EXPECT_EQ(group->get_FieldNames(nullptr), E_POINTER);
  EXPECT_EQ(group->get_Name(nullptr), E_POINTER);
}

TEST_F(FieldGroup, ComparesNamesWithoutCaseAndClonesWhole) {
  auto group = Group(u"Pipes", {u"Diameter", u"Material"});
  EXPECT_TRUE(Equal(group.get(), Group(u"PIPES", {u"diameter", u"MATERIAL"}).get()));
  EXPECT_FALSE(Equal(group.get(), Group(u"Pipes", {u"Diameter"}).get()));
  // The order of the fields counts, though the case of their names doesn't.
  EXPECT_FALSE(Equal(group.get(), Group(u"Pipes", {u"Material", u"Diameter"}).get()));
  EXPECT_FALSE(Equal(group.get(), Group(u"Pipes", {u"Diameter", u"Material"}, VARIANT_FALSE).get()));
  EXPECT_FALSE(Equal(group.get(), Group(u"Valves", {u"Diameter", u"Material"}).get()));

  auto clone = group.Query<IClone>();
  ComPtr<IClone> copy;
  ASSERT_EQ(clone->Clone(copy.put()), S_OK);
  EXPECT_TRUE(Equal(group.get(), copy.get()));
  VARIANT_BOOL identical = VARIANT_TRUE;
  // Identity is about being the same object, so an equal clone isn't identical. The result follows
  // the flag: S_FALSE with false, S_OK with true.
  EXPECT_EQ(clone->IsIdentical(copy.get(), &identical), S_FALSE);
  EXPECT_EQ(identical, VARIANT_FALSE);
  EXPECT_EQ(clone->IsIdentical(clone.get(), &identical), S_OK);
  EXPECT_EQ(identical, VARIANT_TRUE);

  // A source of another kind is refused and changes nothing.
  auto sequence = Create<IClone>(CLSID_GPSequence);
  EXPECT_EQ(clone->Assign(sequence.get()), E_INVALIDARG);
  EXPECT_EQ(clone->Assign(nullptr), E_POINTER);
  // Assigning a group to itself must keep the fields. An Assign that emptied the target before
  // reading the source would lose them here.
  EXPECT_EQ(clone->Assign(clone.get()), S_OK);
  EXPECT_EQ(FieldsOf(group.get()), u"Diameter,Material");
  VARIANT_BOOL equal = VARIANT_TRUE;
  // An object of another kind is an ordinary "not equal" for IsEqual, while Assign treats it as an
  // error. Null is an error for both.
  EXPECT_EQ(clone->IsEqual(sequence.get(), &equal), S_FALSE);
  EXPECT_EQ(equal, VARIANT_FALSE);
  EXPECT_EQ(clone->IsEqual(nullptr, &equal), E_POINTER);
}

TEST_F(FieldGroup, DescribesByItsJsonKeys) {
  auto describe = Group(u"Pipes", {u"Diameter"}).Query<IGPDescribe>();
  Variant value;
  // Property names match in any case, as "NAME" and "FieldNames" show for the keys "name" and
  // "fieldNames".
  EXPECT_EQ(describe->Describe(BString(u"NAME").get(), value.Out()), S_OK);
  EXPECT_EQ(value, Variant(u"Pipes"));
  EXPECT_EQ(describe->Describe(BString(u"isEditingRestrictive").get(), value.Out()), S_OK);
  EXPECT_EQ(value, Variant(true));
  EXPECT_EQ(describe->Describe(BString(u"FieldNames").get(), value.Out()), S_OK);
  ASSERT_EQ(value.type(), VT_UNKNOWN);
  EXPECT_EQ(Texts(QueryOf<IStringArray>(value.get().punkVal).get()), u"Diameter");
  Variant untouched(int32_t{3});
  // "fields" is the element's name in XML, not a JSON key, so it is unknown here. The result is
  // S_FALSE and the caller's variant keeps its 3.
  EXPECT_EQ(describe->Describe(BString(u"fields").get(), untouched.ptr()), S_FALSE);
  EXPECT_EQ(untouched, Variant(int32_t{3}));
  EXPECT_EQ(describe->Describe(BString(u"name").get(), nullptr), E_POINTER);
}

TEST_F(FieldGroup, XmlDocumentAndAGroupLeftWithoutFields) {
  auto group = Group(u"Pipes", {u"Diameter", u"Material"}, VARIANT_FALSE);
  // The flag is false in this group, which differs from a new group's true, so the trip through
  // XML has to carry it to come back equal.
  const std::u16string text = Xml(group.get());
  EXPECT_EQ(text, std::u16string(u"<FieldGroup xsi:type=\"FieldGroup\"") + kRoot +
                      u"><Name>Pipes</Name><Fields xsi:type=\"Names\"><Name>Diameter</Name><Name>Material</Name>"
                      u"</Fields><IsEditingRestrictive>false</IsEditingRestrictive></FieldGroup>");
  auto back = FromXml<IGPFieldGroup2>(text, u"FieldGroup");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Equal(group.get(), back.get()));

  // The readers take an empty name; a document without "Fields" leaves no list.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(data.get())->elements = {{u"Name", Variant(u"")}};
  // The group held two fields before this call. Reading a document without them drops the list
  // instead of keeping it.
  ASSERT_EQ(group.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  BString name(u"x");
  group->get_Name(&name);
  EXPECT_EQ(name.view(), u"");
  ComPtr<IStringArray> fields;
  EXPECT_EQ(group->get_FieldNames(fields.put()), E_POINTER);
  // The list is missing now, not empty, and the setter can't bring it back: it fails just as the
  // getter does.
  EXPECT_EQ(group->put_FieldNames(List({u"a"}).get()), E_POINTER);
  VARIANT_BOOL restrictive = VARIANT_TRUE;
  group->get_IsEditingRestrictive(&restrictive);
  EXPECT_EQ(restrictive, VARIANT_FALSE);  // absent: kept
}

TEST_F(FieldGroup, JsonDocument) {
  auto group = Group(u"Pipes", {u"Diameter", u"Material"});
  EXPECT_EQ(
      Json(group.get()),
      u"{\"name\":\"Pipes\",\"fieldNames\":{\"names\":[\"Diameter\",\"Material\"]},\"isEditingRestrictive\":true}");
  // Name, fields and flag all differ from what the documents below bring, so each change or
  // omission can be seen.
  auto reader = Group(u"Old", {u"Kept"}, VARIANT_FALSE);
  EXPECT_EQ(FromJson(reader.get(), u"{\"fieldNames\":{\"names\":[\"A\",\"B\"]},\"isEditingRestrictive\":true}"), S_OK);
  BString name(u"x");
  reader->get_Name(&name);
  EXPECT_EQ(name.view(), u"");  // a missing name empties it
  EXPECT_EQ(FieldsOf(reader.get()), u"A,B");
  EXPECT_EQ(FromJson(reader.get(), u"{\"name\":\"N\"}"), S_OK);
  EXPECT_EQ(FieldsOf(reader.get()), u"A,B");  // no member: the list stays
  // A number where the name should be a text fails the reading. The false that follows in the same
  // document must not be applied, so the flag stays true from the first reading.
  EXPECT_EQ(FromJson(reader.get(), u"{\"name\":7,\"isEditingRestrictive\":false}"), DISP_E_TYPEMISMATCH);
  VARIANT_BOOL restrictive = VARIANT_FALSE;
  reader->get_IsEditingRestrictive(&restrictive);
  EXPECT_EQ(restrictive, VARIANT_TRUE);  // the reading stopped at the name
}

}  // namespace
}  // namespace tald::test
