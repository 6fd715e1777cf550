// The replica description: the elements of a new description by document version, what a read and a load clear,
// stream versions by document version, the target kind's two views, and a replica that carries its description
// through a real document and a stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

ComPtr<IGPReplicaDescription2> NewDescription() { return Create<IGPReplicaDescription2>(CLSID_GPReplicaDescription); }

// The cast is unchecked, so the data passed in must be the ClientXmlData stub. The names come back
// in the order they were written, which lets the tests pin the sequence of elements as well as
// their presence.
std::vector<std::u16string> Names(const ComPtr<IXMLSerializeData>& data) {
  std::vector<std::u16string> names;
  for (const auto& element : static_cast<ClientXmlData*>(data.get())->elements) names.push_back(element.name);
  return names;
}

TEST(ReplicaDescription, ElementsByDocumentVersion) {
  auto description = NewDescription();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(description.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"GPReplicaDescription");
  EXPECT_EQ(Names(data),
            (std::vector<std::u16string>{u"ModelType", u"SingleGeneration", u"SpatialRelation", u"GPReplicaDatasets",
                                         u"TransferRelatedObjects", u"IgnoreWhereClauseForDeletes",
                                         u"IgnoreEditsOutsideFilterForUpdates", u"SyncDataOptions"}));
  EXPECT_EQ(xml.elements[0].value, Variant(u"taldReplicaFullModel"));
  EXPECT_EQ(xml.elements[2].value, Variant(u"taldSpatialRelIntersects"));

  // A client target brings its direction; older documents stop after the related objects.
  auto impl = description.Query<IGPReplicaDescriptionImpl>();
  // The target stays set on the description from here on, so the 10.3 document and the read below
  // both start from a client target.
  ASSERT_EQ(impl->put_TargetType(taldReplicaTargetClient), S_OK);
  auto client = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(description.Query<IXMLSerialize>()->Serialize(client.get()), S_OK);
  // TargetType lands at index 6, where a description without a target has
  // IgnoreEditsOutsideFilterForUpdates. The target's elements therefore go in among the others,
  // and positions taken from the first list no longer hold.
  EXPECT_EQ(Names(client)[6], u"TargetType");
  EXPECT_EQ(Names(client)[8], u"Direction");
  EXPECT_EQ(static_cast<ClientXmlData*>(client.get())->elements[8].value, Variant(u"taldSyncDirectionFromReplica"));
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  // The namespace is what selects the older document form, so it has to be set before WriteObject.
  // The description still has its client target, yet neither TargetType nor Direction may appear
  // in the text.
  ASSERT_EQ(writer->put_DocumentNamespace(u"urn:varnholt:schema:10.3"_bstr), S_OK);
  BString text;
  ASSERT_EQ(writer->WriteObject(description.get(), &text), S_OK);
  // Matching the end of the text, closing tag included, proves that nothing follows
  // TransferRelatedObjects. Finding the element alone would not show that.
  EXPECT_TRUE(text.str().ends_with(u"<TransferRelatedObjects>true</TransferRelatedObjects></GPReplicaDescription>"));

  // A read clears the relaxing flags and the target when the document lacks them.
  ASSERT_EQ(description->put_IgnoreWhereClauseForDeletes(VARIANT_TRUE), S_OK);
  auto empty = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The stub holds no elements, and the read still succeeds. The flag and the client target were
  // both set beforehand, so the values checked next can only come from the read resetting them.
  ASSERT_EQ(description.Query<IXMLSerialize>()->Deserialize(empty.get()), S_OK);
  VARIANT_BOOL ignore = VARIANT_TRUE;
  taldReplicaTargetType target{};
  EXPECT_EQ(description->get_IgnoreWhereClauseForDeletes(&ignore), S_OK);
  EXPECT_EQ(impl->get_TargetType(&target), S_OK);
  EXPECT_EQ(ignore, VARIANT_FALSE);
  EXPECT_EQ(target, taldReplicaTargetNone);
  EXPECT_EQ(description->Init(nullptr), E_POINTER);
}

