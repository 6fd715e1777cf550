/*
 * Finds the XML message files under the resource roots and feeds their records into a catalogue.
 * LoadMessageCatalog asks the process-wide ResourceRoots for the directories, lists the files in
 * them, and opens each through a stream that ReadMessageFile parses. The roots are gathered on the
 * first request and each relative directory is resolved once, all under one lock. A record goes
 * into the catalogue by number or by name, depending on what its id element holds.
 */
#include "messages/message_catalog.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "frame/barrier.h"
#include "frame/module.h"
#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/locale.h"
#include "kvcore/paths.h"
#include "sornlib/services.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"
#include "varnholt/xml.h"

namespace tald {

namespace {

constexpr GUID kResourceRootService = "{8DB82F8D-768F-4B67-939A-BF60600A317B}"_guid;

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// A directory with "Resources" appended when that is a directory, else the directory itself.
String ResourcesOf(const String& directory) {
  FileSystemPath resources(directory);
  resources.AppendFile(u"Resources");
  return resources.IsDirectory() ? resources.text() : directory;
}

// What the product's set-up names; empty when nothing does.
String ConfiguredInstallDirectory() {
  // The variable only decides whether a configured directory is asked for; the path itself comes
  // from GetCurrentInstallDir. A variable that is set but empty counts as unset.
  const char* setting = std::getenv(TALDSxS::kInstallDirVariable);
  return setting && *setting ? TALDSxS::GetCurrentInstallDir(ModuleInstance()) : String();
}

// The library sits in the install directory's bin (or lib) directory: one separator and three letters are
// dropped. A directory that doesn't end so is taken as it is, so no path is cut short of its root.
String DirectoryAboveModule() {
  const String file = ModuleFileName(ModuleInstance());
  if (file.IsEmpty()) return String();
  String directory = FileSystemPath(file).GetPath();
  const int32_t length = directory.Length();
  // Any three-letter last part is dropped, not just bin or lib: "/opt/app/bin" has length 12 and a
  // separator at index 8, so its first 8 characters, "/opt/app", remain. "/bin" has length 4 and
  // is kept, as is "/opt/app/lib64". The length test comes first because it keeps both indexes in
  // range.
  if (length > 4 && IsSeparator(directory[length - 4]) && !IsSeparator(directory[length - 5])) {
    return directory.Left(length - 4);
  }
  return directory;
}

// One object serves the whole process. Its public methods return copies, so callers hold nothing
// that the lock guards.
class ResourceRoots {
 public:
  static ResourceRoots& Process() {
    static ResourceRoots roots;
    return roots;
  }

  String InstallDirectory() {
    std::lock_guard guard(lock_);
    if (install_.IsEmpty()) {
      install_ = ConfiguredInstallDirectory();
      if (install_.IsEmpty()) install_ = DirectoryAboveModule();
    }
    return install_;
  }

  std::vector<String> Directories(std::u16string_view relative) {
    std::lock_guard guard(lock_);
    if (!built_) {
      // A root object that asks for messages while the list is built sees no directories rather than waiting
      // for itself.
      if (building_) return {};
      building_ = true;
      BuildRoots();
      building_ = false;
      built_ = true;
    }
    // Relative names that differ only in letter case share one entry.
    for (const auto& [resolved, directories] : resolved_) {
      if (CompareNoCase(resolved.view(), relative) == 0) return directories;
    }
    std::vector<String> directories;
    for (const String& root : roots_) AddLocaleHelpDirectories(root, relative, directories);
    // An empty result is remembered too, so a directory created later is not noticed by this
    // process.
    resolved_.emplace_back(String(relative), directories);
    return directories;
  }

