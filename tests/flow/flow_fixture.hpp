#pragma once
// What the flow tests share: fixture scenes (a menu with the ad controller and the music keeper, the
// loading pause, a station with the celebration's objects and two hand hints, a scene with a second
// music keeper), the engine built with the game's behaviours over the simulated ad network, and
// frames run as the app runs them.

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/sdk/sim_network.hpp"
#include "engine/engine.hpp"

namespace flowtest {

// Scene indices of fixtures/scenes.json.
enum FixtureScene { kMenu = 0, kLoading = 1, kStation = 2, kRadio = 3 };

inline constexpr double kFrame = 0.25;  // exact in binary, so game times add up exactly

// Names parameterised cases after their `name` field.
inline constexpr auto byName = [](const auto& test) { return std::string(test.param.name); };

class FlowTest : public ::testing::Test {
protected:
    void TearDown() override;

    engine::Engine& boot(const ads::sdk::SimSettings& ads = {}, int scene = kMenu);
    // One frame as the app runs it: the sim's clock always, game time unless a full-screen ad covers.
    void frame();
    void run(int frames);
    // Trace events of the given kinds, in order, since the boot or the last forgetTrace().
    std::vector<nlohmann::json> traced(std::initializer_list<std::string_view> kinds) const;
    std::vector<nlohmann::json> traced(std::string_view kind) const { return traced({kind}); }
    void forgetTrace();

    std::unique_ptr<ads::sdk::SimNetwork> sim_;
    std::unique_ptr<engine::Engine> engine_;

private:
    std::stringstream trace_;
};

}  // namespace flowtest
