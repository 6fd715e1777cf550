// GPVersionInfo as a host uses it: its properties and their dirty mark, the name lists it hands out as held,
// its stream and its XML document.
#include <gtest/gtest.h>

#include "client_documents.h"
#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Exercises a version info object as its host would, through its puts and getters, its binary
// stream and its XML form. The fixture gives each test a fresh object together with its
// persistence interface. Name lists are flattened to comma-joined text, so that one comparison
// covers their count, order and content. Streams and whole documents are read into new objects,
// while hand-made element lists are read into the fixture's own object, to show which of its
// values a read replaces. The date used throughout has a quarter day as its fraction, which makes
// it 06:00 in text.
constexpr DATE kCreated = 45000.25;  // 2023-03-15T06:00:00

std::u16string Texts(IStringArray* list) {
  std::u16string joined;
  LONG count = 0;
  if (!list || FAILED(list->get_Count(&count))) return u"<none>";
  for (LONG i = 0; i < count; ++i) {
    BString text;
    list->get_Element(i, &text);
    // The parentheses matter: without them the text would belong to the second branch alone, and
    // each name after the first would be lost.
    joined += (i ? u"," : u"") + text.str();
  }
  return joined;
}

std::u16string Children(IGPVersionInfo* info) {
  ComPtr<IStringArray> list;
  EXPECT_EQ(info->get_ChildrenNames(list.put()), S_OK);
  return Texts(list.get());
}

// Each BString is gone once its Add returns, so the list has to hold text of its own.
ComPtr<IStringArray> List(std::initializer_list<const char16_t*> texts) {
  auto list = Create<IStringArray>(CLSID_Names);
  for (const char16_t* text : texts) list->Add(BString(text).get());
  return list;
}

class VersionInfo : public ::testing::Test, protected DocumentClient {
 protected:
  ComPtr<IGPVersionInfo> info_ = Create<IGPVersionInfo>(CLSID_GPVersionInfo);
  // Initialized from info_, so it must stay declared after it.
  ComPtr<IPersistStream> persist_ = info_.Query<IPersistStream>();
};

// Checks the dirty mark step by step: clean when new, untouched by a refused put, set by an
// accepted one, and set again after a save.
TEST_F(VersionInfo, PutsMarkItAndDatesMustBeDates) {
  ASSERT_TRUE(info_ && persist_);
  EXPECT_EQ(persist_->IsDirty(), S_FALSE);
  // Starts at a value other than the expected one, so a getter that writes nothing is noticed.
  taldVersionAccess access = taldVersionAccessPrivate;
  EXPECT_EQ(info_->get_Access(&access), S_OK);
  EXPECT_EQ(access, taldVersionAccessPublic);
  Variant created;
  EXPECT_EQ(info_->get_Created(created.Out()), S_OK);
  EXPECT_EQ(created.type(), VT_NULL);

  // The same number is refused as a plain double and accepted two lines on as VT_DATE: the type
  // decides, not the value.
  EXPECT_EQ(info_->put_Created(Variant(kCreated).get()), E_INVALIDARG);  // a number is no date
  EXPECT_EQ(persist_->IsDirty(), S_FALSE);
  EXPECT_EQ(info_->put_Created(Variant(kCreated, VT_DATE).get()), S_OK);
  EXPECT_EQ(persist_->IsDirty(), S_OK);
  // TRUE asks Save to clear the mark. Without this the check after put_Access would pass on the
  // mark left by the date.
  EXPECT_EQ(persist_->Save(NewClientStream().get(), TRUE), S_OK);
  EXPECT_EQ(info_->put_Access(static_cast<taldVersionAccess>(7)), S_OK);
  EXPECT_EQ(info_->get_Access(&access), S_OK);
  // The put does not check its range: 7 is kept and handed back as it came.
  EXPECT_EQ(access, 7);
  EXPECT_EQ(persist_->IsDirty(), S_OK);
  EXPECT_EQ(info_->get_VersionName(nullptr), E_POINTER);
  EXPECT_EQ(info_->get_ChildrenNames(nullptr), E_POINTER);
}

