// GPAttributeRule as a host uses it: the release it needs, its event flags and lists, the one-way
// comparison, cloning, description and its XML and JSON documents.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "client_documents.h"
#include "client_xml.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Both codes have the failure bit set and carry facility 4, the interface-defined range, so their
// meaning comes from the interface that returns them. The first is expected when a document has no
// triggering events, the second when an event or type name is not recognised.
constexpr HRESULT kXmlElementMissing = static_cast<HRESULT>(0x80042102);
constexpr HRESULT kTextUnknown = static_cast<HRESULT>(0x80043701);
// A DATE counts days, so the quarter is six hours. It has an exact binary form, which lets the
// tests compare the value after a round trip without a tolerance.
constexpr DATE kCreated = 45000.25;  // 2023-03-15T06:00:00

// An empty initializer gives a list with no elements, not a null pointer. Results of Add are not
// checked here, so a failed Add shows up only as a shorter list in a later comparison.
ComPtr<IStringArray> List(std::initializer_list<const char16_t*> texts) {
  auto list = Create<IStringArray>(CLSID_StringList);
  for (const char16_t* text : texts) list->Add(BString(text).get());
  return list;
}

std::u16string Texts(IStringArray* list) {
  std::u16string joined;
  LONG count = 0;
  if (!list || FAILED(list->get_Count(&count))) return u"<none>";
  for (LONG i = 0; i < count; ++i) {
    BString text;
    list->get_Element(i, &text);
    joined += (i ? u"," : u"") + text.str();
  }
  return joined;
}

ComPtr<IGPAttributeRule2> NewRule() { return Create<IGPAttributeRule2>(CLSID_GPAttributeRule); }

// Which of insert, update and delete trigger the rule, as "IUD" with dashes for the others.
std::u16string Events(IGPAttributeRule* rule) {
  // The loop order fixes the position of each letter, so insert with delete reads "I-D" whatever
  // order they were set in. The getter must succeed for all three events, or the expectation
  // inside the loop fails.
  std::u16string flags;
  for (const auto& [event, letter] :
       {std::pair{taldARTEInsert, u'I'}, std::pair{taldARTEUpdate, u'U'}, std::pair{taldARTEDelete, u'D'}}) {
    VARIANT_BOOL set = VARIANT_FALSE;
    EXPECT_EQ(rule->get_TriggeringEvent(event, &set), S_OK);
    flags += set ? letter : u'-';
  }
  return flags;
}

// Asking is not a neutral read: the getter stores the raised release in the rule. A test that
// needs the stored release untouched must use Supported or the XML document instead.
taldGeodatabaseVersion Required(IGPAttributeRule* rule) {
  taldGeodatabaseVersion release = taldGDB10_0;
  EXPECT_EQ(rule->get_RequiredGeodatabaseClientVersion(&release), S_OK);
  return release;
}

// Compares against the release the rule has stored and does not raise it, so two calls around a
// release can pin the stored value without changing the rule.
bool Supported(IGPAttributeRule* rule, taldGeodatabaseVersion release) {
  VARIANT_BOOL supported = VARIANT_FALSE;
  EXPECT_EQ(rule->IsSupportedByClientVersion(release, &supported), S_OK);
  return supported == VARIANT_TRUE;
}

// A constraint on a field, so that its release is not raised by a read.
ComPtr<IGPAttributeRule2> Constraint(const char16_t* tags, std::initializer_list<const char16_t*> fields) {
  // The type and field name keep the required release at 12.1. Adding an alternate script later
  // still raises it to 12.3 when the getter is asked.
  auto rule = NewRule();
  rule->put_Type(taldARTConstraint);
  rule->put_FieldName(BString(u"Status").get());
  rule->put_Tags(BString(tags).get());
  rule->putref_TriggeringFields(List(fields).get());
  return rule;
}

// GoogleTest builds a new fixture object for each test, so what one test changes in the members of
// its DocumentClient base does not reach the next.
class AttributeRule : public ::testing::Test, protected DocumentClient {};

