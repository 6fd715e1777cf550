// Variants: deep copies, comparison by value and the stream form.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"
#include "kvcore/bstring.h"
#include "kvcore/variant.h"

namespace tald::test {
namespace {

// The value is low divided by ten to the power of scale, so Decimal(12345, 2, true) is -123.45.
Variant Decimal(uint64_t low, uint8_t scale, bool negative) {
  VARIANT v;
  ::VariantInit(&v);
  v.decVal.Lo64 = low;
  v.decVal.scale = scale;
  v.decVal.sign = negative ? 0x80 : 0;
  // The decimal overlays the whole VARIANT and its first two bytes share storage with vt, so the
  // type is set once the decimal's fields are in place.
  v.vt = VT_DECIMAL;
  Variant owned;
  owned.Attach(v);
  return owned;
}

// VT_CY counts ten-thousandths in an integer: 15000 is 1.5. The raw value owns no memory, so it
// can be copied into the result and dropped without clearing.
Variant Currency(int64_t ten_thousandths) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_CY;
  v.cyVal.int64 = ten_thousandths;
  return Variant(v);
}

Variant Error(SCODE code) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_ERROR;
  v.scode = code;
  return Variant(v);
}

// A one-dimensional array of `type` with the given elements set through `fill`.
Variant Array(VARTYPE type, LONG lower, ULONG count, const std::function<void(void* data)>& fill) {
  // The new array's elements are zeroed, so a callback may assign strings or variants to the slots
  // without freeing anything first, and fields it leaves alone read as zero.
  SAFEARRAY* array = ::SafeArrayCreateVector(type, lower, count);
  void* data = nullptr;
  ::SafeArrayAccessData(array, &data);
  // The callback gets the raw element storage, which is valid only while the array is locked
  // between the access and unaccess calls.
  fill(data);
  ::SafeArrayUnaccessData(array);
  VARIANT v;
  ::VariantInit(&v);
  v.vt = static_cast<VARTYPE>(VT_ARRAY | type);
  v.parray = array;
  Variant owned;
  // Attach hands the array over without copying it, so the result is its one owner and the local
  // VARIANT must not be cleared.
  owned.Attach(v);
  return owned;
}

Variant Int32s(std::initializer_list<int32_t> values) {
  return Array(VT_I4, 0, static_cast<ULONG>(values.size()),
               [&](void* data) { std::copy(values.begin(), values.end(), static_cast<int32_t*>(data)); });
}

Variant Texts(std::initializer_list<std::u16string_view> values) {
  // The lower bound is 1 here and 0 for the integers, so the tests also see a bound other than
  // zero written and read back.
  return Array(VT_BSTR, 1, static_cast<ULONG>(values.size()), [&](void* data) {
    BSTR* slots = static_cast<BSTR*>(data);
    // Each string now belongs to the array, which frees it when it is destroyed.
    for (const std::u16string_view text : values) *slots++ = BString::Allocate(text);
  });
}

std::vector<uint8_t> Written(const Variant& value) {
  TestStream stream;
  EXPECT_EQ(value.Write(&stream), S_OK);
  return stream.bytes();
}

Variant ReadBack(const std::vector<uint8_t>& bytes) {
  TestStream stream(bytes);
  Variant value;
  EXPECT_EQ(value.Read(&stream), S_OK);
  // Reading must stop exactly at the end of the value. In a longer stream, one byte too many or
  // too few would spoil whatever follows.
  EXPECT_EQ(stream.position(), bytes.size());
  return value;
}

