// Modules, their file names and string resources, threads and the last error.
#include <gtest/gtest.h>

#include <thread>

#include "com_client.h"
#include "platform_support.h"

namespace tald::test {
namespace {

using platform::u16;

TEST(Modules, LoadedLibraryIsFoundByNameAndNamesItsFile) {
  const std::u16string file = LibraryFile(u"Varnholt");
  {
    // The inner scope unloads the library at its end, which the IsLoaded check after it depends
    // on.
    Library module(u"Varnholt");
    ASSERT_NE(module.handle(), nullptr);
    EXPECT_EQ(::GetModuleHandleW(platform::ole(file.c_str())), module.handle());
    EXPECT_NE(module.Proc("DllCanUnloadNow"), nullptr);
    EXPECT_EQ(module.Proc("NoSuchEntry"), nullptr);

    OLECHAR name[1024];
    const DWORD length = ::GetModuleFileNameW(module.handle(), name, 1024);
    // Guards the truncation check further down, which needs a path of at least six characters to
    // overflow its buffer.
    ASSERT_GT(length, 5u);
    const std::u16string full(u16(name), length);
    // Only the file name after the last separator is compared, so the directory the library was
    // loaded from does not matter.
    const std::u16string tail = file.substr(file.find_last_of(u"/\\") + 1);
    EXPECT_EQ(full.substr(full.size() - tail.size()), tail);

    // Too small a buffer: size - 1 characters, a terminator, the size answered.
    OLECHAR cut[6];
    ::SetLastError(0);
    EXPECT_EQ(::GetModuleFileNameW(module.handle(), cut, 6), 6u);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::u16string(u16(cut), 5), full.substr(0, 5));
  }
  EXPECT_FALSE(IsLoaded(u"Varnholt"));

  OLECHAR executable[1024];
  // A null handle stands for the running executable.
  EXPECT_GT(::GetModuleFileNameW(nullptr, executable, 1024), 0u);
  EXPECT_NE(std::u16string(u16(executable)).find(u"platform_tests"), std::u16string::npos);
  EXPECT_NE(::GetModuleHandleW(nullptr), nullptr);
}

TEST(Modules, StringsComeFromTheModulesTable) {
  Library module(u"Varnholt");
  ASSERT_NE(module.handle(), nullptr);
  OLECHAR text[64];
  // The result counts characters without the terminator: "Feature Class" has 13.
  ASSERT_EQ(::LoadStringW(module.handle(), 2223, text, 64), 13);
  EXPECT_EQ(std::u16string(u16(text)), u"Feature Class");

  // Capacity 0: a read-only pointer to the text itself, and its length.
  const OLECHAR* pointer = nullptr;
  // The buffer argument is really the address of pointer. The text is then read with its length of
  // 32, because strings in a resource table need not be null-terminated.
  ASSERT_EQ(::LoadStringW(module.handle(), 2322, reinterpret_cast<OLECHAR*>(&pointer), 0), 32);
  EXPECT_EQ(std::u16string(u16(pointer), 32), u"The expression is not available.");

  // Room for five characters means four of text and a terminator.
  EXPECT_EQ(::LoadStringW(module.handle(), 2226, text, 5), 4);
  EXPECT_EQ(std::u16string(u16(text)), u"Feat");
  // An identifier missing from the table gives length 0.
  EXPECT_EQ(::LoadStringW(module.handle(), 1, text, 64), 0);
}

TEST(Threads, IdentifiersAndLastErrorArePerThread) {
  const DWORD mine = ::GetCurrentThreadId();
  EXPECT_EQ(::GetCurrentThreadId(), mine);
  // Starts equal to mine, so the inequality below holds only if the thread stored its own
  // identifier.
  DWORD other = mine;
  DWORD seen = 0;
  // Writing to the captured locals is free of races because they are read only after join.
  std::thread([&] {
    other = ::GetCurrentThreadId();
    ::SetLastError(77);
    seen = ::GetLastError();
  }).join();
  EXPECT_NE(other, mine);
  EXPECT_EQ(seen, 77u);
  ::SetLastError(1234);
  EXPECT_EQ(::GetLastError(), 1234u);
}

}  // namespace
}  // namespace tald::test
