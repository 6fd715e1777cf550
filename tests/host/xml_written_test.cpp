// Documents the writer produces, written out by hand from the host's XML form.
#include <cmath>

#include "xml_probe.h"

namespace tald::test {
namespace {

// Gives a variant of the wanted kind whose value the caller still has to fill in. VT_EMPTY and
// VT_NULL have no value and can be used as returned.
VARIANT Of(VARTYPE vt) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = vt;
  return v;
}

TEST_F(XmlTest, RootCarriesTypeAndNamespacesAndChildrenFollowInOrder) {
  ComPtr<IXMLSerialize> inner =
      Writes([](IXMLSerializeData* data) { return data->AddInteger(BString(u"X").get(), 1); }, u"Inner");
  const std::u16string text = Write([&](IXMLSerializeData* data) {
    // The checks in the script are EXPECT, not ASSERT, because a fatal assertion returns without a
    // value and the script must return an HRESULT.
    EXPECT_EQ(data->AddString(BString(u"Name").get(), BString(u"a<b&c>\"'").get()), S_OK);
    EXPECT_EQ(data->AddInteger(BString(u"Count").get(), -42), S_OK);
    EXPECT_EQ(data->AddBoolean(BString(u"Flag").get(), VARIANT_TRUE), S_OK);
    EXPECT_EQ(data->AddDouble(BString(u"Ratio").get(), 1.5), S_OK);
    // A missing object is marked with xsi:nil, whereas the null string added below gives a plain
    // empty element.
    EXPECT_EQ(data->AddObject(BString(u"Nothing").get(), nullptr), S_OK);
    EXPECT_EQ(data->AddObject(BString(u"Inner").get(), inner.get()), S_OK);
    EXPECT_EQ(data->AddString(BString(u"Empty").get(), nullptr), S_OK);
    return S_OK;
  });
  EXPECT_EQ(last_, S_OK);
  // Quotes stay as they are in element text, where only <, & and > are escaped. The type names
  // have no prefix because both probes use the document's default namespace.
  EXPECT_EQ(text, std::u16string(u"<Probe xsi:type=\"Probe\"") + kRootAttributes +
                      u"><Name>a&lt;b&amp;c&gt;\"'</Name><Count>-42</Count><Flag>true</Flag><Ratio>1.5</Ratio>"
                      u"<Nothing xsi:nil=\"true\"/><Inner xsi:type=\"Inner\"><X>1</X></Inner><Empty/></Probe>");
}

TEST_F(XmlTest, TypesOutsideTheDocumentNamespaceTakeAPrefix) {
  // Now the namespace of the document differs from the one the probe names, kCurrentNs. The
  // setting stays inside this test, since SetUp creates a new writer for each one.
  ASSERT_EQ(writer_->put_DocumentNamespace(BString(u"urn:varnholt:schema:9.3").get()), S_OK);
  std::u16string seen;
  // The probe asks the data object for the namespace while it is being written, as an object would
  // that adapts its form to the schema.
  ComPtr<IXMLSerialize> probe = Writes([&](IXMLSerializeData* data) {
    BString name_space;
    ComPtr<IXMLDocumentNamespace> document = QueryOf<IXMLDocumentNamespace>(data);
    EXPECT_TRUE(document);
    if (document) document->get_DocumentNamespace(&name_space);
    seen = name_space.str();
    return S_OK;
  });
  BString text;
  ASSERT_EQ(writer_->WriteObject(probe.get(), &text), S_OK);
  EXPECT_EQ(seen, u"urn:varnholt:schema:9.3");
  // The prefix t stands for the namespace of the probe and is declared on the element that uses
  // it, while xmlns keeps the one set on the writer.
  EXPECT_EQ(text.view(),
            u"<Probe xsi:type=\"t:Probe\" xmlns:t=\"urn:varnholt:schema:12.3\" xmlns=\"urn:varnholt:schema:9.3\" "
            u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>");
}

TEST_F(XmlTest, VariantsNameTheirTypes) {
  struct Case {
    VARIANT value;
    // The complete element, as Body cuts it out of the root.
    const char16_t* element;
  };
  VARIANT i1 = Of(VT_I1), ui1 = Of(VT_UI1), i2 = Of(VT_I2), ui2 = Of(VT_UI2), i4 = Of(VT_I4), ui4 = Of(VT_UI4);
  VARIANT i8 = Of(VT_I8), ui8 = Of(VT_UI8), integer = Of(VT_INT), uinteger = Of(VT_UINT), r4 = Of(VT_R4);
  VARIANT r8 = Of(VT_R8), cy = Of(VT_CY), date = Of(VT_DATE), boolean = Of(VT_BOOL), decimal = Of(VT_DECIMAL);
  i1.cVal = -5;
  ui1.bVal = 200;
  i2.iVal = -300;
  ui2.uiVal = 65535;
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is not
  // part of the literal. The 64-bit value below is formed the same way.
  i4.lVal = -2147483647 - 1;
  ui4.ulVal = 4294967295u;
  i8.llVal = -9223372036854775807LL - 1;
  ui8.ullVal = 18446744073709551615ULL;
  // xs:int and xs:unsignedInt already stand for VT_I4 and VT_UI4, so these two kinds take names
  // with the vt prefix, from which a reader can restore them.
  integer.intVal = 7;
  uinteger.uintVal = 8;
  // Must be written with the digits a float needs. Widened to double first, it would come out as
  // 0.10000000149 and more digits.
  r4.fltVal = 0.1f;
  r8.dblVal = -0.0;
  cy.cyVal.int64 = -12345678;  // -1234.5678
  date.date = 45000.5;
  boolean.boolVal = VARIANT_FALSE;
  // 12345 with scale 3 and the sign bit set is -12.345. The kind is set again after the fields
  // because a DECIMAL and vt share storage.
  decimal.decVal.Lo64 = 12345;
  decimal.decVal.scale = 3;
  decimal.decVal.sign = 0x80;
  decimal.vt = VT_DECIMAL;
  const Case cases[] = {
      {Of(VT_EMPTY), u"<V/>"},
      {Of(VT_NULL), u"<V xsi:nil=\"true\"/>"},
      {i1, u"<V xsi:type=\"xs:byte\">-5</V>"},
      {ui1, u"<V xsi:type=\"xs:unsignedByte\">200</V>"},
      {i2, u"<V xsi:type=\"xs:short\">-300</V>"},
      {ui2, u"<V xsi:type=\"xs:unsignedShort\">65535</V>"},
      {i4, u"<V xsi:type=\"xs:int\">-2147483648</V>"},
      {ui4, u"<V xsi:type=\"xs:unsignedInt\">4294967295</V>"},
      {i8, u"<V xsi:type=\"xs:long\">-9223372036854775808</V>"},
      {ui8, u"<V xsi:type=\"xs:unsignedLong\">18446744073709551615</V>"},
      {integer, u"<V xsi:type=\"vt:int\">7</V>"},
      {uinteger, u"<V xsi:type=\"vt:unsignedInt\">8</V>"},
      {r4, u"<V xsi:type=\"xs:float\">0.1</V>"},
      {r8, u"<V xsi:type=\"xs:double\">-0</V>"},
      {cy, u"<V xsi:type=\"vt:currency\">-1234.5678</V>"},
      {date, u"<V xsi:type=\"xs:dateTime\">2023-03-15T12:00:00</V>"},
      {boolean, u"<V xsi:type=\"xs:boolean\">false</V>"},
      {decimal, u"<V xsi:type=\"xs:decimal\">-12.345</V>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Body([&](IXMLSerializeData* data) { return data->AddVariant(BString(u"V").get(), c.value); }), c.element)
        << Narrow(c.element);
  }
}

TEST_F(XmlTest, ArraysListTheirItemsAndDeclareOnlyThePrefixesUsed) {
  // A vector with lower bound 1 and two items, so that the bound in the document differs from the
  // usual 0.
  SAFEARRAY* numbers = ::SafeArrayCreateVector(VT_R8, 1, 2);
  double* items = nullptr;
  ASSERT_EQ(::SafeArrayAccessData(numbers, reinterpret_cast<void**>(&items)), S_OK);
  items[0] = 2.5;
  items[1] = 1e308;
  ::SafeArrayUnaccessData(numbers);
  VARIANT array = Of(VT_ARRAY | VT_R8);
  // The variant borrows the array. It is destroyed once, directly, as soon as the document is
  // written, and array is not used after that.
  array.parray = numbers;
  const std::u16string text =
      Write([&](IXMLSerializeData* data) { return data->AddVariant(BString(u"Values").get(), array); });
  ::SafeArrayDestroy(numbers);
  // xs and vt are declared on the root although only the child uses them. A document without
  // variants, as in the first test, carries neither.
  EXPECT_EQ(text, std::u16string(u"<Probe xsi:type=\"Probe\"") + kRootAttributes +
                      u" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:vt=\"urn:varnholt:variant\">"
                      u"<Values xsi:type=\"vt:array\" vt:itemType=\"xs:double\" vt:lowerBound=\"1\">"
                      u"<Item>2.5</Item><Item>1e+308</Item></Values></Probe>");
}

TEST_F(XmlTest, CarriageReturnsAreWrittenAsReferences) {
  // A parser turns both "\r\n" and a lone "\r" into "\n", so a plain carriage return would be lost
  // on reading. As a reference it survives; the line feed needs none.
  EXPECT_EQ(
      Body([](IXMLSerializeData* data) { return data->AddString(BString(u"Text").get(), BString(u"a\r\nb\r").get()); }),
      u"<Text>a&#13;\nb&#13;</Text>");
}

TEST_F(XmlTest, WhatXmlCannotCarryIsRefusedAndFailsTheDocument) {
  // A control character, a high surrogate without its partner, a low one alone, a noncharacter and
  // a null. The null string is built from a count, because a literal would end at it and give an
  // empty text.
  const std::u16string refused[] = {std::u16string(u"a\x01b"), std::u16string(u"\xD800x"), std::u16string(u"\xDC00"),
                                    std::u16string(u"\xFFFE"), std::u16string(1, u'\0')};
  for (const std::u16string& text : refused) {
    HRESULT added = S_OK;
    // The probe goes on after the refusal: the document still fails.
    Write([&](IXMLSerializeData* data) {
      added = data->AddString(BString(u"Text").get(), BString(text).get());
      return data->AddInteger(BString(u"After").get(), 1);
    });
    // The call reports the refusal at once, and WriteObject reports it again although the script
    // returned the success of its later call. The writer has to remember the first failure.
    EXPECT_EQ(added, E_INVALIDARG);
    EXPECT_EQ(last_, E_INVALIDARG);
    // The description names the path from the root to the element. LastError also clears it, so a
    // text left by one round cannot satisfy the next.
    EXPECT_TRUE(Contains(LastError(), u"/Probe/Text")) << Narrow(text);
  }
  // Not a number, far too large, one day before the year 100, and -0.5. The last names day 0 at
  // 12:00, the same moment as 0.5, so its text could not give the sign back.
  const double dates[] = {std::nan(""), 1e300, -657435.0, -0.5};
  for (double date : dates) {
    Write([&](IXMLSerializeData* data) { return data->AddDate(BString(u"When").get(), date); });
    EXPECT_EQ(last_, E_INVALIDARG) << date;
  }
  Write([](IXMLSerializeData* data) { return data->AddInteger(BString(u"two words").get(), 1); });
  EXPECT_EQ(last_, E_INVALIDARG);
  EXPECT_TRUE(Contains(LastError(), u"no element name"));
}

TEST_F(XmlTest, AnObjectThatHoldsItselfStopsAtTheDepthBound) {
  ComPtr<IXMLSerialize> cycle;
  // The script captures the variable, not the pointer in it, which is still null here. When the
  // writer calls the script, cycle holds the probe, and each level adds the same object again.
  cycle = Writes([&](IXMLSerializeData* data) { return data->AddObject(BString(u"Again").get(), cycle.get()); });
  BString text;
  EXPECT_EQ(writer_->WriteObject(cycle.get(), &text), E_FAIL);
  EXPECT_TRUE(Contains(LastError(), u"deeper than 256"));
  cycle = nullptr;  // the script held the last reference to itself
}

TEST_F(XmlTest, AnObjectWithoutTypeOrSerializationIsRefused) {
  // With no scripts the probe returns S_OK but never gives a type name, so the writer itself must
  // notice that it is missing.
  ComPtr<IXMLSerialize> untyped = MakeStub<Probe, IXMLSerialize>(Script(), Script());
  BString text;
  EXPECT_EQ(writer_->WriteObject(untyped.get(), &text), E_FAIL);
  EXPECT_TRUE(Contains(LastError(), u"no XML type"));
  // The reader is a valid COM object that serves as one without IXMLSerialize, in contrast to the
  // null below.
  EXPECT_EQ(writer_->WriteObject(reader_.get(), &text), E_NOINTERFACE);
  EXPECT_EQ(writer_->WriteObject(nullptr, &text), E_POINTER);
}

TEST_F(XmlTest, FlagsOfTheSerialisationReachEveryElement) {
  ASSERT_EQ(writer_->SetFlag(BString(u"ForClone").get(), VARIANT_TRUE), S_OK);
  VARIANT_BOOL for_clone = VARIANT_FALSE;
  VARIANT_BOOL catalog = VARIANT_FALSE;
  // Starts as S_OK so that the S_FALSE expected below can only come from GetFlag.
  HRESULT unknown = S_OK;
  ComPtr<IXMLSerialize> inner = Writes(
      [&](IXMLSerializeData* data) {
        // The flag is set on the writer and asked for in a nested object, which shows that it is
        // passed down beyond the root.
        data->GetFlag(platform::ole(u"ForClone"), &for_clone);
        unknown = data->GetFlag(platform::ole(u"GeodatabaseCatalog"), &catalog);
        return S_OK;
      },
      u"Inner");
  Write([&](IXMLSerializeData* data) { return data->AddObject(BString(u"Inner").get(), inner.get()); });
  EXPECT_EQ(last_, S_OK);
  EXPECT_EQ(for_clone, VARIANT_TRUE);
  // An unknown flag is no error: S_FALSE is a success code, and the value stays false.
  EXPECT_EQ(unknown, S_FALSE);
  EXPECT_EQ(catalog, VARIANT_FALSE);
}

}  // namespace
}  // namespace tald::test
