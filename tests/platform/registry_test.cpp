// The registry functions, ProgIDs and identifiers as text. Every key lives under
// a "VarnholtTest" key of its own and is removed at the end.
#include <gtest/gtest.h>

#include <vector>

#include "com_client.h"
#include "platform_support.h"

namespace tald::test {
namespace {

using platform::ole;
using platform::u16;

constexpr CLSID kThing = "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A002}"_guid;

// An open key, closed at the end of its scope.
struct OpenKey {
  // Null means nothing was opened, and the destructor then closes nothing. Tests pass the address
  // of this member straight to the open and create calls.
  HKEY key = nullptr;
  ~OpenKey() {
    if (key) ::RegCloseKey(key);
  }
};

// A null name sets the key's default value. The size is in bytes and includes the terminator, so
// "value" takes (5 + 1) * 2 = 12. The copy supplies that terminator, which a string_view need not
// have.
LSTATUS SetText(HKEY key, const char16_t* name, std::u16string_view text) {
  const std::u16string value(text);
  return ::RegSetValueExW(key, name ? ole(name) : nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
}

// Removes the subkeys depth first, because RegDeleteKeyW refuses a key that still has any. A
// missing key ends the call quietly, so it also serves tests that created nothing. The inner scope
// closes the handle before the key itself is deleted.
void DeleteTree(HKEY root, const std::u16string& path) {
  {
    OpenKey key;
    if (::RegOpenKeyExW(root, ole(path.c_str()), 0, KEY_ALL_ACCESS, &key.key) != ERROR_SUCCESS) return;
    for (;;) {
      OLECHAR name[MAX_PATH + 1];
      // Reset on each pass, since the call replaces the capacity with the length of the name.
      DWORD length = MAX_PATH + 1;
      // The index stays 0: once the first subkey is deleted, the next one takes its place.
      if (::RegEnumKeyExW(key.key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      DeleteTree(key.key, std::u16string(u16(name), length));
    }
  }
  ::RegDeleteKeyW(root, ole(path.c_str()));
}

// The test's own key: below the classes root itself, below "Software" elsewhere.
std::u16string Base(HKEY root) { return root == HKEY_CLASSES_ROOT ? u"VarnholtTest" : u"Software\\VarnholtTest"; }

// The parameter is the root key, so each TEST_P below runs once per root listed at the
// instantiation.
class RegistryTest : public ::testing::TestWithParam<HKEY> {
 protected:
  // Runs after failed assertions too, so keys left by one test do not turn up in the next.
  void TearDown() override { DeleteTree(GetParam(), Base(GetParam())); }
  // The argument is appended as it stands, so it has to be empty or begin with a backslash.
  std::u16string Path(const char16_t* below) const { return Base(GetParam()) + below; }
};

TEST_P(RegistryTest, KeysNestAndCompareWithoutCase) {
  HKEY root = GetParam();
  OpenKey created;
  DWORD disposition = 0;
  // Creates the missing parent keys along the path as well, here Outer before Inner.
  ASSERT_EQ(::RegCreateKeyExW(root, ole(Path(u"\\Outer\\Inner").c_str()), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &created.key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  OpenKey again;
  // A different spelling in upper and lower case reaches the existing key, which the disposition
  // reports.
  ASSERT_EQ(::RegCreateKeyExW(root, ole(Path(u"\\OUTER\\inner").c_str()), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &again.key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  OpenKey missing;
  EXPECT_EQ(::RegOpenKeyExW(root, ole(Path(u"\\Nowhere").c_str()), 0, KEY_READ, &missing.key), ERROR_FILE_NOT_FOUND);

  // Case is kept for the name; finding it ignores case.
  ASSERT_EQ(::RegOpenKeyExW(root, ole(Path(u"\\outer").c_str()), 0, KEY_READ, &missing.key), ERROR_SUCCESS);
  OLECHAR name[16];
  DWORD length = 16;
  ASSERT_EQ(::RegEnumKeyExW(missing.key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  // The second create call wrote "inner", yet the name keeps the spelling it was first created
  // with.
  EXPECT_EQ(std::u16string(u16(name)), u"Inner");

  // Values set through one handle are seen through another.
  ASSERT_EQ(SetText(created.key, u"Name", u"value"), ERROR_SUCCESS);
  ASSERT_EQ(SetText(created.key, nullptr, u"default"), ERROR_SUCCESS);
  const DWORD number = 0x12345678;
  ASSERT_EQ(::RegSetValueExW(created.key, ole(u"Number"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
            ERROR_SUCCESS);
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer the call reports just the type and the size needed: "value" and its
  // terminator, 6 * 2 = 12 bytes.
  ASSERT_EQ(::RegQueryValueExW(again.key, ole(u"NAME"), nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, 12u);
  char16_t small[3] = {};
  // The size is both input and output, so it is set again before each read. Six bytes are too few
  // here, and the call answers with the 12 it needs.
  size = sizeof small;
  EXPECT_EQ(::RegQueryValueExW(again.key, ole(u"Name"), nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 12u);
  // Six characters are 12 bytes, exactly enough for "value" and its terminator.
  char16_t text[6] = {};
  size = sizeof text;
  ASSERT_EQ(::RegQueryValueExW(again.key, ole(u"Name"), nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(text), u"value");
  size = sizeof text;
  ASSERT_EQ(::RegQueryValueExW(again.key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_MORE_DATA);  // "default" and its terminator need 16 bytes
  DWORD read = 0;
  size = sizeof read;
  ASSERT_EQ(::RegQueryValueExW(again.key, ole(u"Number"), nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(read, number);

  EXPECT_EQ(::RegDeleteValueW(again.key, ole(u"Number")), ERROR_SUCCESS);
  // A second deletion finds nothing, which shows that the first one, made through the other
  // handle, took effect.
  EXPECT_EQ(::RegDeleteValueW(again.key, ole(u"Number")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(::RegQueryValueExW(again.key, ole(u"Number"), nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST_P(RegistryTest, EnumeratesAndDeletesOnlyLeafKeys) {
  HKEY root = GetParam();
  // Beta is created before alpha, so the order expected below cannot come from the order of
  // creation.
  for (const char16_t* name : {u"\\Beta", u"\\alpha\\Leaf"}) {
    OpenKey key;
    ASSERT_EQ(::RegCreateKeyExW(root, ole(Path(name).c_str()), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &key.key, nullptr),
              ERROR_SUCCESS);
  }
  OpenKey parent;
  ASSERT_EQ(::RegOpenKeyExW(root, ole(Path(u"").c_str()), 0, KEY_READ, &parent.key), ERROR_SUCCESS);
  std::vector<std::u16string> names;
  for (DWORD i = 0;; ++i) {
    OLECHAR name[32];
    // On input the capacity with room for the terminator, on output the length without it; hence
    // the new variable on each pass.
    DWORD length = 32;
    const LSTATUS status = ::RegEnumKeyExW(parent.key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(status, ERROR_SUCCESS);
    names.emplace_back(u16(name), length);
  }
  // Sorted without regard to case; by character code "Beta" would come first. Leaf is absent
  // because enumeration covers direct subkeys only.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"alpha", u"Beta"}));
  // Three characters cannot hold "alpha" and its terminator.
  OLECHAR tiny[3];
  DWORD length = 3;
  EXPECT_EQ(::RegEnumKeyExW(parent.key, 0, tiny, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

  // Refused while Leaf exists below it. Once Leaf is deleted by its path, the same call succeeds,
  // and repeating it finds nothing.
  EXPECT_EQ(::RegDeleteKeyW(parent.key, ole(u"Alpha")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(::RegDeleteKeyW(parent.key, ole(u"ALPHA\\leaf")), ERROR_SUCCESS);
  EXPECT_EQ(::RegDeleteKeyW(parent.key, ole(u"Alpha")), ERROR_SUCCESS);
  EXPECT_EQ(::RegDeleteKeyW(parent.key, ole(u"Alpha")), ERROR_FILE_NOT_FOUND);
}

INSTANTIATE_TEST_SUITE_P(Roots, RegistryTest,
                         ::testing::Values(HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE));

TEST(ProgId, MapsBothWaysThroughTheClassesRoot) {
  // The lookup needs two entries: the ProgID's CLSID subkey leads to the class, and the class
  // key's ProgID subkey leads back.
  const std::u16string clsid_key = u"CLSID\\" + GuidText(kThing);
  {
    OpenKey key;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT, ole(u"VarnholtTest.Thing\\CLSID"), 0, nullptr,
                                REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key.key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(SetText(key.key, nullptr, GuidText(kThing)), ERROR_SUCCESS);
    OpenKey progid;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT, ole((clsid_key + u"\\ProgID").c_str()), 0, nullptr,
                                REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &progid.key, nullptr),
              ERROR_SUCCESS);
    // Differs from the name used above by its ".1", so the reverse lookup has to read this value
    // and cannot pass by finding the first key.
    ASSERT_EQ(SetText(progid.key, nullptr, u"VarnholtTest.Thing.1"), ERROR_SUCCESS);
  }
  CLSID found{};
  EXPECT_EQ(::CLSIDFromProgID(ole(u"VarnholtTest.Thing"), &found), S_OK);
  EXPECT_TRUE(IsEqualGUID(found, kThing));
  // Cleared so that the next comparison cannot succeed on the earlier result.
  found = {};
  // Text that is not in braced form is looked up as a ProgID.
  EXPECT_EQ(::CLSIDFromString(ole(u"VarnholtTest.Thing"), &found), S_OK);
  EXPECT_TRUE(IsEqualGUID(found, kThing));
  LPOLESTR progid = nullptr;
  ASSERT_EQ(::ProgIDFromCLSID(kThing, &progid), S_OK);
  EXPECT_EQ(std::u16string(u16(progid)), u"VarnholtTest.Thing.1");
  ::CoTaskMemFree(progid);

  // Both trees have to go before the last two lookups, which expect failure; it also leaves the
  // classes root as it was.
  DeleteTree(HKEY_CLASSES_ROOT, u"VarnholtTest.Thing");
  DeleteTree(HKEY_CLASSES_ROOT, clsid_key);
  EXPECT_EQ(::CLSIDFromProgID(ole(u"VarnholtTest.Thing"), &found), CO_E_CLASSSTRING);
  EXPECT_EQ(::ProgIDFromCLSID(kThing, &progid), REGDB_E_CLASSNOTREG);
}

TEST(GuidText, ReadsBracedFormAndWritesUppercase) {
  GUID id{};
  ASSERT_EQ(::CLSIDFromString(ole(u"{7a5e1c30-6e2b-4c55-9d4b-3c1e2f00a002}"), &id), S_OK);
  EXPECT_TRUE(IsEqualGUID(id, kThing));
  ASSERT_EQ(::IIDFromString(ole(u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A002}"), &id), S_OK);
  EXPECT_TRUE(IsEqualGUID(id, kThing));

  // In turn: no braces, a digit that is not hexadecimal, one digit too many, and a wrong
  // separator.
  for (const char16_t* bad : {u"7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A002", u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A00G}",
                              u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A0020}", u"{7A5E1C30+6E2B-4C55-9D4B-3C1E2F00A002}"}) {
    EXPECT_EQ(::CLSIDFromString(ole(bad), &id), CO_E_CLASSSTRING);
    // Any failure code will do here, while CLSIDFromString must give one particular code.
    EXPECT_TRUE(FAILED(::IIDFromString(ole(bad), &id)));
  }

  OLECHAR text[39];
  // The braced form has 32 digits, 4 dashes and 2 braces, 38 characters in all, so with the
  // terminator it needs 39. One less gives 0, and the count returned on success includes the
  // terminator.
  EXPECT_EQ(::StringFromGUID2(kThing, text, 38), 0);
  ASSERT_EQ(::StringFromGUID2(kThing, text, 39), 39);
  EXPECT_EQ(std::u16string(u16(text)), u"{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00A002}");
}

}  // namespace
}  // namespace tald::test
