// The replica options: stream versions by document version, which puts mark the object changed, the XML
// elements of a new object and the reconcile policy texts.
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

ComPtr<IGPReplicaOptions2> NewOptions() { return Create<IGPReplicaOptions2>(CLSID_GPReplicaOptions); }

// The first fields of every stream version: child first, read-write, policies 2 and 3, not only registered.
std::vector<uint8_t> FirstFields(int16_t version) {
  std::vector<uint8_t> bytes;
  I16(bytes, version);
  I16(bytes, -1);
  I32(bytes, 2);
  I32(bytes, 2);
  I32(bytes, 3);
  return I16(bytes, 0);
}

TEST(ReplicaOptions, StreamVersionsFollowTheDocumentVersion) {
  auto options = NewOptions();
  ASSERT_EQ(options->put_AccessType(taldReplicaAccessReadWrite), S_OK);
  ASSERT_EQ(options->put_ChildReconcilePolicy(taldReplicaResolveConflictsInFavorOfImportedChanges), S_OK);
  ASSERT_EQ(options->put_ParentReconcilePolicy(taldReplicaResolveConflictsInFavorOfDatabaseChanges), S_OK);
  ASSERT_EQ(options->put_ChildConnectionString(u"child"_bstr), S_OK);
  ASSERT_EQ(options->put_UseArchiving(VARIANT_TRUE), S_OK);
  ASSERT_EQ(options->put_ReturnAllExpandedDatasets(VARIANT_TRUE), S_OK);

  for (taldMorvelVersion version : {taldMorvelVersion83, taldMorvelVersion90}) {
    HRESULT answer = S_OK;
    EXPECT_EQ(Saved(options.get(), version, &answer), std::vector<uint8_t>{});
    EXPECT_EQ(answer, S_FALSE);
  }
  auto version2 = FirstFields(2);
  Text(version2, u"child");
  Text(version2, u"");
  EXPECT_EQ(Saved(options.get(), taldMorvelVersion92), version2);
  EXPECT_EQ(Saved(options.get(), taldMorvelVersion93), version2);
  // Version 3 adds the flags: archiving, map layers, name conflicts, expanded datasets.
  auto version3 = version2;
  version3[0] = 3;
  for (int16_t flag : {-1, 0, 0, -1}) I16(version3, flag);
  EXPECT_EQ(Saved(options.get(), taldMorvelVersion10), version3);
  EXPECT_EQ(Saved(options.get(), taldMorvelVersionDesktop4), version3);

  // Older streams leave the later fields as they were; a newer one is refused.
  auto reader = NewOptions();
  ASSERT_EQ(reader->put_IncludeMapLayers(VARIANT_TRUE), S_OK);
  ASSERT_EQ(reader->put_ParentConnectionString(u"kept"_bstr), S_OK);
  auto persist = reader.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(version2).get()), S_OK);
  VARIANT_BOOL flag = VARIANT_FALSE;
  BString text;
  EXPECT_EQ(reader->get_IncludeMapLayers(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_EQ(reader->get_ParentConnectionString(&text), S_OK);
  EXPECT_EQ(text.str(), u"");
  ASSERT_EQ(persist->Load(NewClientStream(FirstFields(1)).get()), S_OK);
  EXPECT_EQ(reader->get_ChildConnectionString(&text), S_OK);
  EXPECT_EQ(text.str(), u"child");
  ASSERT_EQ(persist->Load(NewClientStream(version3).get()), S_OK);
  EXPECT_EQ(reader->get_IncludeMapLayers(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(Saved(reader.get(), taldMorvelVersion111), version3);

  ASSERT_EQ(reader->put_AccessType(taldReplicaAccessReadOnly), S_OK);
  auto newer = version3;
  newer[0] = 4;
  EXPECT_EQ(persist->Load(NewClientStream(newer).get()), E_FAIL);
  taldReplicaAccessType access{};
  EXPECT_EQ(reader->get_AccessType(&access), S_OK);
  EXPECT_EQ(access, taldReplicaAccessReadOnly);
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

TEST(ReplicaOptions, OnlyTheFirstPropertiesMarkTheObjectChanged) {
  auto options = NewOptions();
  auto persist = options.Query<IPersistStream>();
  ASSERT_EQ(options->put_ChildConnectionString(u"c"_bstr), S_OK);
  ASSERT_EQ(options->put_UseArchiving(VARIANT_TRUE), S_OK);
  ASSERT_EQ(options->put_ResolveDatasetNameConflicts(VARIANT_TRUE), S_OK);
  auto impl = options.Query<IGPReplicaOptionsImpl>();
  ASSERT_TRUE(impl);
  ASSERT_EQ(impl->put_RuntimeValue(9), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(options->put_AccessType(taldReplicaAccessReadOnly), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  Saved(options.get(), taldMorvelVersion10);  // saved with the mark cleared
  EXPECT_EQ(persist->IsDirty(), S_FALSE);

  // The run-time values start at false, 2, 0 and false, and are never persisted.
  auto fresh = Create<IGPReplicaOptionsImpl>(CLSID_GPReplicaOptions);
  VARIANT_BOOL flag = VARIANT_TRUE;
  LONG value = 0;
  EXPECT_EQ(fresh->get_RuntimeFlag(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(fresh->get_RuntimeValue(&value), S_OK);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(fresh->get_RuntimeValue2(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(fresh->get_RuntimeFlag2(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(fresh->get_RuntimeValue(nullptr), E_POINTER);
}

TEST(ReplicaOptions, ANewObjectsElements) {
  auto options = NewOptions();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(options.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"GPReplicaOptions");
  EXPECT_EQ(xml.type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<std::pair<std::u16string, Variant>> expected = {
      {u"IsChildFirstSender", Variant(true)},
      {u"AccessType", Variant(u"taldReplicaAccessNone")},
      {u"ChildReconcilePolicy", Variant(u"taldReplicaResolveConflictsNone")},
      {u"ParentReconcilePolicy", Variant(u"taldReplicaResolveConflictsNone")},
      {u"RegisterReplicaOnly", Variant(false)},
      {u"UseArchiving", Variant(false)},
      {u"IncludeMapLayers", Variant(false)},
      {u"ResolveDatasetNameConflicts", Variant(false)},
      {u"ReturnAllExpandedDatasets", Variant(false)},
  };
  ASSERT_EQ(xml.elements.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(xml.elements[i].name, expected[i].first);
    EXPECT_EQ(xml.elements[i].value, expected[i].second) << i;
  }
  EXPECT_EQ(options.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);
  EXPECT_EQ(options.Query<IXMLSerialize>()->Deserialize(nullptr), E_POINTER);
}

TEST(ReplicaOptions, ReconcilePolicyTexts) {
  // A policy as written, and as read back.
  struct Case {
    taldReconcilePolicyType written;
    const char16_t* text;
    taldReconcilePolicyType read;
  };
  const Case written[] = {
      {taldReplicaResolveConflictsInFavorOfImportedChanges, u"taldReplicaResolveConflictsInFavorOfImportedChanges",
       taldReplicaResolveConflictsInFavorOfImportedChanges},
      {taldReplicaResolveConflictsInFavorOfDatabaseChanges, u"taldReplicaResolveConflictsInFavorOfDatabaseChanges",
       taldReplicaResolveConflictsInFavorOfDatabaseChanges},
      {static_cast<taldReconcilePolicyType>(7), u"", taldReplicaDetectConflicts},
  };
  for (const Case& c : written) {
    auto options = NewOptions();
    ASSERT_EQ(options->put_ParentReconcilePolicy(c.written), S_OK);
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    ASSERT_EQ(options.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
    EXPECT_EQ(static_cast<ClientXmlData*>(data.get())->elements[3].value, Variant(c.text));
    auto copy = NewOptions();
    ASSERT_EQ(copy.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    taldReconcilePolicyType policy{};
    EXPECT_EQ(copy->get_ParentReconcilePolicy(&policy), S_OK);
    EXPECT_EQ(policy, c.read);
  }
  // Texts are read without regard to case; one that names no policy reads as the first.
  const Case read[] = {
      {{}, u"TALDREPLICARESOLVECONFLICTSNONE", taldReplicaResolveConflictsNone},
      {{}, u"taldreplicadetectconflicts", taldReplicaDetectConflicts},
      {{}, u"Resolve", taldReplicaDetectConflicts},
  };
  for (const Case& c : read) {
    auto options = NewOptions();
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    static_cast<ClientXmlData*>(data.get())->elements.push_back({u"ChildReconcilePolicy", Variant(c.text)});
    ASSERT_EQ(options.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
    taldReconcilePolicyType policy{};
    EXPECT_EQ(options->get_ChildReconcilePolicy(&policy), S_OK);
    EXPECT_EQ(policy, c.read);
  }
}

TEST(ReplicaOptions, SurviveARealDocument) {
  auto options = NewOptions();
  ASSERT_EQ(options->put_IsChildFirstSender(VARIANT_FALSE), S_OK);
  ASSERT_EQ(options->put_ParentConnectionString(u"server=a&b"_bstr), S_OK);
  ASSERT_EQ(options->put_IncludeMapLayers(VARIANT_TRUE), S_OK);
  BString text;
  ASSERT_EQ(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(options.get(), &text), S_OK);
  EXPECT_EQ(text.str(),
            u"<GPReplicaOptions xsi:type=\"GPReplicaOptions\" xmlns=\"urn:varnholt:schema:12.3\" "
            u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><IsChildFirstSender>false</IsChildFirstSender>"
            u"<AccessType>taldReplicaAccessNone</AccessType>"
            u"<ChildReconcilePolicy>taldReplicaResolveConflictsNone</ChildReconcilePolicy>"
            u"<ParentReconcilePolicy>taldReplicaResolveConflictsNone</ParentReconcilePolicy>"
            u"<RegisterReplicaOnly>false</RegisterReplicaOnly>"
            u"<ParentConnectionString>server=a&amp;b</ParentConnectionString><UseArchiving>false</UseArchiving>"
            u"<IncludeMapLayers>true</IncludeMapLayers>"
            u"<ResolveDatasetNameConflicts>false</ResolveDatasetNameConflicts>"
            u"<ReturnAllExpandedDatasets>false</ReturnAllExpandedDatasets></GPReplicaOptions>");
  ComPtr<IUnknown> read;
  ASSERT_EQ(
      Create<IXMLObjectReader>(CLSID_XMLReader)->ReadObject(text.get(), nullptr, u"GPReplicaOptions"_bstr, read.put()),
      S_OK);
  auto copy = read.Query<IGPReplicaOptions2>();
  ASSERT_TRUE(copy);
  VARIANT_BOOL flag = VARIANT_TRUE;
  BString connection;
  EXPECT_EQ(copy->get_IsChildFirstSender(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(copy->get_ParentConnectionString(&connection), S_OK);
  EXPECT_EQ(connection.str(), u"server=a&b");
  EXPECT_EQ(copy->get_IncludeMapLayers(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
}

}  // namespace
}  // namespace tald::test
