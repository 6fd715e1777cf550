// The parameters of taking a geodatabase offline: GPGenerateGeodatabaseParams (the layer options, the extent
// and output spatial reference, attachments, the sync model and the replica options as JSON text) and
// GPGenerateLayerOption (one layer: its filter, related rows and which rows go). Both belong to the newest
// documents, and no put marks them changed.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/xml_elements.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/geometry.h"
#include "varnholt/replication.h"

namespace tald {

// One layer's choices for the offline copy. The same five fields go out by two ways: Fields for
// the binary stream and Elements for XML, and each of these is a single list for both directions,
// so a new field belongs in both lists and in SetAll.
class GPGenerateLayerOption : public NewestValue<GPGenerateLayerOption, IGPGenerateLayerOption> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPGenerateLayerOption;
  static constexpr const char16_t* kClassName = u"GPGenerateLayerOption";

  HRESULT STDMETHODCALLTYPE get_LayerID(LONG* id) override { return HandOut(layer_id_, id); }
  HRESULT STDMETHODCALLTYPE put_LayerID(LONG id) override { return Store(id, layer_id_); }
  HRESULT STDMETHODCALLTYPE get_Where(BSTR* where) override { return HandOut(where_, where); }
  HRESULT STDMETHODCALLTYPE put_Where(BSTR where) override { return Store(where, where_); }
  HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* v) override { return HandOut(use_geometry_, v); }
  HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL v) override { return Store(v, use_geometry_); }
  HRESULT STDMETHODCALLTYPE get_IncludeRelated(VARIANT_BOOL* v) override { return HandOut(include_related_, v); }
  HRESULT STDMETHODCALLTYPE put_IncludeRelated(VARIANT_BOOL v) override { return Store(v, include_related_); }
  HRESULT STDMETHODCALLTYPE get_QueryOption(taldRowsType* rows) override { return HandOut(query_option_, rows); }
  HRESULT STDMETHODCALLTYPE put_QueryOption(taldRowsType rows) override { return Store(rows, query_option_); }
  HRESULT STDMETHODCALLTYPE SetAll(LONG layer_id, BSTR where, VARIANT_BOOL use_geometry, VARIANT_BOOL include_related,
                                   taldRowsType query_option) override {
    // The text goes first because storing it can fail. The four assignments after it can't, so a
    // failed SetAll leaves the other fields as they were.
    RETURN_IF_FAILED(Store(where, where_));
    layer_id_ = layer_id;
    use_geometry_ = use_geometry;
    include_related_ = include_related;
    query_option_ = query_option;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    // The type name goes under the document's own namespace here, while
    // GPGenerateGeodatabaseParams below writes its name under the module's.
    return Barrier([&] { return Elements(XmlWriter::InDocumentNamespace(data, u"GPGenerateLayerOption"_bstr)); });
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    // Nothing is reset before the read. An element that is absent leaves its field as it was, so
    // an object that is read into twice keeps the first document's value wherever the second is
    // silent.
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlReader(data)); });
  }

  // Sets the same values as the member initializers below; a changed default has to be changed in
  // both places.
  void ResetBeforeVersion() {
    layer_id_ = -1;
    use_geometry_ = VARIANT_TRUE;
    include_related_ = VARIANT_FALSE;
    query_option_ = taldRowsTypeAll;
  }
  // A failing query option answers E_FAIL; the fields before it answer as they came.
  HRESULT Fields(auto&& stream) {
    // The first four fields are settled before the query option is touched, so a failure among
    // them returns its own code. E_OUTOFMEMORY from the where text comes back as E_OUTOFMEMORY,
    // but from the query option it comes back as E_FAIL.
    RETURN_IF_FAILED(stream.Field(layer_id_).Field(where_).Field(use_geometry_).Field(include_related_).Result());
    const HRESULT hr = stream.Field(query_option_).Result();
    return FAILED(hr) ? E_FAIL : hr;
  }

 private:
  // Called with an XmlWriter or an XmlReader. Every element is Optional, so all five are written
  // even at their defaults, and each may be missing on reading. Being lenient matters only to the
  // reader: a query option text that the table doesn't know gives the table's fallback value and
  // the read goes on.
  HRESULT Elements(auto&& xml) {
    return xml.Optional(u"LayerID"_bstr, layer_id_)
        .Optional(u"Where"_bstr, where_)
        .Optional(u"UseGeometry"_bstr, use_geometry_)
        .Optional(u"IncludeRelated"_bstr, include_related_)
        .Optional(u"QueryOption"_bstr, XmlEnum{query_option_, replication_texts::kRowsType, kLenient})
        .Result();
  }

  // Stays -1 until an id is put or read, and is written as -1 like any other number.
  LONG layer_id_ = -1;
  BString where_;
  VARIANT_BOOL use_geometry_ = VARIANT_TRUE;
  VARIANT_BOOL include_related_ = VARIANT_FALSE;
  taldRowsType query_option_ = taldRowsTypeAll;
};