// Shows that a list put is a copy, while the list got is the object's own.
TEST_F(VersionInfo, ListPutsCopyAndTheGetterHandsOutTheHeldList) {
  auto given = List({u"qa", u"edit"});
  EXPECT_EQ(info_->put_ChildrenNames(given.get()), S_OK);
  // Added after the put, so it must not appear in the version info.
  given->Add(BString(u"later").get());
  EXPECT_EQ(Children(info_.get()), u"qa,edit");
  // A null list is an error, not a way to empty the names.
  EXPECT_EQ(info_->put_AncestorNames(nullptr), E_INVALIDARG);

  // The held list is handed out: changing it changes the version info, and putting it back keeps its names.
  ComPtr<IStringArray> held;
  ASSERT_EQ(info_->get_ChildrenNames(held.put()), S_OK);
  held->Add(BString(u"mine").get());
  EXPECT_EQ(Children(info_.get()), u"qa,edit,mine");
  // Source and target are the same list here. A put that emptied its own list before copying would
  // lose all three names.
  EXPECT_EQ(info_->put_ChildrenNames(held.get()), S_OK);
  EXPECT_EQ(Children(info_.get()), u"qa,edit,mine");
}

// Fills each property except the modification date, saves, and loads the image into an object that
// is already dirty.
TEST_F(VersionInfo, StreamsItsFieldsAndLoadLeavesTheMark) {
  info_->put_VersionName(BString(u"sde.QA").get());
  info_->put_Description(BString(u"checks").get());
  info_->put_Created(Variant(kCreated, VT_DATE).get());
  info_->put_Access(taldVersionAccessProtected);
  info_->put_ParentName(BString(u"sde.DEFAULT").get());
  info_->put_ChildrenNames(List({u"a"}).get());
  info_->put_AncestorNames(List({u"sde.DEFAULT"}).get());
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(persist_->Save(stream.get(), TRUE), S_OK);
  const std::vector<uint8_t> image = static_cast<ClientStream*>(stream.get())->data();
  ASSERT_GT(image.size(), 2u);
  // The image opens with stream version 1 in 16 bits, low byte first: 01 00.
  EXPECT_EQ(image[0], 1);
  EXPECT_EQ(image[1], 0);

  auto reader = Create<IGPVersionInfo>(CLSID_GPVersionInfo);
  auto reader_persist = reader.Query<IPersistStream>();
  reader->put_Modified(Variant(1.0, VT_DATE).get());  // dirty, and the stream's null modification replaces it
  ASSERT_EQ(reader_persist->Load(NewClientStream(image).get()), S_OK);
  // The mark came from put_Modified and outlives the load; Load does not clear it.
  EXPECT_EQ(reader_persist->IsDirty(), S_OK);
  Variant modified, created;
  reader->get_Modified(modified.Out());
  reader->get_Created(created.Out());
  // This stream keeps a null date null; it does not turn into 0.0.
  EXPECT_EQ(modified.type(), VT_NULL);
  EXPECT_EQ(created, Variant(kCreated, VT_DATE));
  EXPECT_EQ(Children(reader.get()), u"a");
  BString parent;
  reader->get_ParentName(&parent);
  EXPECT_EQ(parent.view(), u"sde.DEFAULT");

  std::vector<uint8_t> newer = image;
  // Raises the version to 2 and nothing else, so the refusal can only come from the version.
  newer[0] = 2;
  EXPECT_EQ(reader_persist->Load(NewClientStream(newer).get()), E_FAIL);
}

