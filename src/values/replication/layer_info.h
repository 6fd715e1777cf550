// The feature-service layer information that a replica or sync dataset carries while a replica is made.
// It is never persisted.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/com_ptr.h"
#include "varnholt/replication.h"

namespace tald {

class FSLayerInfo : public IReplicaFSLayerInfoImpl {
 public:
  HRESULT STDMETHODCALLTYPE putref_LayerInfo(IUnknown* info) override {
    RETURN_IF_NULL(info, E_POINTER);
    return Store(info, layer_info_);
  }
  // None held: E_POINTER.
  HRESULT STDMETHODCALLTYPE get_LayerInfo(IUnknown** info) override {
    RETURN_IF_NULL(layer_info_, E_POINTER);
    return HandOut(layer_info_, info);
  }

 private:
  ComPtr<IUnknown> layer_info_;
};

}  // namespace tald
