// Every value the host's XML carries comes back exactly, in any locale.
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <vector>

#include "xml_probe.h"

namespace tald::test {
namespace {

// Each text holds something an XML parser may change or refuse when it is written plainly: white
// space alone, carriage returns that parsing turns into line feeds, markup characters, and "]]>",
// which may not stand in character data. "&amp;" is already an escape, so its ampersand must be
// escaped again to come back as five characters. The surrogate pairs check that characters beyond
// U+FFFF stay whole.
const std::u16string kTexts[] = {
    u"",
    u"   ",
    u"\t\n ",
    u"a\r\nb",
    u"\r",
    u"\r\n\r\n",
    u"<&>\"'",
    u"]]>",
    u"&amp;",
    u"x\U0001F600y\U00010000",
    u"\u00E9\u4E2D\uFFFD",
    u" leading and trailing ",
};

TEST_F(XmlTest, TextsComeBackExactly) {
  for (const std::u16string& text : kTexts) {
    BString value(text);
    // GetString wants a BSTR*, while out is a BString*. Writing &*out applies the address operator
    // of BString itself, as LastError does with &text; Trip uses std::addressof to get the plain
    // pointer past that operator.
    RoundTrip<BString> trip =
        Trip<BString>([&](IXMLSerializeData* data, BSTR name) { return data->AddString(name, value.get()); },
                      [](IXMLSerializeData* data, LONG index, BString* out) { return data->GetString(index, &*out); });
    EXPECT_EQ(trip.write, S_OK) << Narrow(text);
    EXPECT_EQ(trip.read, S_OK) << Narrow(text);
    EXPECT_EQ(trip.value.view(), text) << Narrow(text);
  }
}

// The values sit at the edges of the format: both zeros, the largest finite value, the smallest
// normal one, the subnormal just below it (2.2250738585072009e-308) and the smallest subnormal.
// 123456789012345680 lies above 2^53, where neighbouring doubles are more than 1 apart.
const double kDoubles[] = {0.0,
                           -0.0,
                           1.5,
                           0.1,
                           1.0 / 3.0,
                           -2.5e-7,
                           1e308,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           2.2250738585072009e-308,
                           123456789012345680.0,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};

// Takes the fixture as a parameter so that two tests can run the same checks, one in the default
// locale and one under CommaLocale. Each double makes two trips, as itself and narrowed to float.
void ExpectDoublesAndFloatsComeBack(XmlTest& test) {
  for (double value : kDoubles) {
    RoundTrip<double> trip =
        test.Trip<double>([&](IXMLSerializeData* data, BSTR name) { return data->AddDouble(name, value); },
                          [](IXMLSerializeData* data, LONG index, double* out) { return data->GetDouble(index, out); });
    EXPECT_EQ(trip.read, S_OK) << value;
    // Bits are compared because == would call 0.0 and -0.0 equal and would find NaN unequal to
    // itself.
    EXPECT_TRUE(SameBits(trip.value, value)) << value << " came back as " << trip.value;
    // The narrowed value is what must return, not the double: 0.1 becomes the nearest float, and
    // the smallest subnormal double, far below the range of float, becomes 0.
    const auto single = static_cast<float>(value);
    RoundTrip<float> narrow =
        test.Trip<float>([&](IXMLSerializeData* data, BSTR name) { return data->AddFloat(name, single); },
                         [](IXMLSerializeData* data, LONG index, float* out) { return data->GetFloat(index, out); });
    EXPECT_TRUE(SameBits(narrow.value, single)) << single;
  }
}

TEST_F(XmlTest, DoublesComeBackBitForBit) { ExpectDoublesAndFloatsComeBack(*this); }

// A locale with decimal commas, for the process and the thread, where the system has one.
class CommaLocale {
 public:
  CommaLocale() {
    // The same locale has different names on different systems. setlocale returns null for an
    // unknown name and changes nothing, so the names are tried in order and the first one accepted
    // stays in force.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "German"}) {
      if (std::setlocale(LC_ALL, name)) {
        active_ = true;
        break;
      }
    }
#ifdef _WIN32
    // The Windows thread locale is separate from the one setlocale changes. It is therefore
    // changed even when no name above was accepted, and the old one is kept for the destructor.
    thread_ = ::GetThreadLocale();
    ::SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));
#endif
  }
  // Goes back to "C", the locale a program starts in, not to one saved earlier; a test that had
  // set another locale before would lose it.
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
#ifdef _WIN32
    ::SetThreadLocale(thread_);
