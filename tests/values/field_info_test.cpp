// Field infos: names, type, flags and a default value of one kind at a time.
#include <gtest/gtest.h>

#include "client_xml.h"
#include "schema_support.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

constexpr GUID kFieldInfo = "{4BC6F3FB-4666-425D-BBB5-F09BE77A4E5E}"_guid;
constexpr HRESULT kUnknownText = static_cast<HRESULT>(0x80043066);

BString B(const char16_t* text) { return BString(text); }

ComPtr<IGPFieldInfoEx> Field(const char16_t* name = u"F", LONG type = 4) {
  auto f = Create<IGPFieldInfoEx>(kFieldInfo);
  EXPECT_TRUE(f);
  EXPECT_EQ(f->put_Name(B(name).get()), S_OK);
  EXPECT_EQ(f->put_FieldType(static_cast<taldFieldType>(type)), S_OK);
  return f;
}

ComPtr<IUnknown> Offset(double date, LONG minutes) {
  auto o = Create<ITimestampOffset>(CLSID_TimestampOffset);
  EXPECT_TRUE(o);
  EXPECT_EQ(o->put_DateTime(date), S_OK);
  EXPECT_EQ(o->put_OffsetMinutes(minutes), S_OK);
  return o.Query<IUnknown>();
}

std::vector<std::u16string> NamesOf(const std::vector<XmlElement>& elements) {
  std::vector<std::u16string> names;
  for (const XmlElement& e : elements) names.push_back(e.name);
  return names;
}

