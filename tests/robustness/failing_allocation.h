// The test program's own global allocation, which can be told to fail one allocation to come. On Linux the
// libraries a program loads allocate through it too; a Windows DLL carries its own and is not reached.
#pragma once

#include <cstddef>

namespace tald::test {

// The allocation after `allocations` more succeed throws std::bad_alloc; later ones succeed again.
void FailAllocationAfter(size_t allocations);
// Disarms a failure that has not come; answers whether it came.
bool AllocationFailed();
// Allocations made since the program started.
size_t AllocationCount();

}  // namespace tald::test