// Follows one rule through its defaults and then its getters. The order of the calls is part of
// the test, because a getter can change what the following calls see.
TEST_F(AttributeRule, TheReleaseGetterRaisesWhatTheRuleNeeds) {
  auto rule = NewRule();
  ASSERT_TRUE(rule);
  LONG id = 0;
  EXPECT_EQ(rule->get_ID(&id), S_OK);
  EXPECT_EQ(id, -1);
  VARIANT_BOOL enabled = VARIANT_FALSE;
  EXPECT_EQ(rule->get_IsEnabled(&enabled), S_OK);
  EXPECT_EQ(enabled, VARIANT_TRUE);
  EXPECT_EQ(Events(rule.get()), u"---");

  // A calculation without a field needs 12.7, and keeps needing it once asked.
  EXPECT_TRUE(Supported(rule.get(), taldGDB12_1));
  // A new rule is a calculation without a field, so this call returns 12.7 and stores it. The same
  // question about 12.1 was answered yes just before and is answered no just after, with nothing
  // else called in between.
  EXPECT_EQ(Required(rule.get()), taldGDB12_7);
  EXPECT_FALSE(Supported(rule.get(), taldGDB12_1));
  // Naming a field removes the reason for 12.7, but the stored release is not lowered again:
  // raising goes one way.
  rule->put_FieldName(BString(u"Total").get());
  EXPECT_EQ(Required(rule.get()), taldGDB12_7);

  // A constraint needs no field to stay at 12.1. The alternate script then lifts it to 12.3, and
  // the second read sees that although the first had already settled on 12.1.
  auto constraint = NewRule();
  constraint->put_Type(taldARTConstraint);
  EXPECT_EQ(Required(constraint.get()), taldGDB12_1);
  constraint->put_AlternateScriptExpression(BString(u"return 1;").get());
  EXPECT_EQ(Required(constraint.get()), taldGDB12_3);

  // The largest category reads as "none" from then on; only three events exist.
  rule->put_Category(2147483647);
  LONG category = 0;
  EXPECT_EQ(rule->get_Category(&category), S_OK);
  EXPECT_EQ(category, -1);
  // The second read shows that -1 is a steady result and not a one-time conversion.
  EXPECT_EQ(rule->get_Category(&category), S_OK);
  EXPECT_EQ(category, -1);
  VARIANT_BOOL set = VARIANT_FALSE;
  // The values 3 and -1 lie just outside the event range at its two ends, and both the setter and
  // the getter refuse them.
  EXPECT_EQ(rule->put_TriggeringEvent(static_cast<taldAttributeRuleTriggeringEvent>(3), VARIANT_TRUE), E_INVALIDARG);
  EXPECT_EQ(rule->get_TriggeringEvent(static_cast<taldAttributeRuleTriggeringEvent>(-1), &set), E_INVALIDARG);
  EXPECT_EQ(rule->Reserved3(), E_NOTIMPL);
  EXPECT_EQ(rule->Reserved9(), E_NOTIMPL);
}

// The document of a calculation without a field that fires on insert for "Status", by its category and the
// release it carries.
std::u16string CalculationXml(const char16_t* category, const char16_t* release) {
  // Unset numbers appear as -1 and unset texts as empty elements, while the null check parameters
  // are written as nil. There is no CreationTime element because these rules have no date. The
  // whole text is compared, so a change in the order of elements breaks the tests that use it.
  return std::u16string(u"<AttributeRule xsi:type=\"AttributeRule\"") + kRoot +
         u"><ID>-1</ID><Name/><Type>taldARTCalculation</Type><EvaluationOrder>-1</EvaluationOrder><FieldName/>"
         u"<SubtypeCode>-1</SubtypeCode><Description/><ErrorNumber>-1</ErrorNumber><ErrorMessage/>"
         u"<UserEditable>false</UserEditable><IsEnabled>true</IsEnabled>"
         u"<ReferencesExternalService>false</ReferencesExternalService>"
         u"<ExcludeFromClientEvaluation>false</ExcludeFromClientEvaluation><ScriptExpression/>"
         u"<TriggeringEvents xsi:type=\"ArrayOfString\"><String>taldARTEInsert</String></TriggeringEvents>"
         u"<CheckParameters xsi:nil=\"true\"/><Category>" +
         category + u"</Category><Severity>-1</Severity><Tags/><Batch>false</Batch><RequiredGeodatabaseClientVersion>" +
         release +
         u"</RequiredGeodatabaseClientVersion><TriggeringFields xsi:type=\"ArrayOfString\"><String>Status</String>"
         u"</TriggeringFields></AttributeRule>";
}

