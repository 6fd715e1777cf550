// The host's JSON documents when allocations fail: a document goes without allocating anything, however deep or
// wide, a member removed under a failing allocation is removed or left as it was, and a write into a document
// answers a failure or gives the whole text.
#include <gtest/gtest.h>

#include <string>

#include "com_client.h"
#include "failing_allocation.h"
#include "filled_objects.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Keys and texts longer than a string keeps inline, so that each one is a block of its own.
const std::u16string kLong = u"a text long enough to be a block of its own";

// 255 levels of objects and arrays in turn, each level with a text and a number beside the next one.
std::u16string Deep() {
  std::u16string text;
  for (int level = 0; level < 127; ++level) text += u"{\"" + kLong + u"\":[\"" + kLong + u"\",";
  text += u"{}";
  for (int level = 0; level < 127; ++level) text += u",1.5]}";
  return text;
}

std::u16string Number(int i) {
  const std::string digits = std::to_string(i);
  return std::u16string(digits.begin(), digits.end());
}

// 10,000 elements of an array and 1,000 members beside it, each an object holding an array and an object.
std::u16string Wide() {
  const std::u16string element = u"{\"values\":[1,\"" + kLong + u"\",[]],\"more\":{\"" + kLong + u"\":null}}";
  std::u16string text = u"{\"items\":[";
  for (int i = 0; i < 10000; ++i) text += (i ? u"," : u"") + element;
  text += u"]";
  for (int i = 0; i < 1000; ++i) text += u",\"" + Number(i) + kLong + u"\":" + element;
  return text + u"}";
}

ComPtr<IJSONObjectEx> Parsed(const std::u16string& text) {
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  EXPECT_TRUE(json);
  if (json) {
    EXPECT_EQ(json->FromText(BString(text).get()), S_OK);
  }
  return json;
}

std::u16string TextOf(IJSONObjectEx* json) {
  BString text;
  EXPECT_EQ(json->ToText(&text), S_OK);
  return text.str();
}

TEST(JsonUnderFailure, ADocumentGoesWithoutAllocating) {
  for (const auto& [shape, text] : {std::pair{"deep", Deep()}, std::pair{"wide", Wide()}}) {
    SCOPED_TRACE(shape);
    ComPtr<IJSONObjectEx> json = Parsed(text);
    ASSERT_TRUE(json);
    ComPtr<IClone> copy;
    ASSERT_EQ(json.Query<IClone>()->Clone(copy.put()), S_OK);
    ComPtr<IJSONObjectEx> read_back = Parsed(TextOf(json.get()));
    const size_t before = AllocationCount();
    FailAllocationAfter(0);
    json = nullptr;
    copy = nullptr;
    read_back = nullptr;
    EXPECT_FALSE(AllocationFailed()) << "letting the document go allocated";
    EXPECT_EQ(AllocationCount(), before);
  }
}

TEST(JsonUnderFailure, ARemovedMemberIsGoneOrTheDocumentIsAsItWas) {
  const std::u16string member = u"\"first\":{\"inner\":[1,[2,[3]],{\"" + kLong + u"\":4}]}";
  const std::u16string rest = u"\"" + kLong + u"1\":[5],\"" + kLong + u"2\":\"" + kLong + u"\"";
  const std::u16string whole = u"{" + member + u"," + rest + u"}";
  const BString key(u"first");  // made before any allocation may fail
  for (size_t n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " fails");
    ComPtr<IJSONObjectEx> json = Parsed(whole);
    ASSERT_TRUE(json);
    FailAllocationAfter(n);
    const HRESULT hr = json->RemoveMember(key.get());
    const bool failed = AllocationFailed();
    EXPECT_EQ(TextOf(json.get()), SUCCEEDED(hr) ? u"{" + rest + u"}" : whole);
    if (!failed) {
      EXPECT_EQ(hr, S_OK);
      break;
    }
  }
}

TEST(JsonUnderFailure, EachFailingAllocationFailsTheFieldGroupsWriteOrGivesItWhole) {
  Apartment apartment;
  ComPtr<IJSONObjectSerialize> group = FilledObject(CLSID_GPFieldGroup).Query<IJSONObjectSerialize>();
  auto options = Create<IPropertySet>(CLSID_PropertySet);
  ASSERT_TRUE(group && options);
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  ASSERT_EQ(group->SerializeJSONObject(options.get(), json.get()), S_OK);
  const std::u16string whole = TextOf(json.get());
  ASSERT_NE(whole.find(u"fieldNames"), std::u16string::npos) << "the filled group lists its fields";

  // The document goes while the failure may still come, the way the process ended before.
  for (size_t n = 0;; ++n) {
    json = Create<IJSONObjectEx>(CLSID_JSONObject);
    ASSERT_TRUE(json);
    FailAllocationAfter(n);
    group->SerializeJSONObject(options.get(), json.get());
    json = nullptr;
    if (!AllocationFailed()) break;
  }
  // The document kept, so that what a write that succeeded left in it can be read.
  for (size_t n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " of the write fails");
    json = Create<IJSONObjectEx>(CLSID_JSONObject);
    ASSERT_TRUE(json);
    FailAllocationAfter(n);
    const HRESULT hr = group->SerializeJSONObject(options.get(), json.get());
    const bool failed = AllocationFailed();
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(TextOf(json.get()), whole) << "a write that succeeded left part of the document out";
    }
    if (!failed || HasFailure()) break;
  }
  // The group still writes the whole document.
  json = Create<IJSONObjectEx>(CLSID_JSONObject);
  ASSERT_EQ(group->SerializeJSONObject(options.get(), json.get()), S_OK);
  EXPECT_EQ(TextOf(json.get()), whole);
}

}  // namespace
}  // namespace tald::test
