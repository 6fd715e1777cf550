// XML: a document read through the host's reader into the class its root names, once from its text and once
// from its bytes through a stream that reads forward only. What reads must write, read again, write the same
// document and compare equal; bytes that are UTF-8 throughout read from the stream as their text reads.
//
// Some elements are read whenever they are there but written only in some states (a sync replica writes its
// replica tracking only for role 1 or target type 2). A document holding one of them may lose it in the first
// write, so its copies compare equal from the first one read from a written document on.
#include <string_view>

#include "fuzz_client.h"
#include "varnholt/host_classes.h"
#include "varnholt/xml.h"

namespace tald::fuzz {
namespace {

constexpr std::u16string_view kWrittenOnlyInSomeStates[] = {u"SupportsReplicaTracking"};

struct Xml {
  ComPtr<IXMLObjectReader> reader = test::Create<IXMLObjectReader>(CLSID_XMLReader);
  ComPtr<IXMLWriter> writer = test::Create<IXMLWriter>(CLSID_XMLWriter);

  HRESULT Read(const std::u16string& text, ComPtr<IUnknown>& object) const {
    return reader->ReadObject(BString(text).get(), nullptr, nullptr, object.put());
  }
  HRESULT Read(std::span<const uint8_t> bytes, ComPtr<IUnknown>& object) const {
    ComPtr<IStream> stream = ForwardStream(bytes);
    if (!stream) return E_OUTOFMEMORY;
    return reader->ReadObjectFromStream(stream.get(), nullptr, nullptr, object.put());
  }
  // The document of what was read, or an empty text when the read failed.
  std::u16string Written(HRESULT read, IUnknown* object) const {
    if (FAILED(read) || !object) return {};
    BString text;
    FUZZ_EXPECT(SUCCEEDED(writer->WriteObject(object, &text)), "what reads writes", nullptr);
    return text.str();
  }

  void Check(IUnknown* read, const std::u16string& written, bool may_lose_elements) const {
    ComPtr<IUnknown> again;
    FUZZ_EXPECT(SUCCEEDED(Read(written, again)) && again, "what is written reads", nullptr);
    const std::u16string rewritten = Written(S_OK, again.get());
    FUZZ_EXPECT(rewritten == written, "a read copy writes the same document", nullptr);
    if (!may_lose_elements) {
      FUZZ_EXPECT(EqualWhereCompared(read, again.get()), "a read copy compares equal", nullptr);
      return;
    }
    ComPtr<IUnknown> third;
    FUZZ_EXPECT(SUCCEEDED(Read(rewritten, third)) && third, "what is rewritten reads", nullptr);
    FUZZ_EXPECT(EqualWhereCompared(again.get(), third.get()), "copies read from written documents compare equal",
                nullptr);
  }
};

bool MayLoseElements(const std::u16string& text) {
  for (const std::u16string_view name : kWrittenOnlyInSomeStates) {
    if (text.find(name) != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace
}  // namespace tald::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  const Xml xml;
  FUZZ_EXPECT(xml.reader && xml.writer, "the host's reader and writer", nullptr);
  const std::span<const uint8_t> bytes(data, size);
  const std::u16string text = TextOf(bytes);
  const bool may_lose_elements = MayLoseElements(text);

  ComPtr<IUnknown> read;
  const std::u16string written = xml.Written(xml.Read(text, read), read.get());
  if (!written.empty()) xml.Check(read.get(), written, may_lose_elements);

  ComPtr<IUnknown> streamed;
  const std::u16string streamed_written = xml.Written(xml.Read(bytes, streamed), streamed.get());
  if (!streamed_written.empty()) xml.Check(streamed.get(), streamed_written, may_lose_elements);
  // A mark of UTF-8 belongs to the bytes, not to the text.
  if (IsUtf8(bytes) && !std::u16string_view(text).starts_with(u"\uFEFF")) {
    FUZZ_EXPECT(streamed_written == written, "bytes read from a stream as their text reads", nullptr);
  }
  return 0;
}
