// The catalogue read from message files of all three kinds of resource root, in language order, under paths
// with non-ASCII names; hostile files; and the HRESULT code tables with texts of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kvcore/locale.h"
#include "kvcore/paths.h"
#include "manager_fixtures.h"
#include "varnholt/classes.h"

namespace tald::test {
namespace {

namespace fs = std::filesystem;

// Writes a temporary tree of message files once for the suite, points the install-directory
// variable, a registered category class and the root service's class object at its three parts,
// and checks what the message manager reads back. The tests reach the texts through the manager,
// by number, by name or by HRESULT. Files, variable and registrations have to be in place before a
// test asks for a text, so the suite's set-up makes them. Teardown drops the registrations first
// and the tree last. The manager belongs to the thread, so what one test leaves in its queue is
// there for the next.
constexpr CLSID kDirectoryClass = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00D001}"_guid;
constexpr CLSID kRootService = "{8DB82F8D-768F-4B67-939A-BF60600A317B}"_guid;

std::string Record(const std::string& id, const std::string& description) {
  return "<Message><id>" + id + "</id><description>" + description + "</description></Message>";
}

// The body goes in as UTF-8 bytes, and binary mode keeps the line ends as written. The stream is a
// temporary, so the file is closed when the statement ends. Directories that exist already are no
// error, which lets several files share one.
void WriteFile(const fs::path& file, const std::string& body) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Messages>" << body
                                        << "</Messages>\n";
}

// Language "de-AT" gives help/de-AT/gp/Messages; an empty language leaves that level out and gives
// help/gp/Messages.
fs::path MessagesUnder(const fs::path& help, const std::u16string& language) {
  fs::path directory = help;
  if (!language.empty()) directory /= ToFsPath(language);
  return directory / "gp" / "Messages";
}

// The category's object: it names one more root.
class DirectoryObject final : public Stub<IResourceDirectory> {
 public:
  explicit DirectoryObject(std::u16string directory) : directory_(std::move(directory)) {}
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Directory(BSTR* directory) override {
    return BString(std::u16string_view(directory_)).CopyTo(directory);
  }

 private:
  std::u16string directory_;
};

class RootService final : public Stub<IResourceRootService> {
 public:
  explicit RootService(std::u16string root) : root_(std::move(root)) {}
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  // A root that does not exist goes in ahead of the real one, so record 180001 can be found only
  // if a missing directory does not end the search.
  HRESULT STDMETHODCALLTYPE GetResourceRoots(IStringArray* roots) override {
    roots->Add(BString(u"/no/such/root").get());
    return roots->Add(BString(std::u16string_view(root_)).get());
  }

 private:
  std::u16string root_;
};

// A class object that makes one kind of object.
class Factory final : public Stub<IClassFactory> {
 public:
  explicit Factory(ComPtr<IUnknown> product) : product_(std::move(product)) {}
  // Nothing is made here: a call hands out the one product held, so all clients share that object.
  // Aggregation is refused because an outer object has to be known when the inner one is created,
  // and this one exists already.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return product_->QueryInterface(iid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  ComPtr<IUnknown> product_;
};

class Catalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The thread id helps to keep trees of parallel runs apart, and the letters outside ASCII put
    // the path conversions to use.
    top_ =
        fs::temp_directory_path() / ToFsPath(u"varnholt Prüfung ∆ " + FromUtf8(std::to_string(::GetCurrentThreadId())));
    // Files left by a run that ended before its teardown would be read along with the new ones.
    fs::remove_all(top_);
    const std::u16string language = TALDLocale::GetUILangIDString().str();
    const std::u16string country = TALDLocale::GetUICountryIDString().str();

    // The install root: language-and-country, language and neutral directories.
    const fs::path help = top_ / ToFsPath(u"installé") / "Resources" / "help";
    // The directories follow the UI language of the process: with "de" and "AT" there are
    // help/de-AT, help/de and help, and without a language only the last.
    if (!language.empty()) {
      if (!country.empty()) {
        WriteFile(MessagesUnder(help, language + u"-" + country) / "a.xml", Record("160001", "from the country"));
      }
      // 160001 has a different text in each directory, so the text that comes back tells which was
      // read first. 160002 is missing from the country's file, so finding it shows that the search
      // goes on past a directory that has files.
      WriteFile(MessagesUnder(help, language) / "a.xml",
                Record("160001", "from the language") + Record("160002", "only the language"));
    }
    // This file carries the edge cases, among them an id that is not a number, a record with no
    // description and 160001 twice. The records from 160230 to 160917 are what the HRESULTs in
    // TablesMapHResultsToCodes lead to, so a changed id or text here changes what that test must
    // expect.
    WriteFile(MessagesUnder(help, u"") / "a_first.xml",
              Record("160001", "neutral") + Record("160003", "first file") + Record("ABC", "named ABC") +
                  "<Message><ID>160004</ID><DESCRIPTION>capital names</DESCRIPTION></Message>" +
                  Record("-1", "the empty name") + "<Message><id>160005</id></Message>" +
                  Record("160230", "not opened") + Record("161015", "Server said:") +
                  Record("160990", "last fallback") + Record("1610001", "seven digits") + Record("160228", "shared") +
                  Record("2802", "lookup only") + Record("160917", "missing member") +
                  Record("160001", "a second definition"));
    // This name sorts after a_first.xml, and 160003 is in both files, so its text here must lose
    // to "first file".
    WriteFile(MessagesUnder(help, u"") / "b_second.xml", Record("160003", "second file"));

    // A category root, with a format directive in a text.
    const fs::path category_root = top_ / ToFsPath(u"catégorie");
    WriteFile(category_root / "Resources" / "help" / "gp" / "Messages" / "c.xml",
              Record("170001", "from the category %s%n%99999999d %1 %%"));
    // The service root: a file with a DOCTYPE is passed over, and the next one is read.
    const fs::path service_root = top_ / ToFsPath(u"службы");
    // The levels differ between the roots: the category's directory has Resources/help below it,
    // as the install root has, while the service's root has help directly below it.
    WriteFile(MessagesUnder(service_root / "help", u"") / "1.xml", Record("180001", "from the service"));
    {
      // WriteFile cannot make this one, because it opens the Messages element before the body and
      // a DOCTYPE has to stand ahead of the root element. An output stream makes no directories,
      // so this depends on 1.xml having been written beside it first.
      std::ofstream(MessagesUnder(service_root / "help", u"") / "2.xml")
          << "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
             "<Messages><Message><id>180002</id><description>&b;</description></Message></Messages>";
    }
    WriteFile(MessagesUnder(service_root / "help", u"") / "3.xml", Record("180003", "after the DOCTYPE"));

#ifdef _WIN32
    ::_putenv_s(TALDSxS::kInstallDirVariable, ToUtf8(FromFsPath(top_ / ToFsPath(u"installé"))).c_str());
#else
    ::setenv(TALDSxS::kInstallDirVariable, (top_ / ToFsPath(u"installé")).string().c_str(), 1);
