// The host's date with an offset from universal time (ITimestampOffset), a field's default value.
//
// Stream form: a 16-bit version 1, the date as a 64-bit automation date, the offset as 32 bits. XML: the
// type "TimestampOffset" with the date element "DateTime" and the integer element "OffsetMinutes". JSON: the
// members "dateTime" and "offsetMinutes".
#pragma once

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald::host {

class TimestampOffset : public ITimestampOffset, public StoredForms<TimestampOffset> {
 public:
  static constexpr CLSID kClsid = CLSID_TimestampOffset;
  static constexpr const char16_t* kClassName = u"TimestampOffset";
  using Interfaces = StoredInterfaces<ITimestampOffset>;

  HRESULT STDMETHODCALLTYPE get_DateTime(DATE* date_time) override;
  HRESULT STDMETHODCALLTYPE put_DateTime(DATE date_time) override;
  HRESULT STDMETHODCALLTYPE get_OffsetMinutes(LONG* minutes) override;
  HRESULT STDMETHODCALLTYPE put_OffsetMinutes(LONG minutes) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 private:
  DATE date_time_ = 0;
  LONG offset_ = 0;
};

}  // namespace tald::host
