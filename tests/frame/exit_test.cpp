// A client that lets the libraries go from an exit handler, registered before the module first created
// an object of its own: the module's table of kept factories is gone by then, and the call must not touch it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client_documents.h"
#include "com_client.h"
#include "varnholt/classes.h"

namespace tald::test {
namespace {

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)

Library* g_module = nullptr;

void LetTheModuleGo() {
  g_module->Call("DllCanUnloadNow");
  ::CoUninitialize();
}

TEST(Exit, AnExitHandlerMayLetTheModuleGoAfterItsStaticsAreGone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: nothing of the module made yet
  EXPECT_EXIT(
      {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        g_module = new Library(u"Varnholt");
        g_module->Call("taldDllRegisterServer");
        Library host(u"VarnholtHost");
        host.Call("taldDllRegisterServer");
        std::atexit(LetTheModuleGo);
        // Writing an attribute rule's release makes the module create an object through its own table.
        auto rule = Create<IUnknown>(CLSID_GPAttributeRule);
        BString text;
        Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(rule.get(), &text);
        std::exit(text.empty() ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

#endif

}  // namespace
}  // namespace tald::test
