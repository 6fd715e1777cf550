// Values in streams, the memory stream, document versions and release namespaces.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/versions.h"
#include "kvcore/xml_namespace.h"
#include "varnholt/streams.h"
#include "varnholt/xml_namespace.h"

namespace tald::test {
namespace {

// Writes values and texts through the KvCore stream functions, compares the exact bytes with
// hand-written hex and reads them back. TestStream plays the client's stream and can hand out few
// bytes at a time or refuse to seek, while the memory stream is tested as a stream of its own. The
// later tests use tables of cases for the lookups that take a document version to a save version
// or an XML namespace, including the fallbacks for unknown input.
TEST(StreamValues, AreLittleEndianOfTheirWidth) {
  TestStream stream;
  const uint8_t one = 0xAB;
  const int16_t two = -2;
  const uint32_t four = 0x01020304;
  const double eight = 1.0;
  // The first three GUID fields are stored little-endian and the last eight bytes as they stand,
  // hence 33221100 5544 7766 and then 8899 onwards.
  const GUID sixteen = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  ULONG done = 0;
  EXPECT_EQ(KvStreamWrite(&stream, &one, 1, &done), S_OK);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(KvStreamWrite(&stream, &two, 2, nullptr), S_OK);
  EXPECT_EQ(KvStreamWrite(&stream, &four, 4, nullptr), S_OK);
  EXPECT_EQ(KvStreamWrite(&stream, &eight, 8, nullptr), S_OK);
  EXPECT_EQ(KvStreamWrite(&stream, &sixteen, 16, &done), S_OK);
  EXPECT_EQ(done, 16u);
  EXPECT_EQ(KvStreamWrite(&stream, &four, 3, nullptr), E_INVALIDARG);
  EXPECT_EQ(stream.bytes(), Bytes("ab feff 04030201 000000000000f03f 33221100 5544 7766 8899aabbccddeeff"));

  TestStream back(stream.bytes(), 3);  // handed out three bytes at a time
  uint8_t one_back = 0;
  int16_t two_back = 0;
  uint32_t four_back = 0;
  double eight_back = 0;
  GUID sixteen_back{};
  EXPECT_EQ(KvStreamRead(&back, &one_back), S_OK);
  EXPECT_EQ(KvStreamRead(&back, &two_back), S_OK);
  EXPECT_EQ(KvStreamRead(&back, &four_back), S_OK);
  EXPECT_EQ(KvStreamRead(&back, &eight_back), S_OK);
  EXPECT_EQ(KvStreamRead(&back, &sixteen_back, 16, &done), S_OK);
  EXPECT_EQ(done, 16u);
  EXPECT_EQ(one_back, one);
  EXPECT_EQ(two_back, two);
  EXPECT_EQ(four_back, four);
  EXPECT_EQ(eight_back, eight);
  EXPECT_TRUE(SameGuid(sixteen_back, sixteen));
}

TEST(StreamValues, AShortReadFailsThoughTheStreamAnswersOk) {
  TestStream stream(Bytes("010203"));
  // A pattern the stream does not hold, so a partly copied value would show: three bytes arrive
  // and are counted in `done`, yet `value` keeps all four of its own.
  uint32_t value = 0x55555555;
  ULONG done = 99;
  EXPECT_EQ(KvStreamRead(&stream, &value, 4, &done), E_FAIL);
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(value, 0x55555555u) << "a failed read leaves the value alone";

  TestStream empty;
  uint16_t version = 7;
  EXPECT_EQ(KvStreamRead(&empty, &version), E_FAIL);

  TestStream text(Bytes("03000000 4100 4200"));  // three characters promised, two there
  // The old text has to go even though the read fails; String::Read further down differs and keeps
  // its text on failure.
  BString read(u"old");
  EXPECT_EQ(ReadString(&text, &read), E_FAIL);
  EXPECT_TRUE(read.empty());
}

TEST(StreamTexts, HaveACountThenUtf16) {
  TestStream stream;
  // The count is in UTF-16 code units, not characters: A and Ä take one each and U+1F600 takes the
  // pair D83D DE00, which makes 4.
  EXPECT_EQ(WriteString(&stream, BString(u"A\u00C4\U0001F600").get()), S_OK);
  EXPECT_EQ(WriteString(&stream, nullptr), S_OK);
  EXPECT_EQ(String(u"xy").Write(&stream), S_OK);
  EXPECT_EQ(stream.bytes(), Bytes("04000000 4100 c400 3dd8 00de  00000000  02000000 7800 7900"));

  TestStream back(stream.bytes());
  BString a;
  BString null(u"not yet");
  String xy;
  EXPECT_EQ(ReadString(&back, &a), S_OK);
  EXPECT_EQ(ReadString(&back, &null), S_OK);
  EXPECT_EQ(xy.Read(&back), S_OK);
  EXPECT_EQ(a, u"A\u00C4\U0001F600");
  EXPECT_TRUE(null.empty());
  EXPECT_EQ(xy, u"xy");
  EXPECT_EQ(back.position(), stream.bytes().size());
}

// A stream that claims 2^31 characters with four bytes behind the count must not cost 4 GiB.
TEST(StreamTexts, AHugeCountFailsWithoutAllocatingIt) {
  for (const bool seekable : {true, false}) {
    // The counts are 0x80000000, 0x3FFFFFFF and 0xFFFFFFFF. At two bytes per unit the first wraps
    // to 0 in 32 bits, the second gives 0x7FFFFFFE, which still fits a signed 32-bit size, and the
    // third wraps to 0xFFFFFFFE.
    for (const char* count : {"00000080", "ffffff3f", "ffffffff"}) {
      TestStream stream(Bytes((std::string(count) + " 41004200").c_str()), 0xFFFFFFFF, seekable);
      // Reset after the stream is built, so the peak covers just the text and its read. A
      // sequential stream cannot tell its size, so there the buffer has to grow with the bytes
      // that arrive.
      ResetLargestAllocation();
      String text(u"kept");
      EXPECT_EQ(text.Read(&stream), E_FAIL) << count;
      EXPECT_LT(LargestAllocation(), size_t{1} << 20) << count << (seekable ? " seekable" : " sequential");
      EXPECT_EQ(text, u"kept");
    }
  }
}

TEST(MemoryStream, IsAGrowableStreamThatNamesItsVersion) {
  ComPtr<IObjectStream> memory;
  ASSERT_EQ(CreateMemoryStream(nullptr, memory.put(), TRUE), S_OK);
  ComPtr<IStream> stream;
  ASSERT_EQ(memory->get_Stream(stream.put()), S_OK);
  EXPECT_TRUE(SameObject(stream.get(), memory.get()));

  const uint32_t value = 0xCAFEBABE;
  EXPECT_EQ(KvStreamWrite(stream.get(), value), S_OK);
  LARGE_INTEGER move{};
  ULARGE_INTEGER position{};
  // Four bytes are written so far, so the byte at offset 8 makes the size 9, with offsets 4 to 7
  // as the gap; the seek by -9 from the end then lands on 0.
  move.QuadPart = 8;
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_SET, &position), S_OK);
  EXPECT_EQ(KvStreamWrite(stream.get(), uint8_t{1}), S_OK);  // past the end: the gap is zeros
  STATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.cbSize.QuadPart, 9u);
  move.QuadPart = -9;
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 0u);
  uint8_t bytes[12] = {};
  ULONG read = 0;
  // Asking for 12 bytes with 9 left is still S_OK, so a caller has to look at the count.
  EXPECT_EQ(stream->Read(bytes, sizeof(bytes), &read), S_OK);
  EXPECT_EQ(read, 9u);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 9), Bytes("bebafeca 00000000 01"));
  move.QuadPart = -1;
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION);

  ULARGE_INTEGER size{};
  size.QuadPart = 2;
  EXPECT_EQ(stream->SetSize(size), S_OK);
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
  EXPECT_EQ(stat.cbSize.QuadPart, 2u);
  // STATFLAG_DEFAULT asks for the name as well. There is none, so the pointer is null and the
  // caller has nothing to free.
  EXPECT_EQ(stat.pwcsName, nullptr);

  EXPECT_EQ(KvStreamGetDocumentVersion(stream.get()), taldMorvelVersionCurrent);
  ComPtr<IDocumentVersion> version = memory.Query<IDocumentVersion>();
  ASSERT_TRUE(version);
  EXPECT_EQ(version->put_DocumentVersion(taldMorvelVersion93), S_OK);
  EXPECT_EQ(KvStreamGetDocumentVersion(stream.get()), taldMorvelVersion93);

  ComPtr<IObjectStream> fixed;
  ASSERT_EQ(CreateMemoryStream(nullptr, fixed.put(), FALSE), S_OK);
  // Without growth a write past the size fails, and SetSize is the way to make room. The refused
  // write must not move the position either, since the next one needs all four bytes from offset
  // 0.
  EXPECT_EQ(KvStreamWrite(fixed.get(), value), STG_E_MEDIUMFULL);
  size.QuadPart = 4;
  EXPECT_EQ(fixed->SetSize(size), S_OK);
  EXPECT_EQ(KvStreamWrite(fixed.get(), value), S_OK);

  test::TestStream outer;
  ComPtr<IObjectStream> aggregated;
  EXPECT_EQ(CreateMemoryStream(&outer, aggregated.put(), TRUE), CLASS_E_NOAGGREGATION);
  EXPECT_FALSE(aggregated);
}

