// VARIANT lifetime: clearing, deep copies and copies through references.
#include <gtest/gtest.h>

#include "platform_support.h"

namespace tald::test {
namespace {

// Checks who owns a string, object or array after VariantClear, VariantCopy and VariantCopyInd.
// Objects show it through the count in Counted, which starts at 1 for the local itself; strings
// and arrays show it by their pointers. OwnedVariant clears its VARIANT at the end of its scope,
// so whatever is put into one by hand must be a reference it may release.
TEST(Variant, InitAndClearReleaseWhatTheyOwn) {
  Counted object;
  OwnedVariant v;
  EXPECT_EQ(v->vt, VT_EMPTY);
  v->vt = VT_UNKNOWN;
  v->punkVal = &object;
  // The AddRef pays for the reference that VariantClear releases; without it the clear would take
  // the local's own.
  object.AddRef();
  EXPECT_EQ(::VariantClear(v.get()), S_OK);
  EXPECT_EQ(v->vt, VT_EMPTY);
  EXPECT_EQ(object.refs, 1u);

  // A reference is not owned: clearing leaves the referenced value alone.
  BString text(u"kept");
  BSTR raw = text.get();
  v->vt = VT_BYREF | VT_BSTR;
  v->pbstrVal = &raw;
  EXPECT_EQ(::VariantClear(v.get()), S_OK);
  EXPECT_EQ(text.view(), u"kept");

  v->vt = 0x7F;
  EXPECT_EQ(::VariantClear(v.get()), DISP_E_BADVARTYPE);
  v->vt = VT_EMPTY;
}

TEST(Variant, CopyIsDeep) {
  OwnedVariant source;
  Fill(source.get(), Str(u"text"));
  OwnedVariant target;
  Fill(target.get(), Str(u"old"));
  ASSERT_EQ(::VariantCopy(target.get(), source.get()), S_OK);
  EXPECT_EQ(Describe(*target.get()), "BSTR \"text\"");
  // A shared pointer would be freed twice, once by each VARIANT.
  EXPECT_NE(target->bstrVal, source->bstrVal);

  Counted object;
  OwnedVariant with_object;
  with_object->vt = VT_UNKNOWN;
  with_object->punkVal = &object;
  object.AddRef();
  {
    OwnedVariant copy;
    ASSERT_EQ(::VariantCopy(copy.get(), with_object.get()), S_OK);
    // One for the local, one for with_object and one for the copy, which gives its own back at the
    // end of this block.
    EXPECT_EQ(object.refs, 3u);
  }
  EXPECT_EQ(object.refs, 2u);

  OwnedVariant array;
  array->vt = VT_ARRAY | VT_BSTR;
  array->parray = ::SafeArrayCreateVector(VT_BSTR, 0, 1);
  LONG index = 0;
  BString element(u"element");
  ASSERT_EQ(::SafeArrayPutElement(array->parray, &index, element.get()), S_OK);
  OwnedVariant array_copy;
  ASSERT_EQ(::VariantCopy(array_copy.get(), array.get()), S_OK);
  ASSERT_NE(array_copy->parray, array->parray);
  BString got;
  ASSERT_EQ(::SafeArrayGetElement(array_copy->parray, &index, &got), S_OK);
  EXPECT_EQ(got.view(), u"element");
}

TEST(Variant, CopyIndReadsThroughReferences) {
  BString text(u"referenced");
  BSTR raw = text.get();
  OwnedVariant reference;
  reference->vt = VT_BYREF | VT_BSTR;
  reference->pbstrVal = &raw;
  OwnedVariant value;
  ASSERT_EQ(::VariantCopyInd(value.get(), reference.get()), S_OK);
  EXPECT_EQ(Describe(*value.get()), "BSTR \"referenced\"");
  EXPECT_NE(value->bstrVal, raw);

  OwnedVariant inner;
  Fill(inner.get(), R8(2.5));
  // Overwritten without a clear, since a by-reference VARIANT owns nothing. The target below still
  // holds its string, which VariantCopyInd frees first.
  reference->vt = VT_BYREF | VT_VARIANT;
  reference->pvarVal = inner.get();
  ASSERT_EQ(::VariantCopyInd(value.get(), reference.get()), S_OK);
  EXPECT_EQ(Describe(*value.get()), "R8 2.5");

  // In place: the reference becomes the value.
  LONG number = 12;
  reference->vt = VT_BYREF | VT_I4;
  reference->plVal = &number;
  ASSERT_EQ(::VariantCopyInd(reference.get(), reference.get()), S_OK);
  EXPECT_EQ(Describe(*reference.get()), "I4 12");
}

}  // namespace
}  // namespace tald::test
