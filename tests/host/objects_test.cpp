// The host's collections, property set, identifier, errors, dates and geometry, as a client uses them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "host_client.h"
#include "varnholt/collections.h"
#include "varnholt/dates.h"
#include "varnholt/errors.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Saves `object` and checks the bytes; then loads them into a new object of `clsid` and checks that
// the two compare equal.
void ExpectStreamForm(IUnknown* object, const CLSID& clsid, const std::vector<uint8_t>& expected) {
  // An ASSERT_* that fails here returns from this helper alone; the calling test carries on with
  // its next line.
  ComPtr<IPersistStream> persist = QueryOf<IPersistStream>(object);
  ASSERT_TRUE(persist);
  ComPtr<IStream> stream = StreamOf();
  // The TRUE asks the object to clear its dirty state as it saves, which the IsDirty check below
  // relies on: S_FALSE means nothing is unsaved.
  ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
  EXPECT_EQ(BytesOf(stream), expected);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ComPtr<IPersistStream> loaded = Create<IPersistStream>(clsid);
  // Load reads from the stream's current position, so the stream must go back to its start first.
  Rewind(stream);
  ASSERT_EQ(loaded->Load(stream.get()), S_OK);
  // Starts as the opposite of the expected answer, so an IsEqual that returns S_OK without setting
  // it still fails the test.
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(object)->IsEqual(QueryOf<IClone>(loaded.get()).get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
}

// The stream form of a null element: sixteen zero bytes where a class id would stand, then a
// length of zero, with no object bytes after it.
const std::vector<uint8_t> kNoObject = Cat({std::vector<uint8_t>(16, 0), U32(0)});

TEST(ObjectArray, HoldsObjectsInOrderWithReplaceAndBoundedIndexes) {
  ComPtr<IArray> array = Create<IArray>(kObjectArrayClass);
  ASSERT_TRUE(array);
  ComPtr<IUnknown> a = Create<IUnknown>(kStringListClass);
  ComPtr<IUnknown> b = Create<IUnknown>(kIntegerListClass);
  EXPECT_EQ(array->Add(a.get()), S_OK);
  // Null is a legal element and takes up a slot of its own: it counts towards the 3 below and is
  // read back at index 1.
  EXPECT_EQ(array->Add(nullptr), S_OK);
  // Insert accepts an index equal to the count, which appends: two elements are held here, so 2
  // works. With three held, 4 leaves a gap and is refused.
  EXPECT_EQ(array->Insert(2, b.get()), S_OK);
  EXPECT_EQ(array->Insert(4, b.get()), E_INVALIDARG);
  EXPECT_EQ(array->Insert(-1, b.get()), E_INVALIDARG);
  LONG count = 0;
  array->get_Count(&count);
  EXPECT_EQ(count, 3);
  ComPtr<IUnknown> got;
  EXPECT_EQ(array->get_Element(1, got.put()), S_OK);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(array->get_Element(3, got.put()), E_INVALIDARG);

  ComPtr<IArrayReplace> replace = array.Query<IArrayReplace>();
  ASSERT_TRUE(replace);
  EXPECT_EQ(replace->Replace(1, b.get()), S_OK);
  // Unlike Insert, Replace needs an element that exists, so an index equal to the count of 3 is
  // out of range.
  EXPECT_EQ(replace->Replace(3, b.get()), E_INVALIDARG);
  array->get_Element(1, got.put());
  // Identity is compared, not content: the array hands back the very object it was given, not a
  // copy.
  EXPECT_TRUE(SameObject(got.get(), b.get()));
  EXPECT_EQ(array->Remove(0), S_OK);
  // Removing index 0 moved the others down and left two elements, so index 2, valid a moment ago,
  // is now past the end.
  EXPECT_EQ(array->Remove(2), E_INVALIDARG);
  EXPECT_TRUE(array.Query<IXMLArrayItemType>());
}

TEST(ObjectArray, StreamFormHoldsEachElementAsASavedObject) {
  ComPtr<IArray> array = Create<IArray>(kObjectArrayClass);
  ComPtr<ILongArray> ids = Create<ILongArray>(kIntegerListClass);
  ids->Add(7);
  array->Add(ids.get());
  array->Add(nullptr);
  // The inner list on its own: a two-byte 1, a count of 1 and the value 7, ten bytes in all. That
  // size is what the array writes in front of it.
  const std::vector<uint8_t> list_form = Cat({U16(1), U32(1), U32(7)});
  // The class id goes into the stream as the GUID's sixteen bytes in memory order, so it is copied
  // raw instead of being built from its text.
  std::vector<uint8_t> clsid(16);
  std::memcpy(clsid.data(), &kIntegerListClass, 16);
  // After the array's own leading number and count, each element is written as class id, byte
  // length and the element's own stream form. The null one still takes its place, so the count
  // stays 2.
  ExpectStreamForm(array.get(), kObjectArrayClass,
                   Cat({U16(1), U32(2), clsid, U32(static_cast<uint32_t>(list_form.size())), list_form, kNoObject}));

  ComPtr<IClone> clone;
  ASSERT_EQ(array.Query<IClone>()->Clone(clone.put()), S_OK);
  ComPtr<IUnknown> copied;
  QueryOf<IArray>(clone.get())->get_Element(0, copied.put());
  // Cloning is deep: the copy's first element is a new object, so a change to one array's list
  // can't show in the other.
  EXPECT_FALSE(SameObject(copied.get(), ids.get()));

  ComPtr<IPersistStream> loaded = Create<IPersistStream>(kObjectArrayClass);
  // The count claims 0x10000000 elements but no bytes follow, so the load must fail. The next line
  // has a valid count of zero, which leaves the leading number 2 as the reason to refuse it.
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(1), U32(0x10000000)})).get()), E_FAIL);
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(2), U32(0)})).get()), E_FAIL);
}

