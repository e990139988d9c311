// Drag on small fixture scenes at build index 3 and 4 (and 2, a scene without drop targets):
// press, drag step and release, the strict drop-target test on the part's pivot, and the
// action called once on the station's controller.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/behaviours.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60;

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
    bool invoke(std::string_view name) override {
        if (!hasMethod(name)) return false;
        calls.push_back({std::string(name), engine().frame()});
        return true;
    }
    std::vector<ActionCall> calls;
};

struct BodyPartsNames {
    static constexpr std::string_view kType = "Scene_02";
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
using BodyPartsController = RecordingController<BodyPartsNames>;
using FrontPartsController = RecordingController<FrontPartsNames>;

class CursorPlatform : public engine::Platform {
public:
    void showCursor() override { ++shown; }
    int shown = 0;
};

class DragTest : public ::testing::Test {
protected:
    void boot(int scene) {
        engine::EngineConfig config{TL_DRAG_FIXTURES, {}, {}, 1};
        app::registerGameBehaviours(config.registry);
        config.registry.add<BodyPartsController>();
        config.registry.add<FrontPartsController>();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        platform_.shown = 0;
        engine_->setPlatform(&platform_);
        engine_->boot(scene);
    }

    GameObject& object(std::string_view name) const { return engine_->find(name); }
    drag::Drag& makeDraggable(std::string_view part) { return engine_->addBehaviour<drag::Drag>(object(part)); }

    // One frame with the pointer at `world`, held or not.
    void pointer(Vec3 world, bool down) {
        engine_->setPointer(engine_->camera().worldToScreen(world, engine_->viewport()), down);
        engine_->step(kFrame);
    }
    void press(std::string_view part, Vec3 at = {}) {
        pointerAt_ = object(part).position() + at;
        pointer(pointerAt_, true);
    }
    void dragTo(Vec3 world) {
        pointerAt_ = world;
        pointer(world, true);
    }
    void release() { pointer(pointerAt_, false); }

    std::vector<ActionCall> calls() const {
        std::vector<ActionCall> all;
        for (std::string_view controller : {"Scene_02", "Scene_03"})
            if (GameObject* o = engine_->tryFind(controller)) {
                if (auto* c = o->behaviour<BodyPartsController>()) all.insert(all.end(), c->calls.begin(), c->calls.end());
                if (auto* c = o->behaviour<FrontPartsController>()) all.insert(all.end(), c->calls.begin(), c->calls.end());
            }
        return all;
    }
    float alpha(std::string_view hint) const { return object(hint).sprite->colour.a; }
    std::uint32_t plays(std::string_view sound) const { return object(sound).sound->plays; }
    bool tweensPaused(std::string_view part) const {
        const auto& tweens = object(part).tweens();
        return !tweens.empty() && tweens.front().paused;
    }
    Vec3 centre(std::string_view target) const {
        const engine::Bounds b = object(target).rendererBounds();
        return (b.min + b.max) * 0.5f;
    }
    void startTurning(std::string_view part) { engine_->tween(object(part), engine::rotate({.z = 90}).time(100), 0); }

    std::unique_ptr<engine::Engine> engine_;
    CursorPlatform platform_;
    Vec3 pointerAt_;
};

struct HintCase {
    int scene;
    const char* part;
    const char* targetHint;  // nullptr: the part switches no hints
};

TEST_F(DragTest, ReleasedOutsideThePartGoesBackToThePressPlaceAtDepthZero) {
    const HintCase cases[] = {
        {3, "door", "hand1"}, {3, "mirror", "hand7"}, {4, "bonut", "hand6"}, {3, "tyre1_1", nullptr}, {2, "door", nullptr}};
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " in scene " + std::to_string(c.scene));
        boot(c.scene);
        makeDraggable(c.part);
        startTurning(c.part);
        const Vec3 start = object(c.part).position();
        ASSERT_NE(start.z, 0);

