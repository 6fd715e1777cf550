// Replicas filled from a live replica of the in-memory geodatabase: every value copied, the datasets converted
// with their filters, selections, relationship directions, qualified and reused names, the failures that end a
// conversion, and a filled replica carried through documents and streams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client_documents.h"
#include "client_stream.h"
#include "com_client.h"
#include "host/geodatabase/model/builder.h"
#include "host/geodatabase/replication.h"
#include "saved_bytes.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/error_codes.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

using gdb::ReplicaDatasetModel;
using gdb::ReplicaModel;

// The check is an EXPECT because the ASSERT macros return without a value and compile only in
// functions returning void. The helpers below that return something follow the same rule.
ComPtr<IGeoTransformations> Transformations() {
  auto list = Create<IGeoTransformations>(CLSID_GeoTransformations);
  EXPECT_EQ(list->Add(u"ETRS_1989_To_WGS_1984"_bstr, 1149), S_OK);
  return list;
}

// The water company's field crew replica: a child with a single generation, cut to an area, with two feature
// classes (one filtered by a query and an id enumeration, one by a selection set), a table the description
// leaves out, and two relationship classes.
void FillCrew(ReplicaModel& crew) {
  ReplicaModel* m = &crew;
  m->id = 12;
  m->guid = u"{0C8D0F4A-3F7E-4E0B-9C51-2B7A1D3E6F90}";
  // The conversion derives two values from this one: kind 8 becomes the child role with
  // SingleGeneration true, and kind 1 becomes the parent role with SingleGeneration false.
  m->kind = 8;
  m->access_type = taldReplicaAccessReadWrite;
  // The whole part counts days from 30 December 1899 and the fraction is the time of day, so .25
  // is a quarter of 24 hours, six in the morning.
  m->creation_date = 45000.25;  // 2023-03-15T06:00:00
  m->version = u"3.1";
  m->my_generation = 5;
  m->sib_generation = 4;
  m->sib_my_generation = 3;
  m->state = taldReplicaStateWaitingForAcknowledgement;
  m->reconcile_policy = taldReplicaResolveConflictsInFavorOfDatabaseChanges;
  m->has_conflicts = true;
  m->sib_connection = u"server=parent";
  m->use_archiving = true;
  // The entry at index 1 is the one get_SibTime returns later. SibMyTime and LastSyncDate are
  // given no value in this function and must read back as VT_NULL.
  m->times[0] = Variant(45001.0, VT_DATE);
  m->times[1] = Variant(45002.0, VT_DATE);
  m->in_transport_file = true;
  m->resolve_name_conflicts = true;
  m->creation_date_utc = Variant(45000.5, VT_DATE);
  m->service_name = u"WaterService";
  m->owner_name = u"gis";
  m->return_attachments = true;
  m->spatial_reference = Create<ISpatialReference>(CLSID_SpatialReference);
  m->spatial_reference->put_FactoryCode(25832);
  m->attachments_sync_direction = taldAttachmentsSyncDirectionUpload;
  m->server_sib_generation = 7;
  m->direction = taldSyncDirectionUpload;
  m->sync_data_options = 6;

  m->model_type = taldReplicaSimpleModel;
  m->transfer_related_objects = false;
  m->ignore_where_clause_for_deletes = true;
  m->ignore_edits_outside_filter = true;
  m->geo_transformations = Transformations();
  m->target_type = taldReplicaTargetClient;
  m->query_geometry = Create<IGeometry>(CLSID_Envelope);
  m->spatial_relation = taldSpatialRelContains;

  // Every field set here differs from what a dataset falls back to, so Mains is also the one that
  // shows which values are lost when the optional interfaces are withheld.
  ReplicaDatasetModel mains{.full_name = u"water.gis.Mains", .owner = u"gis", .database = u"water"};
  mains.id = 21;
  mains.target_name = u"water.gis.Mains";
  mains.has_attachments = true;
  mains.rows_type = taldRowsTypeSelection;
  mains.def_query = u"DIAMETER > 100";
  mains.selection = std::vector<int64_t>{1, 2, 5};
  mains.layer_id = 4;
  ReplicaDatasetModel valves{.full_name = u"water.gis.Valves", .owner = u"gis", .database = u"water"};
  valves.id = 22;
  valves.is_attachment = true;
  valves.is_private = true;
  valves.use_geometry = false;
  valves.selection = std::vector<int64_t>{7};
  // Hands the ids over as a selection set, while Mains leaves this off and gives an enumeration.
  // Both forms must end up as the same kind of id list.
  valves.selection_as_set = true;
  // 0 is a real layer id and must not be taken for a missing one, which reads as -1.
  valves.layer_id = 0;
  ReplicaDatasetModel readings{.full_name = u"water.gis.Readings", .owner = u"gis", .database = u"water"};
  readings.type = taldDTTable;
  readings.id = 23;
  // The dataset is still listed by the replica, so the conversion must produce an entry for it,
  // with default values in place of the description's.
  readings.in_description = false;
  ReplicaDatasetModel mains_valves{.full_name = u"water.gis.MainsHaveValves", .owner = u"gis", .database = u"water"};
  mains_valves.type = taldDTRelationshipClass;
  mains_valves.rel_extract_direction = taldRelExtractBackward;
  // No extract direction is set on this one, unlike the class before it. That is the case in which
  // the conversion has to choose the direction itself.
  ReplicaDatasetModel valve_readings{
      .full_name = u"water.gis.ValvesHaveReadings", .owner = u"gis", .database = u"water"};
  valve_readings.type = taldDTRelationshipClass;
  // The tests address datasets by position: 0 is Mains, 1 is Valves, and the expected tables
  // follow this order. The braces copy the local models, so later changes must go through
  // crew_.datasets.
  m->datasets = {mains, valves, readings, mains_valves, valve_readings};
}