TEST(VariantStream, WritesEachTypeInItsOwnForm) {
  struct Case {
    Variant value;
    const char* bytes;
  };
  // Each form is a little-endian type code of two bytes, then the value. Int32s({1, -1}) gives
  // 0x2003, array of VT_I4, then lower bound 0, count 2 and the elements. A text is its character
  // count and UTF-16 units without a terminator. A decimal is scale, sign, the high 32 bits and
  // the low 64, where 12345 is 0x3039.
  const Case cases[] = {
      {Variant(), "0000"},
      {Variant::Null(), "0100"},
      {Variant(int8_t{-2}), "1000 fe"},
      {Variant(uint8_t{200}), "1100 c8"},
      {Variant(int16_t{-3}), "0200 fdff"},
      {Variant(uint16_t{0xBEEF}), "1200 efbe"},
      {Variant(int32_t{-4}), "0300 fcffffff"},
      {Variant(uint32_t{0xDEADBEEF}), "1300 efbeadde"},
      {Variant(int64_t{-5}), "1400 fbffffffffffffff"},
      {Variant(uint64_t{1} << 63), "1500 0000000000000080"},
      {Variant(1.5f), "0400 0000c03f"},
      {Variant(-2.0), "0500 00000000000000c0"},
      {Currency(12345), "0600 3930000000000000"},
      {Variant(36526.5, VT_DATE), "0700 00000000d0d5e140"},
      {Variant(true), "0b00 ffff"},
      {Variant(false), "0b00 0000"},
      {Error(static_cast<SCODE>(0x80020004)), "0a00 04000280"},
      {Decimal(12345, 2, true), "0e00 02 80 00000000 3930000000000000"},
      {Variant(u"h\u00E9"), "0800 02000000 6800 e900"},
      {Int32s({1, -1}), "0320 00000000 02000000 01000000 ffffffff"},
      {Texts({u"a", u""}), "0820 01000000 02000000 01000000 6100 00000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written(c.value), Bytes(c.bytes)) << c.bytes;
    const Variant back = ReadBack(Bytes(c.bytes));
    // Equality works across number types, so a value read back as a different type could still
    // compare equal; the type needs its own check.
    EXPECT_EQ(back.type(), c.value.type()) << c.bytes;
    EXPECT_TRUE(back == c.value) << c.bytes;
  }
}

TEST(VariantStream, CarriesArraysOfVariantsAndIntegerKinds) {
  Variant nested = Array(VT_VARIANT, 0, 3, [](void* data) {
    VARIANT* items = static_cast<VARIANT*>(data);
    // Detach moves the value into the empty slot, so the array owns it and the temporary has
    // nothing left to release.
    Variant(u"x").Detach(&items[0]);
    Int32s({7}).Detach(&items[1]);
    Variant(2.5).Detach(&items[2]);
  });
  // Elements of a variant array each carry their own type code, and an inner array repeats the
  // full array header. Arrays of a single type write the code just once, in front.
  EXPECT_EQ(Written(nested), Bytes("0c20 00000000 03000000  0800 01000000 7800  0320 00000000 01000000 07000000  "
                                   "0500 0000000000000440"));
  EXPECT_TRUE(ReadBack(Written(nested)) == nested);

  VARIANT raw;
  ::VariantInit(&raw);
  // VT_UINT keeps its own code, 0x17, although it takes four bytes just like VT_UI4; reading must
  // not turn one into the other.
  raw.vt = VT_UINT;
  raw.uintVal = 9;
  const Variant uint_value(raw);
  EXPECT_EQ(Written(uint_value), Bytes("1700 09000000"));
  EXPECT_EQ(ReadBack(Written(uint_value)).type(), VT_UINT);

  // Inside an array a decimal has no type code of its own and takes 14 bytes: 1 for the scale, 1
  // for the sign, 4 for the high part and 8 for the low.
  Variant decimals = Array(VT_DECIMAL, 0, 1, [](void* data) {
    DECIMAL* d = static_cast<DECIMAL*>(data);
    d->Lo64 = 5;
    d->scale = 1;
  });
  EXPECT_EQ(Written(decimals), Bytes("0e20 00000000 01000000 01 00 00000000 0500000000000000"));
  EXPECT_TRUE(ReadBack(Written(decimals)) == decimals);
}

TEST(VariantStream, RefusesWhatItCannotCarryBeforeWriting) {
  // Declared before the variants that refer to it, so it is destroyed after they have released it.
  TestStream object;
  const Variant unknown(static_cast<IUnknown*>(&object));
  // The first element could be written and the second couldn't. A writer that checked elements
  // only on reaching them would already have put out the header and the 1, so the empty stream
  // below proves that the whole value is checked first.
  Variant inner_unknown = Array(VT_VARIANT, 0, 2, [&](void* data) {
    VARIANT* items = static_cast<VARIANT*>(data);
    Variant(1).Detach(&items[0]);
    Variant(static_cast<IUnknown*>(&object)).Detach(&items[1]);
  });
  // Two dimensions of two elements each, from index 0. The stream form has room for one bound and
  // one count only.
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  VARIANT square;
  ::VariantInit(&square);
  square.vt = VT_ARRAY | VT_I4;
  square.parray = ::SafeArrayCreate(VT_I4, 2, bounds);
  Variant two_dimensions;
  two_dimensions.Attach(square);

  for (const Variant* value : std::initializer_list<const Variant*>{&unknown, &inner_unknown, &two_dimensions}) {
    TestStream stream;
    EXPECT_EQ(value->Write(&stream), DISP_E_BADVARTYPE);
    EXPECT_TRUE(stream.bytes().empty()) << "no hole in the stream";
  }
}

TEST(VariantStream, BadInputFailsWithoutAllocatingItsCounts) {
  // Counts are little-endian, so ffffff7f is 0x7FFFFFFF. Taken at its word, the first case would
  // need about 8 GB for its integers, though only four bytes of them follow.
  const char* cases[] = {
      "0320 00000000 ffffff7f 01000000",       // 2^31 - 1 integers promised, one there
      "0c20 00000000 ffffff7f 0300",           // as many variants
      "0820 00000000 00000010 00000000",       // 2^28 texts
      "0800 ffffff3f 4100",                    // a text of 2^30 characters
      "0300 0102",                             // a value cut short
      "4000",                                  // no such type
      "0340 01000000",                         // a reference
      "0e00 1d 00 00000000 0000000000000000",  // a decimal scale beyond 28
  };
  // Run with and without seeking, so that protection against false counts can't depend on seeking
  // in the stream.
  for (const bool seekable : {true, false}) {
    for (const char* bytes : cases) {
      TestStream stream(Bytes(bytes), 0xFFFFFFFF, seekable);
      // Filled beforehand to show that a failed read leaves the old value in place and not a
      // half-read one.
      Variant value(u"kept");
      // Reset after the stream and the old value are built, so that only allocations from the read
      // onwards count. The largest single one must stay below 1 MiB.
      ResetLargestAllocation();
      EXPECT_TRUE(FAILED(value.Read(&stream))) << bytes;
      EXPECT_LT(LargestAllocation(), size_t{1} << 20) << bytes;
      EXPECT_TRUE(value == Variant(u"kept")) << bytes;
    }
  }
}

TEST(VariantStream, BoundsTheNestingOfVariantArrays) {
  // Each level is a 10-byte header for a variant array with one element: 2 bytes of type, 4 of
  // lower bound, 4 of count. The two zero bytes at the end are an empty variant as the innermost
  // element, so a given depth takes 10 * depth + 2 bytes.
  auto nested = [](int depth) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < depth; ++i) {
      const std::vector<uint8_t> level = Bytes("0c20 00000000 01000000");
      bytes.insert(bytes.end(), level.begin(), level.end());
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
  };
  // The limit itself is accepted and one level more is refused, which pins the boundary from both
  // sides.
  TestStream shallow(nested(kMaxVariantNesting));
  Variant value;
  EXPECT_EQ(value.Read(&shallow), S_OK);
  TestStream deep(nested(kMaxVariantNesting + 1));
  EXPECT_EQ(value.Read(&deep), E_FAIL);
  // About a megabyte of headers. A reader that followed every level by recursion could run out of
  // stack, so the bound has to stop it on the way down.
  TestStream very_deep(nested(100000));
  EXPECT_EQ(value.Read(&very_deep), E_FAIL);
}

