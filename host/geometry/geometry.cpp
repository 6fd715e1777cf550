/*
 * Keeps an envelope and a spatial reference in memory and moves them to and from a binary stream,
 * XML and JSON. The readers gather and check everything in locals before they touch a member, so
 * refused input leaves the object as it was. The JSON writers are free functions that work through
 * the interfaces, and both the classes and the converter call them, so the two routes give the
 * same members. The setters and the XML and JSON readers set dirty_; Load clears it, and Save does
 * so only when asked.
 */
#include "host/geometry/geometry.h"

#include <cmath>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "host/common/failure.h"
#include "host/common/xml_find.h"

namespace tald::host {

namespace {

// For the spatial reference only: Save writes it and Load hands it to ReadVersion. The envelope
// counts its versions separately.
constexpr uint16_t kVersion = 1;
// The envelope's version 2 adds the Z and M ranges after the coordinates.
constexpr uint16_t kEnvelopeVersion = 2;
// The order is that of coords_: x min, y min, x max, y max. Loops pair names and values by index
// alone, so a reordered table would swap values without any error.
constexpr const char16_t* kCoordNames[] = {u"XMin", u"YMin", u"XMax", u"YMax"};
// The first index is 0 for Z and 1 for M, the second 0 for the low bound and 1 for the high one.
// kRangeKeys must keep the same layout.
constexpr const char16_t* kRangeNames[2][2] = {{u"ZMin", u"ZMax"}, {u"MMin", u"MMax"}};
constexpr const char16_t* kCoordKeys[] = {u"xMin", u"yMin", u"xMax", u"yMax"};
constexpr const char16_t* kRangeKeys[2][2] = {{u"zMin", u"zMax"}, {u"mMin", u"mMax"}};

// The coordinates, then each Z or M range the envelope has; an empty envelope has no members.
HRESULT WriteEnvelopeMembers(IEnvelope* envelope, IJSONObject* json) {
  VARIANT_BOOL empty = VARIANT_TRUE;
  // Asked first because QueryCoords answers E_FAIL for an empty envelope, and being empty is no
  // error here.
  RETURN_IF_FAILED(envelope->get_IsEmpty(&empty));
  if (empty) return S_OK;
  double coords[4] = {};
  RETURN_IF_FAILED(envelope->QueryCoords(&coords[0], &coords[1], &coords[2], &coords[3]));
  for (int i = 0; i < 4; ++i) RETURN_IF_FAILED(json->AddDouble(BString(kCoordKeys[i]).get(), coords[i]));
  // An envelope of another class may lack IEnvelopeZM; it is then written with its four
  // coordinates alone.
  const ComPtr<IEnvelopeZM> ranges = QueryOf<IEnvelopeZM>(envelope);
  if (!ranges) return S_OK;
  for (int r = 0; r < 2; ++r) {
    double low = 0;
    double high = 0;
    const HRESULT hr = r == 0 ? ranges->QueryZs(&low, &high) : ranges->QueryMs(&low, &high);
    RETURN_IF_FAILED(hr);
    // S_FALSE is a success code, so RETURN_IF_FAILED lets it pass and this test must skip the
    // absent range. With no Z and an M range of 0 to 10, only mMin and mMax are added.
    if (hr == S_FALSE) continue;
    RETURN_IF_FAILED(json->AddDouble(BString(kRangeKeys[r][0]).get(), low));
    RETURN_IF_FAILED(json->AddDouble(BString(kRangeKeys[r][1]).get(), high));
  }
  return S_OK;
}

HRESULT WriteSpatialReferenceMembers(ISpatialReference* spatial_reference, IJSONObject* json) {
  BString name;
  LONG code = 0;
  // Both values are fetched before the first write, so a getter that fails adds nothing to the
  // object.
  RETURN_IF_FAILED(spatial_reference->get_Name(&name));
  RETURN_IF_FAILED(spatial_reference->get_FactoryCode(&code));
  RETURN_IF_FAILED(json->AddString(u"name"_bstr, name.get()));
  return json->AddInteger(u"factoryCode"_bstr, code);
}

}  // namespace

// ---- Envelope --------------------------------------------------------------------------------------

HRESULT Envelope::get_IsEmpty(VARIANT_BOOL* empty) { return HandOut(empty_ ? VARIANT_TRUE : VARIANT_FALSE, empty); }

// Only the flag changes. The old numbers stay in coords_, but QueryCoords no longer gives them
// out, and the Z and M ranges are kept.
HRESULT Envelope::SetEmpty() {
  empty_ = true;
  dirty_ = true;
  return S_OK;
}

HRESULT Envelope::PutCoords(double x_min, double y_min, double x_max, double y_max) {
  // All four are checked before one is stored, so a NaN in y_max can't leave new x values beside
  // old y values. The order of the bounds is not checked.
  const double given[4] = {x_min, y_min, x_max, y_max};
  for (double c : given) {
    if (!std::isfinite(c)) return Fail(E_INVALIDARG, iid_of<IEnvelope>, u"A coordinate is not finite.");
  }
  for (int i = 0; i < 4; ++i) coords_[i] = given[i];
  empty_ = false;
  dirty_ = true;
  return S_OK;
}

HRESULT Envelope::QueryCoords(double* x_min, double* y_min, double* x_max, double* y_max) {
  // Both refusals come before the first assignment, so the caller's variables are written all
  // together or not at all.
  if (!x_min || !y_min || !x_max || !y_max) return E_POINTER;
  if (empty_) return E_FAIL;
  *x_min = coords_[0];
  *y_min = coords_[1];
  *x_max = coords_[2];
  *y_max = coords_[3];
  return S_OK;
}

// Serves PutZs and PutMs, which pass z_ or m_. A range is independent of the coordinates: storing
// one does not end the envelope's emptiness.
HRESULT Envelope::PutRange(Range& range, double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high))
    return Fail(E_INVALIDARG, iid_of<IEnvelopeZM>, u"A range's bound is not finite.");
  range = {true, low, high};
  dirty_ = true;
  return S_OK;
}