// A description without a list yields an empty vector, the same as one with an empty list. An
// unfinished conversion can therefore be measured by the size of the result.
std::vector<ComPtr<IGPReplicaDataset2>> Datasets(IGPReplicaDescription* description) {
  ComPtr<IGPReplicaDatasets> list;
  EXPECT_EQ(description->get_ReplicaDatasets(list.put()), S_OK);
  std::vector<ComPtr<IGPReplicaDataset2>> datasets;
  LONG count = 0;
  if (list) list->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IGPReplicaDataset> item;
    EXPECT_EQ(list->get_Element(i, item.put()), S_OK);
    datasets.push_back(item.Query<IGPReplicaDataset2>());
  }
  return datasets;
}

ComPtr<IGPReplicaDescription2> DescriptionOf(IGPReplica* replica) {
  ComPtr<IGPReplicaDescription> description;
  EXPECT_EQ(replica->get_Description(description.put()), S_OK);
  return description.Query<IGPReplicaDescription2>();
}

// T starts out zeroed and a failing getter is only recorded, so the test goes on and compares the
// zero value. The failure is reported at the line in this helper, not at the caller's.
template <class T, class Get>
T Value(Get&& get) {
  T value{};
  EXPECT_EQ(get(&value), S_OK);
  return value;
}
std::u16string Text(auto&& get) {
  BString text;
  EXPECT_EQ(get(&text), S_OK);
  return text.str();
}
// Pastes the property name onto get_ and wraps the call in a lambda. VALUE_OF(LONG, replica, ID)
// becomes a Value<LONG> call whose lambda returns (replica)->get_ID(v). The object may be any
// expression that supports the arrow.
#define VALUE_OF(T, object, property) Value<T>([&](T* v) { return (object)->get_##property(v); })
#define TEXT_OF(object, property) Text([&](BSTR* v) { return (object)->get_##property(v); })

// A dataset without an id array gives an empty vector, so the expected tables can write {} for no
// selection. The getter itself must still return S_OK in that case.
std::vector<LONG> Ids(IGPReplicaDataset* dataset) {
  ComPtr<ILongArray> ids;
  EXPECT_EQ(dataset->get_SelectionIDs(ids.put()), S_OK);
  std::vector<LONG> values;
  LONG count = 0;
  if (ids) ids->get_Count(&count);
  for (LONG i = 0; i < count; ++i) values.push_back(Value<LONG>([&](LONG* v) { return ids->get_Element(i, v); }));
  return values;
}

// The town's workspace with the crew's replica, reached through the workspace as a client reaches it.
class ReplicaFromGeodatabase : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the replica already exists in the
  // workspace when it is filled.
  ReplicaFromGeodatabase() { FillCrew(crew_); }

  // Opens the workspace and looks the replica up anew on each call. Tests change crew_ or the
  // fault plan first and then call this again, so that the next conversion starts from the changed
  // model.
  ComPtr<IUnknown> Live(const char16_t* name = u"Crew") {
    const auto replicas = QueryOf<GdbWorkspaceReplicas>(town_.Open().get());
    ComPtr<IUnknown> replica;
    EXPECT_TRUE(replicas);
    // The EXPECT above does not leave the function, so this guard keeps a missing interface from
    // turning into a call through a null pointer.
    if (replicas) {
      EXPECT_EQ(replicas->get_ReplicaByName(BString(name).get(), replica.put()), S_OK);
    }
    return replica;
  }
  ComPtr<IGPReplica3> Filled(const char16_t* name = u"Crew") {
    auto replica = Create<IGPReplica3>(CLSID_GPReplica);
    EXPECT_EQ(replica->InitFromReplica(Live(name).get()), S_OK);
    return replica;
  }
  // The plan belongs to the model, not to an opened workspace. A fault set once holds for later
  // calls of Live until Clear is called.
  gdb::FaultPlan& faults() { return town_.model().faults; }

  // The order of these two members matters: they are initialised as declared, and crew_ is made
  // from town_. As a reference into the model, crew_ lets a test alter the live replica in place.
  gdb::WorkspaceBuilder town_{u"C:/data/water.gdb"};
  ReplicaModel& crew_ = gdb::AddReplica(town_.shared(), u"Crew");
};

