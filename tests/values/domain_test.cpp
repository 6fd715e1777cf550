// Coded-value and range domains as a workspace's schema carries them.
#include <gtest/gtest.h>

#include <vector>

#include "client_xml.h"
#include "schema_support.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Runs the coded-value and range domain classes through their COM interfaces and checks results,
// code lists, stream bytes, XML elements and JSON text. Coded and Range create the objects, Add
// and Names fill and read them, and ErrorText fetches the message of a failed call. The XML tests
// serialize into a ClientXmlData stub whose element list can be inspected, replaced and fed back
// to Deserialize. Each test builds its own objects, but the steps inside a test share them, so
// their order matters.
constexpr GUID kCoded = "{83B0AAE8-01AC-4C74-949C-DCB8C2BBD629}"_guid;
constexpr GUID kRange = "{2BFAEDBF-D251-452F-B39D-5C7A9D318478}"_guid;
// The results are compared exactly, so two kinds of refusal can't pass for one another. The cast
// is needed because a literal such as 0x80043009 is too large for a signed 32-bit HRESULT and is
// taken as unsigned.
constexpr HRESULT kDuplicate = static_cast<HRESULT>(0x80043009);
constexpr HRESULT kMismatch = static_cast<HRESULT>(0x80043012);
// kMismatch answers a value that doesn't suit the domain's declared field type, kDiffers a value
// of another type than the codes' own. kFieldMismatch comes from put_FieldType when the codes held
// don't suit the new type.
constexpr HRESULT kDiffers = static_cast<HRESULT>(0x80043013);
constexpr HRESULT kFieldMismatch = static_cast<HRESULT>(0x80043014);
// kUnknownText answers a document text that names no known field type or policy. kMissingMember
// answers JSON without the codes.
constexpr HRESULT kUnknownText = static_cast<HRESULT>(0x80043066);
constexpr HRESULT kMissingMember = static_cast<HRESULT>(0x8004326B);

// The default of -1 means that put_FieldType isn't called at all, so the domain keeps the state it
// was created with. The checks are EXPECT because gtest's ASSERT macros return without a value and
// can't be used in a function that returns one.
ComPtr<IGPCodedValueDomain2> Coded(LONG field_type = -1) {
  auto d = Create<IGPCodedValueDomain2>(kCoded);
  EXPECT_TRUE(d);
  if (field_type != -1) {
    EXPECT_EQ(d.Query<IGPDomain2>()->put_FieldType(static_cast<taldFieldType>(field_type)), S_OK);
  }
  return d;
}

// Takes the same -1 convention as Coded. taldFieldTypeString must not be passed: a range domain
// answers it with E_INVALIDARG and the EXPECT below would record a failure.
ComPtr<IGPRangeDomain2> Range(LONG field_type = -1) {
  auto d = Create<IGPRangeDomain2>(kRange);
  EXPECT_TRUE(d);
  if (field_type != -1) {
    EXPECT_EQ(d.Query<IGPDomain2>()->put_FieldType(static_cast<taldFieldType>(field_type)), S_OK);
  }
  return d;
}

// Returns the result unchecked, so that callers can expect a refusal as well as a success. The
// temporary BString lives until the end of the return expression and so outlasts the call.
HRESULT Add(IGPCodedValueDomain2* d, const Variant& value, const char16_t* name) {
  return d->AddCode(value.get(), BString(name).get());
}

// GetErrorInfo hands over the calling thread's error object and clears it, so this must run right
// after the failing call and a second call in a row yields an empty text.
std::u16string ErrorText() {
  ComPtr<IErrorInfo> info;
  // With no error object pending the answer is S_FALSE, a success code, which is why the test is
  // for S_OK and not for failure.
  if (::GetErrorInfo(0, info.put()) != S_OK || !info) return {};
  BString text;
  info->GetDescription(&text);
  return text.str();
}

