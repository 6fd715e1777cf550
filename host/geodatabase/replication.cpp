/*
 * Serves the replicas of an in-memory workspace model through COM interfaces. AddReplica puts a
 * model into the workspace and hooks the workspace object, so that a query for
 * GdbWorkspaceReplicas yields a tear-off that lists replicas or finds one by name. From there a
 * caller walks down through view objects: replica, then description or dataset names, then
 * selections. The views share one ReplicaModel and read it at call time, so a later change to the
 * model shows through views already handed out; selections are the exception, as they copy their
 * ids when made.
 */
#include "host/geodatabase/replication.h"

#include <atomic>
#include <utility>

#include "frame/accessors.h"
#include "host/geodatabase/model/builder.h"
#include "host/geodatabase/model/enumerations.h"
#include "host/geodatabase/model/view_support.h"
#include "kvcore/case_fold.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

namespace {

using Replica = std::shared_ptr<ReplicaModel>;

// Every value a replica's objects hand out, by its kind.
HRESULT Give(const Text& text, BSTR* out) { return Put(std::u16string_view(text), out); }
// A bool needs its own overload: the arithmetic template below would also take it and cast true to
// 1, while VARIANT_TRUE is -1. For a bool argument the compiler prefers this exact non-template
// match.
HRESULT Give(bool flag, VARIANT_BOOL* out) { return Put(Bool(flag), out); }
HRESULT Give(const Variant& value, VARIANT* out) { return value.CopyTo(out); }
template <class I>
HRESULT Give(const ComPtr<I>& object, I** out) {
  return HandOut(object, out);
}
// Takes numbers and enums, cast to whatever the out parameter points to. The cast checks no range,
// so the model's value has to fit the caller's type: a 64-bit count of 3 arrives as LONG 3, but
// one past the range of LONG would not survive.
template <class T, class U>
requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) HRESULT Give(T value, U* out) {
  return Put(static_cast<U>(value), out);
}

// A view of one replica: the workspace it belongs to, for the fault plan, and the replica's own values.
class ReplicaPart : public ModelView {
 public:
  // The object text names what the view stands for, the replica's name or a dataset's full name,
  // and goes to the ModelView base. The replica is held by shared pointer, so a view keeps its
  // model alive even after the workspace has dropped it.
  ReplicaPart(std::shared_ptr<Workspace> workspace, Replica replica, Text object)
      : ModelView(std::move(workspace), std::move(object)), replica_(std::move(replica)) {}

 protected:
  // Picks the Give overload from the static type of the model's value and of the out parameter, so
  // a new property needs no conversion code as long as one overload fits. The value is looked up
  // by the caller before Serve runs; calls whose lookup can fail for a bad argument use Serve or
  // Indexed directly and look it up inside the body.
  template <class V, class Out>
  HRESULT Answer(std::u16string_view call, const V& value, Out* out) {
    return Serve(call, [&] { return Give(value, out); });
  }
  // Hands out a mutable model, because the sync options are written through the views as well as
  // read.
  ReplicaModel& replica() { return *replica_; }

  Replica replica_;
};

// Builds a T and hands it out as interface I, which is deduced from the out parameter; with an
// IUnknown out parameter the caller has to query for the interface it wants. The out parameter is
// cleared before construction, so a failed allocation leaves null there, and Detach passes the
// single reference on to the caller.
template <class T, class I, class... Args>
HRESULT MakeView(I** out, Args&&... args) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  ComPtr<I> made = New<T, I>(std::forward<Args>(args)...);
  RETURN_IF_NULL(made, E_OUTOFMEMORY);
  *out = made.Detach();
  return S_OK;
}

// ---- Selections ------------------------------------------------------------------------------------------------

class OIDEnumerationView : public ReplicaPart, public GdbOIDEnumeration {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryOIDEnumeration";
  using Interfaces = Answers<GdbOIDEnumeration>;
  // The ids arrive by value and are moved in, so the enumeration owns its list and its position;
  // neither another enumeration nor a change to the model's selection disturbs it.
  OIDEnumerationView(std::shared_ptr<Workspace> workspace, Replica replica, Text object, std::vector<int64_t> ids)
      : ReplicaPart(std::move(workspace), std::move(replica), std::move(object)), ids_(std::move(ids)) {}