TEST_F(ReplicaFromGeodatabase, TheWorkspaceListsItsReplicas) {
  gdb::AddReplica(town_.shared(), u"Office");
  const ComPtr<IUnknown> workspace = town_.Open();
  const auto replicas = QueryOf<GdbWorkspaceReplicas>(workspace.get());
  ASSERT_TRUE(replicas);
  EXPECT_TRUE(SameObject(replicas.get(), workspace.get()));  // it speaks for the workspace
  EXPECT_TRUE(replicas.Query<GdbSQLSyntax>());
  ComPtr<GdbEnumObject> all;
  ASSERT_EQ(replicas->get_Replicas(all.put()), S_OK);
  std::vector<std::u16string> names;
  // The enumeration ends at the first result other than S_OK. The fixture added Crew before this
  // test added Office, and the expected list keeps that order.
  for (ComPtr<IUnknown> item; all->Next(item.put()) == S_OK;) names.push_back(TEXT_OF(item.Query<GdbReplica>(), Name));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Crew", u"Office"}));
  ComPtr<IUnknown> found;
  // The replica was added as Office, so finding it by its lower case name shows that the lookup
  // ignores case.
  EXPECT_EQ(replicas->get_ReplicaByName(u"office"_bstr, found.put()), S_OK);
  EXPECT_TRUE(found);
  // An unknown name is answered with S_FALSE, which counts as a success code in COM. A caller that
  // tests only for failure would go on with a null pointer.
  EXPECT_EQ(replicas->get_ReplicaByName(u"Depot"_bstr, found.put()), S_FALSE);
  EXPECT_FALSE(found);
}

