// Message files: the catalogue reader over one file's bytes. Whatever the file, the read ends, and every record
// it kept can be found again by its code or name: the very record, so no key is kept twice, and none without
// its description.
#include "fuzz_client.h"
#include "client_stream.h"
#include "messages/message_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  ComPtr<IStream> file = test::NewClientStream(std::vector<uint8_t>(data, data + size));
  MessageCatalog catalog;
  const HRESULT hr = ReadMessageFile(file.get(), catalog);
  FUZZ_EXPECT(hr == S_OK || hr == S_FALSE, "a message file reads or is passed over", nullptr);
  FUZZ_EXPECT(hr == S_OK || catalog.numeric.count() + catalog.named.count() == 0, "a file passed over adds nothing",
              nullptr);

  uint32_t numeric = 0;
  catalog.numeric.ForEach([&](uint32_t code, const String& text) {
    ++numeric;
    FUZZ_EXPECT(!text.IsEmpty(), "a record without a description is skipped", nullptr);
    FUZZ_EXPECT(catalog.FindNumericMessage(static_cast<LONG>(code)) == &text, "a kept record is found by its code",
                nullptr);
  });
  uint32_t named = 0;
  catalog.named.ForEach([&](const String& name, const String& text) {
    ++named;
    FUZZ_EXPECT(!text.IsEmpty(), "a record without a description is skipped", nullptr);
    FUZZ_EXPECT(catalog.FindNamedMessage(name.view()) == &text, "a kept record is found by its name", nullptr);
  });
  FUZZ_EXPECT(numeric == catalog.numeric.count() && named == catalog.named.count(),
              "the tables count the records they keep", nullptr);
  return 0;
}