// Reads the names by index from 0 to count - 1, so comparing the result checks the order of the
// codes as well as their names.
std::vector<std::u16string> Names(IGPCodedValueDomain2* d) {
  LONG count = 0;
  EXPECT_EQ(d->get_CodeCount(&count), S_OK);
  std::vector<std::u16string> names;
  for (LONG i = 0; i < count; ++i) {
    BString name;
    EXPECT_EQ(d->get_CodeName(i, &name), S_OK);
    names.push_back(name.str());
  }
  return names;
}

TEST(CodedValueDomain, CodesAreUniqueByTextAndOfOneType) {
  auto d = Coded();
  ASSERT_EQ(d.Query<IGPDomain2>()->put_DomainName(BString(u"Status").get()), S_OK);
  // No field type is set, so this first code decides the codes' type: text.
  ASSERT_EQ(Add(d.get(), Variant(u"5"), u"Five"), S_OK);
  // The duplicate test comes first: an integer with the same digits is a duplicate, not a type mismatch.
  EXPECT_EQ(Add(d.get(), Variant(int32_t{5}), u"Again"), kDuplicate);
  EXPECT_EQ(ErrorText(), u"domain name: Status, code name: Again");
  // No code has the text "6", so the duplicate test lets the integer through and the type test
  // refuses it.
  EXPECT_EQ(Add(d.get(), Variant(int32_t{6}), u"Six"), kDiffers);
  // Both refused codes must have left the list as it was.
  EXPECT_EQ(Names(d.get()), (std::vector<std::u16string>{u"Five"}));

  // Deleting a value that isn't there gives S_FALSE, a success code, so a caller has to compare
  // the result to notice it.
  EXPECT_EQ(d->DeleteCode(Variant(u"5").get()), S_OK);
  EXPECT_EQ(d->DeleteCode(Variant(u"5").get()), S_FALSE);
  // The codes' type stays fixed when the last code goes.
  EXPECT_EQ(Add(d.get(), Variant(int32_t{6}), u"Six"), kDiffers);
  // A text is still taken, which shows that the refusal above was about the type and not about the
  // emptied list.
  EXPECT_EQ(Add(d.get(), Variant(u"5"), u"Five"), S_OK);

  // With a declared field type even the first code is checked, and the result is kMismatch instead
  // of kDiffers because there are no codes to differ from.
  auto text = Coded(taldFieldTypeString);
  EXPECT_EQ(Add(text.get(), Variant(int32_t{1}), u"One"), kMismatch);
  auto numbers = Coded(taldFieldTypeInteger);
  ASSERT_EQ(Add(numbers.get(), Variant(int32_t{1}), u"One"), S_OK);
  // The type changes all the same, and nothing is marked.
  auto domain = numbers.Query<IGPDomain2>();
  // Saving with TRUE clears the dirty flag. Without it the code added above could leave the domain
  // dirty, and the IsDirty check below would say nothing about put_FieldType.
  ASSERT_EQ(QueryOf<IPersistStream>(domain.get())->Save(NewClientStream().get(), TRUE), S_OK);
  EXPECT_EQ(domain->put_FieldType(taldFieldTypeString), kFieldMismatch);
  taldFieldType type{};
  EXPECT_EQ(domain->get_FieldType(&type), S_OK);
  // The call returned an error and yet the new type is in place, so a caller can't take a failed
  // put_FieldType to mean that nothing changed.
  EXPECT_EQ(type, taldFieldTypeString);
  EXPECT_EQ(QueryOf<IPersistStream>(domain.get())->IsDirty(), S_FALSE);
  EXPECT_EQ(domain->put_FieldType(taldFieldTypeOID), E_INVALIDARG);

  BString name;
  // d holds one code again at this point, so 0 is the one valid index and 1 is the first past the
  // end.
  EXPECT_EQ(d->get_CodeName(1, &name), E_INVALIDARG);
  EXPECT_EQ(d->get_CodeName(-1, &name), E_INVALIDARG);
}

