// Interfaces of the object frame: class identity and per-thread singletons.
#pragma once

#include "varnholt/identity.h"

// Every object's class identifier and registered ProgID, answered by a tear-off.
TALD_IID(IClassID, "{9F9650F1-5F49-4041-BA0F-D10BAFF1D7BC}");
struct IClassID : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetCLSID(CLSID* clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetProgID(BSTR* progid) = 0;
};

// Answered by the factories that keep one instance per calling thread.
TALD_IID(ISingleton, "{932AB930-A190-11D1-8467-0000F875B9C6}");
struct ISingleton : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE ReleaseThreadInstance() = 0;
};