#endif
  }
  bool active() const { return active_; }

 private:
  // Tells only whether setlocale accepted a name; the change of the thread locale on Windows does
  // not count.
  bool active_ = false;
#ifdef _WIN32
  LCID thread_ = 0;
#endif
};

TEST_F(XmlTest, NothingDependsOnTheLocale) {
  // Must live to the end of the test, since its destructor restores the locales and the round
  // trips at the end have to run under the commas too.
  CommaLocale locale;
  // The test goes on without such a locale. The checks then still hold, but they prove less.
  if (!locale.active()) GTEST_LOG_(INFO) << "no locale with decimal commas here: only the thread's is changed";
  // A writer that followed the locale would give "1,5" here. Day 45000 is 2023-03-15, and .75 of a
  // day is 18 hours.
  EXPECT_EQ(Body([](IXMLSerializeData* data) {
              data->AddDouble(BString(u"D").get(), 1.5);
              data->AddFloat(BString(u"F").get(), -0.25f);
              return data->AddDate(BString(u"When").get(), 45000.75);
            }),
            u"<D>1.5</D><F>-0.25</F><When>2023-03-15T18:00:00</When>");
  // Reading needs the check as well: a conversion that expects a decimal comma would stop at the
  // point and turn "1.5" into 1.
  ExpectDoublesAndFloatsComeBack(*this);
}

TEST_F(XmlTest, IntegersOfEveryWidthComeBack) {
  // 4294967296 is 2^32, whose low 32 bits are all zero, so a value cut to 32 bits on the way would
  // come back as 0.
  for (LONGLONG value : std::initializer_list<LONGLONG>{std::numeric_limits<LONGLONG>::min(), -1, 0, 4294967296,
                                                        std::numeric_limits<LONGLONG>::max()}) {
    RoundTrip<LONGLONG> trip = Trip<LONGLONG>(
        [&](IXMLSerializeData* data, BSTR name) {
          // The 64-bit calls belong to an interface of their own, which is asked of the same data
          // object. If it is missing, the script returns E_NOINTERFACE, and the trip fails instead
          // of calling through null.
          ComPtr<IXMLSerializeData64> wide = QueryOf<IXMLSerializeData64>(data);
          return wide ? wide->AddInteger64(name, value) : E_NOINTERFACE;
        },
        [](IXMLSerializeData* data, LONG index, LONGLONG* out) {
          ComPtr<IXMLSerializeData64> wide = QueryOf<IXMLSerializeData64>(data);
          return wide ? wide->GetInteger64(index, out) : E_NOINTERFACE;
        });
    EXPECT_EQ(trip.read, S_OK);
    EXPECT_EQ(trip.value, value);
  }
  // LONG{0} gives all three items one type. Where LONG is long, a plain 0 would be an int and the
  // type of the list could not be deduced.
  for (LONG value : {std::numeric_limits<LONG>::min(), LONG{0}, std::numeric_limits<LONG>::max()}) {
    RoundTrip<LONG> trip =
        Trip<LONG>([&](IXMLSerializeData* data, BSTR name) { return data->AddInteger(name, value); },
                   [](IXMLSerializeData* data, LONG index, LONG* out) { return data->GetInteger(index, out); });
    EXPECT_EQ(trip.value, value);
  }
  // The least SHORT and, below, the greatest BYTE: 255 would not fit if the byte were taken as
  // signed.
  RoundTrip<SHORT> small =
      Trip<SHORT>([](IXMLSerializeData* data, BSTR name) { return data->AddShort(name, -32768); },
                  [](IXMLSerializeData* data, LONG index, SHORT* out) { return data->GetShort(index, out); });
  EXPECT_EQ(small.value, -32768);
  RoundTrip<BYTE> byte =
      Trip<BYTE>([](IXMLSerializeData* data, BSTR name) { return data->AddByte(name, 255); },
                 [](IXMLSerializeData* data, LONG index, BYTE* out) { return data->GetByte(index, out); });
  EXPECT_EQ(byte.value, 255);
}