#endif

    directory_factory_ = MakeStub<Factory, IUnknown>(MakeStub<DirectoryObject, IUnknown>(FromFsPath(category_root)));
    service_factory_ = MakeStub<Factory, IUnknown>(MakeStub<RootService, IUnknown>(FromFsPath(service_root)));
    // Registering a class object lets this process create the class by its CLSID with no library
    // behind it. REGCLS_MULTIPLEUSE lets one registration serve repeated creations.
    ASSERT_EQ(::CoRegisterClassObject(kDirectoryClass, directory_factory_.get(), CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &directory_cookie_),
              S_OK);
    ASSERT_EQ(::CoRegisterClassObject(kRootService, service_factory_.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                      &service_cookie_),
              S_OK);
    ASSERT_EQ(::CoCreateInstance(kStdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, iid_of<ICatRegister>,
                                 categories_.put_void()),
              S_OK);
    CATID category = CATID_ResourceDirectories;
    // Enters the class under the category of resource directories. The root service gets no such
    // entry, only its class object.
    ASSERT_EQ(categories_->RegisterClassImplCategories(kDirectoryClass, 1, &category), S_OK);
  }

  static void TearDownTestSuite() {
    CATID category = CATID_ResourceDirectories;
    // Needs categories_, so it comes before that pointer is dropped.
    categories_->UnRegisterClassImplCategories(kDirectoryClass, 1, &category);
    ::RegDeleteKeyW(HKEY_CLASSES_ROOT, platform::ole((u"CLSID\\" + GuidText(kDirectoryClass)).c_str()));
    categories_ = nullptr;
    ::CoRevokeClassObject(directory_cookie_);
    ::CoRevokeClassObject(service_cookie_);
    // Released only after both registrations are revoked.
    directory_factory_ = nullptr;
    service_factory_ = nullptr;
    std::error_code ignored;
    // The error_code overload keeps a failed delete from throwing out of the teardown.
    fs::remove_all(top_, ignored);
  }

  static inline fs::path top_;
  static inline ComPtr<IUnknown> directory_factory_, service_factory_;
  static inline ComPtr<ICatRegister> categories_;
  static inline DWORD directory_cookie_ = 0, service_cookie_ = 0;
};

TEST_F(Catalogue, ReadsEveryRootInLanguageOrder) {
  const bool has_language = !TALDLocale::GetUILangIDString().IsEmpty();
  const bool has_country = !TALDLocale::GetUICountryIDString().IsEmpty();
  EXPECT_EQ(CatalogText(160001), has_country ? u"from the country" : has_language ? u"from the language" : u"neutral");
  if (has_language) {
    EXPECT_EQ(CatalogText(160002), u"only the language");
  }
  EXPECT_EQ(CatalogText(160003), u"first file");  // the file read first wins
  EXPECT_EQ(CatalogText(160004), u"capital names");
  EXPECT_EQ(CatalogText(160005), u"");  // no description, no record
  EXPECT_EQ(CatalogText(170001), u"from the category %s%n%99999999d %1 %%");
  EXPECT_EQ(CatalogText(180001), u"from the service");
  // Nothing of the file with a DOCTYPE, all of the one after it.
  EXPECT_EQ(CatalogText(180002), u"");
  EXPECT_EQ(CatalogText(180003), u"after the DOCTYPE");

  auto impl = ManagerImpl();
  BString text;
  ASSERT_EQ(impl->GetNamedMessageText(BString(u"ABC").get(), &text), S_OK);
  EXPECT_EQ(text, u"named ABC");
  ASSERT_EQ(impl->GetNamedMessageText(BString(u"").get(), &text), S_OK);
  EXPECT_EQ(text, u"the empty name");
  // Names match by exact case: the record is ABC, so abc fails.
  EXPECT_EQ(impl->GetNamedMessageText(BString(u"abc").get(), &text), E_FAIL);
  // The name is not a number, so the formatted text shows 999997 where the code would stand.
  ASSERT_EQ(impl->GetFormattedNamedMessage(100, BString(u"ABC").get(), &text), S_OK);
  EXPECT_EQ(text, u"ERROR 999997: named ABC");
}

TEST_F(Catalogue, HostileTextsFormatAsTheirTypesAllow) {
  BString text;
  auto message = Create<IGPMessage2>(CLSID_GPMessage);
  ASSERT_EQ(message->SetCatalogMessage1(100, 170001, BString(u"arg").get()), S_OK);
  message.Query<IGPMessage>()->get_Description(&text);
  // %s takes the argument, %n writes nothing, a missing number formats as nothing, width is bounded.
  EXPECT_EQ(text.view().substr(0, 35), u"ERROR 170001: from the category arg");
  // A width of 99999999 taken at its word would pad the text to about a hundred million
  // characters.
  EXPECT_LT(text.size(), 1000u);
  // The catalogue has this code, so it is type 0 that is refused; in the next call the type is
  // good and the code is unknown.
  EXPECT_EQ(message->SetCatalogMessage(0, 170001), E_FAIL);
  EXPECT_EQ(message->SetCatalogMessage(100, 424242), E_FAIL);
}

