// What a value object saves to a memory stream of a given document version.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "com_client.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "varnholt/streams.h"

namespace tald::test {

// The bytes an object saves for a document version, or the answer when it saves none.
inline std::vector<uint8_t> Saved(IUnknown* object, taldMorvelVersion version, HRESULT* answer = nullptr) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream.Query<IDocumentVersion>()->put_DocumentVersion(version), S_OK);
  const HRESULT hr = QueryOf<IPersistStream>(object)->Save(stream.get(), TRUE);
  if (answer) *answer = hr;
  STATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  LARGE_INTEGER start{};
  EXPECT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes), S_OK);
  return bytes;
}

// Little-endian pieces of an expected stream.
inline void Put(std::vector<uint8_t>& bytes, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline std::vector<uint8_t>& I16(std::vector<uint8_t>& bytes, int16_t v) { return Put(bytes, uint16_t(v), 2), bytes; }
inline std::vector<uint8_t>& I32(std::vector<uint8_t>& bytes, int32_t v) { return Put(bytes, uint32_t(v), 4), bytes; }
// A text: its count of UTF-16 units, then the units.
inline std::vector<uint8_t>& Text(std::vector<uint8_t>& bytes, std::u16string_view text) {
  Put(bytes, text.size(), 4);
  for (char16_t c : text) Put(bytes, c, 2);
  return bytes;
}

}  // namespace tald::test