// No clock is read here. Comparing every new code with all earlier ones would take about 100000 *
// 100000 / 2, or 5 billion, comparisons, so a slip to quadratic work shows up as a test that
// drags.
TEST(CodedValueDomain, AHundredThousandCodesBuildAndLoadInLinearTime) {
  auto d = Coded(taldFieldTypeInteger);
  // All the codes share the name "c": names may repeat, values may not. ASSERT ends the test at
  // the first failure instead of reporting up to 100000 of them.
  for (int32_t i = 0; i < 100000; ++i) ASSERT_EQ(Add(d.get(), Variant(i), u"c"), S_OK);
  const std::vector<uint8_t> bytes = SavedBytes(d.get());
  auto loaded = Coded();
  ASSERT_EQ(LoadBytes(loaded.get(), bytes), S_OK);
  LONG count = 0;
  EXPECT_EQ(loaded->get_CodeCount(&count), S_OK);
  EXPECT_EQ(count, 100000);
  // They compare with their copy in linear time too.
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(d.Query<IClone>()->IsEqual(loaded.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
}

// Spells out the saved form piece by piece. A change to the order or width of a member breaks this
// comparison even when the class could still read back its own output.
TEST(CodedValueDomain, StreamsTheDomainPartAndA64BitCount) {
  auto d = Coded(taldFieldTypeSmallInteger);
  auto domain = d.Query<IGPDomain2>();
  ASSERT_EQ(domain->put_DomainNumber(7), S_OK);
  ASSERT_EQ(domain->put_DomainName(BString(u"D").get()), S_OK);
  ASSERT_EQ(Add(d.get(), Variant(int16_t{2}), u"T"), S_OK);
  // The order of these calls is the order in the stream: versions, common part, code count, then
  // each code as its name, its variant type and its value.
  std::vector<uint8_t> expected;
  Put16(expected, 1);       // class version
  Put16(expected, 1);       // domain part version
  Put16(expected, 1);       // the value base part: its version ...
  Put16(expected, 0xFFFF);  // ... and its empty flag
  Put32(expected, 7);       // number
  Put32(expected, 3);       // merge policy
  Put32(expected, 3);       // split policy
  PutText(expected, u"D");
  PutText(expected, u"");
  PutText(expected, u"");
  Put32(expected, 0);  // field type
  // The low half of the count goes first: 1 followed by 0 reads as the 64-bit value 1.
  Put32(expected, 1);  // code count, 64 bits
  Put32(expected, 0);
  PutText(expected, u"T");
  // The value takes two bytes after its type tag, as VT_I2 is a 16-bit integer.
  Put16(expected, VT_I2);
  Put16(expected, 2);
  EXPECT_EQ(SavedBytes(d.get()), expected);

  // The number travels only in the stream.
  auto loaded = Coded();
  ASSERT_EQ(LoadBytes(loaded.get(), expected), S_OK);
  LONG number = 0;
  EXPECT_EQ(loaded.Query<IGPDomain2>()->get_DomainNumber(&number), S_OK);
  EXPECT_EQ(number, 7);
  // number still holds 7 from the loaded domain, so the -1 below must have been written by the
  // clone's getter. A clone doesn't take over the number 7 of its source.
  EXPECT_EQ(CloneOf(d.get()).Query<IGPDomain2>()->get_DomainNumber(&number), S_OK);
  EXPECT_EQ(number, -1);
  std::vector<uint8_t> newer = expected;
  // The first byte belongs to the class version, so raising it from 1 to 2 makes the stream claim
  // a newer class, and loading refuses it.
  newer[0] = 2;
  EXPECT_EQ(LoadBytes(loaded.get(), newer), E_FAIL);
}

// The -1 in the list stands for a domain without a field type, as Coded and Range take it. The
// type is streamed into each check so that a failure tells which round it was.
TEST(Domains, CompareEqualToTheirClonesForEveryFieldType) {
  for (LONG type : {-1, 0, 1, 2, 3, 4, 5, 13, 14, 15}) {
    auto coded = Coded(type);
    // A text domain needs a text code, while every other type in the list accepts a date. 45000.25
    // has a part of a day (0.25 is six hours), so the coded value must come through XML unrounded
    // whatever the field type is.
    const Variant value = type == taldFieldTypeString ? Variant(u"x") : Variant(45000.25, VT_DATE);
    ASSERT_EQ(Add(coded.get(), value, u"Only"), S_OK) << type;
    EXPECT_TRUE(Equal(coded.get(), CloneOf(coded.get()).get())) << type;
    EXPECT_TRUE(Equal(coded.get(), XmlRoundTrip(coded.get(), u"GPCodedValueDomain2").get())) << type;
    // Range domains refuse the string type, so Range(type) would fail here.
    if (type == taldFieldTypeString) continue;
    auto range = Range(type);
    // Whole values: the XML form holds a limit in the field type's own kind.
    ASSERT_TRUE(SUCCEEDED(range->put_MinValue(Variant(20000.0, VT_DATE).get())));
    // The limits are given in two kinds, a date and an integer, and must compare equal after both
    // the clone and the XML trip.
    ASSERT_TRUE(SUCCEEDED(range->put_MaxValue(Variant(int32_t{25000}).get())));
    EXPECT_TRUE(Equal(range.get(), CloneOf(range.get()).get())) << type;
    EXPECT_TRUE(Equal(range.get(), XmlRoundTrip(range.get(), u"GPRangeDomain2").get())) << type;
  }
}

TEST(Domains, CompareCodesByNameAndValueAndTheCommonPartWithoutOwner) {
  auto a = Coded(taldFieldTypeInteger);
  auto b = Coded(taldFieldTypeInteger);
  ASSERT_EQ(Add(a.get(), Variant(int32_t{1}), u"One"), S_OK);
  ASSERT_EQ(Add(a.get(), Variant(int32_t{2}), u"Two"), S_OK);
  // b gets the same codes in reverse order and in another case, so the equality below shows that
  // neither order nor the case of names counts.
  ASSERT_EQ(Add(b.get(), Variant(int32_t{2}), u"TWO"), S_OK);
  ASSERT_EQ(Add(b.get(), Variant(int32_t{1}), u"one"), S_OK);
  ASSERT_EQ(b.Query<IGPDomain2>()->put_Owner(BString(u"other").get()), S_OK);
  EXPECT_TRUE(Equal(a.get(), b.get()));
  // The description does count: with the same codes as before, this one change makes the domains
  // unequal.
  ASSERT_EQ(b.Query<IGPDomain2>()->put_Description(BString(u"d").get()), S_OK);
  EXPECT_FALSE(Equal(a.get(), b.get()));
  // A code of the same value under another name is no match.
  auto renamed = Coded(taldFieldTypeInteger);
  // The code 2 finds its partner here, but 1 is "Uno" where a has "One", and one code without a
  // partner is enough to make the domains differ.
  ASSERT_EQ(Add(renamed.get(), Variant(int32_t{2}), u"Two"), S_OK);
  ASSERT_EQ(Add(renamed.get(), Variant(int32_t{1}), u"Uno"), S_OK);
  EXPECT_FALSE(Equal(a.get(), renamed.get()));

  // A code with an empty name finds no match, so such a domain isn't even equal to its own clone.
  auto unnamed = Coded();
  ASSERT_EQ(Add(unnamed.get(), Variant(int32_t{1}), u""), S_OK);
  EXPECT_FALSE(Equal(unnamed.get(), CloneOf(unnamed.get()).get()));

  // Assign adds the source's codes after the target's own, and only between domains of one class.
  auto target = Coded();
  ASSERT_EQ(Add(target.get(), Variant(int32_t{9}), u"Nine"), S_OK);
  EXPECT_EQ(target.Query<IClone>()->Assign(a.Query<IClone>().get()), S_OK);
  EXPECT_EQ(Names(target.get()), (std::vector<std::u16string>{u"Nine", u"One", u"Two"}));
  // The failed Assign must leave the target's three codes alone, which the repeated list check
  // confirms.
  EXPECT_EQ(target.Query<IClone>()->Assign(Range().Query<IClone>().get()), E_FAIL);
  EXPECT_EQ(Names(target.get()), (std::vector<std::u16string>{u"Nine", u"One", u"Two"}));
  EXPECT_FALSE(Equal(target.get(), Range().get()));
}

TEST(RangeDomain, HandsOutLimitsByFieldType) {
  auto d = Range();
  // 77 is a marker: finding it unchanged after a call that returned S_OK proves that the getter
  // wrote nothing.
  Variant out(int32_t{77});
  EXPECT_EQ(d->get_MinValue(out.ptr()), S_OK);  // no field type: the out is left alone
  EXPECT_EQ(out, Variant(int32_t{77}));
  ASSERT_EQ(d.Query<IGPDomain2>()->put_FieldType(taldFieldTypeInteger), S_OK);
  EXPECT_EQ(d->get_MinValue(out.Out()), S_OK);
  // With a field type set but no minimum given, the getter does write, and the value comes as a
  // 16-bit integer although the field type is taldFieldTypeInteger.
  EXPECT_EQ(out.type(), VT_I2);
  // The text is turned into a number when it is put. The fraction survives in an integer domain
  // too: "12.5" comes back as the double 12.5.
  EXPECT_EQ(d->put_MinValue(Variant(u"12.5").get()), S_OK);
  EXPECT_EQ(d->get_MinValue(out.Out()), S_OK);
  EXPECT_EQ(out, Variant(12.5));
  // A text that is no number gives S_FALSE, which a check for failure alone would miss.
  EXPECT_EQ(d->put_MaxValue(Variant(u"many").get()), S_FALSE);

  // Changing the type keeps the minimum put earlier. The 12.5 given under the integer type appears
  // at the end of this test as a date.
  ASSERT_EQ(d.Query<IGPDomain2>()->put_FieldType(taldFieldTypeDate), S_OK);
  ASSERT_EQ(d->put_MaxValue(Variant(45000.0).get()), S_OK);
  EXPECT_EQ(d->get_MaxValue(out.Out()), S_OK);
  EXPECT_EQ(out, Variant(45000.0, VT_DATE));
  EXPECT_EQ(d.Query<IGPDomain2>()->put_FieldType(taldFieldTypeString), E_INVALIDARG);

  // The maximum comes first; the limits in the field type's own kind.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(d.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  const auto& elements = static_cast<ClientXmlData*>(data.get())->elements;
  // Six elements of the common part come first, which puts the two limits at indexes 6 and 7.
  ASSERT_EQ(elements.size(), 8u);
  EXPECT_EQ(elements[6].name, u"MaxValue");
  EXPECT_EQ(elements[6].value, Variant(45000.0, VT_DATE));
  EXPECT_EQ(elements[7].name, u"MinValue");
  EXPECT_EQ(elements[7].value, Variant(12.5, VT_DATE));
}

TEST(Domains, WriteTheCommonPartAsTextsAndReadPoliciesWithoutCase) {
  auto d = Coded();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(d.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"GPCodedValueDomain2");
  // The elements are compared by position, so this list fixes their order as well as their values.
  // A domain without a field type writes an empty text for it.
  const std::vector<std::pair<std::u16string, Variant>> expected = {{u"DomainName", Variant(u"")},
                                                                    {u"FieldType", Variant(u"")},
                                                                    {u"MergePolicy", Variant(u"taldMPTDefaultValue")},
                                                                    {u"SplitPolicy", Variant(u"taldSPTDefaultValue")},
                                                                    {u"Description", Variant(u"")},
                                                                    {u"Owner", Variant(u"")}};
  // The one element more is the list of codes. It is checked by name alone below, as its value
  // isn't a plain text like the others.
  ASSERT_EQ(doc->elements.size(), expected.size() + 1);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(doc->elements[i].name, expected[i].first);
    EXPECT_EQ(doc->elements[i].value, expected[i].second) << i;
  }
  EXPECT_EQ(doc->elements.back().name, u"CodedValues");

  // One element with its text, and the result that reading it must give.
  struct Case {
    const char16_t* element;
    const char16_t* text;
    HRESULT result;
  };
  // Policy texts match in any case, but the field type's text must match exactly: a small "i" in
  // "taldFieldTypeinteger" is enough to refuse it. An empty text is good for the field type, where
  // it means none, and bad for a policy.
  for (const Case& c :
       {Case{u"MergePolicy", u"taldmptSUMvalues", S_OK}, Case{u"FieldType", u"taldFieldTypeinteger", kUnknownText},
        Case{u"SplitPolicy", u"", kUnknownText}, Case{u"FieldType", u"", S_OK}}) {
    // The element replaces the whole list, so the S_OK cases also show that XML reading does
    // without the other elements, the codes included. A new reader each time keeps one case from
    // affecting the next.
    doc->elements = {{c.element, Variant(c.text)}};
    auto reader = Coded();
    EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), c.result) << static_cast<int>(&c - &c);
  }
  doc->elements = {{u"MergePolicy", Variant(u"taldmptSUMvalues")}};
  auto reader = Coded();
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  taldMergePolicyType merge{};
  EXPECT_EQ(reader.Query<IGPDomain2>()->get_MergePolicy(&merge), S_OK);
  EXPECT_EQ(merge, taldMPTSumValues);

  // A policy without a text is written empty, and its document can't be read back.
  ASSERT_EQ(d.Query<IGPDomain2>()->put_SplitPolicy(static_cast<taldSplitPolicyType>(4)), S_OK);
  ComPtr<IXMLWriter> writer = Create<IXMLWriter>(CLSID_XMLWriter);
  ComPtr<IXMLObjectReader> xml = Create<IXMLObjectReader>(CLSID_XMLReader);
  BString text;
  ASSERT_EQ(writer->WriteObject(d.get(), &text), S_OK);
  ComPtr<IUnknown> read;
  EXPECT_EQ(xml->ReadObject(text.get(), nullptr, BString(u"GPCodedValueDomain2").get(), read.put()), kUnknownText);
}

