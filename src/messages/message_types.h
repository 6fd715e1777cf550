// The ranges of message types that the messages and the lists answer their predicates from.
#pragma once

#include "com.h"
#include "varnholt/messages.h"

namespace tald {

constexpr bool IsInformationalType(LONG type) { return type < GPMessageTypeWarning; }
constexpr bool IsWarningType(LONG type) { return type >= GPMessageTypeWarning && type < GPMessageTypeError; }
constexpr bool IsErrorType(LONG type) { return type >= GPMessageTypeError && type < GPMessageTypeAbort; }
constexpr bool IsAbortType(LONG type) { return type >= GPMessageTypeAbort; }

inline HRESULT Answer(bool value, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// The stream version of both message classes; what older versions held is read by each class.
inline constexpr int16_t kMessageStreamVersion = 3;

}  // namespace tald
