#pragma once
// Every C++ allocation of the process, counted: counting_new.cpp replaces the global operator new,
// so only the game binary (for --stats) and the benches and tests that count allocations link it.

#include <cstdint>

namespace app {

std::uint64_t newAllocations();

}  // namespace app
