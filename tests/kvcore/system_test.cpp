// Creation by class identifier, categories, paths, locale and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "com_client.h"
#include "fixtures.h"
#include "kvcore/create.h"
#include "kvcore/locale.h"
#include "kvcore/lock.h"
#include "kvcore/paths.h"
#include "varnholt/classes.h"

namespace tald::test {
namespace {

// Passes no outer object, so nothing is aggregated, and asks for IUnknown, which every COM object
// must answer. A failure seen through this helper therefore comes from finding or creating the
// class and not from a missing interface.
HRESULT CreateUnknown(REFCLSID clsid, ComPtr<IUnknown>& out) {
  return KvCreateInstance(clsid, nullptr, 23, iid_of<IUnknown>, out.put_void());
}

// Each test starts with the module registered and no factory kept, and ends with the registration
// removed and the module free to unload. The tests check whether the module is loaded, so a
// factory or library hold left by one would change the result of the next.
class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    // A factory kept by an earlier test would let creation succeed without reading the
    // registration made below.
    KvFlushClassCache();
    Library module(u"Varnholt");
    ASSERT_EQ(module.Call("taldDllRegisterServer"), S_OK);
  }
  void TearDown() override {
    // The flush comes before CoFreeUnusedLibrariesEx because a kept factory holds the module, and
    // COM can't unload a module that is still in use.
    KvFlushClassCache();
    {
      // The inner block ends the Library's own hold before COM is asked to free unused libraries.
      Library module(u"Varnholt");
      module.Call("taldDllUnregisterServer");
    }
    ::CoFreeUnusedLibrariesEx(0, 0);
  }
};