TEST(FieldInfo, HoldsOneKindOfDefaultAtATime) {
  auto f = Create<IGPFieldInfoEx>(kFieldInfo);
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(f->get_HasDefaultValue(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  double numeric = 0;
  EXPECT_EQ(f->get_DefaultValueNumeric(&numeric), E_FAIL);
  EXPECT_EQ(f->put_FieldType(taldFieldTypeDouble), S_OK);
  EXPECT_EQ(QueryOf<IPersistStream>(f.get())->IsDirty(), S_FALSE);
  EXPECT_EQ(f->put_DefaultValueInteger(1LL << 40), S_OK);
  EXPECT_EQ(QueryOf<IPersistStream>(f.get())->IsDirty(), S_OK);
  EXPECT_EQ(f->get_DefaultValueNumeric(&numeric), E_FAIL);
  EXPECT_EQ(f->get_IsDefaultInteger(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_EQ(f->put_IsNullable(5), S_OK);  // flags are kept as given
  EXPECT_EQ(f->get_IsNullable(&flag), S_OK);
  EXPECT_EQ(flag, 5);
}

TEST(FieldInfo, StreamsOnlyTheName) {
  auto f = Field(u"Name", taldFieldTypeDouble);
  ASSERT_EQ(f->put_AliasName(B(u"Alias").get()), S_OK);
  ASSERT_EQ(f->put_DefaultValueNumeric(2.5), S_OK);
  std::vector<uint8_t> expected;
  Put16(expected, 2);
  Put16(expected, 1);       // the value base part: its version ...
  Put16(expected, 0xFFFF);  // ... and its empty flag
  PutText(expected, u"Name");
  EXPECT_EQ(SavedBytes(f.get()), expected);
  EXPECT_EQ(QueryOf<IPersistStream>(f.get())->IsDirty(), S_FALSE);
  auto loaded = Field(u"Other", taldFieldTypeInteger);
  ASSERT_EQ(loaded->put_AliasName(B(u"Kept").get()), S_OK);
  ASSERT_EQ(LoadBytes(loaded.get(), expected), S_OK);
  BString text;
  EXPECT_EQ(loaded->get_Name(&text), S_OK);
  EXPECT_EQ(text.view(), u"Name");
  EXPECT_EQ(loaded->get_AliasName(&text), S_OK);
  EXPECT_EQ(text.view(), u"Kept");
  expected[0] = 3;
  EXPECT_EQ(LoadBytes(loaded.get(), expected), E_FAIL);
}

TEST(FieldInfo, WritesOnlyWhatIsSet) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(QueryOf<IXMLSerialize>(Create<IUnknown>(kFieldInfo).get())->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"GPFieldInfoEx");
  EXPECT_EQ(NamesOf(doc->elements), (std::vector<std::u16string>{u"Empty", u"Name", u"FieldType", u"IsNullable"}));

  auto f = Field(u"D", taldFieldTypeDate);
  ASSERT_EQ(f->put_DomainName(B(u"Dom").get()), S_OK);
  ASSERT_EQ(f->put_DefaultValueNumeric(45000), S_OK);
  ASSERT_EQ(f->put_Required(VARIANT_TRUE), S_OK);
  ASSERT_EQ(f->put_Editable(VARIANT_FALSE), S_OK);
  ASSERT_EQ(f->put_HighPrecision(VARIANT_TRUE), S_OK);
  doc->elements.clear();
  ASSERT_EQ(QueryOf<IXMLSerialize>(f.get())->Serialize(data.get()), S_OK);
  EXPECT_EQ(NamesOf(doc->elements),
            (std::vector<std::u16string>{u"Empty", u"Name", u"DomainName", u"FieldType", u"DefaultValueNumeric",
                                         u"IsNullable", u"Required", u"Editable", u"HighPrecision"}));
  EXPECT_EQ(doc->elements[3].value, Variant(u"taldFieldTypeDate"));
  EXPECT_TRUE(Equal(f.get(), XmlRoundTrip(f.get(), u"GPFieldInfoEx").get()));
  // High precision belongs to dates only.
  ASSERT_EQ(f->put_FieldType(taldFieldTypeDouble), S_OK);
  auto again = XmlRoundTrip(f.get(), u"GPFieldInfoEx");
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(again.Query<IGPFieldInfoEx>()->get_HighPrecision(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST(FieldInfo, ReadsTheFirstDefaultInXmlAndTheLastInJson) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  doc->elements = {{u"DefaultValueString", Variant(u"s")}, {u"DefaultValueNumeric", Variant(1.5)}};
  auto f = Field();
  ASSERT_EQ(QueryOf<IXMLSerialize>(f.get())->Deserialize(data.get()), S_OK);
  VARIANT_BOOL numeric = VARIANT_FALSE;
  EXPECT_EQ(f->get_IsDefaultNumeric(&numeric), S_OK);
  EXPECT_EQ(numeric, VARIANT_TRUE);

  auto json = NewJson(u"{\"defaultValueNumeric\":1.5,\"defaultValueString\":\"s\"}");
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(f.get())->DeserializeJSONObject(nullptr, json.get()), S_OK);
  BString text;
  EXPECT_EQ(f->get_DefaultValueString(&text), S_OK);
  EXPECT_EQ(text.view(), u"s");

  // A date field drops a numeric default that is no date, and takes the first date there is.
  auto date = Field(u"D", taldFieldTypeDate);
  for (const auto& [value, taken] : {std::pair{2958466.0, false}, std::pair{-657435.0, true}}) {
    doc->elements = {{u"DefaultValueNumeric", Variant(value)}};
    ASSERT_EQ(QueryOf<IXMLSerialize>(date.get())->Deserialize(data.get()), S_OK);
    VARIANT_BOOL has = VARIANT_FALSE;
    EXPECT_EQ(date->get_HasDefaultValue(&has), S_OK);
    EXPECT_EQ(has == VARIANT_TRUE, taken);
  }
  doc->elements = {{u"FieldType", Variant(u"taldFieldTypedate")}};
  EXPECT_EQ(QueryOf<IXMLSerialize>(date.get())->Deserialize(data.get()), kUnknownText);
}

TEST(FieldInfo, ComparesTheOthersDefaultOnlyAndTimestampOffsetsThroughTheirClone) {
  auto a = Field();
  ASSERT_EQ(a->put_DefaultValueString(B(u"x").get()), S_OK);
  auto b = Field();
  EXPECT_TRUE(Equal(a.get(), b.get()));
  EXPECT_FALSE(Equal(b.get(), a.get()));

  auto t1 = Field(u"T", taldFieldTypeTimestampOffset);
  auto t2 = Field(u"T", taldFieldTypeTimestampOffset);
  ASSERT_EQ(t1->put_DefaultValueTimestampOffset(Offset(45000.5, 60).get()), S_OK);
  ASSERT_EQ(t2->put_DefaultValueTimestampOffset(Offset(45000.5, 60).get()), S_OK);
  EXPECT_TRUE(Equal(t1.get(), t2.get()));
  ASSERT_EQ(t2->put_Required(VARIANT_TRUE), S_OK);
  EXPECT_FALSE(Equal(t1.get(), t2.get()));
  ASSERT_EQ(t2->put_Required(VARIANT_FALSE), S_OK);
  ASSERT_EQ(t2->put_DefaultValueTimestampOffset(Offset(45000.5, 120).get()), S_OK);
  EXPECT_FALSE(Equal(t1.get(), t2.get()));
  EXPECT_TRUE(Equal(t1.get(), XmlRoundTrip(t1.get(), u"GPFieldInfoEx").get()));

  // Byte arrays by their bytes.
  auto bytes = [](uint8_t last) {
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, 3);
    uint8_t* data = nullptr;
    ::SafeArrayAccessData(array, reinterpret_cast<void**>(&data));
    data[0] = 1;
    data[1] = 2;
    data[2] = last;
    ::SafeArrayUnaccessData(array);
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = array;
    Variant owned;
    owned.Attach(v);
    return owned;
  };
  auto x1 = Field();
  auto x2 = Field();
  ASSERT_EQ(x1->put_DefaultValueXML(bytes(3).get()), S_OK);
  ASSERT_EQ(x2->put_DefaultValueXML(bytes(3).get()), S_OK);
  EXPECT_TRUE(Equal(x1.get(), x2.get()));
  ASSERT_EQ(x2->put_DefaultValueXML(bytes(4).get()), S_OK);
  EXPECT_FALSE(Equal(x1.get(), x2.get()));
  ASSERT_EQ(x2->put_DefaultValueXML(Variant(u"<a/>").get()), S_OK);
  ASSERT_EQ(x1->put_DefaultValueXML(Variant(u"<b/>").get()), S_OK);
  EXPECT_FALSE(Equal(x1.get(), x2.get()));
}

TEST(FieldInfo, JsonGivesTheNameUnqualifiedAndCarriesEveryKind) {
  auto f = Field(u"owner.Status", taldFieldTypeBigInteger);
  ASSERT_EQ(f->put_DefaultValueInteger(1LL << 40), S_OK);
  ASSERT_EQ(f->put_Editable(VARIANT_FALSE), S_OK);
  auto json = NewJson();
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(f.get())->SerializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_EQ(JsonText(json.get()),
            u"{\"name\":\"Status\",\"fieldType\":\"taldFieldTypeBigInteger\","
            u"\"defaultValueInteger\":1099511627776,\"isNullable\":true,\"isEditable\":false}");
  auto read = Create<IGPFieldInfoEx>(kFieldInfo);
  ASSERT_EQ(QueryOf<IGPValue>(read.get())->DeserializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_FALSE(Equal(f.get(), read.get()));  // the name came back unqualified
  ASSERT_EQ(read->put_Name(B(u"owner.Status").get()), S_OK);
  EXPECT_TRUE(Equal(f.get(), read.get()));

  auto t = Field(u"T", taldFieldTypeTimestampOffset);
  ASSERT_EQ(t->put_DefaultValueTimestampOffset(Offset(45000.25, -90).get()), S_OK);
  auto written = NewJson();
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(t.get())->SerializeJSONObject(nullptr, written.get()), S_OK);
  auto back = Field(u"T", taldFieldTypeTimestampOffset);
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(back.get())->DeserializeJSONObject(nullptr, written.get()), S_OK);
  EXPECT_TRUE(Equal(t.get(), back.get()));
}

}  // namespace
}  // namespace tald::test
