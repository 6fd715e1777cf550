// StoreKit's services to the module's value objects: error chaining on the thread's error object, names that
// fold case, the editing templates table, and objects read from JSON members by type.
#include <gtest/gtest.h>

#include "com_client.h"
#include "storekit/error_chain.h"
#include "storekit/fold_case.h"
#include "storekit/json_helpers.h"
#include "storekit/table_definitions.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Class identifier named as the source of each chained error; the first test reads it back from
// the thread's error object with GetGUID.
constexpr GUID kRaisedOn = "{C8545045-6615-48E3-AF27-52A0E5FC35E2}"_guid;

// Takes the error object off the thread: GetErrorInfo clears what it hands out, so a second call
// without a new error gives the empty text. A test that needs more than the description has to
// call GetErrorInfo itself.
BString Description() {
  ComPtr<IErrorInfo> info;
  BString text;
  if (::GetErrorInfo(0, info.put()) == S_OK && info) info->GetDescription(&text);
  return text;
}

TEST(StoreServices, ChainedErrorsDescribeTheFailureOnTheThread) {
  const HRESULT failure = static_cast<HRESULT>(0x80043009);
  EXPECT_EQ(TrailKitUtil::ChainError(failure, kRaisedOn, u"code name: a"), failure);
  EXPECT_EQ(TrailKitUtil::ChainError(failure, kRaisedOn, u"domain name: d"), failure);
  EXPECT_EQ(Description().view(), u"domain name: d");  // what an earlier call left is not carried on

  EXPECT_EQ(TrailKitUtil::ChainError(failure, kRaisedOn), failure);
  ComPtr<IErrorInfo> info;
  ASSERT_EQ(::GetErrorInfo(0, info.put()), S_OK);
  GUID raised{};
  info->GetGUID(&raised);
  EXPECT_TRUE(IsEqualGUID(raised, kRaisedOn));
  // Starts with a text, so the empty result below shows that GetDescription wrote it.
  BString text(u"x");
  info->GetDescription(&text);
  EXPECT_EQ(text.view(), u"");
  // The ASSERT above already took the error object, so the thread holds none here and a text found
  // afterwards could come only from this call.
  EXPECT_EQ(TrailKitUtil::ChainError(S_FALSE, kRaisedOn, u"not an error"), S_FALSE);
  EXPECT_EQ(Description().view(), u"");  // a success sets nothing
}

TEST(StoreServices, NamesFoldCaseAndTheTemplatesTableHasItsLimits) {
  // Only the other letters differ in case; ß stands in both, so this says nothing of a match with
  // SS.
  EXPECT_EQ(StoreKitUtil::ihash(u"Straße"), StoreKitUtil::ihash(u"STRAßE"));
  EXPECT_TRUE(StoreKitUtil::CompareFoldCase2(u"ΣΊΣΥΦΟΣ", u"σίσυφοσ"));
  // By code unit 'a' (97) comes after 'B' (66); only folding puts apple first.
  EXPECT_LT(StoreKitUtil::CompareFoldCase(u"apple", u"BANANA"), 0);
  EXPECT_EQ(s_tblEditingTemplates.MaxLength(u"Name"), 255);
  EXPECT_EQ(s_tblEditingTemplates.MaxLength(u"Description"), 1024);
  EXPECT_EQ(s_tblEditingTemplates.MaxLength(u"Tags"), 1024);
  EXPECT_EQ(s_tblEditingTemplates.MaxLength(u"Visible"), 0);
}

TEST(StoreServices, JsonMembersReadIntoObjectsOfANamedType) {
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  ASSERT_TRUE(json);
  ASSERT_EQ(json->FromText(BString(u"{\"fields\":[\"a\",\"b\"],\"none\":null}").get()), S_OK);
  ComPtr<IStringArray> fields;
  using CoreJSONSerializationHelpers::CoreJSONSerializeGetObject;
  ASSERT_EQ(CoreJSONSerializeGetObject(nullptr, json.get(), BString(u"fields").get(), BString(u"ArrayOfString").get(),
                                       iid_of<IStringArray>, fields.put_void()),
            S_OK);
  LONG count = 0;
  fields->get_Count(&count);
  EXPECT_EQ(count, 2);
  // A null member and a missing one look alike: S_FALSE and an empty pointer. SUCCEEDED lets
  // S_FALSE through, so a caller has to compare with S_OK or test the pointer.
  for (const char16_t* key : {u"none", u"absent"}) {
    EXPECT_EQ(CoreJSONSerializeGetObject(nullptr, json.get(), BString(key).get(), BString(u"ArrayOfString").get(),
                                         iid_of<IStringArray>, fields.put_void()),
              S_FALSE);
    EXPECT_FALSE(fields);
  }
  // The member is the one read above; only the type name differs, so the refusal comes from the
  // type.
  EXPECT_EQ(CoreJSONSerializeGetObject(nullptr, json.get(), BString(u"fields").get(), BString(u"Domain").get(),
                                       iid_of<IStringArray>, fields.put_void()),
            E_INVALIDARG);

  auto out = Create<IJSONObjectEx>(CLSID_JSONObject);
  using CoreJSONSerializationHelpers::CoreJSONSerializeAddObject;
  EXPECT_EQ(
      CoreJSONSerializeAddObject(nullptr, out.get(), BString(u"set").get(), Create<IUnknown>(CLSID_PropertySet).get()),
      S_OK);
  EXPECT_EQ(CoreJSONSerializeAddObject(nullptr, out.get(), BString(u"nothing").get(), nullptr), S_OK);
  EXPECT_EQ(CoreJSONSerializeAddObject(nullptr, out.get(), BString(u"other").get(),
                                       Create<IUnknown>(CLSID_DateFormatter).get()),
            E_NOINTERFACE);
  BString text;
  out->ToText(&text);
  // A refused object leaves no member behind: "other" is absent, while the null object stands as
  // null.
  EXPECT_EQ(text.view(), u"{\"set\":{},\"nothing\":null}");
}

}  // namespace
}  // namespace tald::test
