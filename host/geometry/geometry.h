// The host's envelope and spatial reference, and the converter that writes them as JSON.
//
// Envelope stream form: a 16-bit version 1, a byte 1 when empty (nothing follows) or 0 followed by
// x min, y min, x max, y max as doubles. Spatial reference: a 16-bit version 1, the name (a KvCore
// text), the factory code (32 bits). JSON: an extent as {"xMin":..,"yMin":..,"xMax":..,"yMax":..} (an
// empty one as {}), a spatial reference as {"name":"..","factoryCode":..}. XML: "Envelope" with the
// elements "XMin", "YMin", "XMax", "YMax" (none when empty); "SpatialReference" with "Name" and
// "FactoryCode".
//
// Reading an envelope or a spatial reference (its gets, a save that keeps the changed mark, its XML and JSON, a
// comparison) changes nothing in it, so several threads may read one at once while none changes it.
#pragma once

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "kvcore/bstring.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

inline constexpr CLSID CLSID_Envelope = "{30707212-52D5-11D0-A8F2-00608C85EDE5}"_guid;
inline constexpr CLSID CLSID_GeometryJSONConverter = "{AD041A31-21A7-4FB7-9309-3836A7333E6C}"_guid;

// An envelope is also the simplest geometry a value can be cut to.
class Envelope : public IEnvelope, public IEnvelopeZM, public IGeometry, public StoredForms<Envelope> {
 public:
  static constexpr CLSID kClsid = CLSID_Envelope;
  static constexpr const char16_t* kClassName = u"Envelope";
  using Interfaces = StoredInterfaces<IEnvelope, IEnvelopeZM, IGeometry>;

  HRESULT STDMETHODCALLTYPE get_IsEmpty(VARIANT_BOOL* empty) override;
  HRESULT STDMETHODCALLTYPE SetEmpty() override;
  // Coordinates that are not finite are refused: no form could carry them.
  HRESULT STDMETHODCALLTYPE PutCoords(double x_min, double y_min, double x_max, double y_max) override;
  // E_FAIL for an empty envelope.
  HRESULT STDMETHODCALLTYPE QueryCoords(double* x_min, double* y_min, double* x_max, double* y_max) override;

  // Ranges that are not finite are refused, as coordinates are.
  HRESULT STDMETHODCALLTYPE PutZs(double z_min, double z_max) override { return PutRange(z_, z_min, z_max); }
  HRESULT STDMETHODCALLTYPE QueryZs(double* z_min, double* z_max) override { return QueryRange(z_, z_min, z_max); }
  HRESULT STDMETHODCALLTYPE PutMs(double m_min, double m_max) override { return PutRange(m_, m_min, m_max); }
  HRESULT STDMETHODCALLTYPE QueryMs(double* m_min, double* m_max) override { return QueryRange(m_, m_min, m_max); }

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 private:
  struct Range {
    bool present = false;
    double low = 0;
    double high = 0;
  };
  HRESULT PutRange(Range& range, double low, double high);
  static HRESULT QueryRange(const Range& range, double* low, double* high);

  bool empty_ = true;
  double coords_[4] = {};
  Range z_;
  Range m_;
};

class SpatialReference : public ISpatialReference, public StoredForms<SpatialReference> {
 public:
  static constexpr CLSID kClsid = CLSID_SpatialReference;
  static constexpr const char16_t* kClassName = u"SpatialReference";
  using Interfaces = StoredInterfaces<ISpatialReference>;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_FactoryCode(LONG* code) override;
  HRESULT STDMETHODCALLTYPE put_FactoryCode(LONG code) override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

 private:
  BString name_;
  LONG code_ = 0;
};

// Writes an extent or a spatial reference of any class through its interface.
class GeometryJSONConverter : public IGeometryJSONConverter {
 public:
  static constexpr CLSID kClsid = CLSID_GeometryJSONConverter;
  static constexpr const char16_t* kClassName = u"GeometryJSONConverter";
  using Interfaces = Answers<IGeometryJSONConverter>;

  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE WriteSpatialReference(ISpatialReference* spatial_reference, IJSONObject* json) override;
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  // `flags` must be 0.
  HRESULT STDMETHODCALLTYPE WriteEnvelope(IEnvelope* envelope, LONG flags, IJSONObject* json) override;
};

}  // namespace tald::host
