// Interfaces of copying, comparing and persisting objects.
#pragma once

#include "varnholt/identity.h"

// Copies and compares objects of one class.
TALD_INTERFACE(IClone, "{9BFF8AEB-E415-11D0-943C-080009EEBECB}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Clone(IClone** clone) = 0;
  virtual HRESULT STDMETHODCALLTYPE Assign(IClone* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) = 0;
};
