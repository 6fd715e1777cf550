// ValueRoot<T>: the replication values' common root: a geoprocessing value whose stream form is the class's
// own field list (stream_fields.h) and whose text form it does not have. The class writes its XML itself.
#pragma once

#include "elementkit/gp_value.h"
#include "support/persist_stream.h"

namespace tald {

template <class T>
class ValueRoot : public PersistStream<T, GPValue> {
 protected:
  // Replication values have no data type of their own.
  ValueRoot() : PersistStream<T, GPValue>(T::kClsid, CLSID{}) {}

 public:
  HRESULT STDMETHODCALLTYPE GetAsText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR, IGPMessage**) override { return E_NOTIMPL; }
};

}  // namespace tald
