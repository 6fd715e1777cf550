// For test programs of the host's classes: VarnholtHost is loaded and registered once, with COM
// initialised on the main thread, and unregistered at the end.
#include <gtest/gtest.h>

#include "com_client.h"

namespace tald::test {
namespace {

class RegisteredHost : public ::testing::Environment {
 public:
  void SetUp() override {
    apartment_ = std::make_unique<Apartment>();
    host_ = std::make_unique<Library>(u"VarnholtHost");
    ASSERT_NE(host_->handle(), nullptr);
    ASSERT_EQ(host_->Call("taldDllRegisterServer"), S_OK);
  }
  void TearDown() override {
    host_->Call("taldDllUnregisterServer");
    host_.reset();
    apartment_.reset();
  }

 private:
  std::unique_ptr<Apartment> apartment_;
  std::unique_ptr<Library> host_;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new RegisteredHost);

}  // namespace
}  // namespace tald::test
