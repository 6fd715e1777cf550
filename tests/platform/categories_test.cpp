// The standard component categories manager and the registry keys it keeps.
#include <gtest/gtest.h>

#include <vector>

#include "com_client.h"
#include "platform_support.h"

namespace tald::test {
namespace {

using platform::u16;

constexpr CLSID kClass = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A003}"_guid;
constexpr CATID kFirst = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00B001}"_guid;
constexpr CATID kSecond = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00B002}"_guid;
// Never registered for the class, so queries with it must come out negative.
constexpr CATID kOther = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00B003}"_guid;
// No required categories; the system wants a pointer all the same.
const CATID kUnused[1] = {};

// Reads one id at a time from the enumerator's current position until Next stops answering S_OK.
// The enumerator is left at its end, so a second call would return nothing without a Reset. Serves
// category and class enumerators alike, as both are IEnumGUID.
std::vector<GUID> All(IEnumGUID* items) {
  std::vector<GUID> ids;
  GUID id{};
  ULONG fetched = 0;
  while (items->Next(1, &id, &fetched) == S_OK) ids.push_back(id);
  return ids;
}

bool Has(const std::vector<GUID>& ids, const GUID& id) {
  for (const GUID& each : ids) {
    if (IsEqualGUID(each, id)) return true;
  }
  return false;
}

class Categories : public ::testing::Test {
 protected:
  // Both pointers lead to the same manager object: one interface writes the registrations, the
  // other reads them back.
  void SetUp() override {
    ASSERT_EQ(::CoCreateInstance(kStdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, iid_of<ICatRegister>,
                                 reg_.put_void()),
              S_OK);
    info_ = reg_.Query<ICatInformation>();
    ASSERT_TRUE(info_);
  }
  // Runs after a failed assertion too. Results are ignored because a test may have registered just
  // some of these entries. The category entries go first, since a class key that still has subkeys
  // cannot be deleted.
  void TearDown() override {
    CATID ids[] = {kFirst, kSecond};
    reg_->UnRegisterClassImplCategories(kClass, 2, ids);
    reg_->UnRegisterClassReqCategories(kClass, 2, ids);
    reg_->UnRegisterCategories(2, ids);
    ::RegDeleteKeyW(HKEY_CLASSES_ROOT, platform::ole((u"CLSID\\" + GuidText(kClass)).c_str()));
  }

  // Declared first, so it exists before SetUp creates the manager and is destroyed after both
  // interface pointers have been released.
  Apartment apartment_;
  ComPtr<ICatRegister> reg_;
  ComPtr<ICatInformation> info_;
};

TEST_F(Categories, DescriptionsLiveUnderComponentCategories) {
  // The empty braces fill szDescription with zeros, so the text copied in without its terminator
  // still ends properly. The locale 0x409 reappears below as the registry value name "409",
  // hexadecimal without a prefix.
  CATEGORYINFO category{kFirst, 0x409, {}};
  const std::u16string description = u"Varnholt test category";
  std::copy(description.begin(), description.end(), category.szDescription);
  ASSERT_EQ(reg_->RegisterCategories(1, &category), S_OK);
  EXPECT_EQ(RegistryText(u"Component Categories\\" + GuidText(kFirst), u"409"), description);
  LPWSTR text = nullptr;
  // The text comes back in task memory that the caller has to free.
  ASSERT_EQ(info_->GetCategoryDesc(kFirst, 0x409, &text), S_OK);
  EXPECT_EQ(std::u16string(u16(text)), description);
  ::CoTaskMemFree(text);

  CATID ids[] = {kFirst};
  ASSERT_EQ(reg_->UnRegisterCategories(1, ids), S_OK);
  EXPECT_FALSE(RegistryKeyExists(u"Component Categories\\" + GuidText(kFirst)));
}

