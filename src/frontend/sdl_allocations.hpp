#pragma once
// Counts SDL's own heap allocations (its renderer's buffers and surfaces), for --stats and for
// tests that hold a steady frame to none.

#include <cstdint>

namespace frontend {

// Wraps SDL's malloc, calloc and realloc with counting ones; best called before SDL starts.
void countSdlAllocations();
// Allocations SDL has made since countSdlAllocations().
std::uint64_t sdlAllocations();

}  // namespace frontend
