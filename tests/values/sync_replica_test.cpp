// The sync replica: the full stream of the newest documents and what older streams leave at their defaults,
// dates that hold no date, which elements each document version carries, the generations by sync model, and
// the identifier that is given once.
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

// Drives a sync replica through its COM interfaces and checks the bytes it saves for each document
// version, the values its properties hand back, and the elements it writes and reads as XML. One
// helper builds the run of fields that the expected streams share, and the stream test appends
// what later stream versions add. Loads and reads go into a second replica whose values are set
// beforehand where it matters, so that a value read can be told from one left alone. Element names
// and order are checked on a client-side element list, whole documents through the real XML writer
// and reader.
ComPtr<IGPSyncReplica> NewReplica() { return Create<IGPSyncReplica>(CLSID_GPSyncReplica); }

// The cast to unsigned keeps the bit pattern, so -1 is appended as eight FF bytes.
void I64(std::vector<uint8_t>& bytes, int64_t v) { Put(bytes, static_cast<uint64_t>(v), 8); }
// An object the replica does not hold still takes up room in the stream: 20 zero bytes, with
// nothing after them.
void NoObject(std::vector<uint8_t>& bytes) { bytes.insert(bytes.end(), 20, 0); }

// A fresh replica's fields up to the spatial reference: empty texts, ID -1, parent, per replica,
// bidirectional, both dates 0.0, generation 0, no attachments, intersects, no objects.
std::vector<uint8_t> FirstFields(int16_t version) {
  std::vector<uint8_t> bytes;
  // The stream version leads as a 16-bit number. The too-new stream further down relies on this
  // when it changes byte 0 alone.
  I16(bytes, version);
  Text(bytes, u"");
  I32(bytes, -1);
  // With the text before the ID this makes four empty texts; the ID stands between the first and
  // the other three.
  for (int i = 0; i < 3; ++i) Text(bytes, u"");
  I32(bytes, 0);
  I32(bytes, 0);
  I32(bytes, 2);
  // Each date is 8 bytes with no type beside it, so a date that is null can't be told from 0.0
  // once it is streamed.
  I64(bytes, 0);  // the dates' bare values
  I64(bytes, 0);
  I64(bytes, 0);
  I16(bytes, 0);
  I32(bytes, 1);
  for (int i = 0; i < 3; ++i) NoObject(bytes);
  return bytes;
}

