// WorkspaceDefinition as a host uses it: shared arrays, metadata, and its strict XML document.
#include <gtest/gtest.h>

#include "client_documents.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Metadata of the test's own: an XML property set that is also a property set.
class Metadata final : public Stub<IPropertySet, IXmlPropertySet> {
 public:
  // The methods all answer E_NOTIMPL, as the tests never look at the content: the definition has
  // to recognize the second interface, hold the pointer and hand the same one back.
  HRESULT STDMETHODCALLTYPE get_Count(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetProperty(BSTR, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetProperty(BSTR, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RemoveProperty(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HasProperty(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Name(LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Value(LONG, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_XmlText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_XmlText(BSTR) override { return E_NOTIMPL; }
};

// One plain array class serves for domains, datasets and sequences alike. It is not told what it
// will hold, yet in the document an array held as sequences appears as ArrayOfSequence.
ComPtr<IArray> NewArray() { return Create<IArray>(CLSID_ObjectArray); }

// Makes a new object on each call, so a test can build an expected sequence and compare it by
// content with one read from a document.
ComPtr<IGPSequence> NewSequence(const char16_t* name, LONG current) {
  auto s = Create<IGPSequence>(CLSID_GPSequence);
  s->put_Name(BString(name).get());
  s->put_CurrentValue(current);
  return s;
}

// Taking an IUnknown* makes a nullptr argument an object variant too. That is how a test writes an
// element that is present but holds no object.
Variant Object(IUnknown* object) { return Variant(object); }

class Definition : public ::testing::Test, protected DocumentClient {
 protected:
  // A document with the required elements, and those given after them.
  HRESULT Read(std::vector<XmlElement> more, const char16_t* type = u"taldLocalDatabaseWorkspace") {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    // The type is a parameter so that a test can spoil this one value while the other required
    // elements stay valid.
    doc->elements = {{u"WorkspaceType", Variant(type)},
                     {u"Version", Variant(u"13.1")},
                     {u"Domains", Object(NewArray().get())},
                     {u"DatasetDefinitions", Object(NewArray().get())}};
    doc->elements.insert(doc->elements.end(), more.begin(), more.end());
    // Reads into the fixture's own definition, not a new one. What earlier puts and reads left
    // there is still present, which the tests on kept and dropped values depend on.
    return definition_.Query<IXMLSerialize>()->Deserialize(data.get());
  }

  ComPtr<IWorkspaceDefinition2> definition_ = Create<IWorkspaceDefinition2>(CLSID_WorkspaceDefinition);
};

// Covers what the definition does with objects it is given: arrays are shared by pointer and can't
// be put as null, while metadata is kept only if it is an XML property set and can be cleared.
TEST_F(Definition, SharesItsArraysAndKeepsOnlyXmlMetadata) {
  ASSERT_TRUE(definition_);
  ComPtr<IArray> domains, sequences;
  ASSERT_EQ(definition_->get_Domains(domains.put()), S_OK);
  ASSERT_TRUE(domains);
  // A new definition has a domains array from the start but no sequences array; asking for the
  // latter succeeds with a null pointer.
  EXPECT_EQ(definition_->get_Sequences(sequences.put()), S_OK);
  EXPECT_FALSE(sequences);
  // Puts back the very array it already holds; the array must survive that, and the next get must
  // give the same pointer.
  EXPECT_EQ(definition_->putref_Domains(domains.get()), S_OK);
  ComPtr<IArray> again;
  definition_->get_Domains(again.put());
  EXPECT_EQ(again.get(), domains.get());
  EXPECT_EQ(definition_->putref_Domains(nullptr), E_POINTER);
  // Since null is refused, putref_Sequences can replace the sequences but not remove them. Reading
  // a document whose Sequences element is empty does that.
  EXPECT_EQ(definition_->putref_Sequences(nullptr), E_POINTER);
  EXPECT_EQ(definition_->put_Version(nullptr), E_POINTER);

  auto metadata = definition_.Query<IMetadata>();
  ComPtr<IPropertySet> held(reinterpret_cast<IPropertySet*>(0));
  EXPECT_EQ(metadata->get_Metadata(held.put()), S_FALSE);
  EXPECT_FALSE(held);
  // The put answers S_OK even though nothing is kept, so a caller learns of it only from the
  // S_FALSE of the next get.
  EXPECT_EQ(metadata->put_Metadata(Create<IPropertySet>(CLSID_PropertySet).get()), S_OK);  // not XML: none kept
  EXPECT_EQ(metadata->get_Metadata(held.put()), S_FALSE);
  auto mine = MakeStub<Metadata, IPropertySet>();
  EXPECT_EQ(metadata->put_Metadata(mine.get()), S_OK);
  EXPECT_EQ(metadata->get_Metadata(held.put()), S_OK);
  // Compares pointers: the metadata is held and handed out as it is, not copied.
  EXPECT_EQ(held.get(), mine.get());
  // Unlike the arrays, metadata may be put as null, which drops what was held.
  EXPECT_EQ(metadata->put_Metadata(nullptr), S_OK);
  EXPECT_EQ(metadata->get_Metadata(held.put()), S_FALSE);
  EXPECT_EQ(metadata->Synchronize(taldMSACreated, 0), E_NOTIMPL);
}

// Compares a new definition's whole document, then sends one with sequences and one with an
// unknown type through the writer and reader.
TEST_F(Definition, XmlDocumentOfANewDefinitionAndOneWithSequences) {
  // The sequences are null and get no element at all. The two empty arrays are written with their
  // array types, and the empty version as an empty element.
  EXPECT_EQ(Xml(definition_.get()), std::u16string(u"<WorkspaceDefinition xsi:type=\"WorkspaceDefinition\"") + kRoot +
                                        u"><WorkspaceType>taldFileSystemWorkspace</WorkspaceType><Version/>"
                                        u"<Domains xsi:type=\"ArrayOfDomain\"/>"
                                        u"<DatasetDefinitions xsi:type=\"ArrayOfDataElement\"/></WorkspaceDefinition>");

  definition_->put_WorkspaceType(taldRemoteDatabaseWorkspace);
  definition_->put_Version(BString(u"13.1").get());
  auto sequences = NewArray();
  sequences->Add(NewSequence(u"Ids", 5).get());
  // Two sequences with different names and values, so that a swapped order or a repeated element
  // would show.
  sequences->Add(NewSequence(u"Tags", 7).get());
  definition_->putref_Sequences(sequences.get());
  const std::u16string text = Xml(definition_.get());
  // The match runs from the type into the first sequence, so it also fixes that Sequences comes
  // directly after Domains.
  EXPECT_NE(text.find(u"<WorkspaceType>taldRemoteDatabaseWorkspace</WorkspaceType><Version>13.1</Version>"
                      u"<Domains xsi:type=\"ArrayOfDomain\"/><Sequences xsi:type=\"ArrayOfSequence\">"
                      u"<Sequence xsi:type=\"Sequence\"><Name>Ids</Name>"),
            std::u16string::npos)
      << std::string(text.begin(), text.end());
  auto back = FromXml<IWorkspaceDefinition2>(text, u"WorkspaceDefinition");
  ASSERT_TRUE(back);
  taldWorkspaceType type = taldFileSystemWorkspace;
  back->get_WorkspaceType(&type);
  EXPECT_EQ(type, taldRemoteDatabaseWorkspace);
  ComPtr<IArray> read;
  ASSERT_EQ(back->get_Sequences(read.put()), S_OK);
  ASSERT_TRUE(read);
  LONG count = 0;
  read->get_Count(&count);
  // Stops the test if the count is wrong, since index 1 is asked for next.
  ASSERT_EQ(count, 2);
  ComPtr<IUnknown> second;
  read->get_Element(1, second.put());
  // The two are different objects, so they are compared by content.
  EXPECT_TRUE(Equal(second.get(), NewSequence(u"Tags", 7).get()));

  // A type without a text is written as a file-system workspace.
  definition_->put_WorkspaceType(static_cast<taldWorkspaceType>(7));
  // The number 7 itself is lost: the document names the file-system type, and that is what the
  // reader gets. The variable still holds the remote type from before, so the check can't pass on
  // an old value.
  back = FromXml<IWorkspaceDefinition2>(Xml(definition_.get()), u"WorkspaceDefinition");
  ASSERT_TRUE(back);
  back->get_WorkspaceType(&type);
  EXPECT_EQ(type, taldFileSystemWorkspace);

  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Makes adding an element fail. Serialize has to pass that same code on, neither hiding it nor
  // turning it into a general failure.
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(definition_.Query<IXMLSerialize>()->Serialize(failing.get()), E_OUTOFMEMORY);
}

// Adds a feature class to the definition's own array and checks that it is written with its own
// type and comes back equal.
TEST_F(Definition, CarriesItsDatasetsAsDataElements) {
  ComPtr<IArray> datasets;
  ASSERT_EQ(definition_->get_DatasetDefinitions(datasets.put()), S_OK);
  auto feature_class = Create<IDataElement>(CLSID_DEFeatureClass);
  ASSERT_TRUE(feature_class);
  feature_class->put_Name(BString(u"Parcels").get());
  // The getter gives the array the definition holds, so adding to it is enough and no putref
  // follows.
  datasets->Add(feature_class.get());
  const std::u16string text = Xml(definition_.get());
  // The element's name is the general DataElement; xsi:type is what tells the reader which class
  // to create.
  EXPECT_NE(text.find(u"<DatasetDefinitions xsi:type=\"ArrayOfDataElement\"><DataElement xsi:type=\"DEFeatureClass\">"),
            std::u16string::npos);
  auto back = FromXml<IWorkspaceDefinition2>(text, u"WorkspaceDefinition");
  ASSERT_TRUE(back);
  ComPtr<IArray> read;
  back->get_DatasetDefinitions(read.put());
  ASSERT_TRUE(read);
  LONG count = 0;
  read->get_Count(&count);
  ASSERT_EQ(count, 1);
  ComPtr<IUnknown> element;
  read->get_Element(0, element.put());
  EXPECT_TRUE(Equal(element.get(), feature_class.get()));
}

// A whole schema: a domain, a sequence and a feature class with subtypes, a membership, a rule and a field
// group; its document reads back into a definition that writes the same document again.
TEST_F(Definition, CarriesAWholeSchemaThroughItsDocument) {
  auto domain = Create<IGPCodedValueDomain2>(CLSID_GPCodedValueDomain2);
  ASSERT_TRUE(domain);
  // Name and field type belong to another interface of the same domain object, so these puts act
  // on the domain that gets the codes below.
  auto domain_part = domain.Query<IGPDomain2>();
  domain_part->put_DomainName(BString(u"Status").get());
  domain_part->put_FieldType(taldFieldTypeInteger);
  // The codes are 32-bit integers, in line with the integer field type put just before.
  ASSERT_EQ(domain->AddCode(Variant(int32_t{1}).get(), BString(u"Open").get()), S_OK);
  ASSERT_EQ(domain->AddCode(Variant(int32_t{2}).get(), BString(u"Closed").get()), S_OK);
  ComPtr<IArray> domains;
  definition_->get_Domains(domains.put());
  domains->Add(domain.get());
  auto sequences = NewArray();
  sequences->Add(NewSequence(u"Ids", 5).get());
  definition_->putref_Sequences(sequences.get());

  auto subtype = Create<IGPSubtype>(CLSID_GPSubtype);
  subtype->put_SubtypeName(BString(u"Main").get());
  subtype->put_SubtypeCode(1);
  // The subtype refers to the domain by name only; the domain object itself sits in the
  // definition's Domains array.
  subtype->SetDomain(BString(u"Status").get(), BString(u"Status").get());
  auto membership = Create<IGPTopologyMembership>(CLSID_GPTopologyMembership);
  membership->put_TopologyName(BString(u"Network").get());
  auto rule = Create<IGPAttributeRule2>(CLSID_GPAttributeRule);
  rule->put_Name(BString(u"Positive").get());
  rule->put_Type(taldARTConstraint);
  rule->put_FieldName(BString(u"Status").get());
  rule->put_TriggeringEvent(taldARTEInsert, VARIANT_TRUE);
  auto group = Create<IGPFieldGroup2>(CLSID_GPFieldGroup);
  group->put_Name(BString(u"State").get());
  // Wraps one item in a new array. The array lives only until the end of the statement that uses
  // it, so the table has to take its own hold on it.
  const auto one = [](IUnknown* item) {
    auto array = NewArray();
    array->Add(item);
    return array;
  };
  // Asked for through its table interface, as that carries the subtypes, memberships, rules and
  // field groups; the name is put through IDataElement.
  auto pipes = Create<IDEGdbTable4>(CLSID_DEFeatureClass);
  ASSERT_TRUE(pipes);
  pipes.Query<IDataElement>()->put_Name(BString(u"Pipes").get());
  ASSERT_EQ(pipes->putref_Subtypes(one(subtype.get()).get()), S_OK);
  ASSERT_EQ(pipes->putref_ControllerMemberships(one(membership.get()).get()), S_OK);
  ASSERT_EQ(pipes->putref_AttributeRules(one(rule.get()).get()), S_OK);
  ASSERT_EQ(pipes->put_FieldGroups(one(group.get()).get()), S_OK);
  ComPtr<IArray> datasets;
  definition_->get_DatasetDefinitions(datasets.put());
  datasets->Add(pipes.get());

  const std::u16string text = Xml(definition_.get());
  // The round trip alone would not notice a part the writer leaves out, because both documents
  // would lack it and still match. So each part is looked for in the first document.
  for (const char16_t* part :
       {u"<Domain xsi:type=\"GPCodedValueDomain2\">", u"<Sequence xsi:type=\"Sequence\">",
        u"<DataElement xsi:type=\"DEFeatureClass\">", u"xsi:type=\"Subtype\"", u"xsi:type=\"TopologyMembership\"",
        u"xsi:type=\"AttributeRule\"", u"xsi:type=\"FieldGroup\""}) {
    EXPECT_NE(text.find(part), std::u16string::npos) << std::string(text.begin(), text.end());
  }
  auto back = FromXml<IWorkspaceDefinition2>(text, u"WorkspaceDefinition");
  ASSERT_TRUE(back);
  // The strongest check here: writing what was read must give the same text, so anything written
  // has to be read back without loss or reordering.
  EXPECT_EQ(Xml(back.get()), text);
  ComPtr<IArray> read;
  back->get_DatasetDefinitions(read.put());
  ComPtr<IUnknown> element;
  ASSERT_EQ(read->get_Element(0, element.put()), S_OK);
  auto pipes_back = QueryOf<IDEGdbTable4>(element.get());
  ASSERT_TRUE(pipes_back);
  // Gives a null item for a null array, so a missing list ends in a failed comparison and not in a
  // call through a null pointer.
  const auto first = [](IArray* array) {
    ComPtr<IUnknown> item;
    if (array) array->get_Element(0, item.put());
    return item;
  };
  ComPtr<IArray> items;
  pipes_back->get_AttributeRules(items.put());
  // Besides the text, the parts are compared as objects with those put in: rule, field group,
  // subtype, and the domain at the end.
  EXPECT_TRUE(Equal(first(items.get()).get(), rule.get()));
  pipes_back->get_FieldGroups(items.put());
  EXPECT_TRUE(Equal(first(items.get()).get(), group.get()));
  pipes_back->get_Subtypes(items.put());
  EXPECT_TRUE(Equal(first(items.get()).get(), subtype.get()));
  // Both variables are used again, now for the domains; the datasets array is no longer needed.
  back->get_Domains(read.put());
  ASSERT_EQ(read->get_Element(0, element.put()), S_OK);
  EXPECT_TRUE(Equal(element.get(), domain.get()));
}

// Runs several reads over one definition, good and bad, and looks at what each leaves behind. The
// order counts, as later checks build on the state from earlier reads.
TEST_F(Definition, ReadsStrictly) {
  // The base case: the four required elements alone are enough.
  ASSERT_EQ(Read({}), S_OK);
  BString version;
  definition_->get_Version(&version);
  EXPECT_EQ(version.view(), u"13.1");

  // Letter case counts in the type; a missing version fails after the type was taken.
  EXPECT_EQ(Read({}, u"TALDREMOTEDATABASEWORKSPACE"), E_FAIL);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The type is the only element here, so the read gets past it and fails on what is missing.
  static_cast<ClientXmlData*>(data.get())->elements = {{u"WorkspaceType", Variant(u"taldRemoteDatabaseWorkspace")}};
  EXPECT_EQ(definition_.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  definition_->get_Version(&version);
  // The 13.1 of the first read is gone, so a failed read does not bring the old values back.
  EXPECT_EQ(version.view(), u"");
  taldWorkspaceType type = taldFileSystemWorkspace;
  definition_->get_WorkspaceType(&type);
  // The type from the failed document was kept: elements read before the failure stay in force.
  EXPECT_EQ(type, taldRemoteDatabaseWorkspace);

  // Without sequences the held ones stay; without metadata the held metadata goes.
  auto sequences = NewArray();
  definition_->putref_Sequences(sequences.get());
  // The definition's reference is the only one left after this statement, since the stub is a
  // temporary.
  definition_.Query<IMetadata>()->put_Metadata(MakeStub<Metadata, IPropertySet>().get());
  ASSERT_EQ(Read({}), S_OK);
  ComPtr<IArray> held;
  definition_->get_Sequences(held.put());
  // The same pointer as was put: a document without the element does not touch the sequences.
  EXPECT_EQ(held.get(), sequences.get());
  ComPtr<IPropertySet> metadata;
  // Metadata goes the other way: a document without it clears what was held.
  EXPECT_EQ(definition_.Query<IMetadata>()->get_Metadata(metadata.put()), S_FALSE);

  // An array element without an array leaves none.
  ASSERT_EQ(Read({{u"Sequences", Object(nullptr)}}), S_OK);
  definition_->get_Sequences(held.put());
  // An element that is present but empty differs from one that is absent: it removes the held
  // sequences.
  EXPECT_FALSE(held);
  // A text where an array belongs fails the read; it is not treated as an empty element.
  EXPECT_EQ(Read({{u"Sequences", Variant(u"text")}}), E_FAIL);
}

}  // namespace
}  // namespace tald::test