TEST_F(ReplicaFromGeodatabase, CopiesEveryValueWithoutMarkingItChanged) {
  const auto replica = Filled();
  // IsDirty answers S_FALSE when nothing has changed since the last save. Filling a replica counts
  // as loading it, not as editing it, and the same is asked of its new description further down.
  EXPECT_EQ(replica.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(TEXT_OF(replica, Name), u"Crew");
  EXPECT_EQ(VALUE_OF(LONG, replica, ID), 12);
  EXPECT_EQ(TEXT_OF(replica, GUID), u"{0C8D0F4A-3F7E-4E0B-9C51-2B7A1D3E6F90}");
  EXPECT_EQ(VALUE_OF(taldReplicaRole, replica, Role), taldReplicaRoleChild);
  EXPECT_EQ(VALUE_OF(taldReplicaAccessType, replica, AccessType), taldReplicaAccessReadWrite);
  Variant date;
  ASSERT_EQ(replica->get_CreationDate(date.Out()), S_OK);
  // The model keeps this date as a plain double, so it arrives as VT_R8. The dates it keeps as
  // variants, such as CreationDateUTC, retain their VT_DATE type.
  EXPECT_EQ(date, Variant(45000.25, VT_R8));
  EXPECT_EQ(TEXT_OF(replica, ReplicaVersion), u"3.1");
  EXPECT_EQ(VALUE_OF(LONG, replica, MyGenerationNumber), 5);
  EXPECT_EQ(VALUE_OF(LONG, replica, SibGenerationNumber), 4);
  EXPECT_EQ(VALUE_OF(LONG, replica, SibMyGenerationNumber), 3);
  EXPECT_EQ(VALUE_OF(taldReplicaState, replica, ReplicaState), taldReplicaStateWaitingForAcknowledgement);
  EXPECT_EQ(VALUE_OF(taldReconcilePolicyType, replica, ReconcilePolicy),
            taldReplicaResolveConflictsInFavorOfDatabaseChanges);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, replica, HasConflicts), VARIANT_TRUE);
  EXPECT_EQ(TEXT_OF(replica, SibConnectionString), u"server=parent");
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, replica, UseArchiving), VARIANT_TRUE);
  ASSERT_EQ(replica->get_SibTime(date.Out()), S_OK);
  EXPECT_EQ(date, Variant(45002.0, VT_DATE));
  ASSERT_EQ(replica->get_SibMyTime(date.Out()), S_OK);
  EXPECT_EQ(date.type(), VT_NULL);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, replica, InTransportFile), VARIANT_TRUE);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, replica, ResolveDatasetNameConflicts), VARIANT_TRUE);
  ASSERT_EQ(replica->get_CreationDateUTC(date.Out()), S_OK);
  EXPECT_EQ(date, Variant(45000.5, VT_DATE));
  ASSERT_EQ(replica->get_LastSyncDate(date.Out()), S_OK);
  EXPECT_EQ(date.type(), VT_NULL);
  EXPECT_EQ(TEXT_OF(replica, ServiceName), u"WaterService");
  EXPECT_EQ(TEXT_OF(replica, OwnerName), u"gis");
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, replica, ReturnAttachments), VARIANT_TRUE);
  ComPtr<ISpatialReference> reference;
  ASSERT_EQ(replica->get_SpatialReference(reference.put()), S_OK);
  EXPECT_EQ(VALUE_OF(LONG, reference, FactoryCode), 25832);
  EXPECT_EQ(VALUE_OF(taldAttachmentsSyncDirection, replica, AttachmentsSyncDirection),
            taldAttachmentsSyncDirectionUpload);
  EXPECT_EQ(VALUE_OF(LONGLONG, replica, ReplicaServerSibGen), 7);
  // Through the new description.
  EXPECT_EQ(VALUE_OF(taldReplicaTargetType, replica, TargetType), taldReplicaTargetClient);
  EXPECT_EQ(VALUE_OF(LONGLONG, replica.Query<ISyncDataOptionsImpl>(), SyncDataOptions), 6);

  const auto description = DescriptionOf(replica.get());
  ASSERT_TRUE(description);
  EXPECT_EQ(description.Query<IPersistStream>()->IsDirty(), S_FALSE);
  EXPECT_EQ(VALUE_OF(taldReplicaModelType, description, ModelType), taldReplicaSimpleModel);
  // The model has no such flag of its own. The value follows from the replica's kind of 8.
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, description, SingleGeneration), VARIANT_TRUE);
  EXPECT_EQ(VALUE_OF(taldSpatialRelEnum, description, SpatialRelation), taldSpatialRelContains);
  ComPtr<IGeometry> geometry;
  ASSERT_EQ(description->get_QueryGeometry(geometry.put()), S_OK);
  // The query geometry was created as an envelope, and asking for IEnvelope shows that its class
  // survived, not just that some geometry is present.
  EXPECT_TRUE(geometry.Query<IEnvelope>());
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, description, TransferRelatedObjects), VARIANT_FALSE);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, description, IgnoreWhereClauseForDeletes), VARIANT_TRUE);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, description, IgnoreEditsOutsideFilterForUpdates), VARIANT_TRUE);
  const auto impl = description.Query<IGPReplicaDescriptionImpl>();
  EXPECT_EQ(VALUE_OF(taldSyncDirection, impl, Direction), taldSyncDirectionUpload);
  ComPtr<IGeoTransformations> transformations;
  ASSERT_EQ(impl->get_GeoTransformations(transformations.put()), S_OK);
  EXPECT_EQ(VALUE_OF(LONG, transformations, Count), 1);
}

