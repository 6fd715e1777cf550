// The offline generation parameters and their layer options: stream bytes by document version, the layer
// option's load defaults, XML elements and resets, and a real document holding a list, an extent and a spatial
// reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/replication.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

ComPtr<IGPGenerateLayerOption> Layer(LONG id, const char16_t* where, VARIANT_BOOL use_geometry,
                                     VARIANT_BOOL include_related, taldRowsType rows) {
  auto layer = Create<IGPGenerateLayerOption>(CLSID_GPGenerateLayerOption);
  EXPECT_EQ(layer->SetAll(id, BString(where).get(), use_geometry, include_related, rows), S_OK);
  return layer;
}

struct LayerValues {
  LONG id = 0;
  std::u16string where;
  VARIANT_BOOL use_geometry = 0;
  VARIANT_BOOL include_related = 0;
  taldRowsType rows{};
  bool operator==(const LayerValues&) const = default;
};

LayerValues Values(IGPGenerateLayerOption* layer) {
  LayerValues v;
  BString where;
  EXPECT_EQ(layer->get_LayerID(&v.id), S_OK);
  EXPECT_EQ(layer->get_Where(&where), S_OK);
  EXPECT_EQ(layer->get_UseGeometry(&v.use_geometry), S_OK);
  EXPECT_EQ(layer->get_IncludeRelated(&v.include_related), S_OK);
  EXPECT_EQ(layer->get_QueryOption(&v.rows), S_OK);
  v.where = where.str();
  return v;
}

// The first layer option of the parameters' list.
LayerValues FirstLayer(IGPGenerateGeodatabaseParams* params) {
  ComPtr<IGPGenerateLayerOptions> list;
  ComPtr<IGPGenerateLayerOption> layer;
  EXPECT_EQ(params->get_LayerOptions(list.put()), S_OK);
  if (!list || list->get_Element(0, layer.put()) != S_OK || !layer) return {};
  return Values(layer.get());
}

// The top of the parameters' extent, an envelope.
double ExtentTop(IGPGenerateGeodatabaseParams* params) {
  ComPtr<IGeometry> geometry;
  EXPECT_EQ(params->get_Extent(geometry.put()), S_OK);
  auto envelope = geometry.Query<IEnvelope>();
  double coords[4] = {};
  if (!envelope || envelope->QueryCoords(&coords[0], &coords[1], &coords[2], &coords[3]) != S_OK) return -1;
  return coords[3];
}

std::vector<uint8_t> LayerBytes(int16_t version, LONG id, std::u16string_view where, int16_t use_geometry,
                                int16_t include_related) {
  std::vector<uint8_t> bytes;
  I16(bytes, version);
  I32(bytes, id);
  Text(bytes, where);
  I16(bytes, use_geometry);
  return I16(bytes, include_related);
}

TEST(GenerateParameters, LayerOptionStreamsForTheNewestDocuments) {
  auto layer = Layer(7, u"A=1", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeSelection);
  auto expected = LayerBytes(1, 7, u"A=1", -1, 0);
  I32(expected, 3);
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersion106), expected);
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersionDesktop4), expected);
  HRESULT answer = S_OK;
  EXPECT_EQ(Saved(layer.get(), taldMorvelVersion105, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);

  // A load starts from the defaults; a stream cut before the query option fails with E_FAIL and keeps what it read.
  auto reader = Layer(1, u"B=2", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeNone);
  auto persist = reader.Query<IPersistStream>();
  auto newer = LayerBytes(2, 7, u"", 0, 0);
  I32(newer, 3);
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
  // The defaults are set before the version is read; the where clause is not among them.
  EXPECT_EQ(Values(reader.get()), (LayerValues{-1, u"B=2", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeAll}));
  EXPECT_EQ(persist->Load(NewClientStream(LayerBytes(1, 9, u"C", 0, -1)).get()), E_FAIL);
  EXPECT_EQ(Values(reader.get()),
            (LayerValues{9, u"C", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeAll}));  // the default rows type
  std::vector<uint8_t> cut_id;
  I16(cut_id, 1);
  cut_id.push_back(9);
  EXPECT_TRUE(FAILED(persist->Load(NewClientStream(cut_id).get())));
  EXPECT_EQ(Values(reader.get()), (LayerValues{-1, u"C", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeAll}));
  ASSERT_EQ(persist->Load(NewClientStream(expected).get()), S_OK);
  EXPECT_EQ(Values(reader.get()), (LayerValues{7, u"A=1", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeSelection}));
  EXPECT_EQ(persist->IsDirty(), S_FALSE);  // no put marks it
}