TEST_F(Catalogue, TablesMapHResultsToCodes) {
  auto impl = ManagerImpl();
  BString text;
  ASSERT_EQ(impl->GetHResultMessageText(static_cast<HRESULT>(0x80040220), &text), S_OK);
  EXPECT_EQ(text, u"not opened");  // the lookup table's 160230, where reporting says 160227
  ASSERT_EQ(impl->GetHResultMessageText(static_cast<HRESULT>(0x80041120), &text), S_OK);
  EXPECT_EQ(text, u"lookup only");
  // Finding no text is not a failure: the call gives S_OK with a null string, so a caller has to
  // test the string. 0x80043744 yields a message when it is reported, further down, but nothing
  // here.
  for (HRESULT missing : {S_OK, static_cast<HRESULT>(0x80043744), static_cast<HRESULT>(0x80045101)}) {
    ASSERT_EQ(impl->GetHResultMessageText(missing, &text), S_OK);
    EXPECT_EQ(text.get(), nullptr);
  }
  auto manager = Manager();
  // Reporting turns this same HRESULT into 160990 below, so queueing covers fewer HRESULTs than
  // reporting does.
  EXPECT_EQ(manager->QueueHResultMessage(100, static_cast<HRESULT>(0x80045124)), E_FAIL);
  ASSERT_EQ(manager->QueueHResultMessage(100, static_cast<HRESULT>(0x8004326B)), S_OK);
  ComPtr<IGPMessages> queued;
  impl->GetQueuedMessages(queued.put());
  EXPECT_EQ(Listed(queued.get()), (std::vector<Parts>{{100, 160917, u"ERROR 160917: missing member"}}));
  // The queue outlives this test, so it is emptied before the reports below.
  impl->ClearQueue();

  const auto report = [&](uint32_t hr) {
    auto list = List();
    manager->ReportHResult(static_cast<HRESULT>(hr), list.get(), VARIANT_FALSE);
    ::SetErrorInfo(0, nullptr);
    return Listed(list.get());
  };
  EXPECT_EQ(report(0x80045124), (std::vector<Parts>{{100, 160990, u"ERROR 160990: last fallback"}}));
  EXPECT_EQ(report(0x80042310), (std::vector<Parts>{{100, 1610001, u"ERROR 1610001: seven digits"}}));
  EXPECT_EQ(report(0x8004151C), (std::vector<Parts>{{100, 160228, u"ERROR 160228: shared"}}));
  // Two HRESULTs may lead to one code: this one and 0x8004151C both give 160228.
  EXPECT_EQ(report(0x80040205), (std::vector<Parts>{{100, 160228, u"ERROR 160228: shared"}}));
  // Lookup only, so reporting finds no row and says so generically (the catalogue here has no text for it).
  EXPECT_TRUE(report(0x80041120).empty());
  EXPECT_TRUE(report(0x80045125).empty());

  // The row with detail takes the bracketed part of the error text that starts with its own text.
  PostErrorTexts({u"unrelated [not this]", u"SERVER SAID: failed [line one\nline two]"});
  auto list = List();
  manager->ReportHResult(static_cast<HRESULT>(0x80043744), list.get(), VARIANT_FALSE);
  ::SetErrorInfo(0, nullptr);
  ASSERT_FALSE(Listed(list.get()).empty());
  // The first posted text has brackets too but does not start with "Server said:", so it is passed
  // over. The second matches although its case differs; its "failed" is dropped, the bracketed
  // part is kept with its brackets, and the line break inside goes without a space, which gives
  // "line oneline two".
  EXPECT_EQ(Listed(list.get()).front(), (Parts{100, 161015, u"ERROR 161015: Server said: [line oneline two]"}));
}

}  // namespace
}  // namespace tald::test
