// XML: a document read through the host's reader into the class its root names. What reads must write, read
// again, write the same document and compare equal.
#include "fuzz_client.h"
#include "varnholt/host_classes.h"
#include "varnholt/xml.h"

namespace {

HRESULT Read(IXMLObjectReader* reader, const std::u16string& text, tald::ComPtr<IUnknown>& object) {
  return reader->ReadObject(tald::BString(text).get(), nullptr, nullptr, object.put());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  auto reader = test::Create<IXMLObjectReader>(CLSID_XMLReader);
  auto writer = test::Create<IXMLWriter>(CLSID_XMLWriter);
  FUZZ_EXPECT(reader && writer, "the host's reader and writer", nullptr);

  ComPtr<IUnknown> read;
  if (FAILED(Read(reader.get(), TextOf({data, size}), read)) || !read) return 0;
  BString written;
  FUZZ_EXPECT(SUCCEEDED(writer->WriteObject(read.get(), &written)), "what reads writes", nullptr);
  ComPtr<IUnknown> again;
  FUZZ_EXPECT(SUCCEEDED(Read(reader.get(), written.str(), again)) && again, "what is written reads", nullptr);
  BString rewritten;
  FUZZ_EXPECT(SUCCEEDED(writer->WriteObject(again.get(), &rewritten)) && rewritten.view() == written.view(),
              "a read copy writes the same document", nullptr);
  FUZZ_EXPECT(EqualWhereCompared(read.get(), again.get()), "a read copy compares equal", nullptr);
  return 0;
}