 private:
  void BuildRoots() {
    // The install directory comes first, so its files are read before those of the other roots.
    roots_.push_back(ResourcesOf(InstallDirectory()));
    CategoryMgr category(CATID_ResourceDirectories);
    for (;;) {
      ComPtr<IResourceDirectory> object;
      if (!category.CreateNext(iid_of<IResourceDirectory>, object.put_void())) break;
      BString directory;
      // An object that is missing or can't name its directory is passed over; only CreateNext ends
      // the loop.
      if (!object || FAILED(object->get_Directory(&directory))) continue;
      const String text(directory.view());
      const String root = ResourcesOf(text);
      if (FileSystemPath(root).IsDirectory()) roots_.push_back(root);
    }
    for (String& root : ServiceRoots()) roots_.push_back(std::move(root));
  }

  // The service is optional: without it, or when the list can't be created or filled, there are
  // simply no such roots. The list is made here and handed to the service to fill.
  static std::vector<String> ServiceRoots() {
    std::vector<String> roots;
    const ComPtr<IResourceRootService> service = SornCore::FindService<IResourceRootService>(kResourceRootService);
    if (!service) return roots;
    ComPtr<IUnknown> created;
    if (FAILED(KvCreateInstance(CLSID_StringList, created))) return roots;
    const ComPtr<IStringArray> list = created.Query<IStringArray>();
    if (!list || FAILED(service->GetResourceRoots(list.get()))) return roots;
    LONG count = 0;
    list->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      BString text;
      if (SUCCEEDED(list->get_Element(i, &text))) roots.emplace_back(text.view());
    }
    return roots;
  }

  static void AddIfDirectory(FileSystemPath candidate, std::u16string_view relative, std::vector<String>& out) {
    // The language directory itself is tested first, so the relative part is only tried below one
    // that exists. The candidate is taken by value because it is extended here.
    if (!candidate.IsDirectory()) return;
    if (!relative.empty()) candidate.AppendFile(relative);
    if (candidate.IsDirectory()) out.push_back(candidate.text());
  }

  static void AddLocaleHelpDirectories(const String& root, std::u16string_view relative, std::vector<String>& out) {
    if (root.IsEmpty() || !FileSystemPath(root).Exists()) return;
    // Roots from the service enter the list as they were given, so their Resources directory is
    // looked for here. The other roots have been through this step once already.
    FileSystemPath help(ResourcesOf(root));
    help.AppendFile(u"help");
    if (!help.IsDirectory()) return;
    const String language = TALDLocale::GetUILangIDString();
    const String country = TALDLocale::GetUICountryIDString();
    // The most specific directory comes first: with "en" and "US" the order is en-US, en, then
    // help itself. A country without a language is ignored.
    if (!language.IsEmpty()) {
      if (!country.IsEmpty()) {
        AddIfDirectory(FileSystemPath(help).AppendFile(language + u"-" + country.view()), relative, out);
      }
      AddIfDirectory(FileSystemPath(help).AppendFile(language), relative, out);
    }
    FileSystemPath neutral(help);
    if (!relative.empty()) neutral.AppendFile(relative);
    if (neutral.IsDirectory()) out.push_back(neutral.text());
  }

  // Recursive because Directories holds it while BuildRoots calls InstallDirectory, which locks it
  // again, and because a root object may call back in on the same thread.
  std::recursive_mutex lock_;
  bool built_ = false;
  bool building_ = false;
  String install_;
  std::vector<String> roots_;
  std::vector<std::pair<String, std::vector<String>>> resolved_;
};

}  // namespace

String InstallDirectory() { return ResourceRoots::Process().InstallDirectory(); }

std::vector<String> FindResourceDirectories(std::u16string_view relative) {
  return ResourceRoots::Process().Directories(relative);
}

String MessageDirectory() { return FileSystemPath(u"gp").AppendFile(u"Messages").text(); }

