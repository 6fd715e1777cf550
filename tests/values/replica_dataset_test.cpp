// The replica dataset: which elements a dataset writes (relationship classes, selections, layers, attachment
// flags), stream versions by document version with and without the relationship fields, the marking puts and
// the values it only carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/replication.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

ComPtr<IGPReplicaDataset2> NewDataset() { return Create<IGPReplicaDataset2>(CLSID_GPReplicaDataset); }

ComPtr<ILongArray> Ids(std::initializer_list<LONG> ids) {
  auto list = Create<ILongArray>(CLSID_IntegerList);
  for (LONG id : ids) EXPECT_EQ(list->Add(id), S_OK);
  return list;
}

std::vector<std::u16string> Written(IGPReplicaDataset2* dataset) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  EXPECT_EQ(QueryOf<IXMLSerialize>(dataset)->Serialize(data.get()), S_OK);
  std::vector<std::u16string> names;
  for (const auto& element : static_cast<ClientXmlData*>(data.get())->elements) names.push_back(element.name);
  return names;
}

TEST(ReplicaDataset, WhichElementsADatasetWrites) {
  auto dataset = NewDataset();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(dataset.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"GPReplicaDataset");
  EXPECT_EQ(xml.type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<std::pair<std::u16string, Variant>> fresh = {
      {u"DatasetName", Variant(u"")},
      {u"DatasetType", Variant(u"taldDTAny")},
      {u"RowsType", Variant(u"taldRowsTypeAll")},
      {u"IsPrivate", Variant(false)},
      {u"UseGeometry", Variant(true)},
      {u"DatasetID", Variant(int32_t{-1})},
  };
  ASSERT_EQ(xml.elements.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(xml.elements[i].name, fresh[i].first);
    EXPECT_EQ(xml.elements[i].value, fresh[i].second) << i;
  }

  // A relationship class writes its three elements even when empty; an empty selection is not written.
  ASSERT_EQ(dataset->put_DatasetType(taldDTRelationshipClass), S_OK);
  ASSERT_EQ(dataset->putref_SelectionIDs(Ids({}).get()), S_OK);
  ASSERT_EQ(dataset->put_LayerID(0), S_OK);
  ASSERT_EQ(dataset.Query<IGPReplicaDatasetImpl>()->put_IsAttachment(VARIANT_TRUE), S_OK);
  EXPECT_EQ(Written(dataset.get()),
            (std::vector<std::u16string>{u"DatasetName", u"DatasetType", u"RowsType", u"IsPrivate", u"UseGeometry",
                                         u"RelExtractDirection", u"RelOriginClass", u"RelDestinationClass",
                                         u"DatasetID", u"LayerID", u"IsAttachment"}));
  ASSERT_EQ(dataset->put_DatasetType(taldDTTable), S_OK);
  ASSERT_EQ(dataset->putref_SelectionIDs(Ids({12}).get()), S_OK);
  ASSERT_EQ(dataset->put_DefQuery(u"A=1"_bstr), S_OK);
  ASSERT_EQ(dataset->put_TargetName(u"T"_bstr), S_OK);
  EXPECT_EQ(Written(dataset.get()),
            (std::vector<std::u16string>{u"DatasetName", u"DatasetType", u"RowsType", u"IsPrivate", u"UseGeometry",
                                         u"DefQuery", u"SelectionIDs", u"TargetName", u"DatasetID", u"LayerID",
                                         u"IsAttachment"}));
  EXPECT_EQ(dataset.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(dataset.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);
}

TEST(ReplicaDataset, EachAttachmentFlagReadsIntoItsOwn) {
  auto dataset = NewDataset();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  xml.elements.push_back({u"HasAttachments", Variant(true)});
  xml.elements.push_back({u"IsAttachment", Variant(false)});
  xml.elements.push_back({u"RelOriginClass", Variant(u"Origin")});  // read whatever the type
  ASSERT_EQ(dataset.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  auto impl = dataset.Query<IGPReplicaDatasetImpl>();
  VARIANT_BOOL has = VARIANT_FALSE;
  VARIANT_BOOL is = VARIANT_TRUE;
  EXPECT_EQ(impl->get_HasAttachments(&has), S_OK);
  EXPECT_EQ(impl->get_IsAttachment(&is), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  EXPECT_EQ(is, VARIANT_FALSE);
  BString origin;
  EXPECT_EQ(dataset->get_RelOriginClass(&origin), S_OK);
  EXPECT_EQ(origin.str(), u"Origin");
}

// Name "R", a relationship class, all rows, private, geometry, no query.
std::vector<uint8_t> FirstFields(int16_t version, taldDatasetType type) {
  std::vector<uint8_t> bytes;
  I16(bytes, version);
  Text(bytes, u"R");
  I32(bytes, type);
  I32(bytes, 2);
  I16(bytes, -1);
  I16(bytes, -1);
  return Text(bytes, u"");
}

TEST(ReplicaDataset, StreamVersionsAndTheRelationshipFields) {
  auto dataset = NewDataset();
  ASSERT_EQ(dataset->put_Name(u"R"_bstr), S_OK);
  ASSERT_EQ(dataset->put_DatasetType(taldDTRelationshipClass), S_OK);
  ASSERT_EQ(dataset->put_IsPrivate(VARIANT_TRUE), S_OK);
  ASSERT_EQ(dataset->put_RelExtractDirection(taldRelExtractBackward), S_OK);
  ASSERT_EQ(dataset->put_RelOriginClass(u"O"_bstr), S_OK);
  ASSERT_EQ(dataset->put_TargetName(u"T"_bstr), S_OK);
  ASSERT_EQ(dataset->put_LayerID(5), S_OK);

  HRESULT answer = S_OK;
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion90, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);
  auto version2 = FirstFields(2, taldDTRelationshipClass);
  I32(version2, 2);
  Text(version2, u"O");
  Text(version2, u"");
  version2.insert(version2.end(), 20, 0);  // no selection
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion93), version2);
  auto version3 = version2;
  version3[0] = 3;
  Text(version3, u"T");
  I32(version3, -1);
  Text(version3, u"");
  Text(version3, u"");
  I32(version3, 5);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersion10), version3);
  EXPECT_EQ(Saved(dataset.get(), taldMorvelVersionDesktop4), version3);

  // Other types stream no relationship fields.
  auto table = NewDataset();
  ASSERT_EQ(table->put_Name(u"R"_bstr), S_OK);
  ASSERT_EQ(table->put_DatasetType(taldDTTable), S_OK);
  ASSERT_EQ(table->put_IsPrivate(VARIANT_TRUE), S_OK);
  auto table_bytes = FirstFields(2, taldDTTable);
  table_bytes.insert(table_bytes.end(), 20, 0);
  EXPECT_EQ(Saved(table.get(), taldMorvelVersion92), table_bytes);

  // A version 2 stream leaves the later group as it was; version 1 has no class names.
  auto reader = NewDataset();
  ASSERT_EQ(reader->put_TargetName(u"kept"_bstr), S_OK);
  ASSERT_EQ(reader->put_RelDestinationClass(u"D"_bstr), S_OK);
  auto persist = reader.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(version2).get()), S_OK);
  BString text;
  EXPECT_EQ(reader->get_TargetName(&text), S_OK);
  EXPECT_EQ(text.str(), u"kept");
  auto version1 = FirstFields(1, taldDTRelationshipClass);
  I32(version1, 1);
  version1.insert(version1.end(), 20, 0);
  ASSERT_EQ(reader->put_RelDestinationClass(u"D"_bstr), S_OK);
  ASSERT_EQ(persist->Load(NewClientStream(version1).get()), S_OK);
  taldRelExtractDirection direction{};
  EXPECT_EQ(reader->get_RelExtractDirection(&direction), S_OK);
  EXPECT_EQ(direction, taldRelExtractForward);
  EXPECT_EQ(reader->get_RelDestinationClass(&text), S_OK);
  EXPECT_EQ(text.str(), u"D");
  ASSERT_EQ(persist->Load(NewClientStream(version3).get()), S_OK);
  LONG layer = 0;
  EXPECT_EQ(reader->get_LayerID(&layer), S_OK);
  EXPECT_EQ(layer, 5);
  auto newer = version3;
  newer[0] = 4;
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
}

