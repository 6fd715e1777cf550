// The process's allocator, told to fail one allocation to come. On Linux the test program interposes malloc,
// calloc, realloc and free, and operator new allocates through them, so the libraries it loads (BSTRs, safe
// arrays, streams, the XML and JSON documents) fail too. On Windows only operator new of the test program is
// reached: a DLL carries its own runtime.
#pragma once

#include <cstddef>

namespace tald::test {

// The allocation after `allocations` more succeed fails (malloc answers null, operator new throws
// std::bad_alloc); later ones succeed again.
void FailAllocationAfter(size_t allocations);
// Disarms a failure that has not come; answers whether it came.
bool AllocationFailed();
// Allocations counted since the program started: those that may fail.
size_t AllocationCount();
// From now on the allocations that the library holding `code` asks for itself never fail (null: none is
// spared). Linux only, where the caller of malloc or operator new can be told.
void SpareAllocationsOf(const void* code);
// Writes where the last allocation that failed was asked for to the standard error (Linux), for finding the
// cause of a wrong answer.
void PrintFailedAllocation();
// True where the process's own allocator fails, not only the test program's operator new.
bool FailsProcessAllocator();

// While one is alive on a thread, that thread's allocations neither count nor fail: the driver's own
// bookkeeping and the test framework's.
class Unfailing {
 public:
  Unfailing();
  ~Unfailing();
  Unfailing(const Unfailing&) = delete;
  Unfailing& operator=(const Unfailing&) = delete;
};

}  // namespace tald::test
