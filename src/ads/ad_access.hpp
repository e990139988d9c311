#pragma once
// How stations reach the ad controller. Without one (a station started on its own in a test
// fixture) the ad step is skipped and reported on the debug channel, and the station goes on.

#include <functional>

namespace engine {
class Engine;
}

namespace ads {

class GoogleAdMobController;

void withController(engine::Engine& engine, const std::function<void(GoogleAdMobController&)>& use);

}  // namespace ads
