// Stream loading: the first byte picks a persistable class, the rest is the stream it loads. What loads must
// save, load again into a new object, save the same bytes and compare equal.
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

  auto loaded = test::Create<IPersistStream>(type->clsid);
  FUZZ_EXPECT(loaded, "creation", type);
  ComPtr<IObjectStream> stream = StreamOf(input.subspan(1));
  if (!stream || FAILED(loaded->Load(stream.get()))) return 0;

  std::vector<uint8_t> saved;
  FUZZ_EXPECT(Save(loaded.get(), saved), "what loaded saves", type);
  auto again = test::Create<IPersistStream>(type->clsid);
  ComPtr<IObjectStream> copy = StreamOf(saved);
  FUZZ_EXPECT(again && copy && SUCCEEDED(again->Load(copy.get())), "what saved loads", type);
  std::vector<uint8_t> resaved;
  FUZZ_EXPECT(Save(again.get(), resaved) && resaved == saved, "a loaded copy saves the same bytes", type);
  FUZZ_EXPECT(EqualWhereCompared(loaded.get(), again.get()), "a loaded copy compares equal", type);
  return 0;
}
