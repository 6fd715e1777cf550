// ResultPortionInfo as a host uses it: its dirty mark, stream and XML forms and versions.
#include <gtest/gtest.h>

#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/document_version.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

constexpr GUID kResultPortion = "{EF14FD40-8890-4674-9941-D00EB91B0E44}"_guid;

struct Portion {
  std::u16string id;
  LONG start, count;
  bool operator==(const Portion&) const = default;
};

Portion Read(IResultPortionInfo* p) {
  Portion r{};
  BString id;
  EXPECT_EQ(p->get_ResultID(&id), S_OK);
  r.id = id.str();
  EXPECT_EQ(p->get_StartIndex(&r.start), S_OK);
  EXPECT_EQ(p->get_Count(&r.count), S_OK);
  return r;
}

ComPtr<IResultPortionInfo> NewPortion(const Portion& p) {
  ComPtr<IResultPortionInfo> r = Create<IResultPortionInfo>(kResultPortion);
  EXPECT_TRUE(r);
  EXPECT_EQ(r->put_ResultID(BString(p.id).get()), S_OK);
  EXPECT_EQ(r->put_StartIndex(p.start), S_OK);
  EXPECT_EQ(r->put_Count(p.count), S_OK);
  return r;
}

TEST(ResultPortion, EveryPutMarksItUntilASaveThatClears) {
  ComPtr<IResultPortionInfo> p = Create<IResultPortionInfo>(kResultPortion);
  ASSERT_TRUE(p);
  EXPECT_EQ(Read(p.get()), (Portion{u"", -1, -1}));
  auto persist = p.Query<IPersistStream>();
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(p->put_Count(0), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  EXPECT_EQ(persist->Save(NewClientStream().get(), FALSE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  EXPECT_EQ(persist->Save(NewClientStream().get(), TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(p->get_ResultID(nullptr), E_POINTER);
  EXPECT_EQ(p->get_StartIndex(nullptr), E_POINTER);
  EXPECT_EQ(p->get_Count(nullptr), E_POINTER);

  // A write that fails leaves the mark.
  auto failing = MakeStub<ClientStream, IStream>();
  static_cast<ClientStream*>(failing.get())->write_limit = 4;
  EXPECT_EQ(p->put_StartIndex(2), S_OK);
  EXPECT_TRUE(FAILED(persist->Save(failing.get(), TRUE)));
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

TEST(ResultPortion, StreamsIdentifierStartAndCount) {
  auto p = NewPortion({u"r1", 5, 0x01020304});
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(p.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  const std::vector<uint8_t> expected = {1, 0, 2, 0, 0, 0, 'r', 0, '1', 0, 5, 0, 0, 0, 4, 3, 2, 1};
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), expected);

  auto reader = Create<IResultPortionInfo>(kResultPortion);
  ASSERT_EQ(reader->put_Count(7), S_OK);
  ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(expected).get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (Portion{u"r1", 5, 0x01020304}));
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_FALSE);

  // A newer version changes nothing; a stream cut after the start reads the count as not set.
  std::vector<uint8_t> newer = expected;
  newer[0] = 2;
  auto kept = NewPortion({u"k", 1, 2});
  EXPECT_EQ(kept.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
  EXPECT_EQ(Read(kept.get()), (Portion{u"k", 1, 2}));
  EXPECT_EQ(kept.Query<IPersistStream>()->IsDirty(), S_OK);
  const std::vector<uint8_t> cut(expected.begin(), expected.begin() + 14);
  EXPECT_TRUE(FAILED(kept.Query<IPersistStream>()->Load(NewClientStream(cut).get())));
  EXPECT_EQ(Read(kept.get()), (Portion{u"r1", 5, -1}));
}

TEST(ResultPortion, WritesAllThreeElementsAndReadsTheRangeAsNotSetWhenAbsent) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(NewPortion({u"", 3, 4}).Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"ResultPortionInfo");
  EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<XmlElement> expected = {
      {u"ResultID", Variant(u"")}, {u"StartIndex", Variant(int32_t{3})}, {u"Count", Variant(int32_t{4})}};
  ASSERT_EQ(doc->elements.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(doc->elements[i].name, expected[i].name);
    EXPECT_EQ(doc->elements[i].value, expected[i].value) << i;
  }

  auto reader = NewPortion({u"old", 8, 9});
  doc->elements = {{u"ResultID", Variant(u"new")}};
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (Portion{u"new", -1, -1}));
  doc->elements = {{u"Count", Variant(int32_t{2})}};
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (Portion{u"new", -1, 2}));
  doc->elements = {{u"StartIndex", Variant(u"one")}};
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);

  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Serialize(failing.get()), E_OUTOFMEMORY);
}

TEST(ResultPortion, SavedFromTheSecondDocumentVersionOn) {
  ComPtr<IUnknown> p = Create<IUnknown>(kResultPortion);
  auto versions = p.Query<IDocumentVersionSupport>();
  ASSERT_TRUE(versions);
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion90, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion92, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);
  IUnknown* converted = p.get();
  EXPECT_EQ(versions->ConvertToSupportedObject(taldMorvelVersion83, &converted), S_OK);
  EXPECT_EQ(converted, nullptr);
  EXPECT_EQ(versions->ConvertToSupportedObject(taldMorvelVersion83, nullptr), E_POINTER);
  BString name_space;
  EXPECT_EQ(p.Query<IXMLVersionSupport>()->MinNamespaceSupported(&name_space), S_OK);
  EXPECT_EQ(name_space.view(), u"urn:varnholt:schema:9.2");
}

}  // namespace
}  // namespace tald::test
