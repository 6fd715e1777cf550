// The table, feature class and feature dataset elements as a host uses them: their own XML elements after the
// base part, what a read resets, the base part through stream and clone, description and their data types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "element_streams.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"

namespace tald::test {
namespace {

// Creates table, feature class and feature dataset elements by class id, drives them through their
// COM interfaces and compares the answers with fixed expectations. The XML tests let an element
// write into a ClientXmlData stub and cut that record down to the element's own part with
// OwnElements, or hand the element a document put together in the test. JSON passes through
// JsonOf, and saved bytes are loaded from a ClientStream into a second element. FilledFeatureClass
// supplies the values for the stream, clone and description tests. Tests share no objects, so
// their order doesn't matter.
constexpr GUID kFeatureClass = "{00BB7F40-3E51-4864-A66C-7F0C8EE9A842}"_guid;
constexpr GUID kFeatureClassInfo = "{A735FC17-D50D-4D63-AA98-45E7C598CEC3}"_guid;
constexpr GUID kFeatureClassType = "{E87C2F50-7758-4A34-BD92-D66BEB2DF03E}"_guid;
constexpr GUID kTable = "{9C8405DB-BB87-4BD6-932D-7FFB35B04BA0}"_guid;
constexpr GUID kTableInfo = "{3D44C434-B67C-4FD0-A7C9-A20685AB6795}"_guid;
constexpr GUID kTableType = "{D19DD6FC-2460-42C0-9197-5D2E840AC485}"_guid;
constexpr GUID kFeatureDataset = "{6AC619FE-191F-432D-B1A3-28CE85A591AF}"_guid;
constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
constexpr GUID kPropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
constexpr GUID kJsonObject = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;

// An empty initializer list gives a real list with no names, not a null pointer; the XML order
// test relies on that difference. A failed Add is recorded as a test failure, but the list is
// still returned.
ComPtr<IStringArray> NamesOf(std::initializer_list<const char16_t*> texts) {
  auto names = Create<IStringArray>(kNames);
  for (const char16_t* text : texts) EXPECT_EQ(names->Add(BString(text).get()), S_OK);
  return names;
}

// The names of the elements an element wrote after its base part, which ends with `last_base`.
std::vector<std::u16string> OwnElements(const ClientXmlData& doc, const std::u16string& last_base) {
  std::vector<std::u16string> names;
  bool after = false;
  for (const XmlElement& element : doc.elements) {
    // Testing the flag before setting it keeps `last_base` itself out of the result; with these
    // two lines swapped it would be the first name returned.
    if (after) names.push_back(element.name);
    if (element.name == last_base) after = true;
  }
  return names;
}

// The JSON object an element writes of itself through IJSONObjectSerialize.
ComPtr<IJSONObjectEx> JsonOf(IUnknown* element) {
  auto json = Create<IJSONObjectEx>(kJsonObject);
  if (!json) {
    ADD_FAILURE() << "no JSON object";
    return json;
  }
  EXPECT_EQ(QueryOf<IJSONObjectSerialize>(element)->SerializeJSONObject(nullptr, json.get()), S_OK);
  return json;
}

// The answer starts as VARIANT_FALSE, so an IsEqual that fails without writing counts as
// different. IsEqual itself has to answer S_OK even for elements that differ.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

class TableElements : public ::testing::Test {
 protected:
  // Lives in the fixture rather than in the test bodies: a body's ComPtr locals are released when
  // the body returns, before this member is destroyed.
  Apartment apartment_;
};

// Writes the same element three times per kind: with its defaults, with an empty extension list,
// and with both optional elements on. The settings build up from one write to the next, so the
// steps can't be reordered freely.
TEST_F(TableElements, WriteTheirOwnElementsInTheirOrder) {
  struct Case {
    GUID clsid;
    const char16_t* type;
    const char16_t* last_base;
    std::vector<std::u16string> plain;  // HasOID64 FALSE, no activation extensions
  };
  // The orders are spelled out because no two kinds agree. The Info kinds have no
  // ContingentValues, the table kinds no SplitModel, and the full feature class writes the two
  // filtering elements last where the others write them right after ChangeTracked.
  const Case cases[] = {
      {kTable,
       u"DETable",
       u"IndexesLoaded",
       {u"ChangeTracked", u"FieldFilteringEnabled", u"FilteredFieldNames", u"AttributeRules", u"FieldGroups",
        u"ContingentValues", u"ReplicaTracked"}},
      {kTableInfo,
       u"DETableInfo",
       u"IndexesLoaded",
       {u"ChangeTracked", u"FieldFilteringEnabled", u"FilteredFieldNames", u"AttributeRules", u"FieldGroups",
        u"ReplicaTracked"}},
      {kFeatureClass,
       u"DEFeatureClass",
       u"SpatialReference",
       {u"ChangeTracked", u"AttributeRules", u"FieldGroups", u"ContingentValues", u"ReplicaTracked", u"SplitModel",
        u"FieldFilteringEnabled", u"FilteredFieldNames"}},
      {kFeatureClassInfo,
       u"DEFeatureClassInfo",
       u"SpatialReference",
       {u"ChangeTracked", u"FieldFilteringEnabled", u"FilteredFieldNames", u"AttributeRules", u"FieldGroups",
        u"ReplicaTracked", u"SplitModel"}},
  };
  for (const Case& c : cases) {
    // The type names are plain ASCII, so narrowing them character by character loses nothing. The
    // trace tells which kind failed, as the assertions below are shared by all four.
    SCOPED_TRACE(std::string(c.type, c.type + std::char_traits<char16_t>::length(c.type)));
    auto table = Create<IDEGdbTable7>(c.clsid);
    ASSERT_TRUE(table);
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    // A borrowed pointer into the object that `data` owns, valid only while `data` lives. The cast
    // holds because MakeStub was asked for a ClientXmlData.
    auto* doc = static_cast<ClientXmlData*>(data.get());
    ASSERT_EQ(table.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
    EXPECT_EQ(doc->type_name, c.type);
    EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
    // Comparing whole vectors checks the order and also that nothing extra was written.
    EXPECT_EQ(OwnElements(*doc, c.last_base), c.plain);

    // A 64-bit identifier and activation extensions add their elements at the end; an empty list adds none.
    ASSERT_EQ(table->putref_ActivationExtensionIDs(NamesOf({}).get()), S_OK);
    // A new document per write keeps the elements of one write apart from those of another.
    auto empty_list = MakeStub<ClientXmlData, IXMLSerializeData>();
    ASSERT_EQ(table.Query<IXMLSerialize>()->Serialize(empty_list.get()), S_OK);
    EXPECT_EQ(OwnElements(*static_cast<ClientXmlData*>(empty_list.get()), c.last_base), c.plain);
    ASSERT_EQ(table->put_HasOID64(VARIANT_TRUE), S_OK);
    ASSERT_EQ(table->putref_ActivationExtensionIDs(NamesOf({u"{1}"}).get()), S_OK);
    auto full = MakeStub<ClientXmlData, IXMLSerializeData>();
    ASSERT_EQ(table.Query<IXMLSerialize>()->Serialize(full.get()), S_OK);
    // The optional elements come after the plain ones, whatever the kind. A table thus writes 7 +
    // 2 = 9 names of its own and a full feature class 8 + 2 = 10.
    std::vector<std::u16string> expected = c.plain;
    expected.insert(expected.end(), {u"HasOID64", u"ActivationExtensions"});
    EXPECT_EQ(OwnElements(*static_cast<ClientXmlData*>(full.get()), c.last_base), expected);
  }
}

// Takes the names to refuse from a real write, so an element counts here only if that first write
// produced it.
TEST_F(TableElements, AnswerAnOwnElementTheDocumentRefuses) {
  const std::pair<GUID, const char16_t*> cases[] = {{kTable, u"IndexesLoaded"},
                                                    {kTableInfo, u"IndexesLoaded"},
                                                    {kFeatureClass, u"SpatialReference"},
                                                    {kFeatureClassInfo, u"SpatialReference"},
                                                    {kFeatureDataset, u"SpatialReference"}};
  for (const auto& [clsid, last_base] : cases) {
    auto element = Create<IDataElement>(clsid);
    ASSERT_TRUE(element);
    // Left at their defaults, HasOID64 and ActivationExtensions wouldn't be written and so would
    // be missing from the refused names. An element that doesn't offer IDEGdbTable7 skips this
    // block.
    if (const auto table = element.Query<IDEGdbTable7>()) {
      ASSERT_EQ(table->put_HasOID64(VARIANT_TRUE), S_OK);
      ASSERT_EQ(table->putref_ActivationExtensionIDs(NamesOf({u"{1}"}).get()), S_OK);
    }
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    ASSERT_EQ(element.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
    ExpectEachRefusalAnswered(element.get(), OwnElements(*static_cast<ClientXmlData*>(data.get()), last_base));
  }
}

// Takes a split model from one feature class through JSON into another, then shows that the Info
// kind stores the model but leaves it out of its JSON.
TEST_F(TableElements, OnlyTheFullFeatureClassCarriesItsSplitModelInJson) {
  auto fc = Create<IDEGdbFeatureClass3>(kFeatureClass);
  ASSERT_EQ(fc->put_SplitModel(taldSMDeleteInsertInsert), S_OK);
  auto json = JsonOf(fc.get());
  ASSERT_TRUE(json);
  BString text;
  VARIANT_BOOL found = VARIANT_FALSE;
  EXPECT_EQ(json->ReadString(BString(u"splitModel").get(), &text, &found), S_OK);
  EXPECT_EQ(found, VARIANT_TRUE);
  // The model travels as the name of its enumerator, not as a number, so renaming an enumerator's
  // text would change the format.
  EXPECT_EQ(text, u"taldSMDeleteInsertInsert");

  auto read = Create<IDEGdbFeatureClass3>(kFeatureClass);
  ASSERT_EQ(read.Query<IGPValue>()->DeserializeJSONObject(nullptr, json.get()), S_OK);
  // Starts as a different model from the expected one, so the check below passes only if the
  // getter really writes.
  taldSplitModel model = taldSMUpdateInsert;
  EXPECT_EQ(read->get_SplitModel(&model), S_OK);
  EXPECT_EQ(model, taldSMDeleteInsertInsert);

  // A text it doesn't know is refused and reads as the first model.
  auto unknown = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(unknown->AddString(BString(u"splitModel").get(), BString(u"taldSMInsertOnly").get()), S_OK);
  // The element still holds taldSMDeleteInsertInsert from the read above. Finding
  // taldSMUpdateInsert afterwards shows that the refused read has changed the element: a caller
  // can't count on the old model after E_INVALIDARG.
  EXPECT_EQ(read.Query<IGPValue>()->DeserializeJSONObject(nullptr, unknown.get()), E_INVALIDARG);
  EXPECT_EQ(read->get_SplitModel(&model), S_OK);
  EXPECT_EQ(model, taldSMUpdateInsert);

  auto info = Create<IDEGdbFeatureClass3>(kFeatureClassInfo);
  // The setter accepts the model here too, so the missing member below comes from how an Info
  // element writes and not from a refused value.
  ASSERT_EQ(info->put_SplitModel(taldSMDeleteInsertInsert), S_OK);
  auto info_json = JsonOf(info.get());
  ASSERT_TRUE(info_json);
  EXPECT_EQ(info_json->HasMember(BString(u"splitModel").get(), &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
}

// Fills an element first and then reads a sparse document over it. What survives tells apart the
// properties a read resets, those it replaces and those it leaves alone.
TEST_F(TableElements, ReadsResetTheirFlagsAndTakeFilteredNamesAsEachKindSays) {
  for (const GUID& clsid : {kTable, kTableInfo, kFeatureClass, kFeatureClassInfo}) {
    auto table = Create<IDEGdbTable7>(clsid);
    auto dataset = table.Query<IDEDataset4>();
    auto filtering = table.Query<IDEFieldFiltering>();
    // Set to TRUE so that the FALSE seen after the read can only come from the read, not from a
    // default.
    ASSERT_EQ(dataset->put_ChangeTracked(VARIANT_TRUE), S_OK);
    ASSERT_EQ(dataset->put_ReplicaTracked(VARIANT_TRUE), S_OK);
    ASSERT_EQ(table->put_HasOID64(VARIANT_TRUE), S_OK);
    // This name is in the element before the read and "read" is in the document, so the first name
    // found afterwards tells which list won.
    ASSERT_EQ(filtering->AddFilteredFieldName(BString(u"kept").get()), S_OK);
    ASSERT_EQ(table->putref_ActivationExtensionIDs(NamesOf({u"{A}"}).get()), S_OK);

    // A document without the flags, with field filtering off, a filtered list and a malformed extension list.
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    // The extension entry is present but holds text instead of a string array. Such a value
    // doesn't fail the read, which still answers S_OK.
    doc->elements = {{u"FieldFilteringEnabled", Variant(false)},
                     {u"FilteredFieldNames", Variant(static_cast<IUnknown*>(NamesOf({u"read"}).get()))},
                     {u"ActivationExtensions", Variant(u"not a list")}};
    ASSERT_EQ(table.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);

    VARIANT_BOOL flag = VARIANT_TRUE;
    EXPECT_EQ(dataset->get_ChangeTracked(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    EXPECT_EQ(dataset->get_ReplicaTracked(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    EXPECT_EQ(table->get_HasOID64(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    ComPtr<IStringArray> extensions;
    EXPECT_EQ(table->get_ActivationExtensionIDs(extensions.put()), S_OK);
    LONG count = 0;
    ASSERT_TRUE(extensions);
    EXPECT_EQ(extensions->get_Count(&count), S_OK);
    // The one entry is the list set before the read: a malformed value neither clears nor replaces
    // it.
    EXPECT_EQ(count, 1);

    // The full feature class reads the list only while it filters; the others always take it.
    ComPtr<IStringArray> filtered;
    EXPECT_EQ(filtering->get_FilteredFieldNames(filtered.put()), S_OK);
    ASSERT_TRUE(filtered);
    BString first;
    EXPECT_EQ(filtered->get_Element(0, &first), S_OK);
    // Index 0 also shows that the list is replaced rather than extended: had "read" been appended,
    // "kept" would still come first for the other three kinds.
    EXPECT_EQ(first, IsEqualGUID(clsid, kFeatureClass) ? u"kept" : u"read");

    // Without the two filtering elements a table keeps its setting and ends without a list.
    if (IsEqualGUID(clsid, kTable)) {
      ASSERT_EQ(filtering->put_FieldFilteringEnabled(VARIANT_TRUE), S_OK);
      // An empty document separates two rules for a table: a missing FieldFilteringEnabled leaves
      // the setting as it is, while a missing FilteredFieldNames drops the list. The setting is
      // turned on first, as the read above left it off.
      doc->elements.clear();
      ASSERT_EQ(table.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
      EXPECT_EQ(filtering->get_FieldFilteringEnabled(&flag), S_OK);
      EXPECT_EQ(flag, VARIANT_TRUE);
      EXPECT_EQ(filtering->get_FilteredFieldNames(filtered.put()), S_OK);
      // `filtered` held a list from the earlier call, so null here means the getter answered S_OK
      // and handed out no list.
      EXPECT_FALSE(filtered);
    }
  }
}

// A feature class filled in every layer, with children and held objects.
ComPtr<IDEGdbFeatureClass3> FilledFeatureClass() {
  auto fc = Create<IDEGdbFeatureClass3>(kFeatureClass);
  auto element = fc.Query<IDataElement>();
  EXPECT_EQ(element->put_CatalogPath(BString(u"C:\\data\\city.gdb\\roads").get()), S_OK);
  EXPECT_EQ(element->put_Name(BString(u"roads").get()), S_OK);
  EXPECT_EQ(element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  auto children = Create<IArray>(kObjectArray);
  // A child of another kind than its parent; the clone test looks it up as element 0 and expects
  // the name "signs".
  auto child = Create<IDataElement>(kTable);
  EXPECT_EQ(child->put_Name(BString(u"signs").get()), S_OK);
  EXPECT_EQ(children->Add(child.get()), S_OK);
  EXPECT_EQ(element->putref_Children(children.get()), S_OK);
  auto metadata = Create<IPropertySet>(kPropertySet);
  EXPECT_EQ(metadata->SetProperty(BString(u"Owner").get(), Variant(u"city").get()), S_OK);
  EXPECT_EQ(fc.Query<IMetadata>()->put_Metadata(metadata.get()), S_OK);
  auto dataset = fc.Query<IDEDataset4>();
  EXPECT_EQ(dataset->put_DSID(42), S_OK);
  EXPECT_EQ(dataset->put_ConfigurationKeyword(BString(u"DEFAULTS").get()), S_OK);
  EXPECT_EQ(dataset->put_VersioningModel(taldVMBranch), S_OK);
  auto table = fc.Query<IDEGdbTable7>();
  EXPECT_EQ(table->put_OIDFieldName(BString(u"OBJECTID").get()), S_OK);
  EXPECT_EQ(table->put_AliasName(BString(u"Roads").get()), S_OK);
  EXPECT_EQ(table->put_CatalogID("{11111111-2222-3333-4444-555555555555}"_guid), S_OK);
  EXPECT_EQ(table->putref_RelationshipClassNames(NamesOf({u"RoadsHaveSigns"}).get()), S_OK);
  EXPECT_EQ(fc.Query<IDEEditorTracking>()->put_CreatorFieldName(BString(u"created_by").get()), S_OK);
  EXPECT_EQ(fc->put_ShapeType(taldGeometryPolyline), S_OK);
  EXPECT_EQ(fc->put_HasZ(VARIANT_TRUE), S_OK);
  EXPECT_EQ(fc->put_SplitModel(taldSMDeleteInsertInsert), S_OK);
  return fc;
}

// Equality is the measure for both copies: the saved bytes loaded into a new element, and the
// clone. The later steps then change one thing at a time to show that the comparison does notice
// differences.
TEST_F(TableElements, CarryEveryBasePropertyThroughStreamAndClone) {
  auto fc = FilledFeatureClass();
  auto persist = fc.Query<IPersistStream>();
  // S_OK means changed and S_FALSE unchanged. Both are success codes, so the exact value has to be
  // compared here and after the save. Passing TRUE to Save is what clears the state.
  EXPECT_EQ(persist->IsDirty(), S_OK);
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  const std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
  ASSERT_GE(bytes.size(), 4u);
  // The low byte comes first: version 1 is stored as 1, 0. That is why changing the first byte
  // alone is enough to make version 2 further down.
  EXPECT_EQ(bytes[0], 1);  // the base part's version, 16 bits
  EXPECT_EQ(bytes[1], 0);

  auto loaded = Create<IPersistStream>(kFeatureClass);
  // A new stream over the saved bytes, so loading doesn't depend on where saving left the first
  // one.
  ASSERT_EQ(loaded->Load(MakeStub<ClientStream, IStream>(bytes).get()), S_OK);
  EXPECT_TRUE(Equal(fc.get(), loaded.get()));
  ComPtr<IClone> clone;
  ASSERT_EQ(fc.Query<IClone>()->Clone(clone.put()), S_OK);
  EXPECT_TRUE(Equal(fc.get(), clone.get()));

  // The copy is deep: its children are new elements that say the same.
  ComPtr<IArray> original_children;
  ComPtr<IArray> copied_children;
  ASSERT_EQ(fc.Query<IDataElement>()->get_Children(original_children.put()), S_OK);
  ASSERT_EQ(clone.Query<IDataElement>()->get_Children(copied_children.put()), S_OK);
  ASSERT_TRUE(copied_children);
  ComPtr<IUnknown> a;
  ComPtr<IUnknown> b;
  ASSERT_EQ(original_children->get_Element(0, a.put()), S_OK);
  ASSERT_EQ(copied_children->get_Element(0, b.put()), S_OK);
  // Different pointers show that the clone holds a child of its own; the name checked next shows
  // that the child's content came along.
  EXPECT_NE(a.get(), b.get());
  BString name;
  EXPECT_EQ(QueryOf<IDataElement>(b.get())->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"signs");

  // A change anywhere makes them differ; the other kind never equals nor assigns.
  ASSERT_EQ(clone.Query<IDEEditorTracking>()->put_IsTimeInUTC(VARIANT_FALSE), S_OK);
  EXPECT_FALSE(Equal(fc.get(), clone.get()));
  // Comparing with another kind is a valid question, answered S_OK with "not equal"; assigning
  // from another kind is an error.
  auto info = Create<IClone>(kFeatureClassInfo);
  EXPECT_FALSE(Equal(fc.get(), info.get()));
  EXPECT_EQ(info->Assign(fc.Query<IClone>().get()), E_INVALIDARG);

  // A newer base part is refused before anything is read.
  std::vector<uint8_t> newer = bytes;
  newer[0] = 2;
  EXPECT_EQ(Create<IPersistStream>(kFeatureClass)->Load(MakeStub<ClientStream, IStream>(newer).get()), E_FAIL);
}

TEST_F(TableElements, DescribeTheirPropertiesByName) {
  // The feature class is a temporary that ends with this statement; the interface held in
  // `describe` keeps the element alive.
  auto describe = FilledFeatureClass().Query<IGPDescribe>();
  struct Case {
    const char16_t* name;
    Variant expected;
  };
  // The spellings "splitmodel" and "hasz" show that names are matched without regard to case. The
  // split model and the catalog id come back as text, the id with its braces.
  const Case cases[] = {
      {u"splitmodel", Variant(u"taldSMDeleteInsertInsert")},
      {u"Name", Variant(u"roads")},
      {u"DSID", Variant(int32_t{42})},
      {u"hasz", Variant(true)},
      {u"CatalogID", Variant(u"{11111111-2222-3333-4444-555555555555}")},
  };
  for (const Case& c : cases) {
    Variant value;
    EXPECT_EQ(describe->Describe(BString(c.name).get(), value.Out()), S_OK);
    EXPECT_EQ(value, c.expected);
  }
  Variant untouched(int32_t{7});
  // An unknown name answers S_FALSE, which is still a success code, so a caller testing only for
  // failure would miss it.
  EXPECT_EQ(describe->Describe(BString(u"NoSuchProperty").get(), untouched.Out()), S_FALSE);
}

TEST_F(TableElements, TellWhatTheyAreAndWhenTheyCanBeSaved) {
  struct Case {
    GUID clsid;
    VARIANT_BOOL info;
    taldMorvelVersion first_supported;
  };
  for (const Case& c :
       {Case{kTable, VARIANT_FALSE, taldMorvelVersion90}, Case{kTableInfo, VARIANT_TRUE, taldMorvelVersion10},
        Case{kFeatureClassInfo, VARIANT_TRUE, taldMorvelVersion10}}) {
    auto element = Create<IDETableInfo>(c.clsid);
    // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a getter that answers S_OK without
    // writing fails for either kind.
    VARIANT_BOOL flag = 7;
    EXPECT_EQ(element->get_IsInfoElement(&flag), S_OK);
    EXPECT_EQ(flag, c.info);
    auto support = element.Query<IDocumentVersionSupportGEN>();
    for (int version : {1, 3, 4, 15, 103}) {
      EXPECT_EQ(support->IsSupportedAtVersion(static_cast<taldMorvelVersion>(version), &flag), S_OK);
      // Support is a plain threshold: from `first_supported` on the answer is TRUE, below it
      // FALSE, and the call itself succeeds both times.
      EXPECT_EQ(flag, version >= c.first_supported ? VARIANT_TRUE : VARIANT_FALSE) << version;
    }
    EXPECT_EQ(support->ConvertToSupportedObject(taldMorvelVersion90, nullptr), E_POINTER);
  }
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(Create<IDETableInfo>(kFeatureClass)->get_IsInfoElement(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
}

// Only an Info element hands out the field infos it holds; a full element of any table kind answers none.
TEST_F(TableElements, HandOutFieldInfosOnlyAsInfoElements) {
  constexpr GUID kRelationshipClass = "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid;
  constexpr GUID kRelationshipClassInfo = "{3128F0B6-517E-4AA3-A222-20441F2CB302}"_guid;
  constexpr GUID kRasterBand = "{37C63B33-C7D6-4311-91D5-9E98A2A0E39A}"_guid;
  constexpr GUID kRasterCatalog = "{80207192-7CE8-4D06-9542-763E78518FFB}"_guid;
  constexpr GUID kRasterCatalogInfo = "{6B445CE3-EB63-4296-9A11-E6E1D1C05200}"_guid;
  struct Case {
    GUID clsid;
    bool info;
  };
  for (const Case& c :
       {Case{kTable, false}, Case{kTableInfo, true}, Case{kFeatureClass, false}, Case{kFeatureClassInfo, true},
        Case{kRelationshipClass, false}, Case{kRelationshipClassInfo, true}, Case{kRasterBand, false},
        Case{kRasterCatalog, false}, Case{kRasterCatalogInfo, true}}) {
    auto element = Create<IDETableInfo>(c.clsid);
    const auto infos = Create<IArray>(kObjectArray);
    // The setter succeeds for full elements as well, so the null they answer below is the getter's
    // decision.
    ASSERT_EQ(element->putref_FieldInfos(infos.get()), S_OK);
    ComPtr<IArray> handed;
    EXPECT_EQ(element->get_FieldInfos(handed.put()), S_OK);
    // An Info element hands back the very array it was given, not a copy. A full element answers
    // S_OK with null, so callers have to test the pointer as well as the result.
    EXPECT_EQ(handed.get(), c.info ? infos.get() : nullptr);
    EXPECT_EQ(element->get_FieldInfos(nullptr), E_POINTER);
  }
}

TEST_F(TableElements, DataTypesCreateAndValidateTheirKind) {
  auto type = Create<IGPDataType>(kFeatureClassType);
  BString text;
  EXPECT_EQ(type->get_Name(&text), S_OK);
  EXPECT_EQ(text, u"DEFeatureClass");
  EXPECT_EQ(type->get_DisplayName(&text), S_OK);
  EXPECT_EQ(text, u"Feature Class");

  ComPtr<IGPValue> value;
  // The text serves as the catalog path, and the name is its last part: "C:\city.gdb\roads" gives
  // "roads".
  ASSERT_EQ(type->CreateValue(BString(u"C:\\city.gdb\\roads").get(), value.put()), S_OK);
  EXPECT_EQ(value->GetAsText(&text), S_OK);
  EXPECT_EQ(text, u"C:\\city.gdb\\roads");
  EXPECT_EQ(value.Query<IDataElement>()->get_Name(&text), S_OK);
  EXPECT_EQ(text, u"roads");
  EXPECT_EQ(type->ValidateValue(value.get(), nullptr, nullptr), S_OK);
  // A table type accepts a feature class type; the feature class type refuses the table type.
  auto table_type = Create<IGPDataType>(kTableType);
  EXPECT_EQ(table_type->ValidateDataType(type.get(), nullptr), S_OK);
  EXPECT_EQ(type->ValidateDataType(table_type.get(), nullptr), S_FALSE);
  ComPtr<IGPValue> table;
  ASSERT_EQ(table_type->CreateValue(BString(u"C:\\city.gdb\\signs").get(), table.put()), S_OK);
  EXPECT_EQ(type->ValidateValue(table.get(), nullptr, nullptr), S_FALSE);
  // Three answers to tell apart: S_OK for a matching kind, S_FALSE for another kind, and
  // E_INVALIDARG when there is no value at all.
  EXPECT_EQ(type->ValidateValue(nullptr, nullptr, nullptr), E_INVALIDARG);

  // Never a feature class for a shapefile.
  auto output = type.Query<IDataElementType>();
  ComPtr<IDataElement> element;
  // The upper-case extension shows that case doesn't matter. The refusal is S_OK with a null
  // element, not an error code.
  EXPECT_EQ(output->CreateOutputDataElement(BString(u"C:\\data\\ROADS.SHP").get(), BString(u"").get(), element.put()),
            S_OK);
  EXPECT_FALSE(element);
  ASSERT_EQ(output->CreateOutputDataElement(BString(u"C:\\city.gdb\\roads").get(), BString(u"").get(), element.put()),
            S_OK);
  ASSERT_TRUE(element);
  EXPECT_EQ(element->GetBaseName(&text), S_OK);
  EXPECT_EQ(text, u"roads");
}

TEST_F(TableElements, FeatureDatasetWritesJsonButDoesNotReadIt) {
  auto dataset = Create<IDataElement>(kFeatureDataset);
  ASSERT_EQ(dataset->put_Name(BString(u"transport").get()), S_OK);
  auto json = JsonOf(dataset.get());
  ASSERT_TRUE(json);
  BString text;
  VARIANT_BOOL found = VARIANT_FALSE;
  EXPECT_EQ(json->ReadString(BString(u"datasetType").get(), &text, &found), S_OK);
  EXPECT_EQ(text, u"DEFeatureDataset");
  EXPECT_EQ(json->ReadString(BString(u"name").get(), &text, &found), S_OK);
  EXPECT_EQ(text, u"transport");
  EXPECT_EQ(json->HasMember(BString(u"changeTracked").get(), &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  // The JSON is the element's own output, so the refusal can't be due to its content.
  EXPECT_EQ(dataset.Query<IGPValue>()->DeserializeJSONObject(nullptr, json.get()), E_NOTIMPL);
}

}  // namespace
}  // namespace tald::test
