// The raster catalog elements as a host uses them: their kind, their raster field, their own stream version
// before the feature class part, their XML type names and when the Info variant can be saved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/messages.h"
#include "varnholt/geometry.h"
#include "varnholt/gp.h"
#include "kvcore/variant.h"

namespace tald::test {
namespace {

// Covers the raster band, the raster catalog with its Info variant, and the raster dataset, each
// created by class id and reached through several interfaces of one object. Stream tests save an
// element, then cut or patch the bytes to stand for older, newer and damaged streams. XML tests
// fill or inspect a stub document's element list directly. Many checks first plant a value that
// differs from the expected one, so the order of the calls within a test is part of what it
// proves.
constexpr GUID kRasterBand = "{37C63B33-C7D6-4311-91D5-9E98A2A0E39A}"_guid;
constexpr GUID kEnvelope = "{30707212-52D5-11D0-A8F2-00608C85EDE5}"_guid;
constexpr GUID kRasterDataset = "{8295BB68-F200-4CA6-803F-979952D732BD}"_guid;
constexpr GUID kRasterDatasetType = "{71414275-578C-466D-B0BE-699747D0D502}"_guid;
constexpr GUID kRasterCatalog = "{80207192-7CE8-4D06-9542-763E78518FFB}"_guid;
constexpr GUID kRasterCatalogInfo = "{6B445CE3-EB63-4296-9A11-E6E1D1C05200}"_guid;
constexpr GUID kRasterCatalogType = "{46EE5B40-1292-4C56-B27C-A1F6DFBC0287}"_guid;

class RasterElements : public ::testing::Test {
 protected:
  // Belongs to the fixture and so outlives the pointers local to a test body.
  Apartment apartment_;
};

// Requires S_OK, so it suits only names the object can answer. A test that expects S_FALSE calls
// Describe itself.
Variant Described(IUnknown* object, const char16_t* name) {
  Variant value;
  EXPECT_EQ(QueryOf<IGPDescribe>(object)->Describe(BString(name).get(), value.Out()), S_OK);
  return value;
}

// Reads bstrVal only after checking the type, since in another variant those bytes would be a
// number or an object pointer. A wrong type is still reported, even where the expected text is
// empty.
std::u16string TextOf(const Variant& value) {
  EXPECT_EQ(value.type(), VT_BSTR);
  return value.type() == VT_BSTR ? std::u16string(View(value.get().bstrVal)) : std::u16string();
}

// The envelope starts at 0, 0, so its upper corner equals its width and height and cell counts are
// easy to work out. No Z or M range is set.
ComPtr<IEnvelope> Envelope(double width, double height) {
  auto envelope = Create<IEnvelope>(kEnvelope);
  EXPECT_EQ(envelope->PutCoords(0, 0, width, height), S_OK);
  return envelope;
}

TEST_F(RasterElements, BandDescribesItsGridAndTypes) {
  auto band = Create<IDERasterBand2>(kRasterBand);
  ASSERT_TRUE(band);
  EXPECT_EQ(TextOf(Described(band.get(), u"PixelType")), u"U8");
  EXPECT_EQ(TextOf(Described(band.get(), u"TableType")), u"Value");
  EXPECT_EQ(Described(band.get(), u"Extent").type(), VT_NULL);
  // Without an extent the two properties differ in kind: Extent gives a null variant, while
  // ZExtent still gives a text, though an empty one.
  EXPECT_EQ(TextOf(Described(band.get(), u"ZExtent")), u"");
  // The same property is asked for as ColumnCount further on: names are matched without regard to
  // case.
  EXPECT_EQ(Described(band.get(), u"columncount").get().lVal, 0);
  EXPECT_EQ(TextOf(Described(band.get(), u"OIDFieldName")), u"ObjectID");
  // The setter accepts a pixel type that has no name. That shows only in the description, which
  // falls back to UNKNOWN.
  ASSERT_EQ(band->put_PixelType(13), S_OK);
  EXPECT_EQ(TextOf(Described(band.get(), u"PixelType")), u"UNKNOWN");
  ASSERT_EQ(band->put_TableType(static_cast<taldRasterTable>(2)), S_OK);
  EXPECT_EQ(TextOf(Described(band.get(), u"TableType")), u"Index");

  // The extent's Z and M ranges, lower bound first; a range the extent lacks shows as nothing.
  auto ranged = Envelope(100, 50);
  // Sets the Z range alone, which leaves MExtent empty while ZExtent has both bounds.
  ASSERT_EQ(QueryOf<IEnvelopeZM>(ranged.get())->PutZs(-2.5, 1200), S_OK);
  ASSERT_EQ(band.Query<IDEGeoDataset>()->putref_Extent(ranged.get()), S_OK);
  EXPECT_EQ(TextOf(Described(band.get(), u"zextent")), u"-2.5 1200");
  EXPECT_EQ(TextOf(Described(band.get(), u"MExtent")), u"");
  ComPtr<IClone> copy;
  ASSERT_EQ(band.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_EQ(TextOf(Described(copy.get(), u"ZExtent")), u"-2.5 1200");

  // Cells across the extent, rounded to the nearest; a size that gives no finite count gives 0.
  ASSERT_EQ(band.Query<IDEGeoDataset>()->putref_Extent(Envelope(100, 50).get()), S_OK);
  // With a width of 100: 100 / 30 = 3.33 gives 3, 100 / 40 = 2.5 rounds up to 3, and 100 / 20
  // gives 5. A cell of 0 has no usable quotient, and 1e-300 gives 1e302, far beyond a LONG; both
  // answer 0.
  const std::pair<double, LONG> columns[] = {{30, 3}, {40, 3}, {20, 5}, {0, 0}, {1e-300, 0}};
  for (const auto& [cell, count] : columns) {
    ASSERT_EQ(band->put_MeanCellWidth(cell), S_OK);
    EXPECT_EQ(Described(band.get(), u"ColumnCount").get().lVal, count) << cell;
  }
  ASSERT_EQ(band->put_MeanCellHeight(20), S_OK);
  // The height goes with the rows: 50 / 20 = 2.5, again rounded up to 3.
  EXPECT_EQ(Described(band.get(), u"RowCount").get().lVal, 3);
  EXPECT_EQ(Described(band.get(), u"Extent").type(), VT_UNKNOWN);
}

// Saves one band, checks the bytes of its own part, then rebuilds the older layouts from those
// bytes and loads them.
TEST_F(RasterElements, BandStreamIsVersionThreeAndReadsOlderOnes) {
  auto band = Create<IDERasterBand2>(kRasterBand);
  ASSERT_EQ(band->put_IsInteger(VARIANT_TRUE), S_OK);
  ASSERT_EQ(band->put_MeanCellHeight(0.5), S_OK);
  ASSERT_EQ(band->put_MeanCellWidth(2.0), S_OK);
  ASSERT_EQ(band->put_Height(7), S_OK);
  ASSERT_EQ(band->put_Width(9), S_OK);
  ASSERT_EQ(band->put_PixelType(6), S_OK);
  ASSERT_EQ(band->put_PrimaryField(4), S_OK);
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(band.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  // Takes a copy of the bytes. The cast relies on NewClientStream having made the object.
  const std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
  // Numbers are little-endian: VARIANT_TRUE is -1 and so FF FF, and 0.5 is 3FE0000000000000 in
  // hex, which puts E0 3F last. Within these 80 bytes PixelType starts at 26, the no-data value at
  // 30 and PrimaryField at 32; the slices below depend on these offsets.
  const std::vector<uint8_t> own{
      0xFF, 0xFF,                                                               // IsInteger
      0,    0,    0, 0, 0, 0, 0xE0, 0x3F,                                       // MeanCellHeight 0.5
      0,    0,    0, 0, 0, 0, 0,    0x40,                                       // MeanCellWidth 2.0
      7,    0,    0, 0, 9, 0, 0,    0,                                          // Height, Width
      6,    0,    0, 0,                                                         // PixelType
      0,    0,                                                                  // NoDataValue, empty
      4,    0,    0, 0, 1, 0, 0,    0,                                          // PrimaryField, TableType
      0,    0,    0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // no extent
      0,    0,    0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // no spatial reference
  // Stops the test on a short stream, because the iterator arithmetic below would otherwise run
  // outside the vector.
  ASSERT_GT(bytes.size(), own.size() + 2);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 0);
  // The band's own values are compared from the end, as the base part before them has a length
  // this test doesn't fix.
  EXPECT_TRUE(std::equal(own.begin(), own.end(), bytes.end() - static_cast<ptrdiff_t>(own.size())));
  const std::vector<uint8_t> base(bytes.begin() + 2, bytes.end() - static_cast<ptrdiff_t>(own.size()));

  // Reassembles a stream as version, base part and own values. For versions below 3 the 4 bytes of
  // the pixel type at 26 to 30 are left out, and the caller's no_data bytes replace the 2 at 30 to
  // 32. The rest is copied from 32 on.
  const auto form = [&](uint8_t version, std::vector<uint8_t> no_data) {
    std::vector<uint8_t> out{version, 0};
    out.insert(out.end(), base.begin(), base.end());
    out.insert(out.end(), own.begin(), own.begin() + 26);
    if (version >= 3) out.insert(out.end(), own.begin() + 26, own.begin() + 30);
    out.insert(out.end(), no_data.begin(), no_data.end());
    out.insert(out.end(), own.begin() + 32, own.end());
    return out;
  };
  // Version 2 leaves the pixel type as it was; version 1 holds the no-data value as a raw record.
  std::vector<uint8_t> record(24, 0);
  // The record is a 24-byte VARIANT image with its type at offset 0 and its value at offset 8.
  // Here that is a VT_I4 holding 0x2A, which is 42.
  record[0] = VT_I4;
  record[8] = 0x2A;
  for (const auto& [stream_bytes, pixel, no_data] :
       {std::tuple{form(2, {0, 0}), 3, Variant()}, std::tuple{form(1, record), 3, Variant(int32_t{42})},
        std::tuple{bytes, 6, Variant()}}) {
    auto loaded = Create<IDERasterBand2>(kRasterBand);
    ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(stream_bytes).get()), S_OK);
    LONG type = 0;
    loaded->get_PixelType(&type);
    // 3 is what a new band holds, so the two older forms leave it alone, while the full stream
    // brings the saved 6.
    EXPECT_EQ(type, pixel);
    Variant value;
    loaded->get_NoDataValue(value.Out());
    EXPECT_TRUE(value == no_data);
    LONG width = 0;
    loaded->get_Width(&width);
    // Width comes after the base part, so reading 9 shows the loader began the band's own values
    // at the right place.
    EXPECT_EQ(width, 9);
  }
  // A version-1 record that would point elsewhere, a newer version and a cut stream fail.
  record[0] = VT_BSTR;
  EXPECT_EQ(Create<IPersistStream>(kRasterBand)->Load(NewClientStream(form(1, record)).get()), E_FAIL);
  std::vector<uint8_t> newer = bytes;
  // One above the current version 3. The load is refused although the remaining bytes are a valid
  // version 3.
  newer[0] = 4;
  EXPECT_EQ(Create<IPersistStream>(kRasterBand)->Load(NewClientStream(newer).get()), E_FAIL);
  // Drops a single byte from the final, empty spatial reference: even the end of a part that holds
  // nothing must be complete.
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_EQ(Create<IPersistStream>(kRasterBand)->Load(NewClientStream(cut).get()), E_FAIL);
}

TEST_F(RasterElements, BandsCompareTheirOwnValuesAndShareTheirGeographyOnAssign) {
  auto a = Create<IDERasterBand2>(kRasterBand);
  auto b = Create<IDERasterBand2>(kRasterBand);
  const auto equal = [](IUnknown* x, IUnknown* y) {
    VARIANT_BOOL same = VARIANT_FALSE;
    EXPECT_EQ(QueryOf<IClone>(x)->IsEqual(QueryOf<IClone>(y).get(), &same), S_OK);
    return same == VARIANT_TRUE;
  };
  EXPECT_TRUE(equal(a.get(), b.get()));
  // A no-data value of 0 isn't the same as having none, so this alone makes the bands differ.
  ASSERT_EQ(b->put_NoDataValue(Variant(int32_t{0}).get()), S_OK);
  EXPECT_FALSE(equal(a.get(), b.get()));
  auto c = Create<IDERasterBand2>(kRasterBand);
  auto d = Create<IDERasterBand2>(kRasterBand);
  // A NaN is unequal to itself in floating-point comparison, so two bands with this same setting
  // don't count as equal.
  ASSERT_EQ(c->put_MeanCellWidth(std::nan("")), S_OK);
  ASSERT_EQ(d->put_MeanCellWidth(std::nan("")), S_OK);
  EXPECT_FALSE(equal(c.get(), d.get()));

  auto extent = Envelope(10, 10);
  ASSERT_EQ(a.Query<IDEGeoDataset>()->putref_Extent(extent.get()), S_OK);
  ASSERT_EQ(a->put_Width(12), S_OK);
  auto target = Create<IDERasterBand2>(kRasterBand);
  ASSERT_EQ(target.Query<IClone>()->Assign(a.Query<IClone>().get()), S_OK);
  ComPtr<IEnvelope> shared;
  ASSERT_EQ(target.Query<IDEGeoDataset>()->get_Extent(shared.put()), S_OK);
  // Compares addresses: after Assign both bands hold the same envelope object, so a change made to
  // it through one is seen through the other.
  EXPECT_EQ(shared.get(), extent.get());
  LONG width = 0;
  target->get_Width(&width);
  EXPECT_EQ(width, 12);
  // Assign takes another band only. A catalog is refused, although it too can be queried for
  // IClone.
  EXPECT_EQ(target.Query<IClone>()->Assign(Create<IClone>(kRasterCatalog).get()), E_INVALIDARG);

  ASSERT_EQ(a->putref_Fields(nullptr), S_OK);
  // A null field set is accepted, and the getter then answers S_OK with a null pointer, so callers
  // must check the pointer and not just the result.
  ComPtr<IFields> fields;
  EXPECT_EQ(a->get_Fields(fields.put()), S_OK);
  EXPECT_FALSE(fields);
}

TEST_F(RasterElements, BandReadsItsXmlTexts) {
  auto band = Create<IDERasterBand2>(kRasterBand);
  ASSERT_EQ(band.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\dem.tif\\Band_1").get()), S_OK);
  ASSERT_EQ(band.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  // Pairs the texts in the document with the numbers the band should hold after reading them.
  struct Case {
    const char16_t* pixel;
    LONG pixel_type;
    const char16_t* table;
    taldRasterTable table_type;
  };
  // Pixel names are matched without case, so s16 gives 6, and one without a match gives 3. Table
  // names are matched exactly: the upper-case form isn't recognised and gives Index, not Value.
  for (const Case& c : {Case{u"s16", 6, u"taldRasterTableValue", taldRasterTableValue},
                        Case{u"UNKNOWN", 3, u"TALDRASTERTABLEVALUE", taldRasterTableIndex},
                        Case{u"", 3, u"taldRasterTableInvalid", taldRasterTableInvalid}}) {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    // Fills the document by hand with four elements. The read still succeeds, so the band's other
    // elements may be absent.
    static_cast<ClientXmlData*>(data.get())->elements = {{u"CatalogPath", Variant(u"C:\\dem.tif")},
                                                         {u"FullPropsRetrieved", Variant(true)},
                                                         {u"PixelType", Variant(c.pixel)},
                                                         {u"TableType", Variant(c.table)}};
    // The same band is read into each time, so the second case shows an unmatched pixel text
    // replacing the 6 left by the first.
    ASSERT_EQ(band.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    LONG pixel = 0;
    taldRasterTable table = taldRasterTableIndex;
    band->get_PixelType(&pixel);
    band->get_TableType(&table);
    EXPECT_EQ(pixel, c.pixel_type);
    EXPECT_EQ(table, c.table_type);
  }
  auto written = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(band.Query<IXMLSerialize>()->Serialize(written.get()), S_OK);
  auto* doc = static_cast<ClientXmlData*>(written.get());
  EXPECT_EQ(doc->type_name, u"DERasterBand");
  // Guards the index arithmetic on the next line, which would wrap around for a shorter list.
  ASSERT_GE(doc->elements.size(), 10u);
  // The band's own elements come after the base ones, so they are located by counting ten back
  // from the end.
  EXPECT_EQ(doc->elements[doc->elements.size() - 10].name, u"IsInteger");
  EXPECT_EQ(doc->elements.back().name, u"SpatialReference");
}

TEST_F(RasterElements, CatalogsAreRasterCatalogFeatureClasses) {
  for (const GUID& clsid : {kRasterCatalog, kRasterCatalogInfo}) {
    auto catalog = Create<IDERasterCatalog>(clsid);
    ASSERT_TRUE(catalog);
    // Starts at a value other than the expected one, so the getter has to write it.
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
    // The two classes agree in the checks above; this flag is how a host can tell them apart.
    EXPECT_EQ(info, clsid == kRasterCatalogInfo ? VARIANT_TRUE : VARIANT_FALSE);
  }
}

TEST_F(RasterElements, CatalogStreamsCarryTheirVersionBeforeTheFeatureClassPart) {
  for (const GUID& clsid : {kRasterCatalog, kRasterCatalogInfo}) {
    auto catalog = Create<IDERasterCatalog>(clsid);
    ASSERT_EQ(catalog->put_RasterFieldName(BString(u"Raster").get()), S_OK);
    auto persist = catalog.Query<IPersistStream>();
    // Naming the raster field marked the catalog, unlike the setters that leave an element clean.
    // Save with TRUE then clears the mark.
    EXPECT_EQ(persist->IsDirty(), S_OK);
    ComPtr<IStream> stream = NewClientStream();
    ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    const std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
    // Keeps the four-byte comparison below inside the vector.
    ASSERT_GE(bytes.size(), 4u);
    // Its own version 1, then the base part's version 1.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{1, 0, 1, 0}));

    auto loaded = Create<IDERasterCatalog>(clsid);
    ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
    BString field;
    EXPECT_EQ(loaded->get_RasterFieldName(&field), S_OK);
    EXPECT_EQ(field, u"Raster");
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Compares the whole element, so the part stored after the two versions has to come through
    // the load as well.
    EXPECT_EQ(loaded.Query<IClone>()->IsEqual(catalog.Query<IClone>().get(), &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_TRUE);

    std::vector<uint8_t> newer = bytes;
    // Changes the catalog's own version and not that of the base part, which starts at byte 2.
    newer[0] = 2;
    EXPECT_EQ(Create<IPersistStream>(clsid)->Load(NewClientStream(newer).get()), E_FAIL);
    // A stream that fails is answered with the stream's own failure.
    auto cut = NewClientStream();
    // Lets the stream run out early, so Save meets a failed write. Passing FALSE asks it to leave
    // the changed mark alone.
    static_cast<ClientStream*>(cut.get())->write_limit = 1;
    EXPECT_TRUE(FAILED(persist->Save(cut.get(), FALSE)));
  }
}

TEST_F(RasterElements, CatalogsNameTheirXmlTypeAndInfoSavesFromTheTenthRelease) {
  for (const auto& [clsid, name] :
       {std::pair{kRasterCatalog, u"DERasterCatalog"}, std::pair{kRasterCatalogInfo, u"DERasterCatalogInfo"}}) {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    // The elements are new and have no path or full properties, so the type name doesn't depend on
    // what they hold.
    ASSERT_EQ(Create<IXMLSerialize>(clsid)->Serialize(data.get()), S_OK);
    EXPECT_EQ(static_cast<ClientXmlData*>(data.get())->type_name, name);
  }
  auto versions = Create<IDocumentVersionSupportGEN>(kRasterCatalogInfo);
  // Starts true for the 9.3 question, which expects false. The second call then has to turn it
  // back, so neither answer can be left over.
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion93, &supported), S_OK);
  // An unsupported version is reported through the flag with S_OK, not through a failure code.
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion10, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);

  auto type = Create<IGPDataType>(kRasterCatalogType);
  ComPtr<IGPValue> value;
  // Creates the value from a path text. The result answers to IDERasterCatalog, and the type's
  // name is the one the full catalog writes in XML.
  ASSERT_EQ(type->CreateValue(BString(u"C:\\images.gdb\\tiles").get(), value.put()), S_OK);
  EXPECT_TRUE(value.Query<IDERasterCatalog>());
  BString type_name;
  EXPECT_EQ(type->get_Name(&type_name), S_OK);
  EXPECT_EQ(type_name, u"DERasterCatalog");
}

// Returns a copy because the view points into the local BString, whose text is gone once the
// function returns.
std::u16string FormatOf(IDERasterDataset* raster) {
  BString format;
  EXPECT_EQ(raster->get_Format(&format), S_OK);
  return std::u16string(format.view());
}

TEST_F(RasterElements, DatasetTakesItsCatalogPathAndFormatFromThePathRules) {
  auto raster = Create<IDERasterDataset2>(kRasterDataset);
  auto impl = raster.Query<IDataElementImpl>();
  BString path;
  // The text has leading blanks and a label before the address. Only the part from https on is
  // kept as the catalog path.
  ASSERT_EQ(impl->SetCatalogPath(BString(u"  Elevation https://h/dem.tif").get()), S_OK);
  raster.Query<IDataElement>()->get_CatalogPath(&path);
  EXPECT_EQ(path, u"https://h/dem.tif");
  // The format follows from the path being a web address: its .tif ending doesn't make it TIFF.
  EXPECT_EQ(FormatOf(raster.get()), u"CACHE");
  // Plants a format that differs from CACHE, so the next check shows that this JSON text leaves
  // the format alone.
  ASSERT_EQ(raster->put_Format(BString(u"TIFF").get()), S_OK);
  ASSERT_EQ(impl->SetCatalogPath(BString(u"{\"url\":\"http://h\"}").get()), S_OK);
  EXPECT_EQ(FormatOf(raster.get()), u"TIFF");

  // No name for an empty path or an XML description; the out pointer stays as it was.
  IName* untouched = reinterpret_cast<IName*>(&path);
  // Starts as the address of an unrelated local, used only as a non-null marker and not
  // dereferenced. That way a pointer left alone can be told from one set to null.
  IName* name = untouched;
  ASSERT_EQ(impl->SetCatalogPath(BString(u"").get()), S_OK);
  EXPECT_EQ(impl->get_FullName(&name), S_FALSE);
  ASSERT_EQ(impl->SetCatalogPath(BString(u"<GDAL_WMS><Service/></GDAL_WMS>").get()), S_OK);
  EXPECT_EQ(FormatOf(raster.get()), u"CACHE");
  // Setting TIFF again means the CACHE found after the next path must have been set anew.
  ASSERT_EQ(raster->put_Format(BString(u"TIFF").get()), S_OK);
  EXPECT_EQ(impl->get_FullName(&name), S_FALSE);
  EXPECT_EQ(name, untouched);
  // The current path has no name to give, yet a null out pointer gets E_POINTER and not S_FALSE.
  EXPECT_EQ(impl->get_FullName(nullptr), E_POINTER);
  // A special source is named by the host's raster dataset name in a raster workspace, and marked.
  ASSERT_EQ(impl->SetCatalogPath(BString(u"/rasterStores/s/dem").get()), S_OK);
  ComPtr<IName> full;
  ASSERT_EQ(impl->get_FullName(full.put()), S_OK);
  EXPECT_EQ(FormatOf(raster.get()), u"CACHE");
  const auto dataset_name = full.Query<GdbDatasetName>();
  ASSERT_TRUE(dataset_name);
  BString text;
  EXPECT_EQ(dataset_name->get_Name(&text), S_OK);
  // The whole path serves as the dataset name; it isn't split into a workspace and a last part.
  EXPECT_EQ(text.view(), u"/rasterStores/s/dem");
  ComPtr<GdbWorkspaceName> workspace;
  ASSERT_EQ(dataset_name->get_WorkspaceName(workspace.put()), S_OK);
  ASSERT_TRUE(workspace);
  EXPECT_EQ(workspace->get_WorkspaceFactoryProgID(&text), S_OK);
  EXPECT_EQ(text.view(), u"taldDataSourcesRaster.RasterWorkspaceFactory");

  // A path of blanks names no special source: the element answers the name it holds.
  ASSERT_EQ(impl->putref_FullName(full.get()), S_OK);
  // Goes through the data element's own setter, whereas the paths above were passed to
  // SetCatalogPath.
  ASSERT_EQ(raster.Query<IDataElement>()->put_CatalogPath(BString(u"   ").get()), S_OK);
  ComPtr<IName> held;
  EXPECT_EQ(impl->get_FullName(held.put()), S_OK);
  // Checks for the same object, not an equal one: the element hands back the name it was given.
  EXPECT_EQ(held.get(), full.get());
}

TEST_F(RasterElements, DatasetHoldsItsObjectsWithoutMarkingAndDescribesASingleChild) {
  auto raster = Create<IDERasterDataset2>(kRasterDataset);
  ComPtr<IMultidimensionalInfo> info;
  // Two ways of saying that nothing is held: this getter answers S_FALSE, while the storage
  // definition below answers S_OK. Both leave a null pointer, which is the common thing to test.
  EXPECT_EQ(raster.Query<IMultidimensionalInfoContainerPS>()->get_MdInfo(info.put()), S_FALSE);
  EXPECT_FALSE(info);
  ComPtr<IRasterStorageDef> storage;
  EXPECT_EQ(raster.Query<IDERasterDatasetEx>()->get_StorageDef(storage.put()), S_OK);
  EXPECT_FALSE(storage);
  ASSERT_EQ(raster->put_DelegatedValidationText(BString(u"x").get()), S_OK);
  // The validation text changes the object without marking it, so a host that saves only changed
  // elements isn't prompted by it. BandCount does mark it.
  EXPECT_EQ(raster.Query<IPersistStream>()->IsDirty(), S_FALSE);
  ASSERT_EQ(raster->put_BandCount(3), S_OK);
  EXPECT_EQ(raster.Query<IPersistStream>()->IsDirty(), S_OK);
  EXPECT_EQ(Described(raster.get(), u"bandcount").get().lVal, 3);

  // A name the dataset does not know is asked of its one band, not of two.
  auto band = Create<IDERasterBand2>(kRasterBand);
  ASSERT_EQ(band->put_Width(640), S_OK);
  auto children = Create<IArray>("{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid);
  ASSERT_EQ(children->Add(band.get()), S_OK);
  ASSERT_EQ(raster.Query<IDataElement>()->putref_Children(children.get()), S_OK);
  // The dataset has no Width of its own, so the 640 comes from the single child.
  EXPECT_EQ(Described(raster.get(), u"Width").get().lVal, 640);
  ASSERT_EQ(children->Add(Create<IUnknown>(kRasterBand).get()), S_OK);
  // Sets the children again, so that the element sees two of them whether it had kept the array
  // itself or a copy.
  ASSERT_EQ(raster.Query<IDataElement>()->putref_Children(children.get()), S_OK);
  Variant value;
  // With two bands there is no single answer, and S_FALSE says the name is unknown. Described
  // would report that as an error, hence the direct call.
  EXPECT_EQ(raster.Query<IGPDescribe>()->Describe(BString(u"Width").get(), value.Out()), S_FALSE);
}

TEST_F(RasterElements, DatasetComparesTextsWithoutCaseAndCarriesItsStream) {
  auto a = Create<IDERasterDataset2>(kRasterDataset);
  auto b = Create<IDERasterDataset2>(kRasterDataset);
  ASSERT_EQ(a->put_Format(BString(u"TIFF").get()), S_OK);
  ASSERT_EQ(b->put_Format(BString(u"tiff").get()), S_OK);
  const auto equal = [](IUnknown* x, IUnknown* y) {
    VARIANT_BOOL same = VARIANT_FALSE;
    EXPECT_EQ(QueryOf<IClone>(x)->IsEqual(QueryOf<IClone>(y).get(), &same), S_OK);
    return same == VARIANT_TRUE;
  };
  ASSERT_EQ(a->put_DelegatedValidationText(BString(u"only mine").get()), S_OK);
  EXPECT_TRUE(equal(a.get(), b.get()));  // nor does the transient text count
  ASSERT_EQ(b->put_BandCount(4), S_OK);
  EXPECT_FALSE(equal(a.get(), b.get()));

  // Makes the band counts agree again. The sensor type set next is what the older streams further
  // down are checked for.
  ASSERT_EQ(a->put_BandCount(4), S_OK);
  ASSERT_EQ(a->put_SensorType(BString(u"Landsat").get()), S_OK);
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(a.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
  EXPECT_EQ(bytes[0], 4);  // the newest documents hold every group
  auto loaded = Create<IDERasterDataset2>(kRasterDataset);
  ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_TRUE(equal(a.get(), loaded.get()));
  BString text;
  loaded->get_DelegatedValidationText(&text);
  // The validation text isn't saved, so the loaded dataset has none. The equality above still
  // holds because comparison leaves that text out.
  EXPECT_EQ(text, u"");
  bytes[0] = 5;
  EXPECT_EQ(Create<IPersistStream>(kRasterDataset)->Load(NewClientStream(bytes).get()), E_FAIL);
  // A dataset refuses to take its values from a band.
  EXPECT_EQ(a.Query<IClone>()->Assign(Create<IClone>(kRasterBand).get()), E_INVALIDARG);

  // Version 2 ends after the storage definition, 3 after the multidimensional information (each held as none,
  // 20 bytes); the property set that neither holds stays as it was.
  constexpr GUID kPropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
  for (const uint8_t version : {uint8_t{2}, uint8_t{3}}) {
    SCOPED_TRACE(int(version));
    // Cuts 20 bytes for each group the version lacks: 20 * (4 - 2) = 40 for version 2 and 20 for
    // version 3. This holds only while the saved dataset has none of these objects, since a real
    // one would need more bytes.
    std::vector<uint8_t> older(bytes.begin(), bytes.end() - 20 * (4 - version));
    older[0] = version;
    auto read = Create<IDERasterDataset2>(kRasterDataset);
    // Planted before the load, so that a pointer still there afterwards shows the older stream
    // didn't clear it.
    ASSERT_EQ(read->putref_Properties(Create<IPropertySet>(kPropertySet).get()), S_OK);
    ASSERT_EQ(read.Query<IPersistStream>()->Load(NewClientStream(older).get()), S_OK);
    ComPtr<IPropertySet> properties;
    EXPECT_EQ(read->get_Properties(properties.put()), S_OK);
    EXPECT_TRUE(properties);
    // The sensor type lies before the cut, so it has to be read in both versions.
    EXPECT_EQ(read->get_SensorType(&text), S_OK);
    EXPECT_EQ(text, u"Landsat");
  }
}

TEST_F(RasterElements, DatasetXmlNeedsItsScalarsAndTypeDelegatesInlineDefinitions) {
  auto raster = Create<IDERasterDataset2>(kRasterDataset);
  ASSERT_EQ(raster.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\dem.tif").get()), S_OK);
  ASSERT_EQ(raster.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  static_cast<ClientXmlData*>(data.get())->elements = {{u"CatalogPath", Variant(u"C:\\dem.tif")},
                                                       {u"FullPropsRetrieved", Variant(true)},
                                                       {u"Format", Variant(u"TIFF")},
                                                       {u"CompressionType", Variant(u"LZW")},
                                                       {u"SensorType", Variant(u"")},
                                                       {u"BandCount", Variant(int32_t{3})}};
  // The read fails because the document holds only some of the dataset's elements. The checks
  // after it show that the format and band count read up to then stay set, so a failure doesn't
  // restore the earlier values.
  EXPECT_EQ(raster.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  EXPECT_EQ(FormatOf(raster.get()), u"TIFF");
  LONG bands = 0;
  raster->get_BandCount(&bands);
  EXPECT_EQ(bands, 3);

  // A file on disk is validated as any element of the kind; an inline definition, or a value that asks for it,
  // goes to the raster validation type (not part of this host, so its absence is the answer).
  auto type = Create<IGPDataType>(kRasterDatasetType);
  ComPtr<IGPMessage> message;
  EXPECT_EQ(type->ValidateValue(raster.Query<IGPValue>().get(), nullptr, message.put()), S_OK);
  // The text starts with blanks, so an inline definition is recognised by its first brace after
  // them.
  ASSERT_EQ(raster.Query<IDataElement>()->put_CatalogPath(BString(u"  {\"rasterFunction\":1}").get()), S_OK);
  EXPECT_TRUE(FAILED(type->ValidateValue(raster.Query<IGPValue>().get(), nullptr, message.put())));
  // A null value gets E_INVALIDARG and a null message pointer E_POINTER, the latter even while the
  // element still holds the inline definition.
  EXPECT_EQ(type->ValidateValue(nullptr, nullptr, message.put()), E_INVALIDARG);
  EXPECT_EQ(type->ValidateValue(raster.Query<IGPValue>().get(), nullptr, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tald::test
