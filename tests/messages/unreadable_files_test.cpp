// Message files that hold no document the reader takes are passed over: the files after them, the product's own
// catalogue among them, are still read. Only a file that can't be read at all ends the read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kvcore/locale.h"
#include "kvcore/paths.h"
#include "manager_fixtures.h"

namespace tald::test {
namespace {

namespace fs = std::filesystem;

// The product's own catalogue, where the module looks for it: above the directory of its library.
fs::path ProductCatalogue() {
  OLECHAR buffer[4096] = {};
  const DWORD length =
      ::GetModuleFileNameW(::GetModuleHandleW(platform::ole(LibraryFile(u"Varnholt").c_str())), buffer, 4096);
  const fs::path library = ToFsPath(std::u16string_view(platform::u16(buffer), length));
  return library.parent_path().parent_path() / "Resources" / "help" / "gp" / "Messages" / "varnholt_messages.xml";
}

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

// Files that load as bytes but hold no good root; each is named to sort before the catalogue and after the one
// before it, and each but the empty one carries a code of its own that must not be taken.
const struct {
  const char* file;
  std::string bytes;
} kBadFiles[] = {
    {"00_empty.xml", ""},
    {"01_blank.xml", "  \r\n\t\n"},
    {"02_declaration_only.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- 190001 -->\n"},
    {"03_truncated.xml", "<?xml version=\"1.0\"?><Messages><Message><id>190002</id><description>cut"},
    {"04_unclosed.xml", "<Messages><Message><id>190003</id><description>open</description></Message>"},
    {"05_two_roots.xml",
     "<Messages><Message><id>190004</id><description>first</description></Message></Messages><Messages/>"},
    {"06_too_deep.xml",
     "<Messages><Message><id>190005</id><description>deep</description></Message>" + Nested(100000) + "</Messages>"},
    {"07_doctype.xml",
     "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
     "<Messages><Message><id>190006</id><description>&b;</description></Message></Messages>"},
    {"08_not_utf8.xml", "<Messages><Message><id>190007</id><description>\xC3\x28</description></Message></Messages>"},
    {"09_half_utf16.xml", std::string("\xFF\xFE<\0M", 5)},
    {"10_binary.xml", std::string("\0\x01\x02\x03<Messages/>", 15)},
};

class UnreadableFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    top_ = fs::temp_directory_path() /
           ToFsPath(u"varnholt unreadable " + FromUtf8(std::to_string(::GetCurrentThreadId())));
    fs::remove_all(top_);
    const fs::path messages = top_ / "Resources" / "help" / "gp" / "Messages";
    fs::create_directories(messages);
    for (const auto& bad : kBadFiles) std::ofstream(messages / bad.file, std::ios::binary) << bad.bytes;
    std::ofstream(messages / "50_good.xml", std::ios::binary)
        << "<Messages><Message><id>190100</id><description>after the bad ones</description></Message></Messages>";
    fs::copy_file(ProductCatalogue(), messages / "90_varnholt_messages.xml");
#ifdef _WIN32
    ::_putenv_s(TALDSxS::kInstallDirVariable, ToUtf8(FromFsPath(top_)).c_str());
#else
    ::setenv(TALDSxS::kInstallDirVariable, top_.string().c_str(), 1);
#endif
  }

  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(top_, ignored);
  }

  static inline fs::path top_;
};

TEST_F(UnreadableFiles, ArePassedOverAndTheFilesAfterThemAreRead) {
  // The manager reads the catalogue when it is made; a whole read sets back the error object it found.
  PostDescription(u"the caller's own error");
  auto manager = Manager();
  ASSERT_TRUE(manager);
  ComPtr<IErrorInfo> error = ThreadError();
  ASSERT_TRUE(error);
  BString description;
  error->GetDescription(&description);
  EXPECT_EQ(description, u"the caller's own error");

  BString text;
  ASSERT_EQ(manager->GetMessageText(1005, &text), S_OK);
  EXPECT_EQ(text, u"The item asked for was not found.");
  EXPECT_EQ(CatalogText(190100), u"after the bad ones");
  for (LONG code = 190001; code <= 190007; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(manager->GetMessageText(code, &text), E_FAIL);
  }
}

TEST_F(UnreadableFiles, LoadAsBytesWhileAMissingFileFails) {
  const fs::path messages = top_ / "Resources" / "help" / "gp" / "Messages";
  for (const auto& bad : kBadFiles) {
    SCOPED_TRACE(bad.file);
    auto stream = Create<IXMLFileStream>(CLSID_XMLFileStream);
    ASSERT_EQ(stream->LoadFile(BString(std::u16string_view(FromFsPath(messages / bad.file))).get()), S_OK);
    std::string bytes(bad.bytes.size() + 1, '\0');
    ULONG read = 0;
    ASSERT_EQ(stream.Query<IStream>()->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), S_OK);
    EXPECT_EQ(bytes.substr(0, read), bad.bytes);
    // The reader is the one that refuses it.
    auto reader = Create<IXMLReader>(CLSID_XMLReader);
    ASSERT_EQ(stream.Query<IStream>()->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_TRUE(FAILED(reader->ReadFrom(stream.Query<IStream>().get())));
  }
  auto stream = Create<IXMLFileStream>(CLSID_XMLFileStream);
  EXPECT_EQ(stream->LoadFile(BString(std::u16string_view(FromFsPath(messages / "missing.xml"))).get()),
            STG_E_FILENOTFOUND);
}

}  // namespace
}  // namespace tald::test
