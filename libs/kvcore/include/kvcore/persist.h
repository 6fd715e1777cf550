// Objects in streams: a held object is written with its class identifier, so that it can be read
// back without knowing its class.
//
// The form: the CLSID (16 bytes), the byte length of the object's own form (32-bit little-endian),
// then that form as the object's IPersistStream::Save writes it. No object is GUID_NULL and length 0.
#pragma once

#include <cstdint>

#include "com.h"
#include "varnholt/identity.h"

namespace tald {

// Objects nested deeper than this in one stream fail to load.
inline constexpr int kMaxObjectNesting = 64;
// The fewest bytes an object takes in the form above: its class identifier and length.
inline constexpr uint64_t kLeastSavedObjectBytes = 20;

// Writes `object` (null allowed) in the form above. When the object's Save answers S_FALSE and writes
// nothing, the stream holds no object there and S_FALSE is the answer. A stream that cannot seek gets
// the object's form through a memory stream of the same document version.
HRESULT SaveObject(IUnknown* object, IStream* stream, BOOL clear_dirty);

// SaveObject for an object that a holder keeps in its own form (a member, an item of a list). A held object
// that writes nothing at the stream's document version would read back as no object, so it fails the
// holder's save with E_FAIL rather than lose it behind a success. No object is written as no object.
HRESULT SaveHeldObject(IUnknown* object, IStream* stream, BOOL clear_dirty);

// Reads an object written by SaveObject: creates it (KvCreateInstance, aggregated by `outer` when
// given), loads it and hands out `iid`. No object answers S_FALSE with *out null. A form the object
// does not read to its end is skipped; one it reads past, or a length beyond the stream, is E_FAIL.
HRESULT LoadObject(void** out, REFIID iid, IStream* stream, IUnknown* outer);

// LoadObject in two steps, for a reader that decides by the class what follows: the header (the CLSID and the
// length of the form) and then the object that the header announces.
HRESULT ReadObjectHeader(IStream* stream, CLSID* clsid, uint32_t* length);
HRESULT WriteObjectHeader(IStream* stream, const CLSID& clsid, uint32_t length);
HRESULT LoadAnnouncedObject(const CLSID& clsid, uint32_t length, void** out, REFIID iid, IStream* stream,
                            IUnknown* outer);

template <class I>
HRESULT LoadObject(I** out, IStream* stream) {
  return LoadObject(reinterpret_cast<void**>(out), iid_of<I>, stream, nullptr);
}

}  // namespace tald