HRESULT Envelope::QueryRange(const Range& range, double* low, double* high) {
  if (!low || !high) return E_POINTER;
  // Absence is reported as S_FALSE with the outputs untouched. A caller that tests only for
  // failure would go on with its own initial values.
  if (!range.present) return S_FALSE;
  *low = range.low;
  *high = range.high;
  return S_OK;
}

// The order is version, empty flag, coordinates if there are any, then Z and M. An empty envelope
// without ranges is the version followed by the bytes 1, 0 and 0.
HRESULT Envelope::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kEnvelopeVersion));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<uint8_t>(empty_ ? 1 : 0)));
  if (!empty_) {
    for (double c : coords_) RETURN_IF_FAILED(KvStreamWrite(stream, c));
  }
  for (const Range* range : {&z_, &m_}) {
    // The flag byte is written for an absent range too; it tells Load whether two doubles follow.
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<uint8_t>(range->present ? 1 : 0)));
    if (!range->present) continue;
    RETURN_IF_FAILED(KvStreamWrite(stream, range->low));
    RETURN_IF_FAILED(KvStreamWrite(stream, range->high));
  }
  // Reached only when every write has succeeded, so a failed save keeps the changed mark.
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT Envelope::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  uint16_t version = 0;
  RETURN_IF_FAILED(KvStreamRead(stream, &version));
  // A higher version may have a layout this reader can't follow, so it is refused before anything
  // else is read.
  if (version > kEnvelopeVersion) return E_FAIL;
  uint8_t empty = 0;
  RETURN_IF_FAILED(KvStreamRead(stream, &empty));
  // Save writes only 0 or 1 here; another value means the stream does not hold an envelope at this
  // point.
  if (empty > 1) return E_FAIL;
  double read[4] = {};
  if (!empty) {
    for (double& c : read) {
      RETURN_IF_FAILED(KvStreamRead(stream, &c));
      // Load fills coords_ without going through PutCoords, so it has to repeat that method's
      // check.
      if (!std::isfinite(c)) return E_FAIL;
    }
  }
  Range ranges[2];
  for (Range& range : ranges) {
    // A version 1 stream ends with the coordinates. Reading a flag there would eat bytes of
    // whatever comes next, so both ranges stay absent.
    if (version < 2) break;
    uint8_t present = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &present));
    if (present > 1) return E_FAIL;
    if (!present) continue;
    range.present = true;
    RETURN_IF_FAILED(KvStreamRead(stream, &range.low));
    RETURN_IF_FAILED(KvStreamRead(stream, &range.high));
    if (!std::isfinite(range.low) || !std::isfinite(range.high)) return E_FAIL;
  }
  // Nothing from here on can fail, so the object changes as a whole.
  empty_ = empty != 0;
  for (int i = 0; i < 4; ++i) coords_[i] = read[i];
  z_ = ranges[0];
  m_ = ranges[1];
  dirty_ = false;
  return S_OK;
}

