// Values in streams.
#include "kvcore/stream_io.h"

#include <bit>
#include <cstring>

#include "kvcore/bstring.h"

namespace tald {

// Moves fixed-width values and UTF-16 texts through an IStream as raw little-endian bytes. A
// stream may deliver fewer bytes than asked, so reads go on until everything has arrived or a
// piece comes back empty; a write is a single call, and a short one is a failure. A text is a
// 32-bit count of code units followed by the units, without a terminator. Counts taken from a
// stream can be weighed against the bytes left, so that a wrong one fails early.
static_assert(std::endian::native == std::endian::little, "stream values are little-endian, as this machine");

namespace {
bool ValueWidth(ULONG bytes) { return bytes == 1 || bytes == 2 || bytes == 4 || bytes == 8 || bytes == 16; }
}  // namespace

// A null buffer is accepted for zero bytes, so empty containers can pass their data pointer. On
// failure the buffer may be partly filled.
HRESULT KvStreamReadExactly(IStream* stream, void* buffer, size_t bytes) {
  if (!stream || (!buffer && bytes)) return E_POINTER;
  auto* cursor = static_cast<uint8_t*>(buffer);
  while (bytes > 0) {
    // A size_t may exceed what a ULONG holds, so large reads are split into pieces.
    const ULONG ask = static_cast<ULONG>(std::min<size_t>(bytes, 0x40000000));
    ULONG got = 0;
    const HRESULT hr = stream->Read(cursor, ask, &got);
    if (FAILED(hr)) return hr;
    // A count above the request would carry the cursor out of the buffer and wrap `bytes`.
    if (got == 0 || got > ask) return E_FAIL;  // the stream ended early
    cursor += got;
    bytes -= got;
  }
  return S_OK;
}

HRESULT KvStreamRead(IStream* stream, void* value, ULONG bytes, ULONG* done) {
  if (done) *done = 0;
  if (!stream || !value) return E_POINTER;
  // The largest accepted width is 16, which is also what the local buffer holds.
  if (!ValueWidth(bytes)) return E_INVALIDARG;
  uint8_t buffer[16];  // `value` changes only once the whole value has arrived
  ULONG got = 0;
  const HRESULT hr = stream->Read(buffer, bytes, &got);
  return detail::FinishValueRead(stream, value, buffer, bytes, got, hr, done);
}

// Completes a read whose first piece is already in `buffer`. If 3 of 8 bytes came, the other 5 are
// read to buffer + 3. When that fails, `done` reports the 3 of the first piece and `value` stays
// untouched.
HRESULT detail::FinishValueRead(IStream* stream, void* value, uint8_t* buffer, ULONG bytes, ULONG got, HRESULT hr,
                                ULONG* done) {
  if (SUCCEEDED(hr) && got < bytes) {  // a stream may hand out a value in pieces; an empty piece is its end
    hr = KvStreamReadExactly(stream, buffer + got, bytes - got);
    if (SUCCEEDED(hr)) got = bytes;
  }
  if (done) *done = std::min(got, bytes);
  if (FAILED(hr)) return hr;
  if (got != bytes) return E_FAIL;
  std::memcpy(value, buffer, bytes);
  return S_OK;
}

// Unlike a read, a partial write is not continued; `done` tells how much went out.
HRESULT KvStreamWrite(IStream* stream, const void* value, ULONG bytes, ULONG* done) {
  if (done) *done = 0;
  if (!stream || !value) return E_POINTER;
  if (!ValueWidth(bytes)) return E_INVALIDARG;
  ULONG written = 0;
  const HRESULT hr = stream->Write(value, bytes, &written);
  if (done) *done = std::min(written, bytes);
  if (FAILED(hr)) return hr;
  return written == bytes ? S_OK : E_FAIL;
}

std::optional<uint64_t> KvStreamSize(IStream* stream) {
  if (!stream) return std::nullopt;
  STATSTG stat{};
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return std::nullopt;
  if (stat.pwcsName) ::CoTaskMemFree(stat.pwcsName);  // a stream that names itself all the same
  return stat.cbSize.QuadPart;
}

std::optional<uint64_t> KvStreamRemaining(IStream* stream) {
  if (!stream) return std::nullopt;
  LARGE_INTEGER zero{};
  ULARGE_INTEGER position{};
  if (FAILED(stream->Seek(zero, STREAM_SEEK_CUR, &position))) return std::nullopt;
  const std::optional<uint64_t> size = KvStreamSize(stream);
  if (!size) return std::nullopt;
  return *size < position.QuadPart ? 0 : *size - position.QuadPart;
}

// `least_bytes` is the smallest size one item can have in the stream. Dividing the bytes left
// avoids the overflow a multiplication could have: 10 bytes left and 4 per item allow a count of
// 2. When the stream can't tell what is left, the count passes.
HRESULT detail::CheckStreamCount(IStream* stream, uint64_t least_bytes, bool negative, uint64_t count) {
  if (negative || count > uint64_t{INT32_MAX}) return E_FAIL;
  if (count == 0 || least_bytes == 0) return S_OK;
  const std::optional<uint64_t> left = KvStreamRemaining(stream);
  return left && count > *left / least_bytes ? E_FAIL : S_OK;
}

HRESULT ReadText(IStream* stream, std::u16string& text) {
  text.clear();
  uint32_t count = 0;
  if (const HRESULT hr = KvStreamReadCount(stream, sizeof(char16_t), count); FAILED(hr)) return hr;
  if (count > kMaxStreamText) return E_FAIL;
  return KvStreamReadInto(stream, count, text);
}

// A text of up to this many code units goes out in one write with its count, and reads straight into its BSTR.
constexpr uint32_t kShortText = 256;

// Both branches produce the same bytes; only the number of writes differs, so a reader need not
// know which was taken.
HRESULT WriteText(IStream* stream, std::u16string_view text) {
  if (!stream) return E_POINTER;
  if (text.size() > kMaxStreamText) return E_INVALIDARG;
  const uint32_t count = static_cast<uint32_t>(text.size());
  const ULONG bytes = count * 2;
  if (count <= kShortText) {
    uint8_t buffer[4 + kShortText * 2];
    std::memcpy(buffer, &count, 4);
    // An empty view may have a null data pointer, which memcpy must not get even for zero bytes.
    if (count) std::memcpy(buffer + 4, text.data(), bytes);
    ULONG written = 0;
    const HRESULT hr = stream->Write(buffer, 4 + bytes, &written);
    if (FAILED(hr)) return hr;
    return written == 4 + bytes ? S_OK : E_FAIL;
  }
  if (const HRESULT hr = KvStreamWrite(stream, count); FAILED(hr)) return hr;
  ULONG written = 0;
  const HRESULT hr = stream->Write(text.data(), bytes, &written);
  if (FAILED(hr)) return hr;
  return written == bytes ? S_OK : E_FAIL;
}

HRESULT ReadString(IStream* stream, BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  uint32_t count = 0;
  if (const HRESULT hr = KvStreamReadCount(stream, sizeof(char16_t), count); FAILED(hr)) return hr;
  if (count > kShortText) {
    if (count > kMaxStreamText) return E_FAIL;
    // The long text is collected first and the BSTR allocated afterwards, so a stream that ends
    // early never costs a BSTR of the announced size.
    std::u16string read;
    if (const HRESULT hr = KvStreamReadInto(stream, count, read); FAILED(hr)) return hr;
    *text = BString::Allocate(read);
    return *text ? S_OK : E_OUTOFMEMORY;
  }
  // A short text costs little memory, so it is read into its place at once: a stream that ends early fails
  // the read as the check against the bytes left would have.
  BString read = BString::Adopt(::SysAllocStringLen(nullptr, count));
  // `read` holds the BSTR until Detach, so the early return below leaves `*text` null.
  if (!read.get()) return E_OUTOFMEMORY;
  if (const HRESULT hr = KvStreamReadExactly(stream, read.get(), size_t{count} * sizeof(char16_t)); FAILED(hr))
    return hr;
  *text = read.Detach();
  return S_OK;
}

HRESULT WriteString(IStream* stream, BSTR text) { return WriteText(stream, View(text)); }

}  // namespace tald