TEST_F(ReplicaFromGeodatabase, ConvertsEachDatasetWithItsFilter) {
  // Must come before Filled, which reads the model as it stands at that moment. Only the kind
  // changes, and both the role and SingleGeneration follow it.
  crew_.kind = 1;  // a parent, with generations of its own
  const auto replica = Filled();
  EXPECT_EQ(VALUE_OF(taldReplicaRole, replica, Role), taldReplicaRoleParent);
  const auto description = DescriptionOf(replica.get());
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, description, SingleGeneration), VARIANT_FALSE);
  const auto datasets = Datasets(description.get());
  // This has to be an ASSERT: the loop below uses the same index for the expected table, and a
  // sixth dataset would read past its end.
  ASSERT_EQ(datasets.size(), 5u);

  // One row for each dataset, in the order FillCrew lists them. The interesting rows are those
  // with values FillCrew never set: -1 stands for a missing dataset id or layer, and the rows type
  // falls back to all. Valves has an id list although its rows type is all, so the two are
  // independent.
  struct Expected {
    const char16_t* name;
    taldDatasetType type;
    LONG id;
    taldRowsType rows;
    VARIANT_BOOL is_private, use_geometry;
    const char16_t* def_query;
    std::vector<LONG> ids;
    LONG layer;
    taldRelExtractDirection direction;
    VARIANT_BOOL has_attachments, is_attachment;
  };
  constexpr VARIANT_BOOL T = VARIANT_TRUE, F = VARIANT_FALSE;
  // clang-format off
  const Expected expected[] = {
      {u"water.gis.Mains", taldDTFeatureClass, 21, taldRowsTypeSelection, F, T, u"DIAMETER > 100", {1, 2, 5}, 4,
       taldRelExtractNone, T, F},
      {u"water.gis.Valves", taldDTFeatureClass, 22, taldRowsTypeAll, T, F, u"", {7}, 0, taldRelExtractNone, F, T},
      // Not in the description: the conversion's own defaults.
      {u"water.gis.Readings", taldDTTable, 23, taldRowsTypeAll, F, F, u"", {}, -1, taldRelExtractNone, F, F},
      {u"water.gis.MainsHaveValves", taldDTRelationshipClass, -1, taldRowsTypeAll, F, T, u"", {}, -1,
       taldRelExtractBackward, F, F},
      // A relationship class without a description of its own goes forward.
      {u"water.gis.ValvesHaveReadings", taldDTRelationshipClass, -1, taldRowsTypeAll, F, T, u"", {}, -1,
       taldRelExtractForward, F, F},
  };
  // clang-format on
  for (size_t i = 0; i < datasets.size(); ++i) {
    const auto& d = datasets[i];
    const Expected& e = expected[i];
    // The helpers report failures at their own lines, so the trace is what tells which dataset was
    // being checked. Copying each char16_t into a char works because the names in the table are
    // plain ASCII.
    SCOPED_TRACE(std::string(e.name, e.name + std::u16string_view(e.name).size()));
    EXPECT_EQ(TEXT_OF(d, Name), e.name);
    // Mains is the only dataset given a target name. For the others the name stays empty and is
    // not filled in from the dataset's own name.
    EXPECT_EQ(TEXT_OF(d, TargetName), i == 0 ? u"water.gis.Mains" : u"");
    EXPECT_EQ(TEXT_OF(d, ParentOwner), u"gis");
    EXPECT_EQ(TEXT_OF(d, ParentDBase), u"water");
    EXPECT_EQ(VALUE_OF(taldDatasetType, d, DatasetType), e.type);
    EXPECT_EQ(VALUE_OF(LONG, d, DatasetID), e.id);
    EXPECT_EQ(VALUE_OF(taldRowsType, d, RowsType), e.rows);
    EXPECT_EQ(VALUE_OF(VARIANT_BOOL, d, IsPrivate), e.is_private);
    EXPECT_EQ(VALUE_OF(VARIANT_BOOL, d, UseGeometry), e.use_geometry);
    EXPECT_EQ(TEXT_OF(d, DefQuery), e.def_query);
    // Mains comes from an enumeration and Valves from a selection set, and by now both are
    // ordinary id lists.
    EXPECT_EQ(Ids(d.get()), e.ids);
    EXPECT_EQ(VALUE_OF(LONG, d, LayerID), e.layer);
    EXPECT_EQ(VALUE_OF(taldRelExtractDirection, d, RelExtractDirection), e.direction);
    const auto impl = d.Query<IGPReplicaDatasetImpl>();
    EXPECT_EQ(VALUE_OF(VARIANT_BOOL, impl, HasAttachments), e.has_attachments);
    EXPECT_EQ(VALUE_OF(VARIANT_BOOL, impl, IsAttachment), e.is_attachment);
  }
}

// Asked to, the conversion re-expresses each dataset's name in the workspace's own SQL syntax; names that are
// already whole stay as they are.
TEST_F(ReplicaFromGeodatabase, QualifiesNamesInTheWorkspacesSyntax) {
  auto description = Create<IGPReplicaDescription>(CLSID_GPReplicaDescription);
  // The second argument is the request to qualify the names. This goes through the implementation
  // interface, as Init takes the live replica alone.
  ASSERT_EQ(description.Query<IGPReplicaDescriptionImpl>()->InitFromReplicaDescription(Live().get(), VARIANT_TRUE),
            S_OK);
  std::vector<std::u16string> names;
  for (const auto& d : Datasets(description.get())) names.push_back(TEXT_OF(d, Name));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"water.gis.Mains", u"water.gis.Valves", u"water.gis.Readings",
                                                u"water.gis.MainsHaveValves", u"water.gis.ValvesHaveReadings"}));
}

