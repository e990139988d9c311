/*
 * Keeps two process-wide counters, one raised by the replaced operator new family and one by
 * wrappers installed into SDL. Each request is counted before it is tried, so failed ones count
 * too. The wrappers pass their work on to the functions SDL had before, which
 * countSdlAllocations() must save before it installs them.
 */
#include "frontend/allocation_count.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#include <SDL.h>

namespace {

// Relaxed order is enough for both: the increments must not be lost between threads, but no other
// data is published through them.
std::atomic<std::uint64_t> newCount{0};
std::atomic<std::uint64_t> sdlCount{0};

// Null until countSdlAllocations() has run, which also serves as its sign of having run.
SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

void* allocate(std::size_t size) {
    newCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so one byte is asked for instead and null can only mean failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    newCount.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at alignment 16 become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

void* SDLCALL countedMalloc(std::size_t size) {
    sdlCount.fetch_add(1, std::memory_order_relaxed);
    return sdlMalloc(size);
}
void* SDLCALL countedCalloc(std::size_t n, std::size_t size) {
    sdlCount.fetch_add(1, std::memory_order_relaxed);
    return sdlCalloc(n, size);
}
void* SDLCALL countedRealloc(void* p, std::size_t size) {
    sdlCount.fetch_add(1, std::memory_order_relaxed);
    return sdlRealloc(p, size);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
// Counts for itself rather than through allocate(), which would throw; here failure is a null
// result.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    newCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every form of delete can use free(), because both malloc and aligned_alloc memory is released by
// it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace frontend {

std::uint64_t newAllocations() { return newCount.load(std::memory_order_relaxed); }

std::uint64_t sdlAllocations() { return sdlCount.load(std::memory_order_relaxed); }

void countSdlAllocations() {
    // A second run would save the counting functions as the originals, and countedMalloc would
    // then call itself without end.
    if (sdlMalloc) return;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    // SDL frees what it allocated before through the same free as the counted functions use.
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree);
}

}  // namespace frontend