TEST_F(XmlTest, DatesAreIsoTextsThatComeBackExactly) {
  struct Case {
    double date;
    const char16_t* text;  // null: only the round trip is checked
  };
  // The whole part of a DATE counts days from 1899-12-30, and the fraction is the time of day,
  // counted forward even when the date is negative. So -1.25 is one day back, 1899-12-29, at
  // 06:00, not 18:00. The cases at -657434 and 2958465 are the first and last days of the range,
  // years 100 to 9999; 0.5 / 86400 is half a second.
  const Case cases[] = {
      {0.0, u"1899-12-30T00:00:00"},
      {-1.25, u"1899-12-29T06:00:00"},
      {2.0, u"1900-01-01T00:00:00"},
      {-657434.0, u"0100-01-01T00:00:00"},
      {2958465.0 + 86399.0 / 86400.0, u"9999-12-31T23:59:59"},
      {36526.0 + 0.5 / 86400.0, u"2000-01-01T00:00:00.5"},
      {45000.123456789, nullptr},
      {45000.0 + 1.0 / 3.0, nullptr},
      {0.3, nullptr},
      {-700.7, nullptr},
  };
  for (const Case& c : cases) {
    if (c.text) {
      EXPECT_EQ(Body([&](IXMLSerializeData* data) { return data->AddDate(BString(u"When").get(), c.date); }),
                std::u16string(u"<When>") + c.text + u"</When>");
    }
    RoundTrip<DATE> trip =
        Trip<DATE>([&](IXMLSerializeData* data, BSTR name) { return data->AddDate(name, c.date); },
                   [](IXMLSerializeData* data, LONG index, DATE* out) { return data->GetDate(index, out); });
    EXPECT_EQ(trip.write, S_OK) << c.date;
    // Near 45000 neighbouring doubles are 2^-37 of a day apart, about 0.6 microseconds. The text
    // must therefore carry fractions of a second finer than that, or the last bits would be lost.
    EXPECT_TRUE(SameBits(trip.value, c.date)) << c.date << " came back as " << trip.value;
  }
}

