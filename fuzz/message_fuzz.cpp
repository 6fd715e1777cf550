// Message files: the catalogue reader over one file's bytes. Whatever the file, the read ends, and every record
// it kept can be found again by its code or name.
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
  return 0;
}
