#include "sornlib/services.h"

namespace tald::SornCore {

HRESULT FindService(REFGUID service, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ComPtr<IUnknown> object;
  const HRESULT hr = ::CoGetClassObject(service, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, nullptr, iid_of<IUnknown>,
                                        object.put_void());
  if (FAILED(hr)) return hr;
  if (SUCCEEDED(object->QueryInterface(iid, out))) return S_OK;
  const ComPtr<IClassFactory> factory = object.Query<IClassFactory>();
  if (!factory) return E_NOINTERFACE;
  return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace tald::SornCore
