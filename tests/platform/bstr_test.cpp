// BSTRs and task memory.
#include <gtest/gtest.h>

#include <cstring>

#include "platform_support.h"

namespace tald::test {
namespace {

using platform::ole;

TEST(Bstr, KeepsLengthPrefixEmbeddedNullsAndTerminator) {
  // The length is passed explicitly below, since the embedded null would otherwise end the text
  // after "a".
  const char16_t text[] = u"a\0b";
  BString b = BString::Adopt(::SysAllocStringLen(ole(text), 3));
  ASSERT_NE(b.get(), nullptr);
  EXPECT_EQ(::SysStringLen(b.get()), 3u);
  EXPECT_EQ(::SysStringByteLen(b.get()), 6u);
  EXPECT_EQ(b.view(), std::u16string_view(text, 3));
  EXPECT_EQ(b.get()[3], 0);
  uint32_t prefix = 0;
  // The four bytes before the text hold its length in bytes without the terminator: 3 characters *
  // 2 = 6.
  std::memcpy(&prefix, reinterpret_cast<const char*>(b.get()) - 4, 4);
  EXPECT_EQ(prefix, 6u);

  EXPECT_EQ(::SysAllocString(nullptr), nullptr);
  EXPECT_EQ(::SysStringLen(nullptr), 0u);
  EXPECT_EQ(::SysStringByteLen(nullptr), 0u);
  // A null source with a length still allocates; only the length and the terminator are checked,
  // not the content.
  BString zeros = BString::Adopt(::SysAllocStringLen(nullptr, 2));
  ASSERT_NE(zeros.get(), nullptr);
  EXPECT_EQ(::SysStringLen(zeros.get()), 2u);
  EXPECT_EQ(zeros.get()[2], 0);
}

TEST(Bstr, ByteLengthsAndOverflow) {
  BString odd = BString::Adopt(::SysAllocStringByteLen("abc", 3));
  ASSERT_NE(odd.get(), nullptr);
  EXPECT_EQ(::SysStringByteLen(odd.get()), 3u);
  // Three bytes hold one whole 16-bit character, 3 / 2 = 1, and the odd byte is left out of the
  // count.
  EXPECT_EQ(::SysStringLen(odd.get()), 1u);
  // Five bytes are compared: the three data bytes and the two-byte terminator straight after them.
  EXPECT_EQ(std::memcmp(odd.get(), "abc\0\0", 5), 0);

  // Sizes whose byte count wraps around are refused, not truncated.
  EXPECT_EQ(::SysAllocStringLen(nullptr, 0x80000000u), nullptr);
  // The byte count fits in 32 bits by itself, but not with the length prefix and terminator added.
  EXPECT_EQ(::SysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
}

TEST(Bstr, ReallocationReplacesTheText) {
  BString b(u"first");
  // Reallocation frees the old text and changes the pointer, so b has to give up ownership first.
  // Adopting raw at the end returns it for freeing.
  BSTR raw = b.Detach();
  ASSERT_TRUE(::SysReAllocString(&raw, ole(u"second text")));
  EXPECT_EQ(View(raw), u"second text");
  ASSERT_TRUE(::SysReAllocStringLen(&raw, ole(u"abcdef"), 3));
  EXPECT_EQ(View(raw), u"abc");
  b = BString::Adopt(raw);
}

TEST(TaskMemory, AllocatesGrowsAndFrees) {
  auto* block = static_cast<char*>(::CoTaskMemAlloc(4));
  ASSERT_NE(block, nullptr);
  // Copies the terminator too, so the block can still be compared as a string after it has grown
  // and perhaps moved.
  std::memcpy(block, "abc", 4);
  block = static_cast<char*>(::CoTaskMemRealloc(block, 4096));
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block, "abc");
  ::CoTaskMemFree(block);
  ::CoTaskMemFree(nullptr);
}

}  // namespace
}  // namespace tald::test
