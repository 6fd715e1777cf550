// What a user reads when a coded-value domain refuses a second code with the same value: the domain's failure,
// reported through the calling thread's manager, is one numbered error and the line that names domain and code.
#include <gtest/gtest.h>

#include "kvcore/variant.h"
#include "manager_fixtures.h"
#include "varnholt/classes.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

class DomainReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ManagerImpl()->ClearQueue();
    ::SetErrorInfo(0, nullptr);
  }
  void TearDown() override { ::SetErrorInfo(0, nullptr); }

  // A domain "PipeMaterial" holding code 1, "Cast iron"; answers what adding `value`, `name` again gives.
  static HRESULT AddTwice(const Variant& value, std::u16string_view name) {
    auto domain = Create<IGPCodedValueDomain2>(CLSID_GPCodedValueDomain2);
    auto common = domain.Query<IGPDomain2>();
    EXPECT_EQ(common->put_DomainName(BString(u"PipeMaterial").get()), S_OK);
    EXPECT_EQ(domain->AddCode(Variant(int32_t{1}).get(), BString(u"Cast iron").get()), S_OK);
    return domain->AddCode(value.get(), BString(name).get());
  }
};

TEST_F(DomainReport, ADuplicateCodeReadsAsANumberedErrorNamingDomainAndCode) {
  const HRESULT hr = AddTwice(Variant(int32_t{1}), u"Ductile iron");
  ASSERT_EQ(hr, static_cast<HRESULT>(0x80043009));

  // The line keeps the failure's own HRESULT as its code.
  auto list = List();
  EXPECT_EQ(Manager()->ReportHResult(hr, list.get(), VARIANT_TRUE), hr);
  EXPECT_EQ(Listed(list.get()),
            (std::vector<Parts>{
                {100, 160927, u"ERROR 160927: The coded value domain has a code with this value already."},
                {100, static_cast<LONG>(0x80043009), u"domain name: PipeMaterial, code name: Ductile iron"},
            }));
}

TEST_F(DomainReport, TheSameValueAsTextIsTheSameCode) {
  // Codes are told apart by their text, so "1" collides with 1.
  EXPECT_EQ(AddTwice(Variant(u"1"), u"One"), static_cast<HRESULT>(0x80043009));
  ::SetErrorInfo(0, nullptr);
  EXPECT_EQ(AddTwice(Variant(int32_t{2}), u"Steel"), S_OK);
}

}  // namespace
}  // namespace tald::test
