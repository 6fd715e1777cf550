// The sync dataset: which elements it writes (generations, relationship direction, the sibling generation by
// document version), generations read by their variant type, stream versions with and without the relationship
// direction and the sibling generation, and which puts mark it changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Puts values into a sync dataset and checks what comes out as XML elements, as stream bytes and
// as a whole XML document, then feeds those forms back in. The helpers capture the written
// elements or build the expected bytes field by field, so that a test states what a given version
// adds or leaves out. Two fields carry most of the rules: the relationship direction depends on
// the dataset type, and the sibling generation depends on the version and on being set at all,
// with -1 standing for unset.
ComPtr<IGPSyncDataset> NewDataset() { return Create<IGPSyncDataset>(CLSID_GPSyncDataset); }

ComPtr<IXMLSerializeData> Written(IGPSyncDataset* dataset) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  EXPECT_EQ(QueryOf<IXMLSerialize>(dataset)->Serialize(data.get()), S_OK);
  return data;
}
// The reference points into the stub that data owns, so it is good only while that stub lives.
const std::vector<XmlElement>& ElementsOf(const ComPtr<IXMLSerializeData>& data) {
  return static_cast<ClientXmlData*>(data.get())->elements;
}
std::vector<std::u16string> Names(const ComPtr<IXMLSerializeData>& data) {
  std::vector<std::u16string> names;
  for (const auto& element : ElementsOf(data)) names.push_back(element.name);
  return names;
}

TEST(SyncDataset, WhichElementsADatasetWrites) {
  auto dataset = NewDataset();
  auto fresh = Written(dataset.get());
  EXPECT_EQ(static_cast<ClientXmlData*>(fresh.get())->type_name, u"GPSyncDataset");
  // What isn't set isn't written: layer, generations, relationship direction and attachment flag
  // are all absent. Enumerations are written as the texts of their names, not as numbers.
  const std::vector<std::pair<std::u16string, Variant>> expected = {
      {u"DatasetID", Variant(int32_t{-1})},
      {u"DatasetName", Variant(u"")},
      {u"DatasetType", Variant(u"taldDTAny")},
      {u"Direction", Variant(u"taldSyncDirectionBidirectional")},
      {u"UseGeometry", Variant(true)},
      {u"IncludeRelated", Variant(false)},
      {u"QueryOption", Variant(u"taldRowsTypeAll")},
  };
  ASSERT_EQ(ElementsOf(fresh).size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ElementsOf(fresh)[i].name, expected[i].first);
    EXPECT_EQ(ElementsOf(fresh)[i].value, expected[i].second) << i;
  }

  // A server generation above 0 brings all four; a set sibling generation comes last.
  ASSERT_EQ(dataset->put_ReplicaServerGen(5), S_OK);
  // 0 is a generation like the others and gets written; the unset value is -1.
  ASSERT_EQ(dataset->put_ReplicaServerSibGen(0), S_OK);
  // The type is what brings RelExtractDirection into the list below, although no direction is ever
  // put.
  ASSERT_EQ(dataset->put_DatasetType(taldDTRelationshipClass), S_OK);
  // Layer 0 counts as set, so its element appears where the fresh dataset had none.
  ASSERT_EQ(dataset->put_LayerID(0), S_OK);
  ASSERT_EQ(dataset->put_IsAttachment(VARIANT_TRUE), S_OK);
  auto full = Written(dataset.get());
  EXPECT_EQ(Names(full),
            (std::vector<std::u16string>{u"DatasetID", u"DatasetName", u"DatasetType", u"LayerID", u"Direction",
                                         u"ReplicaServerGen", u"ReplicaClientDownloadGen", u"ReplicaClientUploadGen",
                                         u"ReplicaClientAcknowledgeUploadGen", u"UseGeometry", u"RelExtractDirection",
                                         u"IncludeRelated", u"QueryOption", u"IsAttachment", u"ReplicaServerSibGen"}));
  // Position 5 is the server generation and 6 the client download generation. The latter was never
  // put but is written as 0, because the server generation is above 0.
  EXPECT_EQ(ElementsOf(full)[5].value, Variant(int64_t{5}));
  EXPECT_EQ(ElementsOf(full)[5].value.type(), VT_I8);
  EXPECT_EQ(ElementsOf(full)[6].value, Variant(int64_t{0}));
  EXPECT_EQ(dataset.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(dataset.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);
}

