// The server resources, the server connection and the catalog dataset as a host uses them: the releases they
// can be saved in, their XML and stream forms, what they compare and describe, and their data types.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/collections.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "kvcore/variant.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// The first seven ids create elements and the five ending in Type create the data types whose
// CreateValue makes them. kTable stands for a foreign class: it serves as the sentinel for
// untouched out values, and as the wrong kind in comparisons and assignments.
constexpr GUID kGeoDataServer = "{D6E941E4-9EF4-438D-AE31-2FB082A2814D}"_guid;
constexpr GUID kGeometryServer = "{1388334D-11A5-4BC0-8C5E-77F8123DA43B}"_guid;
constexpr GUID kGlobeServer = "{9ADF8E53-B3FC-4348-B0C1-27BF1A5F5F39}"_guid;
constexpr GUID kGPServer = "{A8177ADA-390D-420C-A433-EE67DD2E8638}"_guid;
constexpr GUID kMapServer = "{69D74387-7684-458E-84A3-BD9E013669C0}"_guid;
constexpr GUID kServerConnection = "{887D4940-9343-42A3-8C8F-5C41D4DCFAFD}"_guid;
constexpr GUID kCatalogDataset = "{74549FCD-9FEA-480F-A974-AE003684564D}"_guid;
constexpr GUID kGeoDataServerType = "{64FF9C15-FC3F-40FE-B311-765B801F08AB}"_guid;
constexpr GUID kGlobeServerType = "{7EF7D3E7-D2EE-4B19-AF27-56DDEE7E0B14}"_guid;
constexpr GUID kGPServerType = "{8A479029-0746-4A99-B443-BBF390F82E0C}"_guid;
constexpr GUID kMapServerType = "{0AC3C41D-FEF8-4DE7-A3A3-7E0E5FDDBF76}"_guid;
constexpr GUID kServerConnectionType = "{0E88A630-36B2-4623-9A54-A1CF4D654D63}"_guid;
constexpr GUID kTable = "{9C8405DB-BB87-4BD6-932D-7FFB35B04BA0}"_guid;

std::u16string Text(const char16_t* text) { return text; }

// Expects S_OK even when the two differ, and reports the difference through the returned flag
// alone. That suits the servers and the connection. The catalog dataset answers S_FALSE for
// unequal objects, so its tests call IsEqual directly; passing an unequal pair of datasets here
// would fail the expectation.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

// Saves with the clear-dirty argument FALSE, so taking the bytes asks for no change to the
// object's modified flag. The vector is returned by value because the stream is released when the
// function ends. The cast relies on NewClientStream handing out a ClientStream.
std::vector<uint8_t> Saved(IUnknown* object) {
  ComPtr<IStream> stream = NewClientStream();
  EXPECT_EQ(QueryOf<IPersistStream>(object)->Save(stream.get(), FALSE), S_OK);
  return static_cast<ClientStream*>(stream.get())->data();
}

// Keeps document order and repeated names. The callers depend on both: some compare the last two
// names, another counts how often a name occurs.
std::vector<std::u16string> ElementNames(const ClientXmlData& doc) {
  std::vector<std::u16string> names;
  for (const XmlElement& element : doc.elements) names.push_back(element.name);
  return names;
}

class ServerElements : public ::testing::Test {
 protected:
  // A fixture member is built before the test body and destroyed after it, so the COM pointers
  // local to a test are released while the apartment still exists.
  Apartment apartment_;
};

