// Elements filled with the geodatabase's real objects (fields with domains, indexes, field groups, rules, weights
// and their associations, storage definitions, domains) keep every one of them through a clone, a stream and XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "com_client.h"
#include "element_streams.h"
#include "filled_objects.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/classes.h"
#include "varnholt/schema.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// Fills data elements with geodatabase objects and checks that these survive copying, and that a
// failed write is reported. A table of cases pairs a function that fills an element with one that
// checks it, and the first test runs the check on the original, its clone, its stream copy and its
// XML copy. Two further tests write an element once to learn which names it adds, then write it
// again for each name with that add refused. The last test takes a saved stream apart, puts the
// older form of the field infos in it, and loads the result.
constexpr GUID kTable = "{9C8405DB-BB87-4BD6-932D-7FFB35B04BA0}"_guid;
constexpr GUID kFeatureClass = "{00BB7F40-3E51-4864-A66C-7F0C8EE9A842}"_guid;
constexpr GUID kRelationshipClass = "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid;
constexpr GUID kNetwork = "{FE68BA8C-935D-4F6F-80D5-7957F8DBEFDF}"_guid;
constexpr GUID kFeatureDataset = "{6AC619FE-191F-432D-B1A3-28CE85A591AF}"_guid;
constexpr GUID kTopology = "{ACC4637D-D5E0-47D5-ABCD-9F25AB326E6F}"_guid;
constexpr GUID kRasterDataset = "{8295BB68-F200-4CA6-803F-979952D732BD}"_guid;
constexpr GUID kWorkspace = "{2127AF36-CAE1-427E-B1A8-BF0F1AD19F6E}"_guid;
constexpr GUID kRelationshipClassInfo = "{3128F0B6-517E-4AA3-A222-20441F2CB302}"_guid;
constexpr GUID kRasterBand = "{37C63B33-C7D6-4311-91D5-9E98A2A0E39A}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;

BString B(const char16_t* text) { return BString(text); }

// The domain's name is set through one interface and its code through another of the same object.
// CheckTable later recognizes the domain by the name Material.
ComPtr<IDomain> Material() {
  auto domain = Create<GdbDomainDefinition>(CLSID_CodedValueDomain);
  domain->put_Name(B(u"Material").get());
  domain.Query<GdbCodedValues>()->AddCode(B(u"Cast iron").get(), Variant(u"CI").get());
  return domain.Query<IDomain>();
}

// Builds new objects at each call: OBJECTID at position 0 and MATERIAL at position 1. PipeIndexes
// and CheckTable both rely on that position.
ComPtr<IFields> PipeFields() {
  auto oid = Create<GdbFieldDefinition>(CLSID_Field);
  oid.Query<GdbFieldEdit>()->put_Name(B(u"OBJECTID").get());
  oid->put_Type(taldFieldTypeOID);
  auto material = Create<GdbFieldDefinition>(CLSID_Field);
  material.Query<GdbFieldEdit>()->put_Name(B(u"MATERIAL").get());
  material->put_Type(taldFieldTypeString);
  // Two characters are just enough for the domain's single code, CI.
  material->put_Length(2);
  material->putref_Domain(Material().get());
  auto fields = Create<GdbFieldsEdit>(CLSID_Fields);
  fields->AddField(oid.Query<IField>().get());
  fields->AddField(material.Query<IField>().get());
  return fields.Query<IFields>();
}

// The indexed field comes from a separate PipeFields call, so it matches the table's MATERIAL
// field by content and is not the same object.
ComPtr<IIndexes> PipeIndexes() {
  auto index = Create<GdbIndexDefinition>(CLSID_Index);
  index->put_Name(B(u"ByMaterial").get());
  auto over = Create<GdbFieldsEdit>(CLSID_Fields);
  ComPtr<IField> material;
  // The field collection is a temporary that goes away after this statement; the returned
  // reference keeps the field itself alive. Position 1 is MATERIAL.
  PipeFields()->get_Field(1, material.put());
  over->AddField(material.get());
  index.Query<GdbIndexEdit>()->putref_Fields(over.Query<IFields>().get());
  auto indexes = Create<GdbIndexesEdit>(CLSID_Indexes);
  indexes->AddIndex(index.Query<IIndex>().get());
  return indexes.Query<IIndexes>();
}

// Keeps the order of the items, which the checks read by position. A failed add is recorded, but
// the array is still returned.
ComPtr<IArray> ArrayOf(std::initializer_list<ComPtr<IUnknown>> items) {
  auto array = Create<IArray>(kObjectArray);
  for (const auto& item : items) EXPECT_EQ(array->Add(item.get()), S_OK);
  return array;
}

