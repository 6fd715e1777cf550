// The growable memory stream that cloning and comparing save objects into.
#pragma once

#include "com.h"
#include "varnholt/streams.h"

namespace tald {

// An empty memory stream: the whole IStream (Clone, LockRegion and UnlockRegion answer E_NOTIMPL /
// STG_E_INVALIDFUNCTION), IObjectStream (handing out itself) and IDocumentVersion (at
// taldMorvelVersionCurrent until told otherwise). `outer` must be null (CLASS_E_NOAGGREGATION). When
// `growable` is FALSE, writes stop at the size set with SetSize (STG_E_MEDIUMFULL).
HRESULT CreateMemoryStream(IUnknown* outer, IObjectStream** stream, BOOL growable);

}  // namespace tald
