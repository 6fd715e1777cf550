// Seen by clang-tidy alone, never compiled: it gives the standard library's failure paths a body that
// throws, so that bugprone-exception-escape sees every allocation, length check and bounds check an
// operation reaches. Without it the check takes those paths for silent and skips std::bad_alloc itself.
#pragma once

#include <new>

namespace tald_lint {
struct AllocationFailure : std::bad_alloc {};  // not named bad_alloc, which the check leaves out
struct LibraryFailure {};
}  // namespace tald_lint

// NOLINTBEGIN: definitions of the library's own declarations, with its names
namespace std {
void __throw_bad_alloc() { throw tald_lint::AllocationFailure(); }
void __throw_bad_array_new_length() { throw tald_lint::AllocationFailure(); }
void __throw_length_error(const char*) { throw tald_lint::AllocationFailure(); }
void __throw_logic_error(const char*) { throw tald_lint::LibraryFailure(); }
void __throw_invalid_argument(const char*) { throw tald_lint::LibraryFailure(); }
void __throw_out_of_range(const char*) { throw tald_lint::LibraryFailure(); }
void __throw_out_of_range_fmt(const char*, ...) { throw tald_lint::LibraryFailure(); }
void __throw_system_error(int) { throw tald_lint::LibraryFailure(); }
void __throw_bad_function_call() { throw tald_lint::LibraryFailure(); }
void __throw_bad_cast() { throw tald_lint::LibraryFailure(); }
}  // namespace std
// NOLINTEND
