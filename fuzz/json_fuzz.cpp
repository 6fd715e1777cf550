// JSON: the first byte picks a class that reads JSON, the rest is the text of its object. What reads must
// write, read again into a new object, write the same text and compare equal.
#include "fuzz_client.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::fuzz {
namespace {

ComPtr<IPropertySet> Options() { return test::Create<IPropertySet>(CLSID_PropertySet); }

HRESULT Read(IUnknown* object, const std::u16string& text) {
  auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
  if (!json) return E_FAIL;
  if (FAILED(json->FromText(BString(text).get()))) return S_FALSE;
  return QueryOf<IJSONObjectSerialize>(object)->DeserializeJSONObject(Options().get(), json.get());
}

bool Write(IUnknown* object, BString& text) {
  auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
  return json && SUCCEEDED(QueryOf<IJSONObjectSerialize>(object)->SerializeJSONObject(Options().get(), json.get())) &&
         SUCCEEDED(json->ToText(&text));
}

}  // namespace
}  // namespace tald::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  static const auto classes = ClassesAnswering(test::iids::kJsonObjectSerialize, test::kFormsNotImplemented);
  const std::span<const uint8_t> input(data, size);
  const test::ExpectedClass* type = PickClass(classes, input);
  if (!type) return 0;

  auto read = test::Create<IUnknown>(type->clsid);
  FUZZ_EXPECT(read, "creation", type);
  if (Read(read.get(), TextOf(input.subspan(1))) != S_OK) return 0;
  BString written;
  FUZZ_EXPECT(Write(read.get(), written), "what reads writes", type);
  auto again = test::Create<IUnknown>(type->clsid);
  FUZZ_EXPECT(again && Read(again.get(), written.str()) == S_OK, "what is written reads", type);
  BString rewritten;
  FUZZ_EXPECT(Write(again.get(), rewritten) && rewritten.view() == written.view(), "a read copy writes the same text",
              type);
  FUZZ_EXPECT(EqualWhereCompared(read.get(), again.get()), "a read copy compares equal", type);
  return 0;
}
