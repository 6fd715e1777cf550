// The host's objects that schema values hold: coded values and their list, dates with an offset and
// metadata kept as an XML document.
#include <gtest/gtest.h>

#include "host_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// The temporary lives to the end of the full expression, so B(...).get() is valid for the call it
// is passed to, but the pointer must not be kept beyond it.
BString B(const char16_t* text) { return BString(text); }

// Asks for the type by name and passes no namespace. The checks are EXPECT and not ASSERT because
// ASSERT returns without a value, which a function with a result doesn't allow; callers check the
// returned object or what they read from it.
ComPtr<IUnknown> XmlRoundTrip(IUnknown* object, const char16_t* type) {
  ComPtr<IXMLWriter> writer = Create<IXMLWriter>(CLSID_XMLWriter);
  ComPtr<IXMLObjectReader> reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  BString document;
  EXPECT_EQ(writer->WriteObject(object, &document), S_OK);
  ComPtr<IUnknown> read;
  EXPECT_EQ(reader->ReadObject(document.get(), nullptr, B(type).get(), read.put()), S_OK);
  return read;
}

// Asks a to compare itself with b. The result starts as false, so a call that fails counts as
// unequal besides being reported.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

TEST(CodedValues, ListKeepsItsItemsAndReadsThemBack) {
  ComPtr<ICodedValueArray> list = Create<ICodedValueArray>(CLSID_CodedValueArray);
  ASSERT_TRUE(list);
  // The items go in as 3, then 1, out of numeric order, so a list that sorted them would fail the
  // check that element 0 is "Three".
  for (int32_t i : {3, 1}) {
    ComPtr<ICodedValue> item = Create<ICodedValue>(CLSID_CodedValue);
    ASSERT_EQ(item->put_Name(B(i == 3 ? u"Three" : u"One").get()), S_OK);
    ASSERT_EQ(item->put_Value(Variant(i).get()), S_OK);
    ASSERT_EQ(list->Add(item.get()), S_OK);
  }
  // The refused null must leave the list as it was: the count read back below is 2, not 3.
  EXPECT_EQ(list->Add(nullptr), E_POINTER);
  ComPtr<ICodedValue> item;
  // With two items the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(list->get_Element(2, item.put()), E_INVALIDARG);

  ComPtr<IUnknown> read = XmlRoundTrip(list.get(), u"ArrayOfCodedValue");
  ComPtr<ICodedValueArray> back = read.Query<ICodedValueArray>();
  ASSERT_TRUE(back);
  LONG count = 0;
  EXPECT_EQ(back->get_Count(&count), S_OK);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(back->get_Element(0, item.put()), S_OK);
  BString name;
  Variant value;
  EXPECT_EQ(item->get_Name(&name), S_OK);
  EXPECT_EQ(item->get_Value(value.Out()), S_OK);
  EXPECT_EQ(name.view(), u"Three");
  EXPECT_EQ(value, Variant(int32_t{3}));
  EXPECT_TRUE(Equal(list.get(), read.get()));

  // A count the stream can't hold is refused before anything is made.
  ComPtr<IStream> stream = StreamOf();
  const std::vector<uint8_t> bytes = {1, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  ASSERT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr), S_OK);
  // Writing leaves the stream's position behind the last byte; Load has to start at the first.
  Rewind(stream);
  EXPECT_EQ(back.Query<IPersistStream>()->Load(stream.get()), E_FAIL);
}