        for (int round = 1; round <= 2; ++round) {  // it can be picked up again
            const float depth = object(c.part).position().z;
            press(c.part, {0.3f, -0.2f, 0});
            EXPECT_EQ(plays("pick"), static_cast<std::uint32_t>(round));
            EXPECT_EQ(tweensPaused(c.part), c.targetHint != nullptr);
            if (c.targetHint) {
                EXPECT_EQ(object(c.part).localScale(), (Vec3{1, 1, 0}));
                EXPECT_EQ(alpha("hand2"), 0);
                EXPECT_EQ(alpha(c.targetHint), 1);
            } else if (engine_->tryFind("hand2")) {
                EXPECT_EQ(alpha("hand2"), 1);  // the wheels leave the hints to their station
            }

            dragTo({0.5f, 0.5f, 0});
            dragTo({0.25f, 0.75f, 0});
            const Vec3 held = object(c.part).position();
            EXPECT_NEAR(held.x, 0.25f - 0.3f, 1e-4);
            EXPECT_NEAR(held.y, 0.75f + 0.2f, 1e-4);
            EXPECT_NEAR(held.z, depth, 1e-4);  // the part keeps its own depth while held

            release();
            EXPECT_EQ(object(c.part).position(), (Vec3{start.x, start.y, 0}));
            EXPECT_EQ(drag::Drag::setPosOnUP, (engine::Vec2{start.x, start.y}));
            EXPECT_EQ(plays("drop"), static_cast<std::uint32_t>(round));
            EXPECT_EQ(platform_.shown, round);
            EXPECT_FALSE(tweensPaused(c.part));
            if (c.targetHint) {
                EXPECT_EQ(alpha("hand2"), 1);
                EXPECT_EQ(alpha(c.targetHint), 0);
            }
        }
        EXPECT_TRUE(calls().empty());
    }
}

struct EdgeCase {
    const char* edge;
    engine::Vec2 pivot;  // puts the tested edge exactly on the target's position
    int axis;
    float inward;  // the direction that brings the edge inside past the part
};

TEST_F(DragTest, APartOnTheEdgeOfItsTargetIsNotInside) {
    const EdgeCase cases[] = {
        {"min.x", {0, 0.5f}, 0, -1}, {"max.x", {1, 0.5f}, 0, 1}, {"min.y", {0.5f, 0}, 1, -1}, {"max.y", {0.5f, 1}, 1, 1}};
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.edge);
        boot(3);
        makeDraggable("door");
        press("door", {0.1f, 0.1f, 0});
        dragTo({0.3f, 0.1f, 0});
        const Vec3 part = object("door").position();

        GameObject& target = object("rectDoor");
        target.sprite->pivot = c.pivot;
        target.setPosition(part);
        const engine::Bounds box = target.rendererBounds();
        ASSERT_EQ((c.inward < 0 ? box.min : box.max)[c.axis], part[c.axis]);

        dragTo(pointerAt_);  // same place: the part lands on the edge again
        EXPECT_TRUE(calls().empty());
        ASSERT_NE(object("door").behaviour<drag::Drag>(), nullptr);

        Vec3 nudged = part;
        nudged[c.axis] = std::nextafter(part[c.axis], part[c.axis] + c.inward);
        target.setPosition(nudged);
        dragTo(pointerAt_);
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].method, "doorAction");
    }
}

struct OtherTargetCase {
    int scene;
    const char* part;
    const char* otherTarget;
    const char* ownTarget;
    const char* action;
};

TEST_F(DragTest, OnlyThePartsOwnTargetAcceptsIt) {
    const OtherTargetCase cases[] = {
        {3, "door", "rectDoorGlass", "rectDoor", "doorAction"},
        {3, "tyre1_1", "rectTyre2", "rectTyre1", "tyre1_action"},
        {3, "tyre3_1", "rectTyre2", "rectTyre1", "tyre3_action"},
        {3, "tyre1_2", "rectTyre1", "rectTyre2", "tyre1_action2"},
        {3, "tyre3_2", "rectTyre1", "rectTyre2", "tyre3_action2"},
        {3, "mirror", "rectDoor", nullptr, nullptr},
        {4, "bonut", "rectFrontScreen", "rectBonut", "bonutAction"},
        {4, "frontScreen", "rectBonut", "rectFrontScreen", "frontScreenAction"},
    };
    for (const OtherTargetCase& c : cases) {
        SCOPED_TRACE(c.part);
        boot(c.scene);
        makeDraggable(c.part);
        press(c.part);
        dragTo(centre(c.otherTarget));
        dragTo(centre(c.otherTarget) + Vec3{0.1f, 0, 0});
        EXPECT_TRUE(calls().empty());
        EXPECT_NEAR(object(c.part).position().x, centre(c.otherTarget).x + 0.1f, 1e-4);  // still held

        if (!c.ownTarget) continue;
        dragTo(centre(c.ownTarget));
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].method, c.action);
        EXPECT_EQ(calls()[0].frame, engine_->frame());
    }
}