TEST_F(ServerElements, AreSavedFromTheirOwnReleaseOn) {
  struct Case {
    GUID clsid;
    taldMorvelVersion first;  // the oldest document version that holds the class
    // Null means that the class must not offer IXMLVersionSupport at all.
    const char16_t* min_namespace;
  };
  // The first document version and the oldest namespace are separate facts, and neither can be
  // derived from the other: the connection is held from 10.1 on, yet names the 10.0 namespace as
  // its minimum.
  const Case cases[] = {
      {kGeoDataServer, taldMorvelVersion92, u"urn:varnholt:schema:9.2"},
      {kGeometryServer, taldMorvelVersion101, u"urn:varnholt:schema:10.1"},
      {kGlobeServer, taldMorvelVersion93, u"urn:varnholt:schema:9.3"},
      {kGPServer, taldMorvelVersion93, u"urn:varnholt:schema:9.3"},
      {kMapServer, taldMorvelVersion93, u"urn:varnholt:schema:9.3"},
      {kServerConnection, taldMorvelVersion101, u"urn:varnholt:schema:10.0"},
      {kCatalogDataset, taldMorvelVersion10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first version " << c.first);
    auto support = Create<IDocumentVersionSupportGEN>(c.clsid);
    ASSERT_TRUE(support);
    VARIANT_BOOL supported = VARIANT_TRUE;
    // The version just below is formed by subtracting one from the enum value. The flag starts as
    // VARIANT_TRUE and must come back VARIANT_FALSE, then has to change again for the next call,
    // so a call that wrote nothing would be noticed both times.
    EXPECT_EQ(support->IsSupportedAtVersion(static_cast<taldMorvelVersion>(c.first - 1), &supported), S_OK);
    EXPECT_EQ(supported, VARIANT_FALSE);
    EXPECT_EQ(support->IsSupportedAtVersion(c.first, &supported), S_OK);
    EXPECT_EQ(supported, VARIANT_TRUE);
    EXPECT_EQ(support->IsSupportedAtVersion(c.first, nullptr), E_POINTER);
    // Nothing stands in for them at older versions, and the out value is left as it was.
    ComPtr<IUnknown> sentinel = Create<IUnknown>(kTable);
    // This is a borrowed pointer with no reference of its own. The sentinel keeps the object
    // alive, and since the call succeeds without writing, there is nothing to release afterwards.
    IUnknown* out = sentinel.get();
    EXPECT_EQ(support->ConvertToSupportedObject(taldMorvelVersion90, &out), S_OK);
    EXPECT_EQ(out, sentinel.get());

    auto xml_support = QueryOf<IXMLVersionSupport>(support.get());
    // Checks both directions: a class with a listed namespace must offer the interface, and one
    // without must refuse it. After this assertion the continue below is taken only for a case
    // with a null namespace.
    ASSERT_EQ(xml_support != nullptr, c.min_namespace != nullptr);
    if (!xml_support) continue;
    BString min_namespace;
    EXPECT_EQ(xml_support->MinNamespaceSupported(&min_namespace), S_OK);
    EXPECT_EQ(min_namespace, c.min_namespace);
  }
}

TEST_F(ServerElements, WriteTheirTypeAndBasePartAndReadItBack) {
  // Class template deduction turns the literals into plain const char16_t pointers, so names of
  // different lengths still give pairs of one type, which the braced list needs.
  for (const auto& [clsid, name] :
       {std::pair{kGeoDataServer, u"DEGeoDataServer"}, std::pair{kGeometryServer, u"DEGeometryServer"},
        std::pair{kGlobeServer, u"DEGlobeServer"}, std::pair{kGPServer, u"DEGPServer"},
        std::pair{kMapServer, u"DEMapServer"}}) {
    SCOPED_TRACE(testing::Message() << GuidText(clsid).size());
    auto server = Create<IDEServerObject>(clsid);
    ASSERT_TRUE(server);
    BString type;
    EXPECT_EQ(server.Query<IDataElement>()->get_Type(&type), S_OK);
    EXPECT_EQ(type, name);
    // The object type is free text, not tied to the class. Each of the five gets MapServer here,
    // and the XML type name checked further down is still the class's own.
    EXPECT_EQ(server->put_ServerObjectType(BString(u"MapServer").get()), S_OK);
    EXPECT_EQ(server->put_URL(BString(u"https://maps.example/rest").get()), S_OK);
    // S_OK means modified. Setting values on a server marks it, whereas the name and URL setters
    // of the server connection leave its flag alone.
    EXPECT_EQ(server.Query<IPersistStream>()->IsDirty(), S_OK);

    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    // Only a typed view of the same object; data holds the reference and has to outlive it.
    auto* doc = static_cast<ClientXmlData*>(data.get());
    ASSERT_EQ(server.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
    EXPECT_EQ(doc->type_name, name);
    EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
    const std::vector<std::u16string> names = ElementNames(*doc);
    // Guards the iterator arithmetic below, since end() - 2 is valid only with at least two
    // elements. Only the tail is compared: the base part is written first, and the server's own
    // two values follow in this order.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::vector<std::u16string>(names.end() - 2, names.end()),
              (std::vector<std::u16string>{u"ServerObjectType", u"URL"}));

    auto read = Create<IDEServerObject>(clsid);
    ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    BString url;
    EXPECT_EQ(read->get_URL(&url), S_OK);
    EXPECT_EQ(url, u"https://maps.example/rest");
    // Equality covers more than the URL read above, so it also catches other compared values that
    // were lost on the way through the XML.
    EXPECT_TRUE(Equal(server.get(), read.get()));

    // A clone says the same, and is another object.
    ComPtr<IClone> clone;
    ASSERT_EQ(server.Query<IClone>()->Clone(clone.put()), S_OK);
    EXPECT_TRUE(Equal(server.get(), clone.get()));
    // IsIdentical asks whether both are the same object, not whether they hold the same values, so
    // an equal clone must still answer VARIANT_FALSE. Starting from VARIANT_TRUE shows that the
    // answer was really written.
    VARIANT_BOOL identical = VARIANT_TRUE;
    EXPECT_EQ(clone->IsIdentical(server.Query<IClone>().get(), &identical), S_OK);
    EXPECT_EQ(identical, VARIANT_FALSE);
    Variant described;
    // Property names are found without regard to case: the lower-case spelling reaches the value
    // that the XML calls ServerObjectType.
    EXPECT_EQ(server.Query<IGPDescribe>()->Describe(BString(u"serverobjecttype").get(), described.Out()), S_OK);
    EXPECT_EQ(described, Variant(u"MapServer"));
  }
}

TEST_F(ServerElements, TypesNameTheirKindAndHandOutTheCatalogFilterOfIt) {
  struct Case {
    GUID clsid;
    const char16_t* name;
    const char16_t* display_name;
    GUID element;
  };
  // The type's name is the same string that the element reports as its own type and writes to XML;
  // the display name is that string without the leading DE.
  const Case cases[] = {
      {kGeoDataServerType, u"DEGeoDataServer", u"GeoDataServer", kGeoDataServer},
      {kGlobeServerType, u"DEGlobeServer", u"GlobeServer", kGlobeServer},
      {kGPServerType, u"DEGPServer", u"GPServer", kGPServer},
      {kMapServerType, u"DEMapServer", u"MapServer", kMapServer},
      {kServerConnectionType, u"DEServerConnection", u"ServerConnection", kServerConnection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Text(c.name).size());
    auto type = Create<IGPDataType>(c.clsid);
    ASSERT_TRUE(type);
    BString text;
    EXPECT_EQ(type->get_Name(&text), S_OK);
    EXPECT_EQ(text, c.name);
    EXPECT_EQ(type->get_DisplayName(&text), S_OK);
    EXPECT_EQ(text, c.display_name);
    ComPtr<IGPValue> value;
    ASSERT_EQ(type->CreateValue(nullptr, value.put()), S_OK);
    // Asks the new value for its persistent class id, which proves the exact class. A successful
    // CreateValue alone would only prove that some IGPValue came back.
    CLSID made{};
    EXPECT_EQ(value.Query<IPersistStream>()->GetClassID(&made), S_OK);
    EXPECT_TRUE(IsEqualGUID(made, c.element));

    // Each type hands out the catalog's filter of its kind, which shows the type's own elements.
    auto filters = type.Query<IGxFilterInfo>();
    // The open and the save list are held to the same rules: one filter each, which accepts the
    // element and rejects anything else.
    for (const bool open : {true, false}) {
      ComPtr<IArray> list;
      ASSERT_EQ(open ? filters->get_OpenGxObjectFilters(list.put()) : filters->get_SaveGxObjectFilters(list.put()),
                S_OK);
      ASSERT_TRUE(list);
      LONG count = 0;
      EXPECT_EQ(list->get_Count(&count), S_OK);
      EXPECT_EQ(count, 1);
      ComPtr<IUnknown> item;
      ASSERT_EQ(list->get_Element(0, item.put()), S_OK);
      const auto filter = item.Query<GdbBrowseFilter>();
      ASSERT_TRUE(filter);
      VARIANT_BOOL shows = VARIANT_FALSE;
      EXPECT_EQ(filter->CanDisplayObject(value.get(), &shows), S_OK);
      EXPECT_EQ(shows, VARIANT_TRUE);
      // The data type object is itself not an element, so its own filter must reject it. That is a
      // normal answer: the call returns S_OK and the flag turns from the VARIANT_TRUE of the
      // previous call to VARIANT_FALSE.
      EXPECT_EQ(filter->CanDisplayObject(type.get(), &shows), S_OK);
      EXPECT_EQ(shows, VARIANT_FALSE);
    }
    EXPECT_EQ(filters->get_OpenGxObjectFilters(nullptr), E_POINTER);
  }
}

// ---- The server connection ----------------------------------------------------------------------------------------

ComPtr<IDEServerConnection> Connection(const char16_t* name, const char16_t* url) {
  // Each connection built here gets the same catalog path, so two of them can differ only in the
  // name and URL passed in. The comparison tests rely on this, because the path takes part in
  // equality too.
  auto connection = Create<IDEServerConnection>(kServerConnection);
  EXPECT_EQ(connection.Query<IDataElement>()->put_CatalogPath(BString(u"GIS Servers\\city").get()), S_OK);
  EXPECT_EQ(connection->put_Name(BString(name).get()), S_OK);
  EXPECT_EQ(connection->put_URL(BString(url).get()), S_OK);
  return connection;
}

TEST_F(ServerElements, ConnectionHasOneNameBehindBothInterfaces) {
  auto connection = Create<IDEServerConnection>(kServerConnection);
  auto element = connection.Query<IDataElement>();
  // The name is written through one interface and read through the other, in both directions. Two
  // separately stored names would fail one of the two checks.
  EXPECT_EQ(element->put_Name(BString(u"through the element").get()), S_OK);
  BString name;
  EXPECT_EQ(connection->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"through the element");
  EXPECT_EQ(connection->put_Name(BString(u"through the connection").get()), S_OK);
  EXPECT_EQ(element->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"through the connection");
  EXPECT_EQ(connection->put_URL(BString(u"https://a").get()), S_OK);
  // Neither setter marks the value modified.
  EXPECT_EQ(connection.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(connection->get_URL(nullptr), E_POINTER);

  Variant described;
  EXPECT_EQ(connection.Query<IGPDescribe>()->Describe(BString(u"url").get(), described.Out()), S_OK);
  EXPECT_EQ(described, Variant(u"https://a"));
  EXPECT_EQ(connection.Query<IGPDescribe>()->Describe(BString(u"NAME").get(), described.Out()), S_OK);
  EXPECT_EQ(described, Variant(u"through the connection"));
  // CatalogPath belongs to the base data element, and the connection still answers for it. No path
  // was set on this object, so only the result code is checked.
  EXPECT_EQ(connection.Query<IGPDescribe>()->Describe(BString(u"CatalogPath").get(), described.Out()), S_OK);
}

TEST_F(ServerElements, ConnectionXmlReadsItsNameBackAndEmptiesAMissingUrl) {
  auto connection = Connection(u"City", u"https://city.example/arcgis");
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(connection.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"DEServerConnection");
  const std::vector<std::u16string> names = ElementNames(*doc);
  ASSERT_GE(names.size(), 2u);
  // The connection's own part comes last, as Name and then URL, after whatever the base part
  // wrote.
  EXPECT_EQ(std::vector<std::u16string>(names.end() - 2, names.end()), (std::vector<std::u16string>{u"Name", u"URL"}));

  auto read = Create<IDEServerConnection>(kServerConnection);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  BString text;
  EXPECT_EQ(read->get_Name(&text), S_OK);
  EXPECT_EQ(text, u"City");
  EXPECT_EQ(read->get_URL(&text), S_OK);
  EXPECT_EQ(text, u"https://city.example/arcgis");
  EXPECT_TRUE(Equal(connection.get(), read.get()));

  // The same object is read into again while it still holds the old URL. An empty URL afterwards
  // therefore means that reading resets a missing value instead of keeping the previous one; a new
  // object could not show this.
  std::erase_if(doc->elements, [](const XmlElement& e) { return e.name == u"URL"; });
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(read->get_URL(&text), S_OK);
  EXPECT_EQ(text, u"");

  // An empty connection writes nothing at all, not even its type.
  auto empty = Create<IXMLSerialize>(kServerConnection);
  auto nothing = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Writing nothing still counts as success, so a caller cannot tell from the result code whether
  // the document received an object.
  EXPECT_EQ(empty->Serialize(nothing.get()), S_OK);
  EXPECT_EQ(static_cast<ClientXmlData*>(nothing.get())->type_name, u"");
  EXPECT_TRUE(static_cast<ClientXmlData*>(nothing.get())->elements.empty());
}

// In a real document the name stands twice, in the base part and after it; reading takes it back whole.
TEST_F(ServerElements, ConnectionSurvivesARealDocument) {
  auto connection = Connection(u"City", u"https://city.example/arcgis");
  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(connection.get(), &text), S_OK);
  const std::u16string document = text.str();
  // The first match is the name from the base part. The second search starts one character later,
  // so it can only succeed on another occurrence.
  const size_t first = document.find(u"<Name>City</Name>");
  ASSERT_NE(first, std::u16string::npos);
  EXPECT_NE(document.find(u"<Name>City</Name>", first + 1), std::u16string::npos);
  // Fixes the position of the second name: it stands directly before the URL, and the URL directly
  // before the closing tag, so nothing may be written after the connection's own part.
  EXPECT_NE(document.find(u"<Name>City</Name><URL>https://city.example/arcgis</URL></DEServerConnection>"),
            std::u16string::npos);

  ComPtr<IUnknown> read;
  ASSERT_EQ(Create<IXMLObjectReader>(CLSID_XMLReader)
                ->ReadObject(text.get(), nullptr, u"DEServerConnection"_bstr, read.put()),
            S_OK);
  auto copy = read.Query<IDEServerConnection>();
  ASSERT_TRUE(copy);
  BString name;
  EXPECT_EQ(copy->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"City");
  // Both copies of the name went through the reader, and the result must still equal the source,
  // catalog path included.
  EXPECT_TRUE(Equal(connection.get(), copy.get()));
}

TEST_F(ServerElements, ConnectionStreamEndsWithNameAndUrl) {
  auto connection = Connection(u"ab", u"u");
  auto persist = connection.Query<IPersistStream>();
  connection.Query<IDataElement>()->put_ChildrenExpanded(VARIANT_TRUE);  // marks it modified
  ComPtr<IStream> stream = NewClientStream();
  // TRUE asks Save to clear the modified flag. The S_FALSE below says something only because the
  // object was marked modified just before.
  ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
  // The checks below look at 4 bytes at the front and 14 at the end. With more than 20 bytes the
  // two ranges cannot overlap.
  ASSERT_GT(bytes.size(), 20u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{1, 0, 1, 0}));
  // Each string is a four-byte little-endian count of characters followed by two bytes per
  // character, with no terminator. For "ab" that is 4 + 4 bytes and for "u" 4 + 2, which makes the
  // 14 bytes compared here.
  const std::vector<uint8_t> tail = {2, 0, 0, 0, 'a', 0, 'b', 0, 1, 0, 0, 0, 'u', 0};
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 14, bytes.end()), tail);

  auto loaded = Create<IDEServerConnection>(kServerConnection);
  ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_TRUE(Equal(connection.get(), loaded.get()));
  // Only the first byte changes, from 1 to 2, and that alone makes Load fail with E_FAIL. What the
  // already filled object holds after the failed load is not pinned down here.
  bytes[0] = 2;
  EXPECT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), E_FAIL);
}