// Uses setters only, so the rule keeps its stored 12.1 and its category exactly as given until
// something reads them. With no field name, the first release read will raise it to 12.7. Calling
// a getter here would spoil the comparisons that rely on this.
ComPtr<IGPAttributeRule2> Calculation(LONG category) {
  auto rule = NewRule();
  rule->put_TriggeringEvent(taldARTEInsert, VARIANT_TRUE);
  rule->putref_CheckParameters(nullptr);
  rule->putref_TriggeringFields(List({u"Status"}).get());
  rule->put_Category(category);
  return rule;
}

// A comparison reads the other rule through its gets, which raise its release and settle its category, and
// takes this rule as it is stored, leaving it so.
TEST_F(AttributeRule, ComparesTheOthersRaisedReleaseWithItsOwnStoredOne) {
  // In Equal the first argument is this rule and the second is the other, which is read through
  // its getters. Swapping the arguments therefore changes both the answer and which rule is
  // altered.
  auto rule = Calculation(-1);
  auto other = Calculation(-1);
  EXPECT_FALSE(Equal(rule.get(), other.get()));  // 12.1 here against the other's 12.7
  // Writing XML does not raise the release, so it shows the state each rule was left in: this one
  // still at 12.1, the other moved to 12.7.
  EXPECT_EQ(Xml(rule.get()), CalculationXml(u"-1", u"12.1"));
  EXPECT_EQ(Xml(other.get()), CalculationXml(u"-1", u"12.7"));
  // With the roles reversed, the stored 12.7 of the first meets the raised 12.7 of the second. The
  // two are equal, and the rule that had stayed at 12.1 is now raised as well.
  EXPECT_TRUE(Equal(other.get(), rule.get()));
  EXPECT_EQ(Xml(rule.get()), CalculationXml(u"-1", u"12.7"));

  // The largest category is "none" once the other's get has read it; this rule's stays as it was put.
  rule = Calculation(2147483647);
  other = Calculation(2147483647);
  // Both releases are put at 12.7 beforehand, so they cannot cause a difference and the category
  // alone decides: 2147483647 here against -1 read from the other.
  rule->put_RequiredGeodatabaseClientVersion(taldGDB12_7);
  other->put_RequiredGeodatabaseClientVersion(taldGDB12_7);
  EXPECT_FALSE(Equal(rule.get(), other.get()));
  EXPECT_EQ(Xml(rule.get()), CalculationXml(u"2147483647", u"12.7"));
  EXPECT_EQ(Xml(other.get()), CalculationXml(u"-1", u"12.7"));
  // The other already holds -1 from the previous read, and reading this rule now turns its
  // category into -1 too, so the reversed comparison succeeds.
  EXPECT_TRUE(Equal(other.get(), rule.get()));

  // A rule compared with itself is its own other: its gets settle it first, and it equals itself.
  auto self = Calculation(2147483647);
  EXPECT_TRUE(Equal(self.get(), self.get()));
  EXPECT_EQ(Xml(self.get()), CalculationXml(u"-1", u"12.7"));

  // A copy is made through the source's gets, so both hold the raised release and equal each other.
  auto source = Calculation(-1);
  ComPtr<IClone> copy;
  ASSERT_EQ(source.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_TRUE(Equal(source.get(), copy.get()));
  EXPECT_TRUE(Equal(copy.get(), source.get()));
  auto copied = QueryOf<IGPAttributeRule>(copy.get());
  EXPECT_FALSE(Supported(copied.get(), taldGDB12_5));  // the stored release, unraised
  EXPECT_TRUE(Supported(copied.get(), taldGDB12_7));
  // The document carries the source's raised 12.7, so the rule read from it stores 12.7 as well
  // and can be compared as the first argument without any earlier getter call.
  auto read = FromXml<IGPAttributeRule2>(Xml(source.get()), u"AttributeRule");
  ASSERT_TRUE(read);
  EXPECT_TRUE(Equal(read.get(), source.get()));
}

// The two setters treat ownership differently: the field list is kept by reference, while the
// parameters are copied when they are put.
TEST_F(AttributeRule, HoldsTheFieldListItIsGivenAndACopyOfItsParameters) {
  auto rule = NewRule();
  auto fields = List({u"A"});
  EXPECT_EQ(rule->putref_TriggeringFields(fields.get()), S_OK);
  // The list is changed after it was handed over, and the rule sees the new element. A caller that
  // reuses its list therefore changes the rule.
  fields->Add(BString(u"B").get());
  ComPtr<IStringArray> copy;
  ASSERT_EQ(rule->get_TriggeringFields(copy.put()), S_OK);
  EXPECT_EQ(Texts(copy.get()), u"A,B");
  // The getter hands out a separate copy, so emptying it leaves the rule's own list at "A,B".
  copy->RemoveAll();
  ASSERT_EQ(rule->get_TriggeringFields(copy.put()), S_OK);
  EXPECT_EQ(Texts(copy.get()), u"A,B");

  auto parameters = Create<IPropertySet>(CLSID_PropertySet);
  parameters->SetProperty(BString(u"tolerance").get(), Variant(0.5).get());
  EXPECT_EQ(rule->putref_CheckParameters(parameters.get()), S_OK);
  // This property is added after the put, so the rule's copy does not have it and the count stays
  // at 1.
  parameters->SetProperty(BString(u"later").get(), Variant(1.0).get());
  ComPtr<IPropertySet> held;
  ASSERT_EQ(rule->get_CheckParameters(held.put()), S_OK);
  LONG count = 0;
  held->get_Count(&count);
  EXPECT_EQ(count, 1);
  // Null is a valid value that removes the parameters. The getter then still returns S_OK, with a
  // null pointer, so a caller must test the pointer and not only the result.
  EXPECT_EQ(rule->putref_CheckParameters(nullptr), S_OK);
  ASSERT_EQ(rule->get_CheckParameters(held.put()), S_OK);
  EXPECT_FALSE(held);
}

TEST_F(AttributeRule, ComparesTagsAndTriggeringFieldsOneWay) {
  // Each tag and field of the first rule must occur in the second, in any order, and extra ones in
  // the second are allowed. Here a and b are found in "b;c;a" and Status matches STATUS without
  // regard to case. The reverse fails because c and Owner have no match.
  auto fewer = Constraint(u"a;b", {u"Status"});
  auto more = Constraint(u"b;c;a", {u"STATUS", u"Owner"});
  EXPECT_TRUE(Equal(fewer.get(), more.get()));
  EXPECT_FALSE(Equal(more.get(), fewer.get()));
  EXPECT_FALSE(Equal(Constraint(u"a;", {}).get(), Constraint(u"a", {}).get()));  // the empty tag counts
  EXPECT_TRUE(Equal(Constraint(u"", {}).get(), Constraint(u";x", {u"any"}).get()));

  auto other = Constraint(u"a;b", {u"Status"});
  // Events are not compared one way like tags: an extra update event on the other rule is enough
  // to make the two differ.
  other->put_TriggeringEvent(taldARTEUpdate, VARIANT_TRUE);
  EXPECT_FALSE(Equal(fewer.get(), other.get()));
  other = Constraint(u"a;b", {u"Status"});
  other->put_Name(BString(u"RULE").get());
  // The names differ only in case, which does not count. The first comparison fails on the release
  // alone, stored 12.1 against raised 12.3. Once 12.3 is put on the first rule they are equal,
  // although only one of them has an alternate script, so the script itself is not compared.
  fewer->put_Name(BString(u"rule").get());
  other->put_AlternateScriptExpression(BString(u"ignored").get());  // raises its release to 12.3 when asked
  EXPECT_FALSE(Equal(fewer.get(), other.get()));
  fewer->put_RequiredGeodatabaseClientVersion(taldGDB12_3);
  EXPECT_TRUE(Equal(fewer.get(), other.get()));

  auto clone = fewer.Query<IClone>();
  ComPtr<IClone> copy;
  ASSERT_EQ(clone->Clone(copy.put()), S_OK);
  EXPECT_TRUE(Equal(fewer.get(), copy.get()));
  ComPtr<IStringArray> fields;
  QueryOf<IGPAttributeRule2>(copy.get())->get_TriggeringFields(fields.put());
  EXPECT_EQ(Texts(fields.get()), u"Status");
  VARIANT_BOOL identical = VARIANT_TRUE;
  // A copy that compares equal is still not identical: IsIdentical answers S_FALSE for a different
  // object.
  EXPECT_EQ(clone->IsIdentical(copy.get(), &identical), S_FALSE);
  // Assign accepts only a suitable source. An object of another class that also supports IClone is
  // refused with E_INVALIDARG.
  EXPECT_EQ(clone->Assign(Create<IClone>(CLSID_GPSequence).get()), E_INVALIDARG);
}

TEST_F(AttributeRule, XmlDocumentCarriesTheStoredReleaseAndTheCatalogsScript) {
  auto rule = Constraint(u"t", {u"Status", u"Owner"});
  rule->put_ID(7);
  rule->put_ScriptExpression(BString(u"return $feature.Status > 0;").get());
  // Delete is set before insert, yet the document lists insert first: events are written in their
  // fixed order, not in the order they were set.
  rule->put_TriggeringEvent(taldARTEDelete, VARIANT_TRUE);
  rule->put_TriggeringEvent(taldARTEInsert, VARIANT_TRUE);
  rule->putref_CheckParameters(nullptr);
  rule->put_CreationTime(Variant(kCreated, VT_DATE).get());
  const std::u16string text = Xml(rule.get());
  // The script's ">" is escaped as "&gt;" in the text. CreationTime appears between the release
  // and the fields because a date was put on this rule.
  EXPECT_EQ(text,
            std::u16string(u"<AttributeRule xsi:type=\"AttributeRule\"") + kRoot +
                u"><ID>7</ID><Name/><Type>taldARTConstraint</Type><EvaluationOrder>-1</EvaluationOrder>"
                u"<FieldName>Status</FieldName><SubtypeCode>-1</SubtypeCode><Description/><ErrorNumber>-1</ErrorNumber>"
                u"<ErrorMessage/><UserEditable>false</UserEditable><IsEnabled>true</IsEnabled>"
                u"<ReferencesExternalService>false</ReferencesExternalService>"
                u"<ExcludeFromClientEvaluation>false</ExcludeFromClientEvaluation>"
                u"<ScriptExpression>return $feature.Status &gt; 0;</ScriptExpression>"
                u"<TriggeringEvents xsi:type=\"ArrayOfString\"><String>taldARTEInsert</String>"
                u"<String>taldARTEDelete</String></TriggeringEvents><CheckParameters xsi:nil=\"true\"/>"
                u"<Category>-1</Category><Severity>-1</Severity><Tags>t</Tags><Batch>false</Batch>"
                u"<RequiredGeodatabaseClientVersion>12.1</RequiredGeodatabaseClientVersion>"
                u"<CreationTime>2023-03-15T06:00:00</CreationTime><TriggeringFields xsi:type=\"ArrayOfString\">"
                u"<String>Status</String><String>Owner</String></TriggeringFields></AttributeRule>");
  // The rule read back is the first argument, so its own stored values, parsed from the text, are
  // checked against the original's getters.
  auto back = FromXml<IGPAttributeRule2>(text, u"AttributeRule");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Equal(back.get(), rule.get()));
  EXPECT_EQ(Events(back.get()), u"I-D");

  // A catalog document that is no clone's carries the alternate script.
  rule->put_AlternateScriptExpression(BString(u"alt").get());
  // The writer's flags stay set between calls, so the second document is written with both of them
  // on. ForClone then wins and the ordinary script returns, though the alternate one is still
  // present.
  writer_->SetFlag(BString(u"GeodatabaseCatalog").get(), VARIANT_TRUE);
  EXPECT_NE(Xml(rule.get()).find(u"<ScriptExpression>alt</ScriptExpression>"), std::u16string::npos);
  writer_->SetFlag(BString(u"ForClone").get(), VARIANT_TRUE);
  EXPECT_NE(Xml(rule.get()).find(u"<ScriptExpression>return $feature"), std::u16string::npos);

  // A release without a text writes nothing.
  rule->put_RequiredGeodatabaseClientVersion(static_cast<taldGeodatabaseVersion>(17));
  // The stub is passed to Serialize directly so that its elements can be inspected after the
  // failure. None are there, so a refused release leaves no partial document behind.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  EXPECT_EQ(rule.Query<IXMLSerialize>()->Serialize(data.get()), E_INVALIDARG);
  EXPECT_TRUE(static_cast<ClientXmlData*>(data.get())->elements.empty());
}