TEST_F(DragTest, TheActionRunsOnceAndThePartIsNeitherDraggedNorPutBackAfterwards) {
    boot(3);
    drag::Drag& drag = makeDraggable("door");
    int moves = 0, ups = 0;
    drag.ActionMoveEvent.add([&] { ++moves; });
    drag.ActionUpEvent.add([&] { ++ups; });
    press("door");
    dragTo({-6, 0, 0});
    ASSERT_TRUE(calls().empty());
    const int movesBefore = moves;

    dragTo(centre("rectDoor"));
    const std::uint64_t dropFrame = engine_->frame();
    const Vec3 dropped = object("door").position();
    EXPECT_EQ(moves, movesBefore + 1);  // the rest of the drag step still ran

    dragTo(centre("rectDoor") + Vec3{0.1f, 0.1f, 0});
    dragTo({3, 0, 0});
    release();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].frame, dropFrame);
    EXPECT_EQ(object("door").position(), dropped);
    EXPECT_EQ(object("door").behaviour<drag::Drag>(), nullptr);
    EXPECT_EQ(plays("drop"), 0u);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(alpha("hand1"), 1);  // the target hint is the action's business
}

TEST_F(DragTest, TheTestUsesThePartsPivotNotThePointer) {
    boot(4);
    makeDraggable("frontScreen");
    const Vec3 grip{1.4f, 1.4f, 0};  // far from the pivot, on the part's wide collider
    press("frontScreen", grip);

    dragTo(centre("rectFrontScreen"));  // the pointer is inside, the pivot is not
    EXPECT_TRUE(calls().empty());

    dragTo(centre("rectFrontScreen") + grip);  // the pivot is inside, the pointer is not
    const engine::Bounds box = object("rectFrontScreen").rendererBounds();
    ASSERT_GT(pointerAt_.x, box.max.x);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].method, "frontScreenAction");
}

TEST_F(DragTest, WithoutPickThePressEndsOnceItHasTakenItsPlace) {
    boot(3);
    drag::Drag& drag = makeDraggable("door");
    startTurning("door");
    int downs = 0;
    drag.ActionDownEvent.add([&] { ++downs; });
    engine_->destroy(object("pick"));
    const Vec3 start = object("door").position();

    press("door", {0.2f, 0, 0});
    EXPECT_EQ(drag::Drag::setPosOnUP, (engine::Vec2{start.x, start.y}));
    EXPECT_NEAR(drag.offset.x, -0.2f, 1e-4);
    EXPECT_FALSE(tweensPaused("door"));
    EXPECT_EQ(object("door").localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(alpha("hand2"), 1);
    EXPECT_EQ(alpha("hand1"), 0);
    EXPECT_EQ(downs, 0);

    dragTo({0, 0, 0});  // still draggable
    EXPECT_NEAR(object("door").position().x, -0.2f, 1e-4);
    release();
    EXPECT_EQ(object("door").position(), (Vec3{start.x, start.y, 0}));
}

TEST_F(DragTest, EventListsAreToldAtTheEndOfTheirStepUntilRemoved) {
    boot(3);
    drag::Drag& drag = makeDraggable("door");
    std::vector<std::string> told;
    drag.ActionDownEvent.add([&] { told.push_back(alpha("hand1") == 1 ? "down after hints" : "down before hints"); });
    const auto spare = drag.ActionDownEvent.add([&] { told.push_back("spare"); });
    drag.ActionMoveEvent.add([&] { told.push_back("move"); });
    drag.ActionUpEvent.add([&] { told.push_back(alpha("hand2") == 1 ? "up after hints" : "up before hints"); });
    drag.ActionDownEvent.remove(spare);

    press("door");
    dragTo({0, 0, 0});
    release();
    EXPECT_EQ(told, (std::vector<std::string>{"down after hints", "move", "up after hints"}));
}

}  // namespace
