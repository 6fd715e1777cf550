// The exception barrier and the three result macros the code needs.
#pragma once

#include "kvcore/barrier.h"

#define RETURN_IF_FAILED(expr)             \
  do {                                     \
    const HRESULT tald_hr_ = (expr);       \
    if (FAILED(tald_hr_)) return tald_hr_; \
  } while (false)

#define RETURN_IF_NULL(pointer, hr)        \
  do {                                     \
    if ((pointer) == nullptr) return (hr); \
  } while (false)

// Closes a `try {` block in an operation.
#define CATCH_RETURN()            \
  catch (const std::bad_alloc&) { \
    return E_OUTOFMEMORY;         \
  }                               \
  catch (...) {                   \
    return E_FAIL;                \
  }