// The interface has to be named at the call, because it cannot be deduced from a lambda passed as
// a std::function. The result is an IUnknown, ready for ArrayOf.
template <class I>
ComPtr<IUnknown> Made(const CLSID& clsid, const std::function<void(I*)>& fill) {
  auto object = Create<I>(clsid);
  EXPECT_TRUE(object);
  // EXPECT does not leave the function, so the filling is skipped here when the object could not
  // be created.
  if (object) fill(object.get());
  return object.template Query<IUnknown>();
}

// A table element's fields and indexes, as a client reads them back.
void FillTable(IUnknown* element) {
  // A failed ASSERT leaves only this helper; the case goes on, and its check then reports the
  // missing parts.
  auto table = QueryOf<IDEGdbTable>(element);
  ASSERT_EQ(table->putref_Fields(PipeFields().get()), S_OK);
  ASSERT_EQ(table->putref_Indexes(PipeIndexes().get()), S_OK);
}
// Follows the nesting down to the domain of a field and the name of an index, so an element that
// keeps its fields but loses what hangs on them still fails. The two table cases, the feature
// class and the relationship class share it.
void CheckTable(IUnknown* element) {
  auto table = QueryOf<IDEGdbTable>(element);
  ComPtr<IFields> fields;
  ASSERT_EQ(table->get_Fields(fields.put()), S_OK);
  ASSERT_TRUE(fields);
  // Starts at -1 so that an output left unset cannot pass for a found position.
  LONG at = -1;
  // Searches in lower case for a field named MATERIAL, which also shows that the lookup ignores
  // case.
  ASSERT_EQ(fields->FindField(B(u"material").get(), &at), S_OK);
  ASSERT_EQ(at, 1);
  ComPtr<IField> field;
  ASSERT_EQ(fields->get_Field(at, field.put()), S_OK);
  ComPtr<IDomain> domain;
  ASSERT_EQ(field.Query<GdbFieldDefinition>()->get_Domain(domain.put()), S_OK);
  ASSERT_TRUE(domain);
  BString name;
  EXPECT_EQ(domain->get_Name(&name), S_OK);
  EXPECT_EQ(name.view(), u"Material");
  ComPtr<IIndexes> indexes;
  ASSERT_EQ(table->get_Indexes(indexes.put()), S_OK);
  ASSERT_TRUE(indexes);
  ComPtr<IIndex> index;
  ASSERT_EQ(indexes->get_Index(0, index.put()), S_OK);
  EXPECT_EQ(index.Query<GdbIndexDefinition>()->get_Name(&name), S_OK);
  EXPECT_EQ(name.view(), u"ByMaterial");
}

// The first item of an element's array, as interface I.
template <class I>
ComPtr<I> FirstOf(const ComPtr<IArray>& array, LONG expected_count) {
  // The expected count is checked along with the first item, so a copy that drops or doubles items
  // fails even if its first item is right.
  LONG count = 0;
  EXPECT_TRUE(array);
  // Recorded above but not fatal, so the null array must be turned away here before it is used.
  if (!array) return nullptr;
  EXPECT_EQ(array->get_Count(&count), S_OK);
  EXPECT_EQ(count, expected_count);
  ComPtr<IUnknown> item;
  EXPECT_EQ(array->get_Element(0, item.put()), S_OK);
  // An item that came back as another kind of object does not offer this interface; callers test
  // the result before they use it.
  return item.Query<I>();
}

// The module's own values that a table holds and that have no whole stream form of their own: an attribute rule
// and a field group have none, a field info's keeps only its name.
ComPtr<IUnknown> LeakRule() {
  // The expression holds a less-than sign, which XML must escape, and the check expects it back
  // unchanged as "$feature.PRESSURE < 16".
  return Made<IGPAttributeRule2>(CLSID_GPAttributeRule, [](auto* r) {
    r->put_Name(B(u"No leak").get());
    r->put_ScriptExpression(B(u"$feature.PRESSURE < 16").get());
    r->put_Tags(B(u"pressure;safety").get());
  });
}
ComPtr<IUnknown> MaterialGroup() {
  return Made<IGPFieldGroup2>(CLSID_GPFieldGroup, [](auto* g) {
    g->put_Name(B(u"Pipe material").get());
    g->put_IsEditingRestrictive(VARIANT_FALSE);
  });
}
ComPtr<IUnknown> PressureInfo() {
  // Name and alias differ on purpose: the last test tells the two stored forms apart by whether
  // the alias comes back.
  return Made<IGPFieldInfoEx>(CLSID_GPFieldInfoEx, [](auto* f) {
    f->put_Name(B(u"PRESSURE").get());
    f->put_AliasName(B(u"Pressure (bar)").get());
    f->put_FieldType(taldFieldTypeDouble);
  });
}

