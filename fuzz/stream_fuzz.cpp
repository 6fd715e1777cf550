// Stream loading: the first byte picks a persistable class, the rest is the stream it loads, once from a stream
// that can seek and once from one that reads forward only. What loads must save, load again into a new object
// (also from a stream that can't seek), save the same bytes and compare equal.
#include "fuzz_client.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "varnholt/persistence.h"
#include "varnholt/streams.h"

namespace tald::fuzz {
namespace {

ComPtr<IObjectStream> StreamOf(std::span<const uint8_t> bytes) {
  ComPtr<IObjectStream> stream;
  if (FAILED(CreateMemoryStream(nullptr, stream.put(), TRUE))) return nullptr;
  if (!bytes.empty() && FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr))) return nullptr;
  if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr))) return nullptr;
  return stream;
}

bool Save(IPersistStream* object, std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream = StreamOf({});
  if (!stream || FAILED(object->Save(stream.get(), TRUE))) return false;
  STATSTG stat{};
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return false;
  if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr))) return false;
  return SUCCEEDED(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes));
}

// A new object of the class loaded from the bytes, or null when the load fails.
ComPtr<IPersistStream> Loaded(const test::ExpectedClass* type, std::span<const uint8_t> bytes, bool forward) {
  auto object = test::Create<IPersistStream>(type->clsid);
  FUZZ_EXPECT(object, "creation", type);
  ComPtr<IStream> stream;
  if (forward) {
    stream = ForwardStream(bytes);
  } else if (ComPtr<IObjectStream> memory = StreamOf(bytes)) {
    stream = memory.Query<IStream>();
  }
  if (!stream || FAILED(object->Load(stream.get()))) return nullptr;
  return object;
}

void Check(const test::ExpectedClass* type, std::span<const uint8_t> bytes, bool forward) {
  ComPtr<IPersistStream> loaded = Loaded(type, bytes, forward);
  if (!loaded) return;
  std::vector<uint8_t> saved;
  FUZZ_EXPECT(Save(loaded.get(), saved), "what loaded saves", type);
  ComPtr<IPersistStream> again = Loaded(type, saved, false);
  FUZZ_EXPECT(again, "what saved loads", type);
  std::vector<uint8_t> resaved;
  FUZZ_EXPECT(Save(again.get(), resaved) && resaved == saved, "a loaded copy saves the same bytes", type);
  FUZZ_EXPECT(EqualWhereCompared(loaded.get(), again.get()), "a loaded copy compares equal", type);
  ComPtr<IPersistStream> streamed = Loaded(type, saved, true);
  std::vector<uint8_t> streamed_saved;
  FUZZ_EXPECT(streamed && Save(streamed.get(), streamed_saved) && streamed_saved == saved,
              "what saved loads the same from a stream that can't seek", type);
}

}  // namespace
}  // namespace tald::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  static const auto classes = ClassesAnswering(test::iids::kPersistStream);
  const std::span<const uint8_t> input(data, size);
  const test::ExpectedClass* type = PickClass(classes, input);
  if (!type) return 0;
  for (const bool forward : {false, true}) Check(type, input.subspan(1), forward);
  return 0;
}