TEST(ObjectArray, JsonFormIsTheItemsOwnJson) {
  ComPtr<IArray> array = Create<IArray>(kObjectArrayClass);
  ComPtr<IEnvelope> extent = Create<IEnvelope>(kEnvelopeClass);
  extent->PutCoords(1, 2, 3, 4.5);
  array->Add(extent.get());
  array->Add(nullptr);
  ComPtr<IJSONObjectEx> json = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(json->AddSerializableArray(nullptr, B(u"items").get(), array.Query<IJSONArraySerialize>().get()), S_OK);
  BString text;
  json->ToText(&text);
  // The whole text is compared, so member order and number style are fixed too: a whole coordinate
  // such as 1 is written as 1.0, and the null element becomes a JSON null.
  EXPECT_EQ(text.str(), u"{\"items\":[{\"xMin\":1.0,\"yMin\":2.0,\"xMax\":3.0,\"yMax\":4.5},null]}");
  array->Add(Create<IUnknown>(kErrorBuilderClass).get());
  // One item that can't be written as JSON fails the call for the whole array, even though the
  // envelope and the null before it can be.
  EXPECT_EQ(json->AddSerializableArray(nullptr, B(u"more").get(), array.Query<IJSONArraySerialize>().get()), E_NOTIMPL);
}

