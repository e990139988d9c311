#pragma once
// What the controller tests share: fixture scenes holding the controller with its settings, the
// engine built with the game's behaviours, and the networks it talks to, either the hand-written
// fakes or the simulated network. Each test ends with the engine gone, so with no controller.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/google_admob_controller.hpp"
#include "ads/networks.hpp"
#include "ads/sdk/sim_network.hpp"
#include "engine/engine.hpp"
#include "fake_networks.hpp"

namespace engine {
void PrintTo(const LogLine& line, std::ostream* out);
}

namespace adstest {

// Scene indices of fixtures/scenes.json.
enum FixtureScene { kMenu = 0, kCopy = 1 };

inline constexpr double kFrame = 0.25;  // exact in binary
// The test devices of every request made with the menu's settings.
inline const std::string kDevices = "SIMULATOR 0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d";

engine::LogLine infoLine(std::string text);
engine::LogLine warningLine(std::string text);

// Names parameterised cases after their `name` field.
inline constexpr auto byName = [](const auto& test) { return std::string(test.param.name); };

// A station whose set-up asks for a banner, as the main menu's does.
class BannerStation : public engine::Script<BannerStation> {
public:
    static constexpr std::string_view kType = "BannerStation";
    static const engine::Methods<BannerStation>& methods();
    void start() override;
};

class ControllerTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Boots scene 0 of `folder` (fixtures/scenes.json by default) over the fakes or over a sim.
    engine::Engine& bootWithFakes(const std::string& folder = TL_ADS_FIXTURES);
    engine::Engine& bootWithSim(const ads::sdk::SimSettings& settings);

    // One frame as the app runs it: the sim's clock always; unless a full-screen ad covers, the
    // events whose turn has come (paced delivery) and a frame of game time.
    void frame();
    void run(int frames);

    ads::GoogleAdMobController& controller() const;
    // The log lines written since the last call.
    std::vector<engine::LogLine> newLines();
    // The sim's trace since the last call, as "network kind what" lines.
    std::vector<std::string> newSimTrace();

    CallJournal journal_;
    FakeAdMob admob_{journal_};
    FakePellora pellora_{journal_};
    std::unique_ptr<ads::sdk::SimNetwork> sim_;
    std::unique_ptr<engine::Engine> engine_;

private:
    engine::Engine& boot(const std::string& folder, ads::Networks networks);

    std::size_t linesSeen_ = 0;
    std::vector<std::string> simTrace_;
};

}  // namespace adstest
