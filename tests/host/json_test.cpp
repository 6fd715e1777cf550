// The host's JSON objects and arrays, as a serialiser uses them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host_client.h"
#include "varnholt/collections.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

using ::testing::HasSubstr;

ComPtr<IJSONObjectEx64> NewObject() { return Create<IJSONObjectEx64>(kJsonObjectClass); }

std::u16string TextOf(IJSONObjectEx* json) {
  BString text;
  EXPECT_EQ(json->ToText(&text), S_OK);
  return text.str();
}

// A text that fails to parse is reported, but the object is still returned, so the calling test
// goes on.
ComPtr<IJSONObjectEx64> Parsed(std::u16string_view text) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  EXPECT_EQ(json->FromText(B(text).get()), S_OK) << std::string(text.begin(), text.end());
  return json;
}

// Makes texts printable in traces and searchable with HasSubstr. Each UTF-16 unit outside ASCII
// becomes one question mark, so a character beyond the basic plane gives two.
std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

TEST(JsonObject, WritesMembersInOrderAsCompactText) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  ASSERT_TRUE(json);
  ASSERT_EQ(json->AddInteger(B(u"a").get(), 1), S_OK);
  ASSERT_EQ(json->AddString(B(u"b").get(), B(u"x").get()), S_OK);
  ASSERT_EQ(json->AddBoolean(B(u"c").get(), VARIANT_TRUE), S_OK);
  // Written as 3.0, not 3, so that reading the text back gives a double again and not an integer.
  ASSERT_EQ(json->AddDouble(B(u"d").get(), 3.0), S_OK);
  ASSERT_EQ(json->AddNull(B(u"e").get()), S_OK);
  ComPtr<IJSONArray> list;
  ASSERT_EQ(json->AddNewArray(B(u"f").get(), list.put()), S_OK);
  // The array handed out belongs to the document, so what is added to it here appears in the text
  // of json without being put back.
  list->AddInteger(2);
  ComPtr<IJSONObject> inner;
  ASSERT_EQ(list->AddNewObject(inner.put()), S_OK);
  inner->AddString(B(u"g").get(), B(u"quote \" and \\ and \n").get());
  EXPECT_EQ(TextOf(json.get()),
            u"{\"a\":1,\"b\":\"x\",\"c\":true,\"d\":3.0,\"e\":null,\"f\":[2,{\"g\":\"quote \\\" and \\\\ and \\n\"}]}");

  LONG count = 0;
  BString name;
  EXPECT_EQ(json->get_MemberCount(&count), S_OK);
  // Counts the object's own members, a to f; the member g inside the nested object isn't among
  // them.
  EXPECT_EQ(count, 6);
  EXPECT_EQ(json->get_MemberName(5, &name), S_OK);
  EXPECT_EQ(name.str(), u"f");
  EXPECT_EQ(json->get_MemberName(6, &name), E_INVALIDARG);
}

TEST(JsonObject, AKeyGivenTwiceKeepsItsPlaceAndTakesTheLastValue) {
  // The second a replaces the value of the first but keeps the first's place, so a is still
  // written before b.
  ComPtr<IJSONObjectEx64> json = Parsed(u"{\"a\":1,\"b\":2,\"a\":{\"deep\":[1]}}");
  EXPECT_EQ(TextOf(json.get()), u"{\"a\":{\"deep\":[1]},\"b\":2}");
  // Adding under a name that exists follows the same rule as a repeated key in a text: the value
  // changes and the order stays.
  json->AddString(B(u"b").get(), B(u"two").get());
  EXPECT_EQ(TextOf(json.get()), u"{\"a\":{\"deep\":[1]},\"b\":\"two\"}");
  EXPECT_EQ(json->RemoveMember(B(u"a").get()), S_OK);
  EXPECT_EQ(json->RemoveMember(B(u"a").get()), S_FALSE);
  EXPECT_EQ(TextOf(json.get()), u"{\"b\":\"two\"}");
}

