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

HRESULT FormAfterVersion(const std::vector<uint8_t>& form, ComPtr<IObjectStream>& stream) {
  if (form.size() < 2) return E_FAIL;
  RETURN_IF_FAILED(CreateMemoryStream(nullptr, stream.put(), TRUE));
  RETURN_IF_FAILED(stream->Write(form.data() + 2, static_cast<ULONG>(form.size() - 2), nullptr));
  LARGE_INTEGER start{};
  return stream->Seek(start, STREAM_SEEK_SET, nullptr);
}

bool HoldsBasePart(const std::vector<uint8_t>& form, const std::vector<uint8_t>& base) {
  return form.size() >= base.size() + 2 && std::equal(base.begin(), base.end(), form.begin() + 2);
}

}  // namespace tald
