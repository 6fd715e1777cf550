// The module as a client meets it: loading, class objects, creation, aggregation,
// identity, registration and unloading.
#include <gtest/gtest.h>

#include <thread>

#include "com_client.h"
#include "class_list.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/frame.h"
#include "varnholt/gdb_utilities.h"

namespace tald::test {
namespace {

using platform::ole;

// Loads the module once for the suite, registers its classes and drives it through its exported
// functions, its class factories and the COM runtime. The fixture's static pointers carry the
// apartment and the library from test to test. Several tests end by expecting DllCanUnloadNow to
// answer S_OK, so an object leaked earlier in the run makes them fail. The registration tests
// change the registry that creation by class identifier and ProgID depends on, and therefore end
// with the classes registered again.
constexpr GUID kUnknownClass = "{0E0E0E0E-1234-4321-ABCD-0123456789AB}"_guid;

class ModuleTest : public ::testing::Test {
 protected:
  // A fatal assertion leaves this function at once, so registration is not called on a library
  // that failed to load. The apartment comes first because creation through the runtime later
  // needs COM initialised on this thread.
  static void SetUpTestSuite() {
    apartment_ = new Apartment;
    module_ = new Library(u"Varnholt");
    ASSERT_NE(module_->handle(), nullptr);
    ASSERT_EQ(module_->Call("taldDllRegisterServer"), S_OK);
  }
  // Undoes the set-up in reverse: unregistration needs the library still loaded, and the apartment
  // outlives the library.
  static void TearDownTestSuite() {
    module_->Call("taldDllUnregisterServer");
    delete module_;
    delete apartment_;
  }

  // Answers for the calling thread: the check also drops that thread's singleton instance when no
  // caller holds it, so the call can change state as well as report it.
  static HRESULT CanUnloadNow() { return module_->Call("DllCanUnloadNow"); }

  // Asks the module's own entry point and so needs no registration; the unregistration test relies
  // on that. The function returns a value, which rules out ASSERT_EQ, so a failure is recorded and
  // the pointer is returned as it stands.
  static ComPtr<IClassFactory> Factory(const GUID& clsid) {
    using Entry = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    auto* get = reinterpret_cast<Entry>(module_->Proc("DllGetClassObject"));
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(get(clsid, iid_of<IClassFactory>, factory.put_void()), S_OK);
    return factory;
  }

