// One-dimensional SAFEARRAYs: shape, elements, locking, copies and resizing.
#include <gtest/gtest.h>

#include "platform_support.h"

namespace tald::test {
namespace {

// Destroys the array at the end of the test.
struct ArrayOwner {
  SAFEARRAY* array;
  // Destroying fails while an array is locked, so a test has to undo its locks before this runs.
  ~ArrayOwner() { ::SafeArrayDestroy(array); }
};

TEST(SafeArray, DescribesItsShape) {
  // Three elements from lower bound 5 give the indexes 5 to 7.
  ArrayOwner owner{::SafeArrayCreateVector(VT_I4, 5, 3)};
  SAFEARRAY* a = owner.array;
  ASSERT_NE(a, nullptr);
  LONG bound = 0;
  VARTYPE vt = VT_EMPTY;
  EXPECT_EQ(::SafeArrayGetDim(a), 1u);
  EXPECT_EQ(::SafeArrayGetElemsize(a), 4u);
  EXPECT_EQ(::SafeArrayGetVartype(a, &vt), S_OK);
  EXPECT_EQ(vt, VT_I4);
  EXPECT_EQ(::SafeArrayGetLBound(a, 1, &bound), S_OK);
  EXPECT_EQ(bound, 5);
  EXPECT_EQ(::SafeArrayGetUBound(a, 1, &bound), S_OK);
  EXPECT_EQ(bound, 7);
  // Dimensions are counted from 1, so 2 is already out of range for this array.
  EXPECT_EQ(::SafeArrayGetUBound(a, 2, &bound), DISP_E_BADINDEX);

  const std::pair<VARTYPE, UINT> sizes[] = {{VT_UI1, 1},
                                            {VT_BOOL, 2},
                                            {VT_R8, 8},
                                            {VT_BSTR, sizeof(void*)},
                                            {VT_VARIANT, sizeof(VARIANT)},
                                            {VT_UNKNOWN, sizeof(void*)}};
  for (auto [type, size] : sizes) {
    ArrayOwner other{::SafeArrayCreateVector(type, 0, 1)};
    EXPECT_EQ(::SafeArrayGetElemsize(other.array), size) << type;
  }
}

TEST(SafeArray, ElementsByIndexWithinBounds) {
  ArrayOwner owner{::SafeArrayCreateVector(VT_I4, 5, 3)};
  for (LONG i = 5; i <= 7; ++i) {
    LONG value = i * 10;
    ASSERT_EQ(::SafeArrayPutElement(owner.array, &i, &value), S_OK);
  }
  // The nearest indexes on either side of the valid range 5 to 7.
  for (LONG outside : {4, 8}) {
    LONG value = 0;
    EXPECT_EQ(::SafeArrayPutElement(owner.array, &outside, &value), DISP_E_BADINDEX);
    EXPECT_EQ(::SafeArrayGetElement(owner.array, &outside, &value), DISP_E_BADINDEX);
  }
  void* data = nullptr;
  ASSERT_EQ(::SafeArrayAccessData(owner.array, &data), S_OK);
  // The raw data starts at the lower bound, so offset 0 is index 5 with the value 50 and offset 2
  // is index 7 with 70.
  EXPECT_EQ(static_cast<LONG*>(data)[0], 50);
  EXPECT_EQ(static_cast<LONG*>(data)[2], 70);
  // SafeArrayAccessData holds a lock until SafeArrayUnaccessData, and the array cannot be
  // destroyed in between.
  EXPECT_EQ(::SafeArrayDestroy(owner.array), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(::SafeArrayRedim(owner.array, nullptr), E_INVALIDARG);
  EXPECT_EQ(::SafeArrayUnaccessData(owner.array), S_OK);
  // The lock count is back at zero, so one more unlock is an error.
  EXPECT_EQ(::SafeArrayUnlock(owner.array), E_UNEXPECTED);
  EXPECT_EQ(::SafeArrayLock(owner.array), S_OK);
  // Four elements from 5 would be a valid new shape, so the refusal below is due to the lock
  // alone.
  SAFEARRAYBOUND bigger{4, 5};
  EXPECT_EQ(::SafeArrayRedim(owner.array, &bigger), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(::SafeArrayUnlock(owner.array), S_OK);
}

TEST(SafeArray, TextsAndObjectsAreCopiedInAndOut) {
  // Declared outside the inner scope so that it outlives the arrays and its count can be checked
  // once they are gone.
  Counted object;
  {
    ArrayOwner texts{::SafeArrayCreateVector(VT_BSTR, 0, 2)};
    ArrayOwner objects{::SafeArrayCreateVector(VT_UNKNOWN, 0, 1)};
    ArrayOwner variants{::SafeArrayCreateVector(VT_VARIANT, 0, 1)};
    LONG i = 0;
    {
      BString text(u"mine");
      // BSTRs and interface pointers are passed directly, not by address as a LONG is. The array
      // stores its own copy, since both texts here are freed at the end of this block.
      ASSERT_EQ(::SafeArrayPutElement(texts.array, &i, text.get()), S_OK);
      BString replaced(u"replaced");
      ASSERT_EQ(::SafeArrayPutElement(texts.array, &i, replaced.get()), S_OK);
    }
    BString out;
    ASSERT_EQ(::SafeArrayGetElement(texts.array, &i, &out), S_OK);
    EXPECT_EQ(out.view(), u"replaced");

    ASSERT_EQ(::SafeArrayPutElement(objects.array, &i, static_cast<IUnknown*>(&object)), S_OK);
    EXPECT_EQ(object.refs, 2u);
    OwnedVariant holder;
    holder->vt = VT_UNKNOWN;
    holder->punkVal = &object;
    // The reference that holder gives back when it is cleared. The count goes from 2 to 3 here and
    // to 4 when the array copies the VARIANT.
    object.AddRef();
    ASSERT_EQ(::SafeArrayPutElement(variants.array, &i, holder.get()), S_OK);
    EXPECT_EQ(object.refs, 4u);

    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(::SafeArrayCopy(objects.array, &copy), S_OK);
    // Copying an array of objects adds a reference to each element, and destroying the copy takes
    // it back.
    EXPECT_EQ(object.refs, 5u);
    EXPECT_EQ(::SafeArrayDestroy(copy), S_OK);
    EXPECT_EQ(object.refs, 4u);

    // Shrinking releases what falls off; growing adds empty elements.
    SAFEARRAYBOUND none{0, 0};
    ASSERT_EQ(::SafeArrayRedim(objects.array, &none), S_OK);
    EXPECT_EQ(object.refs, 3u);
    SAFEARRAYBOUND three{3, 0};
    ASSERT_EQ(::SafeArrayRedim(texts.array, &three), S_OK);
    // Index 2 is the element added by growing from two to three; a new BSTR element is null.
    LONG last = 2;
    ASSERT_EQ(::SafeArrayGetElement(texts.array, &last, &out), S_OK);
    EXPECT_EQ(out.get(), nullptr);
    ASSERT_EQ(::SafeArrayGetElement(texts.array, &i, &out), S_OK);
    EXPECT_EQ(out.view(), u"replaced");
  }
  // Leaving the scope released the last two outside references, those of holder and of the
  // variants array: 3 - 2 = 1.
  EXPECT_EQ(object.refs, 1u);
}

}  // namespace
}  // namespace tald::test
