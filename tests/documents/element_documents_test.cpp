// Data elements in real documents: documents that other writers produce, which say nothing of the value's
// emptiness, and the topology's JSON for the services and the schema report.
#include <gtest/gtest.h>

#include <string>

#include "client_documents.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"

namespace tald::test {
namespace {

class ElementDocuments : public ::testing::Test, protected DocumentClient {
 protected:
  // A document of the kind: the catalog path, full properties, then the kind's own elements.
  static std::u16string Document(std::u16string_view type, std::u16string_view own) {
    std::u16string text = u"<";
    text.append(type).append(u" xsi:type=\"").append(type).append(u"\"").append(kRoot);
    text.append(u"><CatalogPath>C:\\data\\city</CatalogPath><FullPropsRetrieved>true</FullPropsRetrieved>");
    return text.append(own).append(u"</").append(type).append(u">");
  }
};

// A fresh element reads the part of its kind once the base part has given it a catalog path.
TEST_F(ElementDocuments, FreshElementsReadTheirOwnPart) {
  auto workspace = FromXml<IDEWorkspace>(
      Document(u"DEWorkspace",
               u"<WorkspaceType>taldRemoteDatabaseWorkspace</WorkspaceType>"
               u"<WorkspaceFactoryProgID>P</WorkspaceFactoryProgID><ConnectionString>S</ConnectionString>"
               u"<ConnectionProperties xsi:nil=\"true\"/><Domains xsi:type=\"ArrayOfDomain\"/>"),
      u"DEWorkspace");
  ASSERT_TRUE(workspace);
  taldWorkspaceType type = taldFileSystemWorkspace;
  BString connection;
  workspace->get_WorkspaceType(&type);
  workspace->get_ConnectionString(&connection);
  EXPECT_EQ(type, taldRemoteDatabaseWorkspace);
  EXPECT_EQ(connection.view(), u"S");

  auto band = FromXml<IDERasterBand>(
      Document(u"DERasterBand", u"<Width>640</Width><Height>480</Height><MeanCellWidth>0.5</MeanCellWidth>"),
      u"DERasterBand");
  ASSERT_TRUE(band);
  LONG width = 0, height = 0;
  double cell = 0;
  band->get_Width(&width);
  band->get_Height(&height);
  band->get_MeanCellWidth(&cell);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(cell, 0.5);

  auto raster =
      FromXml<IDERasterDataset>(Document(u"DERasterDataset",
                                         u"<Format>TIFF</Format><CompressionType>LZ77</CompressionType><SensorType/>"
                                         u"<BandCount>3</BandCount><Permanent>true</Permanent>"),
                                u"DERasterDataset");
  ASSERT_TRUE(raster);
  BString format;
  LONG bands = 0;
  raster->get_Format(&format);
  raster->get_BandCount(&bands);
  EXPECT_EQ(format.view(), u"TIFF");
  EXPECT_EQ(bands, 3);

  // Without a catalog path the value stays empty and only the base part is read.
  auto unnamed = Create<IDERasterDataset>(CLSID_DERasterDataset);
  ComPtr<IUnknown> read;
  std::u16string no_path = Document(u"DERasterDataset", u"<BandCount>3</BandCount>");
  no_path.replace(no_path.find(u"<CatalogPath>"),
                  std::u16string_view(u"<CatalogPath>C:\\data\\city</CatalogPath>").size(), u"");
  ASSERT_EQ(ReadXml(no_path, u"DERasterDataset", read), S_OK);
  VARIANT_BOOL empty = VARIANT_FALSE;
  QueryOf<IGPValue>(read.get())->IsEmpty(&empty);
  EXPECT_EQ(empty, VARIANT_TRUE);
  QueryOf<IDERasterDataset>(read.get())->get_BandCount(&bands);
  EXPECT_NE(bands, 3);
}

// A topology rule that writes one member of its own.
class JsonRule final : public Stub<GdbTopologyRule, IJSONObjectSerialize> {
 public:
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    return json ? json->AddInteger(BString(u"ruleType").get(), 3) : E_POINTER;
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet*, IJSONObjectEx*) override { return E_NOTIMPL; }
};

class TopologyDocuments : public ElementDocuments {
 protected:
  TopologyDocuments() {
    QueryOf<IDataElement>(topology_.get())->put_Name(BString(u"owner.parcels_topology").get());
    topology_->put_ClusterTolerance(0.25);
    topology_->put_MaxGeneratedErrorCount(100);
    auto names = Create<IStringArray>(CLSID_Names);
    for (const char16_t* name : {u"owner.parcels", u"owner.lines"}) names->Add(BString(name).get());
    topology_->put_FeatureClassNames(names.get());
    auto rules = Create<IArray>(CLSID_ObjectArray);
    rules->Add(MakeStub<JsonRule, GdbTopologyRule>().get());
    topology_->put_TopologyRules(rules.get());
    auto tracking = QueryOf<IDEEditorTracking>(topology_.get());
    tracking->put_EditorTrackingEnabled(VARIANT_TRUE);
    tracking->put_CreatorFieldName(BString(u"owner.created_user").get());
  }
  // Options for a document of the objective, with the layers of the services' datasets.
  static ComPtr<IPropertySet> For(const char16_t* objective) {
    auto options = Options();
    options->SetProperty(BString(u"serializationObjective").get(), Variant(objective).get());
    auto layers = Options();
    layers->SetProperty(BString(u"owner.parcels").get(), Variant(int32_t{7}).get());
    layers->SetProperty(BString(u"owner.roads").get(), Variant(int32_t{9}).get());
    options->SetProperty(BString(u"LayerIDs").get(), Variant(static_cast<IUnknown*>(layers.get())).get());
    return options;
  }

