#pragma once
// What the engine tests share: a recorder behaviour that writes every hook and named step it runs
// to a journal (with the frame it ran on), a keeper that survives scene loads, and a fixture that
// boots the engine on the scenes of fixtures/.

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

namespace enginetest {

struct Entry {
    std::uint64_t frame;
    double t;
    std::string object;
    std::string what;
};

std::vector<Entry>& journal();
// Frames on which `object` recorded `what`, in order.
std::vector<std::uint64_t> framesOf(std::string_view object, std::string_view what);
// The journal as "object what @frame" lines, for checks on order.
std::vector<std::string> journalLines();

class Recorder : public engine::Script<Recorder> {
public:
    static constexpr std::string_view kType = "Recorder";
    static const engine::Methods<Recorder>& methods();

    void configure(engine::Settings& settings) override { settings.read("peer", peer_); }
    void awake() override { record("awake"); }
    void start() override;
    void onDestroy() override { record("destroy"); }
    void onPointerDown() override { record("press"); }
    void onPointerDrag() override { record("drag"); }
    void onPointerUp() override { record("release"); }

    void ping() { record("ping"); }
    void pong() { record("pong"); }
    void probe();                  // finds the peer by name, then records
    void abortHalfway();           // records, meets a missing object, would record again
    engine::Routine timed();       // records at its start, 0.5 s later and 1 s after that
    engine::Routine timedAbort();  // records, waits 0.25 s, meets a missing object

    // The step helpers, open to the tests.
    using Behaviour::find;
    using Behaviour::invokeLater;
    using Behaviour::invokeRepeating;
    using Behaviour::loadScene;
    using Behaviour::startRoutine;
    using Behaviour::tween;

private:
    void record(std::string what);
    std::string peer_;
};

// Makes its object survive scene loads as it is created.
class Keeper : public engine::Script<Keeper> {
public:
    static constexpr std::string_view kType = "Keeper";
    static const engine::Methods<Keeper>& methods();
    void awake() override { engine().keepAcrossLoads(object()); }
};

// A scene's controller: one to a scene, with settings of each number kind.
class Director : public engine::Script<Director> {
public:
    static constexpr std::string_view kType = "Director";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Director>& methods();
    void configure(engine::Settings& settings) override {
        settings.read("pace", pace);
        settings.read("laps", laps);
    }
    float pace = 1;
    int laps = 1;
};

// Adds a Recorder to its own object as it is created.
class Sponsor : public engine::Script<Sponsor> {
public:
    static constexpr std::string_view kType = "Sponsor";
    static const engine::Methods<Sponsor>& methods();
    void awake() override { engine().addBehaviour<Recorder>(object()); }
};

engine::BehaviourRegistry fixtureRegistry();
engine::SpriteCollections fixtureCollections();

// Scene indices of fixtures/scenes.json.
enum FixtureScene { kStage = 0, kNext = 1, kPointer = 2, kMissing = 3, kSponsor = 4 };

inline constexpr double kTick = 0.25;  // exact in binary: frame n ends at n/4 s

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;

    engine::Engine& boot(int scene = kStage);
    void run(int frames, double dt = kTick);
    // Runs `step` inside the next frame, as a step of its own.
    void during(std::function<void()> step) { engine_->post(std::move(step)); }

    engine::GameObject& object(std::string_view name) const { return engine_->find(name); }
    Recorder& recorder(std::string_view name) const;
    std::vector<nlohmann::json> traced(std::string_view kind) const;

    std::unique_ptr<engine::Engine> engine_;
    std::stringstream trace_;
};

}  // namespace enginetest
