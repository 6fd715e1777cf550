// The pointer array's growth, reservation and shrink rules, and what it releases.
#include <gtest/gtest.h>

#include <stdexcept>

#include "com_client.h"
#include "support/base_array.h"

namespace tald::test {
namespace {

using Array = BaseArray<IUnknown*>;

// Makes distinct fake pointers that must never be dereferenced, so an array filled with them must
// not see ReleaseAll. Item(0) would be null.
IUnknown* Item(intptr_t n) { return reinterpret_cast<IUnknown*>(n * 16); }

TEST(BaseArray, GrowsByHalfFromEight) {
  Array a;
  EXPECT_EQ(a.Capacity(), 8);
  std::vector<int32_t> capacities;
  for (intptr_t i = 1; i <= 80; ++i) {
    ASSERT_TRUE(a.Add(Item(i)));
    if (capacities.empty() || capacities.back() != a.Capacity()) capacities.push_back(a.Capacity());
  }
  // The figures fit one and a half times the count needed, rounded down: the 9th item gives 9 * 3
  // / 2 = 13, the 14th 21, the 79th 118. The leading 8 is there before the first growth.
  EXPECT_EQ(capacities, (std::vector<int32_t>{8, 13, 21, 33, 51, 78, 118}));
  for (int32_t i = 0; i < a.Count(); ++i) ASSERT_EQ(a[i], Item(i + 1));
}

TEST(BaseArray, InsertsAtAnyPlaceUpToTheCount) {
  Array a;
  ASSERT_TRUE(a.Insert(Item(2), 0));
  ASSERT_TRUE(a.Insert(Item(3), 1));   // at the count: appends
  ASSERT_TRUE(a.Insert(Item(4), -1));  // negative: appends
  ASSERT_TRUE(a.Insert(Item(1), 0));
  ASSERT_TRUE(a.Add(nullptr));
  // Five items stand here, so 5 would still append and 6 is the first index refused.
  EXPECT_THROW(a.Insert(Item(9), 6), std::out_of_range);
  ASSERT_EQ(a.Count(), 5);
  EXPECT_EQ(a[0], Item(1));
  EXPECT_EQ(a[3], Item(4));
  EXPECT_EQ(a[4], nullptr);
  ASSERT_TRUE(a.RemoveAt(-1));  // the last
  ASSERT_TRUE(a.RemoveAt(0));
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a[0], Item(2));
  EXPECT_THROW(a.RemoveAt(3), std::out_of_range);
  Array empty;
  // An empty array throws length_error, not the out_of_range of a bad index.
  EXPECT_THROW(empty.RemoveAt(0), std::length_error);
}

TEST(BaseArray, ReservesInSteps) {
  struct Case {
    int32_t n, capacity;
  };
  // The capacities fit the next multiple of 8 above n up to 128 (10 gives 16, 128 gives 136), and
  // of 128 beyond that.
  for (const Case c : {Case{0, 8}, Case{10, 16}, Case{128, 136}, Case{129, 256}}) {
    Array a;
    a.Add(Item(1));
    ASSERT_TRUE(a.Reset(c.n));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), c.capacity) << c.n;
  }
  Array a;
  // A refused size also drops the buffer; the next Add allocates the first 8 places again.
  EXPECT_FALSE(a.Reset(-1));
  EXPECT_FALSE(a.HasBuffer());
  EXPECT_EQ(a.Capacity(), 0);
  ASSERT_TRUE(a.Add(Item(1)));
  EXPECT_EQ(a.Capacity(), 8);
}

TEST(BaseArray, ShrinksOnlyWhenMuchStandsFree) {
  Array a;
  ASSERT_TRUE(a.Reset(129));
  for (intptr_t i = 0; i < 129; ++i) ASSERT_TRUE(a.Add(Item(i + 1)));
  ASSERT_EQ(a.Capacity(), 256);
  ASSERT_TRUE(a.RemoveAt(0));
  EXPECT_EQ(a.Capacity(), 256);  // 128 left
  ASSERT_TRUE(a.RemoveAt(0));
  EXPECT_EQ(a.Capacity(), 128);  // 127 left
  // Two items left from the front, so place i now holds Item(i + 3), also after the move to the
  // smaller buffer.
  EXPECT_EQ(a[0], Item(3));
  EXPECT_EQ(a[126], Item(129));
}

class Counted : public Stub<IUnknown> {};

TEST(BaseArray, ReleasesOnlyInReleaseAll) {
  ComPtr<IUnknown> object = MakeStub<Counted, IUnknown>();
  object->AddRef();  // the array's reference, handed over
  {
    Array a;
    a.Add(object.get());
    a.Add(nullptr);
    a.ReleaseAll();
    EXPECT_FALSE(a.HasBuffer());
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(object->AddRef(), 2u);  // the array's reference is gone
    object->Release();
    // Added without an AddRef: had the array taken or released a reference of its own, the count
    // read after the block would not be 2.
    a.Add(object.get());
    EXPECT_EQ(a.Capacity(), 8);
  }
  EXPECT_EQ(object->AddRef(), 2u);  // destruction releases nothing
  object->Release();
}

}  // namespace
}  // namespace tald::test
