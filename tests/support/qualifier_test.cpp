// DEQualifier's operations on name texts: splitting, joining and keeping only the last part.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "com_client.h"
#include "varnholt/support.h"

namespace tald::test {
namespace {

constexpr GUID kQualifier = "{14D31324-EF5A-49CD-BB18-8F679E4829B1}"_guid;
constexpr HRESULT kBadName = static_cast<HRESULT>(0x8004022C);

// Creation is checked with EXPECT_TRUE because gtest's ASSERT macros return void and can't be used
// in a function that returns a pointer.
ComPtr<IDEQualifier> Qualifier() {
  ComPtr<IDEQualifier> q = Create<IDEQualifier>(kQualifier);
  EXPECT_TRUE(q);
  return q;
}

// A BSTR out value as the test sees it: nullopt for a null BSTR.
std::optional<std::u16string> Text(const BString& b) {
  // Null and empty are different answers and must not be merged: "o.t" gives a null database,
  // while "a..b" gives an empty owner.
  return b.get() ? std::optional<std::u16string>(b.str()) : std::nullopt;
}

TEST(Qualifier, SplitsAtDotsOutsideQuotes) {
  using Part = std::optional<std::u16string>;
  struct Case {
    const char16_t* name;
    Part database, owner, table;
  };
  // The last part is the table, so "a.b." must count as two parts: a third, empty one would move a
  // from owner to database.
  const Case cases[] = {
      {u"a", std::nullopt, std::nullopt, u"a"},
      {u"o.t", std::nullopt, u"o", u"t"},
      {u"d.o.t", u"d", u"o", u"t"},
      {u"d.o.t.x", u"d", u"o", u"t"},  // a column's part is dropped
      {u"a..b", u"a", u"", u"b"},
      {u"a.b.", std::nullopt, u"a", u"b"},  // no empty part at the end
      {u".a", std::nullopt, u"", u"a"},
      {u"\"my.db\".o.t", u"\"my.db\"", u"o", u"t"},
      {u"o.\"t.x", std::nullopt, u"o", u"\"t.x"},  // an open quote holds every later dot
  };
  auto q = Qualifier();
  for (const Case& c : cases) {
    // Fresh out values for each case keep an earlier result from standing in for a null that the
    // next case expects.
    BString database, owner, table;
    ASSERT_EQ(q->ParseQualifiedName(BString(c.name).get(), &database, &owner, &table), S_OK) << View(c.name).size();
    EXPECT_EQ(Text(database), c.database);
    EXPECT_EQ(Text(owner), c.owner);
    EXPECT_EQ(Text(table), c.table);
  }
  // No part, or more than four: nothing is written.
  for (const char16_t* bad : {u"", u"a.b.c.d.e"}) {
    BSTR database = nullptr, owner = nullptr;
    // A marker to compare, not a string: it must not be read or freed, so it stays a raw BSTR.
    BSTR untouched = reinterpret_cast<BSTR>(&database);
    EXPECT_EQ(q->ParseQualifiedName(BString(bad).get(), &database, &owner, &untouched), kBadName);
    EXPECT_EQ(untouched, reinterpret_cast<BSTR>(&database));
  }
  // One variable can serve all three outs, since these calls are expected to fail. A null name is
  // a bad name; a null out is a pointer error.
  BSTR out = nullptr;
  EXPECT_EQ(q->ParseQualifiedName(nullptr, &out, &out, &out), kBadName);
  EXPECT_EQ(q->ParseQualifiedName(BString(u"a").get(), &out, nullptr, &out), E_POINTER);
}

TEST(Qualifier, JoinsThePartsThatAreThere) {
  struct Case {
    const char16_t *table, *owner, *database, *name;
  };
  // An empty or null owner takes its dot with it, giving "d.t", but an owner without a table keeps
  // the dot, giving "o.".
  const Case cases[] = {
      {u"t", u"o", u"d", u"d.o.t"}, {u"t", u"", u"d", u"d.t"}, {u"", u"o", u"", u"o."},
      {u"", u"", u"", u""},         {u"t", nullptr, nullptr, u"t"},
  };
  auto q = Qualifier();
  for (const Case& c : cases) {
    BString name;
    // The temporary BStrings live until the end of the whole expression, so their pointers hold
    // during the call.
    ASSERT_EQ(q->BuildQualifiedName(c.table ? BString(c.table).get() : nullptr, c.owner ? BString(c.owner).get() : nullptr,
                                    c.database ? BString(c.database).get() : nullptr, &name),
              S_OK);
    EXPECT_EQ(name.view(), c.name);
  }
  EXPECT_EQ(q->BuildQualifiedName(nullptr, nullptr, nullptr, nullptr), E_POINTER);
}

TEST(Qualifier, KeepsTheLastPart) {
  struct Case {
    const char16_t *name, *part;
    // S_FALSE means that there was no dot and the name came back whole; "a." has one, so its empty
    // part comes with S_OK.
    HRESULT hr;
  };
  const Case cases[] = {
      {u"a.b.c", u"c", S_OK},
      {u"abc", u"abc", S_FALSE},
      {u"\"x.y\"", u"y\"", S_OK},  // quotes don't protect a dot here
      {u"a.", u"", S_OK},
      {u"", u"", S_FALSE},
  };
  auto q = Qualifier();
  for (const Case& c : cases) {
    BString part;
    EXPECT_EQ(q->UnqualifyName(BString(c.name).get(), &part), c.hr);
    EXPECT_EQ(part.view(), c.part);
  }
  BString part;
  // Unlike ParseQualifiedName, a null name is a pointer error here.
  EXPECT_EQ(q->UnqualifyName(nullptr, &part), E_POINTER);
  EXPECT_EQ(q->UnqualifyName(BString(u"a").get(), nullptr), E_POINTER);
}

}  // namespace
}  // namespace tald::test
