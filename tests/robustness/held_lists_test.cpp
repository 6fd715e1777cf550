// The lists of objects that elements hold: a put that runs out of memory answers so and leaves an element that
// takes the list afterwards, and a stored count that is negative or claims more than the stream holds fails the
// load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "com_client.h"
#include "failing_allocation.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

// One row of the parameter table: an element class, the class of the items it holds, and its put
// and get behind type-erased functions, so that one test body can run over interfaces that share
// no base with those accessors.
struct HeldList {
  const char* name;
  CLSID element;
  CLSID item;
  std::function<HRESULT(IUnknown*, IArray*)> put;
  std::function<HRESULT(IUnknown*, IArray**)> get;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of a dump of the struct's bytes.
void PrintTo(const HeldList& list, std::ostream* out) { *out << list.name; }

template <class I>
HeldList List(const char* name, CLSID element, CLSID item, HRESULT (STDMETHODCALLTYPE I::*put)(IArray*),
              HRESULT (STDMETHODCALLTYPE I::*get)(IArray**)) {
  return {name, element, item, [put](IUnknown* e, IArray* a) { return (QueryOf<I>(e).get()->*put)(a); },
          [get](IUnknown* e, IArray** a) { return (QueryOf<I>(e).get()->*get)(a); }};
}

// Each name also becomes the suffix of a test name, so it must be unique here and hold only
// letters, digits and underscores.
std::vector<HeldList> AllHeldLists() {
  using Rel = IDERelationshipClassEx;
  using Net = IDEGeometricNetwork;
  return {
      List<Rel>("OriginClassKeys", CLSID_DERelationshipClass, CLSID_GPRelationshipClassKey, &Rel::put_OriginClassKeys,
                &Rel::get_OriginClassKeys),
      List<Rel>("DestinationClassKeys", CLSID_DERelationshipClass, CLSID_GPRelationshipClassKey,
                &Rel::put_DestinationClassKeys, &Rel::get_DestinationClassKeys),
      List<Rel>("RelationshipRules", CLSID_DERelationshipClass, CLSID_RelationshipRule, &Rel::put_RelationshipRules,
                &Rel::get_RelationshipRules),
      List<IDETopology>("TopologyRules", CLSID_DETopology, CLSID_TopologyRule, &IDETopology::put_TopologyRules,
                        &IDETopology::get_TopologyRules),
      List<Net>("ConnectivityRules", CLSID_DEGeometricNetwork, CLSID_ConnectivityRule, &Net::put_ConnectivityRules,
                &Net::get_ConnectivityRules),
      List<Net>("NetworkWeights", CLSID_DEGeometricNetwork, CLSID_NetworkWeight, &Net::put_NetworkWeights,
                &Net::get_NetworkWeights),
      List<Net>("WeightAssociations", CLSID_DEGeometricNetwork, CLSID_WeightAssociation, &Net::put_WeightAssociations,
                &Net::get_WeightAssociations),
  };
}

// The array gets separate new objects, not one object added repeatedly. The check is EXPECT
// because ASSERT can't be used in a function that returns a value.
ComPtr<IArray> ArrayOfNew(const CLSID& item, int count) {
  auto array = Create<IArray>(CLSID_ObjectArray);
  for (int i = 0; i < count; ++i) EXPECT_EQ(array->Add(Create<IUnknown>(item).get()), S_OK);
  return array;
}

// Answers -1 when the getter hands out no array, which keeps that case apart from an empty list's
// 0.
LONG CountHeld(const HeldList& list, IUnknown* element) {
  ComPtr<IArray> held;
  EXPECT_EQ(list.get(element, held.put()), S_OK);
  LONG count = -1;
  if (held) {
    EXPECT_EQ(held->get_Count(&count), S_OK);
  }
  return count;
}

std::vector<uint8_t> SavedBytes(IUnknown* object) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream.Query<IDocumentVersion>()->put_DocumentVersion(taldMorvelVersionCurrent), S_OK);
  EXPECT_EQ(QueryOf<IPersistStream>(object)->Save(stream.get(), TRUE), S_OK);
  STATSTG stat{};
  // STATFLAG_NONAME leaves the name out, so there is no string to free afterwards.
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  // The save leaves the position behind the last byte written; without going back, the read would
  // find nothing.
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes), S_OK);
  return bytes;
}