TEST(ReplicaDescription, StreamsByDocumentVersion) {
  auto description = NewDescription();
  ASSERT_EQ(description->put_IgnoreEditsOutsideFilterForUpdates(VARIANT_TRUE), S_OK);
  ASSERT_EQ(description.Query<ISyncDataOptionsImpl>()->put_SyncDataOptions(6), S_OK);
  // The expected streams build on one another. Version 1 has 2 + 4 + 2 + 4 + 40 + 2 = 54 bytes,
  // and each later version keeps the earlier bytes, changes the version number at the front and
  // appends its own fields.
  std::vector<uint8_t> version1;
  I16(version1, 1);
  I32(version1, 2);
  I16(version1, -1);
  I32(version1, 1);
  version1.insert(version1.end(), 40, 0);
  I16(version1, -1);
  EXPECT_EQ(Saved(description.get(), taldMorvelVersion103), version1);
  auto version2 = version1;
  // Byte 0 is the low byte of the leading 16-bit version number, so writing 2 here turns version 1
  // into version 2. The three values appended next add 2 + 4 + 2 = 8 bytes, which makes 62.
  version2[0] = 2;
  I16(version2, 0);
  I32(version2, 0);
  I16(version2, -1);
  EXPECT_EQ(Saved(description.get(), taldMorvelVersion104), version2);
  auto version3 = version2;
  version3[0] = 3;
  Put(version3, 6, 8);
  EXPECT_EQ(Saved(description.get(), taldMorvelVersion106), version3);
  auto version4 = version3;
  version4[0] = 4;
  version4.insert(version4.end(), 20, 0);
  EXPECT_EQ(Saved(description.get(), taldMorvelVersion107), version4);

  // Too new a stream still clears the relaxing flags and the options.
  auto newer = version4;
  // 5 is one more than the highest version written above. The description still holds a true flag
  // and options of 6, so the false and 0 read after the failed load show that Load resets them
  // before it gives up.
  newer[0] = 5;
  EXPECT_EQ(description.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
  VARIANT_BOOL ignore = VARIANT_TRUE;
  LONGLONG options = 1;
  EXPECT_EQ(description->get_IgnoreEditsOutsideFilterForUpdates(&ignore), S_OK);
  EXPECT_EQ(description.Query<ISyncDataOptionsImpl>()->get_SyncDataOptions(&options), S_OK);
  EXPECT_EQ(ignore, VARIANT_FALSE);
  EXPECT_EQ(options, 0);

  // The target kind as a flag and as its value.
  auto impl = description.Query<IGPReplicaDescriptionImpl>();
  LONG kind = 0;
  VARIANT_BOOL flag = VARIANT_FALSE;
  // The flag is a narrower view of the same stored kind: setting it stores 3 and clearing it
  // stores -1. A kind of 5 reads as false, so the flag does not simply mean that some kind is set.
  ASSERT_EQ(impl->put_IsTargetKind(VARIANT_TRUE), S_OK);
  EXPECT_EQ(impl->get_TargetKind(&kind), S_OK);
  EXPECT_EQ(kind, 3);
  ASSERT_EQ(impl->put_IsTargetKind(VARIANT_FALSE), S_OK);
  EXPECT_EQ(impl->get_TargetKind(&kind), S_OK);
  EXPECT_EQ(kind, -1);
  ASSERT_EQ(impl->put_TargetKind(5), S_OK);
  EXPECT_EQ(impl->get_IsTargetKind(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST(ReplicaDescription, AReplicaCarriesItsDescription) {
  auto datasets = Create<IGPReplicaDatasets>(CLSID_GPReplicaDatasets);
  auto dataset = Create<IGPReplicaDataset>(CLSID_GPReplicaDataset);
  ASSERT_EQ(dataset->put_Name(u"Parcels"_bstr), S_OK);
  ASSERT_EQ(datasets->Add(dataset.get()), S_OK);
  auto description = NewDescription();
  // The chain is built from the inside out: dataset into list, list into description, description
  // into replica. Both round trips below must bring back every link of it.
  ASSERT_EQ(description->putref_ReplicaDatasets(datasets.get()), S_OK);
  ASSERT_EQ(description.Query<IGPReplicaDescriptionImpl>()->put_TargetType(taldReplicaTargetClient), S_OK);
  auto replica = Create<IGPReplica3>(CLSID_GPReplica);
  ASSERT_EQ(replica->put_Name(u"Crew"_bstr), S_OK);
  ASSERT_EQ(replica->putref_Description(description.get()), S_OK);
  taldReplicaTargetType target{};
  EXPECT_EQ(replica->get_TargetType(&target), S_OK);  // the description's
  EXPECT_EQ(target, taldReplicaTargetClient);

  auto replicas = Create<IGPReplicas>(CLSID_GPReplicas);
  ASSERT_EQ(replicas->Add(replica.get()), S_OK);
  // Walks from the collection to the name of the first dataset. Each broken link returns its own
  // text, so a failed comparison with Parcels tells which level was lost on the way.
  auto first_name = [](IUnknown* read) {
    ComPtr<IGPReplica> first;
    ComPtr<IGPReplicaDescription> held;
    ComPtr<IGPReplicaDatasets> list;
    ComPtr<IGPReplicaDataset> item;
    BString name;
    auto collection = QueryOf<IGPReplicas>(read);
    if (!collection || collection->get_Element(0, first.put()) != S_OK) return std::u16string(u"no replica");
    if (first->get_Description(held.put()) != S_OK || !held) return std::u16string(u"no description");
    if (held->get_ReplicaDatasets(list.put()) != S_OK || !list) return std::u16string(u"no datasets");
    if (list->get_Element(0, item.put()) != S_OK) return std::u16string(u"no dataset");
    item->get_Name(&name);
    return name.str();
  };

  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(replicas.get(), &text), S_OK);
  ComPtr<IUnknown> read;
  // The reader is told the type name of the outermost element, here the collection's. The object
  // comes back as a plain IUnknown, and first_name queries it for the collection interface.
  ASSERT_EQ(
      Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(text.get(), nullptr, u"ArrayOfGPReplica"_bstr, read.put()),
      S_OK);
  EXPECT_EQ(first_name(read.get()), u"Parcels");

  const auto bytes = Saved(replicas.get(), taldMorvelVersionDesktop4);
  // A fresh collection takes the stream, so the name found in it can only come from the saved
  // bytes.
  auto loaded = Create<IGPReplicas>(CLSID_GPReplicas);
  ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_EQ(first_name(loaded.get()), u"Parcels");
}

}  // namespace
}  // namespace tald::test