// Compares the whole text for the range domain, so the order of the members is fixed too: the
// common part, then maxValue before minValue, as in XML.
TEST(Domains, JsonCarriesTheCommonPartThenTheirOwn) {
  auto d = Range(taldFieldTypeDouble);
  ASSERT_EQ(d->put_MinValue(Variant(1.5).get()), S_OK);
  ASSERT_EQ(d->put_MaxValue(Variant(9.0).get()), S_OK);
  auto json = NewJson();
  ASSERT_EQ(d.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_EQ(JsonText(json.get()),
            u"{\"domainName\":\"\",\"fieldType\":\"taldFieldTypeDouble\",\"mergePolicy\":\"taldMPTDefaultValue\","
            u"\"splitPolicy\":\"taldSPTDefaultValue\",\"description\":\"\",\"owner\":\"\",\"maxValue\":9.0,"
            u"\"minValue\":1.5}");
  auto read = Range();
  // Written through IJSONObjectSerialize but read through IGPValue, so both interfaces have to
  // agree on the same form.
  ASSERT_EQ(read.Query<IGPValue>()->DeserializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_TRUE(Equal(d.get(), read.get()));

  auto coded = Coded(taldFieldTypeString);
  ASSERT_EQ(Add(coded.get(), Variant(u"A"), u"Alpha"), S_OK);
  auto written = NewJson();
  ASSERT_EQ(coded.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, written.get()), S_OK);
  // Looks for the codes' part alone, since the common members are covered by the full text above.
  EXPECT_NE(JsonText(written.get()).find(u"\"codedValues\":[{\"name\":\"Alpha\",\"code\":\"A\"}]"),
            std::u16string::npos);
  // Reading replaces the codes; a domain without them in its JSON is refused.
  auto again = Coded();
  // This code must be gone after the reading. XML reading behaves differently and adds to the
  // codes already held.
  ASSERT_EQ(Add(again.get(), Variant(u"Z"), u"Zulu"), S_OK);
  ASSERT_EQ(again.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, written.get()), S_OK);
  EXPECT_EQ(Names(again.get()), (std::vector<std::u16string>{u"Alpha"}));
  // JSON insists on the codes, whereas an XML document without them is accepted.
  EXPECT_EQ(again.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, NewJson(u"{}").get()), kMissingMember);
}

