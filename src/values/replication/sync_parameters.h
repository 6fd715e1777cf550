// The parameters of a synchronise request: GPSyncGeodatabaseParams (the layer options, whether a failure rolls
// the synchronisation back, the direction) and GPSyncLayerOption (one layer and its direction). Both belong to
// the newest documents, and no put marks them changed.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/xml_elements.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"

namespace tald {

// One layer's share of a synchronise request. NewestValue supplies the interfaces and the save
// versions, so the class adds only its two values and the three places that move them: Elements
// for XML, Fields for the stream and ResetBeforeVersion for the starting values. A new field has
// to go into all three.
class GPSyncLayerOption : public NewestValue<GPSyncLayerOption, IGPSyncLayerOption> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSyncLayerOption;
  static constexpr const char16_t* kClassName = u"GPSyncLayerOption";

  HRESULT STDMETHODCALLTYPE get_LayerID(LONG* id) override { return HandOut(layer_id_, id); }
  HRESULT STDMETHODCALLTYPE put_LayerID(LONG id) override { return Store(id, layer_id_); }
  HRESULT STDMETHODCALLTYPE get_SyncDirection(taldSyncDirection* d) override { return HandOut(direction_, d); }
  HRESULT STDMETHODCALLTYPE put_SyncDirection(taldSyncDirection d) override { return Store(d, direction_); }
  // Neither value is checked, so any layer number and any direction is taken as it comes.
  HRESULT STDMETHODCALLTYPE SetAll(LONG layer_id, taldSyncDirection direction) override {
    layer_id_ = layer_id;
    direction_ = direction;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlWriter::InDocumentNamespace(data, u"GPSyncLayerOption"_bstr)); });
  }
  // Nothing is reset first, unlike in GPSyncGeodatabaseParams: an element that the document lacks
  // leaves the value held before the call, which on a new object is -1 or bidirectional.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlReader(data)); });
  }

  // The same values as the member initialisers below; keep the two in step.
  void ResetBeforeVersion() {
    layer_id_ = -1;
    direction_ = taldSyncDirectionBidirectional;
  }
  // A failing direction answers E_FAIL; the version and the layer answer as they came.
  HRESULT Fields(auto&& stream) {
    // The layer's result is returned before the direction is touched, so the E_FAIL below can only
    // mean the direction.
    RETURN_IF_FAILED(stream.Field(layer_id_).Result());
    const HRESULT hr = stream.Field(direction_).Result();
    // Only a failure is replaced; a success code other than S_OK passes through.
    return FAILED(hr) ? E_FAIL : hr;
  }

 private:
  // Runs with a writer and with a reader, so names and order are given once for both ways. That is
  // also why kLenient is passed when writing.
  HRESULT Elements(auto&& xml) {
    return xml.Optional(u"LayerID"_bstr, layer_id_)
        .Optional(u"SyncDirection"_bstr, XmlEnum{direction_, replication_texts::kSyncDirection, kLenient})
        .Result();
  }

  LONG layer_id_ = -1;
  taldSyncDirection direction_ = taldSyncDirectionBidirectional;
};

// The request as a whole. The layer list is a separate object that may be missing, while the
// direction and the rollback flag always hold a value.
class GPSyncGeodatabaseParams : public NewestValue<GPSyncGeodatabaseParams, IGPSyncGeodatabaseParams> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSyncGeodatabaseParams;
  static constexpr const char16_t* kClassName = u"GPSyncGeodatabaseParams";

  // Without a list, E_POINTER.
  HRESULT STDMETHODCALLTYPE get_LayerOptions(IGPSyncLayerOptions** options) override {
    // Tested before the caller's pointer is used; without a list this method leaves *options
    // unwritten.
    RETURN_IF_NULL(layer_options_, E_POINTER);
    return HandOut(layer_options_, options);
  }
  HRESULT STDMETHODCALLTYPE put_LayerOptions(IGPSyncLayerOptions* options) override {
    // A list once held can be replaced through this put or SetAll but not cleared by either.
    RETURN_IF_NULL(options, E_POINTER);
    return Store(options, layer_options_);
  }
  HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* d) override { return HandOut(direction_, d); }
  HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection d) override { return Store(d, direction_); }
  HRESULT STDMETHODCALLTYPE get_RollbackFailure(VARIANT_BOOL* v) override { return HandOut(rollback_failure_, v); }
  HRESULT STDMETHODCALLTYPE put_RollbackFailure(VARIANT_BOOL v) override { return Store(v, rollback_failure_); }
  HRESULT STDMETHODCALLTYPE SetAll(IGPSyncLayerOptions* options, VARIANT_BOOL rollback_failure,
                                   taldSyncDirection direction) override {
    // The list goes first because it is the one argument that can be refused: after a null list
    // the flag and the direction are still the old ones.
    RETURN_IF_FAILED(put_LayerOptions(options));
    rollback_failure_ = rollback_failure;
    direction_ = direction;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlWriter(data, u"GPSyncGeodatabaseParams"_bstr)); });
  }
  // Direction and RollbackFailure start from their defaults.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    // Set after the null check, so a refused call changes nothing, and before Elements, so that
    // values found in the document win. The layer list is not reset here.
    direction_ = taldSyncDirectionBidirectional;
    rollback_failure_ = VARIANT_FALSE;
    return Barrier([&] { return Elements(XmlReader(data)); });
  }

  HRESULT Fields(auto&& stream) {
    // Fields carry no names in the stream, so their order is the format. Both ways run through
    // this line.
    return stream.Field(layer_options_).Field(rollback_failure_).Field(direction_).Result();
  }

 private:
  HRESULT Elements(auto&& xml) {
    // WhenSet for the list, since there may be none; the other two have a value to write at any
    // time.
    return xml.WhenSet(u"LayerOptions"_bstr, XmlObject<IGPSyncLayerOptions>{layer_options_, u"GPSyncLayerOptions"_bstr})
        .Optional(u"RollbackFailure"_bstr, rollback_failure_)
        .Optional(u"Direction"_bstr, XmlEnum{direction_, replication_texts::kSyncDirection, kLenient})
        .Result();
  }

  ComPtr<IGPSyncLayerOptions> layer_options_;
  taldSyncDirection direction_ = taldSyncDirectionBidirectional;
  VARIANT_BOOL rollback_failure_ = VARIANT_FALSE;
};

}  // namespace tald
