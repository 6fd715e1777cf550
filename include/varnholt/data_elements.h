// Interfaces of the data elements and their helpers.
#pragma once

#include "varnholt/identity.h"

// Hands out the object a host parked in a DataElementHelper.
TALD_INTERFACE(IDataElementHelper, "{11DE55F8-84D3-4B69-B157-A1D969859FC2}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HeldObject(IUnknown** object) = 0;
};

// Parks an object in a DataElementHelper, without holding a reference to it.
TALD_INTERFACE(IDataElementHelperImpl, "{3E7C4F14-E1E1-4132-AD45-47B10514BB3B}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE putref_HeldObject(IUnknown* object) = 0;
};