HRESULT Envelope::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(data->put_TypeName(u"Envelope"_bstr));
    // The missing coordinate elements are the only sign of an empty envelope; Deserialize
    // recognises it by finding none of the four.
    if (!empty_) {
      for (int i = 0; i < 4; ++i) RETURN_IF_FAILED(data->AddDouble(BString(kCoordNames[i]).get(), coords_[i]));
    }
    const Range* ranges[2] = {&z_, &m_};
    for (int r = 0; r < 2; ++r) {
      if (!ranges[r]->present) continue;
      RETURN_IF_FAILED(data->AddDouble(BString(kRangeNames[r][0]).get(), ranges[r]->low));
      RETURN_IF_FAILED(data->AddDouble(BString(kRangeNames[r][1]).get(), ranges[r]->high));
    }
    return S_OK;
  });
}

HRESULT Envelope::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    double read[4] = {};
    int present = 0;
    for (int i = 0; i < 4; ++i) {
      LONG index = -1;
      const HRESULT found = FindChild(data, BString(kCoordNames[i]).get(), &index);
      RETURN_IF_FAILED(found);
      // FindChild reports an absent element as a success other than S_OK, so absence is counted
      // and only real failures end the read.
      if (found != S_OK) continue;
      RETURN_IF_FAILED(data->GetDouble(index, &read[i]));
      ++present;
    }
    // None of the four means empty and all four mean coordinates. Three, say without YMax, can't
    // be completed and are refused.
    if (present != 0 && present != 4) return E_FAIL;
    // A range is there with both its bounds, or not at all.
    Range ranges[2];
    for (int r = 0; r < 2; ++r) {
      LONG low = -1;
      LONG high = -1;
      const HRESULT found_low = FindChild(data, BString(kRangeNames[r][0]).get(), &low);
      RETURN_IF_FAILED(found_low);
      const HRESULT found_high = FindChild(data, BString(kRangeNames[r][1]).get(), &high);
      RETURN_IF_FAILED(found_high);
      const bool has_low = found_low == S_OK;
      const bool has_high = found_high == S_OK;
      if (has_low != has_high) return E_FAIL;
      if (!has_low) continue;
      RETURN_IF_FAILED(data->GetDouble(low, &ranges[r].low));
      RETURN_IF_FAILED(data->GetDouble(high, &ranges[r].high));
      if (!std::isfinite(ranges[r].low) || !std::isfinite(ranges[r].high)) return E_FAIL;
      ranges[r].present = true;
    }
    // This is the last step that can fail, as PutCoords still checks the coordinates. It must come
    // before the ranges are stored, and it also sets dirty_.
    RETURN_IF_FAILED(present == 0 ? SetEmpty() : PutCoords(read[0], read[1], read[2], read[3]));
    // Assigned even when the range is absent, so that an old one does not outlive a document
    // without it.
    z_ = ranges[0];
    m_ = ranges[1];
    return S_OK;
  });
}

HRESULT Envelope::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] { return WriteEnvelopeMembers(this, json); });
}

HRESULT Envelope::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    // Reads the named numbers; how many of them were there.
    const auto read_all = [&](const char16_t* const* keys, int count, double* values, int& present) -> HRESULT {
      present = 0;
      for (int i = 0; i < count; ++i) {
        VARIANT_BOOL found = VARIANT_FALSE;
        RETURN_IF_FAILED(json->ReadDouble(BString(keys[i]).get(), &values[i], &found));
        // VARIANT_TRUE is -1, so adding `found` itself would count downwards.
        present += found ? 1 : 0;
      }
      return S_OK;
    };
    double read[4] = {};
    int present = 0;
    RETURN_IF_FAILED(read_all(kCoordKeys, 4, read, present));
    if (present != 0 && present != 4) {
      return Fail(E_FAIL, iid_of<IEnvelope>, u"An extent's JSON lacks some of its four coordinates.");
    }
    Range ranges[2];
    for (int r = 0; r < 2; ++r) {
      double bounds[2] = {};
      int found = 0;
      RETURN_IF_FAILED(read_all(kRangeKeys[r], 2, bounds, found));
      // A lone bound is refused, as in the XML form: zMin without zMax does not become a range.
      if (found == 1) return Fail(E_FAIL, iid_of<IEnvelope>, u"An extent's JSON has one bound of a Z or M range.");
      if (found == 2 && (!std::isfinite(bounds[0]) || !std::isfinite(bounds[1]))) return E_FAIL;
      if (found == 2) ranges[r] = {true, bounds[0], bounds[1]};
    }
    // The ranges follow only after the coordinates are accepted; a refusal here leaves the whole
    // envelope unchanged.
    RETURN_IF_FAILED(present == 0 ? SetEmpty() : PutCoords(read[0], read[1], read[2], read[3]));
    z_ = ranges[0];
    m_ = ranges[1];
    return S_OK;
  });
}

