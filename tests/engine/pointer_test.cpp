// The pointer: screen to world through the scene's orthographic camera, press on the topmost
// collider, drag on every held frame, release; taps on enabled buttons call the bound method.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::Vec2;
using engine::Vec3;
using Frames = std::vector<std::uint64_t>;

// Boots the pointer scene afresh for each test and clears the journal, so a test sees only the
// hooks its own gestures cause. Frame numbers start from that boot: the first run(1) is frame 1. A
// gesture is a series of pointer states, each followed by a step; the tests then read the journal,
// the trace or the engine's pressed and held objects.
class PointerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot(kPointer);
        journal().clear();
    }
    // Puts the pointer over a world point for the next frame.
    void pointAt(Vec2 world, bool down) {
        // The screen point is worked out from the camera and viewport as they are now, so a later
        // change to either moves the spot it means. The state stays set until replaced: one
        // pointAt followed by run(3) holds the pointer for three frames.
        engine_->setPointer(engine_->camera().worldToScreen({world.x, world.y, 0}, engine_->viewport()), down);
    }
    // Takes two frames, since press and release each need a step of their own. Straight after a
    // boot the press falls on frame 1 and the release, which makes the tap, on frame 2.
    void tap(Vec2 world) {
        pointAt(world, true);
        run(1);
        pointAt(world, false);
        run(1);
    }
};

struct ScreenCase {
    Vec2 viewport, screen;
    Vec3 world;
};

TEST_F(PointerTest, ScreenToWorldGoesThroughTheOrthographicCamera) {
    // The camera sits at (1, 0.5, -10) and shows 5 units above and below its centre, at 16:9.
    const float halfWidth = 5 * 16.0f / 9;
    // At 1280x720, (960, 180) is three quarters across and a quarter down: half of halfWidth right
    // of the centre, and 2.5 above 0.5, which is 3. Screen y grows downwards and world y upwards,
    // so (0, 0) is the top left corner at y 5.5. The 640x360 rows have the same shape, so matching
    // places give the same world points.
    const ScreenCase cases[] = {
        {{1280, 720}, {640, 360}, {1, 0.5f, -10}},
        {{1280, 720}, {0, 0}, {1 - halfWidth, 5.5f, -10}},
        {{1280, 720}, {1280, 720}, {1 + halfWidth, -4.5f, -10}},
        {{1280, 720}, {960, 180}, {1 + halfWidth / 2, 3, -10}},
        {{640, 360}, {320, 180}, {1, 0.5f, -10}},
        {{640, 360}, {0, 360}, {1 - halfWidth, -4.5f, -10}},
    };
    for (const ScreenCase& c : cases) {
        engine_->setViewport(c.viewport);
        engine_->setPointer(c.screen, false);
        const Vec3 world = engine_->pointerWorld();
        EXPECT_NEAR(world.x, c.world.x, 1e-5) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-5) << c.screen.x << ", " << c.screen.y;
        // The z is the camera's own, not the z 0 plane that pointAt aims at.
        EXPECT_EQ(world.z, c.world.z);
    }
}

// A window shrunk to nothing still steps its game: the pointer finds the middle, never NaN.
TEST_F(PointerTest, AViewWithNoPixelsPutsThePointerAtTheCamerasCentre) {
    // A zero side would be divided by; a negative one divides without NaN but lands wrong, as 640
    // / -1280 is -0.5 of the width. EXPECT_EQ also catches NaN, which equals nothing.
    const Vec2 views[] = {{0, 0}, {0, 720}, {1280, 0}, {-1280, 720}};
    for (const Vec2 view : views) {
        engine_->setViewport(view);
        engine_->setPointer({640, 360}, false);
        const Vec3 world = engine_->pointerWorld();
        EXPECT_EQ(world.x, 1) << view.x << "x" << view.y;
        EXPECT_EQ(world.y, 0.5f) << view.x << "x" << view.y;
    }
}

struct HitCase {
    const char* what;
    Vec2 world;
    const char* pressed;  // nullptr: nothing
};

TEST_F(PointerTest, APressGoesToTheTopmostCollider) {
    const HitCase cases[] = {
        {"higher sprite order wins", {0, 0}, "front"},
        {"only the one below is there", {2.5f, 0}, "back"},
        {"same order: nearer the camera wins", {-6, -3}, "near"},
        {"same order and depth: created later wins", {6, -3}, "newer"},
        {"nothing there", {-4.5f, 0}, nullptr},
    };
    for (const HitCase& c : cases) {
        // The release that ended the case before may have left its own line.
        journal().clear();
        pointAt(c.world, true);
        run(1);
        engine::GameObject* pressed = engine_->pressedObject();
        EXPECT_EQ(pressed ? pressed->name() : "nothing", c.pressed ? c.pressed : "nothing") << c.what;
        // Frames keep counting through the loop, two to a case, so the presses fall on frames 1,
        // 3, 5, 7 and 9 and the expected line has to ask the engine for the number.
        const std::vector<std::string> expected =
            c.pressed ? std::vector<std::string>{std::string(c.pressed) + " press @" + std::to_string(engine_->frame())}
                      : std::vector<std::string>{};
        // Comparing the whole journal also shows that no object underneath was told of the press.
        EXPECT_EQ(journalLines(), expected) << c.what;
        // Lets go, so that the next case begins with a new press and not a drag of this one.
        pointAt(c.world, false);
        run(1);
    }
}