TEST_F(XmlTest, BooleansAndBytesComeBack) {
  // VARIANT_TRUE is -1, so a reader that returned 1 for "true" would fail the comparison.
  for (VARIANT_BOOL value : {VARIANT_TRUE, VARIANT_FALSE}) {
    RoundTrip<VARIANT_BOOL> trip = Trip<VARIANT_BOOL>(
        [&](IXMLSerializeData* data, BSTR name) { return data->AddBoolean(name, value); },
        [](IXMLSerializeData* data, LONG index, VARIANT_BOOL* out) { return data->GetBoolean(index, out); });
    EXPECT_EQ(trip.value, value);
  }
  const std::vector<BYTE> bytes = {0, 1, 2, 0xFF, 0x80, 0x7F, 0x3E};
  SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  ::SafeArrayAccessData(array, &data);
  std::memcpy(data, bytes.data(), bytes.size());
  ::SafeArrayUnaccessData(array);
  VARIANT blob;
  ::VariantInit(&blob);
  blob.vt = VT_ARRAY | VT_UI1;
  // The variant now owns the array, and the VariantClear at the end of the test destroys it, so
  // array is not destroyed on its own.
  blob.parray = array;
  std::vector<BYTE> back;
  const std::u16string text = Write([&](IXMLSerializeData* d) { return d->AddBinary(BString(u"V").get(), blob); });
  // Seven bytes make two full base64 groups of three and a rest of one, which is why the text ends
  // in two padding signs.
  EXPECT_TRUE(Contains(text, u"<V>AAEC/4B/Pg==</V>"));
  EXPECT_EQ(Read(text,
                 [&](IXMLSerializeData* d) {
                   VARIANT read;
                   ::VariantInit(&read);
                   // V is the only element of the document, so its index is 0 and no Find is
                   // needed. A failure is returned and so becomes the result of Read.
                   if (const HRESULT hr = d->GetBinary(0, &read); FAILED(hr)) return hr;
                   EXPECT_EQ(read.vt, VT_ARRAY | VT_UI1);
                   void* items = nullptr;
                   ::SafeArrayAccessData(read.parray, &items);
                   // The bytes are copied out before the variant is cleared, because clearing
                   // destroys the array that items points into.
                   back.assign(static_cast<BYTE*>(items),
                               static_cast<BYTE*>(items) + read.parray->rgsabound[0].cElements);
                   ::SafeArrayUnaccessData(read.parray);
                   return ::VariantClear(&read);
                 }),
            S_OK);
  EXPECT_EQ(back, bytes);
  ::VariantClear(&blob);
}

// True when both variants hold the same kind and the same value, element by element for arrays.
bool SameVariant(const VARIANT& a, const VARIANT& b) {
  // The kind is compared first because it decides which member of the union may be read below.
  if (a.vt != b.vt) return false;
  if (a.vt & VT_ARRAY) {
    LONG la = 0, lb = 0, ua = 0, ub = 0;
    ::SafeArrayGetLBound(a.parray, 1, &la);
    ::SafeArrayGetLBound(b.parray, 1, &lb);
    ::SafeArrayGetUBound(a.parray, 1, &ua);
    ::SafeArrayGetUBound(b.parray, 1, &ub);
    // The lower bound counts too: an array from -2 to 0 is not the same as one from 0 to 2. Only
    // the first dimension is looked at, which is enough for the vectors this file builds. An empty
    // array has its upper bound one below the lower, so the loop does not run and equal bounds
    // decide.
    if (la != lb || ua != ub) return false;
    for (LONG i = la; i <= ua; ++i) {
      VARIANT ea, eb;
      ::VariantInit(&ea);
      ::VariantInit(&eb);
      const VARTYPE item = a.vt & VT_TYPEMASK;
      // An element of a variant array is a whole VARIANT that brings its own kind. Any other
      // element is a bare value, so it is placed in the union and the kind of the array is given
      // to it.
      if (item == VT_VARIANT) {
        ::SafeArrayGetElement(a.parray, &i, &ea);
        ::SafeArrayGetElement(b.parray, &i, &eb);
      } else {
        ea.vt = eb.vt = item;
        ::SafeArrayGetElement(a.parray, &i, item == VT_DECIMAL ? static_cast<void*>(&ea.decVal) : &ea.llVal);
        ::SafeArrayGetElement(b.parray, &i, item == VT_DECIMAL ? static_cast<void*>(&eb.decVal) : &eb.llVal);
        // Set again because a DECIMAL covers the whole variant and its first two bytes share
        // storage with vt, so fetching the element overwrites the kind.
        ea.vt = eb.vt = item;
      }
      // The result is kept until both copies are cleared, so that the early return does not leak
      // strings fetched from the arrays.
      const bool same = SameVariant(ea, eb);
      ::VariantClear(&ea);
      ::VariantClear(&eb);
      if (!same) return false;
    }
    return true;
  }
  switch (a.vt) {
    case VT_BSTR:
      return View(a.bstrVal) == View(b.bstrVal);
    case VT_DECIMAL:
      // Compared field by field, since equal numbers can differ in form: 1.500 is 1500 with scale
      // 3, while 1.5 is 15 with scale 1, and the scale has to survive.
      return a.decVal.Hi32 == b.decVal.Hi32 && a.decVal.Lo64 == b.decVal.Lo64 && a.decVal.scale == b.decVal.scale &&
             a.decVal.sign == b.decVal.sign;
    case VT_EMPTY:
    case VT_NULL:
      return true;
    default: {
      const VARTYPE vt = a.vt;
      // Only the bytes that belong to the kind are compared; the rest of the union may hold
      // leftovers. The final 4 serves the 32-bit kinds: VT_I4, VT_UI4, VT_INT, VT_UINT and VT_R4.
      // A new kind of another size needs its own entry here.
      const size_t size = vt == VT_I1 || vt == VT_UI1                                                  ? 1
                          : vt == VT_I2 || vt == VT_UI2 || vt == VT_BOOL                               ? 2
                          : vt == VT_I8 || vt == VT_UI8 || vt == VT_R8 || vt == VT_DATE || vt == VT_CY ? 8
                                                                                                       : 4;
      return std::memcmp(&a.llVal, &b.llVal, size) == 0;
    }
  }
}

