// Geometry the module carries for its datasets: extents and spatial references. It holds, copies and persists them
// but never computes with them.
#pragma once

#include "varnholt/identity.h"

// A rectangle in the coordinates of its dataset; empty until given coordinates.
TALD_INTERFACE(IEnvelope, "{1B077914-38C5-11D0-92D2-00805F7C28B0}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IsEmpty(VARIANT_BOOL* empty) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetEmpty() = 0;
  virtual HRESULT STDMETHODCALLTYPE PutCoords(double x_min, double y_min, double x_max, double y_max) = 0;
  virtual HRESULT STDMETHODCALLTYPE QueryCoords(double* x_min, double* y_min, double* x_max, double* y_max) = 0;
};

// The coordinate system of a dataset, known by its name and its well-known factory code (0 for a custom one).
TALD_INTERFACE(ISpatialReference, "{2662730F-FCFE-46FF-BC34-52F679599953}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FactoryCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FactoryCode(LONG code) = 0;
};