// Saves one untouched replica for several document versions, then sends a filled one through a
// stream, and finally loads an older and a too-new stream into the same copy to see what is reset.
TEST(SyncReplica, StreamsByDocumentVersion) {
  auto replica = NewReplica();
  HRESULT answer = S_OK;
  // Version 10 has no stream for this class: the answer is S_FALSE, not a failure, and no byte is
  // written.
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion10, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion101), FirstFields(1));
  auto version2 = FirstFields(2);
  // Stream version 2 is the first fields plus one 32-bit value, the attachments direction.
  I32(version2, 0);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion103), version2);
  auto version5 = FirstFields(5);
  I32(version5, 0);   // attachments direction
  I32(version5, 1);   // target type
  I64(version5, -1);  // sibling generation
  I64(version5, 0);   // sync data options
  NoObject(version5);
  I16(version5, 0);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion107), version5);
  // The desktop version gets the same version 5 image as 10.7, byte for byte.
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersionDesktop4), version5);

  // Everything streamed comes back; the client generations are not streamed.
  ASSERT_EQ(replica->put_ReplicaName(u"R"_bstr), S_OK);
  ASSERT_EQ(replica->put_ReplicaServerSibGen(6), S_OK);
  ASSERT_EQ(replica->put_TargetType(taldReplicaTargetClient), S_OK);
  ASSERT_EQ(replica->put_SupportsReplicaTracking(VARIANT_TRUE), S_OK);
  // Bit 33 lies beyond 32 bits, so options cut to a 32-bit value anywhere on the way would come
  // back as 0.
  ASSERT_EQ(replica.Query<ISyncDataOptionsImpl>()->put_SyncDataOptions(int64_t{1} << 33), S_OK);
  ASSERT_EQ(replica->put_ReplicaClientUploadGen(4), S_OK);
  const auto bytes = Saved(replica.get(), taldMorvelVersion107);
  auto copy = NewReplica();
  // The saved replica has upload generation 4 and the copy 9. Finding 9 after the load shows both
  // that the value is not in the stream and that Load leaves it alone.
  ASSERT_EQ(copy->put_ReplicaClientUploadGen(9), S_OK);
  auto persist = copy.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(bytes).get()), S_OK);
  LONGLONG sibling = 0, upload = 0, options = 0;
  taldReplicaTargetType target{};
  VARIANT_BOOL tracking = VARIANT_FALSE;
  EXPECT_EQ(copy->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(copy->get_ReplicaClientUploadGen(&upload), S_OK);
  EXPECT_EQ(copy->get_TargetType(&target), S_OK);
  EXPECT_EQ(copy->get_SupportsReplicaTracking(&tracking), S_OK);
  EXPECT_EQ(copy.Query<ISyncDataOptionsImpl>()->get_SyncDataOptions(&options), S_OK);
  EXPECT_EQ(sibling, 6);
  EXPECT_EQ(upload, 9);
  EXPECT_EQ(target, taldReplicaTargetClient);
  EXPECT_EQ(tracking, VARIANT_TRUE);
  EXPECT_EQ(options, int64_t{1} << 33);
  // A date that held nothing comes back as the date 0.0.
  Variant created;
  EXPECT_EQ(copy->get_CreationDate(created.Out()), S_OK);
  EXPECT_EQ(created.type(), VT_DATE);
  EXPECT_EQ(created.get().date, 0.0);

  // A version 2 stream leaves the target type, the sibling generation and the options at their defaults.
  ASSERT_EQ(persist->Load(NewClientStream(version2).get()), S_OK);
  // The copy still held 6, the client target and bit 33 from the load before, so the defaults seen
  // here prove that Load resets fields an older stream lacks.
  EXPECT_EQ(copy->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(copy->get_TargetType(&target), S_OK);
  EXPECT_EQ(copy.Query<ISyncDataOptionsImpl>()->get_SyncDataOptions(&options), S_OK);
  EXPECT_EQ(sibling, -1);
  EXPECT_EQ(target, taldReplicaTargetGeodatabase);
  EXPECT_EQ(options, 0);
  // A stream too new is refused, but the options are cleared before its version is read.
  ASSERT_EQ(copy.Query<ISyncDataOptionsImpl>()->put_SyncDataOptions(5), S_OK);
  // Byte 0 is the low byte of the version, so this turns 5 into 6 and leaves the rest a valid
  // version 5 image.
  auto newer = version5;
  newer[0] = 6;
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
  EXPECT_EQ(copy.Query<ISyncDataOptionsImpl>()->get_SyncDataOptions(&options), S_OK);
  EXPECT_EQ(options, 0);
}

// Covers three rules of the properties: the ID can be put once, a date variant is kept as given,
// and some puts leave the dirty mark alone.
TEST(SyncReplica, PropertiesAsTheyAreStored) {
  auto replica = NewReplica();
  EXPECT_EQ(replica->put_ID(3), S_OK);
  // The second put is refused and the first ID, 3, stays. The cast is needed because the literal
  // is unsigned while HRESULT is signed.
  EXPECT_EQ(replica->put_ID(4), static_cast<HRESULT>(0x80040203));
  LONG id = 0;
  EXPECT_EQ(replica->get_ID(&id), S_OK);
  EXPECT_EQ(id, 3);

  // A date is copied deeply as it comes; one that is no date streams as 0.0.
  Variant text(u"2024-01-01");
  ASSERT_EQ(replica->put_LastSyncDate(text.get()), S_OK);
  Variant back;
  EXPECT_EQ(replica->get_LastSyncDate(back.Out()), S_OK);
  EXPECT_EQ(back, text);
  // Equal text at a different address: the replica holds and hands out copies, so the caller's
  // string can be freed without harm to it.
  EXPECT_NE(back.get().bstrVal, text.get().bstrVal);
  Variant never;
  EXPECT_EQ(replica->get_CreationDate(never.Out()), S_OK);
  // On a fresh replica the date reads as VT_NULL; it becomes 0.0 only by way of a stream.
  EXPECT_EQ(never.type(), VT_NULL);
  EXPECT_EQ(replica->get_CreationDate(nullptr), E_POINTER);

  auto fresh = NewReplica();
  auto persist = fresh.Query<IPersistStream>();
  ASSERT_EQ(fresh->put_Direction(taldSyncDirectionUpload), S_OK);
  ASSERT_EQ(fresh->put_ReturnsAttachments(VARIANT_TRUE), S_OK);
  ASSERT_EQ(fresh->put_TargetType(taldReplicaTargetClient), S_OK);
  // The three puts above change values yet leave the replica unmarked, while the server
  // generation's put marks it. Moving all puts onto one marking helper would break this.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(fresh->put_ReplicaServerGen(2), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

// Gives the element names in the order they were added. The cast holds only for data made from
// ClientXmlData, as in the test below.
std::vector<std::u16string> Names(const ComPtr<IXMLSerializeData>& data) {
  std::vector<std::u16string> names;
  for (const auto& element : static_cast<ClientXmlData*>(data.get())->elements) names.push_back(element.name);
  return names;
}

TEST(SyncReplica, ElementsByModelAndDocumentVersion) {
  auto replica = NewReplica();
  ASSERT_EQ(replica->put_ReturnsAttachments(VARIANT_TRUE), S_OK);
  ASSERT_EQ(replica->put_AttachmentsSyncDirection(taldAttachmentsSyncDirectionUpload), S_OK);
  ASSERT_EQ(replica->put_TargetType(taldReplicaTargetClient), S_OK);
  ASSERT_EQ(replica->put_ReplicaServerSibGen(0), S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(replica.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  // The two dates are null and get no element, whereas GPSyncDatasets is listed although no
  // datasets are held.
  EXPECT_EQ(Names(data),
            (std::vector<std::u16string>{
                u"ReplicaName", u"ID", u"ReplicaID", u"Role", u"SyncModel", u"Direction", u"ReplicaServerGen",
                u"ReplicaClientDownloadGen", u"ReplicaClientUploadGen", u"ReplicaClientAcknowledgeUploadGen",
                u"ReturnsAttachments", u"SpatialRelation", u"GPSyncDatasets", u"AttachmentsSyncDirection",
                u"TargetType", u"ReplicaServerSibGen", u"SyncDataOptions", u"SupportsReplicaTracking"}));

  // Another model: no generations, and a reader ignores them; the reader derives what the document lacks.
  ASSERT_EQ(replica->put_SyncModel(taldSyncModelPerLayer), S_OK);
  auto per_layer = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(replica.Query<IXMLSerialize>()->Serialize(per_layer.get()), S_OK);
  // Six elements come first, so index 6 was ReplicaServerGen in the list above. With the four
  // generations after Direction gone, ReturnsAttachments moves up to it.
  EXPECT_EQ(Names(per_layer)[6], u"ReturnsAttachments");
  auto reader = NewReplica();
  auto& xml = *static_cast<ClientXmlData*>(per_layer.get());
  // Added by hand, because a per-layer replica does not write it. The reader must end with 0, not
  // 8.
  xml.elements.push_back({u"ReplicaServerGen", Variant(int64_t{8}), true});
  // The writer had the upload direction. With its element taken out, the reader arrives at
  // bidirectional instead.
  std::erase_if(xml.elements, [](const XmlElement& e) { return e.name == u"AttachmentsSyncDirection"; });
  ASSERT_EQ(reader->put_TargetType(taldReplicaTargetNone), S_OK);
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(per_layer.get()), S_OK);
  LONGLONG server = 0, sibling = 0;
  taldAttachmentsSyncDirection attachments{};
  EXPECT_EQ(reader->get_ReplicaServerGen(&server), S_OK);
  EXPECT_EQ(reader->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(reader->get_AttachmentsSyncDirection(&attachments), S_OK);
  EXPECT_EQ(server, 0);
  EXPECT_EQ(sibling, -1);  // read only for a per-replica model
  EXPECT_EQ(attachments, taldAttachmentsSyncDirectionBidirectional);

  // A document of version 7 stops after the attachment direction.
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  // The namespace picks the document version. The replica still holds a client target and a
  // sibling generation, which this older document has no place for.
  ASSERT_EQ(writer->put_DocumentNamespace(u"urn:varnholt:schema:10.3"_bstr), S_OK);
  BString text;
  ASSERT_EQ(writer->WriteObject(replica.get(), &text), S_OK);
  const std::u16string document = text.str();
  EXPECT_TRUE(
      document.ends_with(u"<AttachmentsSyncDirection>taldAttachmentsSyncDirectionUpload"
                         u"</AttachmentsSyncDirection></GPSyncReplica>"))
      << std::string(document.begin(), document.end());
  // Datasets that are not held are written as a nil element, not left out.
  EXPECT_NE(document.find(u"<GPSyncDatasets xsi:nil=\"true\""), std::u16string::npos);
}

// Takes a replica through the real writer and reader, with a nested dataset list, instead of the
// client-side element list.
TEST(SyncReplica, SurvivesARealDocument) {
  auto replica = NewReplica();
  ASSERT_EQ(replica->put_ReplicaName(u"Field crew"_bstr), S_OK);
  ASSERT_EQ(replica->put_ReplicaServerGen(12), S_OK);
  // The half is noon, so the time of day has to survive the text form along with the day.
  ASSERT_EQ(replica->put_CreationDate(Variant(45000.5, VT_DATE).get()), S_OK);
  auto datasets = Create<IGPSyncDatasets>(CLSID_GPSyncDatasets);
  auto dataset = Create<IGPSyncDataset>(CLSID_GPSyncDataset);
  ASSERT_EQ(dataset->put_LayerID(3), S_OK);
  ASSERT_EQ(datasets->Add(dataset.get()), S_OK);
  ASSERT_EQ(replica->putref_SyncDatasets(datasets.get()), S_OK);
  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(replica.get(), &text), S_OK);
  ComPtr<IUnknown> read;
  ASSERT_EQ(
      Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(text.get(), nullptr, u"GPSyncReplica"_bstr, read.put()),
      S_OK);
  // The reader hands back a bare IUnknown; this query comes out null if it built something other
  // than a replica.
  auto copy = read.Query<IGPSyncReplica>();
  ASSERT_TRUE(copy);
  LONGLONG server = 0;
  EXPECT_EQ(copy->get_ReplicaServerGen(&server), S_OK);
  EXPECT_EQ(server, 12);
  Variant created;
  EXPECT_EQ(copy->get_CreationDate(created.Out()), S_OK);
  EXPECT_EQ(created, Variant(45000.5, VT_DATE));
  ComPtr<IGPSyncDatasets> list;
  ASSERT_EQ(copy->get_SyncDatasets(list.put()), S_OK);
  // A getter can succeed and still give no list, so the pointer is checked before it is used.
  ASSERT_TRUE(list);
  ComPtr<IGPSyncDataset> first;
  ASSERT_EQ(list->get_Element(0, first.put()), S_OK);
  LONG layer = 0;
  EXPECT_EQ(first->get_LayerID(&layer), S_OK);
  EXPECT_EQ(layer, 3);
}

}  // namespace
}  // namespace tald::test
