/*
 * Puts counting functions in front of SDL's allocator; each adds to one shared counter, then
 * forwards to the function saved at installation.
 */
#include "frontend/sdl_allocations.hpp"

#include <atomic>

#include <SDL.h>

namespace frontend {
namespace {

// Atomic because SDL may allocate on several threads; relaxed order is enough for a tally.
std::atomic<std::uint64_t> count{0};

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

void* SDLCALL countedMalloc(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return sdlMalloc(size);
}
void* SDLCALL countedCalloc(std::size_t n, std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return sdlCalloc(n, size);
}
void* SDLCALL countedRealloc(void* p, std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return sdlRealloc(p, size);
}

}  // namespace

void countSdlAllocations() {
    // A second installation would save the counting functions as the real ones, and they would
    // call themselves without end.
    if (sdlMalloc) return;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    // What SDL allocated before is freed by the same free as the counted functions use.
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree);
}

std::uint64_t sdlAllocations() { return count.load(std::memory_order_relaxed); }

}  // namespace frontend
