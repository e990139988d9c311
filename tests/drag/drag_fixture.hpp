/*
 * Boots a fixture scene with recording controllers in place of the real stations, plays pointer
 * input into it one frame at a time, and reads back what happened. boot() comes first, because the
 * other helpers go through engine_. press(), dragTo() and release() all pass through pointer(),
 * which sets the pointer and steps one frame; they share pointerAt_, so release() lets go where
 * the pointer was last held. Action calls collect in the controllers until calls() gathers them,
 * while the cursor count lives in the platform object, outside the engine.
 */
#pragma once
// What the drag tests share: station controllers that record the actions called on them, a
// platform that counts cursor requests, and a fixture that boots the scenes of fixtures/.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/behaviours.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"

namespace dragtest {

using engine::GameObject;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60;

// `frame` is the engine's counter as read inside the call, so a test can compare it with
// engine_->frame() after a step.
struct ActionCall {
    std::string method;
    std::uint64_t frame;
};

// A station controller that only records the actions called on it.
template <class Names>
class RecordingController : public engine::Behaviour {
public:
    static constexpr std::string_view kType = Names::kType;
    std::string_view typeName() const override { return kType; }
    bool hasMethod(std::string_view name) const override {
        for (std::string_view action : Names::kActions)
            if (action == name) return true;
        return false;
    }
    // An unknown name returns false and records nothing, so an action missing from kActions leaves
    // `calls` unchanged.
    bool invoke(std::string_view name) override {
        if (!hasMethod(name)) return false;
        calls.push_back({std::string(name), engine().frame()});
        return true;
    }
    // Repeated calls are kept as separate entries, so a size of 1 shows that an action ran exactly
    // once.
    std::vector<ActionCall> calls;
};

struct BodyPartsNames {
    static constexpr std::string_view kType = "Scene_02";
    // The size is written by hand: an extra name fails to compile, while a missing one leaves an
    // empty entry that hasMethod("") would accept.
    static constexpr std::array<std::string_view, 15> kActions{
        "doorAction",    "sidePartAction", "seatAction",    "backLightAction", "frontLightAction",
        "tyre1_action",  "tyre2_action",   "tyre3_action",  "tyre4_action",    "tyre5_action",
        "tyre1_action2", "tyre2_action2",  "tyre3_action2", "tyre4_action2",   "tyre5_action2"};
};
struct FrontPartsNames {
    static constexpr std::string_view kType = "Scene_03";
    static constexpr std::array<std::string_view, 4> kActions{"frontScreenAction", "fanGrillAction",
                                                              "bumperGrillAction", "bonutAction"};
};
struct PaintNames {
    static constexpr std::string_view kType = "Paint";
    static constexpr std::array<std::string_view, 1> kActions{"pipeAction"};
};
using BodyPartsController = RecordingController<BodyPartsNames>;
using FrontPartsController = RecordingController<FrontPartsNames>;
using PaintController = RecordingController<PaintNames>;

class CursorPlatform : public engine::Platform {
public:
    void showCursor() override { ++shown; }
    int shown = 0;
};

// Boots the fixture scenes with the game's behaviours and the recording controllers, and
// drives the pointer one frame at a time.
class DragFixture : public ::testing::Test {
protected:
    // Replacing engine_ destroys the previous engine, so references to its objects or behaviours
    // must not be kept across a boot. The registry is filled before the config is moved away.
    void boot(int scene) {
        engine::EngineConfig config{TL_DRAG_FIXTURES, {}, {}, 1};
        app::registerGameBehaviours(config.registry);
        config.registry.add<BodyPartsController>();
        config.registry.add<FrontPartsController>();
        config.registry.add<PaintController>();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        // platform_ outlives each engine, so its count is cleared here for tests that boot in a
        // loop.
        platform_.shown = 0;
        engine_->setPlatform(&platform_);
        engine_->boot(scene);
    }

    GameObject& object(std::string_view name) const { return engine_->find(name); }
    drag::Drag& makeDraggable(std::string_view part) { return engine_->addBehaviour<drag::Drag>(object(part)); }

    // One frame with the pointer at `world`, held or not.
    void pointer(Vec3 world, bool down) {
        // The pointer is set before the step, so that same step already sees it.
        engine_->setPointer(engine_->camera().worldToScreen(world, engine_->viewport()), down);
        engine_->step(kFrame);
    }
    // `at` is an offset from the part's position, not a world point; the default grips the part at
    // its pivot.
    void press(std::string_view part, Vec3 at = {}) {
        pointerAt_ = object(part).position() + at;
        pointer(pointerAt_, true);
    }
    void dragTo(Vec3 world) {
        pointerAt_ = world;
        pointer(world, true);
    }
    void release() { pointer(pointerAt_, false); }

    // Entries are grouped by controller, not merged by time. Stations absent from the scene are
    // skipped, so this works in any of the fixture scenes.
    std::vector<ActionCall> calls() const {
        std::vector<ActionCall> all;
        auto add = [&all](const auto* controller) {
            if (controller) all.insert(all.end(), controller->calls.begin(), controller->calls.end());
        };
        if (GameObject* o = engine_->tryFind("Scene_02")) add(o->behaviour<BodyPartsController>());
        if (GameObject* o = engine_->tryFind("Scene_03")) add(o->behaviour<FrontPartsController>());
        if (GameObject* o = engine_->tryFind("Paint")) add(o->behaviour<PaintController>());
        return all;
    }
    float alpha(std::string_view hint) const { return object(hint).sprite->colour.a; }
    std::uint32_t plays(std::string_view sound) const { return object(sound).sound->plays; }
    // Looks at the first tween alone, and is also false when the part has no tweens; call
    // startTurning() first if false has to mean "running".
    bool tweensPaused(std::string_view part) const {
        const auto& tweens = object(part).tweens();
        return !tweens.empty() && tweens.front().paused;
    }
    Vec3 centre(std::string_view target) const {
        const engine::Bounds b = object(target).rendererBounds();
        return (b.min + b.max) * 0.5f;
    }
    // The long time keeps this tween alive through the few frames of a test, so there is something
    // to pause and resume.
    void startTurning(std::string_view part) { engine_->tween(object(part), engine::rotate({.z = 90}).time(100), 0); }

    std::unique_ptr<engine::Engine> engine_;
    CursorPlatform platform_;
    Vec3 pointerAt_;
};

}  // namespace dragtest
