// For test programs that use the classes: the module is loaded and registered once,
// with COM initialised on the main thread, and unregistered at the end.
#include <gtest/gtest.h>

#include "com_client.h"

namespace tald::test {
namespace {

class RegisteredModule : public ::testing::Environment {
 public:
  void SetUp() override {
    apartment_ = std::make_unique<Apartment>();
    module_ = std::make_unique<Library>(u"Varnholt");
    ASSERT_NE(module_->handle(), nullptr);
    ASSERT_EQ(module_->Call("taldDllRegisterServer"), S_OK);
  }
  void TearDown() override {
    module_->Call("DllCanUnloadNow");  // lets go of the factories the module kept for this thread
    module_->Call("taldDllUnregisterServer");
    module_.reset();
    apartment_.reset();
  }

 private:
  std::unique_ptr<Apartment> apartment_;
  std::unique_ptr<Library> module_;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new RegisteredModule);

}  // namespace
}  // namespace tald::test
