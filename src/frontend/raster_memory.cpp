#include "frontend/raster_memory.hpp"

#include <cstdlib>  // says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace frontend {

void returnRastersToTheSystem() {
#if defined(__GLIBC__)
    // glibc's default, but fixed: left to itself it rises to the largest block freed so far.
    constexpr int kOwnMappingFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    // The raster worker's threads would each get a heap of their own, which keeps what they
    // freed; their allocations are few and small beside the rasters.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace frontend
