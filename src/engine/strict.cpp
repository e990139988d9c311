#include "engine/strict.hpp"

namespace engine {

// Out of line, so that the type has one home: the window's module catches what the engine throws.
StrictStop::~StrictStop() = default;

}  // namespace engine