  // Both pointers are valid from SetUpTestSuite to TearDownTestSuite, which deletes them without
  // setting them back to null.
  static inline Apartment* apartment_ = nullptr;
  static inline Library* module_ = nullptr;
};

TEST_F(ModuleTest, HandsOutOneFactoryPerClassAndRefusesOthers) {
  using Entry = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
  auto* get = reinterpret_cast<Entry>(module_->Proc("DllGetClassObject"));
  for (const ExpectedClass& expected : kVarnholtClasses) {
    ComPtr<IClassFactory> first;
    ComPtr<IClassFactory> second;
    // The same class is asked for through two interfaces, so the comparison below is one of object
    // identity and not of two equal pointers.
    ASSERT_EQ(get(expected.clsid, iid_of<IClassFactory>, first.put_void()), S_OK);
    ASSERT_EQ(get(expected.clsid, iid_of<IUnknown>, second.put_void()), S_OK);
    EXPECT_TRUE(SameObject(first.get(), second.get()));
    EXPECT_EQ(first.Query<ISingleton>() != nullptr, expected.Has(kSingleton));
  }
  // The made-up address is never dereferenced; it shows whether a refusal writes the out pointer.
  // The entry point leaves it alone for an unknown class, while the factory's QueryInterface below
  // sets it to null.
  void* untouched = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(get(kUnknownClass, iid_of<IClassFactory>, &untouched), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(untouched, reinterpret_cast<void*>(0x1234));
  EXPECT_EQ(get(kVarnholtClasses[0].clsid, iid_of<IClassFactory>, nullptr), E_POINTER);

  ComPtr<IClassFactory> factory = Factory(kVarnholtClasses[0].clsid);
  void* other = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(factory->QueryInterface(iid_of<IStream>, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(factory->QueryInterface(iid_of<IClassFactory>, nullptr), E_POINTER);
  EXPECT_EQ(factory->CreateInstance(nullptr, iid_of<IUnknown>, nullptr), E_POINTER);
}

TEST_F(ModuleTest, CreatesByClassIdentifierAndByProgId) {
  ComPtr<IDataElementHelper> by_clsid;
  // This path goes through the registry, unlike Factory, and so depends on the registration done
  // in SetUpTestSuite.
  ASSERT_EQ(::CoCreateInstance(CLSID_DataElementHelper, nullptr, CLSCTX_INPROC_SERVER, iid_of<IDataElementHelper>,
                               by_clsid.put_void()),
            S_OK);
  CLSID found{};
  // The name with and without the version suffix must lead to the same class.
  ASSERT_EQ(::CLSIDFromProgID(ole(u"taldGeoDatabase.DataElementHelper"), &found), S_OK);
  EXPECT_TRUE(IsEqualGUID(found, CLSID_DataElementHelper));
  ASSERT_EQ(::CLSIDFromProgID(ole(u"taldGeoDatabase.DataElementHelper.1"), &found), S_OK);
  EXPECT_TRUE(IsEqualGUID(found, CLSID_DataElementHelper));

  // An interface the class lacks: nothing is left behind.
  by_clsid = nullptr;
  void* out = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(Factory(CLSID_DataElementHelper)->CreateInstance(nullptr, iid_of<IStream>, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // The helper made above was released before the refused request, so S_OK here proves that the
  // failed creation kept no object alive.
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ModuleTest, CountsReferencesAndAnswersUnloadTruthfully) {
  EXPECT_EQ(CanUnloadNow(), S_OK);
  ComPtr<IUnknown> object;
  ASSERT_EQ(Factory(CLSID_GPPreplannedMapAreaInfo)->CreateInstance(nullptr, iid_of<IUnknown>, object.put_void()), S_OK);
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  IUnknown* raw = object.get();
  // The smart pointer holds the first reference, so AddRef gives 2 and Release brings it back to
  // 1. Detach then hands that last reference over, so the pointer does not release it a second
  // time when it goes out of scope.
  EXPECT_EQ(raw->AddRef(), 2u);
  EXPECT_EQ(raw->Release(), 1u);
  EXPECT_EQ(object.Detach()->Release(), 0u);
  EXPECT_EQ(CanUnloadNow(), S_OK);

  ComPtr<IClassFactory> factory = Factory(CLSID_GPPreplannedMapAreaInfo);
  // A lock keeps the module loaded with no object alive and has to be matched by an unlock. The
  // factory is still held when the last check answers S_OK, so a reference to a factory does not
  // count.
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ModuleTest, AggregatedObjectForwardsToItsOuter) {
  ComPtr<IClassFactory> factory = Factory(CLSID_DataElementHelper);
  Outer outer;
  void* refused = reinterpret_cast<void*>(0x1234);
  // Under an outer object the first request has to be for IUnknown, as COM's aggregation rules
  // demand. This factory refuses anything else without touching the out pointer; the singleton's
  // factory clears it.
  EXPECT_EQ(factory->CreateInstance(&outer, iid_of<IDataElementHelper>, &refused), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(refused, reinterpret_cast<void*>(0x1234));
  EXPECT_EQ(CanUnloadNow(), S_OK);

  // The outer object owns the inner one through this pointer, which is the inner object's own
  // unknown and does not forward.
  ASSERT_EQ(factory->CreateInstance(&outer, iid_of<IUnknown>, outer.inner.put_void()), S_OK);
  IUnknown* inner = outer.inner.get();

  // Interfaces of the inner object count on the outer object.
  ComPtr<IDataElementHelper> helper;
  ASSERT_EQ(inner->QueryInterface(iid_of<IDataElementHelper>, helper.put_void()), S_OK);
  // The outer object starts at 1 and the helper adds one.
  EXPECT_EQ(outer.refs.load(), 2u);
  ComPtr<IUnknown> via_helper;
  ASSERT_EQ(helper->QueryInterface(iid_of<IUnknown>, via_helper.put_void()), S_OK);
  // Asking a forwarded interface for IUnknown must give the outer object, or clients would see two
  // identities. That reference makes the count 3, so the AddRef below returns 4 and the Release 3.
  EXPECT_EQ(via_helper.get(), static_cast<IUnknown*>(&outer));
  EXPECT_EQ(helper->AddRef(), 4u);
  EXPECT_EQ(helper->Release(), 3u);
  via_helper = nullptr;
  helper = nullptr;
  EXPECT_EQ(outer.refs.load(), 1u);

  // The inner unknown counts on itself for IUnknown and the identity tear-off.
  EXPECT_EQ(inner->AddRef(), 2u);
  EXPECT_EQ(inner->Release(), 1u);
  ComPtr<IClassID> identity;
  // Unlike the helper, the identity tear-off is counted on the inner object, so the outer count
  // stays at 1, and its IUnknown is the inner one.
  ASSERT_EQ(inner->QueryInterface(iid_of<IClassID>, identity.put_void()), S_OK);
  EXPECT_EQ(outer.refs.load(), 1u);
  ComPtr<IUnknown> owner;
  ASSERT_EQ(identity->QueryInterface(iid_of<IUnknown>, owner.put_void()), S_OK);
  EXPECT_EQ(owner.get(), inner);
  owner = nullptr;
  identity = nullptr;
  // Drops the last reference to the inner object; with the owner and identity pointers released
  // before it, nothing of the module is left alive.
  outer.inner = nullptr;
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ModuleTest, IdentityTearOffKeepsItsOwnerAlive) {
  ComPtr<IDataElementHelper> helper;
  ASSERT_EQ(Factory(CLSID_DataElementHelper)->CreateInstance(nullptr, iid_of<IDataElementHelper>, helper.put_void()),
            S_OK);
  ComPtr<IClassID> first = helper.Query<IClassID>();
  ComPtr<IClassID> second = helper.Query<IClassID>();
  ASSERT_TRUE(first && second);
  // Each query made a tear-off of its own; both are alive here, so equal addresses would mean a
  // shared one.
  EXPECT_NE(first.get(), second.get());

  CLSID clsid{};
  EXPECT_EQ(first->GetCLSID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualGUID(clsid, CLSID_DataElementHelper));
  EXPECT_EQ(first->GetCLSID(nullptr), E_POINTER);
  BString progid;
  EXPECT_EQ(first->GetProgID(&progid), S_OK);
  // The answer is the versioned name, and it comes from the registry: the same call fails once the
  // classes are unregistered.
  EXPECT_EQ(progid.view(), u"taldGeoDatabase.DataElementHelper.1");
  EXPECT_EQ(first->GetProgID(nullptr), E_POINTER);

  helper = nullptr;
  second = nullptr;
  EXPECT_EQ(CanUnloadNow(), S_FALSE);  // the tear-off still holds the object
  first = nullptr;
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ModuleTest, SingletonIsOnePerThreadAndDroppedWhenOnlyTheFactoryHoldsIt) {
  ComPtr<IClassFactory> factory = Factory(CLSID_DEGdbUtilities);
  ComPtr<IDEGdbUtilities> first;
  ComPtr<IDEGdbUtilities3> again;
  ASSERT_EQ(factory->CreateInstance(nullptr, iid_of<IDEGdbUtilities>, first.put_void()), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, iid_of<IDEGdbUtilities3>, again.put_void()), S_OK);
  // Two creations on one thread give one instance, even when they ask for different interfaces.
  EXPECT_TRUE(SameObject(first.get(), again.get()));

  // No aggregation: the out pointer is cleared and nothing is made.
  Outer outer;
  void* refused = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(factory->CreateInstance(&outer, iid_of<IUnknown>, &refused), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(refused, nullptr);
  // An interface the class lacks is refused by the thread's instance.
  void* lacking = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(factory->CreateInstance(nullptr, iid_of<IStream>, &lacking), E_NOINTERFACE);
  EXPECT_EQ(lacking, nullptr);

  // Another thread has an instance of its own, which its own unload check drops.
  std::thread other([&] {
    // The new thread has to enter an apartment of its own before it uses COM. The main thread
    // waits in join meanwhile, so reading its pointers here meets no concurrent change.
    Apartment apartment;
    ComPtr<IUnknown> theirs;
    ASSERT_EQ(Factory(CLSID_DEGdbUtilities)->CreateInstance(nullptr, iid_of<IUnknown>, theirs.put_void()), S_OK);
    EXPECT_FALSE(SameObject(theirs.get(), first.get()));
    // With this reference gone only the factory side holds the thread's instance, which is the
    // condition for the next check to drop it.
    theirs = nullptr;
    EXPECT_EQ(CanUnloadNow(), S_FALSE);  // this thread's instance goes; the main thread's stays
  });
  other.join();

  // Held by the caller: kept, and handed out again.
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  // The check just made ran while first and again held the instance, so it must have left it in
  // place.
  ComPtr<IUnknown> still;
  ASSERT_EQ(factory->CreateInstance(nullptr, iid_of<IUnknown>, still.put_void()), S_OK);
  EXPECT_TRUE(SameObject(still.get(), first.get()));
  still = nullptr;
  first = nullptr;
  again = nullptr;
  factory = nullptr;
  // No caller holds the instance any more, so this check drops it and can answer S_OK.
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ModuleTest, CarriesItsStringResources) {
  struct Resource {
    UINT id;
    std::u16string_view text;
  };
  const Resource resources[] = {
      {2209, u"Canceled function"},
      {2223, u"Feature Class"},
      {2269, u"Table"},
      {2318, u"Raster Dataset"},
      {2322, u"The expression is not available."},
  };
  for (const Resource& r : resources) {
    // The longest text has 32 characters, so 64 leaves room for it and its terminator and a cut
    // text cannot pass as a match.
    char16_t buffer[64] = {};
    const int length = ::LoadStringW(module_->handle(), r.id, ole(buffer), 64);
    // A length of zero or less becomes an empty view, so a missing string fails the comparison
    // instead of making a view of a huge size.
    EXPECT_EQ(std::u16string_view(buffer, length > 0 ? length : 0), r.text) << r.id;
  }
  char16_t buffer[8] = {};
  // No string has the identifier 1, and LoadStringW reports that as length 0.
  EXPECT_EQ(::LoadStringW(module_->handle(), 1, ole(buffer), 8), 0);
}

TEST_F(ModuleTest, QueryInterfaceRefusesUnknownInterfacesAndNullOut) {
  ComPtr<IUnknown> object;
  ASSERT_EQ(Factory(CLSID_DataElementHelper)->CreateInstance(nullptr, iid_of<IUnknown>, object.put_void()), S_OK);
  void* out = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(object->QueryInterface(iid_of<ISupportErrorInfo>, &out), E_NOINTERFACE);
  // A refused query has to clear the out pointer, so a caller that ignores the result does not use
  // a stale address.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(object->QueryInterface(iid_of<IUnknown>, nullptr), E_POINTER);
}

TEST_F(ModuleTest, RegistrationWritesTheDocumentedKeys) {
  // The path is read from the loaded module itself, because InprocServer32 must name exactly the
  // file that registered.
  const std::u16string module_file = [] {
    OLECHAR buffer[1024] = {};
    ::GetModuleFileNameW(module_->handle(), buffer, 1024);
    return std::u16string(platform::u16(buffer));
  }();
  for (const ExpectedClass& expected : kVarnholtClasses) {
    // Copies each UTF-16 unit into a char, which keeps the trace readable as long as class names
    // are ASCII.
    SCOPED_TRACE(std::string(expected.name, expected.name + std::char_traits<char16_t>::length(expected.name)));
    // For DataElementHelper this gives taldGeoDatabase.DataElementHelper, and with the suffix
    // taldGeoDatabase.DataElementHelper.1. The checks below follow the links among these two names
    // and the class identifier in both directions.
    const std::u16string progid = std::u16string(u"taldGeoDatabase.") + expected.name;
    const std::u16string versioned = progid + u".1";
    const std::u16string clsid = GuidText(expected.clsid);
    const std::u16string key = u"CLSID\\" + clsid;
    EXPECT_EQ(RegistryText(key), progid);
    EXPECT_EQ(RegistryText(key + u"\\InprocServer32"), module_file);
    EXPECT_EQ(RegistryText(key + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    EXPECT_EQ(RegistryText(key + u"\\VersionIndependentProgID"), progid);
    EXPECT_EQ(RegistryText(key + u"\\ProgID"), versioned);
    EXPECT_EQ(RegistryText(key + u"\\TypeLib"), u"{4531FBF8-7249-463A-9DD3-E619473577CA}");
    EXPECT_TRUE(RegistryKeyExists(key + u"\\Implemented Categories\\{40FC6ED5-2438-11CF-A3DB-080036F12502}"));
    // This category is expected just for classes flagged kDataTypeFactory, so its absence
    // elsewhere is checked too.
    EXPECT_EQ(RegistryKeyExists(key + u"\\Implemented Categories\\{9E9B6AB1-38E8-46BE-B5B2-C0B1AD46E8D5}"),
              expected.Has(kDataTypeFactory));
    EXPECT_EQ(RegistryText(progid), progid);
    EXPECT_EQ(RegistryText(progid + u"\\CLSID"), clsid);
    EXPECT_EQ(RegistryText(progid + u"\\CurVer"), versioned);
    EXPECT_EQ(RegistryText(versioned), progid);
    EXPECT_EQ(RegistryText(versioned + u"\\CLSID"), clsid);
    LPOLESTR found = nullptr;
    // The runtime allocates the text and the caller frees it with CoTaskMemFree. It returns the
    // name stored under ProgID, hence the versioned one.
    ASSERT_EQ(::ProgIDFromCLSID(expected.clsid, &found), S_OK);
    EXPECT_EQ(std::u16string(platform::u16(found)), versioned);
    ::CoTaskMemFree(found);
  }
  // The standard pair neither adds nor removes anything.
  EXPECT_EQ(module_->Call("DllUnregisterServer"), S_OK);
  EXPECT_EQ(module_->Call("DllRegisterServer"), S_OK);
  EXPECT_TRUE(RegistryKeyExists(u"CLSID\\" + GuidText(kVarnholtClasses[0].clsid)));
  // Registering again gives the same content.
  EXPECT_EQ(module_->Call("taldDllRegisterServer"), S_OK);
  EXPECT_EQ(RegistryText(u"taldGeoDatabase.DataElementHelper\\CurVer"), u"taldGeoDatabase.DataElementHelper.1");
}

TEST_F(ModuleTest, UnregistrationLeavesNoKeyAndToleratesUnregisteredClasses) {
  // A class created before is no longer found once it is unregistered, and is found again after.
  const auto created = [] {
    ComPtr<IUnknown> object;
    return ::CoCreateInstance(CLSID_DataElementHelper, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>,
                              object.put_void());
  };
  ASSERT_EQ(created(), S_OK);
  ASSERT_EQ(module_->Call("taldDllUnregisterServer"), S_OK);
  EXPECT_EQ(created(), REGDB_E_CLASSNOTREG);
  for (const ExpectedClass& expected : kVarnholtClasses) {
    const std::u16string progid = std::u16string(u"taldGeoDatabase.") + expected.name;
    EXPECT_FALSE(RegistryKeyExists(u"CLSID\\" + GuidText(expected.clsid)));
    EXPECT_FALSE(RegistryKeyExists(progid));
    EXPECT_FALSE(RegistryKeyExists(progid + u".1"));
  }
  // Nothing registered: the identity tear-off reports the lookup's failure and leaves the out value.
  ComPtr<IUnknown> object;
  // Factory does not go through the registry, so an object can still be made while the class is
  // unregistered.
  ASSERT_EQ(Factory(CLSID_DataElementHelper)->CreateInstance(nullptr, iid_of<IUnknown>, object.put_void()), S_OK);
  BSTR untouched = reinterpret_cast<BSTR>(0x1234);
  EXPECT_TRUE(FAILED(object.Query<IClassID>()->GetProgID(&untouched)));
  EXPECT_EQ(untouched, reinterpret_cast<BSTR>(0x1234));
  object = nullptr;
  // Unregistering a second time, with no key left, must still succeed.
  EXPECT_EQ(module_->Call("taldDllUnregisterServer"), S_OK);
  // Puts the registration back for whatever test runs next.
  ASSERT_EQ(module_->Call("taldDllRegisterServer"), S_OK);
  EXPECT_EQ(created(), S_OK);
}

}  // namespace
}  // namespace tald::test