// Every VARIANT kind: its JSON text, and the same kind and value read back.
TEST(JsonObject, EveryVariantKindTravelsBothWays) {
  struct Case {
    VARIANT value;
    std::u16string text;
  };
  // Starts from a zeroed VARIANT, so the bytes a narrow kind leaves unused are zero. The
  // comparison of the whole value slot further down relies on that.
  const auto v = [](VARTYPE type, auto assign) {
    VARIANT value{};
    value.vt = type;
    assign(value);
    return value;
  };
  // The digits 12345 with a scale of 3 and the sign bit set make -12.345.
  DECIMAL decimal{};
  decimal.scale = 3;
  decimal.sign = 0x80;
  decimal.Lo64 = 12345;
  decimal.Hi32 = 0;
  // The string case borrows this BSTR without copying it, so it must outlive the table.
  BString text(u"t\u00e9xt \U0001F600");
  // Strings, booleans, 32-bit integers, doubles and null stand bare, and the other kinds are
  // wrapped with a $type. The 64-bit kinds, currency and decimal carry their digits as a string.
  // Currency counts ten-thousandths, so -123456 gives -12.3456. Date -1.25 is one day before
  // 1899-12-30, with the quarter day still counted forwards, hence 06:00 on the 29th. A date that
  // falls between whole seconds stays a number, which keeps its exact value.
  const Case cases[] = {
      {v(VT_BSTR, [&](VARIANT& x) { x.bstrVal = text.get(); }), u"\"t\u00e9xt \U0001F600\""},
      {v(VT_BOOL, [](VARIANT& x) { x.boolVal = VARIANT_FALSE; }), u"false"},
      {v(VT_I4, [](VARIANT& x) { x.lVal = -2147483647 - 1; }), u"-2147483648"},
      {v(VT_R8, [](VARIANT& x) { x.dblVal = 0.1; }), u"0.1"},
      {v(VT_R8, [](VARIANT& x) { x.dblVal = 5e-324; }), u"5e-324"},
      {v(VT_R8, [](VARIANT& x) { x.dblVal = -1.7976931348623157e308; }), u"-1.7976931348623157e+308"},
      {v(VT_NULL, [](VARIANT&) {}), u"null"},
      {v(VT_EMPTY, [](VARIANT&) {}), u"{\"$type\":\"empty\"}"},
      {v(VT_I1, [](VARIANT& x) { x.cVal = -5; }), u"{\"$type\":\"i1\",\"value\":-5}"},
      {v(VT_UI1, [](VARIANT& x) { x.bVal = 255; }), u"{\"$type\":\"ui1\",\"value\":255}"},
      {v(VT_I2, [](VARIANT& x) { x.iVal = -32768; }), u"{\"$type\":\"i2\",\"value\":-32768}"},
      {v(VT_UI2, [](VARIANT& x) { x.uiVal = 65535; }), u"{\"$type\":\"ui2\",\"value\":65535}"},
      {v(VT_UI4, [](VARIANT& x) { x.ulVal = 4294967295u; }), u"{\"$type\":\"ui4\",\"value\":4294967295}"},
      {v(VT_INT, [](VARIANT& x) { x.intVal = 7; }), u"{\"$type\":\"int\",\"value\":7}"},
      {v(VT_UINT, [](VARIANT& x) { x.uintVal = 8; }), u"{\"$type\":\"uint\",\"value\":8}"},
      {v(VT_ERROR, [](VARIANT& x) { x.scode = E_FAIL; }), u"{\"$type\":\"error\",\"value\":-2147467259}"},
      {v(VT_R4, [](VARIANT& x) { x.fltVal = 0.1f; }), u"{\"$type\":\"r4\",\"value\":0.10000000149011612}"},
      {v(VT_I8, [](VARIANT& x) { x.llVal = -9223372036854775807LL - 1; }),
       u"{\"$type\":\"i8\",\"value\":\"-9223372036854775808\"}"},
      {v(VT_UI8, [](VARIANT& x) { x.ullVal = 18446744073709551615ull; }),
       u"{\"$type\":\"ui8\",\"value\":\"18446744073709551615\"}"},
      {v(VT_CY, [](VARIANT& x) { x.cyVal.int64 = -123456; }), u"{\"$type\":\"currency\",\"value\":\"-12.3456\"}"},
      {v(VT_DECIMAL,
         [&](VARIANT& x) {
           x.decVal = decimal;
           // The decimal overlays the whole VARIANT, type field included, so the assignment before
           // this overwrites vt and it has to be set again.
           x.vt = VT_DECIMAL;
         }),
       u"{\"$type\":\"decimal\",\"value\":\"-12.345\"}"},
      {v(VT_DATE, [](VARIANT& x) { x.date = 45351.5; }), u"{\"$type\":\"date\",\"value\":\"2024-02-29T12:00:00\"}"},
      {v(VT_DATE, [](VARIANT& x) { x.date = -1.25; }), u"{\"$type\":\"date\",\"value\":\"1899-12-29T06:00:00\"}"},
      {v(VT_DATE, [](VARIANT& x) { x.date = 45351.123456789; }), u"{\"$type\":\"date\",\"value\":45351.123456789}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    ComPtr<IJSONObjectEx64> json = NewObject();
    ASSERT_EQ(json->AddVariant(B(u"v").get(), c.value), S_OK);
    const std::u16string written = TextOf(json.get());
    EXPECT_EQ(written, u"{\"v\":" + c.text + u"}");

    ComPtr<IJSONObjectEx64> back = Parsed(written);
    VARIANT read{};
    VARIANT_BOOL found = VARIANT_FALSE;
    ASSERT_EQ(back->ReadVariant(B(u"v").get(), &read, &found), S_OK);
    EXPECT_EQ(found, VARIANT_TRUE);
    EXPECT_EQ(read.vt, c.value.vt);
    // The string read back is a new one at another address, so the characters are compared and not
    // the pointers.
    if (c.value.vt == VT_BSTR) {
      EXPECT_EQ(View(read.bstrVal), View(c.value.bstrVal));
    } else if (c.value.vt == VT_DECIMAL) {
      // Scale and sign lie outside the 8-byte value slot, so the general comparison below would
      // miss them.
      EXPECT_EQ(read.decVal.Lo64, c.value.decVal.Lo64);
      EXPECT_EQ(read.decVal.scale, c.value.decVal.scale);
      EXPECT_EQ(read.decVal.sign, c.value.decVal.sign);
    } else {
      // Comparing bits shows that doubles, floats and dates come back exactly, not merely close.
      EXPECT_EQ(read.llVal, c.value.llVal);  // the whole 8-byte value slot
    }
    ::VariantClear(&read);
  }
}

TEST(JsonObject, SixtyFourBitIntegersAreExact) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  // This is 2^53 + 1, the first positive integer a double can't hold, so a detour through double
  // would show.
  ASSERT_EQ(json->AddInteger64(B(u"big").get(), 9007199254740993LL), S_OK);
  ASSERT_EQ(json->AddInteger64(B(u"small").get(), -5), S_OK);
  EXPECT_EQ(TextOf(json.get()), u"{\"big\":9007199254740993,\"small\":-5}");

  LONGLONG big = 0;
  VARIANT_BOOL found = VARIANT_FALSE;
  EXPECT_EQ(json->ReadInteger64(B(u"big").get(), &big, &found), S_OK);
  EXPECT_EQ(big, 9007199254740993LL);
  VARIANT_BOOL wide = VARIANT_FALSE;
  EXPECT_EQ(json->IsInteger64(B(u"big").get(), &wide), S_OK);
  EXPECT_EQ(wide, VARIANT_TRUE);
  // Asks about the value and not about how it was added: -5 went in through AddInteger64 but fits
  // 32 bits.
  EXPECT_EQ(json->IsInteger64(B(u"small").get(), &wide), S_OK);
  EXPECT_EQ(wide, VARIANT_FALSE);
  EXPECT_EQ(json->IsInteger64(B(u"absent").get(), &wide), S_FALSE);

  LONG narrow = 0;
  // The member is an integer that doesn't fit, which is told apart from a member of the wrong
  // kind.
  EXPECT_EQ(json->ReadInteger(B(u"big").get(), &narrow, &found), DISP_E_OVERFLOW);
  EXPECT_THAT(Narrow(ErrorText()), HasSubstr("/big"));
  double as_double = 0;
  // The neighbouring doubles end in 992 and 994. The read fails rather than round to one of them.
  EXPECT_EQ(json->ReadDouble(B(u"big").get(), &as_double, &found), DISP_E_OVERFLOW);

  ComPtr<IJSONObjectEx64> huge = NewObject();
  // This is 2^64, one more than the largest unsigned 64-bit integer.
  EXPECT_EQ(huge->FromText(B(u"{\"n\":18446744073709551616}").get()), E_INVALIDARG);
  EXPECT_THAT(Narrow(ErrorText()), HasSubstr("64 bits"));
}

