#include "fuzz_client.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kvcore/create.h"
#include "kvcore/string.h"
#include "varnholt/persistence.h"

namespace tald::fuzz {

namespace {

// The libraries for the process, let go at its exit as a client would.
struct Libraries {
  test::Apartment apartment;
  std::vector<std::unique_ptr<test::Library>> loaded;

  ~Libraries() {
    KvFlushClassCache();  // what this program's own creations kept
    for (auto& library : loaded) {
      library->Call("DllCanUnloadNow");  // lets go of the factories and singletons kept for this thread
      library->Call("taldDllUnregisterServer");
    }
  }
};

Libraries* g_libraries = nullptr;

}  // namespace

void UseLibraries() {
  if (g_libraries) return;
  g_libraries = new Libraries;
  for (const char16_t* name : {u"Varnholt", u"VarnholtHost"}) {
    g_libraries->loaded.push_back(std::make_unique<test::Library>(name));
    if (!g_libraries->loaded.back()->handle() || FAILED(g_libraries->loaded.back()->Call("taldDllRegisterServer"))) {
      Broken("the libraries register");
    }
  }
  // One object of each class first: what the classes keep for the thread is made before the first input, not
  // counted as its leak.
  for (const test::ExpectedClass& type : test::kVarnholtClasses) test::Create<IUnknown>(type.clsid);
  std::atexit([] { delete g_libraries; });
}

std::vector<const test::ExpectedClass*> ClassesAnswering(const GUID& iid, unsigned excluded) {
  std::vector<const test::ExpectedClass*> classes;
  for (const test::ExpectedClass& type : test::kVarnholtClasses) {
    if ((type.traits & excluded) != 0) continue;
    for (const GUID& answered : type.interfaces) {
      if (IsEqualGUID(answered, iid)) {
        classes.push_back(&type);
        break;
      }
    }
  }
  return classes;
}

const test::ExpectedClass* PickClass(const std::vector<const test::ExpectedClass*>& classes,
                                     std::span<const uint8_t> input) {
  if (input.empty() || classes.empty()) return nullptr;
  return classes[input[0] % classes.size()];
}

std::u16string TextOf(std::span<const uint8_t> bytes) {
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Broken(const char* promise, const test::ExpectedClass* type) {
  std::string name;
  if (type) {
    for (const char16_t* c = type->name; *c; ++c) name += static_cast<char>(*c);
  }
  std::fprintf(stderr, "broken promise: %s%s%s\n", promise, type ? " of " : "", name.c_str());
  std::abort();
}

bool EqualWhereCompared(IUnknown* a, IUnknown* b) {
  ComPtr<IClone> first = QueryOf<IClone>(a);
  ComPtr<IClone> second = QueryOf<IClone>(b);
  if (!first || !second) return true;
  auto equal = [](IClone* x, IClone* y) {
    VARIANT_BOOL same = VARIANT_FALSE;
    return SUCCEEDED(x->IsEqual(y, &same)) && same == VARIANT_TRUE;
  };
  // Contents that never compare equal, such as a NaN, don't equal even a copy: nothing to hold the load to.
  ComPtr<IClone> copy;
  if (FAILED(first->Clone(copy.put())) || !copy || !equal(first.get(), copy.get())) return true;
  return equal(first.get(), second.get());
}

}  // namespace tald::fuzz
