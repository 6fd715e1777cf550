/*
 * Serves a file's bytes as a read-only COM stream. LoadFile copies the whole file into a memory
 * stream, and reading, seeking, copying and Stat are then passed on to that stream. Until a load
 * succeeds there is no such stream: Read then behaves as at the end of the data, while the other
 * forwarding calls fail.
 */
#include "host/xml/xml_file_stream.h"

#include <fstream>
#include <iterator>
#include <string>

#include "frame/barrier.h"
#include "host/xml/xml_document.h"
#include "kvcore/bstring.h"
#include "kvcore/memory_stream.h"
#include "kvcore/paths.h"

namespace tald::host::xml {

HRESULT XmlFileStream::LoadFile(BSTR path) {
  return Barrier([&]() -> HRESULT {
    // Dropped first, so that a failed load can't leave the bytes of an earlier file readable.
    bytes_ = nullptr;
    std::ifstream file(ToFsPath(View(path)), std::ios::binary);
    if (!file) return SetError(STG_E_FILENOTFOUND, u"The file " + std::u16string(View(path)) + u" can't be opened.");
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return SetError(STG_E_READFAULT, u"The file " + std::u16string(View(path)) + u" can't be read.");
    ComPtr<IObjectStream> memory;
    RETURN_IF_FAILED(CreateMemoryStream(nullptr, memory.put(), TRUE));
    ComPtr<IStream> stream = memory.Query<IStream>();
    RETURN_IF_NULL(stream, E_NOINTERFACE);
    ULONG written = 0;
    RETURN_IF_FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written));
    // Writing leaves the position at the end, where the first Read would find nothing.
    RETURN_IF_FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr));
    // Stored last, so that a failure in any step above leaves the stream empty rather than half
    // filled.
    bytes_ = std::move(stream);
    return S_OK;
  });
}

// Before a file is loaded the stream holds nothing.
HRESULT XmlFileStream::Bytes(IStream*& stream) {
  if (!bytes_) return E_UNEXPECTED;
  // The pointer is borrowed: bytes_ keeps the reference, and callers must not release it.
  stream = bytes_.get();
  return S_OK;
}

HRESULT XmlFileStream::Read(void* buffer, ULONG size, ULONG* read) {
  if (!bytes_) {
    // The count is set even here, since a caller may look at it rather than at S_FALSE.
    if (read) *read = 0;
    return S_FALSE;
  }
  return bytes_->Read(buffer, size, read);
}

HRESULT XmlFileStream::Write(const void*, ULONG, ULONG* written) {
  // Nothing is ever written, and the count says so even though the call fails.
  if (written) *written = 0;
  return STG_E_ACCESSDENIED;
}

HRESULT XmlFileStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
  IStream* stream = nullptr;
  RETURN_IF_FAILED(Bytes(stream));
  return stream->Seek(move, origin, position);
}

HRESULT XmlFileStream::SetSize(ULARGE_INTEGER) { return STG_E_ACCESSDENIED; }

HRESULT XmlFileStream::CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read, ULARGE_INTEGER* written) {
  IStream* stream = nullptr;
  RETURN_IF_FAILED(Bytes(stream));
  return stream->CopyTo(target, size, read, written);
}

// Writes are refused, so there is never anything to commit or undo, and both calls can succeed.
HRESULT XmlFileStream::Commit(DWORD) { return S_OK; }
HRESULT XmlFileStream::Revert() { return S_OK; }
HRESULT XmlFileStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }
HRESULT XmlFileStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }

HRESULT XmlFileStream::Stat(STATSTG* stat, DWORD flags) {
  IStream* stream = nullptr;
  RETURN_IF_FAILED(Bytes(stream));
  return stream->Stat(stat, flags);
}

HRESULT XmlFileStream::Clone(IStream** copy) {
  // The result is cleared before the refusal, so that a caller who releases it regardless meets
  // null and not a stray pointer.
  RETURN_IF_NULL(copy, E_POINTER);
  *copy = nullptr;
  return E_NOTIMPL;
}

}  // namespace tald::host::xml
