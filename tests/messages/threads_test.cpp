// Managers that start on many threads at once, before any other in the process, all find the whole catalogue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "manager_fixtures.h"

namespace tald::test {
namespace {

TEST(CatalogueOnManyThreads, EveryFirstManagerSeesTheWholeCatalogue) {
  constexpr int kThreads = 8;
  std::atomic<int> waiting{kThreads};
  std::atomic<int> complete{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      Apartment apartment;
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      auto manager = Manager();
      BString first, last;
      if (manager && manager->GetMessageText(117, &first) == S_OK && manager->GetMessageText(999999, &last) == S_OK &&
          !first.empty() && !last.empty()) {
        complete.fetch_add(1);
      }
      manager = nullptr;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(complete.load(), kThreads);
}

}  // namespace
}  // namespace tald::test
