#include "values/schema/historical_marker.h"

namespace tald {

HRESULT GPHistoricalMarker::get_TimeStamp(VARIANT* time_stamp) {
  RETURN_IF_NULL(time_stamp, E_POINTER);
  RETURN_IF_FAILED(::VariantClear(time_stamp));
  return time_stamp_.CopyTo(time_stamp);
}

HRESULT GPHistoricalMarker::put_TimeStamp(VARIANT time_stamp) {
  if (time_stamp.vt != VT_R8 && time_stamp.vt != VT_DATE) return E_FAIL;
  time_stamp_ = Variant(time_stamp);
  return S_OK;
}

HRESULT GPHistoricalMarker::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPHistoricalMarker> from = QueryOf<IGPHistoricalMarker>(source);
  RETURN_IF_NULL(from, E_INVALIDARG);
  BString name;
  Variant time_stamp;
  RETURN_IF_FAILED(from->get_Name(&name));
  RETURN_IF_FAILED(from->get_TimeStamp(time_stamp.Out()));
  name_ = std::move(name);
  time_stamp_ = std::move(time_stamp);
  return S_OK;
}

}  // namespace tald
