// libFuzzer's entry for the input timeline target (see targets.hpp).

#include <cstddef>
#include <cstdint>

#include "targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Outcome outcome = fuzz::inputTimeline({reinterpret_cast<const char*>(data), size});
    fuzz::abortOnBreach(outcome, fuzz::inputTimelinePath());
    return 0;
}
