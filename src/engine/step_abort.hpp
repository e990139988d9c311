#pragma once
// The failure convention: a step that meets a missing object or component ends there.
// Whatever it did before stays done; the engine catches this at the call boundary.

#include <stdexcept>
#include <string>

namespace engine {

class StepAbort : public std::runtime_error {
public:
    explicit StepAbort(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace engine
