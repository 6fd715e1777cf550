// Apartments and class objects registered by the process itself.
#include <gtest/gtest.h>

#include <thread>

#include "com_client.h"
#include "platform_support.h"

namespace tald::test {
namespace {

// Nothing registers this class outside the second test, so creating it anywhere else has to fail.
constexpr CLSID kLocalClass = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A001}"_guid;

// A factory whose objects are always the same counted object.
class Factory final : public IClassFactory {
 public:
  // Answers for IUnknown and IClassFactory alone. A refused interface leaves *out null and takes
  // no reference.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = IsEqualGUID(riid, iid_of<IUnknown>) || IsEqualGUID(riid, iid_of<IClassFactory>) ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // A plain counter that never deletes, because the factory lives on the test's stack.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  // Hands out a further reference to the one product member, so a test can compare the created
  // pointer with &factory.product.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return product.QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

  // Starts at 1 for the test's own reference; a count back at 1 means the registration let go.
  ULONG refs = 1;
  Counted product;
};

// Runs on a new thread, where no earlier initialisation counts.
TEST(Apartment, InitialisationIsCountedPerThread) {
  std::thread([] {
    // A non-null start value makes the null check below prove that the failing call wrote to out.
    void* out = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(::CoCreateInstance(kLocalClass, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, &out),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
    EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    // Three calls succeeded by now (S_OK, S_FALSE, S_FALSE) and need three CoUninitialize calls.
    // The refused mode change adds nothing to the count.
    EXPECT_EQ(::CoInitialize(nullptr), S_FALSE);
    ::CoUninitialize();
    ::CoUninitialize();
    ::CoUninitialize();
    // Switching to the other mode works only once the count is back at zero.
    EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ::CoUninitialize();
  }).join();
}

TEST(Apartment, RegisteredClassObjectsAreFoundUntilRevoked) {
  Apartment apartment;
  Factory factory;
  DWORD cookie = 0;
  ASSERT_EQ(::CoRegisterClassObject(kLocalClass, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  EXPECT_GT(factory.refs, 1u);

  ComPtr<IUnknown> created;
  ASSERT_EQ(::CoCreateInstance(kLocalClass, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, created.put_void()), S_OK);
  EXPECT_EQ(created.get(), &factory.product);
  created = nullptr;

  ASSERT_EQ(::CoRevokeClassObject(cookie), S_OK);
  EXPECT_EQ(factory.refs, 1u);
  // The cookie is spent after the first revocation.
  EXPECT_EQ(::CoRevokeClassObject(cookie), E_INVALIDARG);
  void* out = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(::CoCreateInstance(kLocalClass, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, &out),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(::CoGetClassObject(kLocalClass, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>, &out),
            REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace tald::test