TEST(JsonObject, RefusesWhatJsonCannotCarry) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(json->AddDouble(B(u"x").get(), bad), DISP_E_BADVARTYPE);
    EXPECT_THAT(Narrow(ErrorText()), HasSubstr("not finite"));
  }
  // Has no terminating zero, so the views made from it must give the length 3.
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_EQ(json->AddString(B(u"x").get(), B(std::u16string_view(lone, 3)).get()), E_INVALIDARG);
  EXPECT_THAT(Narrow(ErrorText()), HasSubstr("lone surrogate at character 1"));
  // Member names are held to the same rule as string values.
  EXPECT_EQ(json->AddInteger(B(std::u16string_view(lone, 3)).get(), 1), E_INVALIDARG);
  VARIANT array{};
  // The type alone is set and there is no array behind it, so the refusal has to come from the
  // kind.
  array.vt = VT_ARRAY | VT_I4;
  EXPECT_EQ(json->AddVariant(B(u"x").get(), array), DISP_E_BADVARTYPE);
  // Starts at -1, so the 0 expected below must come from the call. It shows that none of the
  // refused additions left a member.
  LONG count = -1;
  json->get_MemberCount(&count);
  EXPECT_EQ(count, 0);
}

TEST(JsonObject, TextBeyondTheBasicPlaneAndEscapesReadBack) {
  // The first member spells the character as two escaped surrogates and the second holds it
  // directly; both must read as the same string. Written out again, the character stands unescaped
  // while the tab keeps its escape.
  ComPtr<IJSONObjectEx64> json = Parsed(u"{\"e\":\"\\ud83d\\ude00\",\"raw\":\"\U0001F600\",\"tab\":\"\\t\"}");
  for (const char16_t* key : {u"e", u"raw"}) {
    BString text;
    VARIANT_BOOL found = VARIANT_FALSE;
    ASSERT_EQ(json->ReadString(B(key).get(), &text, &found), S_OK);
    EXPECT_EQ(text.str(), u"\U0001F600");
  }
  EXPECT_EQ(TextOf(json.get()), u"{\"e\":\"\U0001F600\",\"raw\":\"\U0001F600\",\"tab\":\"\\t\"}");
}