TEST_F(AttributeRule, XmlReaderTakesEventsAndReleasesByText) {
  auto rule = NewRule();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  // Each call replaces the whole document but reads into the same rule, so whatever one read
  // leaves in the rule is the starting state of the next.
  const auto read = [&](std::vector<XmlElement> elements) {
    doc->elements = std::move(elements);
    return rule.Query<IXMLSerialize>()->Deserialize(data.get());
  };
  // The cast selects the interface pointer form of the variant. The local list is released when
  // the lambda returns, so the element depends on the variant holding its own reference.
  const auto events = [](std::initializer_list<const char16_t*> texts) {
    return XmlElement{u"TriggeringEvents", Variant(static_cast<IUnknown*>(List(texts).get()))};
  };

  // Insert is set first to show that a read replaces the events instead of adding to them: the
  // result is "-UD". The names match in any case and are written back in their usual spelling.
  rule->put_TriggeringEvent(taldARTEInsert, VARIANT_TRUE);
  EXPECT_EQ(read({events({u"TALDARTEDELETE", u"taldarteupdate"})}), S_OK);
  EXPECT_EQ(Events(rule.get()), u"-UD");
  EXPECT_NE(Xml(rule.get()).find(u"<String>taldARTEUpdate</String><String>taldARTEDelete</String>"),
            std::u16string::npos);

  for (const auto& [text, release] :
       {std::pair{u"13.4", taldGDB13_4}, std::pair{u"", taldGDB10_0}, std::pair{u"11.0", taldGDB12_1}}) {
    // Putting 12.9 before each read means a release left unchanged could not pass. For "13.4" the
    // rule must be supported at 13.4 but not at the value just below, which pins it exactly. An
    // empty text gives 10.0, where the lower check is skipped, and "11.0" ends at 12.1.
    rule->put_RequiredGeodatabaseClientVersion(taldGDB12_9);
    EXPECT_EQ(read({events({}), {u"RequiredGeodatabaseClientVersion", Variant(text)}}), S_OK);
    EXPECT_TRUE(Supported(rule.get(), release));
    EXPECT_TRUE(release == taldGDB10_0 || !Supported(rule.get(), static_cast<taldGeodatabaseVersion>(release - 1)));
  }

  // Without the events the read fails, and says where.
  ::SetErrorInfo(0, nullptr);
  // The thread's error object was cleared just before, so the one fetched below can come only from
  // this read.
  EXPECT_EQ(read({{u"Name", Variant(u"n")}}), kXmlElementMissing);
  ComPtr<IErrorInfo> info;
  ASSERT_EQ(::GetErrorInfo(0, info.put()), S_OK);
  GUID raised{};
  info->GetGUID(&raised);
  // The error object names the interface that raised it, here IXMLSerialize, so a host can tell
  // which call the failure belongs to.
  EXPECT_TRUE(IsEqualGUID(raised, iid_of<IXMLSerialize>));

  // An unknown text stops the read: the events before it stay set, and an unknown type changes nothing.
  EXPECT_EQ(read({events({u"taldARTEInsert", u"taldARTEMove", u"taldARTEDelete"}), {u"Tags", Variant(u"x")}}),
            kTextUnknown);
  // Insert was applied, the unknown name stopped the read, and the delete after it was never
  // reached. A failed read can thus leave the rule partly changed, and a caller that needs the old
  // events must save them first.
  EXPECT_EQ(Events(rule.get()), u"I--");
  rule->put_Type(taldARTValidation);
  EXPECT_EQ(read({{u"Type", Variant(u"taldARTSomething")}, events({})}), kTextUnknown);
  // The local starts as a different type from the expected one, so a getter that wrote nothing
  // would be noticed.
  taldAttributeRuleType type = taldARTCalculation;
  rule->get_Type(&type);
  EXPECT_EQ(type, taldARTValidation);
  EXPECT_EQ(read({{u"Type", Variant(u"TALDARTCONSTRAINT")}, events({})}), S_OK);
  rule->get_Type(&type);
  EXPECT_EQ(type, taldARTConstraint);
}