// With the reuse option, a dataset the replica had before keeps its target name, in the owner and database of
// its new target name; the others keep what the replica names them.
TEST_F(ReplicaFromGeodatabase, ReusesTheTargetNamesOfEarlierDatasets) {
  crew_.datasets[0].target_name = u"field.crew.Mains";
  crew_.datasets[1].target_name = u"field.crew.Valves";
  auto earlier = Create<IGPReplicaDatasets>(CLSID_GPReplicaDatasets);
  auto mains = Create<IGPReplicaDataset2>(CLSID_GPReplicaDataset);
  // The short name matches water.gis.Mains only once the parent owner and database are joined to
  // it. GIS against gis makes the match depend on ignoring case.
  mains->put_Name(u"Mains"_bstr);  // owner and database from its parent, found whatever the case
  mains->put_ParentOwner(u"GIS"_bstr);
  mains->put_ParentDBase(u"water"_bstr);
  mains->put_DatasetType(taldDTFeatureClass);
  mains->put_TargetName(u"MainsOffline"_bstr);
  // The name matches the live Valves exactly, but that one is a feature class. The dataset type is
  // part of the match, so ValvesOffline must not be reused.
  auto valves_table = Create<IGPReplicaDataset2>(CLSID_GPReplicaDataset);  // same name, another kind
  valves_table->put_Name(u"water.gis.Valves"_bstr);
  valves_table->put_DatasetType(taldDTTable);
  valves_table->put_TargetName(u"ValvesOffline"_bstr);
  earlier->Add(mains.get());
  earlier->Add(valves_table.get());
  crew_.existing_datasets = earlier;

  // Each call converts into a new description, so the run with the option cannot inherit target
  // names from the run without it.
  auto targets = [&] {
    std::vector<std::u16string> names;
    auto description = Create<IGPReplicaDescription2>(CLSID_GPReplicaDescription);
    EXPECT_EQ(description->Init(Live().get()), S_OK);
    for (const auto& d : Datasets(description.get())) names.push_back(TEXT_OF(d, TargetName));
    return names;
  };
  // The earlier datasets are already in place here, so their presence alone does not trigger the
  // reuse.
  EXPECT_EQ(targets()[0], u"field.crew.Mains");  // without the option
  // The reuse option is bit 62 of the 64-bit options. It is joined by OR to the 6 that FillCrew
  // had set, so the remaining options stay as they were.
  crew_.sync_data_options = 0x4000000000000000 | 6;
  const auto names = targets();
  // The two sources are combined: field.crew comes from the new target name field.crew.Mains, and
  // MainsOffline comes from the earlier dataset.
  EXPECT_EQ(names[0], u"field.crew.MainsOffline");
  EXPECT_EQ(names[1], u"field.crew.Valves");
}

TEST_F(ReplicaFromGeodatabase, FailuresEndTheConversionAndKeepWhatWasDone) {
  // An object id too wide for the dataset's list: the datasets before it stay.
  crew_.datasets[1].selection = std::vector<int64_t>{7, int64_t{1} << 31};
  auto description = Create<IGPReplicaDescription2>(CLSID_GPReplicaDescription);
  // The dataset's list holds 32-bit LONG values, at most 2147483647, and 1 << 31 is 2147483648,
  // one too many. The bad id belongs to the second dataset, so Mains alone is in the list when the
  // conversion stops.
  EXPECT_EQ(description->Init(Live().get()), kObjectIdTooLarge);
  EXPECT_EQ(Datasets(description.get()).size(), 1u);
  // Even a conversion that ended halfway leaves the description unmarked, so the dirty state
  // cannot be used to tell whether Init succeeded.
  EXPECT_EQ(description.Query<IPersistStream>()->IsDirty(), S_FALSE);
  // The model is shared by the whole test, so each cause of failure is undone before the next one
  // is set up. Otherwise the first error met would hide the one being tested.
  crew_.datasets[1].selection = std::vector<int64_t>{7};

  // No dataset names.
  crew_.has_dataset_names = false;
  EXPECT_EQ(description->Init(Live().get()), E_POINTER);
  crew_.has_dataset_names = true;

  // A failing call of the live replica is the answer; the replica keeps its old description.
  auto replica = Filled();
  const auto before = DescriptionOf(replica.get());
  // Gives the second fill something new to copy, so that the test can tell how far it got before
  // the fault in the datasets stopped it.
  crew_.owner_name = u"field";
  faults().FailCall(u"GdbReplicaDatasetName.get_TargetName", E_ACCESSDENIED, 0, u"water.gis.Valves");
  EXPECT_EQ(replica->InitFromReplica(Live().get()), E_ACCESSDENIED);
  // The replica's own values are copied before its description is converted, and they are not
  // rolled back. After this failure the replica holds the new owner name beside the old
  // description.
  EXPECT_EQ(TEXT_OF(replica, OwnerName), u"field");
  // Compares the object pointers, so it shows that the very same description is still attached and
  // not an equal copy.
  EXPECT_EQ(DescriptionOf(replica.get()).get(), before.get());
  faults().Clear();
  faults().FailCall(u"GdbReplica.get_Description", E_FAIL);
  EXPECT_EQ(replica->InitFromReplica(Live().get()), E_FAIL);

  // An object that is no replica, and one without the description's filter.
  faults().Clear();
  // A withheld interface is one the live objects no longer answer for, so the conversion's query
  // for it fails. Replica and filter are both required, and the error of that query is what the
  // caller receives.
  faults().Withhold(iid_of<GdbReplica>);
  EXPECT_EQ(replica->InitFromReplica(Live().get()), E_NOINTERFACE);
  faults().Clear();
  faults().Withhold(iid_of<GdbReplicaFilter>);
  EXPECT_EQ(replica->InitFromReplica(Live().get()), E_NOINTERFACE);
  EXPECT_EQ(replica->InitFromReplica(nullptr), E_POINTER);

  // Without the optional layers, attachments and SQL syntax the conversion goes on with their defaults: a name
  // that is not split is no table the description holds.
  faults().Clear();
  faults().Withhold(iid_of<GdbReplicaLayers>);
  faults().Withhold(iid_of<GdbReplicaDatasetAttachments>);
  // Without the syntax object the full name cannot be split, so the description's entry for Mains
  // is not found. That is why the rows type below is all, though FillCrew asked for a selection.
  faults().Withhold(iid_of<GdbSQLSyntax>);
  ASSERT_EQ(replica->InitFromReplica(Live().get()), S_OK);
  const auto first = Datasets(DescriptionOf(replica.get()).get()).at(0);
  // The live dataset still has layer 4. With the layers withheld the conversion reports no layer
  // and goes on.
  EXPECT_EQ(VALUE_OF(LONG, first, LayerID), -1);
  EXPECT_EQ(VALUE_OF(taldRowsType, first, RowsType), taldRowsTypeAll);
  EXPECT_EQ(VALUE_OF(VARIANT_BOOL, first.Query<IGPReplicaDatasetImpl>(), HasAttachments), VARIANT_FALSE);
  // The dataset id does not depend on any of the withheld interfaces, so it still arrives.
  EXPECT_EQ(VALUE_OF(LONG, first, DatasetID), 21);
}

