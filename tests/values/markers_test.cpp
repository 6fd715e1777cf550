// GPHistoricalMarker and GPWorkspaceExtension as a host uses them: their dirty marks, clones that compare
// with S_OK either way, their streams and their strict XML readers.
#include <gtest/gtest.h>

#include <cstring>

#include "client_documents.h"
#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/document_version.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

constexpr DATE kWhen = 45000.25;  // 2023-03-15T06:00:00
constexpr GUID kExtension = "{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}"_guid;

ComPtr<IGPHistoricalMarker> Marker(const char16_t* name, DATE when) {
  auto marker = Create<IGPHistoricalMarker>(CLSID_GPHistoricalMarker);
  EXPECT_TRUE(marker);
  if (!marker) return marker;
  marker->put_Name(BString(name).get());
  EXPECT_EQ(marker->put_TimeStamp(Variant(when, VT_DATE).get()), S_OK);
  return marker;
}

ComPtr<IGPWorkspaceExtension> Extension(const char16_t* name, const GUID& clsid) {
  auto extension = Create<IGPWorkspaceExtension>(CLSID_GPWorkspaceExtension);
  EXPECT_TRUE(extension);
  if (!extension) return extension;
  extension->put_Name(BString(name).get());
  extension->put_CLSID(clsid);
  return extension;
}

// IsEqual answers S_OK whether or not the two are equal.
bool Same(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> head, const void* tail, size_t size) {
  std::vector<uint8_t> bytes(head);
  const auto* p = static_cast<const uint8_t*>(tail);
  bytes.insert(bytes.end(), p, p + size);
  return bytes;
}

class Markers : public ::testing::Test, protected DocumentClient {};

TEST_F(Markers, MarkerTakesDatesAndNumbersAndComparesWithoutCase) {
  auto marker = Marker(u"Audit", kWhen);
  EXPECT_EQ(marker->put_TimeStamp(Variant(u"2023-03-15").get()), E_FAIL);
  EXPECT_EQ(marker->put_TimeStamp(Variant(kWhen).get()), S_OK);   // a number of days
  EXPECT_EQ(marker.Query<IPersistStream>()->IsDirty(), S_FALSE);  // neither put marks it

  EXPECT_TRUE(Same(marker.get(), Marker(u"AUDIT", kWhen).get()));
  EXPECT_FALSE(Same(marker.get(), Marker(u"Audit", kWhen + 1).get()));
  ComPtr<IClone> copy;
  ASSERT_EQ(marker.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_TRUE(Same(marker.get(), copy.get()));
  VARIANT_BOOL identical = VARIANT_TRUE;
  EXPECT_EQ(marker.Query<IClone>()->IsIdentical(copy.get(), &identical), S_OK);
  EXPECT_EQ(identical, VARIANT_FALSE);
  EXPECT_EQ(marker.Query<IClone>()->IsIdentical(nullptr, &identical), E_POINTER);
  EXPECT_EQ(marker.Query<IClone>()->Assign(Extension(u"x", kExtension).Query<IClone>().get()), E_INVALIDARG);
  EXPECT_FALSE(Same(marker.get(), Extension(u"Audit", kExtension).get()));
  BSTR text = nullptr;
  EXPECT_EQ(marker.Query<IGPValue>()->GetAsText(&text), E_NOTIMPL);

  // A fresh marker has no time stamp, and its clone has none either.
  auto fresh = Create<IClone>(CLSID_GPHistoricalMarker);
  ASSERT_EQ(fresh->Clone(copy.put()), S_OK);
  Variant stamp(int32_t{1});
  QueryOf<IGPHistoricalMarker>(copy.get())->get_TimeStamp(stamp.ptr());
  EXPECT_EQ(stamp.type(), VT_EMPTY);
}

TEST_F(Markers, MarkerStreamAndXml) {
  auto marker = Marker(u"Au", kWhen);
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(marker.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  const auto expected = Bytes({1, 0, 2, 0, 0, 0, 'A', 0, 'u', 0, VT_DATE, 0}, &kWhen, sizeof kWhen);
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), expected);
  auto reader = Create<IGPHistoricalMarker>(CLSID_GPHistoricalMarker);
  ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(expected).get()), S_OK);
  EXPECT_TRUE(Same(reader.get(), marker.get()));
  std::vector<uint8_t> newer = expected;
  newer[0] = 2;
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);

  const std::u16string text = Xml(marker.get());
  // A variant element names its type, so the document declares the schema types' namespace.
  EXPECT_EQ(text, std::u16string(u"<GPHistoricalMarker xsi:type=\"GPHistoricalMarker\"") + kRoot +
                      u" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><Name>Au</Name><TimeStamp "
                      u"xsi:type=\"xs:dateTime\">2023-03-15T06:00:00</TimeStamp>"
                      u"</GPHistoricalMarker>");
  auto back = FromXml<IGPHistoricalMarker>(text, u"GPHistoricalMarker");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Same(back.get(), marker.get()));

  // The reader takes a time stamp of any type, and fails without one after taking the name.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  doc->elements = {{u"Name", Variant(u"n")}, {u"TimeStamp", Variant(u"yesterday")}};
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  Variant stamp;
  reader->get_TimeStamp(stamp.ptr());
  EXPECT_EQ(stamp, Variant(u"yesterday"));
  doc->elements = {{u"Name", Variant(u"m")}};
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  BString name;
  reader->get_Name(&name);
  EXPECT_EQ(name.view(), u"m");
  doc->elements = {};
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  reader->get_Name(&name);
  EXPECT_EQ(name.view(), u"");
}