TEST(StringList, OrderedTextsWithExactStreamForm) {
  ComPtr<IStringArray> list = Create<IStringArray>(kStringListClass);
  ASSERT_TRUE(list);
  // The list is still empty, and index 0 equals its count. The object array accepts an index equal
  // to its count, but this list refuses it here, so the first text has to come in through Add.
  EXPECT_EQ(list->Insert(0, B(u"x").get()), E_INVALIDARG);
  list->Add(B(u"b").get());
  // An empty text is an element like any other: it is counted, saved to the stream and written to
  // JSON as "".
  list->Add(B(u"").get());
  // The emoji lies outside the basic plane and takes two UTF-16 units, so this text also checks
  // that a surrogate pair survives the stream and the JSON writer.
  EXPECT_EQ(list->Insert(0, B(u"a\U0001F600").get()), S_OK);
  EXPECT_EQ(list->put_Element(3, B(u"z").get()), E_INVALIDARG);
  BString text;
  EXPECT_EQ(list->get_Element(0, &text), S_OK);
  EXPECT_EQ(text.str(), u"a\U0001F600");
  ExpectStreamForm(list.get(), kStringListClass, Cat({U16(1), U32(3), Text(u"a\U0001F600"), Text(u"b"), Text(u"")}));

  ComPtr<IPersistStream> loaded = Create<IPersistStream>(kStringListClass);
  // The count says two texts and the stream ends after one; a short stream is an error, not a
  // shorter list.
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(1), U32(2), Text(u"only one")})).get()), E_FAIL);
  // A huge number stands where the first text begins and nothing follows it, so the load has to
  // fail rather than deliver a text.
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(1), U32(1), U32(0x40000000)})).get()), E_FAIL);

  ComPtr<IJSONObjectEx> json = Create<IJSONObjectEx>(kJsonObjectClass);
  json->AddSerializableArray(nullptr, B(u"names").get(), list.Query<IJSONArraySerialize>().get());
  json->ToText(&text);
  EXPECT_EQ(text.str(), u"{\"names\":[\"a\U0001F600\",\"b\",\"\"]}");
}

TEST(IntegerList, ThirtyTwoBitValues) {
  ComPtr<ILongArray> list = Create<ILongArray>(kIntegerListClass);
  list->Add(-1);
  list->Add(2147483647);
  LONG value = 0;
  EXPECT_EQ(list->get_Element(1, &value), S_OK);
  EXPECT_EQ(value, 2147483647);
  // Values are stored as 32-bit two's complement, so -1 appears as 0xFFFFFFFF and the largest
  // LONG, 2147483647, as 0x7FFFFFFF.
  ExpectStreamForm(list.get(), kIntegerListClass, Cat({U16(1), U32(2), U32(0xFFFFFFFF), U32(0x7FFFFFFF)}));
}

