// Geometry the module carries for its datasets: extents, spatial references, query geometries and their JSON form.
// It holds, copies and persists them but never computes with them.
#pragma once

#include "varnholt/identity.h"

struct IJSONObject;

// A rectangle in the coordinates of its dataset; empty until given coordinates.
TALD_IID(IEnvelope, "{1B077914-38C5-11D0-92D2-00805F7C28B0}");
struct IEnvelope : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IsEmpty(VARIANT_BOOL* empty) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetEmpty() = 0;
  virtual HRESULT STDMETHODCALLTYPE PutCoords(double x_min, double y_min, double x_max, double y_max) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueryCoords(double* x_min, double* y_min, double* x_max, double* y_max) = 0;
};

// The Z and M ranges of an envelope, beside its known slots. An envelope has neither until one is put; asking
// for one it lacks answers S_FALSE and leaves the out values as they were.
TALD_IID(IEnvelopeZM, "{765A28A4-5F8D-48B4-8C5D-9694B3493568}");
struct IEnvelopeZM : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE PutZs(double z_min, double z_max) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueryZs(double* z_min, double* z_max) = 0;
  virtual HRESULT STDMETHODCALLTYPE PutMs(double m_min, double m_max) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueryMs(double* m_min, double* m_max) = 0;
};

// The coordinate system of a dataset, known by its name and its well-known factory code (0 for a custom one).
TALD_IID(ISpatialReference, "{4434D680-F4DA-11D1-BCA6-0000F875BCCE}");
struct ISpatialReference : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FactoryCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FactoryCode(LONG code) = 0;
};

// Any geometry, such as the area a replica is cut to. The module only holds and persists it.
TALD_IID(IGeometry, "{1B07790D-38C5-11D0-92D2-00805F7C28B0}");
struct IGeometry : IUnknown {};

// The geographic transformations of a replica, held and persisted as one object: each known by its name and its
// well-known factory code (0 for a custom one), in the order they apply.
TALD_IID(IGeoTransformations, "{93CE9DE3-33BB-4166-86A2-1E25B413C55A}");
struct IGeoTransformations : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  // E_INVALIDARG for an index outside [0, count-1].
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* name, LONG* factory_code) = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(BSTR name, LONG factory_code) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
};

// Writes extents and spatial references as JSON objects. A failure means the value has no JSON form.
TALD_IID(IGeometryJSONConverter, "{7CC69669-7023-4DD6-9CDC-3A75325673D7}");
struct IGeometryJSONConverter : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE WriteSpatialReference(ISpatialReference* spatial_reference, IJSONObject* json) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE WriteEnvelope(IEnvelope* envelope, LONG flags, IJSONObject* json) = 0;
};