  ComPtr<IDETopology> topology_ = Create<IDETopology>(CLSID_DETopology);
};

TEST_F(TopologyDocuments, WriteJsonForTheServicesByLayer) {
  // A feature class without a layer leaves its entry empty; names lose their qualification.
  const std::u16string expected =
      u"{\"name\":\"parcels_topology\",\"properties\":null,\"clusterTolerance\":0.25,"
      u"\"zClusterTolerance\":-1.0,\"maxGeneratedErrorCount\":100,\"layers\":[{\"layerId\":7},{}],"
      u"\"topologyRules\":[{\"ruleType\":3}],\"editorTrackingEnabled\":true,"
      u"\"creatorFieldNameForTopology\":\"created_user\",\"createdAtFieldName\":\"\","
      u"\"lastEditorFieldName\":\"\",\"editedAtFieldName\":\"\"}";
  for (const char16_t* objective : {u"RestAPI", u"fsrestapi"})
    EXPECT_EQ(Json(topology_.get(), For(objective).get()), expected);

  // Other documents have no topology.
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  auto self = QueryOf<IJSONObjectSerialize>(topology_.get());
  EXPECT_EQ(self->SerializeJSONObject(nullptr, json.get()), E_NOTIMPL);
  EXPECT_EQ(self->SerializeJSONObject(For(u"other").get(), json.get()), E_NOTIMPL);
  EXPECT_EQ(self->SerializeJSONObject(nullptr, nullptr), E_POINTER);
}

TEST_F(TopologyDocuments, WriteJsonForTheSchemaReportByName) {
  const std::u16string text = Json(topology_.get(), For(u"schemaReport").get());
  // The dataset's base part comes first; the topology's own name, unqualified, takes the place of the base's.
  EXPECT_NE(text.find(u"\"datasetType\""), std::u16string::npos);
  EXPECT_NE(text.find(u"\"name\":\"parcels_topology\""), std::u16string::npos);
  EXPECT_EQ(text.find(u"owner.parcels_topology"), std::u16string::npos);
  EXPECT_NE(text.find(u"\"layers\":[{\"layerId\":\"owner.parcels\"},{\"layerId\":\"owner.lines\"}]"),
            std::u16string::npos);
}

TEST_F(TopologyDocuments, ReadJsonLayersThroughTheOptions) {
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  ASSERT_EQ(json->FromText(BString(u"{\"name\":\"roads_topology\",\"clusterTolerance\":0.5,"
                                   u"\"layers\":[{\"layerId\":9},{\"layerId\":4},{}],"
                                   u"\"lastEditorFieldName\":\"edited_user\"}")
                               .get()),
            S_OK);
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(topology_.get())->DeserializeJSONObject(For(u"RestAPI").get(), json.get()),
            S_OK);
  BString name, editor;
  double tolerance = 0;
  LONG errors = 0;
  QueryOf<IDataElement>(topology_.get())->get_Name(&name);
  topology_->get_ClusterTolerance(&tolerance);
  topology_->get_MaxGeneratedErrorCount(&errors);
  QueryOf<IDEEditorTracking>(topology_.get())->get_EditorFieldName(&editor);
  EXPECT_EQ(name.view(), u"roads_topology");
  EXPECT_EQ(tolerance, 0.5);
  EXPECT_EQ(errors, 100);  // absent members keep their values
  EXPECT_EQ(editor.view(), u"edited_user");

  // Layer 4 names no dataset and is dropped, with its identifier.
  ComPtr<IStringArray> names;
  ComPtr<ILongArray> ids;
  topology_->get_FeatureClassNames(names.put());
  QueryOf<IDETopologyImpl>(topology_.get())->get_LayerIDs(ids.put());
  ASSERT_TRUE(names && ids);
  LONG count = 0, id = 0;
  BString first;
  names->get_Count(&count);
  names->get_Element(0, &first);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(first.view(), u"owner.roads");
  ids->get_Count(&count);
  ids->get_Element(0, &id);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(id, 9);

  // Without rules in the document the rules stay; a layer that is no object fails the read.
  ComPtr<IArray> rules;
  topology_->get_TopologyRules(rules.put());
  rules->get_Count(&count);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(json->FromText(BString(u"{\"layers\":[5]}").get()), S_OK);
  EXPECT_TRUE(
      FAILED(QueryOf<IJSONObjectSerialize>(topology_.get())->DeserializeJSONObject(For(u"RestAPI").get(), json.get())));
}

}  // namespace
}  // namespace tald::test
