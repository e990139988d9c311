#pragma once
// Every heap allocation of the process, whichever library makes it (X11, the GL driver, SDL, the
// game): counting_malloc.cpp defines malloc, calloc, realloc and the aligned ones in the game
// binary, ahead of the C library's, and hands each to glibc's own. Where something else owns
// malloc (the sanitizers, the web build) it counts nothing and says so.

#include <cstdint>

namespace app {

// Whether this build counts allocations at malloc.
bool mallocCounted();
// Allocations through malloc, calloc, realloc and the aligned ones so far.
std::uint64_t mallocCalls();

}  // namespace app