TEST_F(XmlTest, VariantsComeBackWithTheirTypes) {
  std::vector<VARIANT> values;
  // fill runs before vt is set, because a DECIMAL shares the bytes of vt. push_back copies only
  // the struct, so the entry in values becomes the owner of any string or array, and the loop
  // below clears it.
  const auto add = [&](VARTYPE vt, auto fill) {
    VARIANT v;
    ::VariantInit(&v);
    fill(v);
    v.vt = vt;
    values.push_back(v);
  };
  add(VT_EMPTY, [](VARIANT&) {});
  add(VT_NULL, [](VARIANT&) {});
  add(VT_I1, [](VARIANT& v) { v.cVal = -128; });
  add(VT_UI1, [](VARIANT& v) { v.bVal = 255; });
  add(VT_I2, [](VARIANT& v) { v.iVal = -1; });
  add(VT_UI2, [](VARIANT& v) { v.uiVal = 1; });
  add(VT_I4, [](VARIANT& v) { v.lVal = 123456; });
  add(VT_UI4, [](VARIANT& v) { v.ulVal = 4000000000u; });
  add(VT_I8, [](VARIANT& v) { v.llVal = -9000000000000000000LL; });
  // Above the greatest LONGLONG, about 9.2e18, so it comes back only if it is handled as unsigned
  // throughout.
  add(VT_UI8, [](VARIANT& v) { v.ullVal = 18000000000000000000ULL; });
  // VT_INT is as wide as VT_I4, and VT_UINT as VT_UI4, yet they are kinds of their own.
  // SameVariant compares vt, so the document has to tell them apart.
  add(VT_INT, [](VARIANT& v) { v.intVal = -7; });
  add(VT_UINT, [](VARIANT& v) { v.uintVal = 7; });
  add(VT_R4, [](VARIANT& v) { v.fltVal = 3.4028235e38f; });
  add(VT_R8, [](VARIANT& v) { v.dblVal = 5e-324; });
  // The least LONGLONG has no positive counterpart, which matters to code that splits off the sign
  // before it places the four decimals.
  add(VT_CY, [](VARIANT& v) { v.cyVal.int64 = std::numeric_limits<LONGLONG>::min(); });
  add(VT_DATE, [](VARIANT& v) { v.date = 45000.999; });
  add(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; });
  // Detach hands the string to the variant; without it the temporary BString would free the string
  // and leave a dangling pointer.
  add(VT_BSTR, [](VARIANT& v) { v.bstrVal = BString(u" a\r\n<b> \U0001F600").Detach(); });
  // The largest 96-bit number with the largest scale: 7.9228162514264337593543950335, all 29
  // digits of which must survive.
  add(VT_DECIMAL, [](VARIANT& v) {
    v.decVal.Hi32 = 0xFFFFFFFF;
    v.decVal.Lo64 = 0xFFFFFFFFFFFFFFFFULL;
    v.decVal.scale = 28;
  });
  add(VT_DECIMAL, [](VARIANT& v) {
    v.decVal.Lo64 = 1500;
    v.decVal.scale = 3;  // 1.500 keeps its scale
    v.decVal.sign = 0x80;
  });
  add(VT_ARRAY | VT_I4, [](VARIANT& v) {
    // A lower bound of -2 with 3 elements gives the indexes -2, -1 and 0, holding -200, -100 and
    // 0.
    v.parray = ::SafeArrayCreateVector(VT_I4, -2, 3);
    for (LONG i = -2; i <= 0; ++i) {
      LONG item = i * 100;
      ::SafeArrayPutElement(v.parray, &i, &item);
    }
  });
  add(VT_ARRAY | VT_BSTR, [](VARIANT& v) {
    v.parray = ::SafeArrayCreateVector(VT_BSTR, 0, 2);
    LONG first = 0, second = 1;
    // SafeArrayPutElement stores copies of the strings, so both locals still own and free theirs.
    BString a(u"one"), b(u"");
    ::SafeArrayPutElement(v.parray, &first, a.get());
    ::SafeArrayPutElement(v.parray, &second, b.get());
  });
  add(VT_ARRAY | VT_VARIANT, [](VARIANT& v) {
    v.parray = ::SafeArrayCreateVector(VT_VARIANT, 0, 3);
    VARIANT items[3];
    for (VARIANT& item : items) ::VariantInit(&item);
    items[0].vt = VT_R8;
    items[0].dblVal = -0.0;
    items[1].vt = VT_NULL;
    items[2].vt = VT_BSTR;
    items[2].bstrVal = BString(u"x").Detach();
    // The array gets copies, and so items[2] is cleared afterwards; the other two items own
    // nothing.
    for (LONG i = 0; i < 3; ++i) ::SafeArrayPutElement(v.parray, &i, &items[i]);
    ::VariantClear(&items[2]);
  });
  // An array with no elements must still come back with its item type and its bounds, 0 and -1.
  add(VT_ARRAY | VT_DECIMAL, [](VARIANT& v) { v.parray = ::SafeArrayCreateVector(VT_DECIMAL, 0, 0); });

  for (VARIANT& value : values) {
    VARIANT back;
    ::VariantInit(&back);
    // The int is only a placeholder. The value goes into back, which lives outside the trip so
    // that it can be initialised before and cleared after with the variant functions.
    RoundTrip<int> trip =
        Trip<int>([&](IXMLSerializeData* data, BSTR name) { return data->AddVariant(name, value); },
                  [&](IXMLSerializeData* data, LONG index, int*) { return data->GetVariant(index, &back); });
    EXPECT_EQ(trip.write, S_OK) << value.vt;
    EXPECT_EQ(trip.read, S_OK) << value.vt;
    EXPECT_TRUE(SameVariant(value, back)) << "VARTYPE " << value.vt << " came back as " << back.vt;
    ::VariantClear(&back);
    ::VariantClear(&value);
  }
}

TEST_F(XmlTest, ReferencesInAVariantAreWrittenAsTheirValues) {
  LONG number = 17;
  VARIANT reference;
  ::VariantInit(&reference);
  // The variant only points at number and owns nothing, so there is nothing to clear. The expected
  // element is the one a plain VT_I4 of 17 would give.
  reference.vt = VT_BYREF | VT_I4;
  reference.plVal = &number;
  EXPECT_EQ(Body([&](IXMLSerializeData* data) { return data->AddVariant(BString(u"V").get(), reference); }),
            u"<V xsi:type=\"xs:int\">17</V>");
}

}  // namespace
}  // namespace tald::test