TEST(JsonObject, BadTextsFailWithWhereTheyWentWrong) {
  struct Case {
    std::u16string text;
    const char* says;
  };
  // Positions count from 0. In {"a":1,} the closing brace is character 7, and in {"a":1} x the
  // stray x is character 8.
  const Case cases[] = {
      {u"{\"a\":tru}", "malformed at character"},   {u"{\"a\":1,}", "malformed at character 7"},
      {u"{\"a\":[1,2", "ends at character"},        {u"", "ends at character 0"},
      {u"{\"a\":1} x", "malformed at character 8"}, {u"{\"a\":\"\\ud800\"}", "malformed"},
      {u"{\"a\":1e999}", "at character"},           {u"[1]", "not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    // Begins with a document already in place, so that the last check can show a failed FromText
    // leaves it untouched.
    ComPtr<IJSONObjectEx64> json = Parsed(u"{\"kept\":1}");
    EXPECT_EQ(json->FromText(B(c.text).get()), E_INVALIDARG);
    EXPECT_THAT(Narrow(ErrorText()), HasSubstr(c.says));
    EXPECT_EQ(TextOf(json.get()), u"{\"kept\":1}");
  }
}

TEST(JsonObject, NestingIsBoundedInTextsAndInDocumentsBeingBuilt) {
  // A depth of 3 gives three opening and three closing brackets.
  const auto nested = [](int depth) { return std::u16string(depth, u'[') + std::u16string(depth, u']'); };
  ComPtr<IJSONObjectEx64> json = NewObject();
  // The outer object is itself a level, so 255 arrays inside it reach exactly the limit of 256.
  EXPECT_EQ(json->FromText(B(u"{\"a\":" + nested(255) + u"}").get()), S_OK);
  EXPECT_EQ(json->FromText(B(u"{\"a\":" + nested(256) + u"}").get()), E_INVALIDARG);
  // The text before the arrays takes characters 0 to 4, so the 256th bracket, the one too many, is
  // at 5 + 255 = 260.
  EXPECT_THAT(Narrow(ErrorText()), HasSubstr("nesting deeper than 256 levels at character 260"));
  // Deep enough that a parser recursing without a bound could run out of stack; it has to answer
  // with an error instead.
  EXPECT_EQ(json->FromText(B(std::u16string(100000, u'[')).get()), E_INVALIDARG);

  ComPtr<IJSONObject> at = json.Query<IJSONObject>();
  json->RemoveAll();
  // The root is level 1 and the loop adds 255 objects below it, so at ends on level 256 and the
  // next addition must fail.
  for (int level = 1; level < 256; ++level) {
    ComPtr<IJSONObject> next;
    ASSERT_EQ(at->AddNewObject(B(u"n").get(), next.put()), S_OK) << level;
    at = next;
  }
  ComPtr<IJSONObject> too_deep;
  EXPECT_EQ(at->AddNewObject(B(u"n").get(), too_deep.put()), E_INVALIDARG);
  EXPECT_EQ(too_deep, nullptr);
  VARIANT_BOOL has = VARIANT_TRUE;
  EXPECT_EQ(at->HasMember(B(u"n").get(), &has), S_OK);
  EXPECT_EQ(has, VARIANT_FALSE) << "the refused member was left behind";
}

TEST(JsonObject, ReadsOfTheWrongKindFailAndNameTheMember) {
  ComPtr<IJSONObjectEx64> json = Parsed(u"{\"outer\":{\"list\":[1,\"two\"]},\"s\":\"x\",\"f\":1.5}");
  VARIANT_BOOL found = VARIANT_FALSE;
  LONG integer = 0;
  EXPECT_EQ(json->ReadInteger(B(u"s").get(), &integer, &found), DISP_E_TYPEMISMATCH);
  // Tells that the member exists, even though its kind made the read fail.
  EXPECT_EQ(found, VARIANT_TRUE);
  EXPECT_EQ(Narrow(ErrorText()), "The JSON value at /s is a string, not an integer.");
  // 1.5 isn't cut down to 1.
  EXPECT_EQ(json->ReadInteger(B(u"f").get(), &integer, &found), DISP_E_TYPEMISMATCH);

  ComPtr<IJSONObject> outer;
  ASSERT_EQ(json->ReadObject(B(u"outer").get(), outer.put(), &found), S_OK);
  ComPtr<IStringArray> names = Create<IStringArray>(kStringListClass);
  ComPtr<IJSONObjectEx> outer_ex = outer.Query<IJSONObjectEx>();
  if (names) {
    EXPECT_EQ(outer_ex->ReadStringArray(B(u"list").get(), names.get(), &found), DISP_E_TYPEMISMATCH);
    // The path starts at the root of the document, although the read went through the inner
    // object.
    EXPECT_EQ(Narrow(ErrorText()), "The JSON value at /outer/list/0 is an integer, not a string.");
  }
  BString text;
  // An absent member is no error: the call succeeds, found is false and the text stays null.
  EXPECT_EQ(json->ReadString(B(u"absent").get(), &text, &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  EXPECT_EQ(text.get(), nullptr);

  ComPtr<IJSONArray> list;
  ASSERT_EQ(outer->ReadArray(B(u"list").get(), list.put(), &found), S_OK);
  // Arrays are more lenient than objects here: an element of another kind gives S_OK with found
  // false, where an object's member gives a type mismatch. An index past the end is still an
  // error.
  EXPECT_EQ(list->ReadString(0, &text, &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  EXPECT_EQ(list->ReadString(1, &text, &found), S_OK);
  EXPECT_EQ(found, VARIANT_TRUE);
  EXPECT_EQ(text.str(), u"two");
  EXPECT_EQ(list->ReadString(2, &text, &found), E_INVALIDARG);
  EXPECT_EQ(Narrow(ErrorText()), "The JSON array at /outer/list has no element 2.");
}

TEST(JsonObject, MembersHandedOutEditTheirDocumentUntilTheyAreGone) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  ComPtr<IJSONObject> child;
  ASSERT_EQ(json->AddNewObject(B(u"child").get(), child.put()), S_OK);
  json->AddInteger(B(u"after").get(), 2);
  ASSERT_EQ(child->AddInteger(B(u"x").get(), 1), S_OK);
  EXPECT_EQ(TextOf(json.get()), u"{\"child\":{\"x\":1},\"after\":2}");

  VARIANT read{};
  VARIANT_BOOL found = VARIANT_FALSE;
  ASSERT_EQ(json->ReadVariant(B(u"child").get(), &read, &found), S_OK);
  ASSERT_EQ(read.vt, VT_UNKNOWN);
  // Takes a reference of its own before the variant is cleared and gives up the one it holds.
  ComPtr<IJSONObject> same = QueryOf<IJSONObject>(read.punkVal);
  ::VariantClear(&read);
  ASSERT_TRUE(same);
  // The object read out is the member itself and not a copy, so the change shows in the document's
  // text.
  same->AddBoolean(B(u"y").get(), VARIANT_FALSE);
  EXPECT_EQ(TextOf(json.get()), u"{\"child\":{\"x\":1,\"y\":false},\"after\":2}");

  // Replacing the member cuts child off from the document. The pointer stays usable, but edits
  // through it must fail and leave the new value alone.
  json->AddString(B(u"child").get(), B(u"replaced").get());
  EXPECT_EQ(child->AddInteger(B(u"z").get(), 3), E_FAIL);
  EXPECT_EQ(Narrow(ErrorText()), "The JSON object at /child is no longer in its document.");
  EXPECT_EQ(TextOf(json.get()), u"{\"child\":\"replaced\",\"after\":2}");
}

TEST(JsonObject, TakesInOtherDocumentsAsCopies) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  ComPtr<IJSONObjectEx64> other = Parsed(u"{\"k\":[1,{\"$type\":\"i2\",\"value\":3}]}");
  ASSERT_EQ(json->AddObject(B(u"copy").get(), other.Query<IJSONObject>().get()), S_OK);
  // The document is copied before the member is added, so self holds the earlier content, with
  // copy in it but no self inside self.
  ASSERT_EQ(json->AddObject(B(u"self").get(), json.Query<IJSONObject>().get()), S_OK);
  // A null object is accepted and written as null.
  ASSERT_EQ(json->AddObject(B(u"none").get(), nullptr), S_OK);
  // Empties the source to show that copy doesn't depend on it.
  other->RemoveAll();
  EXPECT_EQ(TextOf(json.get()),
            u"{\"copy\":{\"k\":[1,{\"$type\":\"i2\",\"value\":3}]},\"self\":{\"copy\":{\"k\":[1,{\"$type\":\"i2\","
            u"\"value\":3}]}},"
            u"\"none\":null}");
  ComPtr<IJSONArray> array = Create<IJSONArray>(kJsonArrayClass);
  // Passes an object where an array belongs. The host can't go by the pointer's declared type and
  // has to find out what it was really given.
  EXPECT_EQ(json->AddArray(B(u"wrong").get(), reinterpret_cast<IJSONArray*>(other.Query<IJSONObject>().get())),
            E_INVALIDARG);
}

// A value object that writes one member, or fails after writing it.
class Writer : public Stub<IJSONObjectSerialize> {
 public:
  explicit Writer(HRESULT answer) : answer_(answer) {}
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    // Written before the answer is returned, so a failing writer leaves something behind that its
    // caller has to take back.
    json->AddString(B(u"name").get(), B(u"w").get());
    return answer_;
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    BString text;
    VARIANT_BOOL found = VARIANT_FALSE;
    const HRESULT hr = json->ReadString(B(u"name").get(), &text, &found);
    read = text.str();
    return hr;
  }
  // What the last DeserializeJSONObject found under name; empty when the member was absent.
  std::u16string read;

 private:
  HRESULT answer_;
};

TEST(JsonObject, SerializableMembersWriteThemselvesAndLeaveNothingWhenTheyFail) {
  ComPtr<IJSONObjectEx64> json = NewObject();
  ComPtr<IJSONObjectSerialize> good = MakeStub<Writer, IJSONObjectSerialize>(S_OK);
  ComPtr<IJSONObjectSerialize> bad = MakeStub<Writer, IJSONObjectSerialize>(E_ABORT);
  EXPECT_EQ(json->AddSerializable(nullptr, B(u"good").get(), good.get()), S_OK);
  // The writer's own error code comes back unchanged, and the text below has no member called bad.
  EXPECT_EQ(json->AddSerializable(nullptr, B(u"bad").get(), bad.get()), E_ABORT);
  ComPtr<IJSONArray> list;
  json->AddNewArray(B(u"list").get(), list.put());
  EXPECT_EQ(list->AddSerializable(nullptr, good.get()), S_OK);
  // The same holds for arrays: the half-written element is gone, and the good one before it stays.
  EXPECT_EQ(list->AddSerializable(nullptr, bad.get()), E_ABORT);
  EXPECT_EQ(TextOf(json.get()), u"{\"good\":{\"name\":\"w\"},\"list\":[{\"name\":\"w\"}]}");

  ComPtr<IJSONObjectSerialize> reader = MakeStub<Writer, IJSONObjectSerialize>(S_OK);
  VARIANT_BOOL found = VARIANT_FALSE;
  EXPECT_EQ(json->ReadSerializable(nullptr, B(u"good").get(), reader.get(), &found), S_OK);
  EXPECT_EQ(static_cast<Writer*>(reader.get())->read, u"w");
}

TEST(JsonObject, ClonesComparesAndPersists) {
  ComPtr<IJSONObjectEx64> json = Parsed(u"{\"a\":1}");
  ComPtr<IClone> clone;
  ASSERT_EQ(json.Query<IClone>()->Clone(clone.put()), S_OK);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(clone->IsEqual(json.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  // Changes the clone alone; the original still reads {"a":1} afterwards.
  QueryOf<IJSONObject>(clone.get())->AddInteger(B(u"b").get(), 2);
  clone->IsEqual(json.Query<IClone>().get(), &equal);
  EXPECT_EQ(equal, VARIANT_FALSE);
  EXPECT_EQ(TextOf(json.get()), u"{\"a\":1}");
  // Equality goes by kind as well as value, so the double 1.0 and the integer 1 differ.
  EXPECT_EQ(Parsed(u"{\"a\":1.0}").Query<IClone>()->IsEqual(json.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_FALSE);

  ComPtr<IPersistStream> persist = json.Query<IPersistStream>();
  ComPtr<IStream> stream = StreamOf();
  ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
  // The stream form is a 16-bit 1 followed by the document's JSON text behind its 32-bit length.
  EXPECT_EQ(BytesOf(stream), Cat({U16(1), Text(u"{\"a\":1}")}));
  CLSID clsid{};
  EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, kJsonObjectClass);

  ComPtr<IPersistStream> loaded = Create<IPersistStream>(kJsonObjectClass);
  Rewind(stream);
  ASSERT_EQ(loaded->Load(stream.get()), S_OK);
  EXPECT_EQ(TextOf(QueryOf<IJSONObjectEx>(loaded.get()).get()), u"{\"a\":1}");
  // A different leading number is refused, even though the text after it is good.
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(2), Text(u"{}")})).get()), E_FAIL);
  // Announces 0x7FFFFFFF units with none following, so the load has to fail on the missing data
  // instead of believing the length.
  EXPECT_EQ(loaded->Load(StreamOf(Cat({U16(1), U32(0x7FFFFFFF)})).get()), E_FAIL);
  // Two failed loads later, the document loaded before them is still whole.
  EXPECT_EQ(TextOf(QueryOf<IJSONObjectEx>(loaded.get()).get()), u"{\"a\":1}");
}

