// The base part of an element whose class writes its own version and fields around it: the classes that
// compare or copy only what their base carries find it in the stream form after their 16-bit version.
#pragma once

#include <cstdint>
#include <vector>

#include "kvcore/com_ptr.h"
#include "kvcore/memory_stream.h"
#include "varnholt/persistence.h"
#include "varnholt/streams.h"

namespace tald {

// The bytes held by a memory stream, which is left at its end.
HRESULT StreamBytes(IObjectStream* stream, std::vector<uint8_t>& bytes);
// The whole stream form of an object, saved at the current document version.
HRESULT StreamFormOf(IPersistStream* object, std::vector<uint8_t>& bytes);
// A memory stream holding the whole stream form of an object, standing just after its first 16-bit version.
HRESULT SavedFormAfterVersion(IPersistStream* object, ComPtr<IObjectStream>& stream);
// Whether `form` holds, after its version, the base part `base`. A base part reads to its own end, so a
// form that begins with it holds exactly it.
bool HoldsBasePart(const std::vector<uint8_t>& form, const std::vector<uint8_t>& base);

// The base part as `self` writes it, through its base class's own Save.
template <class Base, class Self>
HRESULT BasePartOf(Self* self, std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  HRESULT hr = CreateMemoryStream(nullptr, stream.put(), TRUE);
  if (FAILED(hr)) return hr;
  hr = self->Base::Save(stream.get(), FALSE);
  return FAILED(hr) ? hr : StreamBytes(stream.get(), bytes);
}

}  // namespace tald
