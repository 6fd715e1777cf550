// Eight threads, each in its own apartment, create, use and release objects of every class, singletons among
// them, while another thread keeps asking the module whether it can unload. Nothing fails, and once they end,
// each having let go of its own singletons, the module can unload.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

constexpr int kWorkers = 8;
constexpr int kRounds = 3;

// Creates, saves and clones what it can; answers the calls that failed.
int UseEveryClass(int offset) {
  int failures = 0;
  const size_t count = std::size(kVarnholtClasses);
  for (size_t i = 0; i < count; ++i) {
    const ExpectedClass& type = kVarnholtClasses[(i + static_cast<size_t>(offset)) % count];
    ComPtr<IUnknown> object = Create<IUnknown>(type.clsid);
    if (!object) {
      ++failures;
      continue;
    }
    if (auto persist = object.Query<IPersistStream>()) {
      ComPtr<IStream> stream = NewClientStream();
      if (FAILED(persist->Save(stream.get(), FALSE))) ++failures;
      ComPtr<IPersistStream> copy = Create<IPersistStream>(type.clsid);
      static_cast<ClientStream*>(stream.get())->Rewind();
      if (!copy || FAILED(copy->Load(stream.get()))) ++failures;
    }
    if (auto clone = object.Query<IClone>(); clone && !type.Has(kFormsNotImplemented)) {
      ComPtr<IClone> copy;
      if (FAILED(clone->Clone(copy.put()))) ++failures;
    }
  }
  return failures;
}

TEST(Threads, CreateUseAndReleaseWhileAnotherAsksToUnload) {
  Library module(u"Varnholt");
  using Entry = HRESULT(STDAPICALLTYPE*)();
  auto can_unload = reinterpret_cast<Entry>(module.Proc("DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);

  std::atomic<bool> done{false};
  std::atomic<int> asked{0};
  std::thread asker([&] {
    while (!done) {
      can_unload();
      ++asked;
    }
  });
  std::atomic<int> failures{0};
  std::vector<std::thread> workers;
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&failures, can_unload, worker] {
      Apartment apartment;
      if (FAILED(apartment.result())) {
        ++failures;
        return;
      }
      for (int round = 0; round < kRounds; ++round) failures += UseEveryClass(worker * 11 + round);
      can_unload();  // as a thread does before it ends: the singletons the module keeps for it go
    });
  }
  for (std::thread& worker : workers) worker.join();
  done = true;
  asker.join();

  EXPECT_EQ(failures.load(), 0);
  EXPECT_GT(asked.load(), 0);
  EXPECT_EQ(can_unload(), S_OK) << "an object or lock of the module outlived its thread";
}

}  // namespace
}  // namespace tald::test