namespace {

// Marks a record without a numeric id, so a file can't use -1 as a message number.
constexpr LONG kNoId = -1;

bool Yes(VARIANT_BOOL value) { return value != VARIANT_FALSE; }

struct Record {
  LONG id = kNoId;
  BString name;
  BString description;
};

// The reader stands on a record; its "id" and "description" children, names in any letter case, give it.
Record ReadRecord(IXMLReader* reader) {
  Record record;
  VARIANT_BOOL has_children = VARIANT_FALSE;
  // A record that can't be opened comes back without a description, and ReadRecords drops it for
  // that.
  if (FAILED(reader->OpenElement())) return record;
  if (SUCCEEDED(reader->HasChildElements(&has_children)) && Yes(has_children)) {
    for (;;) {
      BString name;
      reader->get_ElementName(&name);
      if (CompareNoCase(name.view(), u"id") == 0) {
        LONG id = kNoId;
        // An id that doesn't read as an integer is taken as the record's name instead.
        if (SUCCEEDED(reader->ReadInteger(&id))) {
          record.id = id;
        } else {
          // Clears a number from an earlier id element, so the last id in the record decides.
          record.id = kNoId;
          reader->get_ElementText(&record.name);
        }
      } else if (CompareNoCase(name.view(), u"description") == 0) {
        reader->get_ElementText(&record.description);
      }
      VARIANT_BOOL last = VARIANT_TRUE;
      if (FAILED(reader->IsLastElement(&last)) || Yes(last) || FAILED(reader->NextElement())) break;
    }
  }
  // Balances OpenElement, so that the caller's step to the next element is made among the records
  // and not among their children.
  reader->CloseElement();
  return record;
}

void ReadRecords(IXMLReader* reader, MessageCatalog& catalog) {
  VARIANT_BOOL has_children = VARIANT_FALSE;
  if (FAILED(reader->HasChildElements(&has_children)) || !Yes(has_children)) return;
  for (;;) {
    Record record = ReadRecord(reader);
    if (!record.description.empty()) {
      if (record.id != kNoId) {
        catalog.AddNumeric(record.id, String(record.description.view()));
      } else {
        catalog.AddNamed(String(record.name.view()), String(record.description.view()));
      }
    }
    VARIANT_BOOL last = VARIANT_TRUE;
    if (FAILED(reader->IsLastElement(&last)) || Yes(last) || FAILED(reader->NextElement())) return;
  }
}

template <class I>
ComPtr<I> CreateHostObject(const CLSID& clsid) {
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(clsid, created))) return nullptr;
  return created.Query<I>();
}

}  // namespace

HRESULT LoadMessageCatalog(MessageCatalog& catalog) {
  std::vector<String> files;
  for (const String& directory : FindResourceDirectories(MessageDirectory().view())) {
    // Only files directly in the directory are taken; subdirectories are not searched.
    DirectoryCursor cursor(directory.view(), u"*.xml");
    while (cursor.Next()) {
      if (!cursor.IsDirectory()) files.push_back(cursor.GetPathName());
    }
  }
  for (const String& file : files) {
    // Each file gets a stream object of its own, used through two interfaces: one loads the file,
    // the other is what the reader reads from.
    const ComPtr<IXMLFileStream> stream = CreateHostObject<IXMLFileStream>(CLSID_XMLFileStream);
    const ComPtr<IStream> bytes = stream.Query<IStream>();
    if (!stream || !bytes) return E_FAIL;
    BString path(file.view());
    RETURN_IF_FAILED(stream->LoadFile(path.get()));
    RETURN_IF_FAILED(ReadMessageFile(bytes.get(), catalog));
  }
  return S_OK;
}

HRESULT ReadMessageFile(IStream* file, MessageCatalog& catalog) {
  const ComPtr<IXMLReader> reader = CreateHostObject<IXMLReader>(CLSID_XMLReader);
  if (!reader) return E_FAIL;
  // S_FALSE is no failure to LoadMessageCatalog, so a file that can't be parsed is passed over and
  // the next one is read. A missing reader class, in contrast, ends the whole load.
  if (FAILED(reader->ReadFrom(file)) || FAILED(reader->OpenElement())) return S_FALSE;
  ReadRecords(reader.get(), catalog);
  reader->CloseElement();
  return S_OK;
}

}  // namespace tald