TEST_F(ServerElements, ConnectionsCompareNamesAndUrlsWithoutCase) {
  auto connection = Connection(u"City", u"https://City");
  // The temporary connection lives until the end of the full expression, so the raw pointer taken
  // from it stays valid during the comparison.
  EXPECT_TRUE(Equal(connection.get(), Connection(u"CITY", u"https://city").get()));
  EXPECT_FALSE(Equal(connection.get(), Connection(u"Town", u"https://City").get()));
  EXPECT_FALSE(Equal(connection.get(), Connection(u"City", u"https://town").get()));
  auto other_path = Connection(u"City", u"https://City");
  // Name and URL are the same this time, so the path alone has to make the two unequal.
  ASSERT_EQ(other_path.Query<IDataElement>()->put_CatalogPath(BString(u"elsewhere").get()), S_OK);
  EXPECT_FALSE(Equal(connection.get(), other_path.get()));
  // Another kind is simply not equal; a comparison leaves the names as they were.
  EXPECT_FALSE(Equal(connection.get(), Create<IUnknown>(kTable).get()));
  BString name;
  EXPECT_EQ(connection->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"City");

  auto copy = Create<IClone>(kServerConnection);
  // A null source gives E_POINTER here, while the catalog dataset answers E_INVALIDARG for it. A
  // source of another class gives E_INVALIDARG in both.
  EXPECT_EQ(copy->Assign(nullptr), E_POINTER);
  EXPECT_EQ(copy->Assign(Create<IClone>(kTable).get()), E_INVALIDARG);
  ASSERT_EQ(copy->Assign(connection.Query<IClone>().get()), S_OK);
  EXPECT_EQ(copy.Query<IDEServerConnection>()->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"City");
  EXPECT_TRUE(Equal(connection.get(), copy.get()));
}

