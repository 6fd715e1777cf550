// JSON: the first byte picks a class that reads JSON, the rest is the text of its object. What reads must
// write, read again into a new object, write the same text and compare equal.
//
// A class that writes only for services answers E_NOTIMPL to a write without that objective, and writes nothing.
// Its copies are written for a service; such a document carries names unqualified, so the copies compare equal
// from the first one read from its own document on.
#include "fuzz_client.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::fuzz {
namespace {

HRESULT Read(IUnknown* object, IPropertySet* options, const std::u16string& text) {
  auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
  if (!json) return E_FAIL;
  if (FAILED(json->FromText(BString(text).get()))) return S_FALSE;
  return QueryOf<IJSONObjectSerialize>(object)->DeserializeJSONObject(options, json.get());
}

bool Write(IUnknown* object, IPropertySet* options, BString& text) {
  auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
  return json && SUCCEEDED(QueryOf<IJSONObjectSerialize>(object)->SerializeJSONObject(options, json.get())) &&
         SUCCEEDED(json->ToText(&text));
}

// A write without the objective of a service, with empty options or none: E_NOTIMPL, and nothing written.
bool RefusesOtherDocuments(IUnknown* object) {
  auto empty = test::Create<IPropertySet>(CLSID_PropertySet);
  for (IPropertySet* options : {empty.get(), static_cast<IPropertySet*>(nullptr)}) {
    auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
    LONG members = -1;
    if (!json || QueryOf<IJSONObjectSerialize>(object)->SerializeJSONObject(options, json.get()) != E_NOTIMPL ||
        FAILED(json->get_MemberCount(&members)) || members != 0) {
      return false;
    }
  }
  return true;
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
  const bool for_services = WritesJsonOnlyForServices(*type);
  const ComPtr<IPropertySet> options = JsonOptions(*type);
  FUZZ_EXPECT(options, "the options", type);

  auto read = test::Create<IUnknown>(type->clsid);
  FUZZ_EXPECT(read, "creation", type);
  if (Read(read.get(), options.get(), TextOf(input.subspan(1))) != S_OK) return 0;
  if (for_services) FUZZ_EXPECT(RefusesOtherDocuments(read.get()), "a write for no service is refused", type);
  BString written;
  FUZZ_EXPECT(Write(read.get(), options.get(), written), "what reads writes", type);
  auto again = test::Create<IUnknown>(type->clsid);
  FUZZ_EXPECT(again && Read(again.get(), options.get(), written.str()) == S_OK, "what is written reads", type);
  BString rewritten;
  FUZZ_EXPECT(Write(again.get(), options.get(), rewritten) && rewritten.view() == written.view(),
              "a read copy writes the same text", type);
  if (for_services) {
    auto third = test::Create<IUnknown>(type->clsid);
    FUZZ_EXPECT(third && Read(third.get(), options.get(), rewritten.str()) == S_OK, "what is rewritten reads", type);
    FUZZ_EXPECT(EqualWhereCompared(again.get(), third.get()), "copies read from its own documents compare equal", type);
  } else {
    FUZZ_EXPECT(EqualWhereCompared(read.get(), again.get()), "a read copy compares equal", type);
  }
  return 0;
}