// The interface is deduced from the getter's own type, so a call names only the array and the
// getter. It serves arrays of exactly one item, since FirstOf is told to expect a count of 1.
template <class I>
BString TextOf(const ComPtr<IArray>& array, HRESULT (STDMETHODCALLTYPE I::*get)(BSTR*)) {
  const auto item = FirstOf<I>(array, 1);
  BString text;
  EXPECT_TRUE(item);
  if (item) {
    EXPECT_EQ((item.get()->*get)(&text), S_OK);
  }
  return text;
}

// The fill function runs once on a new element, while the check runs four times on different
// objects and so must not change what it reads. The class identifier also creates the empty
// element that the stream is loaded into.
struct Case {
  const char* what;
  GUID clsid;
  std::function<void(IUnknown*)> fill;
  std::function<void(IUnknown*)> check;
};

// Each row stands alone: its functions capture nothing and build their objects when they run. A
// new row is picked up by the round-trip test with no further change.
std::vector<Case> Cases() {
  return {
      {"table", kTable,
       [](IUnknown* e) {
         FillTable(e);
         auto group = Create<GdbFieldGroup>(CLSID_FieldGroup);
         group->put_Name(B(u"Pipe material").get());
         group->AddFieldName(B(u"MATERIAL").get());
         // The group goes through the geodatabase's own list, and the element receives the array
         // which that list hands out.
         auto list = Create<GdbFieldGroupList>(CLSID_FieldGroupList);
         ASSERT_EQ(list->AddGroup(group.get()), S_OK);
         ComPtr<IArray> groups;
         ASSERT_EQ(list->get_Groups(groups.put()), S_OK);
         ASSERT_EQ(QueryOf<IDEGdbTable4>(e)->put_FieldGroups(groups.get()), S_OK);
       },
       [](IUnknown* e) {
         CheckTable(e);
         ComPtr<IArray> groups;
         ASSERT_EQ(QueryOf<IDEGdbTable4>(e)->get_FieldGroups(groups.put()), S_OK);
         // The group was filled through GdbFieldGroup and is read through the definition
         // interface, which lists its field names.
         const auto group = FirstOf<GdbFieldGroupDefinition>(groups, 1);
         ASSERT_TRUE(group);
         ComPtr<IStringArray> names;
         ASSERT_EQ(group->get_FieldNames(names.put()), S_OK);
         BString name;
         ASSERT_EQ(names->get_Element(0, &name), S_OK);
         EXPECT_EQ(name.view(), u"MATERIAL");
       }},
      {"table info with the module's rules, groups and field infos", CLSID_DETableInfo,
       [](IUnknown* e) {
         // On top of the plain table parts this case adds one rule, one group and one field info,
         // each made by the module itself and not by the geodatabase.
         FillTable(e);
         ASSERT_EQ(QueryOf<IDEGdbTable3>(e)->putref_AttributeRules(ArrayOf({LeakRule()}).get()), S_OK);
         ASSERT_EQ(QueryOf<IDEGdbTable4>(e)->put_FieldGroups(ArrayOf({MaterialGroup()}).get()), S_OK);
         ASSERT_EQ(QueryOf<IDETableInfo>(e)->putref_FieldInfos(ArrayOf({PressureInfo()}).get()), S_OK);
       },
       [](IUnknown* e) {
         CheckTable(e);
         ComPtr<IArray> items;
         ASSERT_EQ(QueryOf<IDEGdbTable3>(e)->get_AttributeRules(items.put()), S_OK);
         EXPECT_EQ(TextOf(items, &IGPAttributeRule2::get_ScriptExpression).view(), u"$feature.PRESSURE < 16");
         EXPECT_EQ(TextOf(items, &IGPAttributeRule2::get_Tags).view(), u"pressure;safety");
         ASSERT_EQ(QueryOf<IDEGdbTable4>(e)->get_FieldGroups(items.put()), S_OK);
         EXPECT_EQ(TextOf(items, &IGPFieldGroup2::get_Name).view(), u"Pipe material");
         // Starts at the opposite of the stored value, so a getter that leaves it untouched fails
         // the check.
         VARIANT_BOOL restrictive = VARIANT_TRUE;
         EXPECT_EQ(FirstOf<IGPFieldGroup2>(items, 1)->get_IsEditingRestrictive(&restrictive), S_OK);
         EXPECT_EQ(restrictive, VARIANT_FALSE);
         ASSERT_EQ(QueryOf<IDETableInfo>(e)->get_FieldInfos(items.put()), S_OK);
         EXPECT_EQ(TextOf(items, &IGPFieldInfoEx::get_AliasName).view(), u"Pressure (bar)");
         // Starts as a type other than the stored Double, for the same reason.
         taldFieldType type = taldFieldTypeString;
         EXPECT_EQ(FirstOf<IGPFieldInfoEx>(items, 1)->get_FieldType(&type), S_OK);
         EXPECT_EQ(type, taldFieldTypeDouble);
       }},
      {"feature class", kFeatureClass,
       [](IUnknown* e) {
         FillTable(e);
         QueryOf<IDEFeatureClass>(e)->put_ShapeFieldName(B(u"SHAPE").get());
       },
       CheckTable},
      {"relationship class", kRelationshipClass,
       [](IUnknown* e) {
         // An attributed relationship class is a table too.
         ASSERT_EQ(QueryOf<IDERelationshipClassEx>(e)->put_IsAttributed(VARIANT_TRUE), S_OK);
         FillTable(e);
         const auto rule = Made<GdbRelationshipRuleDefinition>(CLSID_RelationshipRule, [](auto* r) {
           // The check reads back the cardinality of 3 set in this function, starting from a value
           // of 0.
           r->put_OriginClassID(4);
           r->put_DestinationMaximumCardinality(3);
         });
         ASSERT_EQ(QueryOf<IDERelationshipClassEx>(e)->put_RelationshipRules(ArrayOf({rule}).get()), S_OK);
       },
       [](IUnknown* e) {
         CheckTable(e);
         ComPtr<IArray> rules;
         ASSERT_EQ(QueryOf<IDERelationshipClassEx>(e)->get_RelationshipRules(rules.put()), S_OK);
         const auto rule = FirstOf<GdbRelationshipRuleDefinition>(rules, 1);
         ASSERT_TRUE(rule);
         LONG value = 0;
         EXPECT_EQ(rule->get_DestinationMaximumCardinality(&value), S_OK);
         EXPECT_EQ(value, 3);
       }},
      {"geometric network", kNetwork,
       [](IUnknown* e) {
         auto network = QueryOf<IDEGeometricNetwork>(e);
         const auto rule = Made<GdbConnectivityRuleDefinition>(CLSID_ConnectivityRule, [](auto* r) {
           r->put_Kind(1);
           r->put_JunctionClassID(9);
         });
         const auto weight = Made<GdbNetworkWeightDefinition>(CLSID_NetworkWeight, [](auto* w) {
           w->put_Name(B(u"Length").get());
           w->put_WeightID(2);
         });
         // The two associations name the same table and differ only in the field. The check
         // expects a count of 2 with SHAPE_Length first, so merging them by table or changing
         // their order would show.
         const auto length = Made<GdbWeightAssociationNames>(CLSID_WeightAssociation, [](auto* a) {
           a->put_TableName(B(u"Mains").get());
           a->put_FieldName(B(u"SHAPE_Length").get());
         });
         const auto diameter = Made<GdbWeightAssociationNames>(CLSID_WeightAssociation, [](auto* a) {
           a->put_TableName(B(u"Mains").get());
           a->put_FieldName(B(u"DIAMETER").get());
         });
         ASSERT_EQ(network->put_ConnectivityRules(ArrayOf({rule}).get()), S_OK);
         ASSERT_EQ(network->put_NetworkWeights(ArrayOf({weight}).get()), S_OK);
         ASSERT_EQ(network->put_WeightAssociations(ArrayOf({length, diameter}).get()), S_OK);
       },
       [](IUnknown* e) {
         auto network = QueryOf<IDEGeometricNetwork>(e);
         ComPtr<IArray> items;
         ASSERT_EQ(network->get_ConnectivityRules(items.put()), S_OK);
         const auto rule = FirstOf<GdbConnectivityRuleDefinition>(items, 1);
         ASSERT_TRUE(rule);
         // Shared by two reads with different expected values, 9 for the junction class and 2 for
         // the weight, so a value left from the first read cannot satisfy the second.
         LONG value = 0;
         EXPECT_EQ(rule->get_JunctionClassID(&value), S_OK);
         EXPECT_EQ(value, 9);
         ASSERT_EQ(network->get_NetworkWeights(items.put()), S_OK);
         const auto weight = FirstOf<GdbNetworkWeight>(items, 1);
         ASSERT_TRUE(weight);
         EXPECT_EQ(weight->get_WeightID(&value), S_OK);
         EXPECT_EQ(value, 2);
         ASSERT_EQ(network->get_WeightAssociations(items.put()), S_OK);
         const auto association = FirstOf<GdbWeightAssociationNames>(items, 2);
         ASSERT_TRUE(association);
         BString name;
         EXPECT_EQ(association->get_FieldName(&name), S_OK);
         EXPECT_EQ(name.view(), u"SHAPE_Length");
       }},
      {"topology", kTopology,
       [](IUnknown* e) {
         const auto rule = Made<GdbTopologyRuleDefinition>(CLSID_TopologyRule, [](auto* r) {
           r->put_Name(B(u"Parcels apart").get());
           r->put_RuleType(3);
         });
         ASSERT_EQ(QueryOf<IDETopology>(e)->put_TopologyRules(ArrayOf({rule}).get()), S_OK);
       },
       [](IUnknown* e) {
         ComPtr<IArray> rules;
         ASSERT_EQ(QueryOf<IDETopology>(e)->get_TopologyRules(rules.put()), S_OK);
         const auto rule = FirstOf<GdbTopologyRuleDefinition>(rules, 1);
         ASSERT_TRUE(rule);
         BString name;
         EXPECT_EQ(rule->get_Name(&name), S_OK);
         EXPECT_EQ(name.view(), u"Parcels apart");
       }},
      {"raster dataset", kRasterDataset,
       [](IUnknown* e) {
         // The tile width is set through the definition interface, while the element takes the
         // same object as IRasterStorageDef.
         auto storage = Create<GdbRasterStorageDefinition>(CLSID_RasterStorageDef);
         storage->put_TileWidth(512);
         ASSERT_EQ(QueryOf<IDERasterDatasetEx>(e)->putref_StorageDef(storage.Query<IRasterStorageDef>().get()), S_OK);
       },
       [](IUnknown* e) {
         ComPtr<IRasterStorageDef> storage;
         ASSERT_EQ(QueryOf<IDERasterDatasetEx>(e)->get_StorageDef(storage.put()), S_OK);
         ASSERT_TRUE(storage);
         LONG width = 0;
         EXPECT_EQ(storage.Query<GdbRasterStorageDefinition>()->get_TileWidth(&width), S_OK);
         EXPECT_EQ(width, 512);
       }},
      {"workspace", kWorkspace,
       [](IUnknown* e) {
         // A range domain takes its name through the general definition interface and its limit
         // through its own.
         auto range = Create<GdbRangeDomain>(CLSID_RangeDomain);
         range.Query<GdbDomainDefinition>()->put_Name(B(u"Pressure").get());
         range->put_MaxValue(Variant(16.0).get());
         ASSERT_EQ(QueryOf<IDEWorkspace>(e)->putref_Domains(
                       ArrayOf({Material().Query<IUnknown>(), range.Query<IUnknown>()}).get()),
                   S_OK);
       },
       [](IUnknown* e) {
         ComPtr<IArray> domains;
         ASSERT_EQ(QueryOf<IDEWorkspace>(e)->get_Domains(domains.put()), S_OK);
         // The array mixes two kinds of domain. Asking each item for the interface of its kind
         // shows that a copy keeps both the kinds and their order.
         ASSERT_TRUE(FirstOf<GdbCodedValueDomain>(domains, 2));
         // FirstOf reaches only item 0, so the range domain at position 1 is fetched directly.
         ComPtr<IUnknown> second;
         ASSERT_EQ(domains->get_Element(1, second.put()), S_OK);
         const auto range = second.Query<GdbRangeDomain>();
         ASSERT_TRUE(range);
         Variant most;
         EXPECT_EQ(range->get_MaxValue(most.Out()), S_OK);
         EXPECT_EQ(most, Variant(16.0));
       }},
  };
}

