// The raster catalog elements as a host uses them: their kind, their raster field, their own stream version
// before the feature class part, their XML type names and when the Info variant can be saved.
#include <gtest/gtest.h>

#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/gp.h"

namespace tald::test {
namespace {

constexpr GUID kRasterCatalog = "{80207192-7CE8-4D06-9542-763E78518FFB}"_guid;
constexpr GUID kRasterCatalogInfo = "{6B445CE3-EB63-4296-9A11-E6E1D1C05200}"_guid;
constexpr GUID kRasterCatalogType = "{46EE5B40-1292-4C56-B27C-A1F6DFBC0287}"_guid;

class RasterElements : public ::testing::Test {
 protected:
  Apartment apartment_;
};

TEST_F(RasterElements, CatalogsAreRasterCatalogFeatureClasses) {
  for (const GUID& clsid : {kRasterCatalog, kRasterCatalogInfo}) {
    auto catalog = Create<IDERasterCatalog>(clsid);
    ASSERT_TRUE(catalog);
    taldDatasetType type = taldDTAny;
    EXPECT_EQ(catalog.Query<IDEDataset>()->get_DatasetType(&type), S_OK);
    EXPECT_EQ(type, taldDTRasterCatalog);
    BString text;
    EXPECT_EQ(catalog.Query<IDataElement>()->get_Type(&text), S_OK);
    EXPECT_EQ(text, u"DERasterCatalog");  // the Info variant keeps the full class's text
    // One raster field, through the catalog and the table interface alike.
    ASSERT_EQ(catalog->put_RasterFieldName(BString(u"Raster").get()), S_OK);
    BString field;
    EXPECT_EQ(catalog.Query<IDEGdbTable2>()->get_RasterFieldName(&field), S_OK);
    EXPECT_EQ(field, u"Raster");
    VARIANT_BOOL info = VARIANT_FALSE;
    EXPECT_EQ(catalog.Query<IDETableInfo>()->get_IsInfoElement(&info), S_OK);
    EXPECT_EQ(info, clsid == kRasterCatalogInfo ? VARIANT_TRUE : VARIANT_FALSE);
  }
}

TEST_F(RasterElements, CatalogStreamsCarryTheirVersionBeforeTheFeatureClassPart) {
  for (const GUID& clsid : {kRasterCatalog, kRasterCatalogInfo}) {
    auto catalog = Create<IDERasterCatalog>(clsid);
    ASSERT_EQ(catalog->put_RasterFieldName(BString(u"Raster").get()), S_OK);
    auto persist = catalog.Query<IPersistStream>();
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ComPtr<IStream> stream = NewClientStream();
    ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    const std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
    ASSERT_GE(bytes.size(), 4u);
    // Its own version 1, then the base part's version 1.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{1, 0, 1, 0}));

    auto loaded = Create<IDERasterCatalog>(clsid);
    ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
    BString field;
    EXPECT_EQ(loaded->get_RasterFieldName(&field), S_OK);
    EXPECT_EQ(field, u"Raster");
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(loaded.Query<IClone>()->IsEqual(catalog.Query<IClone>().get(), &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_TRUE);

    std::vector<uint8_t> newer = bytes;
    newer[0] = 2;
    EXPECT_EQ(Create<IPersistStream>(clsid)->Load(NewClientStream(newer).get()), E_FAIL);
    // A stream that fails is answered with the stream's own failure.
    auto cut = NewClientStream();
    static_cast<ClientStream*>(cut.get())->write_limit = 1;
    EXPECT_TRUE(FAILED(persist->Save(cut.get(), FALSE)));
  }
}

TEST_F(RasterElements, CatalogsNameTheirXmlTypeAndInfoSavesFromTheTenthRelease) {
  for (const auto& [clsid, name] :
       {std::pair{kRasterCatalog, u"DERasterCatalog"}, std::pair{kRasterCatalogInfo, u"DERasterCatalogInfo"}}) {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    ASSERT_EQ(Create<IXMLSerialize>(clsid)->Serialize(data.get()), S_OK);
    EXPECT_EQ(static_cast<ClientXmlData*>(data.get())->type_name, name);
  }
  auto versions = Create<IDocumentVersionSupportGEN>(kRasterCatalogInfo);
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion93, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion10, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);

  auto type = Create<IGPDataType>(kRasterCatalogType);
  ComPtr<IGPValue> value;
  ASSERT_EQ(type->CreateValue(BString(u"C:\\images.gdb\\tiles").get(), value.put()), S_OK);
  EXPECT_TRUE(value.Query<IDERasterCatalog>());
  BString type_name;
  EXPECT_EQ(type->get_Name(&type_name), S_OK);
  EXPECT_EQ(type_name, u"DERasterCatalog");
}

}  // namespace
}  // namespace tald::test
