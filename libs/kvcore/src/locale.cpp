// Language codes, localised resource libraries and the installation directory.
#include "kvcore/locale.h"

#include <cstdlib>
#include <vector>

#include "kvcore/paths.h"

namespace tald {

namespace {

struct Language {
  LANGID id;
  const char16_t* language;
  const char16_t* country;
};

// Language identifiers (primary language in the low 10 bits, sublanguage above) and their codes.
constexpr Language kLanguages[] = {
    {0x0401, u"ar", u"SA"}, {0x0402, u"bg", u"BG"}, {0x0404, u"zh", u"TW"}, {0x0405, u"cs", u"CZ"},
    {0x0406, u"da", u"DK"}, {0x0407, u"de", u"DE"}, {0x0408, u"el", u"GR"}, {0x0409, u"en", u"US"},
    {0x040A, u"es", u"ES"}, {0x040B, u"fi", u"FI"}, {0x040C, u"fr", u"FR"}, {0x040D, u"he", u"IL"},
    {0x040E, u"hu", u"HU"}, {0x040F, u"is", u"IS"}, {0x0410, u"it", u"IT"}, {0x0411, u"ja", u"JP"},
    {0x0412, u"ko", u"KR"}, {0x0413, u"nl", u"NL"}, {0x0414, u"nb", u"NO"}, {0x0415, u"pl", u"PL"},
    {0x0416, u"pt", u"BR"}, {0x0418, u"ro", u"RO"}, {0x0419, u"ru", u"RU"}, {0x041A, u"hr", u"HR"},
    {0x041B, u"sk", u"SK"}, {0x041D, u"sv", u"SE"}, {0x041E, u"th", u"TH"}, {0x041F, u"tr", u"TR"},
    {0x0421, u"id", u"ID"}, {0x0422, u"uk", u"UA"}, {0x0423, u"be", u"BY"}, {0x0424, u"sl", u"SI"},
    {0x0425, u"et", u"EE"}, {0x0426, u"lv", u"LV"}, {0x0427, u"lt", u"LT"}, {0x0429, u"fa", u"IR"},
    {0x042A, u"vi", u"VN"}, {0x0439, u"hi", u"IN"}, {0x043E, u"ms", u"MY"}, {0x0801, u"ar", u"IQ"},
    {0x0804, u"zh", u"CN"}, {0x0807, u"de", u"CH"}, {0x0809, u"en", u"GB"}, {0x080A, u"es", u"MX"},
    {0x080C, u"fr", u"BE"}, {0x0810, u"it", u"CH"}, {0x0813, u"nl", u"BE"}, {0x0814, u"nn", u"NO"},
    {0x0816, u"pt", u"PT"}, {0x081D, u"sv", u"FI"}, {0x0C01, u"ar", u"EG"}, {0x0C04, u"zh", u"HK"},
    {0x0C07, u"de", u"AT"}, {0x0C09, u"en", u"AU"}, {0x0C0A, u"es", u"ES"}, {0x0C0C, u"fr", u"CA"},
    {0x1004, u"zh", u"SG"}, {0x1007, u"de", u"LU"}, {0x1009, u"en", u"CA"}, {0x100C, u"fr", u"CH"},
    {0x1409, u"en", u"NZ"}, {0x1809, u"en", u"IE"}, {0x1C09, u"en", u"ZA"}, {0x2C0A, u"es", u"AR"},
    {0x4009, u"en", u"IN"},
};

const Language* Exact(LANGID id) {
  for (const Language& language : kLanguages) {
    if (language.id == id) return &language;
  }
  return nullptr;
}

const Language* SamePrimary(LANGID id) {
  for (const Language& language : kLanguages) {
    if ((language.id & 0x3FF) == (id & 0x3FF)) return &language;
  }
  return nullptr;
}

String DirectoryOf(const String& file) { return FileSystemPath(file).GetPath(); }

}  // namespace

String ModuleFileName(HMODULE module) {
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 4) {
    std::vector<char16_t> buffer(capacity);
    const DWORD n = ::GetModuleFileNameW(module, platform::ole(buffer.data()), capacity);
    if (n == 0) return String();
    if (n < capacity) return String(std::u16string_view(buffer.data(), n));
  }
  return String();
}

namespace TALDLocale {

String LangIDString(LANGID language) {
  const Language* found = SamePrimary(language);
  return found ? String(found->language) : String();
}

String CountryIDString(LANGID language) {
  const Language* found = Exact(language);
  return found ? String(found->country) : String();
}

String GetUILangIDString() { return LangIDString(::GetUserDefaultUILanguage()); }
String GetUICountryIDString() { return CountryIDString(::GetUserDefaultUILanguage()); }

HMODULE LoadLocalizedRes(HMODULE module) {
  const String file = ModuleFileName(module);
  const String language = GetUILangIDString();
  if (file.IsEmpty() || language.IsEmpty()) return nullptr;
  const String directory = DirectoryOf(file);
  const String name = FileSystemPath(file).GetFile();
  const String country = GetUICountryIDString();
  std::vector<String> folders;
  if (!country.IsEmpty()) folders.push_back(language + u"-" + country.view());
  folders.push_back(language);
  for (const String& folder : folders) {
    FileSystemPath candidate(directory);
    candidate.AppendFile(folder).AppendFile(name);
    if (!candidate.Exists() || candidate.IsDirectory()) continue;
    if (HMODULE resources = ::LoadLibraryW(platform::ole(candidate.text().c_str()))) return resources;
  }
  return nullptr;
}

}  // namespace TALDLocale

namespace TALDSxS {

String GetCurrentInstallDir(HMODULE module) {
  if (const char* setting = std::getenv(kInstallDirVariable); setting && *setting) {
    String directory(FromUtf8(setting));
    directory.TrimRight(u"/\\");
    if (!directory.IsEmpty()) return directory;
  }
  return DirectoryOf(ModuleFileName(module));
}

}  // namespace TALDSxS

}  // namespace tald
