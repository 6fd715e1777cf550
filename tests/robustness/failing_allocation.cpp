#include "failing_allocation.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>
#include <unistd.h>
#endif

namespace tald::test {
namespace {

constexpr int64_t kDisarmed = -1;
std::atomic<int64_t> g_before_failure{kDisarmed};
std::atomic<bool> g_failed{false};
std::atomic<size_t> g_count{0};
thread_local int t_unfailing = 0;
[[maybe_unused]] void* g_failed_at[48];
[[maybe_unused]] int g_failed_depth = 0;
std::atomic<const void*> g_spared{nullptr};  // the base of a library whose own allocations never fail
// The program loader's code: it doesn't give back what it had when an allocation fails inside it, and it is not
// what is tested.
std::atomic<uintptr_t> g_loader_from{0};
std::atomic<uintptr_t> g_loader_to{0};

// Whether code at `caller` belongs to the spared library or the loader.
[[maybe_unused]] bool Spared(const void* caller) {
  const auto at = reinterpret_cast<uintptr_t>(caller);
  if (at >= g_loader_from.load(std::memory_order_relaxed) && at < g_loader_to.load(std::memory_order_relaxed))
    return true;
  const void* spared = g_spared.load(std::memory_order_relaxed);
  if (!spared) return false;
#if defined(__linux__)
  Dl_info info{};
  return ::dladdr(caller, &info) && info.dli_fbase == spared;
#else
  (void)caller;
  return false;
#endif
}

// Counts the allocation and answers whether it is the one to fail.
bool FailsNow() {
  if (t_unfailing) return false;
  g_count.fetch_add(1, std::memory_order_relaxed);
  if (g_before_failure.load(std::memory_order_relaxed) == kDisarmed || g_before_failure.fetch_sub(1) != 0) return false;
  g_failed = true;
#if defined(__linux__)
  const Unfailing quiet;  // taking the stack may allocate
  g_failed_depth = ::backtrace(g_failed_at, 48);
#endif
  return true;
}

#if defined(__linux__)
int FindLoader(dl_phdr_info* info, size_t, void*) {
  if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/ld-linux")) return 0;
  uintptr_t from = UINTPTR_MAX;
  uintptr_t to = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    from = std::min<uintptr_t>(from, info->dlpi_addr + segment.p_vaddr);
    to = std::max<uintptr_t>(to, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
  }
  g_loader_from = from;
  g_loader_to = to;
  return 1;
}
#endif

}  // namespace

void FailAllocationAfter(size_t allocations) {
#if defined(__linux__)
  if (g_loader_to == 0) {
    const Unfailing quiet;
    ::dl_iterate_phdr(FindLoader, nullptr);
  }
#endif
  g_failed = false;
  g_before_failure = static_cast<int64_t>(allocations);
}

bool AllocationFailed() {
  g_before_failure = kDisarmed;
  return g_failed;
}

size_t AllocationCount() { return g_count; }

void SpareAllocationsOf(const void* code) {
#if defined(__linux__)
  Dl_info info{};
  g_spared = code && ::dladdr(code, &info) ? info.dli_fbase : nullptr;
#else
  (void)code;
#endif
}

void PrintFailedAllocation() {
#if defined(__linux__)
  const Unfailing quiet;
  ::backtrace_symbols_fd(g_failed_at, g_failed_depth, STDERR_FILENO);
#endif
}

Unfailing::Unfailing() { ++t_unfailing; }
Unfailing::~Unfailing() { --t_unfailing; }

}  // namespace tald::test

#if defined(__linux__)

namespace {

// The allocator the program would have had (the C library's, or a sanitizer's), found once. Looking it up may
// allocate itself: those few blocks come from a small arena of ours and are never given back.
struct NextAllocator {
  void* (*malloc)(size_t) = nullptr;
  void* (*calloc)(size_t, size_t) = nullptr;
  void* (*realloc)(void*, size_t) = nullptr;
  void (*free)(void*) = nullptr;
};

alignas(std::max_align_t) unsigned char g_arena[64 * 1024];
size_t g_arena_used = 0;
thread_local bool t_resolving = false;

bool InArena(const void* block) {
  const auto* at = static_cast<const unsigned char*>(block);
  return at >= g_arena && at < g_arena + sizeof g_arena;
}

void* FromArena(size_t size) {
  constexpr size_t kAlign = alignof(std::max_align_t);
  const size_t rounded = (size + kAlign - 1) / kAlign * kAlign;
  if (g_arena_used + rounded > sizeof g_arena) return nullptr;
  void* block = g_arena + g_arena_used;
  g_arena_used += rounded;
  std::memset(block, 0, rounded);
  return block;
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

const NextAllocator& Allocator() {
  static const NextAllocator next = [] {
    t_resolving = true;
    NextAllocator found;
    found.malloc = Next<void* (*)(size_t)>("malloc");
    found.calloc = Next<void* (*)(size_t, size_t)>("calloc");
    found.realloc = Next<void* (*)(void*, size_t)>("realloc");
    found.free = Next<void (*)(void*)>("free");
    t_resolving = false;
    if (!found.malloc || !found.calloc || !found.realloc || !found.free) std::abort();
    return found;
  }();
  return next;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept {
  if (t_resolving) return FromArena(size);
  const NextAllocator& next = Allocator();
  return !tald::test::Spared(__builtin_return_address(0)) && tald::test::FailsNow() ? nullptr : next.malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
  if (t_resolving) return size && count > SIZE_MAX / size ? nullptr : FromArena(count * size);
  const NextAllocator& next = Allocator();
  return !tald::test::Spared(__builtin_return_address(0)) && tald::test::FailsNow() ? nullptr
                                                                                    : next.calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
  if (t_resolving) return nullptr;  // the lookup never grows a block
  const NextAllocator& next = Allocator();
  if (InArena(block)) {
    void* moved = next.malloc(size);
    const size_t left = static_cast<size_t>(g_arena + sizeof g_arena - static_cast<unsigned char*>(block));
    if (moved) std::memcpy(moved, block, size < left ? size : left);
    return moved;
  }
  if (size != 0 && !tald::test::Spared(__builtin_return_address(0)) && tald::test::FailsNow()) return nullptr;
  return next.realloc(block, size);
}

void free(void* block) noexcept {
  if (!block || InArena(block)) return;
  Allocator().free(block);
}

// The program loader keeps lists of a library's dependencies where the leak search doesn't find them; loading and
// unloading the libraries for each check leaves them behind. They are the loader's, not ours.
__attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:_dl_map_object_deps\n";
}

}  // extern "C"

namespace {

void* Allocate(size_t size, const void* caller) {
  void* block = nullptr;
  if (tald::test::Spared(caller)) {
    const tald::test::Unfailing spared;
    block = std::malloc(size ? size : 1);
  } else {
    block = std::malloc(size ? size : 1);
  }
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

bool tald::test::FailsProcessAllocator() { return true; }

#else

namespace {

void* Allocate(size_t size, const void*) {
  if (tald::test::FailsNow()) throw std::bad_alloc();
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

bool tald::test::FailsProcessAllocator() { return false; }

#endif

void* operator new(size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new[](size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, __builtin_return_address(0));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, __builtin_return_address(0));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
