// Texts: run-time formats, comparisons without case, the parts of a String, lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kvcore/bstring.h"
#include "kvcore/string.h"
#include "kvcore/string_array.h"

namespace tald {
namespace {

// Runs String, BString and the list classes on small inputs, many of them in tables of cases where
// a loop compares what came out with what was expected. Format and FormatMessage are already
// called while their tables are being built, so those loops see finished texts. Narrow turns
// UTF-16 into UTF-8 so that a failed comparison prints readable text. Much of the input is
// irregular: arguments that are absent or of another type, indexes out of bounds, empty texts.
std::string Narrow(std::u16string_view text) { return ToUtf8(text); }

TEST(Format, ConvertsEachTypedArgument) {
  const BString name(u"Roads");
  struct Case {
    // Holds the text after formatting, not the format string, because each row calls Format in its
    // initializer.
    std::u16string format;
    std::u16string expected;
  };
  // The conversion goes by the argument's type: under %x, -1 prints as eight f's from 32 bits and
  // as sixteen from 64. %S takes narrow UTF-8. A star takes its number from the argument before
  // the value, so 4, 7 gives a 7 behind three spaces. An unknown %q and a percent sign at the end
  // stay as they are.
  const Case cases[] = {
      {String().Format(u"%d|%5d|%-5d|%05d|%+d", 42, 42, 42, 42, 42).str(), u"42|   42|42   |00042|+42"},
      {String().Format(u"%i %u %ld %lld", -7, 7u, int64_t{-8}, int64_t{1} << 40).str(), u"-7 7 -8 1099511627776"},
      {String().Format(u"%x %X %#x %08x", 255, 255, 255, 255).str(), u"ff FF 0xff 000000ff"},
      {String().Format(u"%x|%x", int32_t{-1}, int64_t{-1}).str(), u"ffffffff|ffffffffffffffff"},
      {String().Format(u"%s/%ls/%S", u"a", name, "b\xc3\xa4").str(), u"a/Roads/b\u00e4"},
      {String().Format(u"[%6s][%-6s][%.2s]", u"abc", u"abc", u"abc").str(), u"[   abc][abc   ][ab]"},
      {String().Format(u"%f %.2f %e %g %G", 1.5, 2.346, 1000.0, 0.0001, 1e20).str(),
       u"1.500000 2.35 1.000000e+03 0.0001 1E+20"},
      {String().Format(u"%c%c%c", u'x', 0x416, 'y').str(), u"x\u0416y"},
      {String().Format(u"%*d|%-*d|%.*f", 4, 7, 3, 7, 1, 2.75).str(), u"   7|7  |2.8"},
      {String().Format(u"100%% %q %").str(), u"100% %q %"},
      {String().Format(u"%s", u"\U0001F600x").str(), u"\U0001F600x"},
      {String().Format(u"%.1s", u"\U0001F600").str(), u""},  // a surrogate pair is never split
  };
  for (const Case& c : cases) EXPECT_EQ(Narrow(c.format), Narrow(c.expected));
}

// Format texts come from message files, so none of these may read or write past the arguments.
TEST(Format, TextsFromOutsideCannotMisuseTheArguments) {
  int32_t untouched = 5;
  struct Case {
    std::u16string format;
    std::u16string expected;
  };
  // As %n uses up no argument, the 9 in %n%d goes to %d. Under %u, -1.0 is cut to -1 and shown
  // modulo 2^64. Width 512 is 511 spaces and the digit, so with the bar behind it the text is 513
  // long and substr(510) leaves the last three units.
  const Case cases[] = {
      {String().Format(u"a%nb%n", untouched).str(), u"ab"},  // %n writes nothing, takes nothing
      {String().Format(u"%n%d", 9).str(), u"9"},
      {String().Format(u"%s and %s", u"one").str(), u"one and "},     // surplus %s
      {String().Format(u"%d %s %f %c %x|").str(), u"    |"},          // no arguments at all
      {String().Format(u"%10s|%-4d|", u"x").str(), u"         x||"},  // a missing one has no width
      {String().Format(u"%d", u"12 apples").str(), u"12 apples"},     // text to a number: as text
      {String().Format(u"%5x", u"ab").str(), u"   ab"},
      {String().Format(u"%s|%s|%s", 12, -3.5, uint64_t{18446744073709551615u}).str(),
       u"12|-3.5|18446744073709551615"},                                         // numbers to %s: in decimal
      {String().Format(u"%d|%u", 3.99, -1.0).str(), u"3|18446744073709551615"},  // doubles truncated
      {String().Format(u"%f", 2).str(), u"2.000000"},                            // integers to %f
      {String().Format(u"%d", uint64_t{18446744073709551615u}).str(), u"18446744073709551615"},
      {String().Format(u"%99999999d|", 1).str().substr(510), u" 1|"},  // widths stop at 512
      {String().Format(u"%s", static_cast<const char16_t*>(nullptr)).str(), u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Narrow(c.format), Narrow(c.expected));
  EXPECT_EQ(untouched, 5);
  EXPECT_EQ(String().Format(u"%99999999d|", 1).Length(), 513);
}

TEST(FormatMessage, InsertsNumberedArgumentsInOrder) {
  struct Case {
    std::u16string format;
    std::u16string expected;
  };
  // An argument number is a single digit, so %10 is argument 1 followed by a zero. Text between
  // exclamation marks is a format for that argument: 5s pads ab to five places, and n prints
  // nothing but leaves argument 1 usable.
  const Case cases[] = {
      {String().FormatMessage(u"%2 before %1", u"one", u"two").str(), u"two before one"},
      {String().FormatMessage(u"%1%2%3%4%5%6%7%8%9", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9").str(),
       u"123456789"},
      {String().FormatMessage(u"[%3][%1]", u"a").str(), u"[][a]"},  // a missing one is empty
      {String().FormatMessage(u"%10 %% %0 %x 100%", u"a").str(), u"a0 % %0 %x 100%"},
      {String().FormatMessage(u"%1!d! items, %2!5s!", 3, u"ab").str(), u"3 items,    ab"},
      {String().FormatMessage(u"%1 %2", 7, 2.5).str(), u"7 2.5"},
      {String().FormatMessage(u"%1!n! %1!s!", u"a").str(), u" a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Narrow(c.format), Narrow(c.expected));
}

TEST(CompareNoCase, FoldsLettersOfEveryCasedScript) {
  struct Case {
    std::u16string_view a;
    std::u16string_view b;
    int expected;
  };
  // Folding cannot be plain arithmetic. × and ÷ lie 0x20 apart just as Ä and ä do, yet must stay
  // different; in Latin Extended-A the capital is even at U+0152 but odd at U+0141; and the final
  // sigma has to match the same capital as the ordinary one.
  const Case cases[] = {
      {u"Roads", u"rOADS", 0},
      {u"\u00C4rger", u"\u00E4RGER", 0},                                          // Ä ä
      {u"\u03A3\u039F\u03A6\u0399\u0391", u"\u03C3\u03BF\u03C6\u03B9\u03B1", 0},  // ΣΟΦΙΑ σοφια
      {u"\u039F\u03A3", u"\u03BF\u03C2", 0},                                      // final sigma
      {u"\u0416\u0423\u041A", u"\u0436\u0443\u043A", 0},                          // ЖУК жук
      {u"\u0401\u0436", u"\u0451\u0416", 0},                                      // Ё ё
      {u"\u0152uvre \u0141\u00F3d\u017A", u"\u0153UVRE \u0142\u00D3D\u0179", 0},  // Latin Extended-A
      {u"\uFF21", u"\uFF41", 0},                                                  // full-width
      {u"a", u"B", -1},
      {u"b", u"A", 1},
      {u"ab", u"AB c", -1},
      {u"\u00D7", u"\u00F7", -1},  // × and ÷ are no letters
      {u"", u"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.a).CompareNoCase(c.b), c.expected) << Narrow(c.a) << " / " << Narrow(c.b);
    EXPECT_EQ(BString(c.a).CompareNoCase(c.b), c.expected) << Narrow(c.a) << " / " << Narrow(c.b);
  }
}

TEST(String, FindsAndCutsWithinBounds) {
  // Offsets: the first word fills 0 to 5, und starts at 7 and the last word at 11, 17 units in
  // all.
  const String text(u"Stra\u00DFe und STRA\u00DFE");
  EXPECT_EQ(text.Find(u"und"), 7);
  EXPECT_EQ(text.Find(u"UND"), -1);
  EXPECT_EQ(text.FindNoCase(u"UND"), 7);
  EXPECT_EQ(text.FindNoCase(u"stra\u00DFe", 1), 11);
  EXPECT_EQ(text.Find(u'e', 5), 5);
  EXPECT_EQ(text.Find(u'e', 6), -1);
  EXPECT_EQ(text.Find(u"x"), -1);
  EXPECT_EQ(text.Find(u"S", 100), -1);

  EXPECT_EQ(text.Left(6), u"Stra\u00DFe");
  EXPECT_EQ(text.Left(100), text);
  EXPECT_EQ(text.Left(-1), u"");
  EXPECT_EQ(text.Mid(7), u"und STRA\u00DFE");
  EXPECT_EQ(text.Mid(7, 3), u"und");
  // A negative count means the rest of the text for Mid but nothing for Left.
  EXPECT_EQ(text.Mid(7, -1), u"und STRA\u00DFE");
  EXPECT_EQ(text.Mid(100), u"");
  EXPECT_EQ(text.Right(3), u"A\u00DFE");
  EXPECT_EQ(text.Right(100), text);
}

TEST(String, ReplacesTrimsAndReportsEmptiness) {
  String text(u"a.b..c");
  EXPECT_EQ(text.Replace(u".", u"::"), 3);
  EXPECT_EQ(text, u"a::b::::c");
  EXPECT_EQ(text.Replace(u"", u"x"), 0);
  EXPECT_EQ(text.Replace(u"zz", u"x"), 0);
  EXPECT_EQ(text.Replace(u"::::", u""), 1);
  EXPECT_EQ(text, u"a::bc");

  String padded(u" \t name \r\n");
  EXPECT_EQ(String(padded).TrimLeft(), u"name \r\n");
  EXPECT_EQ(String(padded).TrimRight(), u" \t name");
  EXPECT_EQ(padded.Trim(), u"name");
  EXPECT_EQ(String(u"   ").Trim(), u"");

  String empty;
  EXPECT_LT(empty.ByteLength(), 2);
  EXPECT_EQ(String(u"a").ByteLength(), 2);
  empty += u"ab";
  empty += u'c';
  EXPECT_EQ(empty, u"abc");
  empty.Empty();
  EXPECT_TRUE(empty.IsEmpty());

  // The explicit length carries the embedded null into the text; a BSTR measured by its terminator
  // would have size 1 instead of 3.
  BString made = BString::Adopt(String(std::u16string_view(u"x\0y", 3)).MakeBSTR());
  EXPECT_EQ(made.size(), 3u);
}

TEST(String, ResourceTextsThatDoNotExistAreEmpty) {
  String text(u"old");
  EXPECT_FALSE(text.LoadString(64999, ::GetModuleHandleW(nullptr)));
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_TRUE(BString(64999, ::GetModuleHandleW(nullptr)).empty());
}

TEST(BString, OrdersByCodeUnitsAndTakesStrings) {
  // By code units A (0x41) comes before a (0x61), so Ab is less; without case it would be greater,
  // as the longer text.
  EXPECT_TRUE(BString(u"Ab") < BString(u"a"));
  EXPECT_FALSE(BString(u"a") < BString(u"a"));
  EXPECT_EQ(BString(String(u"text")), u"text");
  EXPECT_EQ(String(BString(u"text")), u"text");
}

TEST(StringArray, InsertsRemovesAndSets) {
  StringArray list;
  // Insert returns the index where the item ended up: no index or -1 appends, and 99 is cut to the
  // end. The list grows b; b d; a b d; a b c d; a b c d e.
  EXPECT_EQ(list.Insert(u"b"), 0);
  EXPECT_EQ(list.Insert(u"d", -1), 1);
  EXPECT_EQ(list.Insert(u"a", 0), 0);
  EXPECT_EQ(list.Insert(u"c", 2), 2);
  EXPECT_EQ(list.Insert(u"e", 99), 4);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list[0], u"a");
  EXPECT_EQ(list[2], u"c");
  EXPECT_EQ(list[4], u"e");
  EXPECT_TRUE(list.Set(4, u"E"));
  EXPECT_FALSE(list.Set(5, u"x"));
  EXPECT_EQ(list.Find(u"e"), -1);
  EXPECT_EQ(list.Find(u"e", true), 4);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_FALSE(list.Remove(-1));
  EXPECT_FALSE(list.Remove(4));
  EXPECT_EQ(list[0], u"b");
  list.RemoveAll();
  EXPECT_EQ(list.Count(), 0);
}

TEST(DelimitedList, SplitsAtEverySeparatorCountingEmptyItems) {
  struct Case {
    std::u16string_view text;
    std::u16string_view separator;
    bool trim;
    std::vector<std::u16string> items;
  };
  // A text with n separators has n + 1 items, so one at either end adds an empty item: ",a," has 2
  // and gives 3. The empty text is the exception with no items. Trimming does not drop an item
  // that is left empty.
  const Case cases[] = {
      {u"a,b,c", u",", false, {u"a", u"b", u"c"}},
      {u"a,,b", u",", false, {u"a", u"", u"b"}},
      {u",a,", u",", false, {u"", u"a", u""}},
      {u"a", u",", false, {u"a"}},
      {u"", u",", false, {}},
      {u" a ; b ;", u";", true, {u"a", u"b", u""}},
      {u" a ; b", u";", false, {u" a ", u" b"}},
      {u"x::y", u"::", false, {u"x", u"y"}},
  };
  for (const Case& c : cases) {
    const DelimitedList list(c.text, c.separator, c.trim);
    ASSERT_EQ(list.Count(), static_cast<int32_t>(c.items.size())) << Narrow(c.text);
    for (int32_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i], c.items[static_cast<size_t>(i)]) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace tald
