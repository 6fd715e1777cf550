// Services: objects of the process that others find by an identifier instead of creating them.
#pragma once

#include "com.h"
#include "kvcore/com_ptr.h"

namespace tald::SornCore {

// The service registered under `service` in the process, asked for `iid`. A service is the class object
// registered under the identifier (CoRegisterClassObject) when it answers `iid` itself, else an object
// that the class object makes. Null when there is none or it lacks the interface.
HRESULT FindService(REFGUID service, REFIID iid, void** out);

template <class I>
ComPtr<I> FindService(REFGUID service) {
  ComPtr<I> found;
  FindService(service, iid_of<I>, found.put_void());
  return found;
}

}  // namespace tald::SornCore
