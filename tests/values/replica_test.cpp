// The replica: the identifier given once, which puts take dates and mark the replica changed, stream versions by
// document version, the elements of older and newer documents, reconcile policy texts, what a read derives, and
// the properties that belong to the description.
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

ComPtr<IGPReplica3> NewReplica() { return Create<IGPReplica3>(CLSID_GPReplica); }

std::vector<std::u16string> Names(const ComPtr<IXMLSerializeData>& data) {
  std::vector<std::u16string> names;
  for (const auto& element : static_cast<ClientXmlData*>(data.get())->elements) names.push_back(element.name);
  return names;
}

TEST(Replica, PropertiesAsTheyAreStored) {
  auto replica = NewReplica();
  auto persist = replica.Query<IPersistStream>();
  EXPECT_EQ(replica->put_ID(7), S_OK);
  EXPECT_EQ(replica->put_ID(8), static_cast<HRESULT>(0x80040203));
  LONG id = 0;
  EXPECT_EQ(replica->get_ID(&id), S_OK);
  EXPECT_EQ(id, 7);
  ASSERT_EQ(persist->Save(NewClientStream().get(), TRUE), S_OK);

  EXPECT_EQ(replica->put_HasConflicts(VARIANT_TRUE), S_OK);
  EXPECT_EQ(replica->put_MyTime(Variant(1.5, VT_DATE).get()), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(replica->put_CreationDate(Variant(u"today").get()), E_INVALIDARG);
  EXPECT_EQ(replica->put_ReplicaVersion(nullptr), E_POINTER);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(replica->put_CreationDate(Variant(45000.0, VT_DATE).get()), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);

  // Without a description, what belongs to it can't be reached.
  taldReplicaTargetType target{};
  LONGLONG options = 0;
  EXPECT_EQ(replica->get_TargetType(&target), E_POINTER);
  EXPECT_EQ(replica->put_TargetType(taldReplicaTargetClient), E_POINTER);
  EXPECT_EQ(replica.Query<ISyncDataOptionsImpl>()->get_SyncDataOptions(&options), E_POINTER);
  LONG reserved = 5;
  EXPECT_EQ(replica->get_ReservedValue(&reserved), S_OK);
  EXPECT_EQ(reserved, 0);
  EXPECT_EQ(replica->InitFromReplica(nullptr), E_POINTER);
}

// A fresh replica's version 1 fields: ID, four empty texts, no creation date, parent, no description, the
// generations 0, ready to send, no policy resolution, no access, no conflicts.
std::vector<uint8_t> FirstFields(int16_t version, int32_t id) {
  std::vector<uint8_t> bytes;
  I16(bytes, version);
  I32(bytes, id);
  for (int i = 0; i < 4; ++i) Text(bytes, u"");
  I16(bytes, VT_NULL);
  I32(bytes, 0);
  bytes.insert(bytes.end(), 20, 0);
  for (int32_t v : {0, 0, 0, 1, 4, 0}) I32(bytes, v);
  return I16(bytes, 0);
}

TEST(Replica, StreamsByDocumentVersion) {
  auto replica = NewReplica();
  HRESULT answer = S_OK;
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion90, &answer), std::vector<uint8_t>{});
  EXPECT_EQ(answer, S_FALSE);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion92), FirstFields(1, -1));
  auto version2 = FirstFields(2, -1);
  for (int i = 0; i < 3; ++i) I16(version2, VT_NULL);
  for (int i = 0; i < 3; ++i) I16(version2, 0);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion10), version2);
  auto version3 = version2;
  version3[0] = 3;
  I16(version3, VT_NULL);
  I16(version3, VT_NULL);
  Text(version3, u"");
  Text(version3, u"");
  I16(version3, 0);
  version3.insert(version3.end(), 20, 0);
  I32(version3, 0);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion103), version3);
  auto version4 = version3;
  version4[0] = 4;
  Put(version4, static_cast<uint64_t>(-1), 8);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersion104), version4);
  EXPECT_EQ(Saved(replica.get(), taldMorvelVersionDesktop4), version4);

  // The stream sets the identifier whatever it held; an older stream leaves the archiving flag and unsets the
  // server's sibling generation.
  auto reader = NewReplica();
  ASSERT_EQ(reader->put_ID(3), S_OK);
  ASSERT_EQ(reader->put_UseArchiving(VARIANT_TRUE), S_OK);
  ASSERT_EQ(reader->put_ReplicaServerSibGen(12), S_OK);
  auto persist = reader.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(FirstFields(1, 9)).get()), S_OK);
  LONG id = 0;
  VARIANT_BOOL archiving = VARIANT_FALSE;
  LONGLONG sibling = 0;
  EXPECT_EQ(reader->get_ID(&id), S_OK);
  EXPECT_EQ(reader->get_UseArchiving(&archiving), S_OK);
  EXPECT_EQ(reader->get_ReplicaServerSibGen(&sibling), S_OK);
  EXPECT_EQ(id, 9);
  EXPECT_EQ(archiving, VARIANT_TRUE);
  EXPECT_EQ(sibling, -1);
  auto newer = version4;
  newer[0] = 5;
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
}

