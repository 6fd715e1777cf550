// The exception barrier: no exception leaves an operation.
#pragma once

#include <new>

#include "com.h"

namespace tald {

// Runs `body` and turns any exception into a result: out of memory, else E_FAIL.
template <class Body>
HRESULT Barrier(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace tald