// Compares with VARIANT_TRUE, which is -1, so an answer of 1 would count as unequal. A failed call
// leaves the starting value false.
bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

// Each case gets a new element: the base properties first, then the fill, then one block for each
// way of copying. The trace names the case and the block, so a failure inside a shared check can
// be placed.
TEST(FilledElements, KeepTheirGeodatabaseObjectsThroughCloneStreamAndXml) {
  Apartment apartment;
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    auto element = Create<IUnknown>(c.clsid);
    ASSERT_TRUE(element);
    // The elements' own XML parts need a path and the full properties.
    auto data_element = QueryOf<IDataElement>(element.get());
    ASSERT_EQ(data_element->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
    ASSERT_EQ(data_element->put_Name(B(u"water").get()), S_OK);
    ASSERT_EQ(data_element->put_CatalogPath(B(u"C:/data/town.gdb/water").get()), S_OK);
    c.fill(element.get());
    // Checking the original first separates a value that was never stored from one lost in a copy.
    c.check(element.get());

    ComPtr<IClone> copy;
    ASSERT_EQ(QueryOf<IClone>(element.get())->Clone(copy.put()), S_OK);
    {
      SCOPED_TRACE("clone");
      // The two checks cover each other: IsEqual is the element's own judgement, while the case's
      // check reads the nested objects through their interfaces.
      EXPECT_TRUE(Equal(copy.get(), element.get()));
      c.check(copy.get());
    }
    {
      SCOPED_TRACE("stream");
      // Starts as a failure, so the assertion depends on Saved having stored an answer.
      HRESULT saved = E_FAIL;
      const std::vector<uint8_t> bytes = Saved(element.get(), taldMorvelVersionCurrent, &saved);
      ASSERT_EQ(saved, S_OK);
      // The stream is loaded into an object that already exists, so the class comes from the case
      // and not from the bytes.
      auto loaded = Create<IUnknown>(c.clsid);
      ASSERT_EQ(LoadFrom(loaded.get(), bytes), S_OK);
      EXPECT_TRUE(Equal(loaded.get(), element.get()));
      c.check(loaded.get());
    }
    {
      SCOPED_TRACE("xml");
      const std::u16string document = WrittenDocument(element.get(), nullptr);
      // Starts empty: the reader creates the object itself, so here the class has to be recovered
      // from the document.
      ComPtr<IUnknown> read;
      ASSERT_EQ(reader->ReadObject(BString(document).get(), nullptr, nullptr, read.put()), S_OK);
      EXPECT_TRUE(Equal(read.get(), element.get()));
      c.check(read.get());
    }
  }
}