TEST(PropertySet, NamesIgnoreCaseAndValuesIncludeObjects) {
  ComPtr<IPropertySet2> set = Create<IPropertySet2>(kPropertySetClass);
  ASSERT_TRUE(set);
  VARIANT text{};
  text.vt = VT_BSTR;
  BString version(u"sde.DEFAULT");
  // The variant only borrows this string. `version` still owns and frees it, so `text` must not be
  // passed to VariantClear.
  text.bstrVal = version.get();
  ASSERT_EQ(set->SetProperty(B(u"Version").get(), text), S_OK);
  VARIANT number{};
  number.vt = VT_I4;
  number.lVal = 5;
  // The name differs only in case, so this replaces the first entry, type and value together: the
  // count stays 1 and the read below gives VT_I4. The name keeps the spelling it was first set
  // with, "Version".
  set->SetProperty(B(u"VERSION").get(), number);
  LONG count = 0;
  set->get_Count(&count);
  EXPECT_EQ(count, 1);
  VARIANT read{};
  EXPECT_EQ(set->GetProperty(B(u"version").get(), &read), S_OK);
  EXPECT_EQ(read.vt, VT_I4);
  EXPECT_EQ(set->GetProperty(B(u"Branch").get(), &read), E_FAIL);
  BString name;
  set->get_Name(0, &name);
  EXPECT_EQ(name.str(), u"Version");

  ComPtr<IStringArray> list = Create<IStringArray>(kStringListClass);
  list->Add(B(u"x").get());
  VARIANT object{};
  object.vt = VT_UNKNOWN;
  // Borrowed without AddRef: `list` holds the reference, so this variant must not be cleared
  // either.
  object.punkVal = list.get();
  set->SetProperty(B(u"List").get(), object);
  std::vector<uint8_t> clsid(16);
  std::memcpy(clsid.data(), &kStringListClass, 16);
  const std::vector<uint8_t> list_form = Cat({U16(1), U32(1), Text(u"x")});
  // Each entry is its name, then a byte that tells the two kinds apart. After 0 come the variant
  // type and the plain value; after 1 come the class id, the length and the object's own stream
  // form, as in an array element.
  ExpectStreamForm(set.get(), kPropertySetClass,
                   Cat({U16(1),
                        U32(2),
                        Text(u"Version"),
                        {0},
                        U16(VT_I4),
                        U32(5),
                        Text(u"List"),
                        {1},
                        clsid,
                        U32(static_cast<uint32_t>(list_form.size())),
                        list_form}));

  // Equal in any order; a clone holds its own copy of an object value.
  ComPtr<IPropertySet> other = Create<IPropertySet>(kPropertySetClass);
  // The same two entries go in with the order reversed and the names in lower case, so equality
  // can rest on neither order nor case.
  other->SetProperty(B(u"list").get(), object);
  other->SetProperty(B(u"version").get(), number);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(set.Query<IClone>()->IsEqual(other.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  ComPtr<IClone> clone;
  ASSERT_EQ(set.Query<IClone>()->Clone(clone.put()), S_OK);
  // GetProperty gives the caller its own reference in `read`. It is cleared only after the
  // comparison, since clearing releases the object and empties the variant.
  QueryOf<IPropertySet>(clone.get())->GetProperty(B(u"List").get(), &read);
  EXPECT_FALSE(SameObject(read.punkVal, list.get()));
  ::VariantClear(&read);
  EXPECT_EQ(set->RemoveAll(), S_OK);
}

TEST(PropertySet, JsonMembersCarryTheValues) {
  ComPtr<IPropertySet> set = Create<IPropertySet>(kPropertySetClass);
  VARIANT value{};
  value.vt = VT_I2;
  value.iVal = 3;
  set->SetProperty(B(u"Small").get(), value);
  // The variant can be given a new type without VariantClear because a VT_I2 owns nothing.
  value.vt = VT_BOOL;
  value.boolVal = VARIANT_TRUE;
  set->SetProperty(B(u"Flag").get(), value);
  ComPtr<IJSONObjectEx> json = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(set.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), S_OK);
  BString text;
  json->ToText(&text);
  // JSON has no 16-bit integer, so that value is wrapped with its type name, while a boolean maps
  // directly and stands bare. Without the wrapper, reading back could not tell VT_I2 from another
  // number type.
  EXPECT_EQ(text.str(), u"{\"Small\":{\"$type\":\"i2\",\"value\":3},\"Flag\":true}");
  ComPtr<IPropertySet> back = Create<IPropertySet>(kPropertySetClass);
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(back.get())->DeserializeJSONObject(nullptr, json.get()), S_OK);
  VARIANT_BOOL equal = VARIANT_FALSE;
  set.Query<IClone>()->IsEqual(QueryOf<IClone>(back.get()).get(), &equal);
  EXPECT_EQ(equal, VARIANT_TRUE);
}

