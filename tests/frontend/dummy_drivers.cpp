// Every test runs on SDL's dummy drivers, as in CI: no display and no sound device, whatever the
// machine has.

#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

}  // namespace
