#include "host/geodatabase/replication.h"

#include <atomic>
#include <limits>
#include <tuple>
#include <utility>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

HRESULT ReplicaModel::FailureOf(const char* call) const {
  const auto found = failing.find(call);
  return found == failing.end() ? S_OK : found->second;
}

bool ReplicaModel::Withholds(REFIID iid) const {
  for (const IID& withheld_iid : withheld)
    if (IsEqualGUID(withheld_iid, iid)) return true;
  return false;
}

namespace {

using Model = std::shared_ptr<ReplicaModel>;

// The COM plumbing of the replica's objects: each answers its interfaces unless the model withholds them.
template <class... I>
class ModelObject : public I... {
 public:
  explicit ModelObject(Model model) : model_(std::move(model)) {}
  ModelObject(const ModelObject&) = delete;
  ModelObject& operator=(const ModelObject&) = delete;
  virtual ~ModelObject() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualGUID(riid, iid_of<IUnknown>)) {
      *out = static_cast<IUnknown*>(static_cast<First*>(this));
    } else if (!model_->Withholds(riid)) {
      ((!*out && IsEqualGUID(riid, iid_of<I>) ? (*out = static_cast<I*>(this), true) : false), ...);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  // The model's failure for the call, else what `body` answers.
  template <class Body>
  HRESULT Answer(const char* call, Body&& body) {
    if (const HRESULT hr = model_->FailureOf(call); FAILED(hr)) return hr;
    return Barrier(std::forward<Body>(body));
  }
  ReplicaModel& model() { return *model_; }
  const Model& shared_model() const { return model_; }

 private:
  using First = std::tuple_element_t<0, std::tuple<I...>>;
  Model model_;
  std::atomic<ULONG> refs_{1};
};

template <class T, class I, class... Args>
HRESULT HandOutNew(I** out, Args&&... args) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  T* object = new T(std::forward<Args>(args)...);
  const HRESULT hr = object->QueryInterface(iid_of<I>, reinterpret_cast<void**>(out));
  object->Release();
  return hr;
}

HRESULT HandOutText(std::u16string_view text, BSTR* out) { return HandOut(BString(text), out); }
HRESULT HandOutFlag(bool flag, VARIANT_BOOL* out) { return HandOut(flag ? VARIANT_TRUE : VARIANT_FALSE, out); }

// ---- Object identifiers ----------------------------------------------------------------------------------------

