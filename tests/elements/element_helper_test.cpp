#include <gtest/gtest.h>

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"

namespace tald::test {
namespace {

// A counted object of the test's own, to watch what the helper does with references.
class Counted final : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = IsEqualGUID(riid, iid_of<IUnknown>) ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  ULONG refs = 1;
};

TEST(DataElementHelper, HoldsWithoutOwning) {
  ComPtr<IDataElementHelper> helper = Create<IDataElementHelper>(CLSID_DataElementHelper);
  ASSERT_TRUE(helper);
  auto impl = helper.Query<IDataElementHelperImpl>();
  ASSERT_TRUE(impl);

  ComPtr<IUnknown> held;
  EXPECT_EQ(helper->get_HeldObject(held.put()), S_OK);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(helper->get_HeldObject(nullptr), E_POINTER);

  Counted object;
  EXPECT_EQ(impl->putref_HeldObject(&object), S_OK);
  EXPECT_EQ(object.refs, 1u);
  EXPECT_EQ(helper->get_HeldObject(held.put()), S_OK);
  EXPECT_EQ(held.get(), &object);
  EXPECT_EQ(object.refs, 2u);
  held = nullptr;

  Counted other;
  EXPECT_EQ(impl->putref_HeldObject(&other), S_OK);  // the first is neither released nor kept
  EXPECT_EQ(object.refs, 1u);
  EXPECT_EQ(impl->putref_HeldObject(nullptr), S_OK);
  EXPECT_EQ(helper->get_HeldObject(held.put()), S_OK);
  EXPECT_EQ(held, nullptr);

  EXPECT_EQ(impl->putref_HeldObject(&other), S_OK);
  impl = nullptr;
  helper = nullptr;  // destroying the helper leaves the parked object alone
  EXPECT_EQ(other.refs, 1u);
}

}  // namespace
}  // namespace tald::test