// The settings for the whole offline copy, with the layer options held as one list object. The
// object members may be null, and the XML form then leaves their elements out. Deserialize resets
// only the three plain settings, so objects and the JSON text that a document doesn't mention stay
// as they were.
class GPGenerateGeodatabaseParams : public NewestValue<GPGenerateGeodatabaseParams, IGPGenerateGeodatabaseParams> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPGenerateGeodatabaseParams;
  static constexpr const char16_t* kClassName = u"GPGenerateGeodatabaseParams";

  // Without a list, E_POINTER.
  HRESULT STDMETHODCALLTYPE get_LayerOptions(IGPGenerateLayerOptions** options) override {
    RETURN_IF_NULL(layer_options_, E_POINTER);
    return HandOut(layer_options_, options);
  }
  HRESULT STDMETHODCALLTYPE put_LayerOptions(IGPGenerateLayerOptions* options) override {
    // A null list is refused here and in SetAll, so neither can clear a list once it is held.
    RETURN_IF_NULL(options, E_POINTER);
    return Store(options, layer_options_);
  }
  HRESULT STDMETHODCALLTYPE get_Extent(IGeometry** extent) override { return HandOut(extent_, extent); }
  // Unlike the layer options, the extent and the output spatial reference have no null check of
  // their own; the pointer goes to Store as it is given.
  HRESULT STDMETHODCALLTYPE put_Extent(IGeometry* extent) override { return Store(extent, extent_); }
  HRESULT STDMETHODCALLTYPE get_OutSR(ISpatialReference** sr) override { return HandOut(out_sr_, sr); }
  HRESULT STDMETHODCALLTYPE put_OutSR(ISpatialReference* sr) override { return Store(sr, out_sr_); }
  HRESULT STDMETHODCALLTYPE get_ReturnsAttachments(VARIANT_BOOL* v) override {
    return HandOut(returns_attachments_, v);
  }
  HRESULT STDMETHODCALLTYPE put_ReturnsAttachments(VARIANT_BOOL v) override { return Store(v, returns_attachments_); }
  HRESULT STDMETHODCALLTYPE get_SyncModel(taldSyncModel* model) override { return HandOut(sync_model_, model); }
  HRESULT STDMETHODCALLTYPE put_SyncModel(taldSyncModel model) override { return Store(model, sync_model_); }
  HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* d) override {
    return HandOut(attachments_direction_, d);
  }
  HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection d) override {
    return Store(d, attachments_direction_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaOptionsJSON(BSTR* json) override { return HandOut(replica_options_, json); }
  HRESULT STDMETHODCALLTYPE put_ReplicaOptionsJSON(BSTR json) override { return Store(json, replica_options_); }
  HRESULT STDMETHODCALLTYPE SetAll(IGPGenerateLayerOptions* options, IGeometry* extent, ISpatialReference* out_sr,
                                   VARIANT_BOOL returns_attachments, taldSyncModel sync_model,
                                   taldAttachmentsSyncDirection attachments_direction, BSTR replica_options) override {
    // The two steps that can turn the call down, the null check and the copy of the JSON text,
    // come before the other members change. After a failure the object still holds its earlier
    // list, extent and settings.
    RETURN_IF_NULL(options, E_POINTER);
    RETURN_IF_FAILED(Store(replica_options, replica_options_));
    Store(options, layer_options_);
    Store(extent, extent_);
    Store(out_sr, out_sr_);
    returns_attachments_ = returns_attachments;
    sync_model_ = sync_model;
    attachments_direction_ = attachments_direction;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlWriter(data, u"GPGenerateGeodatabaseParams"_bstr)); });
  }
  // The flag, the model and the attachment direction start from their defaults.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    // Checked before the resets, so a call without data changes nothing.
    RETURN_IF_NULL(data, E_POINTER);
    // The reader leaves the target of an absent element alone, and the writer leaves out a
    // direction of value zero. Without these resets, a direction held from earlier would survive
    // the reading of such a document.
    returns_attachments_ = VARIANT_FALSE;
    sync_model_ = taldSyncModelPerReplica;
    attachments_direction_ = taldAttachmentsSyncDirectionUnset;
    return Barrier([&] { return Elements(XmlReader(data)); });
  }

  HRESULT Fields(auto&& stream) {
    // One chain with one result: unlike in the layer option, a failure at any field is passed on
    // with its own code.
    return stream.Field(layer_options_)
        .Field(extent_)
        .Field(out_sr_)
        .Field(returns_attachments_)
        .Field(sync_model_)
        .Field(attachments_direction_)
        .Field(replica_options_)
        .Result();
  }

 private:
  // The extent is read as whatever geometry the document names.
  HRESULT Elements(auto&& xml) {
    // WhenSet matters only when writing, since the reader treats it as Optional. With no extent
    // and attachments off, no Extent element is written, but ReturnsAttachments is written as
    // false. An object read without the interface its member needs leaves that member null, after
    // which get_LayerOptions, for one, answers E_POINTER.
    return xml
        .WhenSet(u"LayerOptions"_bstr,
                 XmlObject<IGPGenerateLayerOptions>{layer_options_, u"GPGenerateLayerOptions"_bstr})
        .WhenSet(u"Extent"_bstr, XmlObject<IGeometry>{extent_, nullptr, nullptr})
        .WhenSet(u"OutSR"_bstr, XmlObject<ISpatialReference>{out_sr_, u"SpatialReference"_bstr})
        .Optional(u"ReturnsAttachments"_bstr, returns_attachments_)
        .Optional(u"SyncModel"_bstr, XmlEnum{sync_model_, replication_texts::kSyncModel, kLenient})
        .WhenSet(u"AttachmentsSyncDirection"_bstr,
                 XmlEnum{attachments_direction_, replication_texts::kAttachmentsSyncDirection, kLenient})
        .Optional(u"ReplicaOptionsJSON"_bstr, replica_options_)
        .Result();
  }

  ComPtr<IGPGenerateLayerOptions> layer_options_;
  ComPtr<IGeometry> extent_;
  ComPtr<ISpatialReference> out_sr_;
  // Deserialize sets this default and the next two again by hand, so keep both places alike.
  VARIANT_BOOL returns_attachments_ = VARIANT_FALSE;
  taldSyncModel sync_model_ = taldSyncModelPerReplica;
  taldAttachmentsSyncDirection attachments_direction_ = taldAttachmentsSyncDirectionUnset;
  BString replica_options_;
};

}  // namespace tald
