// The stored forms of elements as a client sees them: streams saved for a document version and loaded back, and
// XML documents written in a namespace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_xml.h"
#include "com_client.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "varnholt/streams.h"
#include "varnholt/xml.h"

namespace tald::test {

// The bytes an element saves for a document version, and the answer.
inline std::vector<uint8_t> Saved(IUnknown* object, taldMorvelVersion version, HRESULT* answer) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream.Query<IDocumentVersion>()->put_DocumentVersion(version), S_OK);
  *answer = QueryOf<IPersistStream>(object)->Save(stream.get(), TRUE);
  STATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes), S_OK);
  return bytes;
}

inline HRESULT LoadFrom(IUnknown* object, const std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr), S_OK);
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
  return QueryOf<IPersistStream>(object)->Load(stream.get());
}

// The document the host writes for an element in a namespace (empty for the current release's).
inline std::u16string WrittenDocument(IUnknown* element, const char16_t* name_space) {
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  EXPECT_EQ(writer->put_DocumentNamespace(BString(name_space).get()), S_OK);
  BString text;
  EXPECT_EQ(writer->WriteObject(element, &text), S_OK);
  return std::u16string(text.view());
}

// Each of the named elements that a document refuses to add fails the element's write with the document's
// answer, so that no document is taken for whole with the element missing.
inline void ExpectEachRefusalAnswered(IUnknown* element, const std::vector<std::u16string>& names) {
  ASSERT_FALSE(names.empty());
  for (const std::u16string& name : names) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    doc->fail_add = E_ACCESSDENIED;
    doc->fail_add_of = name;
    EXPECT_EQ(QueryOf<IXMLSerialize>(element)->Serialize(data.get()), E_ACCESSDENIED);
  }
}

}  // namespace tald::test
