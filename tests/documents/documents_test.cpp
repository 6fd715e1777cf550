// The module's objects in real documents: the host's XML writer and reader and its JSON objects, with the
// texts written out by hand from the documents' contract.
#include <gtest/gtest.h>

#include <string>

#include "client_documents.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Takes a sequence, a name list and a browse options object through the documents a host would
// hold. A test sets up an object, writes it with Xml or Json, compares the text character by
// character with a literal, and reads a document into a new object. Where the form carries the
// whole state, Equal compares the two objects. Where it leaves something out, the new object's own
// values are checked instead. The writer_ and reader_ come from the DocumentClient base, and the
// XML tests assert that both exist before they use them.
class Documents : public ::testing::Test, protected DocumentClient {};

// The name mixes the three characters XML text has to escape with one outside the basic plane,
// which takes two UTF-16 units. RuleName stays unset, so the XML shows it as an empty element.
ComPtr<IGPSequence> Sequence() {
  auto s = Create<IGPSequence>(CLSID_GPSequence);
  s->put_Name(BString(u"Ids <&> \U0001F5FA").get());
  s->put_StartValue(1);
  s->put_CurrentValue(5);
  s->put_IncrementValue(-2);
  return s;
}

TEST_F(Documents, SequenceAsXml) {
  ASSERT_TRUE(writer_ && reader_);
  auto s = Sequence();
  const std::u16string text = Xml(s.get());
  EXPECT_EQ(text, std::u16string(u"<Sequence xsi:type=\"Sequence\"") + kRoot +
                      u"><Name>Ids &lt;&amp;&gt; \U0001F5FA</Name><RuleName/><StartValue>1</StartValue>"
                      u"<CurrentValue>5</CurrentValue><IncrementValue>-2</IncrementValue></Sequence>");
  auto back = FromXml<IGPSequence>(text, u"Sequence");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Equal(s.get(), back.get()));
}

TEST_F(Documents, SequenceAsJsonCarriesNameAndValuesOnly) {
  auto s = Sequence();
  // The rule name is set here so that its absence from the JSON shows it was left out, not merely
  // empty. StartValue, which is 1, is missing from the text in the same way.
  s->put_RuleName(BString(u"NextId").get());
  EXPECT_EQ(Json(s.get()),
            u"{\"name\":\"Ids <&> \U0001F5FA\",\"currentValueSequence\":5,\"incrementValueSequence\":-2}");

  auto reader = Create<IGPSequence>(CLSID_GPSequence);
  // The rule name and start value are set before the read, so that values the document doesn't
  // mention can be seen to survive it.
  reader->put_RuleName(BString(u"Kept").get());
  reader->put_StartValue(40);
  EXPECT_EQ(FromJson(reader.get(), u"{\"currentValueSequence\":7,\"incrementValueSequence\":3}"), S_OK);
  BString name, rule;
  LONG start = 0, current = 0, step = 0;
  reader->get_Name(&name);
  reader->get_RuleName(&rule);
  reader->get_StartValue(&start);
  reader->get_CurrentValue(&current);
  reader->get_IncrementValue(&step);
  EXPECT_EQ(name.view(), u"");  // a missing name empties it
  EXPECT_EQ(rule.view(), u"Kept");
  EXPECT_EQ(start, 40);
  EXPECT_EQ(current, 7);
  EXPECT_EQ(step, 3);
}

TEST_F(Documents, NamesAsXmlAndJson) {
  ASSERT_TRUE(writer_ && reader_);
  auto names = Create<IStringArray>(CLSID_Names);
  ASSERT_TRUE(names);
  // Two spaces alone test that blank text isn't trimmed, and the CR LF pair tests line ends.
  for (const char16_t* text : {u"parcels", u"  ", u"a\r\nb"}) names->Add(BString(text).get());
  const std::u16string xml = Xml(names.get());
  // An XML parser turns a literal CR LF into a single LF, so the CR has to go out as a character
  // reference to come back.
  EXPECT_EQ(xml, std::u16string(u"<Names xsi:type=\"Names\"") + kRoot +
                     u"><Name>parcels</Name><Name>  </Name><Name>a&#13;\nb</Name></Names>");
  auto back = FromXml<IStringArray>(xml, u"Names");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Equal(names.get(), back.get()));
  EXPECT_EQ(Json(names.get()), u"{\"names\":[\"parcels\",\"  \",\"a\\r\\nb\"]}");
  auto from_json = Create<IStringArray>(CLSID_Names);
  EXPECT_EQ(FromJson(from_json.get(), u"{\"names\":[\"parcels\",\"  \",\"a\\r\\nb\"]}"), S_OK);
  EXPECT_TRUE(Equal(names.get(), from_json.get()));
}

TEST_F(Documents, BrowseOptionsAsXml) {
  ASSERT_TRUE(writer_ && reader_);
  auto options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  ASSERT_TRUE(options);
  options->put_ExpandType(taldDEExpandChildren);
  options->put_RetrieveMetadata(VARIANT_TRUE);
  // This is the opposite of a new object's default, so the TRUE read back below can't have come
  // from this object.
  options->put_RetrieveExtendedProperties(VARIANT_FALSE);
  const std::u16string xml = Xml(options.get());
  EXPECT_EQ(xml, std::u16string(u"<DEBrowseOptions xsi:type=\"DEBrowseOptions\"") + kRoot +
                     u"><ExpandType>taldDEExpandChildren</ExpandType><RetrieveMetadata>true</RetrieveMetadata>"
                     u"<RetrieveFullProperties>false</RetrieveFullProperties>"
                     u"<RetrieveContingentValues>false</RetrieveContingentValues></DEBrowseOptions>");
  auto back = FromXml<IDEBrowseOptions>(xml, u"DEBrowseOptions");
  ASSERT_TRUE(back);
  taldDEExpand expand{};
  VARIANT_BOOL extended = VARIANT_FALSE;
  back->get_ExpandType(&expand);
  back->get_RetrieveExtendedProperties(&extended);
  EXPECT_EQ(expand, taldDEExpandChildren);
  EXPECT_EQ(extended, VARIANT_TRUE);  // not carried: a new object's default

  // Each of the four elements is required.
  ComPtr<IUnknown> refused;
  // Three of the four elements are present and readable, which leaves the missing
  // RetrieveContingentValues as the reason for the refusal.
  const std::u16string without = std::u16string(u"<DEBrowseOptions xsi:type=\"DEBrowseOptions\"") + kRoot +
                                 u"><ExpandType>taldDEExpandNone</ExpandType><RetrieveMetadata>true</RetrieveMetadata>"
                                 u"<RetrieveFullProperties>false</RetrieveFullProperties></DEBrowseOptions>";
  EXPECT_EQ(reader_->ReadObject(BString(without).get(), BString(u"urn:varnholt:schema:12.3").get(),
                                BString(u"DEBrowseOptions").get(), refused.put()),
            E_FAIL);
}

}  // namespace
}  // namespace tald::test
