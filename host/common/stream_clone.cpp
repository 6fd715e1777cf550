/*
 * Writes an object's stream form to memory for the copy and comparison in StreamClone; SavedBytes
 * builds on SaveToMemory and reads the whole stream into a vector.
 */
#include "host/common/stream_clone.h"

namespace tald::host {

HRESULT SaveToMemory(IPersistStream* object, ComPtr<IStream>& stream) {
  ComPtr<IObjectStream> memory;
  RETURN_IF_FAILED(CreateMemoryStream(nullptr, memory.put(), TRUE));
  stream = memory.Query<IStream>();
  RETURN_IF_NULL(stream, E_NOINTERFACE);
  // Saving for a copy leaves the object's own changed mark alone.
  RETURN_IF_FAILED(object->Save(stream.get(), FALSE));
  // Saving leaves the position behind the written bytes, so a Load without this seek would start
  // at their end.
  LARGE_INTEGER start{};
  return stream->Seek(start, STREAM_SEEK_SET, nullptr);
}

HRESULT SavedBytes(IPersistStream* object, std::vector<uint8_t>& bytes) {
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(SaveToMemory(object, stream));
  LARGE_INTEGER zero{};
  ULARGE_INTEGER end{};
  // Seeking to the end yields the size; the second seek goes back so that Read starts at byte 0.
  RETURN_IF_FAILED(stream->Seek(zero, STREAM_SEEK_END, &end));
  RETURN_IF_FAILED(stream->Seek(zero, STREAM_SEEK_SET, nullptr));
  bytes.resize(static_cast<size_t>(end.QuadPart));
  ULONG read = 0;
  RETURN_IF_FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read));
  return read == bytes.size() ? S_OK : E_FAIL;
}

}  // namespace tald::host