TEST(Replica, ElementsByDocumentVersion) {
  auto replica = NewReplica();
  ASSERT_EQ(replica->put_MyTime(Variant(2.0, VT_DATE).get()), S_OK);
  ASSERT_EQ(replica->put_ServiceName(u"S"_bstr), S_OK);
  ASSERT_EQ(replica->put_ReplicaServerSibGen(0), S_OK);
  const std::vector<std::u16string> older = {u"Name",
                                             u"ID",
                                             u"ReplicaVersion",
                                             u"GUID",
                                             u"Role",
                                             u"AccessType",
                                             u"MyGenerationNumber",
                                             u"SibGenerationNumber",
                                             u"SibMyGenerationNumber",
                                             u"ReplicaState",
                                             u"GPReplicaDescription",
                                             u"ReconcilePolicy",
                                             u"MyTime",
                                             u"SibTime",
                                             u"SibMyTime"};
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  ASSERT_EQ(writer->put_DocumentNamespace(u"urn:varnholt:schema:10.2"_bstr), S_OK);
  BString text;
  ASSERT_EQ(writer->WriteObject(replica.get(), &text), S_OK);
  EXPECT_TRUE(text.str().ends_with(u"<SibMyTime>1899-12-30T00:00:00</SibMyTime></GPReplica>"))
      << std::string(text.str().begin(), text.str().end());
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(replica.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  auto newer = older;
  newer.insert(newer.end(), {u"ServiceName", u"ReplicaServerSibGen"});
  EXPECT_EQ(Names(data), newer);

  // Policies outside the texts are written as no resolution; texts are read without regard to case, and an
  // unknown one reads as no resolution.
  ASSERT_EQ(replica->put_ReconcilePolicy(static_cast<taldReconcilePolicyType>(5)), S_OK);
  auto policy_data = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(replica.Query<IXMLSerialize>()->Serialize(policy_data.get()), S_OK);
  EXPECT_EQ(static_cast<ClientXmlData*>(policy_data.get())->elements[11].value,
            Variant(u"taldReplicaResolveConflictsNone"));
  const std::pair<const char16_t*, taldReconcilePolicyType> read[] = {
      {u"TALDREPLICADETECTCONFLICTS", taldReplicaDetectConflicts},
      {u"taldReplicaResolveConflictsInFavorOfImportedChanges", taldReplicaResolveConflictsInFavorOfImportedChanges},
      {u"other", taldReplicaResolveConflictsNone},
  };
  for (auto [policy_text, expected] : read) {
    auto reader = NewReplica();
    ASSERT_EQ(reader->put_ReconcilePolicy(taldReplicaDetectConflicts), S_OK);
    auto input = MakeStub<ClientXmlData, IXMLSerializeData>();
    static_cast<ClientXmlData*>(input.get())->elements.push_back({u"ReconcilePolicy", Variant(policy_text)});
    ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(input.get()), S_OK);
    taldReconcilePolicyType policy{};
    EXPECT_EQ(reader->get_ReconcilePolicy(&policy), S_OK);
    EXPECT_EQ(policy, expected);
  }
}

TEST(Replica, WhatAReadDerives) {
  struct Case {
    std::vector<XmlElement> elements;
    taldAttachmentsSyncDirection direction;
    LONGLONG sibling;
  };
  const Case cases[] = {
      {{{u"ReturnAttachments", Variant(true)}}, taldAttachmentsSyncDirectionBidirectional, -1},
      {{}, taldAttachmentsSyncDirectionNone, -1},
      {{{u"ReplicaServerSibGen", Variant(int32_t{5}), true}}, taldAttachmentsSyncDirectionNone, -1},
      {{{u"ReplicaServerSibGen", Variant(int64_t{5}), true}}, taldAttachmentsSyncDirectionNone, 5},
  };
  for (const Case& c : cases) {
    auto replica = NewReplica();
    ASSERT_EQ(replica->put_ReplicaServerSibGen(12), S_OK);
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    static_cast<ClientXmlData*>(data.get())->elements = c.elements;
    ASSERT_EQ(replica.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    taldAttachmentsSyncDirection direction{};
    LONGLONG sibling = 0;
    EXPECT_EQ(replica->get_AttachmentsSyncDirection(&direction), S_OK);
    EXPECT_EQ(replica->get_ReplicaServerSibGen(&sibling), S_OK);
    EXPECT_EQ(direction, c.direction);
    EXPECT_EQ(sibling, c.sibling);
  }

  // The creation date is read through its put, as a double; the other dates as dates, whatever day they name
  // (-1.0 is the day before the dates' zero).
  for (const double day : {100.25, -1.0}) {
    auto replica = NewReplica();
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    for (const char16_t* name : {u"CreationDate", u"MyTime", u"CreationDateUTC", u"LastSyncDate"}) {
      static_cast<ClientXmlData*>(data.get())->elements.push_back({name, Variant(day, VT_DATE)});
    }
    ASSERT_EQ(replica.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    Variant created, mine, created_utc, last_sync;
    EXPECT_EQ(replica->get_CreationDate(created.Out()), S_OK);
    EXPECT_EQ(replica->get_MyTime(mine.Out()), S_OK);
    EXPECT_EQ(replica->get_CreationDateUTC(created_utc.Out()), S_OK);
    EXPECT_EQ(replica->get_LastSyncDate(last_sync.Out()), S_OK);
    EXPECT_EQ(created, Variant(day, VT_R8)) << day;
    for (const Variant* date : {&mine, &created_utc, &last_sync}) EXPECT_EQ(*date, Variant(day, VT_DATE)) << day;
    EXPECT_EQ(replica.Query<IPersistStream>()->IsDirty(), S_OK);
  }
}

}  // namespace
}  // namespace tald::test
