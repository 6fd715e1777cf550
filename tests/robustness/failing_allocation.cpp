#include "failing_allocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace tald::test {
namespace {

constexpr int64_t kDisarmed = -1;
std::atomic<int64_t> g_before_failure{kDisarmed};
std::atomic<bool> g_failed{false};
std::atomic<size_t> g_count{0};

void* Allocate(size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  if (g_before_failure.load(std::memory_order_relaxed) != kDisarmed && g_before_failure.fetch_sub(1) == 0) {
    g_failed = true;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void FailAllocationAfter(size_t allocations) {
  g_failed = false;
  g_before_failure = static_cast<int64_t>(allocations);
}

bool AllocationFailed() {
  g_before_failure = kDisarmed;
  return g_failed;
}

size_t AllocationCount() { return g_count; }

}  // namespace tald::test

void* operator new(size_t size) { return tald::test::Allocate(size); }
void* operator new[](size_t size) { return tald::test::Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return tald::test::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