TEST(Identifier, TakesAGuidItsTextOrAProgId) {
  ComPtr<IUID> id = Create<IUID>(kIdentifierClass);
  ASSERT_TRUE(id);
  const GUID known = "{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"_guid;
  ASSERT_EQ(id.Query<IUIDGuid>()->SetGuid(&known, 0), S_OK);
  VARIANT value{};
  // The returned variant owns its text. It has to be cleared after the check, and clearing also
  // resets its type, which is why `vt` is set again before the next put_Value.
  ASSERT_EQ(id->get_Value(&value), S_OK);
  EXPECT_EQ(View(value.bstrVal), u"{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}");
  ::VariantClear(&value);
  std::vector<uint8_t> guid(16);
  std::memcpy(guid.data(), &known, 16);
  ExpectStreamForm(id.get(), kIdentifierClass, Cat({U16(1), guid}));

  BString progid(u"taldHost.StringList");
  value.vt = VT_BSTR;
  value.bstrVal = progid.get();
  // A ProgID is resolved when it is put, so what GetGuid gives back is the class id of the string
  // list.
  ASSERT_EQ(id->put_Value(value), S_OK);
  GUID read{};
  id.Query<IUIDGuid>()->GetGuid(&read, 0);
  EXPECT_EQ(read, kStringListClass);
  BString nonsense(u"no such thing");
  value.bstrVal = nonsense.get();
  EXPECT_EQ(id->put_Value(value), E_INVALIDARG);
  // Text that is neither a GUID nor a known ProgID is refused, and the error message must quote it
  // so that the user can see which value was wrong.
  EXPECT_NE(ErrorText().find(u"no such thing"), std::u16string::npos);
}

TEST(ErrorBuilder, PostsOneErrorObjectWithEveryText) {
  ComPtr<ErrorInfoBuilder> builder = Create<ErrorInfoBuilder>(kErrorBuilderClass);
  ASSERT_TRUE(builder);
  const IID iid = "{5D2E1D2F-6C11-4D22-9C3B-2B1C3F6B9F01}"_guid;
  ASSERT_EQ(builder->PostError(E_FAIL, 0, B(u"Source").get(), &iid, B(u"ERROR 000001: first").get()), S_OK);
  // The second post adds to the first instead of replacing it. Its different source and null IID
  // must not show in the error object, as the checks below confirm.
  ASSERT_EQ(builder->PostError(E_FAIL, 0, B(u"Other").get(), nullptr, B(u"ERROR 000002: second").get()), S_OK);
  ComPtr<IErrorInfo> error;
  // GetErrorInfo takes the error object off the thread, so it is fetched once and every check uses
  // this pointer.
  ASSERT_EQ(::GetErrorInfo(0, error.put()), S_OK);
  ComPtr<ErrorInfoTexts> texts = error.Query<ErrorInfoTexts>();
  ASSERT_TRUE(texts);
  LONG count = 0;
  texts->get_Count(&count);
  EXPECT_EQ(count, 2);
  BString text;
  texts->get_Text(1, &text);
  EXPECT_EQ(text.str(), u"ERROR 000002: second");
  error->GetDescription(&text);
  // The description joins all posted texts in posting order, one to a line, so a client that knows
  // only IErrorInfo still sees both.
  EXPECT_EQ(text.str(), u"ERROR 000001: first\nERROR 000002: second");
  error->GetSource(&text);
  EXPECT_EQ(text.str(), u"Source");
  GUID guid{};
  error->GetGUID(&guid);
  EXPECT_EQ(guid, iid);
  EXPECT_EQ(texts->get_Text(2, &text), E_INVALIDARG);
}

TEST(DateTexts, IsoTextsBothWays) {
  ComPtr<IDateTexts> dates = Create<IDateTexts>(kDateFormatterClass);
  ASSERT_TRUE(dates);
  struct Case {
    DATE date;
    std::u16string text;
  };
  // A DATE counts days from 1899-12-30, and its fraction is the time of day, even for negative
  // dates. So -1.25 is one day back, 1899-12-29, plus a quarter day forward: 06:00, not 18:00. The
  // last case adds a quarter of a second, and only then does the text carry milliseconds.
  for (const Case& c :
       {Case{45351.5, u"2024-02-29T12:00:00"}, Case{0.0, u"1899-12-30T00:00:00"}, Case{-1.25, u"1899-12-29T06:00:00"},
        Case{45351.0 + 0.25 / 86400.0, u"2024-02-29T00:00:00.250"}}) {
    BString text;
    ASSERT_EQ(dates->DateToText(c.date, &text), S_OK);
    EXPECT_EQ(text.str(), c.text);
    DATE back = 0;
    ASSERT_EQ(dates->TextToDate(text.get(), &back), S_OK);
    // A billionth of a day is about 0.09 milliseconds, so the tolerance absorbs floating-point
    // rounding but not a lost millisecond.
    EXPECT_NEAR(back, c.date, 1e-9);
  }
  DATE date = 0;
  // 2023 is no leap year, so 29 February must be refused rather than rolled over to 1 March. The
  // same goes for hour 24, which is not read as the next day's midnight.
  EXPECT_EQ(dates->TextToDate(B(u"2023-02-29").get(), &date), E_INVALIDARG);
  EXPECT_EQ(dates->TextToDate(B(u"2023-02-28T24:00:00").get(), &date), E_INVALIDARG);
  BString text;
  // A DATE ends with the year 9999, a little under three million days, so a billion days has no
  // text.
  EXPECT_EQ(dates->DateToText(1e9, &text), E_INVALIDARG);
}

