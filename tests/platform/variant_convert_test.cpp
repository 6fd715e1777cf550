// Conversions between VARIANT types, comparisons and OLE dates, as the system
// answers them for US English.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_support.h"

namespace tald::test {
namespace {

// Runs tables of inputs and expected answers through the system's VARIANT conversion, comparison
// and date functions. The conversion tests hand each row to Expect, which builds a fresh source
// and target, converts, and compares first the result code and then a text description of the
// value. The comparison and date tables are walked by loops in their own tests, while behaviour
// that depends on what the target already holds, on references or on refused dates is written out
// step by step. The tables are constant and the VARIANTs are local, so rows and tests don't depend
// on their order.
constexpr LCID kEnglish = 0x0409;

// Rows are aggregates, so the order of these fields is the order of the columns in the conversion
// tables. A row for a refused conversion stops after the result and leaves the last field to its
// default.
struct Conversion {
  Value from;
  VARTYPE to;
  // Handed on unchanged. It matters for Bool to text: true gives "-1" with 0 here and "True" with
  // VARIANT_ALPHABOOL.
  USHORT flags;
  HRESULT result;
  Value expected;  // read only when the conversion succeeds
};

// Returns void because ASSERT_EQ leaves the function it stands in. A wrong result code therefore
// ends this row only, and the caller's loop goes on with the next one.
void Expect(const Conversion& c) {
  OwnedVariant source;
  OwnedVariant target;
  Fill(source.get(), c.from);
  // Names the row in a failure message, since the line number is the same for the whole table. The
  // target type appears as its number: I4(128) to VT_I1 reads "I4 128 to VT 16".
  SCOPED_TRACE(Describe(c.from) + " to VT " + std::to_string(c.to));
  const HRESULT hr = ::VariantChangeTypeEx(target.get(), source.get(), kEnglish, c.flags, c.to);
  // Must come before the value is looked at: a row that expects a failure but converts stops here,
  // so its unset expected value is not compared.
  ASSERT_EQ(Hex(hr), Hex(c.result));
  if (SUCCEEDED(hr)) {
    // The description holds the type as well as the value, as in "I4 17", so the right number in
    // the wrong type fails too. For a BSTR it compares the characters, where comparing the
    // VARIANTs' fields would compare pointers.
    EXPECT_EQ(Describe(*target.get()), Describe(c.expected));
  }
}

const Conversion kNumbers[] = {
    {I4(1), VT_I1, 0, S_OK, Int(VT_I1, 1)},
    {I4(-128), VT_I1, 0, S_OK, Int(VT_I1, -128)},
    {I4(128), VT_I1, 0, DISP_E_OVERFLOW},
    {I4(-129), VT_I1, 0, DISP_E_OVERFLOW},
    {I4(255), VT_UI1, 0, S_OK, Int(VT_UI1, 255)},
    {I4(256), VT_UI1, 0, DISP_E_OVERFLOW},
    {I4(-1), VT_UI1, 0, DISP_E_OVERFLOW},
    // Signed and unsigned of one width share their bits.
    {I4(-1), VT_UI4, 0, S_OK, Int(VT_UI4, 4294967295)},
    {Int(VT_I2, -1), VT_UI2, 0, S_OK, Int(VT_UI2, 65535)},
    {Int(VT_UI1, 200), VT_I1, 0, S_OK, Int(VT_I1, -56)},
    {Int(VT_I2, -1), VT_UI4, 0, DISP_E_OVERFLOW},
    {I4(-32768), VT_I2, 0, S_OK, Int(VT_I2, -32768)},
    {I4(65536), VT_UI2, 0, DISP_E_OVERFLOW},
    {Int(VT_UI4, 4000000000), VT_I4, 0, S_OK, I4(-294967296)},
    {Int(VT_UI4, 4000000000), VT_I2, 0, DISP_E_OVERFLOW},
    {Int(VT_UI4, 4000000000), VT_I8, 0, S_OK, Int(VT_I8, 4000000000)},
    {Int(VT_I8, -1), VT_UI8, 0, S_OK, Int(VT_UI8, -1)},
    {Int(VT_UI8, -1), VT_I4, 0, DISP_E_OVERFLOW},
    {Int(VT_I8, INT64_MAX), VT_R8, 0, S_OK, R8(9223372036854775807.0)},
    {I4(7), VT_INT, 0, S_OK, Int(VT_INT, 7)},
    {Int(VT_INT, -7), VT_UINT, 0, S_OK, Int(VT_UINT, 4294967289)},
    {R8(127.5), VT_I1, 0, DISP_E_OVERFLOW},
    {R8(-128.5), VT_I1, 0, S_OK, Int(VT_I1, -128)},
    {R8(-0.6), VT_UI1, 0, DISP_E_OVERFLOW},
    {Int(VT_I1, -5), VT_I2, 0, S_OK, Int(VT_I2, -5)},
    // Reals round half to even.
    {R8(2.5), VT_I4, 0, S_OK, I4(2)},
    {R8(3.5), VT_I4, 0, S_OK, I4(4)},
    {R8(-2.5), VT_I4, 0, S_OK, I4(-2)},
    {R8(-0.5), VT_I4, 0, S_OK, I4(0)},
    {R8(1.4999), VT_I2, 0, S_OK, Int(VT_I2, 1)},
    {R8(254.5), VT_UI1, 0, S_OK, Int(VT_UI1, 254)},
    {R8(255.5), VT_UI1, 0, DISP_E_OVERFLOW},
    {R8(-0.4), VT_UI1, 0, S_OK, Int(VT_UI1, 0)},
    {R8(2147483647.4), VT_I4, 0, S_OK, I4(2147483647)},
    {R8(2147483648.0), VT_I4, 0, DISP_E_OVERFLOW},
    {R8(1e30), VT_I8, 0, DISP_E_OVERFLOW},
    {R8(3.4e39), VT_R4, 0, DISP_E_OVERFLOW},
    {R4(0.5f), VT_R8, 0, S_OK, R8(0.5)},
    {R8(1.5), VT_CY, 0, S_OK, Cy(15000)},
    {R8(1.23456), VT_CY, 0, S_OK, Cy(12346)},
    {R8(1e16), VT_CY, 0, DISP_E_OVERFLOW},
    {Int(VT_I8, INT64_MAX), VT_CY, 0, DISP_E_OVERFLOW},
    {Cy(12345), VT_I4, 0, S_OK, I4(1)},
    {Cy(25000), VT_I4, 0, S_OK, I4(2)},
    {Cy(35000), VT_I4, 0, S_OK, I4(4)},
    {Cy(-15000), VT_R8, 0, S_OK, R8(-1.5)},
    {Date(1.5), VT_I4, 0, S_OK, I4(2)},
    {Date(36526.75), VT_R8, 0, S_OK, R8(36526.75)},
    {R8(-1.25), VT_DATE, 0, S_OK, Date(-1.25)},
    {R8(1e10), VT_DATE, 0, DISP_E_OVERFLOW},
    {R8(-657435.0), VT_DATE, 0, DISP_E_OVERFLOW},
    {I4(7), VT_BOOL, 0, S_OK, Bool(true)},
    {I4(0), VT_BOOL, 0, S_OK, Bool(false)},
    {R8(0.25), VT_BOOL, 0, S_OK, Bool(true)},
    {Bool(true), VT_I4, 0, S_OK, I4(-1)},
    {Bool(true), VT_UI1, 0, S_OK, Int(VT_UI1, 255)},
    {Bool(true), VT_UI4, 0, S_OK, Int(VT_UI4, 4294967295)},
    {Bool(true), VT_R8, 0, S_OK, R8(-1)},
    {Bool(true), VT_CY, 0, S_OK, Cy(-10000)},
};

// The two are not interchangeable. Empty converts to the zero or false of the target type, while
// Null is refused by the value types here and even by VT_EMPTY. In the other direction a number
// converts to VT_EMPTY or VT_NULL and simply loses its value. VT_ERROR converts to itself but not
// to or from VT_I4.
const Conversion kEmptyAndNull[] = {
    {Empty(), VT_I4, 0, S_OK, I4(0)},
    {Empty(), VT_R8, 0, S_OK, R8(0)},
    {Empty(), VT_BSTR, 0, S_OK, Str(u"")},
    {Empty(), VT_BOOL, 0, S_OK, Bool(false)},
    {Empty(), VT_DATE, 0, S_OK, Date(0)},
    {Empty(), VT_CY, 0, S_OK, Cy(0)},
    {Empty(), VT_NULL, 0, S_OK, Null()},
    {Null(), VT_NULL, 0, S_OK, Null()},
    {Null(), VT_EMPTY, 0, DISP_E_TYPEMISMATCH},
    {Int(VT_ERROR, 5), VT_ERROR, 0, S_OK, Int(VT_ERROR, 5)},
    {Int(VT_ERROR, 5), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {I4(5), VT_ERROR, 0, DISP_E_TYPEMISMATCH},
    {Null(), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Null(), VT_BSTR, 0, DISP_E_TYPEMISMATCH},
    {Null(), VT_BOOL, 0, DISP_E_TYPEMISMATCH},
    {I4(5), VT_EMPTY, 0, S_OK, Empty()},
    {Str(u"x"), VT_EMPTY, 0, S_OK, Empty()},
    {I4(5), VT_NULL, 0, S_OK, Null()},
};

// Text is range checked by its value, so "-1" overflows VT_UI4 although I4(-1) converts to it by
// its bits. Group separators are skipped wherever they follow a digit: "1,2,3" is 123, but ",5" is
// refused. Dates are read month first unless that is impossible: "13/1/2000" is 13 January, 36526
// + 12 = 36538. Two-digit years fall in two centuries, "1/1/30" being 2030 and "1/1/99" being
// 1999. A time alone is a fraction of a day: "6:30 PM" is 18.5 / 24.
const Conversion kFromText[] = {
    {Str(u"42"), VT_I4, 0, S_OK, I4(42)},
    {Str(u" 42 "), VT_I4, 0, S_OK, I4(42)},
    {Str(u"-7"), VT_I2, 0, S_OK, Int(VT_I2, -7)},
    {Str(u"+7"), VT_I4, 0, S_OK, I4(7)},
    {Str(u"1,234"), VT_I4, 0, S_OK, I4(1234)},
    {Str(u"1.5"), VT_I4, 0, S_OK, I4(2)},
    {Str(u"2.5"), VT_I4, 0, S_OK, I4(2)},
    {Str(u"1e3"), VT_I4, 0, S_OK, I4(1000)},
    {Str(u"&HFF"), VT_I4, 0, S_OK, I4(255)},
    {Str(u"&O17"), VT_I4, 0, S_OK, I4(15)},
    {Str(u"3000000000"), VT_I4, 0, DISP_E_OVERFLOW},
    {Str(u"300"), VT_UI1, 0, DISP_E_OVERFLOW},
    {Str(u"-1"), VT_UI4, 0, DISP_E_OVERFLOW},
    {Str(u"18446744073709551615"), VT_UI8, 0, S_OK, Int(VT_UI8, -1)},
    {Str(u"abc"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u""), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"   "), VT_R8, 0, DISP_E_TYPEMISMATCH},
    {Str(u"12abc"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"1.2.3"), VT_R8, 0, DISP_E_TYPEMISMATCH},
    {Str(u"0.1"), VT_R8, 0, S_OK, R8(0.1)},
    {Str(u"-0.25"), VT_R4, 0, S_OK, R4(-0.25f)},
    {Str(u"1.5E+20"), VT_R8, 0, S_OK, R8(1.5e20)},
    {Str(u".5"), VT_R8, 0, S_OK, R8(0.5)},
    {Str(u"1e400"), VT_R8, 0, DISP_E_OVERFLOW},
    {Str(u"1.2345"), VT_CY, 0, S_OK, Cy(12345)},
    {Str(u"True"), VT_BOOL, 0, S_OK, Bool(true)},
    {Str(u"false"), VT_BOOL, 0, S_OK, Bool(false)},
    {Str(u"0"), VT_BOOL, 0, S_OK, Bool(false)},
    {Str(u"5"), VT_BOOL, 0, S_OK, Bool(true)},
    {Str(u"yes"), VT_BOOL, 0, DISP_E_TYPEMISMATCH},
    {Str(u"True"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"1/1/2000"), VT_DATE, 0, S_OK, Date(36526)},
    {Str(u"12/31/1999 6:00:00 PM"), VT_DATE, 0, S_OK, Date(36525.75)},
    {Str(u"2000-01-02"), VT_DATE, 0, S_OK, Date(36527)},
    {Str(u"6:30 PM"), VT_DATE, 0, S_OK, Date(0.7708333333333334)},
    {Str(u"18:00:00"), VT_DATE, 0, S_OK, Date(0.75)},
    {Str(u"2/30/2000"), VT_DATE, 0, DISP_E_TYPEMISMATCH},
    {Str(u"junk"), VT_DATE, 0, DISP_E_TYPEMISMATCH},
    {Str(u"x"), VT_BSTR, 0, S_OK, Str(u"x")},
    {Str(u"1,2,3"), VT_I4, 0, S_OK, I4(123)},
    {Str(u",5"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"$5"), VT_I4, 0, S_OK, I4(5)},
    {Str(u"(5)"), VT_I4, 0, S_OK, I4(-5)},
    {Str(u"5-"), VT_R8, 0, S_OK, R8(-5)},
    {Str(u"- 5"), VT_I4, 0, S_OK, I4(-5)},
    {Str(u"1."), VT_I4, 0, S_OK, I4(1)},
    {Str(u"1d2"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"0x10"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"#TRUE#"), VT_BOOL, 0, S_OK, Bool(true)},
    {Str(u"42"), VT_DATE, 0, DISP_E_TYPEMISMATCH},
    {Str(u"1/1/2000"), VT_I4, 0, DISP_E_TYPEMISMATCH},
    {Str(u"1-1-2000"), VT_DATE, 0, S_OK, Date(36526)},
    {Str(u"2000/1/2"), VT_DATE, 0, S_OK, Date(36527)},
    {Str(u"Jan 2, 2000"), VT_DATE, 0, S_OK, Date(36527)},
    {Str(u"2 January 2000"), VT_DATE, 0, S_OK, Date(36527)},
    {Str(u"13/1/2000"), VT_DATE, 0, S_OK, Date(36538)},
    {Str(u"1/1/99"), VT_DATE, 0, S_OK, Date(36161)},
    {Str(u"1/1/30"), VT_DATE, 0, S_OK, Date(47484)},
    {Str(u"6PM"), VT_DATE, 0, S_OK, Date(0.75)},
    {Str(u"6:30:15 am"), VT_DATE, 0, S_OK, Date(0.27100694444444445)},
    {Str(u"1/1/2000 25:00"), VT_DATE, 0, DISP_E_TYPEMISMATCH},
    {Str(u"1.1.2000"), VT_DATE, 0, DISP_E_TYPEMISMATCH},
};

// R8 is written with up to 15 significant digits and R4 with up to 7, so 16777216 comes out as
// 1.677722E+07. A date without a fraction prints no time, and day 0 prints the time alone. The
// time is rounded to seconds: 1e-5 of a day is 0.864 s and shows as 12:00:01 AM, and
// 36526.99999999 carries into 1/2/2000. A fraction that rounds to nothing still brings out the
// time, which is why 1.0000001 prints midnight and 1 does not.
const Conversion kToText[] = {
    {I4(42), VT_BSTR, 0, S_OK, Str(u"42")},
    {I4(-7), VT_BSTR, 0, S_OK, Str(u"-7")},
    {Int(VT_I8, INT64_MIN), VT_BSTR, 0, S_OK, Str(u"-9223372036854775808")},
    {Int(VT_UI8, -1), VT_BSTR, 0, S_OK, Str(u"18446744073709551615")},
    {Int(VT_UI1, 200), VT_BSTR, 0, S_OK, Str(u"200")},
    {Int(VT_I1, -3), VT_BSTR, 0, S_OK, Str(u"-3")},
    {R8(0.1), VT_BSTR, 0, S_OK, Str(u"0.1")},
    {R8(-2.5), VT_BSTR, 0, S_OK, Str(u"-2.5")},
    {R8(1.0 / 3), VT_BSTR, 0, S_OK, Str(u"0.333333333333333")},
    {R8(1e20), VT_BSTR, 0, S_OK, Str(u"1E+20")},
    {R8(1.5e-5), VT_BSTR, 0, S_OK, Str(u"1.5E-05")},
    {R8(123456789012345678.0), VT_BSTR, 0, S_OK, Str(u"1.23456789012346E+17")},
    {R8(123456789012345.0), VT_BSTR, 0, S_OK, Str(u"123456789012345")},
    {R8(0), VT_BSTR, 0, S_OK, Str(u"0")},
    {R4(0.1f), VT_BSTR, 0, S_OK, Str(u"0.1")},
    {R4(16777216.0f), VT_BSTR, 0, S_OK, Str(u"1.677722E+07")},
    {Cy(15000), VT_BSTR, 0, S_OK, Str(u"1.5")},
    {Cy(-12345), VT_BSTR, 0, S_OK, Str(u"-1.2345")},
    {Cy(20000), VT_BSTR, 0, S_OK, Str(u"2")},
    {Bool(true), VT_BSTR, 0, S_OK, Str(u"-1")},
    {Bool(false), VT_BSTR, 0, S_OK, Str(u"0")},
    {Bool(true), VT_BSTR, VARIANT_ALPHABOOL, S_OK, Str(u"True")},
    {Bool(false), VT_BSTR, VARIANT_ALPHABOOL, S_OK, Str(u"False")},
    {Date(0), VT_BSTR, 0, S_OK, Str(u"12:00:00 AM")},
    {Date(0.5), VT_BSTR, 0, S_OK, Str(u"12:00:00 PM")},
    {Date(36526), VT_BSTR, 0, S_OK, Str(u"1/1/2000")},
    {Date(36526.75), VT_BSTR, 0, S_OK, Str(u"1/1/2000 6:00:00 PM")},
    {Date(40000.0423726852), VT_BSTR, 0, S_OK, Str(u"7/6/2009 1:01:01 AM")},
    {Date(-1.25), VT_BSTR, 0, S_OK, Str(u"12/29/1899 6:00:00 AM")},
    {Date(2), VT_BSTR, 0, S_OK, Str(u"1/1/1900")},
    {Date(2958465), VT_BSTR, 0, S_OK, Str(u"12/31/9999")},
    {Date(1), VT_BSTR, 0, S_OK, Str(u"12/31/1899")},
    {Date(-0.5), VT_BSTR, 0, S_OK, Str(u"12:00:00 PM")},
    {Date(-2.5), VT_BSTR, 0, S_OK, Str(u"12/28/1899 12:00:00 PM")},
    {Date(1e-5), VT_BSTR, 0, S_OK, Str(u"12:00:01 AM")},
    {Date(1.0000001), VT_BSTR, 0, S_OK, Str(u"12/31/1899 12:00:00 AM")},
    {Date(36526.99999999), VT_BSTR, 0, S_OK, Str(u"1/2/2000 12:00:00 AM")},
    {Date(1e15), VT_BSTR, 0, E_INVALIDARG},
    {R8(123456789012345.6), VT_BSTR, 0, S_OK, Str(u"123456789012346")},
    {R8(-1.5e-300), VT_BSTR, 0, S_OK, Str(u"-1.5E-300")},
    {R4(3.14159265f), VT_BSTR, 0, S_OK, Str(u"3.141593")},
};

TEST(ChangeType, NumbersConvertWithRoundingAndOverflow) {
  for (const Conversion& c : kNumbers) Expect(c);
}
TEST(ChangeType, EmptyAndNull) {
  for (const Conversion& c : kEmptyAndNull) Expect(c);
}
TEST(ChangeType, TextParsesAsUsEnglish) {
  for (const Conversion& c : kFromText) Expect(c);
}
TEST(ChangeType, ValuesFormatAsUsEnglish) {
  for (const Conversion& c : kToText) Expect(c);
}

// Covers what the tables can't, because Expect always starts from an empty target: converting a
// VARIANT into itself, and what a filled target holds after a failure.
TEST(ChangeType, InPlaceAndUnsupported) {
  // Source and target may be the same VARIANT: the old value is released.
  OwnedVariant v;
  Fill(v.get(), Str(u"17"));
  // This call takes no locale and uses the user's default one. The text has digits only, so no
  // separator of that locale can change the answer.
  ASSERT_EQ(::VariantChangeType(v.get(), v.get(), 0, VT_I4), S_OK);
  EXPECT_EQ(Describe(*v.get()), "I4 17");
  ASSERT_EQ(::VariantChangeType(v.get(), v.get(), 0, VT_BSTR), S_OK);
  EXPECT_EQ(Describe(*v.get()), "BSTR \"17\"");

  // A failed conversion leaves the target as it was.
  OwnedVariant target;
  // The old value already has the type asked for, so only the number can show whether the failed
  // call wrote to the target: a cleared or zeroed target would not read "I4 9".
  Fill(target.get(), I4(9));
  OwnedVariant source;
  Fill(source.get(), Str(u"nine"));
  EXPECT_EQ(::VariantChangeType(target.get(), source.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Describe(*target.get()), "I4 9");

  ::VariantClear(source.get());
  Fill(source.get(), I4(1));
  // Two different refusals: VT_UNKNOWN is a real type that a number can't become, whereas the next
  // value is no VARTYPE at all.
  EXPECT_EQ(Hex(::VariantChangeType(target.get(), source.get(), 0, VT_UNKNOWN)), Hex(DISP_E_TYPEMISMATCH));
  EXPECT_EQ(Hex(::VariantChangeType(target.get(), source.get(), 0, 0x7F)), Hex(DISP_E_BADVARTYPE));
}

// The conversion follows VT_BYREF by itself, with no VariantCopyInd before it. The source only
// points at the local number, which is declared first and so outlives it.
TEST(ChangeType, ReadsThroughReferences) {
  LONG value = 31;
  OwnedVariant source;
  source->vt = VT_BYREF | VT_I4;
  source->plVal = &value;
  OwnedVariant target;
  ASSERT_EQ(::VariantChangeType(target.get(), source.get(), 0, VT_BSTR), S_OK);
  EXPECT_EQ(Describe(*target.get()), "BSTR \"31\"");
}

// The result column mixes answers and errors. The VARCMP codes are themselves success codes,
// VARCMP_LT being 0 like S_OK, so a SUCCEEDED check could not tell them apart and the exact code
// has to be compared.
struct Comparison {
  Value left;
  Value right;
  ULONG flags;
  HRESULT result;
};

// True is -1, so false is greater than true. Empty counts as 0 beside a number, hence greater than
// -3. A number sorts before a text whatever the text says: 5 is less than "5". Texts follow the
// language's order and not the character codes, by which "Banana" would come before "apple". Null
// gives VARCMP_NULL beside I4, but beside VT_UI2 the unsupported type is reported instead.
const Comparison kComparisons[] = {
    {I4(1), R8(1.0), 0, VARCMP_EQ},
    {Int(VT_I2, 2), R8(2.5), 0, VARCMP_LT},
    {Int(VT_UI1, 200), Int(VT_I2, -1), 0, VARCMP_GT},
    // The system compares only some of the integer types.
    {Int(VT_UI1, 200), Int(VT_I1, -1), 0, DISP_E_TYPEMISMATCH},
    {I4(1), Int(VT_UI4, 1), 0, DISP_E_TYPEMISMATCH},
    {Null(), Int(VT_UI2, 1), 0, DISP_E_TYPEMISMATCH},
    {I4(1), Int(VT_UINT, 1), 0, DISP_E_BADVARTYPE},
    {Int(VT_I1, 1), Int(VT_UI8, 1), 0, DISP_E_BADVARTYPE},
    {Int(VT_I8, INT64_MAX), Int(VT_I8, INT64_MAX - 1), 0, VARCMP_GT},
    {Cy(15000), R8(1.5), 0, VARCMP_EQ},
    {Cy(15000), I4(2), 0, VARCMP_LT},
    {Date(36526), R8(36526), 0, VARCMP_EQ},
    {Bool(true), I4(-1), 0, VARCMP_EQ},
    {Bool(false), Bool(true), 0, VARCMP_GT},
    {Empty(), I4(0), 0, VARCMP_EQ},
    {Empty(), I4(-3), 0, VARCMP_GT},
    {Empty(), Str(u""), 0, VARCMP_EQ},
    {Empty(), Str(u"a"), 0, VARCMP_LT},
    {Null(), I4(1), 0, VARCMP_NULL},
    {I4(1), Null(), 0, VARCMP_NULL},
    {Null(), Null(), 0, VARCMP_NULL},
    {Str(u"abc"), Str(u"abc"), 0, VARCMP_EQ},
    {Str(u"abc"), Str(u"abd"), 0, VARCMP_LT},
    {Str(u"abc"), Str(u"ab"), 0, VARCMP_GT},
    {Str(u"abc"), Str(u"ABC"), NORM_IGNORECASE, VARCMP_EQ},
    {Str(u"abc"), Str(u"ABD"), NORM_IGNORECASE, VARCMP_LT},
    {Str(u"apple"), Str(u"Banana"), 0, VARCMP_LT},
    {Str(u"Zebra"), Str(u"apple"), NORM_IGNORECASE, VARCMP_GT},
    {Str(u"5"), I4(5), 0, VARCMP_GT},
    {I4(5), Str(u"5"), 0, VARCMP_LT},
};

TEST(VarCmp, ComparesNumbersAcrossTypesTextsAndNull) {
  for (const Comparison& c : kComparisons) {
    OwnedVariant left;
    OwnedVariant right;
    Fill(left.get(), c.left);
    Fill(right.get(), c.right);
    SCOPED_TRACE(Describe(c.left) + " vs " + Describe(c.right));
    // EXPECT and not ASSERT, so that one wrong row doesn't keep the rest of the table from being
    // compared.
    EXPECT_EQ(Hex(::VarCmp(left.get(), right.get(), kEnglish, c.flags)), Hex(c.result));
  }
}

// The date counts days from 30 December 1899, with the time of day as its fraction. Below zero the
// whole part counts backwards but the fraction still runs forward from midnight: -1.25 is 29
// December at 6:00, not 28 December at 18:00.
struct DateCase {
  SYSTEMTIME time;  // year, month, day of week, day, hour, minute, second, milliseconds
  double date;
};

// The years 100 and 9999 give the first and last days that convert; the next test shows the day
// beyond each being refused. Days of the week count from Sunday as 0.
const DateCase kDates[] = {
    {{1899, 12, 6, 30, 0, 0, 0, 0}, 0.0},
    {{1900, 1, 1, 1, 0, 0, 0, 0}, 2.0},
    {{2000, 1, 6, 1, 0, 0, 0, 0}, 36526.0},
    {{2000, 1, 6, 1, 18, 0, 0, 0}, 36526.75},
    {{1899, 12, 5, 29, 6, 0, 0, 0}, -1.25},
    {{1800, 1, 3, 1, 12, 0, 0, 0}, -36522.5},
    {{100, 1, 5, 1, 0, 0, 0, 0}, -657434.0},
    {{9999, 12, 5, 31, 0, 0, 0, 0}, 2958465.0},
    {{2024, 2, 4, 29, 12, 30, 0, 0}, 45351.520833333336},
};

// Each direction starts from the table and not from the other's output, so two errors that cancel
// out would still be seen.
TEST(OleDate, SystemTimeAndVariantTimeRoundTrip) {
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(std::to_string(c.date));
    SYSTEMTIME time = c.time;
    time.wDayOfWeek = 0;  // ignored when converting to a date
    double date = 0;
    ASSERT_TRUE(::SystemTimeToVariantTime(&time, &date));
    // The tolerance is in days and comes to about 0.09 milliseconds; an error of one second, about
    // 1.2e-5 days, fails.
    EXPECT_NEAR(date, c.date, 1e-9);

    SYSTEMTIME back{};
    ASSERT_TRUE(::VariantTimeToSystemTime(c.date, &back));
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    // Worked out by the system from the date alone. It is compared with the table's row, because
    // the local copy had its day of the week set to 0 above.
    EXPECT_EQ(back.wDayOfWeek, c.time.wDayOfWeek);
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wMinute, c.time.wMinute);
    EXPECT_EQ(back.wSecond, c.time.wSecond);
    EXPECT_EQ(back.wMilliseconds, 0);
  }
}

TEST(OleDate, RefusesOutOfRangeAndDropsMilliseconds) {
  SYSTEMTIME bad_month{2000, 13, 0, 1, 0, 0, 0, 0};
  SYSTEMTIME bad_day{2000, 1, 0, 32, 0, 0, 0, 0};
  SYSTEMTIME bad_year{10000, 1, 0, 1, 0, 0, 0, 0};
  double date = 7;
  EXPECT_FALSE(::SystemTimeToVariantTime(&bad_month, &date));
  EXPECT_FALSE(::SystemTimeToVariantTime(&bad_day, &date));
  EXPECT_FALSE(::SystemTimeToVariantTime(&bad_year, &date));

  // Two-digit years and days, hours or minutes past their end roll over.
  const std::pair<SYSTEMTIME, double> rolled[] = {
      {{29, 1, 0, 1, 0, 0, 0, 0}, 47119},     {{99, 1, 0, 1, 0, 0, 0, 0}, 36161},
      {{2000, 2, 0, 30, 0, 0, 0, 0}, 36586},  {{2000, 1, 0, 31, 24, 0, 0, 0}, 36557},
      {{2000, 1, 0, 1, 23, 60, 0, 0}, 36527}, {{2000, 0, 0, 1, 0, 0, 0, 0}, 36495},
      {{2000, 1, 0, 0, 0, 0, 0, 0}, 36525},
  };
  // Bound by value on purpose: the function takes a pointer to a non-const SYSTEMTIME, which a
  // reference into the const array could not give. As examples, 30 February 2000 becomes 1 March,
  // 36526 + 31 + 29 = 36586, and month 0 becomes December 1999, 36526 - 31 = 36495.
  for (auto [time, expected] : rolled) {
    ASSERT_TRUE(::SystemTimeToVariantTime(&time, &date));
    EXPECT_EQ(date, expected);
  }

  SYSTEMTIME with_ms{2000, 1, 0, 1, 0, 0, 1, 999};
  ASSERT_TRUE(::SystemTimeToVariantTime(&with_ms, &date));
  // 1.999 seconds count as 1 and not 2. This direction cuts the milliseconds off, while the way
  // back rounds to the nearest second.
  EXPECT_NEAR(date, 36526.0 + 1.0 / 86400, 1e-9);

  SYSTEMTIME time{};
  // One day past the last date and, below, one day before the first.
  EXPECT_FALSE(::VariantTimeToSystemTime(2958466.0, &time));
  EXPECT_FALSE(::VariantTimeToSystemTime(-657435.0, &time));
  // Half a second and more rounds up to the next second.
  ASSERT_TRUE(::VariantTimeToSystemTime(36526.0 + 59.6 / 86400, &time));
  // 59.6 seconds round to 60, which has to carry into the minute instead of leaving 60 here.
  EXPECT_EQ(time.wSecond, 0);
  EXPECT_EQ(time.wMinute, 1);
}

}  // namespace
}  // namespace tald::test