TEST_F(AttributeRule, JsonDocumentAndItsReader) {
  auto rule = Constraint(u"", {u"Status"});
  rule->put_ID(3);
  rule->put_Name(BString(u"Positive").get());
  rule->put_Category(7);
  rule->put_ScriptExpression(BString(u"s").get());
  rule->put_AlternateScriptExpression(BString(u"alt").get());
  rule->put_TriggeringEvent(taldARTEUpdate, VARIANT_TRUE);
  rule->putref_CheckParameters(nullptr);
  // Unlike the XML, this document carries the raised release, 12.3 because of the alternate
  // script, and writes that script without any flag. The creation time has no member at all when
  // it is unset, while null parameters are written as null.
  EXPECT_EQ(
      Json(rule.get()),
      u"{\"id\":3,\"name\":\"Positive\",\"type\":\"taldARTConstraint\",\"evaluationOrder\":-1,"
      u"\"fieldName\":\"Status\",\"subtypeCode\":-1,\"description\":\"\",\"errorNumber\":-1,\"errorMessage\":\"\","
      u"\"userEditable\":false,\"isEnabled\":true,\"referencesExternalService\":false,"
      u"\"excludeFromClientEvaluation\":false,\"scriptExpression\":\"alt\",\"triggeringEvents\":[\"taldARTEUpdate\"],"
      u"\"checkParameters\":null,\"category\":7,\"severity\":-1,\"tags\":\"\",\"batch\":false,"
      u"\"requiredGdbVersion\":\"12.3\",\"triggeringFields\":[\"Status\"]}");

  // A schema report hides the scripts of categories 6 to 9.
  auto report = Options();
  // The rule's category is 7, inside the hidden range, so the report carries a fixed "return
  // true;" in place of either script.
  report->SetProperty(BString(u"serializationObjective").get(), Variant(u"SCHEMAREPORT").get());
  EXPECT_NE(Json(rule.get(), report.get()).find(u"\"scriptExpression\":\"return true;\""), std::u16string::npos);

  // The reader is filled with other values first, so that members missing from the document can be
  // told apart: those that are emptied, and those that keep what they had.
  auto reader = NewRule();
  reader->put_Name(BString(u"old").get());
  reader->put_Category(4);
  reader->put_Type(taldARTValidation);
  reader->put_TriggeringEvent(taldARTEDelete, VARIANT_TRUE);
  // The number 5 among the events is passed over without an error, and the delete event set
  // earlier is gone. The release text "nine" is no error either, although an unknown event or type
  // name is.
  EXPECT_EQ(FromJson(reader.get(),
                     u"{\"id\":9,\"triggeringEvents\":[5,\"TALDARTEINSERT\"],"
                     u"\"requiredGdbVersion\":\"nine\",\"creationTime\":45000.25,"
                     u"\"triggeringFields\":[\"x\",\"y\"],\"checkParameters\":{\"k\":1}}"),
            S_OK);
  LONG id = 0, category = 0;
  BString name(u"x");
  taldAttributeRuleType type = taldARTCalculation;
  reader->get_ID(&id);
  reader->get_Name(&name);
  reader->get_Category(&category);
  reader->get_Type(&type);
  EXPECT_EQ(id, 9);
  EXPECT_EQ(name.view(), u"");  // a missing text empties it
  EXPECT_EQ(category, 4);       // other missing members leave theirs
  EXPECT_EQ(type, taldARTValidation);
  EXPECT_EQ(Events(reader.get()), u"I--");
  // The two checks bracket the release after the unrecognised text: above 10.2.1 and no higher
  // than 12.1.
  EXPECT_TRUE(Supported(reader.get(), taldGDB12_1));
  EXPECT_FALSE(Supported(reader.get(), taldGDB10_2_1));
  Variant time;
  reader->get_CreationTime(time.Out());
  // The document gives the time as a plain number, and the rule returns it as a variant of date
  // type, not as a double.
  EXPECT_EQ(time, Variant(kCreated, VT_DATE));
  ComPtr<IStringArray> fields;
  reader->get_TriggeringFields(fields.put());
  EXPECT_EQ(Texts(fields.get()), u"x,y");
  ComPtr<IPropertySet> parameters;
  ASSERT_EQ(reader->get_CheckParameters(parameters.put()), S_OK);
  ASSERT_TRUE(parameters);
  Variant k;
  EXPECT_EQ(parameters->GetProperty(BString(u"k").get(), k.Out()), S_OK);

  EXPECT_EQ(FromJson(reader.get(), u"{\"type\":\"taldARTOther\"}"), kTextUnknown);
  reader->get_Type(&type);
  EXPECT_EQ(type, taldARTValidation);
  // The JSON reader behaves like the XML one: the earlier insert is gone, update was applied, and
  // the unknown name after it ended the read with a failure.
  EXPECT_EQ(FromJson(reader.get(), u"{\"triggeringEvents\":[\"taldARTEUpdate\",\"taldARTENone\"]}"), kTextUnknown);
  EXPECT_EQ(Events(reader.get()), u"-U-");
}