TEST(Geometry, EnvelopeAndSpatialReferenceFormsAndTheConverter) {
  ComPtr<IEnvelope> extent = Create<IEnvelope>(kEnvelopeClass);
  ASSERT_TRUE(extent);
  VARIANT_BOOL empty = VARIANT_FALSE;
  extent->get_IsEmpty(&empty);
  EXPECT_EQ(empty, VARIANT_TRUE);
  double x = 0;
  // An empty envelope has no coordinates to give, so the query fails instead of answering with
  // zeros.
  EXPECT_EQ(extent->QueryCoords(&x, &x, &x, &x), E_FAIL);
  // The byte after the leading number is 1 for an empty envelope, and no coordinates follow it.
  // The last two bytes say that there is no Z and no M range.
  ExpectStreamForm(extent.get(), kEnvelopeClass, Cat({U16(2), {1}, {0}, {0}}));
  EXPECT_EQ(extent->PutCoords(0, 0, std::numeric_limits<double>::infinity(), 1), E_INVALIDARG);
  ASSERT_EQ(extent->PutCoords(-180, -90.5, 180, 0.1), S_OK);
  const auto coords = Cat({F64(-180), F64(-90.5), F64(180), F64(0.1)});
  ExpectStreamForm(extent.get(), kEnvelopeClass, Cat({U16(2), {0}, coords, {0}, {0}}));

  ComPtr<IGeometryJSONConverter> converter = Create<IGeometryJSONConverter>(kGeometryJsonConverterClass);
  ASSERT_TRUE(converter);
  ComPtr<IJSONObjectEx> json = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(converter->WriteEnvelope(extent.get(), 0, json.get()), S_OK);
  BString text;
  json->ToText(&text);
  EXPECT_EQ(text.str(), u"{\"xMin\":-180.0,\"yMin\":-90.5,\"xMax\":180.0,\"yMax\":0.1}");
  EXPECT_EQ(converter->WriteEnvelope(extent.get(), 1, json.get()), E_INVALIDARG);

  // The Z and M ranges follow the coordinates when the envelope has them, and read back; a range needs both bounds.
  ASSERT_EQ(extent.Query<IEnvelopeZM>()->PutZs(1.5, 20), S_OK);
  // A fresh object is needed because `json` already holds the members of the first write.
  ComPtr<IJSONObjectEx> with_z = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(converter->WriteEnvelope(extent.get(), 0, with_z.get()), S_OK);
  with_z->ToText(&text);
  EXPECT_EQ(text.str(), u"{\"xMin\":-180.0,\"yMin\":-90.5,\"xMax\":180.0,\"yMax\":0.1,\"zMin\":1.5,\"zMax\":20.0}");
  // The three documents have an M range alone, a Z range with its upper bound missing, and neither
  // range. The two flags matter only where the answer is S_OK.
  const struct {
    const char16_t* json;
    HRESULT answer;
    bool has_z, has_m;
  } reads[] = {
      {u"{\"xMin\":0,\"yMin\":1,\"xMax\":2,\"yMax\":3,\"mMin\":-1,\"mMax\":7}", S_OK, false, true},
      {u"{\"xMin\":0,\"yMin\":1,\"xMax\":2,\"yMax\":3,\"zMin\":4}", E_FAIL, false, false},
      {u"{\"xMin\":0,\"yMin\":1,\"xMax\":2,\"yMax\":3}", S_OK, false, false},
  };
  for (const auto& r : reads) {
    // The loop variable has to be a reference: its address minus the start of the array gives the
    // index of the failing document.
    SCOPED_TRACE(testing::Message() << "document " << (&r - reads));
    ComPtr<IEnvelope> read = Create<IEnvelope>(kEnvelopeClass);
    read.Query<IEnvelopeZM>()->PutZs(9, 9);  // a range the document doesn't name is gone after a good read
    ComPtr<IJSONObjectEx> source = Create<IJSONObjectEx>(kJsonObjectClass);
    ASSERT_EQ(source->FromText(B(r.json).get()), S_OK);
    ASSERT_EQ(read.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, source.get()), r.answer);
    // After a failed read nothing is checked about the envelope's state, so no caller should take
    // this test as a promise about it.
    if (FAILED(r.answer)) continue;
    double low = 0, high = 0;
    EXPECT_EQ(read.Query<IEnvelopeZM>()->QueryZs(&low, &high), r.has_z ? S_OK : S_FALSE);
    EXPECT_EQ(read.Query<IEnvelopeZM>()->QueryMs(&low, &high), r.has_m ? S_OK : S_FALSE);
    if (r.has_m) {
      // `high` was last written by QueryMs, so this is the document's mMax.
      EXPECT_EQ(high, 7);
    }
  }

  ComPtr<ISpatialReference> reference;
  ASSERT_EQ(::CoCreateInstance("{2D3A5C47-D856-4CA5-8D6A-EC4B3D2E0FD4}"_guid, nullptr, CLSCTX_INPROC_SERVER,
                               iid_of<ISpatialReference>, reference.put_void()),
            S_OK);
  reference->put_Name(B(u"WGS 1984").get());
  reference->put_FactoryCode(4326);
  ComPtr<IJSONObjectEx> sr = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(converter->WriteSpatialReference(reference.get(), sr.get()), S_OK);
  sr->ToText(&text);
  EXPECT_EQ(text.str(), u"{\"name\":\"WGS 1984\",\"factoryCode\":4326}");
  ExpectStreamForm(reference.get(), "{2D3A5C47-D856-4CA5-8D6A-EC4B3D2E0FD4}"_guid,
                   Cat({U16(1), Text(u"WGS 1984"), U32(4326)}));
}

