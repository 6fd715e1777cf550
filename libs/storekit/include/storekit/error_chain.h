// Describing a failure to the caller through the thread's error object.
#pragma once

#include <string_view>

#include "com.h"

namespace tald::TrailKitUtil {

// Sets the thread's error object for `hr`, raised on interface `iid`, with `text` as its description (none
// leaves it empty), and answers `hr`, so that a failure reads `return ChainError(kCode, iid, text);`. The
// object is a new one: what an earlier call left on the thread belongs to that call and is not carried on.
// A success is answered unchanged and touches nothing.
HRESULT ChainError(HRESULT hr, REFIID iid, std::u16string_view text = {});

}  // namespace tald::TrailKitUtil