TEST(GenerateParameters, ParamsStreamTheirObjectsAndValues) {
  auto params = Create<IGPGenerateGeodatabaseParams>(CLSID_GPGenerateGeodatabaseParams);
  ASSERT_EQ(params->put_SyncModel(taldSyncModelPerLayer), S_OK);
  ASSERT_EQ(params->put_ReplicaOptionsJSON(u"{}"_bstr), S_OK);
  // No objects: the stream holds none in their three places.
  std::vector<uint8_t> expected;
  I16(expected, 1);
  expected.insert(expected.end(), 60, 0);
  I16(expected, 0);
  I32(expected, 1);
  I32(expected, 0);
  Text(expected, u"{}");
  EXPECT_EQ(Saved(params.get(), taldMorvelVersion107), expected);
  HRESULT answer = S_OK;
  EXPECT_EQ(Saved(params.get(), taldMorvelVersion83, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);

  // The objects come back through the stream.
  auto options = Create<IGPGenerateLayerOptions>(CLSID_GPGenerateLayerOptions);
  ASSERT_EQ(options->Add(Layer(4, u"X>0", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeSchemaOnly).get()), S_OK);
  auto extent = Create<IEnvelope>(CLSID_Envelope);
  ASSERT_EQ(extent->PutCoords(1, 2, 3, 4), S_OK);
  auto reference = Create<ISpatialReference>(CLSID_SpatialReference);
  ASSERT_EQ(reference->put_FactoryCode(4326), S_OK);
  ASSERT_EQ(params->SetAll(options.get(), extent.Query<IGeometry>().get(), reference.get(), VARIANT_TRUE,
                           taldSyncModelNone, taldAttachmentsSyncDirectionUpload, u"{\"a\":1}"_bstr),
            S_OK);
  const auto bytes = Saved(params.get(), taldMorvelVersion106);
  auto copy = Create<IGPGenerateGeodatabaseParams>(CLSID_GPGenerateGeodatabaseParams);
  ASSERT_EQ(copy.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_EQ(FirstLayer(copy.get()), (LayerValues{4, u"X>0", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeSchemaOnly}));
  EXPECT_EQ(ExtentTop(copy.get()), 4.0);
  ComPtr<ISpatialReference> sr;
  ASSERT_EQ(copy->get_OutSR(sr.put()), S_OK);
  LONG code = 0;
  ASSERT_EQ(sr->get_FactoryCode(&code), S_OK);
  EXPECT_EQ(code, 4326);
  taldAttachmentsSyncDirection direction{};
  BString json;
  EXPECT_EQ(copy->get_AttachmentsSyncDirection(&direction), S_OK);
  EXPECT_EQ(copy->get_ReplicaOptionsJSON(&json), S_OK);
  EXPECT_EQ(direction, taldAttachmentsSyncDirectionUpload);
  EXPECT_EQ(json.str(), u"{\"a\":1}");
}

TEST(GenerateParameters, ObjectsAreHeldAsTheirPutsSay) {
  auto params = Create<IGPGenerateGeodatabaseParams>(CLSID_GPGenerateGeodatabaseParams);
  ComPtr<IGPGenerateLayerOptions> list;
  EXPECT_EQ(params->get_LayerOptions(list.put()), E_POINTER);
  EXPECT_EQ(params->put_LayerOptions(nullptr), E_POINTER);
  EXPECT_EQ(params->SetAll(nullptr, nullptr, nullptr, VARIANT_TRUE, taldSyncModelNone,
                           taldAttachmentsSyncDirectionUpload, u"x"_bstr),
            E_POINTER);
  VARIANT_BOOL attachments = VARIANT_TRUE;
  BString json;
  EXPECT_EQ(params->get_ReturnsAttachments(&attachments), S_OK);
  EXPECT_EQ(params->get_ReplicaOptionsJSON(&json), S_OK);
  EXPECT_EQ(attachments, VARIANT_FALSE);
  EXPECT_EQ(json.str(), u"");

  // The extent and spatial reference may be none; SetAll clears them with a null.
  ComPtr<IGeometry> geometry;
  EXPECT_EQ(params->get_Extent(geometry.put()), S_OK);
  EXPECT_FALSE(geometry);
  auto extent = Create<IGeometry>(CLSID_Envelope);
  ASSERT_EQ(params->put_Extent(extent.get()), S_OK);
  ASSERT_EQ(params->get_Extent(geometry.put()), S_OK);
  EXPECT_EQ(geometry.get(), extent.get());
  auto options = Create<IGPGenerateLayerOptions>(CLSID_GPGenerateLayerOptions);
  ASSERT_EQ(params->SetAll(options.get(), nullptr, nullptr, VARIANT_FALSE, taldSyncModelPerReplica,
                           taldAttachmentsSyncDirectionUnset, nullptr),
            S_OK);
  ASSERT_EQ(params->get_Extent(geometry.put()), S_OK);
  EXPECT_FALSE(geometry);
  ASSERT_EQ(params->get_LayerOptions(list.put()), S_OK);
  EXPECT_EQ(list.get(), options.get());
  EXPECT_EQ(params.Query<IPersistStream>()->IsDirty(), S_FALSE);
}

std::vector<std::u16string> Names(const ClientXmlData& xml) {
  std::vector<std::u16string> names;
  for (const auto& element : xml.elements) names.push_back(element.name);
  return names;
}

TEST(GenerateParameters, XmlElementsAndResets) {
  auto params = Create<IGPGenerateGeodatabaseParams>(CLSID_GPGenerateGeodatabaseParams);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(params.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"GPGenerateGeodatabaseParams");
  // No objects and no attachment direction: no elements for them; the empty JSON text is written.
  EXPECT_EQ(Names(xml), (std::vector<std::u16string>{u"ReturnsAttachments", u"SyncModel", u"ReplicaOptionsJSON"}));
  EXPECT_EQ(xml.elements[1].value, Variant(u"taldSyncModelPerReplica"));
  EXPECT_EQ(xml.elements[2].value, Variant(u""));

  ASSERT_EQ(params->put_AttachmentsSyncDirection(taldAttachmentsSyncDirectionBidirectional), S_OK);
  auto with_direction = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(params.Query<IXMLSerialize>()->Serialize(with_direction.get()), S_OK);
  const auto& written = static_cast<ClientXmlData*>(with_direction.get())->elements;
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[2].name, u"AttachmentsSyncDirection");
  EXPECT_EQ(written[2].value, Variant(u"taldAttachmentsSyncDirectionBidirectional"));

  // A read starts the flag, the model and the attachment direction from their defaults; the text stays.
  ASSERT_EQ(params->put_ReturnsAttachments(VARIANT_TRUE), S_OK);
  ASSERT_EQ(params->put_SyncModel(taldSyncModelNone), S_OK);
  ASSERT_EQ(params->put_ReplicaOptionsJSON(u"{}"_bstr), S_OK);
  auto empty = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(params.Query<IXMLSerialize>()->Deserialize(empty.get()), S_OK);
  VARIANT_BOOL attachments = VARIANT_TRUE;
  taldSyncModel model{};
  taldAttachmentsSyncDirection direction{};
  BString json;
  EXPECT_EQ(params->get_ReturnsAttachments(&attachments), S_OK);
  EXPECT_EQ(params->get_SyncModel(&model), S_OK);
  EXPECT_EQ(params->get_AttachmentsSyncDirection(&direction), S_OK);
  EXPECT_EQ(params->get_ReplicaOptionsJSON(&json), S_OK);
  EXPECT_EQ(attachments, VARIANT_FALSE);
  EXPECT_EQ(model, taldSyncModelPerReplica);
  EXPECT_EQ(direction, taldAttachmentsSyncDirectionUnset);
  EXPECT_EQ(json.str(), u"{}");
  EXPECT_EQ(params.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(params.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);

  // The layer option writes all five, the empty where clause too, in the document's namespace.
  auto layer = Layer(2, u"", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeNone);
  auto layer_data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& layer_xml = *static_cast<ClientXmlData*>(layer_data.get());
  ASSERT_EQ(layer.Query<IXMLSerialize>()->Serialize(layer_data.get()), S_OK);
  EXPECT_EQ(layer_xml.type_name, u"GPGenerateLayerOption");
  EXPECT_EQ(layer_xml.type_namespace, u"urn:varnholt:schema:12.3");
  EXPECT_EQ(Names(layer_xml),
            (std::vector<std::u16string>{u"LayerID", u"Where", u"UseGeometry", u"IncludeRelated", u"QueryOption"}));
  EXPECT_EQ(layer_xml.elements[4].value, Variant(u"taldRowsTypeNone"));
  // Elements that are absent keep their values.
  auto only_id = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(only_id.get())->elements.push_back({u"LayerID", Variant(int32_t{5})});
  ASSERT_EQ(layer.Query<IXMLSerialize>()->Deserialize(only_id.get()), S_OK);
  EXPECT_EQ(Values(layer.get()), (LayerValues{5, u"", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeNone}));
  EXPECT_EQ(layer.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(layer.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);
}

TEST(GenerateParameters, SurviveARealDocument) {
  auto options = Create<IGPGenerateLayerOptions>(CLSID_GPGenerateLayerOptions);
  ASSERT_EQ(options->Add(Layer(5, u"A<3", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeSelection).get()), S_OK);
  auto extent = Create<IEnvelope>(CLSID_Envelope);
  ASSERT_EQ(extent->PutCoords(1, 2, 3, 4.5), S_OK);
  auto reference = Create<ISpatialReference>(CLSID_SpatialReference);
  ASSERT_EQ(reference->put_Name(u"WGS 1984"_bstr), S_OK);
  ASSERT_EQ(reference->put_FactoryCode(4326), S_OK);
  auto params = Create<IGPGenerateGeodatabaseParams>(CLSID_GPGenerateGeodatabaseParams);
  ASSERT_EQ(params->SetAll(options.get(), extent.Query<IGeometry>().get(), reference.get(), VARIANT_TRUE,
                           taldSyncModelPerLayer, taldAttachmentsSyncDirectionNone, u"{\"x\":true}"_bstr),
            S_OK);

  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(params.get(), &text), S_OK);
  EXPECT_EQ(text.str(),
            u"<GPGenerateGeodatabaseParams xsi:type=\"GPGenerateGeodatabaseParams\" "
            u"xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            u"<LayerOptions xsi:type=\"ArrayOfGPGenerateLayerOption\">"
            u"<GPGenerateLayerOption xsi:type=\"GPGenerateLayerOption\"><LayerID>5</LayerID><Where>A&lt;3</Where>"
            u"<UseGeometry>false</UseGeometry><IncludeRelated>true</IncludeRelated>"
            u"<QueryOption>taldRowsTypeSelection</QueryOption></GPGenerateLayerOption></LayerOptions>"
            u"<Extent xsi:type=\"Envelope\"><XMin>1</XMin><YMin>2</YMin><XMax>3</XMax><YMax>4.5</YMax></Extent>"
            u"<OutSR xsi:type=\"SpatialReference\"><Name>WGS 1984</Name><FactoryCode>4326</FactoryCode></OutSR>"
            u"<ReturnsAttachments>true</ReturnsAttachments><SyncModel>taldSyncModelPerLayer</SyncModel>"
            u"<AttachmentsSyncDirection>taldAttachmentsSyncDirectionNone</AttachmentsSyncDirection>"
            u"<ReplicaOptionsJSON>{\"x\":true}</ReplicaOptionsJSON></GPGenerateGeodatabaseParams>");

  ComPtr<IUnknown> read;
  ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)
                ->ReadObject(text.get(), nullptr, u"GPGenerateGeodatabaseParams"_bstr, read.put()),
            S_OK);
  auto copy = read.Query<IGPGenerateGeodatabaseParams>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(FirstLayer(copy.get()), (LayerValues{5, u"A<3", VARIANT_FALSE, VARIANT_TRUE, taldRowsTypeSelection}));
  EXPECT_EQ(ExtentTop(copy.get()), 4.5);
  ComPtr<ISpatialReference> sr;
  ASSERT_EQ(copy->get_OutSR(sr.put()), S_OK);
  ASSERT_TRUE(sr);
  taldAttachmentsSyncDirection direction{};
  EXPECT_EQ(copy->get_AttachmentsSyncDirection(&direction), S_OK);
  EXPECT_EQ(direction, taldAttachmentsSyncDirectionNone);

  // Without their xsi:type the list and the spatial reference are found under the type names the parameters
  // ask for.
  const std::u16string plain =
      u"<GPGenerateGeodatabaseParams xmlns=\"urn:varnholt:schema:12.3\"><LayerOptions>"
      u"<GPGenerateLayerOption><LayerID>6</LayerID></GPGenerateLayerOption></LayerOptions>"
      u"<OutSR><FactoryCode>3857</FactoryCode></OutSR></GPGenerateGeodatabaseParams>";
  ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)
                ->ReadObject(BString(plain).get(), nullptr, u"GPGenerateGeodatabaseParams"_bstr, read.put()),
            S_OK);
  copy = read.Query<IGPGenerateGeodatabaseParams>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(FirstLayer(copy.get()), (LayerValues{6, u"", VARIANT_TRUE, VARIANT_FALSE, taldRowsTypeAll}));
  ASSERT_EQ(copy->get_OutSR(sr.put()), S_OK);
  ASSERT_TRUE(sr);
  LONG code = 0;
  EXPECT_EQ(sr->get_FactoryCode(&code), S_OK);
  EXPECT_EQ(code, 3857);
}

}  // namespace
}  // namespace tald::test