// Checks the written document as text, then uses hand-made element lists to see how a read treats
// odd, unreadable and missing values.
TEST_F(VersionInfo, XmlDocumentOfANewVersionAndAccessTexts) {
  // Both dates are null and have no element, while empty texts and empty lists are still written.
  EXPECT_EQ(Xml(info_.get()), std::u16string(u"<GPVersionInfo xsi:type=\"GPVersionInfo\"") + kRoot +
                                  u"><VersionName/><Description/><Access>taldVersionAccessPublic</Access>"
                                  u"<ParentName/><ChildrenNames xsi:type=\"Names\"/>"
                                  u"<AncestorNames xsi:type=\"Names\"/></GPVersionInfo>");

  // A value without a text is written as public; texts are read without regard to case, unknown ones as public.
  info_->put_Access(static_cast<taldVersionAccess>(7));
  info_->put_Created(Variant(kCreated, VT_DATE).get());
  info_->put_ChildrenNames(List({u"a", u"b"}).get());
  const std::u16string text = Xml(info_.get());
  // Matched as one string, which also fixes that Access follows Created with nothing between them.
  EXPECT_NE(text.find(u"<Created>2023-03-15T06:00:00</Created><Access>taldVersionAccessPublic</Access>"),
            std::u16string::npos)
      << std::string(text.begin(), text.end());
  auto back = FromXml<IGPVersionInfo>(text, u"GPVersionInfo");
  ASSERT_TRUE(back);
  Variant created;
  back->get_Created(created.Out());
  EXPECT_EQ(created, Variant(kCreated, VT_DATE));
  EXPECT_EQ(Children(back.get()), u"a,b");
  EXPECT_EQ(back.Query<IPersistStream>()->IsDirty(), S_OK);  // the date was stored through its put

  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  for (const auto& [access, expected] :
       {std::pair{u"TALDVERSIONACCESSHIDDEN", taldVersionAccessHidden}, std::pair{u"hidden", taldVersionAccessPublic},
        std::pair{u"", taldVersionAccessPublic}}) {
    // Private is neither of the expected results, so a read that leaves the access alone fails in
    // each case.
    info_->put_Access(taldVersionAccessPrivate);
    doc->elements = {{u"Access", Variant(access)}};
    ASSERT_EQ(info_.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    taldVersionAccess read = taldVersionAccessPrivate;
    info_->get_Access(&read);
    // The length tells the cases apart in a failure message: 23, 6 and 0.
    EXPECT_EQ(read, expected) << std::u16string(access).size();
  }

  // The texts, the parent's name among them, are read before the dates: a date that can't be read fails the
  // read with them taken and the access as it was.
  info_->put_ParentName(BString(u"old").get());
  info_->put_Access(taldVersionAccessPrivate);
  // ParentName and VersionName stand after the bad date and are still taken, so the order of
  // reading is the object's own, not the document's.
  doc->elements = {{u"AncestorNames", Variant(static_cast<IUnknown*>(nullptr))},
                   {u"Access", Variant(u"taldVersionAccessHidden")},
                   {u"Created", Variant(u"yesterday")},
                   {u"ParentName", Variant(u"sde.DEFAULT")},
                   {u"VersionName", Variant(u"edits")}};
  EXPECT_EQ(info_.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  BString text_read;
  EXPECT_EQ(info_->get_VersionName(&text_read), S_OK);
  EXPECT_EQ(text_read.view(), u"edits");
  EXPECT_EQ(info_->get_ParentName(&text_read), S_OK);
  EXPECT_EQ(text_read.view(), u"sde.DEFAULT");
  taldVersionAccess kept = taldVersionAccessPublic;
  info_->get_Access(&kept);
  // Hidden stood before the bad date in the document but was not taken: the access is read after
  // the dates.
  EXPECT_EQ(kept, taldVersionAccessPrivate);

  // A list element that holds no list leaves an empty list.
  doc->elements = {{u"ChildrenNames", Variant(static_cast<IUnknown*>(nullptr))}};
  ASSERT_EQ(info_.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Children(info_.get()), u"");
  EXPECT_EQ(info_->put_ChildrenNames(List({u"c"}).get()), S_OK);
  EXPECT_EQ(Children(info_.get()), u"c");
}

}  // namespace
}  // namespace tald::test
