// Objects in streams.
#include "kvcore/persist.h"

#include <cstring>

#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "kvcore/versions.h"
#include "varnholt/streams.h"

namespace tald {

namespace {

// Writes COM objects to streams and creates them again from there, each as a header with class
// identifier and payload length, followed by the object's own bytes. Saving depends on whether the
// stream can report its position: if so, the length is patched in afterwards, otherwise the
// payload goes through a memory stream first. Loading checks the announced length, creates the
// class, lets the object read itself and leaves a seekable stream at the payload's announced end.
// kNoClass with a length of 0 stands for no object.
constexpr GUID kNoClass{};
constexpr uint64_t kHeaderBytes = 20;  // the CLSID and the length

// A seek by zero only asks where the stream stands. No value means the stream can't tell, which
// callers take as not seekable.
std::optional<uint64_t> Position(IStream* stream) {
  LARGE_INTEGER zero{};
  ULARGE_INTEGER position{};
  if (FAILED(stream->Seek(zero, STREAM_SEEK_CUR, &position))) return std::nullopt;
  return position.QuadPart;
}

// The bytes behind `position` (where the stream stands), when the stream can tell its size.
std::optional<uint64_t> Remaining(IStream* stream, std::optional<uint64_t> position) {
  const std::optional<uint64_t> size = position ? KvStreamSize(stream) : std::nullopt;
  if (!size) return std::nullopt;
  // A stream may stand past its end, where the subtraction would wrap to a huge count.
  return *size < *position ? 0 : *size - *position;
}

HRESULT SeekTo(IStream* stream, uint64_t position) {
  LARGE_INTEGER target{};
  target.QuadPart = static_cast<LONGLONG>(position);
  return stream->Seek(target, STREAM_SEEK_SET, nullptr);
}

// The header in one write: the class identifier and the length, as two little-endian values in a row.
HRESULT WriteHeader(IStream* stream, const CLSID& clsid, uint32_t length) {
  uint8_t header[kHeaderBytes];
  std::memcpy(header, &clsid, sizeof clsid);
  std::memcpy(header + sizeof clsid, &length, sizeof length);
  ULONG written = 0;
  const HRESULT hr = stream->Write(header, sizeof header, &written);
  if (FAILED(hr)) return hr;
  // A short write can come with a success code, so the count is checked too.
  return written == sizeof header ? S_OK : E_FAIL;
}

// Saves in place: a length placeholder, the object's form, then the length patched in (with the class
// identifier too when the object wrote nothing).
HRESULT SaveInPlace(IPersistStream* persist, const CLSID& clsid, IStream* stream, uint64_t start, BOOL clear_dirty) {
  if (const HRESULT hr = WriteHeader(stream, clsid, 0); FAILED(hr)) return hr;
  const HRESULT saved = persist->Save(stream, clear_dirty);
  if (FAILED(saved)) return saved;
  const std::optional<uint64_t> end = Position(stream);
  // The object may have moved the stream back, or written more than the 32-bit length can express.
  // With start 100 and end 150, the payload is 30 bytes.
  if (!end || *end < start + kHeaderBytes || *end - start - kHeaderBytes > UINT32_MAX) return E_FAIL;
  const uint64_t length = *end - start - kHeaderBytes;
  // S_FALSE alone is not enough: if bytes were written, the class identifier must stay so that
  // they can be loaded again.
  if (saved == S_FALSE && length == 0) {
    if (const HRESULT hr = SeekTo(stream, start); FAILED(hr)) return hr;
    if (const HRESULT hr = WriteHeader(stream, kNoClass, 0); FAILED(hr)) return hr;
  } else {
    // Skips the 16 bytes of the class identifier, which are already right, and overwrites only the
    // zero length behind them.
    if (const HRESULT hr = SeekTo(stream, start + sizeof(CLSID)); FAILED(hr)) return hr;
    if (const HRESULT hr = KvStreamWrite(stream, static_cast<uint32_t>(length)); FAILED(hr)) return hr;
  }
  // Without the return to the end, the caller's next write would land on the payload.
  if (const HRESULT hr = SeekTo(stream, *end); FAILED(hr)) return hr;
  return saved;
}

// Saves through a memory stream for a stream that cannot seek back.
HRESULT SaveThroughMemory(IPersistStream* persist, const CLSID& clsid, IStream* stream, BOOL clear_dirty) {
  ComPtr<IObjectStream> buffer;
  if (const HRESULT hr = CreateMemoryStream(nullptr, buffer.put(), TRUE); FAILED(hr)) return hr;
  // Hands the target's document version to the buffer, so that an object asking its stream for the
  // version gets the same answer as on the direct path.
  if (ComPtr<IDocumentVersion> version = buffer.Query<IDocumentVersion>()) {
    version->put_DocumentVersion(KvStreamGetDocumentVersion(stream));
  }
  const HRESULT saved = persist->Save(buffer.get(), clear_dirty);
  if (FAILED(saved)) return saved;
  STATSTG stat{};
  if (const HRESULT hr = buffer->Stat(&stat, STATFLAG_NONAME); FAILED(hr)) return hr;
  const uint64_t length = stat.cbSize.QuadPart;
  if (length > UINT32_MAX) return E_FAIL;
  // The length is known before the target gets its first byte, so the header is right at once and
  // needs no patching.
  const bool nothing = saved == S_FALSE && length == 0;
  if (const HRESULT hr = WriteHeader(stream, nothing ? kNoClass : clsid, static_cast<uint32_t>(length)); FAILED(hr)) {
    return hr;
  }
  // CopyTo copies from the current position, which after the save is the end of the buffer.
  if (const HRESULT hr = SeekTo(buffer.get(), 0); FAILED(hr)) return hr;
  ULARGE_INTEGER size{};
  size.QuadPart = length;
  ULARGE_INTEGER written{};
  if (const HRESULT hr = buffer->CopyTo(stream, size, nullptr, &written); FAILED(hr)) return hr;
  return written.QuadPart == length ? saved : E_FAIL;
}

// Counts the objects being loaded on this thread, one inside the other.
class NestingGuard {
 public:
  NestingGuard() { ++depth_; }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  // The constructor has already counted the current object, so exactly kMaxObjectNesting levels
  // pass.
  bool TooDeep() const { return depth_ > kMaxObjectNesting; }

