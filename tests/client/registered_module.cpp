// For test programs that use the classes: the module (or the library named by
// VARNHOLT_REGISTERED_LIBRARY) is loaded and registered once, with COM initialised on the
// main thread, and unregistered at the end.
#include <gtest/gtest.h>

#include "com_client.h"

#ifndef VARNHOLT_REGISTERED_LIBRARY
#define VARNHOLT_REGISTERED_LIBRARY u"Varnholt"
#endif

namespace tald::test {
namespace {

class RegisteredModule : public ::testing::Environment {
 public:
  void SetUp() override {
    apartment_ = std::make_unique<Apartment>();
    module_ = std::make_unique<Library>(VARNHOLT_REGISTERED_LIBRARY);
    ASSERT_NE(module_->handle(), nullptr);
    ASSERT_EQ(module_->Call("taldDllRegisterServer"), S_OK);
  }
  void TearDown() override {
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
