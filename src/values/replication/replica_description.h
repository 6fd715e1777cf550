// GPReplicaDescription: what a replica holds and how it is filtered: the model, single generation, the spatial
// filter, the replica datasets, related objects, the two filter-relaxing flags, the target and direction, the
// sync data options and the geographic transformations, and the values it carries while a replica is made.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

namespace tald {

class GPReplicaDescription : public ValueRoot<GPReplicaDescription>,
                             public IGPReplicaDescription2,
                             public IGPReplicaDescriptionImpl,
                             public DocumentVersionSupport<taldMorvelVersion92>,
                             public XmlVersionSupport<c_xml_ns_tald_92>,
                             public IGPSyncReplicaDescriptionImpl,
                             public ISyncDataOptionsImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPReplicaDescription;
  static constexpr const char16_t* kClassName = u"GPReplicaDescription";
  using Interfaces = Answers<IGPValue, IGPReplicaDescription, IGPReplicaDescription2, IXMLSerialize, IPersistStream,
                             IPersist, IGPReplicaDescriptionImpl, IDocumentVersionSupport, IXMLVersionSupport,
                             IGPSyncReplicaDescriptionImpl, ISyncDataOptionsImpl>;
  static constexpr int16_t kSaveVersions[] = {-1, -1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4};
  static constexpr LONG kTargetKind = 3;

  HRESULT STDMETHODCALLTYPE Init(IUnknown* replica) override {
    return InitFromReplicaDescription(replica, VARIANT_FALSE);
  }
  // Converts a live replica's description and makes one dataset value for each of its datasets. The fields are
  // set directly, so nothing marks this value changed; what was converted before a failure stays.
  HRESULT STDMETHODCALLTYPE InitFromReplicaDescription(IUnknown* replica, VARIANT_BOOL qualify_names) override {
    return Barrier([&] { return Convert(replica, qualify_names == VARIANT_TRUE); });
  }