TEST(Domains, XmlReadingAddsToTheCodesHeld) {
  auto d = Coded(taldFieldTypeInteger);
  ASSERT_EQ(Add(d.get(), Variant(int32_t{1}), u"One"), S_OK);
  ASSERT_EQ(Add(d.get(), Variant(int32_t{2}), u"Two"), S_OK);
  ComPtr<IXMLWriter> writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BString text;
  ASSERT_EQ(writer->WriteObject(d.get(), &text), S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The stub keeps the codes as an object in its last element, so one serialized document can be
  // read into several domains below.
  ASSERT_EQ(d.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  // The same document into a domain that holds one of its codes.
  ComPtr<IUnknown> codes;
  const auto& elements = static_cast<ClientXmlData*>(data.get())->elements;
  ASSERT_EQ(elements.back().value.type(), VT_UNKNOWN);
  auto holder = Coded();
  // The document brings 1 and 2. The 2 collides with this one and fails the whole call, though the
  // value and the name are both the same.
  ASSERT_EQ(Add(holder.get(), Variant(int32_t{2}), u"Two"), S_OK);
  EXPECT_EQ(holder.Query<IXMLSerialize>()->Deserialize(data.get()), kDuplicate);
  auto empty = Coded();
  ASSERT_EQ(empty.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Names(empty.get()), (std::vector<std::u16string>{u"One", u"Two"}));
}

TEST(Domains, AnArrayOfDomainsComesBackAsTheClassesItHeld) {
  // Readers ask for the abstract "Domain"; each item's own type decides its class.
  ComPtr<IArray> domains = Create<IArray>(CLSID_ObjectArray);
  ASSERT_TRUE(domains);
  // This name becomes the type of the items in the document. It fits neither class exactly, so the
  // reader has to go by what each item says of itself.
  ASSERT_EQ(domains.Query<IXMLArrayItemType>()->put_ItemTypeName(BString(u"Domain").get()), S_OK);
  auto coded = Coded(taldFieldTypeInteger);
  ASSERT_EQ(Add(coded.get(), Variant(int32_t{1}), u"One"), S_OK);
  auto range = Range(taldFieldTypeDouble);
  ASSERT_EQ(domains->Add(coded.get()), S_OK);
  ASSERT_EQ(domains->Add(range.get()), S_OK);
  std::u16string text;
  ComPtr<IArray> read = XmlRoundTrip(domains.get(), u"ArrayOfDomain", &text).Query<IArray>();
  ASSERT_TRUE(read);
  ComPtr<IUnknown> first, second;
  ASSERT_EQ(read->get_Element(0, first.put()), S_OK);
  ASSERT_EQ(read->get_Element(1, second.put()), S_OK);
  // Domains of different classes never compare equal here, so these two checks confirm the class
  // of each item as well as its content.
  EXPECT_TRUE(Equal(coded.get(), first.get()));
  EXPECT_TRUE(Equal(range.get(), second.get()));
}

}  // namespace
}  // namespace tald::test