TEST(Geometry, GeoTransformationsKeepTheirOrderInStreamsAndDocuments) {
  ComPtr<IGeoTransformations> list = Create<IGeoTransformations>(CLSID_GeoTransformations);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Add(B(u"ETRS_1989_To_WGS_1984").get(), 1149), S_OK);
  ASSERT_EQ(list->Add(B(u"Local grid").get(), 0), S_OK);
  BString name;
  // Starts at -1 because the expected code is 0; a call that left it alone would otherwise pass.
  LONG code = -1;
  EXPECT_EQ(list->get_Element(1, &name, &code), S_OK);
  EXPECT_EQ(name.str(), u"Local grid");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(list->get_Element(2, &name, &code), E_INVALIDARG);
  ExpectStreamForm(list.get(), CLSID_GeoTransformations,
                   Cat({U16(1), U32(2), Text(u"ETRS_1989_To_WGS_1984"), U32(1149), Text(u"Local grid"), U32(0)}));
  ComPtr<IPersistStream> loaded = Create<IPersistStream>(CLSID_GeoTransformations);
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(1), U32(0x7FFFFFFF)})).get()), E_FAIL);  // claims more than it holds

  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(list.get(), &text), S_OK);
  const std::u16string document = text.str();
  // Names and codes follow one another directly under the array element, with no element around
  // each pair. Order alone ties a code to its name.
  EXPECT_NE(document.find(u"<Name>ETRS_1989_To_WGS_1984</Name><FactoryCode>1149</FactoryCode><Name>Local grid</Name>"
                          u"<FactoryCode>0</FactoryCode></ArrayOfGeoTransformation>"),
            std::u16string::npos);
  ComPtr<IUnknown> read;
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  ASSERT_EQ(reader->ReadObject(text.get(), nullptr, B(u"ArrayOfGeoTransformation").get(), read.put()), S_OK);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(read.get())->IsEqual(list.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  // A name without its code is no transformation.
  const std::u16string unpaired =
      document.substr(0, document.find(u"<FactoryCode>0</FactoryCode>")) + u"</ArrayOfGeoTransformation>";
  // The text was cut at the second transformation's code, the only one equal to 0, and closed
  // again. That leaves a last name with no code after it, and the reader must refuse the document
  // rather than drop or complete the pair.
  EXPECT_TRUE(FAILED(reader->ReadObject(B(unpaired).get(), nullptr, B(u"ArrayOfGeoTransformation").get(), read.put())));
}