class OIDEnumeration : public ModelObject<GdbOIDEnumeration> {
 public:
  OIDEnumeration(Model model, std::vector<int64_t> ids) : ModelObject(std::move(model)), ids_(std::move(ids)) {}
  HRESULT STDMETHODCALLTYPE Next(LONGLONG* oid) override {
    RETURN_IF_NULL(oid, E_POINTER);
    return Answer("GdbOIDEnumeration.Next", [&] {
      if (next_ >= ids_.size()) return S_FALSE;
      *oid = ids_[next_++];
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

 private:
  std::vector<int64_t> ids_;
  size_t next_ = 0;
};

class SelectionSet : public ModelObject<GdbSelectionSet> {
 public:
  SelectionSet(Model model, std::vector<int64_t> ids) : ModelObject(std::move(model)), ids_(std::move(ids)) {}
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return HandOut(static_cast<LONG>(ids_.size()), count); }
  HRESULT STDMETHODCALLTYPE get_IDs(GdbOIDEnumeration** ids) override {
    return Answer("GdbSelectionSet.get_IDs",
                  [&] { return HandOutNew<OIDEnumeration, GdbOIDEnumeration>(ids, shared_model(), ids_); });
  }

 private:
  std::vector<int64_t> ids_;
};

// ---- Dataset names ---------------------------------------------------------------------------------------------

class DatasetName : public ModelObject<GdbReplicaDatasetName, GdbReplicaDatasetAttachments> {
 public:
  DatasetName(Model model, size_t index) : ModelObject(std::move(model)), index_(index) {}

  HRESULT STDMETHODCALLTYPE get_FullName(BSTR* name) override {
    return Answer("GdbReplicaDatasetName.get_FullName", [&] { return HandOutText(dataset().full_name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_Owner(BSTR* owner) override {
    return Answer("GdbReplicaDatasetName.get_Owner", [&] { return HandOutText(dataset().owner, owner); });
  }
  HRESULT STDMETHODCALLTYPE get_Database(BSTR* database) override {
    return Answer("GdbReplicaDatasetName.get_Database", [&] { return HandOutText(dataset().database, database); });
  }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    return Answer("GdbReplicaDatasetName.get_Type", [&] { return HandOut(dataset().type, type); });
  }
  HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* id) override {
    return Answer("GdbReplicaDatasetName.get_DatasetID", [&] { return HandOut(dataset().id, id); });
  }
  HRESULT STDMETHODCALLTYPE get_TargetName(BSTR* name) override {
    return Answer("GdbReplicaDatasetName.get_TargetName", [&] { return HandOutText(dataset().target_name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* has_attachments) override {
    return HandOutFlag(dataset().has_attachments, has_attachments);
  }
  HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* is_attachment) override {
    return HandOutFlag(dataset().is_attachment, is_attachment);
  }

 private:
  const ReplicaDatasetModel& dataset() { return model().datasets.at(index_); }
  size_t index_;
};

class DatasetNames : public ModelObject<GdbEnumObject> {
 public:
  using ModelObject::ModelObject;
  HRESULT STDMETHODCALLTYPE Next(IUnknown** item) override {
    RETURN_IF_NULL(item, E_POINTER);
    *item = nullptr;
    return Answer("GdbEnumObject.Next", [&] {
      if (next_ >= model().datasets.size()) return S_FALSE;
      return HandOutNew<DatasetName, IUnknown>(item, shared_model(), next_++);
    });
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

 private:
  size_t next_ = 0;
};

// ---- The description -------------------------------------------------------------------------------------------

// The last part of a dataset's full name, the part its owner and database do not give.
std::u16string_view TablePart(std::u16string_view full_name) {
  const size_t dot = full_name.rfind(u'.');
  return dot == std::u16string_view::npos ? full_name : full_name.substr(dot + 1);
}

class Description : public ModelObject<GdbReplicaDescription, GdbReplicaDescriptionDetail, GdbReplicaFilter,
                                       GdbReplicaSpatialFilter, GdbReplicaLayers, ISyncDataOptionsImpl> {
 public:
  using ModelObject::ModelObject;

  HRESULT STDMETHODCALLTYPE get_ModelType(LONG* model_type) override {
    return Answer("GdbReplicaDescription.get_ModelType", [&] { return HandOut(model().model_type, model_type); });
  }
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) override {
    return Answer("GdbReplicaDescription.get_Workspace", [&] { return HandOut(model().workspace, workspace); });
  }
  HRESULT STDMETHODCALLTYPE get_IsPrivate(LONG index, VARIANT_BOOL* is_private) override {
    return Indexed(index, [&](const ReplicaDatasetModel& d) { return HandOutFlag(d.is_private, is_private); });
  }

  HRESULT STDMETHODCALLTYPE get_IgnoreWhereClauseForDeletes(VARIANT_BOOL* ignore) override {
    return HandOutFlag(model().ignore_where_clause_for_deletes, ignore);
  }
  HRESULT STDMETHODCALLTYPE get_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL* ignore) override {
    return HandOutFlag(model().ignore_edits_outside_filter, ignore);
  }
  HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** transformations) override {
    return Answer("GdbReplicaDescriptionDetail.get_GeoTransformations",
                  [&] { return HandOut(model().geo_transformations, transformations); });
  }
  HRESULT STDMETHODCALLTYPE get_TargetType(LONG* target_type) override {
    return HandOut(model().target_type, target_type);
  }
  HRESULT STDMETHODCALLTYPE get_ExistingReplicaDatasets(IGPReplicaDatasets** datasets) override {
    return Answer("GdbReplicaDescriptionDetail.get_ExistingReplicaDatasets",
                  [&] { return HandOut(model().existing_datasets, datasets); });
  }

  HRESULT STDMETHODCALLTYPE get_TransferRelatedObjects(VARIANT_BOOL* transfer) override {
    return HandOutFlag(model().transfer_related_objects, transfer);
  }
  HRESULT STDMETHODCALLTYPE FindDataset(BSTR table, BSTR database, BSTR owner, taldDatasetType type,
                                        LONG* index) override {
    RETURN_IF_NULL(index, E_POINTER);
    return Answer("GdbReplicaFilter.FindDataset", [&] {
      const auto found = Find(table, database, owner, type);
      *index = found && found->in_description ? static_cast<LONG>(found - model().datasets.data()) : -1;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_RelExtractDirection(BSTR table, BSTR database, BSTR owner, LONG* direction) override {
    RETURN_IF_NULL(direction, E_POINTER);
    return Answer("GdbReplicaFilter.get_RelExtractDirection", [&] {
      const auto found = Find(table, database, owner, taldDTRelationshipClass);
      if (!found || !found->rel_extract_direction) return S_FALSE;
      *direction = *found->rel_extract_direction;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** geometry) override {
    return HandOut(model().query_geometry, geometry);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialRelation(LONG* relation) override {
    return HandOut(model().spatial_relation, relation);
  }
  HRESULT STDMETHODCALLTYPE get_RowsType(LONG index, LONG* rows_type) override {
    return Indexed(index, [&](const ReplicaDatasetModel& d) { return HandOut(d.rows_type, rows_type); });
  }
  HRESULT STDMETHODCALLTYPE get_UseGeometry(LONG index, VARIANT_BOOL* use_geometry) override {
    return Indexed(index, [&](const ReplicaDatasetModel& d) { return HandOutFlag(d.use_geometry, use_geometry); });
  }
  HRESULT STDMETHODCALLTYPE get_DefQuery(LONG index, BSTR* query) override {
    return Indexed(index, [&](const ReplicaDatasetModel& d) {
      RETURN_IF_FAILED(HandOutText(d.def_query, query));
      return d.def_query.empty() ? S_FALSE : S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_Selection(LONG index, IUnknown** selection) override {
    RETURN_IF_NULL(selection, E_POINTER);
    *selection = nullptr;
    return Indexed(index, [&](const ReplicaDatasetModel& d) -> HRESULT {
      if (!d.selection) return S_OK;
      if (d.selection_as_set) return HandOutNew<SelectionSet, IUnknown>(selection, shared_model(), *d.selection);
      return HandOutNew<OIDEnumeration, IUnknown>(selection, shared_model(), *d.selection);
    });
  }
  HRESULT STDMETHODCALLTYPE get_LayerID(LONG index, LONG* layer_id) override {
    return Indexed(index, [&](const ReplicaDatasetModel& d) { return HandOut(d.layer_id, layer_id); });
  }

  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG options) override {
    model().sync_data_options = options;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* options) override {
    return HandOut(model().sync_data_options, options);
  }

 private:
  template <class Body>
  HRESULT Indexed(LONG index, Body&& body) {
    if (index < 0 || static_cast<size_t>(index) >= model().datasets.size()) return E_INVALIDARG;
    return body(model().datasets[index]);
  }
  // The dataset of that name and kind, the parts compared without regard to case.
  const ReplicaDatasetModel* Find(BSTR table, BSTR database, BSTR owner, taldDatasetType type) {
    for (const ReplicaDatasetModel& d : model().datasets) {
      if (d.type == type && CompareNoCase(TablePart(d.full_name), View(table)) == 0 &&
          CompareNoCase(d.database, View(database)) == 0 && CompareNoCase(d.owner, View(owner)) == 0)
        return &d;
    }
    return nullptr;
  }
};

// ---- The replica -----------------------------------------------------------------------------------------------

class Replica : public ModelObject<GdbReplica, GdbReplica2, GdbReplicaArchiving, ISyncDataOptionsImpl> {
 public:
  using ModelObject::ModelObject;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
    return Answer("GdbReplica.get_Name", [&] { return HandOutText(model().name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_ID(LONG* id) override { return HandOut(model().id, id); }
  HRESULT STDMETHODCALLTYPE get_GUID(BSTR* guid) override { return HandOutText(model().guid, guid); }
  HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) override { return HandOut(model().kind, kind); }
  HRESULT STDMETHODCALLTYPE get_AccessType(LONG* access_type) override {
    return HandOut(model().access_type, access_type);
  }
  HRESULT STDMETHODCALLTYPE get_CreationDate(DATE* date) override { return HandOut(model().creation_date, date); }
  HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) override { return HandOutText(model().version, version); }
  HRESULT STDMETHODCALLTYPE get_MyGenerationNumber(LONG* number) override {
    return HandOut(model().my_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_SibGenerationNumber(LONG* number) override {
    return HandOut(model().sib_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_SibMyGenerationNumber(LONG* number) override {
    return HandOut(model().sib_my_generation, number);
  }
  HRESULT STDMETHODCALLTYPE get_State(LONG* state) override { return HandOut(model().state, state); }
  HRESULT STDMETHODCALLTYPE get_ReconcilePolicy(LONG* policy) override {
    return HandOut(model().reconcile_policy, policy);
  }
  HRESULT STDMETHODCALLTYPE get_HasConflicts(VARIANT_BOOL* has_conflicts) override {
    return HandOutFlag(model().has_conflicts, has_conflicts);
  }
  HRESULT STDMETHODCALLTYPE get_SibConnectionString(BSTR* connection) override {
    return HandOutText(model().sib_connection, connection);
  }
  HRESULT STDMETHODCALLTYPE get_Description(IUnknown** description) override {
    RETURN_IF_NULL(description, E_POINTER);
    *description = nullptr;
    return Answer("GdbReplica.get_Description", [&] {
      if (!model().has_description) return S_OK;
      return HandOutNew<Description, IUnknown>(description, shared_model());
    });
  }

  HRESULT STDMETHODCALLTYPE get_MyTime(VARIANT* time) override { return model().times[0].CopyTo(time); }
  HRESULT STDMETHODCALLTYPE get_SibTime(VARIANT* time) override { return model().times[1].CopyTo(time); }
  HRESULT STDMETHODCALLTYPE get_SibMyTime(VARIANT* time) override { return model().times[2].CopyTo(time); }
  HRESULT STDMETHODCALLTYPE get_InTransportFile(VARIANT_BOOL* in_transport) override {
    return HandOutFlag(model().in_transport_file, in_transport);
  }
  HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* resolve) override {
    return HandOutFlag(model().resolve_name_conflicts, resolve);
  }
  HRESULT STDMETHODCALLTYPE get_CreationDateUTC(VARIANT* date) override {
    return model().creation_date_utc.CopyTo(date);
  }
  HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* date) override { return model().last_sync_date.CopyTo(date); }
  HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* name) override { return HandOutText(model().service_name, name); }
  HRESULT STDMETHODCALLTYPE get_OwnerName(BSTR* name) override { return HandOutText(model().owner_name, name); }
  HRESULT STDMETHODCALLTYPE get_ReturnAttachments(VARIANT_BOOL* attachments) override {
    return HandOutFlag(model().return_attachments, attachments);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) override {
    return HandOut(model().spatial_reference, spatial_reference);
  }
  HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(LONG* direction) override {
    return HandOut(model().attachments_sync_direction, direction);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* generation) override {
    return HandOut(model().server_sib_generation, generation);
  }
  HRESULT STDMETHODCALLTYPE get_Direction(LONG* direction) override { return HandOut(model().direction, direction); }
  HRESULT STDMETHODCALLTYPE get_DatasetNames(GdbEnumObject** names) override {
    RETURN_IF_NULL(names, E_POINTER);
    *names = nullptr;
    return Answer("GdbReplica2.get_DatasetNames", [&] {
      if (!model().has_dataset_names) return S_OK;
      return HandOutNew<DatasetNames, GdbEnumObject>(names, shared_model());
    });
  }
  // The replica keeps its own archiving settings.
  HRESULT STDMETHODCALLTYPE get_Archiving(IUnknown** archiving) override {
    RETURN_IF_NULL(archiving, E_POINTER);
    return QueryInterface(iid_of<GdbReplicaArchiving>, reinterpret_cast<void**>(archiving));
  }

  HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* use_archiving) override {
    return HandOutFlag(model().use_archiving, use_archiving);
  }

  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG options) override {
    model().sync_data_options = options;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* options) override {
    return HandOut(model().sync_data_options, options);
  }
};

}  // namespace

HRESULT NewReplica(std::shared_ptr<ReplicaModel> model, IUnknown** replica) {
  RETURN_IF_NULL(replica, E_POINTER);
  *replica = nullptr;
  RETURN_IF_NULL(model, E_POINTER);
  return Barrier([&] { return HandOutNew<Replica, IUnknown>(replica, std::move(model)); });
}

}  // namespace tald::gdb
