// The module's texts come from the resource library of the user's language when one is installed beside
// it, and from the module itself otherwise. The test installs a copy of the module in a folder of its own,
// so that no other program meets the translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "com_client.h"
#include "kvcore/locale.h"
#include "kvcore/paths.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"

namespace tald::test {
namespace {

namespace fs = std::filesystem;
using platform::ole;

fs::path ProgramDirectory() {
  OLECHAR buffer[4096] = {};
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer, 4096);
  return ToFsPath(std::u16string_view(platform::u16(buffer), length)).parent_path();
}

fs::path ModuleFile() {
#ifdef _WIN32
  return ProgramDirectory() / "Varnholt.dll";  // where the system finds it for the other programs
#else
  return ToFsPath(LibraryFile(u"Varnholt"));
#endif
}

// The display name of the feature class data type as the module in `file` makes it.
std::u16string FeatureClassTypeName(const fs::path& file) {
  HMODULE module = ::LoadLibraryW(ole(FromFsPath(file).c_str()));
  if (!module) return u"(not loaded)";
  using Entry = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
  auto* get = reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module, "DllGetClassObject")));
  BString text(u"(not made)");
  {
    ComPtr<IClassFactory> factory;
    ComPtr<IGPDataType> type;
    if (get && SUCCEEDED(get(CLSID_DEFeatureClassType, iid_of<IClassFactory>, factory.put_void())) &&
        SUCCEEDED(factory->CreateInstance(nullptr, iid_of<IGPDataType>, type.put_void()))) {
      type->get_DisplayName(&text);
    }
  }
  ::FreeLibrary(module);
  return text.str();
}

TEST(LocalizedResources, TextsComeFromTheUsersLanguageWhenItsLibraryIsInstalled) {
  const std::u16string language = TALDLocale::GetUILangIDString().str();
  if (language.empty()) GTEST_SKIP() << "the user's language has no code";
  Apartment apartment;
  const fs::path top = fs::temp_directory_path() / ("varnholt resources " + std::to_string(::GetCurrentThreadId()));
  fs::remove_all(top);
  fs::create_directories(top / ToFsPath(language));
  const fs::path module = top / ModuleFile().filename();
  fs::copy_file(ModuleFile(), module);

  EXPECT_EQ(FeatureClassTypeName(module), u"Feature Class");

  const fs::path translation = top / ToFsPath(language) / module.filename();
  fs::copy_file(ProgramDirectory() / "localized" / module.filename(), translation);
  EXPECT_EQ(FeatureClassTypeName(module), u"Objektklasse");
  // The module lets its translation go when it is unloaded itself.
  EXPECT_EQ(::GetModuleHandleW(ole(FromFsPath(translation).c_str())), nullptr);

  std::error_code ignored;
  fs::remove_all(top, ignored);
}

}  // namespace
}  // namespace tald::test
