#pragma once
// The whole scene as JSON, for --dump and for tests that compare scene states.

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

nlohmann::json dumpScene(const Engine& engine);

}  // namespace engine
