#include "elements/base_part.h"

#include <algorithm>

#include "frame/barrier.h"
#include "kvcore/stream_io.h"

namespace tald {

HRESULT StreamBytes(IObjectStream* stream, std::vector<uint8_t>& bytes) {
  STATSTG stat{};
  RETURN_IF_FAILED(stream->Stat(&stat, STATFLAG_NONAME));
  LARGE_INTEGER start{};
  RETURN_IF_FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr));
  return KvStreamReadInto(stream, stat.cbSize.QuadPart, bytes);
}

HRESULT StreamFormOf(IPersistStream* object, std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  RETURN_IF_FAILED(CreateMemoryStream(nullptr, stream.put(), TRUE));
  RETURN_IF_FAILED(object->Save(stream.get(), FALSE));
  return StreamBytes(stream.get(), bytes);
}

HRESULT SavedFormAfterVersion(IPersistStream* object, ComPtr<IObjectStream>& stream) {
  RETURN_IF_FAILED(CreateMemoryStream(nullptr, stream.put(), TRUE));
  RETURN_IF_FAILED(object->Save(stream.get(), FALSE));
  STATSTG stat{};
  RETURN_IF_FAILED(stream->Stat(&stat, STATFLAG_NONAME));
  if (stat.cbSize.QuadPart < 2) return E_FAIL;
  LARGE_INTEGER after_version{};
  after_version.QuadPart = 2;
  return stream->Seek(after_version, STREAM_SEEK_SET, nullptr);
}

bool HoldsBasePart(const std::vector<uint8_t>& form, const std::vector<uint8_t>& base) {
  return form.size() >= base.size() + 2 && std::equal(base.begin(), base.end(), form.begin() + 2);
}

}  // namespace tald