TEST(Variant, CopiesAreIndependent) {
  Variant text(u"original");
  Variant copy(text);
  // The const is cast away to change the copy's characters in place. If the two variants shared a
  // string, the original would change as well.
  VARIANT& held = *const_cast<VARIANT*>(&copy.get());
  held.bstrVal[0] = u'O';
  EXPECT_EQ(View(text.get().bstrVal), u"original");
  EXPECT_NE(text.get().bstrVal, copy.get().bstrVal);

  Variant numbers = Int32s({1, 2, 3});
  Variant numbers_copy = numbers;
  // Writes straight into the copy's element storage; the original must still hold 2 at the same
  // index.
  static_cast<int32_t*>(numbers_copy.get().parray->pvData)[1] = 20;
  EXPECT_EQ(static_cast<int32_t*>(numbers.get().parray->pvData)[1], 2);
  EXPECT_FALSE(numbers == numbers_copy);

  TestStream object;
  {
    Variant held_object(static_cast<IUnknown*>(&object));
    Variant another = held_object;
    EXPECT_TRUE(another == held_object);
  }
  // The result of 2 is the object's own reference plus the one just added, so no variant still
  // holds it. The Release that follows takes the extra one back.
  EXPECT_EQ(object.AddRef(), 2u) << "every copy released what it held";
  object.Release();

  VARIANT raw;
  ::VariantInit(&raw);
  raw.vt = VT_I4;
  raw.lVal = 5;
  Variant attached;
  // The source is left empty, so the value never has two owners that would both free it.
  attached.Attach(raw);
  EXPECT_EQ(raw.vt, VT_EMPTY);
  // Left uninitialised on purpose of the check: Detach fills the target without first clearing it,
  // since clearing would read an arbitrary type.
  VARIANT out;
  attached.Detach(&out);
  EXPECT_EQ(out.vt, VT_I4);
  EXPECT_TRUE(attached.IsEmpty());

  // CopyTo also writes over an uninitialised target. The caller then owns a separate string and
  // has to clear it.
  VARIANT target;
  EXPECT_EQ(text.CopyTo(&target), S_OK);
  EXPECT_EQ(View(target.bstrVal), u"original");
  ::VariantClear(&target);
  // A function given the slot overwrites it without looking, so a string still held there would
  // leak.
  EXPECT_EQ(text.Out()->vt, VT_EMPTY) << "the out slot clears first";
  EXPECT_TRUE(text.IsEmpty());
}