  HRESULT STDMETHODCALLTYPE Next(LONGLONG* oid) override {
    return Serve(u"GdbOIDEnumeration.Next", [&] {
      RETURN_IF_NULL(oid, E_POINTER);
      // At the end the caller's variable stays untouched and the position does not move, so
      // further calls keep giving S_FALSE until Reset. With ids 4 and 9, three calls give 4, 9 and
      // then S_FALSE.
      if (next_ >= ids_.size()) return S_FALSE;
      *oid = ids_[next_++];
      return S_OK;
    });
  }
  // Does not pass through Serve as Next does, and has nothing that can fail.
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

 private:
  std::vector<int64_t> ids_;
  size_t next_ = 0;
};

// A selection as a set: it knows its count and gives its ids through a separate enumeration. The
// ids are a copy taken when the set was made, so count and ids stay consistent with each other
// whatever happens to the model.
class SelectionSetView : public ReplicaPart, public GdbSelectionSet {
 public:
  static constexpr const char16_t* kClassName = u"InMemorySelectionSet";
  using Interfaces = Answers<GdbSelectionSet>;
  SelectionSetView(std::shared_ptr<Workspace> workspace, Replica replica, Text object, std::vector<int64_t> ids)
      : ReplicaPart(std::move(workspace), std::move(replica), std::move(object)), ids_(std::move(ids)) {}

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override {
    return Answer(u"GdbSelectionSet.get_Count", ids_.size(), count);
  }
  // Every call makes a new enumeration with its own copy of the ids, positioned at the start, so
  // two callers can walk the same set independently.
  HRESULT STDMETHODCALLTYPE get_IDs(GdbOIDEnumeration** ids) override {
    return Serve(u"GdbSelectionSet.get_IDs",
                 [&] { return MakeView<OIDEnumerationView>(ids, workspace_, replica_, object_, ids_); });
  }

 private:
  std::vector<int64_t> ids_;
};

// ---- Dataset names ---------------------------------------------------------------------------------------------

class DatasetNameView : public ReplicaPart, public GdbReplicaDatasetName, public GdbReplicaDatasetAttachments {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryReplicaDatasetName";
  using Interfaces = Answers<GdbReplicaDatasetName, GdbReplicaDatasetAttachments>;
  // The replica comes by reference and is copied, not moved, into the base: the same argument list
  // also reads the dataset's name through it, and the order in which arguments are evaluated is
  // not fixed. The at() call throws if the index lies past the end.
  DatasetNameView(std::shared_ptr<Workspace> workspace, const Replica& replica, size_t index)
      : ReplicaPart(std::move(workspace), replica, replica->datasets.at(index).full_name), index_(index) {}

  HRESULT STDMETHODCALLTYPE get_FullName(BSTR* name) override {
    return Answer(u"GdbReplicaDatasetName.get_FullName", dataset().full_name, name);
  }
  HRESULT STDMETHODCALLTYPE get_Owner(BSTR* owner) override {
    return Answer(u"GdbReplicaDatasetName.get_Owner", dataset().owner, owner);
  }
  HRESULT STDMETHODCALLTYPE get_Database(BSTR* database) override {
    return Answer(u"GdbReplicaDatasetName.get_Database", dataset().database, database);
  }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    return Answer(u"GdbReplicaDatasetName.get_Type", dataset().type, type);
  }
  HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* id) override {
    return Answer(u"GdbReplicaDatasetName.get_DatasetID", dataset().id, id);
  }
  HRESULT STDMETHODCALLTYPE get_TargetName(BSTR* name) override {
    return Answer(u"GdbReplicaDatasetName.get_TargetName", dataset().target_name, name);
  }
  HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* has_attachments) override {
    return Answer(u"GdbReplicaDatasetAttachments.get_HasAttachments", dataset().has_attachments, has_attachments);
  }
  HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* is_attachment) override {
    return Answer(u"GdbReplicaDatasetAttachments.get_IsAttachment", dataset().is_attachment, is_attachment);
  }

 private:
  // Looks the dataset up again at each call by its position, so the name reflects the model's
  // current values. In turn, the model's dataset list must not be shortened or reordered while a
  // name object is in use, or the name would speak for another dataset or run past the end.
  const ReplicaDatasetModel& dataset() { return replica().datasets.at(index_); }
  size_t index_;
};

