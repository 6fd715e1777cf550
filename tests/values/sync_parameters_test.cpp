// The sync parameters and their layer options: stream bytes by document version, XML elements and resets,
// and a real document in which the reader finds the layer options under the type name the parameters ask for.
#include <gtest/gtest.h>

#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"
#include "varnholt/streams.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Checks layer options and the parameters that hold a list of them, from single stream bytes up to
// a whole XML document. Objects get values away from their defaults before a read, so that what
// was reset can be told from what was kept. The two reads of a layer option differ in this: a
// stream load resets it first, while an XML read keeps what the document leaves out.
ComPtr<IGPSyncLayerOption> Layer(LONG id, taldSyncDirection direction) {
  auto layer = Create<IGPSyncLayerOption>(CLSID_GPSyncLayerOption);
  EXPECT_EQ(layer->SetAll(id, direction), S_OK);
  return layer;
}

TEST(SyncParameters, StreamOnlyForTheNewestDocuments) {
  auto layer = Layer(7, taldSyncDirectionUpload);
  // Two bytes of version, four of layer 7 and four of the upload direction, all low byte first.
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersion106), (std::vector<uint8_t>{1, 0, 7, 0, 0, 0, 3, 0, 0, 0}));
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersionDesktop4), Saved(layer.get(), taldMorvelVersion106));
  HRESULT answer = S_OK;
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersion105, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);

  // A load starts from the defaults, set before the version is read, so that a stream too new leaves them too.
  auto reader = Layer(1, taldSyncDirectionNone);
  auto persist = reader.Query<IPersistStream>();
  // Reads through the getters at the time of the call, so it can be used again after the next
  // load.
  const auto values = [&] {
    LONG id = 0;
    taldSyncDirection direction{};
    EXPECT_EQ(reader->get_LayerID(&id), S_OK);
    EXPECT_EQ(reader->get_SyncDirection(&direction), S_OK);
    return std::pair{id, direction};
  };
  EXPECT_EQ(persist->Load(NewClientStream({2, 0, 7, 0, 0, 0, 3, 0, 0, 0}).get()), E_FAIL);
  EXPECT_EQ(values(), std::pair(LONG{-1}, taldSyncDirectionBidirectional));
  // The stream ends after the layer. The 9 is kept, and the direction is the default set at the
  // start of the load, not the one from before it.
  EXPECT_TRUE(FAILED(persist->Load(NewClientStream({1, 0, 9, 0, 0, 0}).get())));
  EXPECT_EQ(values(), std::pair(LONG{9}, taldSyncDirectionBidirectional));
  EXPECT_EQ(persist->IsDirty(), S_FALSE);  // no put marks it

  auto params = Create<IGPSyncGeodatabaseParams>(CLSID_GPSyncGeodatabaseParams);
  ASSERT_EQ(params->put_RollbackFailure(VARIANT_TRUE), S_OK);
  // No list: the stream holds no object in its place.
  std::vector<uint8_t> expected(20, 0);
  expected.insert(expected.begin(), {1, 0});
  expected.insert(expected.end(), {0xFF, 0xFF, 2, 0, 0, 0});
  EXPECT_EQ(Saved(params.get(), taldMorvelVersion107), expected);
}

// A stream that refuses the direction answers E_FAIL; one that refuses the version or the layer passes its own
// answer on.
TEST(SyncParameters, ALayerOptionThatCannotWriteItsDirectionFails) {
  auto layer = Layer(7, taldSyncDirectionUpload);
  // The limits fall on the field borders of the ten bytes. 0 refuses the version, 2 lets the
  // version through and refuses the layer, 6 lets both through and refuses the direction, and 10
  // has room for everything.
  const std::pair<size_t, HRESULT> cases[] = {{0, STG_E_MEDIUMFULL}, {2, STG_E_MEDIUMFULL}, {6, E_FAIL}, {10, S_OK}};
  for (const auto& [limit, answer] : cases) {
    // A new stream for each limit, so bytes from the case before don't count against it.
    auto stream = MakeStub<ClientStream, IStream>();
    static_cast<ClientStream*>(stream.get())->write_limit = limit;
    EXPECT_EQ(layer.Query<IPersistStream>()->Save(stream.get(), TRUE), answer) << limit;
  }
}

TEST(SyncParameters, ListsAreRequiredAndReplaceTheHeldOne) {
  auto params = Create<IGPSyncGeodatabaseParams>(CLSID_GPSyncGeodatabaseParams);
  ComPtr<IGPSyncLayerOptions> list;
  // No list is created on demand: parameters that were never given one answer E_POINTER.
  EXPECT_EQ(params->get_LayerOptions(list.put()), E_POINTER);
  EXPECT_EQ(params->put_LayerOptions(nullptr), E_POINTER);
  // The null list is refused before the other arguments are stored, so the rollback flag checked
  // next is still false.
  EXPECT_EQ(params->SetAll(nullptr, VARIANT_TRUE, taldSyncDirectionUpload), E_POINTER);
  VARIANT_BOOL rollback = VARIANT_TRUE;
  EXPECT_EQ(params->get_RollbackFailure(&rollback), S_OK);
  EXPECT_EQ(rollback, VARIANT_FALSE);
  auto options = Create<IGPSyncLayerOptions>(CLSID_GPSyncLayerOptions);
  EXPECT_EQ(params->SetAll(options.get(), VARIANT_TRUE, taldSyncDirectionUpload), S_OK);
  EXPECT_EQ(params->get_LayerOptions(list.put()), S_OK);
  // The parameters hold the very list they were given, not a copy, so later changes to it show in
  // the parameters.
  EXPECT_EQ(list.get(), options.get());
}