// A surveyor's replica with one hydrant layer, small enough to write out whole.
void FillSurvey(ReplicaModel& survey) {
  // What is set here is written out literally in kSurveyXml, so the two have to be changed
  // together. Values left alone show up there as defaults, such as SibMyGenerationNumber 0 and
  // taldReplicaStateReadyToSend, or are not written at all.
  ReplicaModel* m = &survey;
  m->id = 3;
  m->guid = u"{5B2E9C41-7A6D-4F08-B3E1-9D4C2A7F1E63}";
  // Appears in the document as taldReplicaRoleParent, and inside the description as
  // SingleGeneration false.
  m->kind = 1;
  m->access_type = taldReplicaAccessReadOnly;
  m->creation_date = 45000.25;
  m->version = u"3.1";
  m->my_generation = 2;
  m->sib_generation = 1;
  m->reconcile_policy = taldReplicaDetectConflicts;
  m->attachments_sync_direction = taldAttachmentsSyncDirectionNone;  // what a reader takes when none is written
  m->geo_transformations = Transformations();
  ReplicaDatasetModel hydrants{.full_name = u"water.gis.Hydrants", .owner = u"gis", .database = u"water"};
  hydrants.id = 31;
  // Written as two Int elements, 4 and 9, inside SelectionIDs, while RowsType remains
  // taldRowsTypeAll because no rows type is set.
  hydrants.selection = std::vector<int64_t>{4, 9};
  hydrants.layer_id = 2;
  m->datasets = {hydrants};
}