// ---- SpatialReference ------------------------------------------------------------------------------

HRESULT SpatialReference::get_Name(BSTR* name) { return HandOut(name_, name); }
HRESULT SpatialReference::put_Name(BSTR name) { return Store(name, name_, dirty_); }
HRESULT SpatialReference::get_FactoryCode(LONG* code) { return HandOut(code_, code); }
HRESULT SpatialReference::put_FactoryCode(LONG code) { return Store(code, code_, dirty_); }

HRESULT SpatialReference::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
  RETURN_IF_FAILED(WriteText(stream, name_.view()));
  RETURN_IF_FAILED(KvStreamWrite(stream, code_));
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT SpatialReference::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    std::u16string name;
    LONG code = 0;
    RETURN_IF_FAILED(ReadText(stream, name));
    RETURN_IF_FAILED(KvStreamRead(stream, &code));
    // Both reads have succeeded by now. A stream that breaks off after the name leaves the old
    // name and code in place.
    name_ = name;
    code_ = code;
    dirty_ = false;
    return S_OK;
  });
}

HRESULT SpatialReference::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(u"SpatialReference"_bstr));
  RETURN_IF_FAILED(data->AddString(u"Name"_bstr, name_.get()));
  return data->AddInteger(u"FactoryCode"_bstr, code_);
}

HRESULT SpatialReference::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG at = -1;
    BString name;
    LONG code = 0;
    HRESULT found = FindChild(data, u"Name"_bstr, &at);
    RETURN_IF_FAILED(found);
    // An element that is missing is no error: its local keeps the default, so a document without
    // "Name" replaces the old name with an empty one.
    if (found == S_OK) RETURN_IF_FAILED(data->GetString(at, &name));
    found = FindChild(data, u"FactoryCode"_bstr, &at);
    RETURN_IF_FAILED(found);
    if (found == S_OK) RETURN_IF_FAILED(data->GetInteger(at, &code));
    name_ = std::move(name);
    code_ = code;
    // Unlike Load, which takes its content from a stream and clears the mark, XML content still
    // has to be saved.
    dirty_ = true;
    return S_OK;
  });
}

HRESULT SpatialReference::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] { return WriteSpatialReferenceMembers(this, json); });
}

HRESULT SpatialReference::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    BString name;
    LONG code = 0;
    VARIANT_BOOL found = VARIANT_FALSE;
    // `found` is not looked at: a missing member leaves the empty name or the code 0, and these
    // replace the old values.
    RETURN_IF_FAILED(json->ReadString(u"name"_bstr, &name, &found));
    RETURN_IF_FAILED(json->ReadInteger(u"factoryCode"_bstr, &code, &found));
    name_ = std::move(name);
    code_ = code;
    dirty_ = true;
    return S_OK;
  });
}

// ---- GeometryJSONConverter -------------------------------------------------------------------------

HRESULT GeometryJSONConverter::WriteSpatialReference(ISpatialReference* spatial_reference, IJSONObject* json) {
  if (!spatial_reference || !json) return E_POINTER;
  return Barrier([&] { return WriteSpatialReferenceMembers(spatial_reference, json); });
}

HRESULT GeometryJSONConverter::WriteEnvelope(IEnvelope* envelope, LONG flags, IJSONObject* json) {
  if (!envelope || !json) return E_POINTER;
  // Tested before the writer starts, so a refused call leaves the JSON object untouched.
  if (flags != 0) return Fail(E_INVALIDARG, iid_of<IGeometryJSONConverter>, u"No extent flags are known but 0.");
  return Barrier([&] { return WriteEnvelopeMembers(envelope, json); });
}

}  // namespace tald::host
