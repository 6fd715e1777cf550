// Interfaces of the data elements and their helpers.
#pragma once

#include "varnholt/geometry.h"
#include "varnholt/identity.h"

// The extent and spatial reference of a geographic dataset.
TALD_INTERFACE(IDEGeoDataset, "{5ED64E50-A2F2-11D5-931B-0080C71A3226}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope* extent) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* spatial_reference) = 0;
};

// Hands out the object a host parked in a DataElementHelper.
TALD_INTERFACE(IDataElementHelper, "{11DE55F8-84D3-4B69-B157-A1D969859FC2}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HeldObject(IUnknown** object) = 0;
};

// Parks an object in a DataElementHelper, without holding a reference to it.
TALD_INTERFACE(IDataElementHelperImpl, "{3E7C4F14-E1E1-4132-AD45-47B10514BB3B}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE putref_HeldObject(IUnknown* object) = 0;
};
