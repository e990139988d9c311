#pragma once
// Counts the process's heap allocations, for --stats and for tests that hold a steady frame to
// none: every C++ `new` (this file's unit replaces the global operator new), and SDL's own
// allocations once countSdlAllocations() has run.

#include <cstdint>

namespace frontend {

// Allocations made through operator new since the process started.
std::uint64_t newAllocations();
// Allocations SDL has made through its memory functions since countSdlAllocations().
std::uint64_t sdlAllocations();
// Wraps SDL's malloc, calloc and realloc with counting ones; call before SDL is initialised.
void countSdlAllocations();

}  // namespace frontend
