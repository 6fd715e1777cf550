// GPSyncReplica: one replica of a synchronisation scheme: names and identifiers, role, dates, generations,
// model, direction and target, the query geometry with its relation and spatial reference, its sync datasets,
// the geographic transformations and the sync data options. Newer documents carry more of it.
#pragma once

#include <type_traits>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

namespace tald {

// One object with two persistent forms: Fields for the stream, Write and Read for XML. They don't
// cover the same members: the three client generations and the replica version travel in XML only.
// A new property needs a place in each form that should carry it, with a version step and a
// default for older data.
class GPSyncReplica : public ValueRoot<GPSyncReplica>,
                      public IGPSyncReplica,
                      public DocumentVersionSupport<taldMorvelVersion101>,
                      public XmlVersionSupport<c_xml_ns_tald_101>,
                      public ISyncDataOptionsImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSyncReplica;
  static constexpr const char16_t* kClassName = u"GPSyncReplica";
  using Interfaces = Answers<IGPValue, IGPSyncReplica, IXMLSerialize, IPersist, IPersistStream, IDocumentVersionSupport,
                             IXMLVersionSupport, ISyncDataOptionsImpl>;
  // Indexed by document version, giving the stream version that Fields tests with Since; -1 means
  // the replica can't be saved there. Entry 8, for example, gives stream version 3: attachments
  // direction, target type and sibling generation are written, but not the options (4) or the
  // transformations and tracking (5). A new Since step needs a new number here.
  static constexpr int16_t kSaveVersions[] = {-1, -1, -1, -1, -1, 1, 1, 2, 3, 3, 4, 5};