TEST(ReplicaDataset, MarkingPutsAndCarriedValues) {
  auto dataset = NewDataset();
  auto persist = dataset.Query<IPersistStream>();
  ASSERT_EQ(dataset->put_TargetName(u"T"_bstr), S_OK);
  ASSERT_EQ(dataset->put_DatasetID(3), S_OK);
  ASSERT_EQ(dataset->put_LayerID(4), S_OK);
  auto impl = dataset.Query<IGPReplicaDatasetImpl>();
  ASSERT_EQ(impl->put_HasAttachments(VARIANT_TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(dataset->put_DefQuery(u"A=1"_bstr), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);

  ComPtr<ILongArray> ids;
  EXPECT_EQ(dataset->get_SelectionIDs(ids.put()), S_OK);
  EXPECT_FALSE(ids);
  EXPECT_EQ(impl->get_RuntimeText(nullptr), E_INVALIDARG);
  EXPECT_EQ(impl->get_RuntimeObject2(nullptr), E_INVALIDARG);
  EXPECT_EQ(impl->get_RuntimeObject(nullptr), E_POINTER);

  auto layer_info = dataset.Query<IReplicaFSLayerInfoImpl>();
  ComPtr<IUnknown> info;
  EXPECT_EQ(layer_info->get_LayerInfo(info.put()), E_POINTER);
  EXPECT_EQ(layer_info->putref_LayerInfo(nullptr), E_POINTER);
  auto held = Ids({1});
  ASSERT_EQ(layer_info->putref_LayerInfo(held.get()), S_OK);
  ASSERT_EQ(layer_info->get_LayerInfo(info.put()), S_OK);
  EXPECT_EQ(info.get(), static_cast<IUnknown*>(held.get()));
}

TEST(ReplicaDataset, SurvivesARealDocument) {
  auto dataset = NewDataset();
  ASSERT_EQ(dataset->put_Name(u"Parcels"_bstr), S_OK);
  ASSERT_EQ(dataset->put_DatasetType(taldDTFeatureClass), S_OK);
  ASSERT_EQ(dataset->put_RowsType(taldRowsTypeSelection), S_OK);
  ASSERT_EQ(dataset->putref_SelectionIDs(Ids({4, 9}).get()), S_OK);
  ASSERT_EQ(dataset->put_LayerID(2), S_OK);
  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(dataset.get(), &text), S_OK);
  EXPECT_EQ(text.str(),
            u"<GPReplicaDataset xsi:type=\"GPReplicaDataset\" xmlns=\"urn:varnholt:schema:12.3\" "
            u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><DatasetName>Parcels</DatasetName>"
            u"<DatasetType>taldDTFeatureClass</DatasetType><RowsType>taldRowsTypeSelection</RowsType>"
            u"<IsPrivate>false</IsPrivate><UseGeometry>true</UseGeometry>"
            u"<SelectionIDs xsi:type=\"ArrayOfInt\"><Int>4</Int><Int>9</Int></SelectionIDs>"
            u"<DatasetID>-1</DatasetID><LayerID>2</LayerID></GPReplicaDataset>");
  ComPtr<IUnknown> read;
  ASSERT_EQ(
      Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(text.get(), nullptr, u"GPReplicaDataset"_bstr, read.put()),
      S_OK);
  auto copy = read.Query<IGPReplicaDataset2>();
  ASSERT_TRUE(copy);
  ComPtr<ILongArray> ids;
  ASSERT_EQ(copy->get_SelectionIDs(ids.put()), S_OK);
  ASSERT_TRUE(ids);
  LONG count = 0;
  LONG last = 0;
  EXPECT_EQ(ids->get_Count(&count), S_OK);
  EXPECT_EQ(ids->get_Element(1, &last), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(last, 9);
  taldRowsType rows{};
  EXPECT_EQ(copy->get_RowsType(&rows), S_OK);
  EXPECT_EQ(rows, taldRowsTypeSelection);
}

}  // namespace
}  // namespace tald::test