TEST(Variant, ComparesByValue) {
  struct Case {
    Variant a;
    Variant b;
    bool equal;
  };
  // Numbers compare by mathematical value, not by bits: int16 -1 and uint16 0xFFFF share their
  // bits yet differ. 9007199254740993 is 2^53 + 1 and would round to 2^53 if converted to double,
  // so that pair must not be compared as doubles. Booleans compare by truth, making 1 equal to the
  // usual -1, but neither booleans nor dates equal plain numbers. Arrays match by length and
  // elements, even across element types.
  const Case cases[] = {
      {Variant(int32_t{3}), Variant(3.0), true},
      {Variant(uint8_t{3}), Variant(int64_t{3}), true},
      {Variant(int16_t{-1}), Variant(uint16_t{0xFFFF}), false},
      {Variant(uint64_t{18446744073709551615u}), Variant(int64_t{-1}), false},
      {Variant(int64_t{9007199254740993}), Variant(9007199254740992.0), false},  // beyond a double's 53 bits
      {Variant(1.5f), Variant(1.5), true},
      {Currency(15000), Variant(1.5), true},
      {Currency(10000), Variant(int32_t{1}), true},
      {Decimal(125, 2, true), Variant(-1.25), true},
      {Variant(int32_t{1}), Variant(true), false},
      {Variant(true), Variant(static_cast<int16_t>(1), VT_BOOL), true},
      {Variant(2.0, VT_DATE), Variant(2.0), false},
      {Variant(u"a"), Variant(u"A"), false},
      {Variant(u"1"), Variant(int32_t{1}), false},
      {Variant(), Variant::Null(), false},
      {Variant::Null(), Variant::Null(), true},
      {Int32s({1, 2}), Int32s({1, 2}), true},
      {Int32s({1, 2}), Int32s({1, 2, 3}), false},
      {Int32s({1, 2}),
       Array(VT_R8, 0, 2,
             [](void* d) {
               static_cast<double*>(d)[0] = 1;
               static_cast<double*>(d)[1] = 2;
             }),
       true},
      {Texts({u"a", u"b"}), Texts({u"a", u"b"}), true},
      {Texts({u"a", u"b"}), Texts({u"a", u"c"}), false},
      {Int32s({1}), Variant(int32_t{1}), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Both operators are checked, so they can't drift apart. The index in the message counts from
    // zero.
    EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
    EXPECT_EQ(cases[i].a != cases[i].b, !cases[i].equal) << "case " << i;
  }
}

TEST(Variant, ChangesTypeInTheInvariantLocale) {
  Variant value(2.5);
  // A user's locale may write the decimal separator as a comma; the invariant one gives 2.5 on
  // every machine.
  EXPECT_EQ(value.ChangeType(VT_BSTR), S_OK);
  EXPECT_EQ(View(value.get().bstrVal), u"2.5");
  // The value is text by now, so this step parses 2.5 back into a number. Just the resulting type
  // is checked, not how the half is rounded.
  EXPECT_EQ(value.ChangeType(VT_I4), S_OK);
  EXPECT_EQ(value.type(), VT_I4);
  Variant text(u"not a number");
  EXPECT_TRUE(FAILED(text.ChangeType(VT_R8)));
  EXPECT_TRUE(text == Variant(u"not a number")) << "a failed change leaves the value";
}

}  // namespace
}  // namespace tald::test
