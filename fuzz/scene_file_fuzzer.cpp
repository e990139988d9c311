// libFuzzer's entry for the scene file target (see targets.hpp).

#include <cstddef>
#include <cstdint>

#include "targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Outcome outcome = fuzz::sceneFile({reinterpret_cast<const char*>(data), size});
    fuzz::abortOnBreach(outcome, fuzz::kSceneFileName);
    return 0;
}