// Z and M ranges travel with the envelope; a version-1 stream has neither.
TEST(Geometry, EnvelopeCarriesItsZAndMRanges) {
  ComPtr<IEnvelope> extent = Create<IEnvelope>(kEnvelopeClass);
  auto zm = QueryOf<IEnvelopeZM>(extent.get());
  ASSERT_TRUE(zm);
  // The 7s are markers: S_FALSE means there is no range, and the check on `low` shows that the
  // caller's value is left as it was.
  double low = 7, high = 7;
  EXPECT_EQ(zm->QueryZs(&low, &high), S_FALSE);
  EXPECT_EQ(low, 7);
  // NaN is no bound. The refused call sets no M range either, as the zero byte at the end of the
  // next stream form shows.
  EXPECT_EQ(zm->PutMs(0, std::numeric_limits<double>::quiet_NaN()), E_INVALIDARG);
  ASSERT_EQ(extent->PutCoords(1, 2, 3, 4), S_OK);
  ASSERT_EQ(zm->PutZs(-1.5, 20), S_OK);
  const auto coords = Cat({F64(1), F64(2), F64(3), F64(4)});
  // Z and M each have a flag byte, followed by two doubles only if it is 1. Here Z carries -1.5
  // and 20, and M is a lone 0.
  ExpectStreamForm(extent.get(), kEnvelopeClass, Cat({U16(2), {0}, coords, {1}, F64(-1.5), F64(20), {0}}));
  ASSERT_EQ(zm->PutMs(0, 100), S_OK);
  ExpectStreamForm(extent.get(), kEnvelopeClass,
                   Cat({U16(2), {0}, coords, {1}, F64(-1.5), F64(20), {1}, F64(0), F64(100)}));

  auto old = Create<IPersistStream>(kEnvelopeClass);
  // The older form ends right after the coordinates, with no flag bytes for Z or M. It must still
  // load, and the missing ranges read as absent.
  ASSERT_EQ(old->Load(StreamOf(Cat({U16(1), {0}, coords})).get()), S_OK);
  EXPECT_EQ(QueryOf<IEnvelopeZM>(old.get())->QueryMs(&low, &high), S_FALSE);
  // A leading number above 2 is refused, although the rest would be a valid empty envelope. The
  // next stream has 2 where the Z flag should be 0 or 1, and nothing after it.
  EXPECT_EQ(old->Load(StreamOf(Cat({U16(3), {1}, {0}, {0}})).get()), E_FAIL);
  EXPECT_EQ(old->Load(StreamOf(Cat({U16(2), {1}, {2}})).get()), E_FAIL);
}

}  // namespace
}  // namespace tald::test
