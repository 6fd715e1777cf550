// The host's collections that the module fills and reads: object arrays, string and integer lists, property sets.
#pragma once

#include "varnholt/identity.h"

// An ordered list of texts; duplicates and empty texts allowed. Insert cannot append: that is Add.
TALD_INTERFACE(IStringArray, "{206216C9-7253-4A4D-92DD-60329FD9D792}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Element(LONG index, BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, BSTR text) = 0;
};
