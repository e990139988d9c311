#include "app/counting_malloc.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The sanitizers put their own malloc in front of the C library's; a second one would take the
// allocations away from them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TL_MALLOC_OWNED_ELSEWHERE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TL_MALLOC_OWNED_ELSEWHERE 1
#endif
#endif

#if defined(__GLIBC__) && !defined(TL_MALLOC_OWNED_ELSEWHERE)

namespace {

std::atomic<std::uint64_t> calls{0};

void count() { calls.fetch_add(1, std::memory_order_relaxed); }

bool powerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

}  // namespace

// glibc's own allocator under its exported names; free needs no counting, and glibc's frees what
// these return.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    count();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) noexcept {
    count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (!powerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace app {

bool mallocCounted() { return true; }
std::uint64_t mallocCalls() { return calls.load(std::memory_order_relaxed); }

}  // namespace app

#else

namespace app {

bool mallocCounted() { return false; }
std::uint64_t mallocCalls() { return 0; }

}  // namespace app

#endif