TEST_F(PointerTest, AHiddenObjectOrOneInsideAHiddenParentIsNotHit) {
    // A child of "front" with a higher sprite order, which makes three colliders stacked over (0,
    // 0): tip, front, back.
    engine::GameObject& tip = engine_->createObject("tip", &object("front"));
    tip.collider = engine::BoxCollider{};
    tip.sprite = engine::Sprite{.order = 2};
    const struct {
        const char* hidden;  // nullptr: all shown
        // The hiding adds up, as nothing is shown again inside the loop: each row takes away the
        // top of what was left, so the rows only work in this order.
        const char* pressed;
    } cases[] = {{nullptr, "tip"}, {"tip", "front"}, {"front", "back"}, {"back", nullptr}};
    for (const auto& c : cases) {
        if (c.hidden) object(c.hidden).setActive(false);
        pointAt({0, 0}, true);
        run(1);
        engine::GameObject* pressed = engine_->pressedObject();
        EXPECT_EQ(pressed ? pressed->name() : "nothing", c.pressed ? c.pressed : "nothing")
            << "hidden: " << (c.hidden ? c.hidden : "none");
        pointAt({0, 0}, false);
        run(1);
    }
    object("tip").setActive(true);
    pointAt({0, 0}, true);
    run(1);
    EXPECT_EQ(engine_->pressedObject(), nullptr) << "tip, shown itself, stays hidden inside 'front'";
    // The this-> is needed: inside its own initialiser the plain name would mean the variable
    // being declared. The four entries are the three hides in the loop and the one show after it.
    const auto traced = this->traced("active");
    ASSERT_EQ(traced.size(), 4u);
    EXPECT_EQ(traced.back()["object"], "tip");
    // The trace records the object's own flag, which is true even though its parent keeps it
    // hidden.
    EXPECT_EQ(traced.back()["active"], true);
}

// The press is frame 1, frames 2 and 3 hold still, 4 moves, 5 holds still again and 6 releases.
// Frame 7 runs with the pointer up, so a second release would show.
TEST_F(PointerTest, DragIsReportedOnEveryHeldFrameMovedOrNot) {
    pointAt({0, 0}, true);
    run(3);
    pointAt({0.5f, 0.2f}, true);
    run(1);
    pointAt({0.5f, 0.2f}, true);
    run(1);
    pointAt({3, 3}, false);  // released away from the object: still its release
    run(2);
    EXPECT_EQ(framesOf("front", "press"), Frames{1});
    EXPECT_EQ(framesOf("front", "drag"), (Frames{2, 3, 4, 5}));
    EXPECT_EQ(framesOf("front", "release"), Frames{6});
    EXPECT_EQ(framesOf("back", "press"), Frames{});
}

TEST_F(PointerTest, ABehaviourRemovedWhileHeldGetsNoMorePointerHooks) {
    // Removed in the frame of the release, before the pointer's turn; then removed a frame earlier.
    for (int framesBeforeRelease : {0, 1}) {
        // A new boot for each round starts the frames at 1 again, so both rounds expect the same
        // numbers.
        boot(kPointer);
        journal().clear();
        pointAt({1, 0.5f}, true);
        run(2);
        // The removal is posted and happens inside the next frame, frame 3. With 0 the pointer is
        // already up in that frame; with 1 it is still down, and the release comes on frame 4.
        // Either way the last drag is frame 2.
        during([&] { engine_->removeBehaviour(recorder("front")); });
        run(framesBeforeRelease);
        pointAt({1, 0.5f}, false);
        run(2);
        EXPECT_EQ(framesOf("front", "drag"), Frames{2}) << framesBeforeRelease;
        EXPECT_EQ(framesOf("front", "release"), Frames{}) << framesBeforeRelease;
        EXPECT_EQ(framesOf("front", "destroy"), Frames{3}) << framesBeforeRelease;
    }
}

TEST_F(PointerTest, AnEnabledButtonCallsItsMethodOnTheTapAndADisabledOneDoesNothing) {
    tap({-6, 3.5f});
    EXPECT_EQ(framesOf("director", "ping"), Frames{2});
    const auto calls = traced("call");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["via"], "tap");
    EXPECT_EQ(calls[0]["method"], "ping");

    tap({6, 3.5f});
    // The second tap took frames 3 and 4, so a call from the disabled button would have added a 4
    // to the list.
    EXPECT_EQ(framesOf("director", "ping"), Frames{2});
}