TEST_F(Categories, ClassesCarryTheirImplementedCategories) {
  CATID both[] = {kFirst, kSecond};
  ASSERT_EQ(reg_->RegisterClassImplCategories(kClass, 2, both), S_OK);
  const std::u16string list = u"CLSID\\" + GuidText(kClass) + u"\\Implemented Categories";
  EXPECT_TRUE(RegistryKeyExists(list + u"\\" + GuidText(kFirst)));
  EXPECT_TRUE(RegistryKeyExists(list + u"\\" + GuidText(kSecond)));

  const CATID second[] = {kSecond};
  const CATID other[] = {kOther};
  // The class implements kSecond, so the answer is S_OK. For kOther it is S_FALSE, also a success
  // code, so the tests compare exact values instead of using SUCCEEDED.
  EXPECT_EQ(info_->IsClassOfCategories(kClass, 1, second, 0, kUnused), S_OK);
  EXPECT_EQ(info_->IsClassOfCategories(kClass, 1, other, 0, kUnused), S_FALSE);

  ComPtr<IEnumCATID> implemented;
  ASSERT_EQ(info_->EnumImplCategoriesOfClass(kClass, implemented.put()), S_OK);
  const std::vector<GUID> ids = All(implemented.get());
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_TRUE(Has(ids, kFirst) && Has(ids, kSecond));

  ComPtr<IEnumCLSID> classes;
  // The same question from the other side: which classes implement the category. Other classes may
  // be registered on the system, so only the presence of kClass is checked.
  ASSERT_EQ(info_->EnumClassesOfCategories(1, second, 0, kUnused, classes.put()), S_OK);
  EXPECT_TRUE(Has(All(classes.get()), kClass));
  ASSERT_EQ(info_->EnumClassesOfCategories(1, other, 0, kUnused, classes.put()), S_OK);
  EXPECT_FALSE(Has(All(classes.get()), kClass));

  // Removing kFirst must leave the list in place for kSecond. Then both + 1 points at kSecond, and
  // removing that last entry must still leave the class key itself.
  CATID first[] = {kFirst};
  ASSERT_EQ(reg_->UnRegisterClassImplCategories(kClass, 1, first), S_OK);
  EXPECT_TRUE(RegistryKeyExists(list));
  ASSERT_EQ(reg_->UnRegisterClassImplCategories(kClass, 1, both + 1), S_OK);
  EXPECT_FALSE(RegistryKeyExists(list + u"\\" + GuidText(kSecond)));
  EXPECT_TRUE(RegistryKeyExists(u"CLSID\\" + GuidText(kClass)));
}

// The class requires kFirst. Offering kFirst and kSecond satisfies it, while offered + 1 with a
// count of 1 offers kSecond alone and yields S_FALSE.
TEST_F(Categories, RequiredCategoriesMustAllBeOffered) {
  CATID first[] = {kFirst};
  ASSERT_EQ(reg_->RegisterClassImplCategories(kClass, 1, first), S_OK);
  ASSERT_EQ(reg_->RegisterClassReqCategories(kClass, 1, first), S_OK);
  const CATID offered[] = {kFirst, kSecond};
  EXPECT_EQ(info_->IsClassOfCategories(kClass, 0, kUnused, 2, offered), S_OK);
  EXPECT_EQ(info_->IsClassOfCategories(kClass, 0, kUnused, 1, offered + 1), S_FALSE);
}

TEST_F(Categories, EnumeratorSkipsResetsAndClones) {
  CATID both[] = {kFirst, kSecond};
  ASSERT_EQ(reg_->RegisterClassImplCategories(kClass, 2, both), S_OK);
  ComPtr<IEnumCATID> items;
  ASSERT_EQ(info_->EnumImplCategoriesOfClass(kClass, items.put()), S_OK);
  GUID got[3] = {};
  // Starts at 9 so that the check for 2 proves the call wrote it. Asking for three items when two
  // exist gives S_FALSE together with the two.
  ULONG fetched = 9;
  EXPECT_EQ(items->Next(3, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(items->Reset(), S_OK);
  // One of the two items remains after this, so the next read succeeds and the one after it
  // reports S_FALSE with a count of 0.
  EXPECT_EQ(items->Skip(1), S_OK);
  ComPtr<IEnumCATID> clone;
  ASSERT_EQ(items->Clone(clone.put()), S_OK);
  EXPECT_EQ(items->Next(1, got, &fetched), S_OK);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(items->Next(1, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
}

}  // namespace
}  // namespace tald::test
