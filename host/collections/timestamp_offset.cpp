/*
 * Holds a date and an offset in minutes side by side and moves the pair through stream, XML and
 * JSON. The two values are stored and returned independently: no method here applies the offset to
 * the date. Load and Deserialize need both values and assign them only after both were read, while
 * the JSON reader accepts either one alone. Save and Load must keep the same order of version,
 * date and offset, since the stream has no field names.
 */
#include "host/collections/timestamp_offset.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/stream_io.h"
#include "kvcore/xml_namespace.h"

namespace tald::host {

namespace {
constexpr uint16_t kVersion = 1;
}  // namespace

HRESULT TimestampOffset::get_DateTime(DATE* date_time) { return HandOut(date_time_, date_time); }
HRESULT TimestampOffset::put_DateTime(DATE date_time) {
  // Set without comparing, so storing the value already held also marks the object as changed.
  dirty_ = true;
  return Store(date_time, date_time_);
}
HRESULT TimestampOffset::get_OffsetMinutes(LONG* minutes) { return HandOut(offset_, minutes); }
HRESULT TimestampOffset::put_OffsetMinutes(LONG minutes) {
  dirty_ = true;
  return Store(minutes, offset_);
}

HRESULT TimestampOffset::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
  RETURN_IF_FAILED(KvStreamWrite(stream, date_time_));
  RETURN_IF_FAILED(KvStreamWrite(stream, offset_));
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT TimestampOffset::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(ReadVersion(stream, kVersion));
  // Read into locals, so a stream that ends after the date does not pair a new date with the old
  // offset.
  DATE date_time = 0;
  LONG offset = 0;
  RETURN_IF_FAILED(KvStreamRead(stream, &date_time));
  RETURN_IF_FAILED(KvStreamRead(stream, &offset));
  date_time_ = date_time;
  offset_ = offset;
  dirty_ = false;
  return S_OK;
}

HRESULT TimestampOffset::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(u"TimestampOffset"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    RETURN_IF_FAILED(data->AddDate(u"DateTime"_bstr, date_time_));
    return data->AddInteger(u"OffsetMinutes"_bstr, offset_);
  });
}

// Both elements are needed.
HRESULT TimestampOffset::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    LONG date_index = -1, offset_index = -1;
    // Comparing with S_OK also turns away other success codes, so the indexes are used only after
    // a real find.
    if (data->Find(u"DateTime"_bstr, &date_index) != S_OK || data->Find(u"OffsetMinutes"_bstr, &offset_index) != S_OK) {
      return E_FAIL;
    }
    DATE date_time = 0;
    LONG offset = 0;
    RETURN_IF_FAILED(data->GetDate(date_index, &date_time));
    RETURN_IF_FAILED(data->GetInteger(offset_index, &offset));
    date_time_ = date_time;
    offset_ = offset;
    return S_OK;
  });
}

HRESULT TimestampOffset::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(json->AddDate(u"dateTime"_bstr, date_time_));
    return json->AddInteger(u"offsetMinutes"_bstr, offset_);
  });
}

// What is absent stays as it was.
HRESULT TimestampOffset::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    // Both locals start from the current values, and each member is written back only when it was
    // found.
    DATE date_time = date_time_;
    LONG offset = offset_;
    VARIANT_BOOL found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadDate(u"dateTime"_bstr, &date_time, &found));
    if (found) date_time_ = date_time;
    // Reset because both reads share the flag; the answer for the date must not pass for the
    // offset's.
    found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadInteger(u"offsetMinutes"_bstr, &offset, &found));
    if (found) offset_ = offset;
    return S_OK;
  });
}

}  // namespace tald::host
