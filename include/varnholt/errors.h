// The host's error objects: the builder that posts an error to the calling thread, and the texts an error object
// carries beyond its one description.
#pragma once

#include "varnholt/identity.h"

// Builds an error object and sets it as the calling thread's.
TALD_INTERFACE(ErrorInfoBuilder, "{7173AE81-241B-11D3-80B2-00C04F686238}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE PostError(HRESULT hr, LONG help_context, BSTR source, const IID* iid, BSTR text) = 0;
};

// All texts an error object holds, in order.
TALD_INTERFACE(ErrorInfoTexts, "{C5B058A3-C789-11D2-AAEA-00C04FA37585}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text(LONG index, BSTR* text) = 0;
};