// Where the stored count of a list holding one item of class `item` stands: the four bytes before the item's
// class identifier, holding 1. The size of `bytes` when there is no such count.
size_t CountOfOneBefore(const std::vector<uint8_t>& bytes, const CLSID& item) {
  const auto* id = reinterpret_cast<const uint8_t*>(&item);
  const auto at = std::search(bytes.begin(), bytes.end(), id, id + sizeof(CLSID));
  // The second test keeps the subtraction below from wrapping: an identifier found at offset 2
  // would otherwise give a huge unsigned position.
  if (at == bytes.end() || at - bytes.begin() < 4) return bytes.size();
  const size_t count_at = static_cast<size_t>(at - bytes.begin()) - 4;
  int32_t stored = 0;
  std::memcpy(&stored, bytes.data() + count_at, 4);
  return stored == 1 ? count_at : bytes.size();
}

// The result of Load is handed back unchecked, because callers expect failures as well as
// successes; only the preparation of the stream is checked here.
HRESULT LoadInto(IUnknown* object, const std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr), S_OK);
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
  return QueryOf<IPersistStream>(object)->Load(stream.get());
}

class HeldLists : public ::testing::TestWithParam<HeldList> {
 protected:
  // The fixture is built before the test body runs and destroyed after it, so this outlasts every
  // pointer local to the body.
  Apartment apartment_;
};

// Sweeps the point of failure until a put finishes untouched. If a put made three allocations, n =
// 0, 1 and 2 would each fail one, and n = 3 would see no failure and end the loop.
TEST_P(HeldLists, APutThatRunsOutOfMemorySaysSoAndTheElementTakesTheListAfterwards) {
  const HeldList& list = GetParam();
  constexpr int kItems = 40;  // beyond any room an element reserves ahead
  const auto items = ArrayOfNew(list.item, kItems);
  bool failed = true;
  size_t failures = 0;
  for (size_t n = 0; failed; ++n) {
    SCOPED_TRACE(n);
    auto element = Create<IUnknown>(list.element);  // each run fails a later allocation of a first put
    // Armed only after the element exists, so that creating it uses up none of the n allocations
    // that succeed.
    FailAllocationAfter(n);
    const HRESULT hr = list.put(element.get(), items.get());
    // Disarms before any check runs; otherwise a failure still pending could strike the test's own
    // allocations.
    failed = AllocationFailed();
    if (failed) {
      ++failures;
      EXPECT_EQ(hr, E_OUTOFMEMORY);
    } else {
      EXPECT_EQ(hr, S_OK);
    }
    // The same element takes the same list again. A count of exactly 40 afterwards shows that
    // nothing was left over from the failed put and, in the last run, that a second put replaces
    // the list and doesn't append to it.
    ASSERT_EQ(list.put(element.get(), items.get()), S_OK);
    EXPECT_EQ(CountHeld(list, element.get()), kItems);
  }
#ifndef _WIN32  // a Windows DLL allocates through its own runtime, which the test program does not reach
  // Without a single failure the loop would end at n = 0 and the out-of-memory answer would never
  // have been checked.
  EXPECT_GT(failures, 0u);
#endif
}

