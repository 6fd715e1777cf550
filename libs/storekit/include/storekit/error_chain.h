// Describing a failure to the caller through the thread's error object.
#pragma once

#include "com.h"

namespace tald::TrailKitUtil {

// Sets the thread's error object for `hr`, raised on interface `iid`, and answers `hr`. The description is
// `text` (which may be null: the failure then has no text of its own); a description already on the
// thread, from the call that failed below this one, follows it on a line of its own so that neither is
// lost. A success is answered unchanged and touches nothing.
HRESULT ChainError(HRESULT hr, REFIID iid, const char16_t* text);

// The same for a failure that starts here: whatever description an earlier call left on the thread
// belongs to something else and is not taken up.
HRESULT RaiseError(HRESULT hr, REFIID iid, const char16_t* text);

}  // namespace tald::TrailKitUtil