TEST(TimestampOffset, CarriesItsDateAndOffsetInEveryForm) {
  ComPtr<ITimestampOffset> offset = Create<ITimestampOffset>(CLSID_TimestampOffset);
  ASSERT_TRUE(offset);
  // A DATE counts days, so .75 is 18:00. The fraction is exact in binary, which lets the test
  // compare with plain equality after the trip through text.
  ASSERT_EQ(offset->put_DateTime(45000.75), S_OK);
  // Minus five and a half hours: both the sign and the part of an hour have to survive.
  ASSERT_EQ(offset->put_OffsetMinutes(-330), S_OK);
  ComPtr<IUnknown> read = XmlRoundTrip(offset.get(), u"TimestampOffset");
  DATE date = 0;
  LONG minutes = 0;
  ASSERT_EQ(read.Query<ITimestampOffset>()->get_DateTime(&date), S_OK);
  ASSERT_EQ(read.Query<ITimestampOffset>()->get_OffsetMinutes(&minutes), S_OK);
  EXPECT_EQ(date, 45000.75);
  EXPECT_EQ(minutes, -330);
  ComPtr<IStream> stream = StreamOf();
  ASSERT_EQ(offset.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  // The DATE takes 8 bytes and the LONG 4; with the 2 bytes besides them the saved form is exactly
  // 14 bytes long.
  EXPECT_EQ(BytesOf(stream).size(), 2u + 8u + 4u);
}

TEST(XmlPropertySet, HoldsPropertiesAsTheRootsChildElements) {
  ComPtr<IPropertySet> set = Create<IPropertySet>(CLSID_XmlPropertySet);
  ASSERT_TRUE(set);
  ComPtr<IXmlPropertySet> xml = set.Query<IXmlPropertySet>();
  // The root has three child nodes, but the comment between the elements is no property, so the
  // count below is 2.
  ASSERT_EQ(xml->put_XmlText(B(u"<metadata><Title>Roads</Title><!-- kept --><Scale>5</Scale></metadata>").get()), S_OK);
  LONG count = 0;
  EXPECT_EQ(set->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  Variant value;
  EXPECT_EQ(set->GetProperty(B(u"Title").get(), value.Out()), S_OK);
  EXPECT_EQ(value, Variant(u"Roads"));
  EXPECT_EQ(set->GetProperty(B(u"Missing").get(), value.Out()), E_FAIL);
  // Setting a name that exists replaces the text of its element in place: 5 becomes 10 and Scale
  // stays before the new Year, which is appended at the end. The integer is kept as its digits.
  EXPECT_EQ(set->SetProperty(B(u"Scale").get(), Variant(int32_t{10}).get()), S_OK);
  EXPECT_EQ(set->SetProperty(B(u"Year").get(), Variant(u"2026").get()), S_OK);
  // An element name can't hold a blank, so the property is refused, and the text compared below
  // shows no trace of it.
  EXPECT_EQ(set->SetProperty(B(u"no name").get(), Variant(u"x").get()), E_INVALIDARG);
  BString text;
  EXPECT_EQ(xml->get_XmlText(&text), S_OK);
  EXPECT_EQ(text.view(), u"<metadata><Title>Roads</Title><!-- kept --><Scale>10</Scale><Year>2026</Year></metadata>");
  // The tags don't match, so the text is refused. The earlier document must stay in force, which
  // the Year found below proves.
  EXPECT_EQ(xml->put_XmlText(B(u"<a></b>").get()), E_INVALIDARG);
  EXPECT_EQ(xml->get_XmlText(&text), S_OK);
  EXPECT_NE(text.view().find(u"Year"), std::u16string_view::npos);

  ComPtr<IUnknown> read = XmlRoundTrip(set.get(), u"XmlPropertySet");
  EXPECT_TRUE(Equal(set.get(), read.get()));
  // A new set has no properties yet. The first one set brings a root named metadata with it.
  ComPtr<IPropertySet> empty = Create<IPropertySet>(CLSID_XmlPropertySet);
  EXPECT_EQ(empty->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(empty->SetProperty(B(u"Title").get(), Variant(u"T").get()), S_OK);
  EXPECT_EQ(empty.Query<IXmlPropertySet>()->get_XmlText(&text), S_OK);
  EXPECT_EQ(text.view(), u"<metadata><Title>T</Title></metadata>");
}

}  // namespace
}  // namespace tald::test