TEST(SyncParameters, XmlReadsStartFromTheDefaults) {
  auto params = Create<IGPSyncGeodatabaseParams>(CLSID_GPSyncGeodatabaseParams);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(params.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"GPSyncGeodatabaseParams");
  ASSERT_EQ(xml.elements.size(), 2u);  // no list, no element
  EXPECT_EQ(xml.elements[0].name, u"RollbackFailure");
  EXPECT_EQ(xml.elements[1].name, u"Direction");
  EXPECT_EQ(xml.elements[1].value, Variant(u"taldSyncDirectionBidirectional"));

  // Both values are moved off their defaults so that reading a document without elements has
  // something to reset.
  ASSERT_EQ(params->put_Direction(taldSyncDirectionUpload), S_OK);
  ASSERT_EQ(params->put_RollbackFailure(VARIANT_TRUE), S_OK);
  auto empty = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(params.Query<IXMLSerialize>()->Deserialize(empty.get()), S_OK);
  taldSyncDirection direction{};
  VARIANT_BOOL rollback = VARIANT_TRUE;
  EXPECT_EQ(params->get_Direction(&direction), S_OK);
  EXPECT_EQ(params->get_RollbackFailure(&rollback), S_OK);
  EXPECT_EQ(direction, taldSyncDirectionBidirectional);
  EXPECT_EQ(rollback, VARIANT_FALSE);
  EXPECT_EQ(params.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(params.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);

  // A layer option without a direction keeps its own.
  auto layer = Layer(3, taldSyncDirectionDownload);
  auto only_id = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Only the layer is given: 3 becomes 4, and the download direction stays. A stream cut off at
  // the same place would have left the direction bidirectional.
  static_cast<ClientXmlData*>(only_id.get())->elements.push_back({u"LayerID", Variant(int32_t{4})});
  ASSERT_EQ(layer.Query<IXMLSerialize>()->Deserialize(only_id.get()), S_OK);
  LONG id = 0;
  EXPECT_EQ(layer->get_LayerID(&id), S_OK);
  EXPECT_EQ(layer->get_SyncDirection(&direction), S_OK);
  EXPECT_EQ(id, 4);
  EXPECT_EQ(direction, taldSyncDirectionDownload);
}

TEST(SyncParameters, SurviveARealDocument) {
  auto options = Create<IGPSyncLayerOptions>(CLSID_GPSyncLayerOptions);
  ASSERT_EQ(options->Add(Layer(5, taldSyncDirectionUpload).get()), S_OK);
  auto params = Create<IGPSyncGeodatabaseParams>(CLSID_GPSyncGeodatabaseParams);
  ASSERT_EQ(params->SetAll(options.get(), VARIANT_TRUE, taldSyncDirectionDownload), S_OK);

  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(params.get(), &text), S_OK);
  // Comparing the whole text fixes the order of elements and attributes. It also shows which
  // elements name their type: the objects and the list do, the simple values such as LayerID
  // don't.
  EXPECT_EQ(
      text.str(),
      u"<GPSyncGeodatabaseParams xsi:type=\"GPSyncGeodatabaseParams\" xmlns=\"urn:varnholt:schema:12.3\" "
      u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><LayerOptions xsi:type=\"ArrayOfGPSyncLayerOption\">"
      u"<GPSyncLayerOption xsi:type=\"GPSyncLayerOption\"><LayerID>5</LayerID>"
      u"<SyncDirection>taldSyncDirectionUpload</SyncDirection></GPSyncLayerOption></LayerOptions>"
      u"<RollbackFailure>true</RollbackFailure><Direction>taldSyncDirectionDownload</Direction>"
      u"</GPSyncGeodatabaseParams>");

  ComPtr<IUnknown> read;
  // The type name passed here matches the root element, and the nested list and layer option are
  // built by the reader along the way.
  ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)
                ->ReadObject(text.get(), nullptr, u"GPSyncGeodatabaseParams"_bstr, read.put()),
            S_OK);
  auto copy = read.Query<IGPSyncGeodatabaseParams>();
  ASSERT_TRUE(copy);
  ComPtr<IGPSyncLayerOptions> list;
  ASSERT_EQ(copy->get_LayerOptions(list.put()), S_OK);
  ComPtr<IGPSyncLayerOption> layer;
  ASSERT_EQ(list->get_Element(0, layer.put()), S_OK);
  LONG id = 0;
  EXPECT_EQ(layer->get_LayerID(&id), S_OK);
  EXPECT_EQ(id, 5);

  // Without its xsi:type the list is found under the type name the parameters ask for.
  const std::u16string plain =
      u"<GPSyncGeodatabaseParams xmlns=\"urn:varnholt:schema:12.3\"><LayerOptions>"
      u"<GPSyncLayerOption><LayerID>6</LayerID></GPSyncLayerOption></LayerOptions>"
      u"</GPSyncGeodatabaseParams>";
  // The root and the layer option have lost their xsi:type as well. The root is still found by the
  // name passed in.
  ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)
                ->ReadObject(BString(plain).get(), nullptr, u"GPSyncGeodatabaseParams"_bstr, read.put()),
            S_OK);
  ASSERT_EQ(read.Query<IGPSyncGeodatabaseParams>()->get_LayerOptions(list.put()), S_OK);
  ASSERT_EQ(list->get_Element(0, layer.put()), S_OK);
  EXPECT_EQ(layer->get_LayerID(&id), S_OK);
  // The first document held layer 5, so a 6 shows that the list really comes from the second one.
  EXPECT_EQ(id, 6);
}

}  // namespace
}  // namespace tald::test