TEST_F(Markers, ExtensionMarksItsPutsAndStreamsTheBasePart) {
  auto extension = Create<IGPWorkspaceExtension>(CLSID_GPWorkspaceExtension);
  auto persist = extension.Query<IPersistStream>();
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  extension->put_Name(BString(u"Ext").get());
  EXPECT_EQ(persist->IsDirty(), S_OK);
  extension->put_CLSID(kExtension);
  EXPECT_TRUE(Same(extension.get(), Extension(u"EXT", kExtension).get()));
  EXPECT_FALSE(Same(extension.get(), Extension(u"Ext", CLSID_GPSequence).get()));

  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  const std::vector<uint8_t> image = static_cast<ClientStream*>(stream.get())->data();
  // Its version, then the base part (its own version 1 and its empty flag), the name and the 16 bytes.
  const auto head = Bytes({1, 0, 1, 0, 0xFF, 0xFF, 3, 0, 0, 0, 'E', 0, 'x', 0, 't', 0}, &kExtension, sizeof kExtension);
  EXPECT_EQ(image, head);
  auto reader = Create<IGPWorkspaceExtension>(CLSID_GPWorkspaceExtension);
  reader->put_Name(BString(u"dirty").get());
  ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(image).get()), S_OK);
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_TRUE(Same(reader.get(), extension.get()));

  // Assign and Clone copy without marking: a clean target and a clone of a marked source stay clean.
  auto marked = Extension(u"Other", CLSID_GPSequence);
  ASSERT_EQ(reader.Query<IClone>()->Assign(marked.Query<IClone>().get()), S_OK);
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_TRUE(Same(reader.get(), marked.get()));
  ComPtr<IClone> copy;
  ASSERT_EQ(marked.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_EQ(QueryOf<IPersistStream>(copy.get())->IsDirty(), S_FALSE);
  EXPECT_TRUE(Same(copy.get(), marked.get()));
}

TEST_F(Markers, ExtensionXmlCarriesTheIdentifierAsText) {
  auto extension = Extension(u"Ext", kExtension);
  const std::u16string text = Xml(extension.get());
  EXPECT_EQ(text, std::u16string(u"<GPWorkspaceExtension xsi:type=\"GPWorkspaceExtension\"") + kRoot +
                      u"><Name>Ext</Name><CLSID>{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}</CLSID>"
                      u"</GPWorkspaceExtension>");
  auto back = FromXml<IGPWorkspaceExtension>(text, u"GPWorkspaceExtension");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Same(back.get(), extension.get()));

  // Without the identifier, or with one that doesn't parse, the read fails and keeps the one held.
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  for (const auto& elements :
       {std::vector<XmlElement>{{u"Name", Variant(u"n")}},
        std::vector<XmlElement>{{u"Name", Variant(u"n")}, {u"CLSID", Variant(u"{not-a-guid}")}}}) {
    doc->elements = elements;
    EXPECT_EQ(extension.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
    GUID clsid{};
    extension->get_CLSID(&clsid);
    EXPECT_TRUE(IsEqualGUID(clsid, kExtension));
  }
}

TEST_F(Markers, SupportedFromVersionTenOn) {
  auto support = Marker(u"m", kWhen).Query<IDocumentVersionSupportGEN>();
  ASSERT_TRUE(support);
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(support->IsSupportedAtVersion(taldMorvelVersion93, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(support->IsSupportedAtVersion(taldMorvelVersion10, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);
  IUnknown* kept = reinterpret_cast<IUnknown*>(0x20);
  EXPECT_EQ(support->ConvertToSupportedObject(taldMorvelVersion93, &kept), S_OK);
  EXPECT_EQ(kept, reinterpret_cast<IUnknown*>(0x20));
}

}  // namespace
}  // namespace tald::test
