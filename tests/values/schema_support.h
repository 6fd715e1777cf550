// What the schema value tests share: documents of the host, round trips and stream bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client_stream.h"
#include "com_client.h"
#include "kvcore/memory_stream.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/streams.h"
#include "varnholt/xml.h"

namespace tald::test {

// The object as the host's XML writer writes it, read back by the host's reader asking for `type`.
inline ComPtr<IUnknown> XmlRoundTrip(IUnknown* object, const char16_t* type, std::u16string* text = nullptr) {
  ComPtr<IXMLWriter> writer = Create<IXMLWriter>(CLSID_XMLWriter);
  ComPtr<IXMLObjectReader> reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  BString document;
  EXPECT_EQ(writer->WriteObject(object, &document), S_OK);
  if (text) *text = document.str();
  ComPtr<IUnknown> read;
  EXPECT_EQ(reader->ReadObject(document.get(), nullptr, BString(type).get(), read.put()), S_OK);
  return read;
}

inline ComPtr<IJSONObjectEx> NewJson(const char16_t* text = nullptr) {
  ComPtr<IJSONObjectEx> json = Create<IJSONObjectEx>(CLSID_JSONObject);
  if (text) {
    EXPECT_EQ(json->FromText(BString(text).get()), S_OK);
  }
  return json;
}

inline std::u16string JsonText(IJSONObjectEx* json) {
  BString text;
  EXPECT_EQ(json->ToText(&text), S_OK);
  return text.str();
}

inline bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_TRUE(SUCCEEDED(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal)));
  return equal == VARIANT_TRUE;
}

inline ComPtr<IUnknown> CloneOf(IUnknown* object) {
  ComPtr<IClone> copy;
  EXPECT_EQ(QueryOf<IClone>(object)->Clone(copy.put()), S_OK);
  return copy.Query<IUnknown>();
}

// The bytes an object saves in a stream made for `version` (none: a stream that names no version).
inline std::vector<uint8_t> SavedBytes(IUnknown* object, int version = -1, HRESULT expected = S_OK) {
  ComPtr<IObjectStream> memory;
  EXPECT_EQ(CreateMemoryStream(nullptr, memory.put(), TRUE), S_OK);
  ComPtr<IStream> stream = memory.Query<IStream>();
  if (version >= 0) memory.Query<IDocumentVersion>()->put_DocumentVersion(static_cast<taldMorvelVersion>(version));
  EXPECT_EQ(QueryOf<IPersistStream>(object)->Save(stream.get(), TRUE), expected);
  LARGE_INTEGER start{};
  ULARGE_INTEGER end{};
  stream->Seek(start, STREAM_SEEK_CUR, &end);
  stream->Seek(start, STREAM_SEEK_SET, nullptr);
  std::vector<uint8_t> bytes(static_cast<size_t>(end.QuadPart));
  ULONG read = 0;
  if (!bytes.empty()) stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  return bytes;
}

inline HRESULT LoadBytes(IUnknown* object, std::vector<uint8_t> bytes) {
  return QueryOf<IPersistStream>(object)->Load(NewClientStream(std::move(bytes)).get());
}

// Little-endian pieces of expected stream bytes.
inline void Put16(std::vector<uint8_t>& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void PutText(std::vector<uint8_t>& b, std::u16string_view text) {
  Put32(b, static_cast<uint32_t>(text.size()));
  for (char16_t c : text) Put16(b, c);
}

}  // namespace tald::test