// What the replica writes in a document of the current release.
constexpr char16_t kSurveyXml[] =
    u"<GPReplica xsi:type=\"GPReplica\"><Name>Survey</Name><ID>3</ID><ReplicaVersion>3.1</ReplicaVersion>"
    u"<CreationDate>2023-03-15T06:00:00</CreationDate><GUID>{5B2E9C41-7A6D-4F08-B3E1-9D4C2A7F1E63}</GUID>"
    u"<Role>taldReplicaRoleParent</Role><AccessType>taldReplicaAccessReadOnly</AccessType>"
    u"<MyGenerationNumber>2</MyGenerationNumber><SibGenerationNumber>1</SibGenerationNumber>"
    u"<SibMyGenerationNumber>0</SibMyGenerationNumber><ReplicaState>taldReplicaStateReadyToSend</ReplicaState>"
    u"<GPReplicaDescription xsi:type=\"GPReplicaDescription\"><ModelType>taldReplicaFullModel</ModelType>"
    u"<SingleGeneration>false</SingleGeneration><SpatialRelation>taldSpatialRelIntersects</SpatialRelation>"
    u"<GPReplicaDatasets xsi:type=\"ArrayOfGPReplicaDataset\"><GPReplicaDataset xsi:type=\"GPReplicaDataset\">"
    u"<DatasetName>water.gis.Hydrants</DatasetName><DatasetType>taldDTFeatureClass</DatasetType>"
    u"<RowsType>taldRowsTypeAll</RowsType><IsPrivate>false</IsPrivate><UseGeometry>true</UseGeometry>"
    u"<SelectionIDs xsi:type=\"ArrayOfInt\"><Int>4</Int><Int>9</Int></SelectionIDs><DatasetID>31</DatasetID>"
    u"<ParentOwner>gis</ParentOwner><ParentDBase>water</ParentDBase><LayerID>2</LayerID></GPReplicaDataset>"
    u"</GPReplicaDatasets><TransferRelatedObjects>true</TransferRelatedObjects>"
    u"<IgnoreWhereClauseForDeletes>false</IgnoreWhereClauseForDeletes>"
    u"<IgnoreEditsOutsideFilterForUpdates>false</IgnoreEditsOutsideFilterForUpdates>"
    u"<SyncDataOptions>0</SyncDataOptions><ArrayOfGeoTransformation xsi:type=\"ArrayOfGeoTransformation\">"
    u"<Name>ETRS_1989_To_WGS_1984</Name><FactoryCode>1149</FactoryCode></ArrayOfGeoTransformation>"
    u"</GPReplicaDescription><ReconcilePolicy>taldReplicaDetectConflicts</ReconcilePolicy>"
    u"<AttachmentsSyncDirection>taldAttachmentsSyncDirectionNone</AttachmentsSyncDirection></GPReplica>";

class FilledReplicaDocuments : public ReplicaFromGeodatabase, protected DocumentClient {
 protected:
  // The base fixture is complete by the time this runs, so Survey becomes a second replica beside
  // Crew and has to be asked for by name.
  FilledReplicaDocuments() { FillSurvey(gdb::AddReplica(town_.shared(), u"Survey")); }
  ComPtr<IGPReplicas> replicas_ = Create<IGPReplicas>(CLSID_GPReplicas);
};

TEST_F(FilledReplicaDocuments, SurviveXmlAndStreamsInAReplicaList) {
  ASSERT_EQ(replicas_->Add(Filled(u"Survey").get()), S_OK);
  // kRoot belongs in the start tag of the outermost element only. The replica's text does without
  // it, which is why kSurveyXml can be nested unchanged both here and in the workspace definition.
  const std::u16string expected = std::u16string(u"<ArrayOfGPReplica xsi:type=\"ArrayOfGPReplica\"") + kRoot + u">" +
                                  kSurveyXml + u"</ArrayOfGPReplica>";
  EXPECT_EQ(Xml(replicas_.get()), expected);
  const auto read = FromXml<IGPReplicas>(expected, u"ArrayOfGPReplica");
  ASSERT_TRUE(read);
  // Writing the object that was read must give the same text again, so a value that the reader
  // dropped or altered on the way would show up as a difference.
  EXPECT_EQ(Xml(read.get()), expected);

  const auto bytes = Saved(replicas_.get(), taldMorvelVersionCurrent);
  auto loaded = Create<IGPReplicas>(CLSID_GPReplicas);
  ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_EQ(Xml(loaded.get()), expected);
  // The loaded list is checked in both forms. The document shows that its values are right, and
  // saving it again shows that the stream is reproduced byte for byte.
  EXPECT_EQ(Saved(loaded.get(), taldMorvelVersionCurrent), bytes);
}

TEST_F(FilledReplicaDocuments, SurviveXmlInAWorkspaceDefinition) {
  auto definition = Create<IWorkspaceDefinition2>(CLSID_WorkspaceDefinition);
  ASSERT_EQ(definition->putref_Replica(Filled(u"Survey").get()), S_OK);
  // Apart from the replica the definition is left as created, so the elements before it are its
  // defaults: an empty version, no domains and no dataset definitions. The replica comes last.
  const std::u16string expected =
      std::u16string(u"<WorkspaceDefinition xsi:type=\"WorkspaceDefinition\"") + kRoot +
      u"><WorkspaceType>taldFileSystemWorkspace</WorkspaceType><Version/><Domains xsi:type=\"ArrayOfDomain\"/>"
      u"<DatasetDefinitions xsi:type=\"ArrayOfDataElement\"/>" +
      kSurveyXml + u"</WorkspaceDefinition>";
  EXPECT_EQ(Xml(definition.get()), expected);
  // Reading goes through the definition's own reader here, so the replica has to be recognised as
  // a nested element and not as a member of a list.
  const auto read = FromXml<IWorkspaceDefinition2>(expected, u"WorkspaceDefinition");
  ASSERT_TRUE(read);
  EXPECT_EQ(Xml(read.get()), expected);
}

}  // namespace
}  // namespace tald::test
