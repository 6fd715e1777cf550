#include <gtest/gtest.h>

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"

namespace tald::test {
namespace {

using AreaInfo = IGPPreplannedMapAreaInfo;
using TextGet = HRESULT (STDMETHODCALLTYPE AreaInfo::*)(BSTR*);
using TextPut = HRESULT (STDMETHODCALLTYPE AreaInfo::*)(BSTR);

constexpr std::pair<TextGet, TextPut> kTexts[] = {
    {&AreaInfo::get_Text1, &AreaInfo::put_Text1}, {&AreaInfo::get_Text2, &AreaInfo::put_Text2},
    {&AreaInfo::get_Text3, &AreaInfo::put_Text3}, {&AreaInfo::get_Text4, &AreaInfo::put_Text4},
    {&AreaInfo::get_Text5, &AreaInfo::put_Text5}, {&AreaInfo::get_Text6, &AreaInfo::put_Text6},
    {&AreaInfo::get_Text7, &AreaInfo::put_Text7}, {&AreaInfo::get_Text8, &AreaInfo::put_Text8},
    {&AreaInfo::get_Text9, &AreaInfo::put_Text9}, {&AreaInfo::get_Text10, &AreaInfo::put_Text10},
};

VARIANT Date(double value) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_DATE;
  v.date = value;
  return v;
}

TEST(PreplannedMapAreaInfo, TextsAreIndependentAndNullIsEmpty) {
  ComPtr<AreaInfo> info = Create<AreaInfo>(CLSID_GPPreplannedMapAreaInfo);
  ASSERT_TRUE(info);
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    BString text;
    ASSERT_EQ((info.get()->*kTexts[i].first)(&text), S_OK);
    EXPECT_TRUE(text.empty());
    BString value(u"area " + std::u16string(1, static_cast<char16_t>(u'A' + i)) + u" \U0001F5FA");
    EXPECT_EQ((info.get()->*kTexts[i].second)(value.get()), S_OK);
    EXPECT_EQ((info.get()->*kTexts[i].first)(nullptr), E_POINTER);
  }
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    BString text;
    ASSERT_EQ((info.get()->*kTexts[i].first)(&text), S_OK);
    EXPECT_EQ(text.view(), u"area " + std::u16string(1, static_cast<char16_t>(u'A' + i)) + u" \U0001F5FA");
  }
  EXPECT_EQ(info->put_Text3(nullptr), S_OK);
  BString text;
  EXPECT_EQ(info->get_Text3(&text), S_OK);
  EXPECT_TRUE(text.empty());
}

TEST(PreplannedMapAreaInfo, DatesTakeOnlyDates) {
  ComPtr<AreaInfo> info = Create<AreaInfo>(CLSID_GPPreplannedMapAreaInfo);
  ASSERT_TRUE(info);
  VARIANT out;
  ::VariantInit(&out);
  ASSERT_EQ(info->get_Date1(&out), S_OK);
  EXPECT_EQ(out.vt, VT_DATE);
  EXPECT_EQ(out.date, 0.0);

  ASSERT_EQ(info->put_Date1(Date(45000.25)), S_OK);
  VARIANT text;
  ::VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = ::SysAllocString(platform::ole(u"2023-03-15"));
  EXPECT_EQ(info->put_Date1(text), E_INVALIDARG);
  ::VariantClear(&text);
  VARIANT number;
  ::VariantInit(&number);
  number.vt = VT_R8;
  number.dblVal = 1.0;
  EXPECT_EQ(info->put_Date2(number), E_INVALIDARG);

  // The getter clears what the out VARIANT held before.
  out.vt = VT_BSTR;
  out.bstrVal = ::SysAllocString(platform::ole(u"freed by the getter"));
  ASSERT_EQ(info->get_Date1(&out), S_OK);
  EXPECT_EQ(out.vt, VT_DATE);
  EXPECT_EQ(out.date, 45000.25);
  ASSERT_EQ(info->get_Date2(&out), S_OK);
  EXPECT_EQ(out.date, 0.0);
  EXPECT_EQ(info->get_Date2(nullptr), E_POINTER);
}

TEST(PreplannedMapAreaInfo, ValuesAndNothingElse) {
  ComPtr<AreaInfo> info = Create<AreaInfo>(CLSID_GPPreplannedMapAreaInfo);
  ASSERT_TRUE(info);
  SHORT value = -1;
  EXPECT_EQ(info->get_Value1(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(info->put_Value1(-32768), S_OK);
  EXPECT_EQ(info->put_Value2(32767), S_OK);
  EXPECT_EQ(info->get_Value1(&value), S_OK);
  EXPECT_EQ(value, -32768);
  EXPECT_EQ(info->get_Value2(&value), S_OK);
  EXPECT_EQ(value, 32767);
  EXPECT_EQ(info->get_Value2(nullptr), E_POINTER);
  EXPECT_FALSE(info.Query<IPersistStream>());
  EXPECT_FALSE(info.Query<IGPPreplannedMapAreaUpdateInfo>());
}

TEST(PreplannedMapAreaUpdateInfo, HoldsItsFiveProperties) {
  ComPtr<IGPPreplannedMapAreaUpdateInfo> info =
      Create<IGPPreplannedMapAreaUpdateInfo>(CLSID_GPPreplannedMapAreaUpdateInfo);
  ASSERT_TRUE(info);
  LONG count = -1;
  SHORT value = -1;
  BString text;
  EXPECT_EQ(info->get_Count1(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(info->get_Value1(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(info->put_Text1(BString(u"one").get()), S_OK);
  EXPECT_EQ(info->put_Text2(BString(u"two").get()), S_OK);
  EXPECT_EQ(info->put_Text3(BString(u"three").get()), S_OK);
  EXPECT_EQ(info->put_Count1(2147483647), S_OK);
  EXPECT_EQ(info->put_Value1(7), S_OK);
  EXPECT_EQ(info->get_Text1(&text), S_OK);
  EXPECT_EQ(text.view(), u"one");
  EXPECT_EQ(info->get_Text2(&text), S_OK);
  EXPECT_EQ(text.view(), u"two");
  EXPECT_EQ(info->get_Text3(&text), S_OK);
  EXPECT_EQ(text.view(), u"three");
  EXPECT_EQ(info->get_Count1(&count), S_OK);
  EXPECT_EQ(count, 2147483647);
  EXPECT_EQ(info->get_Value1(&value), S_OK);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(info->get_Count1(nullptr), E_POINTER);
  EXPECT_FALSE(info.Query<IPersistStream>());
}

}  // namespace
}  // namespace tald::test
