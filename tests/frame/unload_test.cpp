// The runtime unloads the module once nothing of it is alive.
#include <gtest/gtest.h>

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"

namespace tald::test {
namespace {

// Registers the module through a short-lived library object, lets COM load it on demand, and
// checks that freeing unused libraries unloads it after the last release and not before.
TEST(Unload, RuntimeUnloadsTheModuleWhenNothingIsAlive) {
  Apartment apartment;
  {
    Library module(u"Varnholt");
    ASSERT_EQ(module.Call("taldDllRegisterServer"), S_OK);
  }
  // Makes sure the load seen below is COM's own.
  ASSERT_FALSE(IsLoaded(u"Varnholt"));

  ComPtr<IDataElementHelper> helper = Create<IDataElementHelper>(CLSID_DataElementHelper);
  ASSERT_TRUE(helper);
  ASSERT_TRUE(IsLoaded(u"Varnholt"));
  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_TRUE(IsLoaded(u"Varnholt")) << "an object is alive";

  helper = nullptr;
  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_FALSE(IsLoaded(u"Varnholt"));

  Library module(u"Varnholt");
  EXPECT_EQ(module.Call("taldDllUnregisterServer"), S_OK);
}

}  // namespace
}  // namespace tald::test
