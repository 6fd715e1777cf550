// The exception barrier: no exception leaves an operation.
#pragma once

#include <new>

#include "com.h"

namespace tald {

// What the project's own code throws when memory runs out: a std::bad_alloc that the lint's exception check
// follows (it passes over std::bad_alloc itself), so that an operation that can throw it outside a barrier is
// found before it ships.
struct OutOfMemory : std::bad_alloc {};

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