// The list's count stands right before the class identifier of its only item, as the stream form places them.
TEST_P(HeldLists, AStoredCountThatIsNegativeOrBeyondTheBytesLeftFailsTheLoad) {
  const HeldList& list = GetParam();
  auto element = Create<IUnknown>(list.element);
  ASSERT_EQ(list.put(element.get(), ArrayOfNew(list.item, 1).get()), S_OK);
  std::vector<uint8_t> bytes = SavedBytes(element.get());
  const size_t count_at = CountOfOneBefore(bytes, list.item);
  ASSERT_LT(count_at, bytes.size());
  // The unpatched bytes must load, so that the failures below can be put down to the changed count
  // alone.
  EXPECT_EQ(LoadInto(Create<IUnknown>(list.element).get(), bytes), S_OK);

  const int32_t left_after_count = static_cast<int32_t>(bytes.size() - count_at - 4);
  // The third value is the smallest count whose items, at 20 bytes each, overrun what is left:
  // with 210 bytes left it is 11, which would need 220.
  for (const int32_t count : {-1, INT32_MIN, left_after_count / 20 + 1, 1000000, INT32_MAX}) {
    SCOPED_TRACE(count);
    std::vector<uint8_t> patched = bytes;
    std::memcpy(patched.data() + count_at, &count, 4);
    auto loaded = Create<IUnknown>(list.element);
    // Exactly E_FAIL: an E_OUTOFMEMORY from trying to make room for the claimed count would not
    // pass.
    EXPECT_EQ(LoadInto(loaded.get(), patched), E_FAIL);
    EXPECT_EQ(LoadInto(loaded.get(), bytes), S_OK);  // and it loads a sound stream afterwards
    // One item, so the failed load left none behind in the object.
    EXPECT_EQ(CountHeld(list, loaded.get()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, HeldLists, ::testing::ValuesIn(AllHeldLists()),
                         [](const auto& info) { return std::string(info.param.name); });

// The other lists a stream stores with a count: a message list, the host's object array, a typed collection.
struct CountedForm {
  const char* name;
  CLSID holder;
  CLSID item;
  // Returns void so that the lambdas can use ASSERT_EQ. A failed assertion leaves only the lambda;
  // the test itself then stops where the count isn't found.
  std::function<void(IUnknown*, IUnknown*)> add;
};

void PrintTo(const CountedForm& form, std::ostream* out) { *out << form.name; }

class CountedForms : public ::testing::TestWithParam<CountedForm> {
 protected:
  Apartment apartment_;
};

TEST_P(CountedForms, AStoredCountThatIsNegativeOrBeyondTheBytesLeftFailsTheLoad) {
  const CountedForm& form = GetParam();
  auto holder = Create<IUnknown>(form.holder);
  form.add(holder.get(), Create<IUnknown>(form.item).get());
  std::vector<uint8_t> bytes = SavedBytes(holder.get());
  const size_t count_at = CountOfOneBefore(bytes, form.item);
  ASSERT_LT(count_at, bytes.size());
  // The stream's whole size is always too large a count, even at one byte per item, since the
  // count itself takes four of those bytes: in 100 bytes with the count at offset 10, 86 are left.
  for (const int32_t count : {-1, static_cast<int32_t>(bytes.size()), INT32_MAX}) {
    SCOPED_TRACE(count);
    // Patches a fresh copy, since the untouched bytes are needed for the second load and the next
    // count.
    std::vector<uint8_t> patched = bytes;
    std::memcpy(patched.data() + count_at, &count, 4);
    auto loaded = Create<IUnknown>(form.holder);
    EXPECT_EQ(LoadInto(loaded.get(), patched), E_FAIL);
    EXPECT_EQ(LoadInto(loaded.get(), bytes), S_OK);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, CountedForms,
    ::testing::Values(CountedForm{"GPMessages", CLSID_GPMessages, CLSID_GPMessage,
                                  [](IUnknown* list, IUnknown* item) {
                                    ASSERT_EQ(QueryOf<IGPMessages>(list)->Add(QueryOf<IGPMessage>(item).get()), S_OK);
                                  }},
                      CountedForm{
                          "ObjectArray", CLSID_ObjectArray, CLSID_GPMessage,
                          [](IUnknown* array, IUnknown* item) { ASSERT_EQ(QueryOf<IArray>(array)->Add(item), S_OK); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tald::test
