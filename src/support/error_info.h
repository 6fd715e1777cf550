// The thread's error description that goes with a failure, for callers that show it.
#pragma once

#include <string_view>

#include "com.h"

namespace tald {

// Sets the thread's error object (the interface that failed and the text; no text leaves it empty) and
// answers `hr`, so that a failure reads `return ChainError(kCode, iid, text);`.
HRESULT ChainError(HRESULT hr, REFIID iid, std::u16string_view text = {});

}  // namespace tald