TEST(DocumentVersion, IsFifteenForAStreamThatNamesNone) {
  TestStream plain;
  EXPECT_EQ(KvStreamGetDocumentVersion(&plain), taldMorvelVersion111);
  EXPECT_EQ(KvStreamGetDocumentVersion(nullptr), taldMorvelVersion111);
}

TEST(SaveVersions, PickTheEntryOfTheDocumentVersion) {
  // Version 0 and 1 cannot be written, 2 to 4 write 1, 5 writes 2, from 6 on 3.
  constexpr int16_t table[] = {-1, -1, 1, 1, 1, 2, 3};
  // Indexed from version 100: 100 takes 4 and 101 takes 5, while 102 and 103 go past the end and
  // take the last entry, 5. Version 104 lies outside that range and falls back to the ordinary
  // table, whose own last entry serves versions beyond it. A negative version gives -1, as if it
  // could not be written.
  constexpr int16_t desktop[] = {4, 5};
  struct Case {
    int32_t version;
    int16_t expected;
    int16_t expected_with_desktop;
  };
  const Case cases[] = {
      {0, -1, -1},  {1, -1, -1}, {2, 1, 1},   {5, 2, 2},   {6, 3, 3},   {15, 3, 3},  {50, 3, 3},
      {-4, -1, -1}, {100, 3, 4}, {101, 3, 5}, {102, 3, 5}, {103, 3, 5}, {104, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KvStreamGetSaveVersion(c.version, table), c.expected) << c.version;
    EXPECT_EQ(KvStreamGetQelSaveVersion(c.version, 7, table, 2, desktop), c.expected_with_desktop) << c.version;
  }
  constexpr int16_t sixteen[] = {-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7};
  EXPECT_EQ(KvStreamGetSaveVersion(102, sixteen), 7) << "the desktop versions take the entry of 15";
  // With no table at all a version cannot be written, while an empty desktop table just leaves
  // version 101 to the ordinary one.
  EXPECT_EQ(KvStreamGetSaveVersion(3, 0, nullptr), -1);
  EXPECT_EQ(KvStreamGetQelSaveVersion(101, 7, table, 0, nullptr), 3);
}