// A filled element's XML form, and its answer when the add of any one of the elements it writes fails: that
// failure, never a success with a hole in the document.
TEST(FilledElements, AnswerTheFirstXmlAddThatFails) {
  Apartment apartment;
  for (const GUID& clsid : {kWorkspace, kRasterBand, kRasterDataset, kRelationshipClass, kRelationshipClassInfo}) {
    const std::u16string id = GuidText(clsid);
    SCOPED_TRACE(std::string(id.begin(), id.end()));
    const auto xml = QueryOf<IXMLSerialize>(FilledObject(clsid).get());
    ASSERT_TRUE(xml);
    auto written = MakeStub<ClientXmlData, IXMLSerializeData>();
    // The first write goes through with no add refused and collects the element names that the
    // refusals below work through.
    ASSERT_EQ(xml->Serialize(written.get()), S_OK);
    std::vector<std::u16string> names;
    for (const XmlElement& element : static_cast<ClientXmlData*>(written.get())->elements)
      names.push_back(element.name);
    // Guards against a nearly empty object, for which the refusals would prove little.
    EXPECT_GT(names.size(), 10u);
    // Writes the element once more per collected name, each time into a new document that refuses
    // that name with E_ACCESSDENIED, and expects just that answer back.
    ExpectEachRefusalAnswered(xml.get(), names);
  }
}

