// For test programs that use the classes: the module and the host are loaded and registered
// once, with COM initialised on the main thread, and unregistered at the end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "com_client.h"
#include "kvcore/create.h"

namespace tald::test {
namespace {

class RegisteredLibraries : public ::testing::Environment {
 public:
  void SetUp() override {
    apartment_ = std::make_unique<Apartment>();
    for (const char16_t* name : {u"Varnholt", u"VarnholtHost"}) {
      libraries_.push_back(std::make_unique<Library>(name));
      ASSERT_NE(libraries_.back()->handle(), nullptr);
      ASSERT_EQ(libraries_.back()->Call("taldDllRegisterServer"), S_OK);
    }
  }
  void TearDown() override {
    KvFlushClassCache();  // what the program's own libraries kept, for tests that call them directly
    for (auto& library : libraries_) {
      library->Call("DllCanUnloadNow");  // lets go of the factories the library kept for this thread
      library->Call("taldDllUnregisterServer");
    }
    libraries_.clear();
    apartment_.reset();
  }

 private:
  std::unique_ptr<Apartment> apartment_;
  std::vector<std::unique_ptr<Library>> libraries_;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new RegisteredLibraries);

}  // namespace
}  // namespace tald::test