// ---- The catalog dataset ------------------------------------------------------------------------------------------

TEST_F(ServerElements, CatalogDatasetDescribesItsKind) {
  auto catalog = Create<IDECatalogDataset>(kCatalogDataset);
  // Starts at a kind other than the expected one, so a getter that wrote nothing would fail. A new
  // dataset is of the server kind.
  taldCatalogDatasetType type = taldCDTGeodatabase;
  EXPECT_EQ(catalog->get_CatalogType(&type), S_OK);
  EXPECT_EQ(type, taldCDTServer);
  taldDatasetType dataset_type{};
  EXPECT_EQ(catalog.Query<IDEDataset>()->get_DatasetType(&dataset_type), S_OK);
  EXPECT_EQ(dataset_type, taldDTCatalogDataset);
  // The dataset has no minimum namespace to report, which matches its null entry in the version
  // table of the first test.
  EXPECT_FALSE(catalog.Query<IXMLVersionSupport>());
  EXPECT_FALSE(catalog.Query<IDEDataset4>());

  auto describe = catalog.Query<IGPDescribe>();
  Variant described;
  EXPECT_EQ(describe->Describe(BString(u"catalogtype").get(), described.Out()), S_OK);
  EXPECT_EQ(described, Variant(u"Server"));
  EXPECT_EQ(catalog->put_CatalogType(taldCDTGeodatabase), S_OK);
  // Changing the kind does not mark the dataset modified, so code that saves only when IsDirty
  // returns S_OK would miss this change.
  EXPECT_EQ(catalog.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(describe->Describe(BString(u"CatalogType").get(), described.Out()), S_OK);
  EXPECT_EQ(described, Variant(u"Geodatabase"));
  // The setter accepts a number outside the known kinds without complaint. It shows only in
  // Describe, which has no text for 7, returns S_FALSE and leaves the caller's variant as it was.
  EXPECT_EQ(catalog->put_CatalogType(static_cast<taldCatalogDatasetType>(7)), S_OK);
  VARIANT untouched{};
  // The preset type and value act as a marker: both must survive the call. An integer variant owns
  // no memory, so it needs no clearing.
  untouched.vt = VT_I4;
  untouched.lVal = 99;
  EXPECT_EQ(describe->Describe(BString(u"CatalogType").get(), &untouched), S_FALSE);
  EXPECT_EQ(untouched.vt, VT_I4);
  EXPECT_EQ(untouched.lVal, 99);
  EXPECT_EQ(describe->Describe(BString(u"DSID").get(), described.Out()), S_OK);
  // Minus one is the number of a new dataset; the stream stores it as four bytes of 0xFF.
  EXPECT_EQ(described, Variant(int32_t{-1}));
}

TEST_F(ServerElements, CatalogDatasetWritesItsKindAsANumberOnlyWithFullProperties) {
  auto catalog = Create<IDECatalogDataset>(kCatalogDataset);
  auto xml = catalog.Query<IXMLSerialize>();
  auto closed = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(xml->Serialize(closed.get()), S_OK);
  EXPECT_EQ(static_cast<ClientXmlData*>(closed.get())->type_name, u"DECatalogDataset");
  EXPECT_EQ(static_cast<ClientXmlData*>(closed.get())->type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<std::u16string> names_closed = ElementNames(*static_cast<ClientXmlData*>(closed.get()));
  // The type name is written even without full properties; only the kind is left out.
  EXPECT_EQ(std::count(names_closed.begin(), names_closed.end(), u"CatalogType"), 0);

  auto element = catalog.Query<IDataElement>();
  ASSERT_EQ(element->put_CatalogPath(BString(u"C:\\data\\city.gdb\\maps").get()), S_OK);
  ASSERT_EQ(element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  ASSERT_EQ(catalog->put_CatalogType(taldCDTGeodatabase), S_OK);
  auto open = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(open.get());
  ASSERT_EQ(xml->Serialize(open.get()), S_OK);
  ASSERT_FALSE(doc->elements.empty());
  EXPECT_EQ(doc->elements.back().name, u"CatalogType");
  // The number is the enum value: a geodatabase is 0 here, and the server kind appears as 1 in the
  // stream.
  EXPECT_EQ(doc->elements.back().value, Variant(int32_t{0}));

  auto read = Create<IDECatalogDataset>(kCatalogDataset);
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(open.get()), S_OK);
  // Both the new object and this variable start out as the server kind, so the geodatabase kind
  // can only have come from the document.
  taldCatalogDatasetType type = taldCDTServer;
  EXPECT_EQ(read->get_CatalogType(&type), S_OK);
  EXPECT_EQ(type, taldCDTGeodatabase);
  // CatalogType was just shown to be the last element, so this removes exactly that one. Its
  // absence makes reading fail, unlike a missing URL on the connection, which simply reads as
  // empty.
  doc->elements.pop_back();
  EXPECT_EQ(read.Query<IXMLSerialize>()->Deserialize(open.get()), E_FAIL);
}

TEST_F(ServerElements, CatalogDatasetStreamEndsWithItsNumberAndKind) {
  auto catalog = Create<IDECatalogDataset>(kCatalogDataset);
  std::vector<uint8_t> bytes = Saved(catalog.get());
  ASSERT_GT(bytes.size(), 12u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 2), (std::vector<uint8_t>{1, 0}));
  // The last eight bytes are two little-endian 32-bit numbers: the dataset's number, -1 as four
  // bytes of 0xFF, and then the kind, 1 for the server.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}));

  // A stored number of 7 loads, but neither a clone nor an assigned element takes it over.
  bytes[bytes.size() - 8] = 7;
  // Together with the line above this stores 07 00 00 00, which is 7 in little-endian order. The
  // kind in the last four bytes stays as it was.
  bytes[bytes.size() - 7] = bytes[bytes.size() - 6] = bytes[bytes.size() - 5] = 0;
  auto loaded = Create<IDECatalogDataset>(kCatalogDataset);
  ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  // Saving the loaded dataset gives back the same bytes, so the 7 was really kept and not replaced
  // by -1 on loading.
  EXPECT_EQ(Saved(loaded.get()), bytes);
  ComPtr<IClone> clone;
  ASSERT_EQ(loaded.Query<IClone>()->Clone(clone.put()), S_OK);
  const std::vector<uint8_t> cloned = Saved(clone.get());
  EXPECT_EQ(std::vector<uint8_t>(cloned.end() - 8, cloned.end() - 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  // The numbers differ, so the two are not equal; an element loaded from the same bytes is.
  VARIANT_BOOL equal = VARIANT_TRUE;
  // An unequal pair answers S_FALSE and also sets the flag to VARIANT_FALSE; callers that test
  // only for failure codes must read the flag.
  EXPECT_EQ(clone->IsEqual(loaded.Query<IClone>().get(), &equal), S_FALSE);
  EXPECT_EQ(equal, VARIANT_FALSE);
  auto twin = Create<IClone>(kCatalogDataset);
  ASSERT_EQ(twin.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_EQ(twin->IsEqual(loaded.Query<IClone>().get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);

  // The version is read as a signed number: -1 reads like 1, 2 is refused.
  bytes[0] = bytes[1] = 0xFF;
  // Read as unsigned, these two bytes would be 65535, far above the 2 that is refused below. They
  // pass only because the signed value lies below the limit.
  EXPECT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  bytes[0] = 2;
  bytes[1] = 0;
  EXPECT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), E_FAIL);
}

TEST_F(ServerElements, CatalogDatasetComparesKindAndRefusesOtherClasses) {
  auto catalog = Create<IClone>(kCatalogDataset);
  auto other = Create<IClone>(kCatalogDataset);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(catalog->IsEqual(other.get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  ASSERT_EQ(other.Query<IDECatalogDataset>()->put_CatalogType(taldCDTGeodatabase), S_OK);
  // The kind is the only difference between the two at this point, so it must take part in
  // equality.
  EXPECT_EQ(catalog->IsEqual(other.get(), &equal), S_FALSE);
  EXPECT_EQ(equal, VARIANT_FALSE);
  EXPECT_EQ(catalog->IsEqual(Create<IClone>(kTable).get(), &equal), S_FALSE);
  // A missing partner is an ordinary unequal answer, but a missing place for the result is an
  // error with E_POINTER.
  EXPECT_EQ(catalog->IsEqual(nullptr, &equal), S_FALSE);
  EXPECT_EQ(catalog->IsEqual(other.get(), nullptr), E_POINTER);

  EXPECT_EQ(catalog->Assign(nullptr), E_INVALIDARG);
  EXPECT_EQ(catalog->Assign(Create<IClone>(kTable).get()), E_INVALIDARG);
  ASSERT_EQ(other.Query<IDataElement>()->put_Name(BString(u"maps").get()), S_OK);
  ASSERT_EQ(catalog->Assign(other.get()), S_OK);
  // The same pair compared unequal before because of the kind, so this result shows that Assign
  // carried the kind over.
  EXPECT_EQ(catalog->IsEqual(other.get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
}

}  // namespace
}  // namespace tald::test