TEST(Namespaces, MapToVersionsAndBack) {
  struct Case {
    taldMorvelVersion version;
    std::u16string_view name_space;
  };
  const Case cases[] = {
      {taldMorvelVersion90, u"urn:varnholt:schema:9.0"},
      {taldMorvelVersion92, u"urn:varnholt:schema:9.2"},
      {taldMorvelVersion93, u"urn:varnholt:schema:9.3"},
      {taldMorvelVersion10, u"urn:varnholt:schema:10.0"},
      {taldMorvelVersion101, u"urn:varnholt:schema:10.1"},
      {taldMorvelVersion102, u"urn:varnholt:schema:10.2"},
      {taldMorvelVersion111, u"urn:varnholt:schema:11.1"},
      {taldMorvelVersionDesktop1, u"urn:varnholt:schema:12.0"},
      {taldMorvelVersionDesktop4, u"urn:varnholt:schema:12.3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(View(XmlNamespaceUtil::MapVersionToNamespace(c.version)), c.name_space) << c.version;
    EXPECT_EQ(XmlNamespaceUtil::MapNamespaceToVersion(c.name_space), c.version) << c.version;
  }
  EXPECT_EQ(std::u16string_view(c_xml_ns_tald_90), u"urn:varnholt:schema:9.0");
  EXPECT_EQ(std::u16string_view(c_xml_ns_tald_101), u"urn:varnholt:schema:10.1");
  EXPECT_EQ(std::u16string_view(c_xml_ns_tald), View(XmlNamespaceUtil::MapVersionToNamespace(103)));
  EXPECT_EQ(View(c_bstr_xml_ns_tald), std::u16string_view(c_xml_ns_tald));
  EXPECT_EQ(::SysStringLen(c_bstr_xml_ns_tald), std::u16string_view(c_xml_ns_tald).size());

  // Unknown input falls back to the current release in both directions, so a mapping there and
  // back does not always return the number that went in.
  EXPECT_EQ(View(XmlNamespaceUtil::MapVersionToNamespace(50)), std::u16string_view(c_xml_ns_tald));
  EXPECT_EQ(XmlNamespaceUtil::MapNamespaceToVersion(u"urn:elsewhere"), taldMorvelVersionCurrent);
  EXPECT_EQ(XmlNamespaceUtil::MapNamespaceToVersion(u""), taldMorvelVersionCurrent);

  EXPECT_EQ(XmlNamespaceUtil::GetEquivalentMorvel10XVersionForQelVersion(101), taldMorvelVersion111);
  EXPECT_EQ(XmlNamespaceUtil::GetEquivalentMorvel10XVersionForQelVersion(7), taldMorvelVersion103);
}

// Gives a document a namespace of the test's choosing. It lives on the stack, so the reference
// counts are fixed numbers and nothing deletes it; it has to outlive each pointer handed out.
class NamedDocument final : public IXMLDocumentNamespace {
 public:
  explicit NamedDocument(std::u16string_view name_space) : name_space_(name_space) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (SameGuid(riid, iid_of<IUnknown>) || SameGuid(riid, iid_of<IXMLDocumentNamespace>)) {
      *out = static_cast<IXMLDocumentNamespace*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* name_space) override { return name_space_.CopyTo(name_space); }

 private:
  BString name_space_;
};

TEST(Namespaces, OfADocumentComeFromItsDataObject) {
  NamedDocument old_document(c_xml_ns_tald_92);
  NamedDocument unnamed(u"");
  // Has no IXMLDocumentNamespace to ask; that, an empty name and a null object all end at the
  // current namespace.
  TestStream no_interface;
  EXPECT_EQ(XmlNamespaceUtil::GetDocumentNamespace(&old_document), std::u16string_view(c_xml_ns_tald_92));
  EXPECT_EQ(XmlNamespaceUtil::GetDocumentNamespace(&unnamed), std::u16string_view(c_xml_ns_tald));
  EXPECT_EQ(XmlNamespaceUtil::GetDocumentNamespace(&no_interface), std::u16string_view(c_xml_ns_tald));
  EXPECT_EQ(XmlNamespaceUtil::GetDocumentNamespace(nullptr), std::u16string_view(c_xml_ns_tald));
}

}  // namespace
}  // namespace tald::test