TEST_F(PointerTest, NoTapWhenTheButtonIsLeftOrDisabledWhileHeld) {
    pointAt({-6, 3.5f}, true);
    run(1);
    // Released beside the button: the press alone does not earn the call.
    pointAt({-3, 3.5f}, false);
    run(1);

    pointAt({-6, 3.5f}, true);
    run(1);
    object("okButton").setButtonEnabled(false);
    pointAt({-6, 3.5f}, false);
    run(1);
    EXPECT_EQ(framesOf("director", "ping"), Frames{});
    // The trace is checked as well as the journal, to show that no call was even begun.
    EXPECT_EQ(traced("call").size(), 0u);
}

struct HoldCase {
    const char* what;
    Vec2 at;
    bool down;
    // Empty text and not nullptr, because it is compared directly with a std::string, which must
    // not be given a null pointer.
    const char* held;  // "" for none
};

// What the front end draws pressed: the button a release would tap now.
TEST_F(PointerTest, TheHeldButtonIsTheOneAReleaseWouldTap) {
    // The rows run on from one another as gestures: the first four are a single press that slides
    // off, comes back at another point of the same button and ends. Their order must be kept.
    const HoldCase cases[] = {
        {"pressed on", {-6, 3.5f}, true, "okButton"},          {"slid off", {-3, 3.5f}, true, ""},
        {"slid back on", {-6.8f, 3.2f}, true, "okButton"},     {"let go", {-6, 3.5f}, false, ""},
        {"pressed on a disabled button", {6, 3.5f}, true, ""}, {"released", {6, 3.5f}, false, ""},
        {"pressed on what is no button", {0, 0}, true, ""},    {"released", {0, 0}, false, ""},
    };
    for (const HoldCase& c : cases) {
        pointAt(c.at, c.down);
        run(1);
        const engine::GameObject* held = engine_->heldButton();
        EXPECT_EQ(held ? held->name() : std::string(), c.held) << c.what;
    }

    pointAt({-6, 3.5f}, true);
    run(1);
    pointAt({-6, 3.5f}, false);
    // No step has run since the pointer went up, so heldButton must look at the pointer as it is
    // now and not only at what the last frame saw.
    EXPECT_EQ(engine_->heldButton(), nullptr) << "a release not yet stepped already lets go";
    run(1);

    pointAt({6, 3.5f}, true);
    run(1);
    // What counts is the button's state at the press as well as now: enabling it later does not
    // make up for a press that began while it was disabled.
    object("offButton").setButtonEnabled(true);
    EXPECT_EQ(engine_->heldButton(), nullptr) << "enabled while held: its release would not tap";
    pointAt({6, 3.5f}, false);
    run(1);

    pointAt({-6, 3.5f}, true);
    run(1);
    object("okButton").setButtonEnabled(false);
    EXPECT_EQ(engine_->heldButton(), nullptr) << "disabled while held";
}

TEST_F(PointerTest, ATapWhoseMethodMeetsAMissingObjectEndsThatStepOnly) {
    // With ticks of 0.25 s, a delay of 0.5 s is due on frame 2, the same frame as the tap's
    // release. That "pong" still runs shows the abort ended the button's method and not the frame.
    recorder("director").invokeLater("pong", 0.5);  // due on the frame of the tap
    tap({0, 3.5f});
    EXPECT_EQ(framesOf("director", "before"), Frames{2});
    EXPECT_EQ(framesOf("director", "after"), Frames{});
    EXPECT_EQ(framesOf("director", "pong"), Frames{2});
    const auto aborts = traced("abort");
    ASSERT_EQ(aborts.size(), 1u);
    EXPECT_EQ(aborts[0]["step"], "Recorder.abortHalfway");
}

struct FlatCase {
    const char* what;
    Vec2 size;
    Vec3 scale;
    bool hit;
};

// The way a station keeps a button untappable until it brings it in: no area, or no scale.
TEST_F(PointerTest, AColliderWithoutAreaTakesNoPointerEvenAtItsOwnMiddle) {
    // The first row is the control: the same probe hits once the box has an area.
    const FlatCase cases[] = {
        {"a box of its own", {1, 1}, {1, 1, 1}, true},
        {"no size at all", {0, 0}, {1, 1, 1}, false},
        {"no height", {1, 0}, {1, 1, 1}, false},
        {"scaled to nothing", {1, 1}, {0, 0, 1}, false},
        {"scaled flat sideways", {1, 1}, {0, 1, 1}, false},
    };
    for (const FlatCase& c : cases) {
        engine::GameObject& object = engine_->createObject(std::string("flat ") + c.what);
        object.setLocalPosition({7, 4, 0});
        object.collider.emplace();
        object.collider->size = c.size;
        object.setLocalScale(c.scale);
        // The probe is the collider's exact middle, the one point where a plain distance check
        // would pass for an empty box, since 0 is not more than half of 0.
        EXPECT_EQ(object.hitBy({7, 4}), c.hit) << c.what;
        engine_->destroy(object);
        // Gives the destroyed object a frame to go before the next case puts one in the same
        // place.
        run(1);
    }
}

}  // namespace
}  // namespace enginetest
