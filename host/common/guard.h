// The barrier of operations that report failures with a description.
#pragma once

#include <new>

#include "host/common/failure.h"

namespace tald::host {

// Runs `body` (answering a Failure): a failure with a description becomes the thread's error object
// for interface `iid`; one without (a callee's, which set its own) is passed on as it is. No exception
// leaves: out of memory is E_OUTOFMEMORY, anything else E_FAIL.
template <class Body>
HRESULT Guard(REFIID iid, Body&& body) noexcept {
  try {
    const Failure result = body();
    if (FAILED(result.hr) && !result.description.empty()) return Fail(result.hr, iid, result.description);
    return result.hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

inline Failure NullArgument() { return {E_POINTER, u"A required pointer argument is null."}; }

}  // namespace tald::host
