// Object creation by class identifier, with the class factories kept per thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "com.h"
#include "kvcore/com_ptr.h"

namespace tald {

// Creates an object as CoCreateInstance does (`context` is usually 23, every kind of server) and
// answers `iid`. A factory that a class's registered library hands out is kept for the calling thread
// together with a reference on that library, so a kept factory can never outlive its code; a class
// object registered with CoRegisterClassObject is never kept, so a substitute registered before the
// first creation, and its revocation, take effect at once (one registered after a kept creation takes
// effect after KvFlushClassCache). A failure leaves *out null.
HRESULT KvCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);

template <class I>
HRESULT KvCreateInstance(REFCLSID clsid, ComPtr<I>& out) {
  return KvCreateInstance(clsid, nullptr, 23, iid_of<I>, out.put_void());
}

// Drops the kept factories of every thread and their library references. A library's DllCanUnloadNow
// calls it, so that what it kept holds neither itself nor others in memory.
void KvFlushClassCache();

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional, any case), else takes the text as
// a ProgID; CO_E_CLASSSTRING when it is neither, and *clsid is then GUID_NULL.
HRESULT TALD_CLSIDFromString(std::u16string_view text, CLSID* clsid);

// Reports an object id that does not fit the 32 bits a caller can take, to the log sink.
void LogOIDConversionError(int64_t id);

// Where KvCore's reports go: standard error unless a sink is set (null restores it).
using KvLogSink = void (*)(std::u16string_view line);
void KvSetLogSink(KvLogSink sink);

// Creates, one after the other, the classes that implement a component category.
class CategoryMgr {
 public:
  explicit CategoryMgr(REFGUID category);
  // Non-zero while it made an object (answering `iid`); 0 at the end. Classes that fail to create are
  // skipped.
  int CreateNext(REFIID iid, void** out);

 private:
  ComPtr<IEnumGUID> classes_;
};

}  // namespace tald