  HRESULT STDMETHODCALLTYPE put_ReplicaName(BSTR v) override { return Store(v, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaName(BSTR* v) override { return HandOut(name_, v); }
  // Goes through StoreId, which takes a value only while id_ is -1: after put_ID(5), put_ID(6)
  // answers kIdAlreadySet and 5 stays. Read and Fields write id_ directly and are not bound by
  // this.
  HRESULT STDMETHODCALLTYPE put_ID(LONG v) override { return StoreId(v, id_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ID(LONG* v) override { return HandOut(id_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaID(BSTR v) override { return Store(v, replica_id_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaID(BSTR* v) override { return HandOut(replica_id_, v); }
  HRESULT STDMETHODCALLTYPE put_Role(taldReplicaRole v) override { return Store(v, role_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Role(taldReplicaRole* v) override { return HandOut(role_, v); }
  // The variant's type is not checked. A value that isn't VT_DATE is kept and handed back by the
  // get, but XML leaves it out and the stream writes 0.0 for it.
  HRESULT STDMETHODCALLTYPE put_CreationDate(VARIANT v) override { return StoreDate(v, creation_); }
  HRESULT STDMETHODCALLTYPE get_CreationDate(VARIANT* v) override { return creation_.CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_LastSyncDate(VARIANT v) override { return StoreDate(v, last_sync_); }
  HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* v) override { return last_sync_.CopyTo(v); }
  HRESULT STDMETHODCALLTYPE put_ServiceName(BSTR v) override { return Store(v, service_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* v) override { return HandOut(service_, v); }
  HRESULT STDMETHODCALLTYPE put_Owner(BSTR v) override { return Store(v, owner_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Owner(BSTR* v) override { return HandOut(owner_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaServerGen(LONGLONG v) override { return Store(v, server_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerGen(LONGLONG* v) override { return HandOut(server_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG v) override { return Store(v, sib_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* v) override { return HandOut(sib_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientDownloadGen(LONGLONG v) override {
    return Store(v, download_gen_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientDownloadGen(LONGLONG* v) override { return HandOut(download_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientUploadGen(LONGLONG v) override { return Store(v, upload_gen_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientUploadGen(LONGLONG* v) override { return HandOut(upload_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientAcknowledgeUploadGen(LONGLONG v) override {
    return Store(v, acknowledge_gen_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientAcknowledgeUploadGen(LONGLONG* v) override {
    return HandOut(acknowledge_gen_, v);
  }
  // Stored without dirty_, unlike the puts above. It doesn't touch attachments_direction_ either;
  // only Read derives one from the other.
  HRESULT STDMETHODCALLTYPE put_ReturnsAttachments(VARIANT_BOOL v) override { return Store(v, attachments_); }
  HRESULT STDMETHODCALLTYPE get_ReturnsAttachments(VARIANT_BOOL* v) override { return HandOut(attachments_, v); }
  HRESULT STDMETHODCALLTYPE putref_QueryGeometry(IGeometry* v) override { return Store(v, geometry_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** v) override { return HandOut(geometry_, v); }
  HRESULT STDMETHODCALLTYPE put_SpatialRelation(taldSpatialRelEnum v) override { return Store(v, relation_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SpatialRelation(taldSpatialRelEnum* v) override { return HandOut(relation_, v); }
  HRESULT STDMETHODCALLTYPE putref_SyncDatasets(IGPSyncDatasets* v) override { return Store(v, datasets_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SyncDatasets(IGPSyncDatasets** v) override { return HandOut(datasets_, v); }
  HRESULT STDMETHODCALLTYPE put_SyncModel(taldSyncModel v) override { return Store(v, model_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SyncModel(taldSyncModel* v) override { return HandOut(model_, v); }
  HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection v) override { return Store(v, direction_); }
  HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* v) override { return HandOut(direction_, v); }
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* v) override {
    return Store(v, spatial_reference_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** v) override {
    return HandOut(spatial_reference_, v);
  }
  HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection v) override {
    return Store(v, attachments_direction_);
  }
  HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* v) override {
    return HandOut(attachments_direction_, v);
  }
  HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType v) override { return Store(v, target_); }
  HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* v) override { return HandOut(target_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaVersion(BSTR v) override { return Store(v, replica_version_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaVersion(BSTR* v) override { return HandOut(replica_version_, v); }
  // Belongs to the object in memory: neither the stream nor the XML carries it.
  HRESULT STDMETHODCALLTYPE put_RuntimeValue(LONG v) override { return Store(v, runtime_value_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeValue(LONG* v) override { return HandOut(runtime_value_, v); }
  HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* v) override {
    return Store(v, transformations_);
  }
  HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** v) override {
    return HandOut(transformations_, v);
  }
  HRESULT STDMETHODCALLTYPE put_SupportsReplicaTracking(VARIANT_BOOL v) override { return Store(v, tracking_); }
  HRESULT STDMETHODCALLTYPE get_SupportsReplicaTracking(VARIANT_BOOL* v) override { return HandOut(tracking_, v); }

  HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG v) override { return Store(v, options_); }
  HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* v) override { return HandOut(options_, v); }

  // OnXml does the null check and holds the Barrier, so Write and Read can use the data object at
  // once.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Write(d); });
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    return OnXml(data, [this](IXMLSerializeData* d) { return Read(d); });
  }

  // Streams below version 4 carry no options, so the value must be 0 before one of them is read.
  void ResetBeforeVersion() { options_ = 0; }
  // The dates stream as their bare values. An older stream leaves the target type and the sibling generation
  // at their defaults.
  HRESULT Fields(auto&& stream) {
    // The stream parameter deduces to a reference type. Without remove_cvref_t the comparison
    // would never be true, and the steps meant for reading would silently drop out.
    constexpr bool kReading = std::is_same_v<std::remove_cvref_t<decltype(stream)>, StreamReader>;
    // When writing, these are the values to save; when reading, they are overwritten and turned
    // back into variants below. A date that isn't set goes out as 0.0 and comes back as a VT_DATE
    // of 0.0, no longer Null.
    double dates[2] = {DateValue(creation_), DateValue(last_sync_)};
    stream.Field(name_).Field(id_).Field(replica_id_).Field(service_).Field(owner_);
    stream.Field(role_).Field(model_).Field(direction_).Field(dates[0]).Field(dates[1]);
    if constexpr (kReading) {
      // After a failed read the array may still hold the values it started with, and storing them
      // would turn a Null date into 0.0.
      if (FAILED(stream.Result())) return stream.Result();
      creation_ = Variant(dates[0], VT_DATE);
      last_sync_ = Variant(dates[1], VT_DATE);
    }
    stream.Field(server_gen_).Field(attachments_).Field(relation_).Field(geometry_).Field(datasets_);
    // Since(2) governs what follows it, so the spatial reference still belongs to version 1 and
    // the attachments direction to version 2.
    stream.Field(spatial_reference_).Since(2).Field(attachments_direction_);
    if constexpr (kReading) {
      if (FAILED(stream.Result())) return stream.Result();
      // Set before Since(3), so that a version 1 or 2 stream ends with these defaults and a newer
      // one overwrites them. Only when reading: on a save they would wipe the replica's own
      // values.
      sib_gen_ = -1;
      target_ = taldReplicaTargetGeodatabase;
    }
    // Saved streams fix this order. New fields go at the end under a higher Since, with a matching
    // entry in kSaveVersions.
    return stream.Since(3)
        .Field(target_)
        .Field(sib_gen_)
        .Since(4)
        .Field(options_)
        .Since(5)
        .Field(transformations_)
        .Field(tracking_)
        .Result();
  }

 private:
  // A VARIANT is a union, so the date member is read only when the type says that it holds one.
  static double DateValue(const Variant& date) { return date.type() == VT_DATE ? date.get().date : 0.0; }
  // A date is copied as it comes; it marks the replica changed.
  HRESULT StoreDate(const VARIANT& value, Variant& field) {
    // A failed copy returns before the flag is set and leaves the old date in place.
    RETURN_IF_FAILED(StoreVariant(value, field));
    dirty_ = true;
    return S_OK;
  }

  HRESULT Write(IXMLSerializeData* data);
  // Fills the replica as it goes; after a failure the elements read so far stay.
  HRESULT Read(IXMLSerializeData* data);

  BString name_;
  // -1 means no identifier yet, and StoreId relies on it.
  LONG id_ = -1;
  BString replica_id_;
  taldReplicaRole role_ = taldReplicaRoleParent;
  // Null rather than empty: until a date is put or read, the get hands out VT_NULL.
  Variant creation_ = Variant::Null();
  Variant last_sync_ = Variant::Null();
  BString service_;
  BString owner_;
  LONGLONG server_gen_ = 0;
  // -1 for none, as Write skips negative values; the other generations start at 0.
  LONGLONG sib_gen_ = -1;
  LONGLONG download_gen_ = 0;
  LONGLONG upload_gen_ = 0;
  LONGLONG acknowledge_gen_ = 0;
  VARIANT_BOOL attachments_ = VARIANT_FALSE;
  ComPtr<IGeometry> geometry_;
  taldSpatialRelEnum relation_ = taldSpatialRelIntersects;
  ComPtr<IGPSyncDatasets> datasets_;
  // Per-replica by default, so a new replica writes its generations to XML.
  taldSyncModel model_ = taldSyncModelPerReplica;
  taldSyncDirection direction_ = taldSyncDirectionBidirectional;
  ComPtr<ISpatialReference> spatial_reference_;
  // Holds for a new replica. Read replaces it with the direction that follows from attachments_
  // before it looks for the element.
  taldAttachmentsSyncDirection attachments_direction_ = taldAttachmentsSyncDirectionUnset;
  taldReplicaTargetType target_ = taldReplicaTargetGeodatabase;
  BString replica_version_;
  LONG runtime_value_ = -1;
  ComPtr<IGeoTransformations> transformations_;
  VARIANT_BOOL tracking_ = VARIANT_FALSE;
  LONGLONG options_ = 0;
};

}  // namespace tald
