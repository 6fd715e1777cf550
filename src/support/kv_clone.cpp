#include "support/kv_clone.h"

namespace tald::detail {

HRESULT Rewind(IStream* stream) {
  LARGE_INTEGER start{};
  return stream->Seek(start, STREAM_SEEK_SET, nullptr);
}

HRESULT SavedImage(IUnknown* object, ComPtr<IObjectStream>& image) {
  RETURN_IF_FAILED(CreateMemoryStream(nullptr, image.put(), TRUE));
  RETURN_IF_FAILED(SaveObject(object, image.get(), FALSE));
  return Rewind(image.get());
}

HRESULT ImageBytes(IObjectStream* image, std::vector<uint8_t>& bytes) {
  STATSTG stat{};
  RETURN_IF_FAILED(image->Stat(&stat, STATFLAG_NONAME));
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(image->get_Stream(stream.put()));
  RETURN_IF_NULL(stream, E_FAIL);
  return KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes);
}

}  // namespace tald::detail
