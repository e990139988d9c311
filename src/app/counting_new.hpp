#pragma once
// Every C++ allocation of the process, counted for --stats: counting_new.cpp replaces the global
// operator new, and only the game binary (and the benches that report allocations) build it in,
// since a test that counts allocations has its own.

#include <cstdint>

namespace app {

std::uint64_t newAllocations();

}  // namespace app