// The module's factory is kept with a hold on the module: creation no longer reads the registry,
// the module cannot go while the factory is kept, and goes once the thread lets it go.
TEST_F(Creation, KeepsALibrarysFactoryUntilFlushed) {
  ComPtr<IUnknown> object;
  ASSERT_EQ(CreateUnknown(CLSID_DataElementHelper, object), S_OK);
  // With the object gone, the kept factory is the only thing left that can hold the module.
  object = nullptr;
  {
    Library module(u"Varnholt");
    ASSERT_EQ(module.Call("taldDllUnregisterServer"), S_OK);
  }
  // Both calls ask for the same class after it was unregistered: plain COM creation fails, while
  // KvCreateInstance succeeds from the kept factory. The pair shows that the success doesn't come
  // from a registration left behind.
  EXPECT_FALSE(Create<IUnknown>(CLSID_DataElementHelper)) << "unregistered for COM";
  EXPECT_EQ(CreateUnknown(CLSID_DataElementHelper, object), S_OK) << "but kept here";
  object = nullptr;

  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_TRUE(IsLoaded(u"Varnholt")) << "a kept factory never dangles";
  // Same free call as before, but now after a flush: the module goes, and the creation below has
  // to look the class up again and finds it unregistered.
  KvFlushClassCache();
  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_FALSE(IsLoaded(u"Varnholt"));
  EXPECT_EQ(CreateUnknown(CLSID_DataElementHelper, object), REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(object);
}

TEST_F(Creation, NeverKeepsAClassRegisteredAtRunTime) {
  {
    // A class object registered at run time can be revoked whenever its owner likes, so a kept
    // copy would outlive the revocation. The test creates through such registrations, ends them,
    // and checks that creation notices at once.
    TestNodeClass substitute;  // stands in for the module's class, and for one of its own
    DWORD cookie = 0;
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(
        ::CoGetClassObject(CLSID_TestNode, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>, factory.put_void()),
        S_OK);
    // The test class's factory is registered a second time, under the identifier of a class the
    // module also serves. Both identifiers now make test nodes, and the run-time registration wins
    // over the module's registry entry.
    ASSERT_EQ(::CoRegisterClassObject(CLSID_DataElementHelper, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                      &cookie),
              S_OK);
    // CLSID_TestNode is asked for twice with another class in between, so its second creation
    // would show a factory wrongly kept from the first.
    for (const CLSID& clsid : {CLSID_TestNode, CLSID_DataElementHelper, CLSID_TestNode}) {
      ComPtr<IUnknown> object;
      ASSERT_EQ(CreateUnknown(clsid, object), S_OK);
      CLSID made{};
      ASSERT_TRUE(QueryOf<IPersistStream>(object.get()));
      // The object reports its own class, CLSID_TestNode even when it was created as
      // CLSID_DataElementHelper. That tells the substitute apart from the module's real object.
      QueryOf<IPersistStream>(object.get())->GetClassID(&made);
      EXPECT_TRUE(SameGuid(made, CLSID_TestNode));
    }
    ::CoRevokeClassObject(cookie);
  }
  ComPtr<IUnknown> object;
  // Both run-time registrations have ended with the block. One class now has no source at all, the
  // other falls back to the module, whose object doesn't offer IPersistStream.
  EXPECT_EQ(CreateUnknown(CLSID_TestNode, object), REGDB_E_CLASSNOTREG) << "revoked";
  EXPECT_FALSE(object);
  ASSERT_EQ(CreateUnknown(CLSID_DataElementHelper, object), S_OK);
  EXPECT_FALSE(QueryOf<IPersistStream>(object.get())) << "the module's own class again";
}

TEST_F(Creation, AnEndedThreadsFactoriesGoAtTheNextFlush) {
  // Starts as a failure so that a worker that never reaches the creation can't pass.
  HRESULT made = E_FAIL;
  std::thread worker([&made] {
    // COM must be entered on the worker before it creates anything. Locals are destroyed in
    // reverse order, so the object is released before the apartment is left.
    Apartment apartment;
    ComPtr<IUnknown> object;
    made = CreateUnknown(CLSID_DataElementHelper, object);
  });
  worker.join();
  EXPECT_EQ(made, S_OK);
  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_TRUE(IsLoaded(u"Varnholt")) << "the ended thread's factory holds its library";
  // The flush runs on the main thread, yet it must also release what the ended worker had kept.
  KvFlushClassCache();
  ::CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_FALSE(IsLoaded(u"Varnholt"));
}

TEST_F(Creation, AFailureLeavesNoObject) {
  // A non-null marker shows that the failing call itself clears the out pointer; starting from
  // null would prove nothing.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(KvCreateInstance(CLSID_DataElementHelper, nullptr, 23, iid_of<IStream>, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  TestStream outer;
  out = reinterpret_cast<void*>(1);
  // The class refuses an outer object, and that answer comes ahead of the missing IStream
  // interface, which gave E_NOINTERFACE above.
  EXPECT_EQ(KvCreateInstance(CLSID_DataElementHelper, &outer, 23, iid_of<IStream>, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(KvCreateInstance(CLSID_DataElementHelper, nullptr, 23, iid_of<IUnknown>, nullptr), E_POINTER);
}

TEST(CategoryMgr, CreatesTheClassesOfACategoryAndSkipsTheOthers) {
  const CATID category = "{CA48B0D4-A86C-4CCB-8E9F-E07C1D7268D2}"_guid;
  // This identifier joins the category without any class behind it, so creating it fails. The
  // enumeration must pass over it and still deliver the other class.
  const CLSID missing = "{CA48B0D4-A86C-4CCB-8E9F-E07C1D7268D3}"_guid;
  // Has to live through the enumeration, since it provides the class object for CLSID_TestNode.
  TestNodeClass node_class;
  ComPtr<ICatRegister> registrar;
  ASSERT_EQ(KvCreateInstance(kStdComponentCategoriesMgr, registrar), S_OK);
  CATEGORYINFO info{};
  info.catid = category;
  info.lcid = 0x409;
  registrar->RegisterCategories(1, &info);
  CATID categories[] = {category};
  ASSERT_EQ(registrar->RegisterClassImplCategories(CLSID_TestNode, 1, categories), S_OK);
  ASSERT_EQ(registrar->RegisterClassImplCategories(missing, 1, categories), S_OK);

  CategoryMgr classes(category);
  int made = 0;
  // The object is released at the end of each round, before its pointer is handed out again for
  // the next one. A result of zero ends the walk.
  for (ComPtr<IPersistStream> object; classes.CreateNext(iid_of<IPersistStream>, object.put_void()); object = nullptr) {
    ASSERT_TRUE(object);
    ++made;
  }
  EXPECT_EQ(made, 1);
  // Asking again after the end must keep answering zero and not start over.
  ComPtr<IPersistStream> after;
  EXPECT_EQ(classes.CreateNext(iid_of<IPersistStream>, after.put_void()), 0);

  registrar->UnRegisterClassImplCategories(CLSID_TestNode, 1, categories);
  registrar->UnRegisterClassImplCategories(missing, 1, categories);
  registrar->UnRegisterCategories(1, categories);
  // Joining a category writes under the class's CLSID key. RegDeleteKeyW removes only a key
  // without subkeys, so the category entries are unregistered first.
  for (const CLSID& clsid : {CLSID_TestNode, missing}) {
    ::RegDeleteKeyW(HKEY_CLASSES_ROOT, platform::ole((u"CLSID\\" + GuidText(clsid)).c_str()));
  }
}

TEST(ClassIdentifierTexts, ParseWithOrWithoutBraces) {
  const CLSID expected = "{8BD3B941-3BFA-489E-AB8D-D8CEDC3030BF}"_guid;
  for (const char16_t* text : {u"{8BD3B941-3BFA-489E-AB8D-D8CEDC3030BF}", u"8bd3b941-3bfa-489e-ab8d-d8cedc3030bf"}) {
    CLSID parsed{};
    EXPECT_EQ(TALD_CLSIDFromString(text, &parsed), S_OK);
    EXPECT_TRUE(SameGuid(parsed, expected));
  }
  // The malformed texts include one that is a digit short, one with a plus for a hyphen and one
  // with G as a hex digit. The last has the form of a program identifier, but none is registered
  // under it.
  for (const char16_t* text : {u"", u"{8BD3B941-3BFA-489E-AB8D-D8CEDC3030B}", u"{8BD3B941+3BFA-489E-AB8D-D8CEDC3030BF}",
                               u"{8BD3B941-3BFA-489E-AB8D-D8CEDC3030BG}", u"No.Such.ProgID"}) {
    // Starts from a valid identifier so that the check below proves a failed parse clears the
    // result.
    CLSID parsed = expected;
    EXPECT_EQ(TALD_CLSIDFromString(text, &parsed), CO_E_CLASSSTRING);
    EXPECT_TRUE(SameGuid(parsed, CLSID{}));
  }
}

// The sink is a plain function without state, so the line goes to a global. It is stored as a
// string because the view it arrives in may end with the call.
std::u16string g_logged;
void Capture(std::u16string_view line) { g_logged = line; }

TEST(Log, ReportsIdsTooWideForThirtyTwoBits) {
  KvSetLogSink(&Capture);
  // 1 << 33 is 8589934592, which doesn't fit in 32 bits; the logged line must show it whole, where
  // a truncated value would read 0.
  LogOIDConversionError(int64_t{1} << 33);
  KvSetLogSink(nullptr);
  EXPECT_NE(g_logged.find(u"8589934592"), std::u16string::npos);
}

TEST(Paths, NameTheirParts) {
  FileSystemPath path(u"C:\\data\\roads");
  path.AppendFile(u"streets.gdb");
  EXPECT_EQ(path.GetFile(), u"streets.gdb");
  EXPECT_EQ(path.GetExtension(), u"gdb");
  // GetPath drops the last part, leaving C:\data\roads, whose own last part is then roads.
  EXPECT_EQ(FileSystemPath(path.GetPath()).GetFile(), u"roads");
  EXPECT_EQ(FileSystemPath(u"/a/b/").GetFile(), u"b");
  // The parent of a top-level entry keeps its slash, because the slash is the root itself.
  EXPECT_EQ(FileSystemPath(u"/a").GetPath(), u"/");
  EXPECT_EQ(FileSystemPath(u"name").GetPath(), u"");
  // Both sides bring a separator, and the joined path keeps just one.
  EXPECT_EQ(FileSystemPath(u"dir/").AppendFile(u"/file").text(), u"dir/file");
}

TEST(Paths, PatternsMatchIgnoringCase) {
  struct Case {
    std::u16string_view name;
    std::u16string_view pattern;
    bool matches;
  };
  // A pattern has to cover the whole name, so *.xml rejects a.xml.bak. A question mark takes
  // exactly one character, while a star may take none: *a*a*a* fits aaa with four empty stars but
  // needs three letters, so aa fails. Case is ignored beyond ASCII too.
  const Case cases[] = {
      {u"Messages.XML", u"*.xml", true},
      {u"a.xml.bak", u"*.xml", false},
      {u"abc", u"a?c", true},
      {u"ac", u"a?c", false},
      {u"\u00C4rger.txt", u"\u00E4*", true},
      {u"", u"*", true},
      {u"aaa", u"*a*a*a*", true},
      {u"aa", u"*a*a*a*", false},
      {u"x", u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << ToUtf8(c.name);
}

TEST(DirectoryCursor, WalksTheMatchingFilesInOrder) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kvcore_cursor_test";
  // Clears what an interrupted earlier run may have left, which would add names to the list.
  std::filesystem::remove_all(root);
  // A directory whose name fits the pattern, to show that the cursor returns directories as well
  // as files.
  std::filesystem::create_directories(root / "sub.xml");
  for (const char* name : {"b.xml", "A.XML", "c.txt"}) std::ofstream(root / name) << "x";
  const std::u16string directory = root.u16string();

  DirectoryCursor cursor(directory, u"*.xml");
  EXPECT_EQ(cursor.GetPathName(), u"") << "before the first Next";
  std::vector<std::u16string> names;
  while (cursor.Next()) {
    names.push_back(cursor.GetFileName().str());
    // The expected directory is built by appending a file and taking its parent again, so both
    // sides have their separators written the same way.
    EXPECT_EQ(FileSystemPath(cursor.GetPathName()).GetPath(),
              FileSystemPath(FileSystemPath(directory).AppendFile(u"x")).GetPath());
  }
  EXPECT_EQ(names, (std::vector<std::u16string>{u"A.XML", u"b.xml", u"sub.xml"}));
  EXPECT_FALSE(cursor.Next());
  EXPECT_EQ(cursor.GetPathName(), u"");

  FileSystemPath file(directory);
  file.AppendFile(u"c.txt");
  EXPECT_TRUE(FileExists(file.text()));
  EXPECT_TRUE(file.Exists());
  EXPECT_FALSE(file.IsDirectory());
  EXPECT_TRUE(FileSystemPath(directory).IsDirectory());
  EXPECT_FALSE(FileExists(directory + u"/none"));

  // A directory that doesn't exist behaves like an empty one: the first Next simply returns false.
  DirectoryCursor missing(directory + u"/none", u"*");
  EXPECT_FALSE(missing.Next());
  std::filesystem::remove_all(root);
}

TEST(Locale, NamesLanguagesAndFindsNoMissingResources) {
  // A language identifier holds the language in its low ten bits and the country variant above
  // them. 0x0407 and 0x0C07 share language 7, German, but 0x0407 >> 10 is 1, Germany, and 0x0C07
  // >> 10 is 3, Austria.
  EXPECT_EQ(TALDLocale::LangIDString(0x0407), u"de");
  EXPECT_EQ(TALDLocale::CountryIDString(0x0407), u"DE");
  EXPECT_EQ(TALDLocale::LangIDString(0x0C07), u"de");
  EXPECT_EQ(TALDLocale::CountryIDString(0x0C07), u"AT");
  EXPECT_EQ(TALDLocale::LangIDString(0x0009), u"en") << "a language without a country";
  EXPECT_EQ(TALDLocale::CountryIDString(0x0009), u"");
  EXPECT_EQ(TALDLocale::LangIDString(0x03FF), u"");
  // The user's language differs between machines, so the expected text is computed from the
  // system's answer.
  EXPECT_EQ(TALDLocale::GetUILangIDString(), TALDLocale::LangIDString(::GetUserDefaultUILanguage()));
  EXPECT_EQ(TALDLocale::LoadLocalizedRes(nullptr), nullptr) << "no resource folder beside the tests";

  const String here = TALDSxS::GetCurrentInstallDir();
  EXPECT_FALSE(here.IsEmpty());
  EXPECT_TRUE(FileSystemPath(here).IsDirectory());
}

TEST(Locks, AreRecursive) {
  KvCriticalSection section;
  {
    KvAutoLock outer(section);
    KvAutoLock inner(section);
    // The third hold by the same thread. Unlike the two guards it has no destructor to release it,
    // so it needs its own Unlock.
    EXPECT_TRUE(section.TryLock());
    section.Unlock();
  }
  bool taken = false;
  // The check needs another thread: the lock is recursive, so this thread would get in even if a
  // hold had been left over. Joining before the result is read makes the shared flag free of
  // races.
  std::thread([&] {
    taken = section.TryLock();
    if (taken) section.Unlock();
  }).join();
  EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace tald::test
