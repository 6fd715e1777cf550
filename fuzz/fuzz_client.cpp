/*
 * Turns a fuzzer's raw bytes into what the classes under test take, and holds the checks that more
 * than one target needs. UseLibraries comes before any class is created, since creation relies on
 * the registration it does. The stream and JSON targets then list classes with ClassesAnswering,
 * let PickClass choose by the first byte, and hand on the rest through ForwardStream or TextOf. A
 * failed check ends in Broken, which aborts. The one state kept between calls is g_libraries, set
 * up once and deleted at exit.
 */
#include "fuzz_client.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kvcore/create.h"
#include "client_stream.h"
#include "kvcore/string.h"
#include "kvcore/utf.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald::fuzz {

namespace {

// The libraries for the process, let go at its exit as a client would.
struct Libraries {
  // Declared ahead of the libraries so that it is destroyed after them: members go in reverse
  // order.
  test::Apartment apartment;
  std::vector<std::unique_ptr<test::Library>> loaded;

  // The order matters: what this program cached goes first, then each library lets go and
  // unregisters, and only after this body are the Library objects destroyed.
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
        // One match is enough; going on would list a class twice if its entry repeated an
        // interface.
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
  // The remainder keeps any byte in range: with 40 classes, byte 45 picks entry 5.
  return classes[input[0] % classes.size()];
}

std::u16string TextOf(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = DecodeUtf8(text, i);
    if (c != kMalformedUtf8) {
      // Relies on DecodeUtf8 leaving i at the byte that failed: this branch and the next read from
      // there and advance i themselves.
      AppendUtf16(c, out);
    } else if (i + 2 < bytes.size() && bytes[i] == 0xED && (bytes[i + 1] & 0xE0) == 0xA0 &&
               (bytes[i + 2] & 0xC0) == 0x80) {
      // ED A0 80 gives 0xD000 | 0x20 << 6 | 0 = 0xD800, and ED BF BF gives 0xDFFF. The mask test
      // above lets in second bytes A0 to BF only, so the result is always a surrogate.
      out.push_back(static_cast<char16_t>(0xD000 | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F)));
      i += 3;
    } else {
      out.push_back(u'\uFFFD');
      ++i;
    }
  }
  return out;
}

bool IsUtf8(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (size_t i = 0; i < text.size();) {
    if (DecodeUtf8(text, i) == kMalformedUtf8) return false;
  }
  return true;
}

namespace {

class Forward final : public test::StreamOfClient {
 public:
  explicit Forward(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  // A short read still succeeds, with S_FALSE: of 10 bytes, two reads of 8 give 8 with S_OK, then
  // 2 with S_FALSE. A read of size 0 is S_OK even at the end.
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
    const size_t n = std::min<size_t>(size, bytes_.size() - position_);
    if (n) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    if (read) *read = static_cast<ULONG>(n);
    return n == size ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG* written) override {
    if (written) *written = 0;
    return STG_E_ACCESSDENIED;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return STG_E_INVALIDFUNCTION; }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }

 private:
  // A copy, so the stream can outlive the input it was made from.
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace

ComPtr<IStream> ForwardStream(std::span<const uint8_t> bytes) { return test::MakeStub<Forward, IStream>(bytes); }

bool WritesJsonOnlyForServices(const test::ExpectedClass& type) {
  return std::u16string_view(type.name) == u"DETopology";
}

ComPtr<IPropertySet> JsonOptions(const test::ExpectedClass& type) {
  auto options = test::Create<IPropertySet>(CLSID_PropertySet);
  if (!options || !WritesJsonOnlyForServices(type)) return options;
  auto layers = test::Create<IPropertySet>(CLSID_PropertySet);
  if (!layers) return nullptr;
  for (const auto& [name, id] : {std::pair{u"roads", 1}, std::pair{u"rivers", 2}}) {
    VARIANT layer{};
    layer.vt = VT_I4;
    layer.lVal = id;
    if (FAILED(layers->SetProperty(BString(name).get(), layer))) return nullptr;
  }
  VARIANT objective{};
  objective.vt = VT_BSTR;
  // Detach hands the string to the variant, so VariantClear below frees it. The map variant only
  // borrows the pointer that `layers` owns and must not be cleared, or the set would be released
  // twice.
  objective.bstrVal = BString(u"RestAPI").Detach();
  VARIANT map{};
  map.vt = VT_UNKNOWN;
  map.punkVal = layers.get();
  const bool set = SUCCEEDED(options->SetProperty(BString(u"serializationObjective").get(), objective)) &&
                   SUCCEEDED(options->SetProperty(BString(u"LayerIDs").get(), map));
  ::VariantClear(&objective);
  return set ? options : nullptr;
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
  // A comparison that fails counts as unequal, so an object that can't be compared with its own
  // copy passes below.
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