 private:
  // Per thread, so loads running side by side don't use up each other's depth.
  static thread_local int depth_;
};
thread_local int NestingGuard::depth_ = 0;

}  // namespace

// A null object is valid and becomes a bare kNoClass header. For a real object the result of its
// own Save is passed on, so S_FALSE can come back as well as S_OK.
HRESULT SaveObject(IUnknown* object, IStream* stream, BOOL clear_dirty) {
  if (!stream) return E_POINTER;
  if (!object) return WriteHeader(stream, kNoClass, 0);
  ComPtr<IPersistStream> persist = QueryOf<IPersistStream>(object);
  if (!persist) return E_NOINTERFACE;
  CLSID clsid{};
  if (const HRESULT hr = persist->GetClassID(&clsid); FAILED(hr)) return hr;
  if (const std::optional<uint64_t> start = Position(stream)) {
    return SaveInPlace(persist.get(), clsid, stream, *start, clear_dirty);
  }
  return SaveThroughMemory(persist.get(), clsid, stream, clear_dirty);
}

// For callers that need the object to come back: S_FALSE from a real object becomes E_FAIL, while
// a null object still succeeds. The stream has been written to by then in either case.
HRESULT SaveHeldObject(IUnknown* object, IStream* stream, BOOL clear_dirty) {
  const HRESULT hr = SaveObject(object, stream, clear_dirty);
  if (FAILED(hr)) return hr;
  return hr == S_FALSE && object ? E_FAIL : S_OK;
}

HRESULT WriteObjectHeader(IStream* stream, const CLSID& clsid, uint32_t length) {
  if (!stream) return E_POINTER;
  return WriteHeader(stream, clsid, length);
}

// Both results are set only after all 20 bytes have arrived; a failed read leaves them as they
// were.
HRESULT ReadObjectHeader(IStream* stream, CLSID* clsid, uint32_t* length) {
  if (!stream || !clsid || !length) return E_POINTER;
  uint8_t header[kHeaderBytes];  // in one read
  if (const HRESULT hr = KvStreamReadExactly(stream, header, sizeof header); FAILED(hr)) return hr;
  std::memcpy(clsid, header, sizeof *clsid);
  std::memcpy(length, header + sizeof *clsid, sizeof *length);
  return S_OK;
}

// Expects the stream right behind a header that the caller has already read. S_FALSE with a null
// result means that no object was saved there; a kNoClass header that announces bytes is an error.
HRESULT LoadAnnouncedObject(const CLSID& clsid, uint32_t length, void** out, REFIID iid, IStream* stream,
                            IUnknown* outer) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!stream) return E_POINTER;
  if (SameGuid(clsid, kNoClass)) return length == 0 ? S_FALSE : E_FAIL;
  const std::optional<uint64_t> start = Position(stream);
  // Refuses an impossible length before any object is created. A stream that can't tell its
  // position or size skips this check.
  if (const std::optional<uint64_t> left = Remaining(stream, start); left && length > *left) return E_FAIL;

  // Lives until the function returns, so objects that load their own members through here from
  // within Load add to the depth.
  NestingGuard nesting;
  if (nesting.TooDeep()) return E_FAIL;
  ComPtr<IUnknown> object;
  // Asks for IUnknown first because COM allows no other interface when creating with an outer
  // object; the wanted one is queried at the end.
  if (const HRESULT hr = KvCreateInstance(clsid, outer, 23, iid_of<IUnknown>, object.put_void()); FAILED(hr)) {
    return hr;
  }
  ComPtr<IPersistStream> persist = object.Query<IPersistStream>();
  if (!persist) return E_NOINTERFACE;
  if (const HRESULT hr = persist->Load(stream); FAILED(hr)) return hr;
  if (start) {
    const std::optional<uint64_t> end = Position(stream);
    // Reading beyond the announced length means the object took bytes that belong to what follows.
    if (!end || *end < *start || *end - *start > length) return E_FAIL;
    // An object may leave part of its payload unread. With a length of 30 and 24 bytes read, the
    // stream moves on by 6, so the next value is found in its place.
    if (*end - *start < length) {
      if (const HRESULT hr = SeekTo(stream, *start + length); FAILED(hr)) return hr;
    }
  }
  return object->QueryInterface(iid, out);
}

HRESULT LoadObject(void** out, REFIID iid, IStream* stream, IUnknown* outer) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!stream) return E_POINTER;
  CLSID clsid{};
  uint32_t length = 0;
  if (const HRESULT hr = ReadObjectHeader(stream, &clsid, &length); FAILED(hr)) return hr;
  return LoadAnnouncedObject(clsid, length, out, iid, stream, outer);
}

}  // namespace tald