TEST(SyncDataset, GenerationsReadByTheirVariantType) {
  // Pairs an incoming value with the expected result code and the generation held afterwards.
  struct Case {
    Variant value;
    HRESULT answer;
    LONGLONG read;
  };
  // The first value, 2 to the power of 40, doesn't fit in 32 bits, so a narrowing read would show.
  // A double is converted, while a text isn't parsed even if it holds digits, and a boolean isn't
  // taken as a number.
  const Case cases[] = {
      {Variant(int64_t{1} << 40), S_OK, int64_t{1} << 40},
      {Variant(int32_t{7}), S_OK, 7},
      {Variant(12.0), S_OK, 12},
      {Variant(u"9"), DISP_E_TYPEMISMATCH, 3},
      {Variant(true), DISP_E_TYPEMISMATCH, 3},
  };
  for (const Case& c : cases) {
    auto dataset = NewDataset();
    // The mismatch cases expect this 3 back: a refused value leaves the old generation in place.
    ASSERT_EQ(dataset->put_ReplicaClientUploadGen(3), S_OK);
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    static_cast<ClientXmlData*>(data.get())->elements.push_back({u"ReplicaClientUploadGen", c.value, true});
    EXPECT_EQ(dataset.Query<IXMLSerialize>()->Deserialize(data.get()), c.answer);
    LONGLONG read = 0;
    EXPECT_EQ(dataset->get_ReplicaClientUploadGen(&read), S_OK);
    EXPECT_EQ(read, c.read);
  }

  // A read without the sibling generation leaves it unset; a direction it doesn't know fails the read.
  auto dataset = NewDataset();
  ASSERT_EQ(dataset->put_ReplicaServerSibGen(4), S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  xml.elements.push_back({u"RelExtractDirection", Variant(u"taldRelExtractBackward")});  // whatever the type
  ASSERT_EQ(dataset.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  LONGLONG sibling = 0;
  taldRelExtractDirection direction{};
  EXPECT_EQ(dataset->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(dataset->get_RelExtractDirection(&direction), S_OK);
  EXPECT_EQ(sibling, -1);
  EXPECT_EQ(direction, taldRelExtractBackward);
  // The valid relationship direction is still in the list, so the unknown text is the only new
  // reason to fail.
  xml.elements.push_back({u"Direction", Variant(u"sideways")});
  EXPECT_TRUE(FAILED(dataset.Query<IXMLSerialize>()->Deserialize(data.get())));
}

// Dataset 3 "D" of the given type, layer 1 "L", upload, generations 5, 6, 7, 8, no geometry, where "W".
std::vector<uint8_t> FirstFields(int16_t version, taldDatasetType type) {
  // Writes the part of the stream that is the same in versions 1 and 2, up to the where clause.
  // The relationship direction, when there is one, comes directly after it.
  std::vector<uint8_t> bytes;
  I16(bytes, version);
  I32(bytes, 3);
  Text(bytes, u"D");
  I32(bytes, type);
  I32(bytes, 1);
  Text(bytes, u"L");
  I32(bytes, taldSyncDirectionUpload);
  // A generation takes 64 bits, written as two 32-bit halves with the low one first: 5 becomes 5,
  // 0.
  for (int gen : {5, 6, 7, 8}) {
    I32(bytes, gen);
    I32(bytes, 0);
  }
  I16(bytes, 0);
  return Text(bytes, u"W");
}
// Related rows, the selection, no attachments.
std::vector<uint8_t>& LastFields(std::vector<uint8_t>& bytes) {
  // Appends in place and returns the same vector, so a call can stand inside a comparison. A flag
  // is a 16-bit VARIANT_BOOL, and -1 is its true.
  I16(bytes, -1);
  I32(bytes, taldRowsTypeSelection);
  I16(bytes, 0);
  return I16(bytes, 0);
}

TEST(SyncDataset, StreamVersionsAndTheRelationshipDirection) {
  auto dataset = NewDataset();
  // The identifier, layer and generations all get different numbers, so two fields written in the
  // wrong order can't cancel out.
  ASSERT_EQ(dataset->put_DatasetID(3), S_OK);
  ASSERT_EQ(dataset->put_DatasetName(u"D"_bstr), S_OK);
  ASSERT_EQ(dataset->put_DatasetType(taldDTRelationshipClass), S_OK);
  ASSERT_EQ(dataset->put_LayerID(1), S_OK);
  ASSERT_EQ(dataset->put_LayerName(u"L"_bstr), S_OK);
  ASSERT_EQ(dataset->put_Direction(taldSyncDirectionUpload), S_OK);
  ASSERT_EQ(dataset->put_ReplicaServerGen(5), S_OK);
  ASSERT_EQ(dataset->put_ReplicaClientDownloadGen(6), S_OK);
  ASSERT_EQ(dataset->put_ReplicaClientUploadGen(7), S_OK);
  ASSERT_EQ(dataset->put_ReplicaClientAcknowledgeUploadGen(8), S_OK);
  ASSERT_EQ(dataset->put_UseGeometry(VARIANT_FALSE), S_OK);
  ASSERT_EQ(dataset->put_Where(u"W"_bstr), S_OK);
  ASSERT_EQ(dataset->put_RelExtractDirection(taldRelExtractForward), S_OK);
  ASSERT_EQ(dataset->put_IncludeRelated(VARIANT_TRUE), S_OK);
  ASSERT_EQ(dataset->put_QueryOption(taldRowsTypeSelection), S_OK);
  ASSERT_EQ(dataset->put_ReplicaServerSibGen(9), S_OK);

  HRESULT answer = S_OK;
  // The oldest document version has no form for this object: the save answers S_FALSE and writes
  // nothing.
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion10, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);
  auto version1 = FirstFields(1, taldDTRelationshipClass);
  I32(version1, taldRelExtractForward);
  LastFields(version1);
  // Documents of 10.1 and 10.3 get stream version 1, which drops the sibling generation 9 without
  // reporting it.
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion101), version1);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion103), version1);
  auto version2 = version1;
  version2[0] = 2;
  // Version 2 is version 1 with the sibling generation added at the end as eight more bytes.
  I32(version2, 9);
  I32(version2, 0);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion104), version2);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersionDesktop4), version2);

  // For a type other than a relationship class the four direction bytes are left out entirely, not
  // written as zero. The type stands earlier in the stream, so a reader knows whether to expect
  // them.
  ASSERT_EQ(dataset->put_DatasetType(taldDTTable), S_OK);
  auto table = FirstFields(1, taldDTTable);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion103), LastFields(table));

  // A version 1 stream leaves the sibling generation unset, whatever it was.
  auto reader = NewDataset();
  // The load below has to replace this 4 with -1, though its stream says nothing about the field.
  ASSERT_EQ(reader->put_ReplicaServerSibGen(4), S_OK);
  auto persist = reader.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(version1).get()), S_OK);
  LONGLONG sibling = 0;
  taldRelExtractDirection direction{};
  EXPECT_EQ(reader->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(reader->get_RelExtractDirection(&direction), S_OK);
  EXPECT_EQ(sibling, -1);
  EXPECT_EQ(direction, taldRelExtractForward);
  ASSERT_EQ(persist->Load(NewClientStream(version2).get()), S_OK);
  EXPECT_EQ(reader->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(sibling, 9);
  auto newer = version2;
  newer[0] = 3;
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
  // A stream cut short keeps what it read and stays unclean.
  ASSERT_EQ(reader->put_Where(u"changed"_bstr), S_OK);
  auto cut = version2;
  // Three bytes less ends the stream inside the eight-byte sibling generation, after the other
  // fields have been read.
  cut.resize(cut.size() - 3);
  EXPECT_TRUE(FAILED(persist->Load(NewClientStream(cut).get())));
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

TEST(SyncDataset, WhichPutsMarkItChanged) {
  auto dataset = NewDataset();
  auto persist = dataset.Query<IPersistStream>();
  // These five puts succeed but leave the dataset unmarked, so IsDirty can't be used to detect
  // such changes. The query option further down does mark it.
  ASSERT_EQ(dataset->put_DatasetID(1), S_OK);
  ASSERT_EQ(dataset->put_Direction(taldSyncDirectionNone), S_OK);
  ASSERT_EQ(dataset->put_LayerID(1), S_OK);
  ASSERT_EQ(dataset->put_ReplicaServerGen(1), S_OK);
  ASSERT_EQ(dataset->put_HasAttachments(VARIANT_TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(dataset->put_QueryOption(taldRowsTypeNone), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  ComPtr<IUnknown> info;
  // With no layer info held, the getter answers E_POINTER even though the out pointer is valid.
  EXPECT_EQ(dataset.Query<IReplicaFSLayerInfoImpl>()->get_LayerInfo(info.put()), E_POINTER);
}

TEST(SyncDataset, TheSiblingGenerationByDocumentVersion) {
  auto dataset = NewDataset();
  ASSERT_EQ(dataset->put_DatasetName(u"Roads"_bstr), S_OK);
  ASSERT_EQ(dataset->put_ReplicaServerGen(5), S_OK);
  // Uses 0 so that a writer that treated it as unset would be caught in the first document.
  ASSERT_EQ(dataset->put_ReplicaServerSibGen(0), S_OK);
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BString current;
  ASSERT_EQ(writer->WriteObject(dataset.get(), &current), S_OK);
  // The tag is searched for without its closing bracket, so attributes after the name don't
  // matter.
  EXPECT_NE(current.str().find(u"<ReplicaServerSibGen"), std::u16string::npos);
  // The same writer is used again: the namespace of the document decides whether the element is
  // written, not the state of the dataset.
  ASSERT_EQ(writer->put_DocumentNamespace(u"urn:varnholt:schema:10.1"_bstr), S_OK);
  BString old;
  ASSERT_EQ(writer->WriteObject(dataset.get(), &old), S_OK);
  EXPECT_EQ(old.str().find(u"ReplicaServerSibGen"), std::u16string::npos);
  EXPECT_NE(old.str().find(u"xmlns=\"urn:varnholt:schema:10.1\""), std::u16string::npos);

  ComPtr<IUnknown> read;
  ASSERT_EQ(
      Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(current.get(), nullptr, u"GPSyncDataset"_bstr, read.put()),
      S_OK);
  auto copy = read.Query<IGPSyncDataset>();
  ASSERT_TRUE(copy);
  LONGLONG server = 0;
  // Starts at the unset value, so the 0 expected below must have come from the document.
  LONGLONG sibling = -1;
  EXPECT_EQ(copy->get_ReplicaServerGen(&server), S_OK);
  EXPECT_EQ(copy->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(server, 5);
  EXPECT_EQ(sibling, 0);
}

}  // namespace
}  // namespace tald::test