TEST(JsonArray, ElementsOfEveryKindAndReadsByIndex) {
  ComPtr<IJSONArray> array = Create<IJSONArray>(kJsonArrayClass);
  ASSERT_TRUE(array);
  array->AddNull();
  array->AddBoolean(VARIANT_TRUE);
  array->AddInteger(-3);
  array->AddDouble(2.5);
  array->AddString(B(u"s").get());
  ComPtr<IJSONArray> inner = Create<IJSONArray>(kJsonArrayClass);
  inner->AddInteger(1);
  array->AddArray(inner.get());
  ComPtr<IJSONObjectEx> text_of;
  ComPtr<IJSONObjectEx64> holder = NewObject();
  // The array is placed in an object to get at its text, which the object's ToText writes. The
  // holder takes a copy, so later changes to array don't reach it.
  holder->AddArray(B(u"a").get(), array.get());
  EXPECT_EQ(TextOf(holder.get()), u"{\"a\":[null,true,-3,2.5,\"s\",[1]]}");

  LONG count = 0;
  EXPECT_EQ(array->get_Count(&count), S_OK);
  EXPECT_EQ(count, 6);
  LONG integer = 0;
  double number = 0;
  VARIANT_BOOL found = VARIANT_FALSE;
  EXPECT_EQ(array->ReadInteger(2, &integer, &found), S_OK);
  EXPECT_EQ(integer, -3);
  // An integer element can be read as a double; the reverse, two reads further on, finds nothing.
  EXPECT_EQ(array->ReadDouble(2, &number, &found), S_OK);
  EXPECT_EQ(number, -3.0);
  EXPECT_EQ(found, VARIANT_TRUE);
  // 2.5 is no integer, so found is false and the variable keeps the -3 it had from the earlier
  // read.
  EXPECT_EQ(array->ReadInteger(3, &integer, &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  EXPECT_EQ(integer, -3);
  ComPtr<IJSONArray> nested;
  EXPECT_EQ(array->ReadArray(5, nested.put(), &found), S_OK);
  // The nested array is the element itself, so the 2 goes into array, though not into the copy
  // holder took earlier.
  nested->AddInteger(2);
  EXPECT_EQ(array->Remove(0), S_OK);
  // Adding under a again replaces the old copy and brings in both the removal and the nested
  // change.
  holder->AddArray(B(u"a").get(), array.get());
  EXPECT_EQ(TextOf(holder.get()), u"{\"a\":[true,-3,2.5,\"s\",[1,2]]}");
  // Five elements are left after the removal, with indexes 0 to 4.
  EXPECT_EQ(array->Remove(5), E_INVALIDARG);
}

}  // namespace
}  // namespace tald::test