// The host's JSON object behind a client's own: every call goes through, but the adds of the member named
// `fail_at` answer E_OUTOFMEMORY.
class FailingJson final : public Stub<IJSONObjectEx> {
 public:
  // Adds made through this object reach the real JSON object behind it. Children handed out by
  // AddNewObject and AddNewArray come straight from that object, so only adds at the top level can
  // be refused.
  explicit FailingJson(std::u16string fail_at)
      : inner_(Create<IJSONObjectEx>(CLSID_JSONObject)), fail_at_(std::move(fail_at)) {}

  // Asks the inner object, so the list holds the members whose adds were let through, in the order
  // of their index.
  std::vector<std::u16string> Keys() const {
    std::vector<std::u16string> keys;
    LONG count = 0;
    EXPECT_EQ(inner_->get_MemberCount(&count), S_OK);
    for (LONG i = 0; i < count; ++i) {
      BString key;
      EXPECT_EQ(inner_->get_MemberName(i, &key), S_OK);
      keys.push_back(key.str());
    }
    return keys;
  }

// Parameters and arguments are passed as parenthesized lists, so the commas inside them do not
// split the macro's arguments.
#define TALD_PASS(name, params, args) \
  HRESULT STDMETHODCALLTYPE name params override { return inner_->name args; }
// Compares the parameter called key, so each signature given to this macro must use that name. A
// refused add returns before the inner object is touched and leaves no partial member.
#define TALD_ADD(name, params, args) \
  HRESULT STDMETHODCALLTYPE name params override { return View(key) == fail_at_ ? E_OUTOFMEMORY : inner_->name args; }
  TALD_PASS(get_MemberCount, (LONG * count), (count))
  TALD_PASS(get_MemberName, (LONG index, BSTR* key), (index, key))
  TALD_PASS(HasMember, (BSTR key, VARIANT_BOOL* has), (key, has))
  TALD_PASS(RemoveMember, (BSTR key), (key))
  TALD_PASS(RemoveAll, (), ())
  TALD_PASS(ReadString, (BSTR key, BSTR* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadBoolean, (BSTR key, VARIANT_BOOL* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadInteger, (BSTR key, LONG* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadDouble, (BSTR key, double* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadDate, (BSTR key, DATE* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadVariant, (BSTR key, VARIANT* value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadObject, (BSTR key, IJSONObject** value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadArray, (BSTR key, IJSONArray** value, VARIANT_BOOL* found), (key, value, found))
  TALD_PASS(ReadSerializable, (IPropertySet * options, BSTR key, IJSONObjectSerialize* target, VARIANT_BOOL* found),
            (options, key, target, found))
  TALD_PASS(IsNull, (BSTR key, VARIANT_BOOL* is_null), (key, is_null))
  TALD_ADD(AddNull, (BSTR key), (key))
  TALD_ADD(AddVariant, (BSTR key, VARIANT value), (key, value))
  TALD_ADD(AddBoolean, (BSTR key, VARIANT_BOOL value), (key, value))
  TALD_ADD(AddInteger, (BSTR key, LONG value), (key, value))
  TALD_ADD(AddDouble, (BSTR key, double value), (key, value))
  TALD_ADD(AddString, (BSTR key, BSTR value), (key, value))
  TALD_ADD(AddDate, (BSTR key, DATE value), (key, value))
  TALD_ADD(AddObject, (BSTR key, IJSONObject* value), (key, value))
  TALD_ADD(AddSerializable, (IPropertySet * options, BSTR key, IJSONObjectSerialize* source), (options, key, source))
  TALD_ADD(AddArray, (BSTR key, IJSONArray* value), (key, value))
  TALD_ADD(AddNewArray, (BSTR key, IJSONArray** value), (key, value))
  TALD_ADD(AddNewObject, (BSTR key, IJSONObject** value), (key, value))
  TALD_PASS(ToText, (BSTR * text), (text))
  TALD_PASS(FromText, (BSTR text), (text))
  TALD_ADD(AddSerializableArray, (IPropertySet * options, BSTR key, IJSONArraySerialize* source),
           (options, key, source))
  TALD_PASS(ReadSerializableArray, (IPropertySet * options, BSTR key, IJSONArraySerialize* target, VARIANT_BOOL* found),
            (options, key, target, found))
  TALD_ADD(AddStringArray, (BSTR key, IStringArray* values), (key, values))
  TALD_PASS(ReadStringArray, (BSTR key, IStringArray* values, VARIANT_BOOL* found), (key, values, found))
#undef TALD_ADD
#undef TALD_PASS

 private:
  // Owned by this wrapper alone, so the members collected in one run cannot show up in another.
  ComPtr<IJSONObjectEx> inner_;
  std::u16string fail_at_;
};

// The same for the JSON form of the elements that write one of their own.
TEST(FilledElements, AnswerTheFirstJsonAddThatFails) {
  Apartment apartment;
  // A topology writes JSON only for a stated objective; the schema report writes its base part too.
  auto schema_report = Create<IPropertySet>(CLSID_PropertySet);
  ASSERT_EQ(
      schema_report->SetProperty(BString(u"serializationObjective").get(), Variant(BString(u"schemaReport")).get()),
      S_OK);
  // The pointers in the table are not counted; schema_report owns the property set and outlives
  // the loop. The other elements are written without options.
  const std::pair<GUID, IPropertySet*> cases[] = {
      {kWorkspace, nullptr},    {kRelationshipClass, nullptr}, {kRelationshipClassInfo, nullptr},
      {kFeatureClass, nullptr}, {kFeatureDataset, nullptr},    {kTopology, schema_report.get()}};
  for (const auto& [clsid, options] : cases) {
    const std::u16string id = GuidText(clsid);
    SCOPED_TRACE(std::string(id.begin(), id.end()));
    // The same filled object serves all the writes of its case, so a refused write must not
    // disturb the writes that follow it.
    const auto value = QueryOf<IGPValue>(FilledObject(clsid).get());
    ASSERT_TRUE(value);
    auto written = MakeStub<FailingJson, IJSONObjectEx>(u"");
    ASSERT_EQ(value->SerializeJSONObject(options, written.get()), S_OK);
    // The cast is valid because MakeStub created a FailingJson. These are the top-level members,
    // which are the ones the wrapper can refuse.
    const std::vector<std::u16string> keys = static_cast<FailingJson*>(written.get())->Keys();
    EXPECT_GT(keys.size(), 5u);
    for (const std::u16string& key : keys) {
      SCOPED_TRACE(std::string(key.begin(), key.end()));
      // A new wrapper for each key starts with no members, so nothing from an earlier run hides a
      // missing add.
      auto failing = MakeStub<FailingJson, IJSONObjectEx>(key);
      EXPECT_EQ(value->SerializeJSONObject(options, failing.get()), E_OUTOFMEMORY);
    }
  }
}

// Field infos travel in a table's stream as their XML document, announced by the document form's class; a stream
// written before holds them in their ordinary object form (class, length, the array's own stream), which still
// reads, with what that form keeps: the names.
TEST(FilledElements, CarryFieldInfosAsTheirDocumentAndStillReadTheirObjectForm) {
  Apartment apartment;
  auto element = Create<IUnknown>(CLSID_DETableInfo);
  ASSERT_TRUE(element);
  // Kept in a variable because the same array is saved on its own further down, to build the older
  // form.
  const auto infos = ArrayOf({PressureInfo()});
  ASSERT_EQ(QueryOf<IDETableInfo>(element.get())->putref_FieldInfos(infos.get()), S_OK);
  HRESULT saved = E_FAIL;
  const std::vector<uint8_t> bytes = Saved(element.get(), taldMorvelVersionCurrent, &saved);
  ASSERT_EQ(saved, S_OK);

  const std::vector<uint8_t> document_form = {0x09, 0x8E, 0x56, 0x0D, 0x17, 0xA0, 0x3A, 0x4E,
                                              0x97, 0xFF, 0xE0, 0xB3, 0x65, 0x06, 0xD2, 0x53};
  // Finds the marker by searching the whole stream, so the test does not depend on how many bytes
  // the element writes before it.
  const auto at = std::search(bytes.begin(), bytes.end(), document_form.begin(), document_form.end());
  ASSERT_NE(at, bytes.end());
  // Searching on from the next byte must find nothing. A second match would leave it unclear which
  // place the cuts below refer to.
  EXPECT_EQ(std::search(at + 1, bytes.end(), document_form.begin(), document_form.end()), bytes.end());
  const auto start = static_cast<size_t>(at - bytes.begin());
  // From the marker on, the layout is 16 bytes of class, 4 bytes of length, then the document,
  // which therefore begins at start + 20.
  ASSERT_LE(start + 20, bytes.size());
  // The length is stored low byte first: the bytes 2C 01 00 00 give 44 + 256 = 300. The last byte
  // is made unsigned before its shift, so a high bit does not land in the sign of an int.
  const uint32_t length = bytes[start + 16] | bytes[start + 17] << 8 | bytes[start + 18] << 16 |
                          static_cast<uint32_t>(bytes[start + 19]) << 24;
  // Makes sure the announced document lies inside the stream before iterators are formed from the
  // length.
  ASSERT_LE(start + 20 + length, bytes.size());
  const std::string document(bytes.begin() + static_cast<std::ptrdiff_t>(start + 20),
                             bytes.begin() + static_cast<std::ptrdiff_t>(start + 20 + length));
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << document;
  // The alias is the part that the object form does not keep, so finding it shows that the
  // document carries more than the name.
  EXPECT_NE(document.find(">Pressure (bar)<"), std::string::npos) << document;

  // The same stream as written before: the array's ordinary object form in place of its document.
  std::vector<uint8_t> older(bytes.begin(), at);
  // Takes the marker's place at the same offset, after an unchanged copy of all that came before
  // it.
  older.insert(older.end(),
               {0x61, 0x60, 0x2B, 0x8F, 0x00, 0xAB, 0xD2, 0x11, 0x87, 0xF4, 0x00, 0x00, 0xF8, 0x75, 0x17, 0x20});
  HRESULT array_saved = E_FAIL;
  // Saved by itself, the array gives the bytes that follow the class and the length in the older
  // form.
  const std::vector<uint8_t> array_form = Saved(infos.get(), taldMorvelVersionCurrent, &array_saved);
  ASSERT_EQ(array_saved, S_OK);
  const auto array_length = static_cast<uint32_t>(array_form.size());
  // Writes the length low byte first, the order in which it was read above: 300 becomes 2C 01 00
  // 00.
  for (int shift = 0; shift < 32; shift += 8) older.push_back(static_cast<uint8_t>(array_length >> shift));
  older.insert(older.end(), array_form.begin(), array_form.end());
  // The rest of the stream follows unchanged. The new length must match the array's bytes exactly,
  // or everything after them would be read from the wrong place.
  older.insert(older.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start + 20 + length), bytes.end());

  auto loaded = Create<IUnknown>(CLSID_DETableInfo);
  ASSERT_EQ(LoadFrom(loaded.get(), older), S_OK);
  ComPtr<IArray> items;
  ASSERT_EQ(QueryOf<IDETableInfo>(loaded.get())->get_FieldInfos(items.put()), S_OK);
  // The name comes through the object form, while the alias checked next does not.
  EXPECT_EQ(TextOf(items, &IGPFieldInfoEx::get_Name).view(), u"PRESSURE");
  EXPECT_EQ(TextOf(items, &IGPFieldInfoEx::get_AliasName).view(), u"");

  // A document cut short fails the load.
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start + 20 + length / 2));
  // The cut stream still announces the full length but ends halfway: with 600 bytes announced, 300
  // would be there. A new element is used, so nothing from the successful load is involved, and
  // any failure code is accepted.
  auto partial = Create<IUnknown>(CLSID_DETableInfo);
  EXPECT_TRUE(FAILED(LoadFrom(partial.get(), cut)));
}

}  // namespace
}  // namespace tald::test