TEST_F(AttributeRule, DescribesByItsJsonKeys) {
  auto rule = Constraint(u"a;b", {u"Status"});
  rule->put_ScriptExpression(BString(u"plain").get());
  rule->put_AlternateScriptExpression(BString(u"alt").get());
  rule->put_TriggeringEvent(taldARTEDelete, VARIANT_TRUE);
  auto describe = rule.Query<IGPDescribe>();
  // The value is returned even if the call fails, so a wrong result also shows in the comparison
  // that follows. The failure message prints the length of the key, which helps to tell the keys
  // apart.
  const auto described = [&](const char16_t* key) {
    Variant value;
    EXPECT_EQ(describe->Describe(BString(key).get(), value.Out()), S_OK) << std::u16string(key).size();
    return value;
  };
  // Category 5 lies just below the hidden range, so the script is shown, and it is the ordinary
  // one although an alternate is set. With 7 a fixed sentence takes its place. Keys match in any
  // case.
  rule->put_Category(5);
  EXPECT_EQ(described(u"scriptExpression"), Variant(u"plain"));
  rule->put_Category(7);
  EXPECT_EQ(described(u"SCRIPTEXPRESSION"), Variant(u"The expression is not available."));
  EXPECT_EQ(described(u"type"), Variant(u"taldARTConstraint"));
  EXPECT_EQ(described(u"category"), Variant(int32_t{7}));
  EXPECT_EQ(described(u"isEnabled"), Variant(true));
  EXPECT_EQ(described(u"requiredGdbVersion"), Variant(u"12.1"));  // stored, not raised
  EXPECT_EQ(described(u"creationTime").type(), VT_NULL);          // no date, no text
  // Lists come back as objects in a VT_UNKNOWN variant, so the type is asserted before the pointer
  // is read from the union.
  const Variant events = described(u"triggeringEvents");
  ASSERT_EQ(events.type(), VT_UNKNOWN);
  EXPECT_EQ(Texts(QueryOf<IStringArray>(events.get().punkVal).get()), u"taldARTEDelete");
  const Variant fields = described(u"triggeringFields");
  ASSERT_EQ(fields.type(), VT_UNKNOWN);
  EXPECT_EQ(Texts(QueryOf<IStringArray>(fields.get().punkVal).get()), u"Status");
  rule->put_CreationTime(Variant(kCreated, VT_DATE).get());
  const Variant created = described(u"creationTime");
  // With a date set, the description is a text and not a date variant. Only that it is not empty
  // is checked, so its format is not covered here.
  ASSERT_EQ(created.type(), VT_BSTR);
  EXPECT_FALSE(View(created.get().bstrVal).empty());

  // The alternate script has no key of its own, so the call answers S_FALSE and leaves the
  // caller's variant as it was. S_FALSE passes SUCCEEDED, so a caller must compare with S_OK
  // before using the value.
  Variant untouched(int32_t{1});
  EXPECT_EQ(describe->Describe(BString(u"alternateScriptExpression").get(), untouched.ptr()), S_FALSE);
  EXPECT_EQ(untouched, Variant(int32_t{1}));
  // As with the XML document, a release that has no text makes the call fail with E_INVALIDARG
  // instead of giving a number or an empty text.
  rule->put_RequiredGeodatabaseClientVersion(static_cast<taldGeodatabaseVersion>(40));
  EXPECT_EQ(describe->Describe(BString(u"requiredGdbVersion").get(), untouched.ptr()), E_INVALIDARG);
}

}  // namespace
}  // namespace tald::test