  HRESULT STDMETHODCALLTYPE put_ModelType(taldReplicaModelType v) override { return Store(v, model_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ModelType(taldReplicaModelType* v) override { return HandOut(model_, v); }
  HRESULT STDMETHODCALLTYPE put_SingleGeneration(VARIANT_BOOL v) override {
    return Store(v, single_generation_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_SingleGeneration(VARIANT_BOOL* v) override { return HandOut(single_generation_, v); }
  HRESULT STDMETHODCALLTYPE put_SpatialRelation(taldSpatialRelEnum v) override { return Store(v, relation_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SpatialRelation(taldSpatialRelEnum* v) override { return HandOut(relation_, v); }
  HRESULT STDMETHODCALLTYPE putref_QueryGeometry(IGeometry* v) override { return Store(v, geometry_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** v) override { return HandOut(geometry_, v); }
  HRESULT STDMETHODCALLTYPE putref_ReplicaDatasets(IGPReplicaDatasets* v) override {
    return Store(v, datasets_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaDatasets(IGPReplicaDatasets** v) override { return HandOut(datasets_, v); }
  HRESULT STDMETHODCALLTYPE put_TransferRelatedObjects(VARIANT_BOOL v) override {
    return Store(v, related_objects_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_TransferRelatedObjects(VARIANT_BOOL* v) override {
    return HandOut(related_objects_, v);
  }
  HRESULT STDMETHODCALLTYPE get_IgnoreWhereClauseForDeletes(VARIANT_BOOL* v) override {
    return HandOut(ignore_where_, v);
  }
  HRESULT STDMETHODCALLTYPE put_IgnoreWhereClauseForDeletes(VARIANT_BOOL v) override { return Store(v, ignore_where_); }
  HRESULT STDMETHODCALLTYPE get_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL* v) override {
    return HandOut(ignore_outside_, v);
  }
  HRESULT STDMETHODCALLTYPE put_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL v) override {
    return Store(v, ignore_outside_);
  }

  HRESULT STDMETHODCALLTYPE get_IsTargetKind(VARIANT_BOOL* v) override {
    return HandOut(target_kind_ == kTargetKind ? VARIANT_TRUE : VARIANT_FALSE, v);
  }
  HRESULT STDMETHODCALLTYPE put_IsTargetKind(VARIANT_BOOL v) override {
    target_kind_ = v ? kTargetKind : -1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_RuntimeText(BSTR* v) override { return HandOut(runtime_texts_[0], v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeText(BSTR v) override { return Store(v, runtime_texts_[0]); }
  HRESULT STDMETHODCALLTYPE get_RuntimeText2(BSTR* v) override { return HandOut(runtime_texts_[1], v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeText2(BSTR v) override { return Store(v, runtime_texts_[1]); }
  HRESULT STDMETHODCALLTYPE putref_RuntimeObject(IUnknown* v) override { return Store(v, runtime_object_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeObject(IUnknown** v) override { return HandOut(runtime_object_, v); }
  HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection v) override { return Store(v, direction_); }
  HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* v) override { return HandOut(direction_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeFlag(VARIANT_BOOL v) override { return Store(v, runtime_flags_[0]); }
  HRESULT STDMETHODCALLTYPE get_RuntimeFlag(VARIANT_BOOL* v) override { return HandOut(runtime_flags_[0], v); }
  HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType v) override { return Store(v, target_); }
  HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* v) override { return HandOut(target_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeFlag2(VARIANT_BOOL v) override { return Store(v, runtime_flags_[1]); }
  HRESULT STDMETHODCALLTYPE get_RuntimeFlag2(VARIANT_BOOL* v) override { return HandOut(runtime_flags_[1], v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeFlag3(VARIANT_BOOL v) override { return Store(v, runtime_flags_[2]); }
  HRESULT STDMETHODCALLTYPE get_RuntimeFlag3(VARIANT_BOOL* v) override { return HandOut(runtime_flags_[2], v); }
  HRESULT STDMETHODCALLTYPE put_TargetKind(LONG v) override { return Store(v, target_kind_); }
  HRESULT STDMETHODCALLTYPE get_TargetKind(LONG* v) override { return HandOut(target_kind_, v); }
  HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* v) override {
    return Store(v, transformations_);
  }
  HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** v) override {
    return HandOut(transformations_, v);
  }

  HRESULT STDMETHODCALLTYPE get_SyncReplicaDescription(IUnknown** v) override {
    return HandOut(sync_replica_description_, v);
  }
  HRESULT STDMETHODCALLTYPE putref_SyncReplicaDescription(IUnknown* v) override {
    return Store(v, sync_replica_description_);
  }
  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG v) override { return Store(v, options_); }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* v) override { return HandOut(options_, v); }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Write(d); });
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Read(d); });
  }

  // Cleared even when the stream then turns out too new.
  void ResetBeforeVersion() {
    ignore_where_ = ignore_outside_ = VARIANT_FALSE;
    options_ = 0;
  }
  HRESULT Fields(auto&& stream) {
    return stream.Field(model_)
        .Field(single_generation_)
        .Field(relation_)
        .Field(geometry_)
        .Field(datasets_)
        .Field(related_objects_)
        .Since(2)
        .Field(ignore_where_)
        .Field(target_)
        .Field(ignore_outside_)
        .Since(3)
        .Field(options_)
        .Since(4)
        .Field(transformations_)
        .Result();
  }

 private:
  HRESULT Write(IXMLSerializeData* data);
  HRESULT Read(IXMLSerializeData* data);
  HRESULT Convert(IUnknown* replica, bool qualify_names);

  taldReplicaModelType model_ = taldReplicaFullModel;
  VARIANT_BOOL single_generation_ = VARIANT_TRUE;
  taldSpatialRelEnum relation_ = taldSpatialRelIntersects;
  ComPtr<IGeometry> geometry_;
  ComPtr<IGPReplicaDatasets> datasets_;
  VARIANT_BOOL related_objects_ = VARIANT_TRUE;
  VARIANT_BOOL ignore_where_ = VARIANT_FALSE;
  VARIANT_BOOL ignore_outside_ = VARIANT_FALSE;
  taldReplicaTargetType target_ = taldReplicaTargetNone;
  taldSyncDirection direction_ = taldSyncDirectionFromReplica;
  LONGLONG options_ = 0;
  ComPtr<IGeoTransformations> transformations_;
  LONG target_kind_ = -1;

  BString runtime_texts_[2];
  ComPtr<IUnknown> runtime_object_;
  VARIANT_BOOL runtime_flags_[3] = {VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE};
  ComPtr<IUnknown> sync_replica_description_;
};

}  // namespace tald