// ---- The description -------------------------------------------------------------------------------------------

// The part of a dataset's full name that its owner and database leave: the last one.
std::u16string_view TablePart(std::u16string_view full_name) {
  // In "db.owner.Roads" the last dot is at position 8, so the result starts at 9 and is "Roads"; a
  // name without a dot is returned whole. The result points into the argument's characters and
  // must not outlive them.
  const size_t dot = full_name.rfind(u'.');
  return dot == std::u16string_view::npos ? full_name : full_name.substr(dot + 1);
}

// One object answers for the filter, the layers and the sync options of a replica. Its per-dataset
// calls share one numbering, the position in the replica's dataset list: FindDataset gives that
// index, and calls such as get_DefQuery or get_Selection take it.
class DescriptionView : public ReplicaPart,
                        public GdbReplicaDescription,
                        public GdbReplicaDescriptionDetail,
                        public GdbReplicaFilter,
                        public GdbReplicaSpatialFilter,
                        public GdbReplicaLayers,
                        public ISyncDataOptionsImpl {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryReplicaDescription";
  using Interfaces = Answers<GdbReplicaDescription, GdbReplicaDescriptionDetail, GdbReplicaFilter,
                             GdbReplicaSpatialFilter, GdbReplicaLayers, ISyncDataOptionsImpl>;
  using ReplicaPart::ReplicaPart;

  HRESULT STDMETHODCALLTYPE get_ModelType(LONG* model_type) override {
    return Answer(u"GdbReplicaDescription.get_ModelType", replica().model_type, model_type);
  }
  // Opens a workspace object over the same model this view belongs to, so the caller gets the
  // workspace the replica lives in.
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) override {
    return Serve(u"GdbReplicaDescription.get_Workspace", [&] {
      RETURN_IF_NULL(workspace, E_POINTER);
      ComPtr<IUnknown> opened = OpenWorkspace(workspace_);
      RETURN_IF_NULL(opened, E_OUTOFMEMORY);
      *workspace = opened.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_IsPrivate(LONG index, VARIANT_BOOL* is_private) override {
    return Indexed(u"GdbReplicaDescription.get_IsPrivate", index,
                   [&](const ReplicaDatasetModel& d) { return Give(d.is_private, is_private); });
  }

  HRESULT STDMETHODCALLTYPE get_IgnoreWhereClauseForDeletes(VARIANT_BOOL* ignore) override {
    return Answer(u"GdbReplicaDescriptionDetail.get_IgnoreWhereClauseForDeletes",
                  replica().ignore_where_clause_for_deletes, ignore);
  }
  HRESULT STDMETHODCALLTYPE get_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL* ignore) override {
    return Answer(u"GdbReplicaDescriptionDetail.get_IgnoreEditsOutsideFilterForUpdates",
                  replica().ignore_edits_outside_filter, ignore);
  }
  HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** transformations) override {
    return Answer(u"GdbReplicaDescriptionDetail.get_GeoTransformations", replica().geo_transformations,
                  transformations);
  }
  HRESULT STDMETHODCALLTYPE get_TargetType(LONG* target_type) override {
    return Answer(u"GdbReplicaDescriptionDetail.get_TargetType", replica().target_type, target_type);
  }
  HRESULT STDMETHODCALLTYPE get_ExistingReplicaDatasets(IGPReplicaDatasets** datasets) override {
    return Answer(u"GdbReplicaDescriptionDetail.get_ExistingReplicaDatasets", replica().existing_datasets, datasets);
  }

  HRESULT STDMETHODCALLTYPE get_TransferRelatedObjects(VARIANT_BOOL* transfer) override {
    return Answer(u"GdbReplicaFilter.get_TransferRelatedObjects", replica().transfer_related_objects, transfer);
  }
  // A dataset that is missing is an answer, not an error: the index becomes -1 and the call still
  // returns S_OK, so callers have to test the index and not the result code.
  HRESULT STDMETHODCALLTYPE FindDataset(BSTR table, BSTR database, BSTR owner, taldDatasetType type,
                                        LONG* index) override {
    return Serve(u"GdbReplicaFilter.FindDataset", [&] {
      RETURN_IF_NULL(index, E_POINTER);
      // Find returns a pointer into the dataset vector, and its distance from the first element is
      // the index: the third dataset gives 2. Datasets outside the description answer -1 but still
      // occupy their position, so the valid indexes can have gaps.
      const ReplicaDatasetModel* found = Find(table, database, owner, type);
      *index = found && found->in_description ? static_cast<LONG>(found - replica().datasets.data()) : -1;
      return S_OK;
    });
  }
  // Considers relationship classes alone and, unlike FindDataset, does not ask whether the dataset
  // belongs to the description.
  HRESULT STDMETHODCALLTYPE get_RelExtractDirection(BSTR table, BSTR database, BSTR owner, LONG* direction) override {
    return Serve(u"GdbReplicaFilter.get_RelExtractDirection", [&] {
      RETURN_IF_NULL(direction, E_POINTER);
      const ReplicaDatasetModel* found = Find(table, database, owner, taldDTRelationshipClass);
      // An unknown class and a class with no recorded direction look the same to the caller:
      // S_FALSE, with the direction left unwritten.
      if (!found || !found->rel_extract_direction) return S_FALSE;
      *direction = *found->rel_extract_direction;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** geometry) override {
    return Answer(u"GdbReplicaSpatialFilter.get_QueryGeometry", replica().query_geometry, geometry);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialRelation(LONG* relation) override {
    return Answer(u"GdbReplicaSpatialFilter.get_SpatialRelation", replica().spatial_relation, relation);
  }
  HRESULT STDMETHODCALLTYPE get_RowsType(LONG index, LONG* rows_type) override {
    return Indexed(u"GdbReplicaSpatialFilter.get_RowsType", index,
                   [&](const ReplicaDatasetModel& d) { return Give(d.rows_type, rows_type); });
  }
  HRESULT STDMETHODCALLTYPE get_UseGeometry(LONG index, VARIANT_BOOL* use_geometry) override {
    return Indexed(u"GdbReplicaSpatialFilter.get_UseGeometry", index,
                   [&](const ReplicaDatasetModel& d) { return Give(d.use_geometry, use_geometry); });
  }
  HRESULT STDMETHODCALLTYPE get_DefQuery(LONG index, BSTR* query) override {
    return Indexed(u"GdbReplicaSpatialFilter.get_DefQuery", index, [&](const ReplicaDatasetModel& d) {
      // The text is handed out before the result is chosen, so an empty query still writes the out
      // parameter and S_FALSE merely marks that there is no clause. A failure to hand it out takes
      // precedence over both.
      RETURN_IF_FAILED(Give(d.def_query, query));
      return d.def_query.empty() ? S_FALSE : S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_Selection(LONG index, IUnknown** selection) override {
    return Indexed(u"GdbReplicaSpatialFilter.get_Selection", index, [&](const ReplicaDatasetModel& d) -> HRESULT {
      RETURN_IF_NULL(selection, E_POINTER);
      *selection = nullptr;
      // No selection means success with a null object. That differs from a selection that is
      // present but holds no ids, which yields an object with nothing in it.
      if (!d.selection) return S_OK;
      // The model decides which of two unrelated interfaces the object answers, a selection set or
      // a bare enumeration of ids. The caller sees only IUnknown and has to query to learn which
      // one it got.
      if (d.selection_as_set)
        return MakeView<SelectionSetView>(selection, workspace_, replica_, d.full_name, *d.selection);
      return MakeView<OIDEnumerationView>(selection, workspace_, replica_, d.full_name, *d.selection);
    });
  }
  HRESULT STDMETHODCALLTYPE get_LayerID(LONG index, LONG* layer_id) override {
    return Indexed(u"GdbReplicaLayers.get_LayerID", index,
                   [&](const ReplicaDatasetModel& d) { return Give(d.layer_id, layer_id); });
  }

  // Writes to the shared model, so the value set here is also what the replica object's own
  // get_SyncDataOptions returns, and the other way round.
  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG options) override {
    return Serve(u"ISyncDataOptionsImpl.put_SyncDataOptions", [&] {
      replica().sync_data_options = options;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* options) override {
    return Answer(u"ISyncDataOptionsImpl.get_SyncDataOptions", replica().sync_data_options, options);
  }

 private:
  // Guards the calls that take a dataset index. The index is tested before the body runs, so a bad
  // index is reported even if the out pointer is null as well, and the body can rely on a valid
  // dataset.
  template <class Body>
  HRESULT Indexed(std::u16string_view call, LONG index, Body&& body) {
    return Serve(call, [&]() -> HRESULT {
      // The sign is tested first, on the signed value, before the cast to an unsigned size. With
      // three datasets 0 to 2 pass, while 3 and -1 give E_INVALIDARG; passing on the -1 of a
      // failed FindDataset therefore ends here.
      if (index < 0 || static_cast<size_t>(index) >= replica().datasets.size()) return E_INVALIDARG;
      return body(replica().datasets[index]);
    });
  }
  // The dataset of that name and kind, its parts compared without regard to case.
  const ReplicaDatasetModel* Find(BSTR table, BSTR database, BSTR owner, taldDatasetType type) {
    // The table argument is compared with the last part of the full name, so it must be the bare
    // table name: "owner.Roads" matches nothing, since that last part never contains a dot.
    // Database and owner are compared with the model's separate fields, not with the prefix of the
    // full name. If several datasets match, the first in the list wins.
    for (const ReplicaDatasetModel& d : replica().datasets) {
      if (d.type == type && CompareNoCase(TablePart(d.full_name), View(table)) == 0 &&
          CompareNoCase(d.database, View(database)) == 0 && CompareNoCase(d.owner, View(owner)) == 0)
        return &d;
    }
    return nullptr;
  }
};

// ---- The replica -----------------------------------------------------------------------------------------------

class ReplicaView : public ReplicaPart,
                    public GdbReplica,
                    public GdbReplica2,
                    public GdbReplicaArchiving,
                    public ISyncDataOptionsImpl {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryReplica";
  using Interfaces = Answers<GdbReplica, GdbReplica2, GdbReplicaArchiving, ISyncDataOptionsImpl>;
  // The replica's name is copied as the view's object text when the view is made. A later rename
  // shows in get_Name, which reads the model, but not in that text. As with dataset names, the
  // replica is copied because the same argument list reads through it.
  ReplicaView(std::shared_ptr<Workspace> workspace, const Replica& replica)
      : ReplicaPart(std::move(workspace), replica, replica->name) {}

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
    return Answer(u"GdbReplica.get_Name", replica().name, name);
  }
  HRESULT STDMETHODCALLTYPE get_ID(LONG* id) override { return Answer(u"GdbReplica.get_ID", replica().id, id); }
  HRESULT STDMETHODCALLTYPE get_GUID(BSTR* guid) override {
    return Answer(u"GdbReplica.get_GUID", replica().guid, guid);
  }
  HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) override {
    return Answer(u"GdbReplica.get_Kind", replica().kind, kind);
  }
  HRESULT STDMETHODCALLTYPE get_AccessType(LONG* access_type) override {
    return Answer(u"GdbReplica.get_AccessType", replica().access_type, access_type);
  }
  HRESULT STDMETHODCALLTYPE get_CreationDate(DATE* date) override {
    return Answer(u"GdbReplica.get_CreationDate", replica().creation_date, date);
  }
  HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) override {
    return Answer(u"GdbReplica.get_Version", replica().version, version);
  }
  HRESULT STDMETHODCALLTYPE get_MyGenerationNumber(LONG* number) override {
    return Answer(u"GdbReplica.get_MyGenerationNumber", replica().my_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_SibGenerationNumber(LONG* number) override {
    return Answer(u"GdbReplica.get_SibGenerationNumber", replica().sib_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_SibMyGenerationNumber(LONG* number) override {
    return Answer(u"GdbReplica.get_SibMyGenerationNumber", replica().sib_my_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_State(LONG* state) override {
    return Answer(u"GdbReplica.get_State", replica().state, state);
  }
  HRESULT STDMETHODCALLTYPE get_ReconcilePolicy(LONG* policy) override {
    return Answer(u"GdbReplica.get_ReconcilePolicy", replica().reconcile_policy, policy);
  }
  HRESULT STDMETHODCALLTYPE get_HasConflicts(VARIANT_BOOL* has_conflicts) override {
    return Answer(u"GdbReplica.get_HasConflicts", replica().has_conflicts, has_conflicts);
  }
  HRESULT STDMETHODCALLTYPE get_SibConnectionString(BSTR* connection) override {
    return Answer(u"GdbReplica.get_SibConnectionString", replica().sib_connection, connection);
  }
  HRESULT STDMETHODCALLTYPE get_Description(IUnknown** description) override {
    return Serve(u"GdbReplica.get_Description", [&]() -> HRESULT {
      RETURN_IF_NULL(description, E_POINTER);
      *description = nullptr;
      // A replica without a description answers success and null, so callers must test the pointer
      // before using it.
      if (!replica().has_description) return S_OK;
      return MakeView<DescriptionView>(description, workspace_, replica_, object_);
    });
  }

  // The three times sit in one array in a fixed order: 0 for MyTime, 1 for SibTime, 2 for
  // SibMyTime. Whoever fills the model has to keep to it.
  HRESULT STDMETHODCALLTYPE get_MyTime(VARIANT* time) override {
    return Answer(u"GdbReplica2.get_MyTime", replica().times[0], time);
  }
  HRESULT STDMETHODCALLTYPE get_SibTime(VARIANT* time) override {
    return Answer(u"GdbReplica2.get_SibTime", replica().times[1], time);
  }
  HRESULT STDMETHODCALLTYPE get_SibMyTime(VARIANT* time) override {
    return Answer(u"GdbReplica2.get_SibMyTime", replica().times[2], time);
  }
  HRESULT STDMETHODCALLTYPE get_InTransportFile(VARIANT_BOOL* in_transport) override {
    return Answer(u"GdbReplica2.get_InTransportFile", replica().in_transport_file, in_transport);
  }
  HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* resolve) override {
    return Answer(u"GdbReplica2.get_ResolveDatasetNameConflicts", replica().resolve_name_conflicts, resolve);
  }
  HRESULT STDMETHODCALLTYPE get_CreationDateUTC(VARIANT* date) override {
    return Answer(u"GdbReplica2.get_CreationDateUTC", replica().creation_date_utc, date);
  }
  HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* date) override {
    return Answer(u"GdbReplica2.get_LastSyncDate", replica().last_sync_date, date);
  }
  HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* name) override {
    return Answer(u"GdbReplica2.get_ServiceName", replica().service_name, name);
  }
  HRESULT STDMETHODCALLTYPE get_OwnerName(BSTR* name) override {
    return Answer(u"GdbReplica2.get_OwnerName", replica().owner_name, name);
  }
  HRESULT STDMETHODCALLTYPE get_ReturnAttachments(VARIANT_BOOL* attachments) override {
    return Answer(u"GdbReplica2.get_ReturnAttachments", replica().return_attachments, attachments);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) override {
    return Answer(u"GdbReplica2.get_SpatialReference", replica().spatial_reference, spatial_reference);
  }
  HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(LONG* direction) override {
    return Answer(u"GdbReplica2.get_AttachmentsSyncDirection", replica().attachments_sync_direction, direction);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* generation) override {
    return Answer(u"GdbReplica2.get_ReplicaServerSibGen", replica().server_sib_generation, generation);
  }
  HRESULT STDMETHODCALLTYPE get_Direction(LONG* direction) override {
    return Answer(u"GdbReplica2.get_Direction", replica().direction, direction);
  }
  HRESULT STDMETHODCALLTYPE get_DatasetNames(GdbEnumObject** names) override {
    return Serve(u"GdbReplica2.get_DatasetNames", [&]() -> HRESULT {
      RETURN_IF_NULL(names, E_POINTER);
      *names = nullptr;
      // Null with S_OK says that the replica gives no dataset names; a replica that gives names
      // but has no datasets goes on and builds an enumeration from an empty list.
      if (!replica().has_dataset_names) return S_OK;
      std::vector<ComPtr<IUnknown>> items;
      // Names are made for the whole dataset list, including datasets that are not in the
      // description, and each stores its position there. If one cannot be made, returning releases
      // those already collected.
      for (size_t i = 0; i < replica().datasets.size(); ++i) {
        items.push_back(New<DatasetNameView, IUnknown>(workspace_, replica_, i));
        RETURN_IF_NULL(items.back(), E_OUTOFMEMORY);
      }
      return MakeEnumeration(workspace_, object_, std::move(items), names);
    });
  }
  // The replica keeps its archiving settings itself.
  HRESULT STDMETHODCALLTYPE get_Archiving(IUnknown** archiving) override {
    return Serve(u"GdbReplica2.get_Archiving", [&] {
      RETURN_IF_NULL(archiving, E_POINTER);
      // Several bases bring their own QueryInterface, so the cast picks one to make the call
      // unambiguous. The query takes the reference that the caller will own.
      return static_cast<GdbReplica*>(this)->QueryInterface(iid_of<GdbReplicaArchiving>,
                                                            reinterpret_cast<void**>(archiving));
    });
  }

  HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* use_archiving) override {
    return Answer(u"GdbReplicaArchiving.get_UseArchiving", replica().use_archiving, use_archiving);
  }

  // Sets the same model field as the description's put_SyncDataOptions; the last write through
  // either object counts.
  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG options) override {
    return Serve(u"ISyncDataOptionsImpl.put_SyncDataOptions", [&] {
      replica().sync_data_options = options;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* options) override {
    return Answer(u"ISyncDataOptionsImpl.get_SyncDataOptions", replica().sync_data_options, options);
  }
};

// ---- The workspace's replicas ----------------------------------------------------------------------------------

// What the workspace object answers for its replicas: a tear-off that speaks for the workspace in everything else.
class WorkspaceReplicas final : public GdbWorkspaceReplicas {
 public:
  // Holds the outer object by a counted reference, so the workspace object lives at least as long
  // as the tear-off that forwards queries to it.
  WorkspaceReplicas(IUnknown* outer, std::shared_ptr<Workspace> workspace)
      : outer_(outer), workspace_(std::move(workspace)) {}
  WorkspaceReplicas(const WorkspaceReplicas&) = delete;
  WorkspaceReplicas& operator=(const WorkspaceReplicas&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    // Everything but its own interface is asked of the outer object, IUnknown included. That keeps
    // COM identity: a caller comparing IUnknown pointers sees the tear-off and the workspace as
    // one object.
    if (!IsEqualGUID(riid, iid_of<GdbWorkspaceReplicas>)) return outer_->QueryInterface(riid, out);
    // Counts on the tear-off itself, not on the outer object, because the pointer handed out is
    // the tear-off's and will be released through it.
    AddRef();
    *out = static_cast<GdbWorkspaceReplicas*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The decremented value is kept in a local, since after the delete no member may be read;
    // reading the counter a second time could also see another thread's change. The delete
    // releases the outer object too.
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_Replicas(GdbEnumObject** replicas) override {
    // The fault plan is asked first, under the call's name and the workspace's path, and a failure
    // it returns ends the call before any view is built.
    RETURN_IF_FAILED(workspace_->faults.Enter(u"GdbWorkspaceReplicas.get_Replicas", workspace_->path));
    return Barrier([&] {
      std::vector<ComPtr<IUnknown>> items;
      // Fresh view objects are made at each call, so two enumerations hold different objects over
      // the same replica models.
      for (const Replica& replica : workspace_->replicas) {
        items.push_back(OpenReplica(workspace_, replica));
        RETURN_IF_NULL(items.back(), E_OUTOFMEMORY);
      }
      return MakeEnumeration(workspace_, workspace_->path, std::move(items), replicas);
    });
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaByName(BSTR name, IUnknown** replica) override {
    // The out parameter is checked and cleared before the fault plan is asked, so a planned
    // failure also leaves null behind.
    RETURN_IF_NULL(replica, E_POINTER);
    *replica = nullptr;
    RETURN_IF_FAILED(workspace_->faults.Enter(u"GdbWorkspaceReplicas.get_ReplicaByName", workspace_->path));
    return Barrier([&] {
      for (const Replica& candidate : workspace_->replicas) {
        // Names are compared without regard to case, in the order the replicas were added.
        // AddReplica does not refuse a duplicate name, so for two that differ only in case the
        // earlier one is found.
        if (CompareNoCase(candidate->name, View(name)) != 0) continue;
        ComPtr<IUnknown> opened = OpenReplica(workspace_, candidate);
        RETURN_IF_NULL(opened, E_OUTOFMEMORY);
        *replica = opened.Detach();
        return S_OK;
      }
      // No match is not an error: S_FALSE, with the out parameter still null from the start of the
      // call.
      return S_FALSE;
    });
  }

 private:
  ComPtr<IUnknown> outer_;
  std::shared_ptr<Workspace> workspace_;
  // Starts at one, the reference owned by whoever receives the new object; the hook therefore
  // hands it out without another AddRef.
  std::atomic<ULONG> refs_{1};
};

}  // namespace

// The caller fills in the rest of the model through the returned reference. The list stores shared
// pointers, so adding more replicas does not move the model and earlier references stay good as
// long as the workspace or a view holds it.
ReplicaModel& AddReplica(const std::shared_ptr<Workspace>& workspace, Text name) {
  auto replica = std::make_shared<ReplicaModel>();
  replica->name = std::move(name);
  workspace->replicas.push_back(replica);
  // The hook is set once, with the first replica, and a hook already present is kept. Later
  // replicas need no new hook, because the tear-off reads the workspace's list at call time.
  if (!workspace->interface_hook) {
    // The model holds the hook, so the hook must not hold the model.
    workspace->interface_hook = [weak = std::weak_ptr<Workspace>(workspace)](IUnknown* outer, REFIID riid,
                                                                             void** out) -> HRESULT {
      // The lock keeps the model alive during the call, and the tear-off then holds it strongly.
      // If the model is gone or another interface is asked for, S_FALSE comes back with the out
      // parameter untouched.
      const std::shared_ptr<Workspace> held = weak.lock();
      if (!held || !IsEqualGUID(riid, iid_of<GdbWorkspaceReplicas>)) return S_FALSE;
      // Allocating the tear-off can throw, so it happens inside Barrier.
      return Barrier([&] {
        *out = static_cast<GdbWorkspaceReplicas*>(new WorkspaceReplicas(outer, held));
        return S_OK;
      });
    };
  }
  return *replica;
}

// Makes a new view at each call. Null comes back for a missing workspace or replica and also when
// the view cannot be made; the tear-off's methods report it as E_OUTOFMEMORY.
ComPtr<IUnknown> OpenReplica(const std::shared_ptr<Workspace>& workspace,
                             const std::shared_ptr<ReplicaModel>& replica) {
  if (!workspace || !replica) return nullptr;
  return New<ReplicaView, IUnknown>(workspace, replica);
}

}  // namespace tald::gdb
