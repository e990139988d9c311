// Drag on small fixture scenes at build index 3 and 4 (and 2, a scene without drop targets):
// press, drag step and release, the strict drop-target test on the part's pivot, and the
// action called once on the station's controller.

#include <cmath>
#include <string>
#include <vector>

#include "drag_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using DragTest = dragtest::DragFixture;

// One part in one scene, with the hint that its press is expected to light.
struct HintCase {
    int scene;
    const char* part;
    const char* targetHint;  // nullptr: the part switches no hints
};

TEST_F(DragTest, ReleasedOutsideThePartGoesBackToThePressPlaceAtDepthZero) {
    const HintCase cases[] = {
        {3, "door", "hand1"},  {3, "mirror", "hand7"},
        {4, "bonut", "hand6"}, {3, "tyre1_1", nullptr},  // the wheels leave the hints to their station
        {2, "door", nullptr},                            // a scene without drop targets: only the common steps
    };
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
                EXPECT_EQ(alpha("hand2"), 1);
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
        {"min.x", {0, 0.5f}, 0, -1},
        {"max.x", {1, 0.5f}, 0, 1},
        {"min.y", {0.5f, 0}, 1, -1},
        {"max.y", {0.5f, 1}, 1, 1},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.edge);
        // A fresh scene for each edge, because the accepted drop that ends a case takes Drag off
        // the door.
        boot(3);
        makeDraggable("door");
        press("door", {0.1f, 0.1f, 0});
        dragTo({0.3f, 0.1f, 0});
        // The target is brought to the held part, not the reverse, so the coordinates match
        // without rounding from the camera conversion.
        const Vec3 part = object("door").position();

        GameObject& target = object("rectDoor");
        target.sprite->pivot = c.pivot;
        target.setPosition(part);
        const engine::Bounds box = target.rendererBounds();
        // Guards the setup: unless edge and part are equal to the last bit, the next step would
        // not test the strict comparison.
        ASSERT_EQ((c.inward < 0 ? box.min : box.max)[c.axis], part[c.axis]);

        dragTo(pointerAt_);  // same place: the part lands on the edge again
        EXPECT_TRUE(calls().empty());
        // Drag is still on the door, so the part was not accepted on the edge.
        ASSERT_NE(object("door").behaviour<drag::Drag>(), nullptr);

        Vec3 nudged = part;
        // Moves the target by the smallest step a float can take. For a part near x = 0.2 that is
        // about 1.5e-8, enough to turn "on the edge" into "inside".
        nudged[c.axis] = std::nextafter(part[c.axis], part[c.axis] + c.inward);
        target.setPosition(nudged);
        dragTo(pointerAt_);
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].method, "doorAction");
    }
}

// A null ownTarget marks a part that no target accepts; its row ends after the other-target check.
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
        // Gripped at the pivot, so moving the pointer to a target's centre puts the pivot there
        // too.
        press(c.part);
        dragTo(centre(c.otherTarget));
        // A second step inside the wrong target shows that the part still follows the pointer, as
        // an accepted part would stay where it was dropped.
        dragTo(centre(c.otherTarget) + Vec3{0.1f, 0, 0});
        EXPECT_TRUE(calls().empty());
        EXPECT_NEAR(object(c.part).position().x, centre(c.otherTarget).x + 0.1f, 1e-4);  // still held

        if (!c.ownTarget) continue;
        dragTo(centre(c.ownTarget));
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].method, c.action);
        // Equal counters mean the action ran within the very step that brought the part onto its
        // target, not a frame later.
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
    // Counted after the first drag step, so the difference below belongs to the dropping step
    // alone.
    const int movesBefore = moves;

    dragTo(centre("rectDoor"));
    const std::uint64_t dropFrame = engine_->frame();
    const Vec3 dropped = object("door").position();
    EXPECT_EQ(moves, movesBefore + 1);  // the rest of the drag step still ran

    // The pointer is still down here; without Drag on the door, neither these moves nor the
    // release may shift it.
    dragTo(centre("rectDoor") + Vec3{0.1f, 0.1f, 0});
    dragTo({3, 0, 0});
    release();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].frame, dropFrame);
    EXPECT_EQ(object("door").position(), dropped);
    EXPECT_EQ(object("door").behaviour<drag::Drag>(), nullptr);
    // The drop sound and the up event belong to a release short of the target, which cannot happen
    // once Drag is gone.
    EXPECT_EQ(plays("drop"), 0u);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(alpha("hand1"), 1);  // the target hint is the action's business
}

TEST_F(DragTest, TheTestUsesThePartsPivotNotThePointer) {
    boot(4);
    makeDraggable("frontScreen");
    const Vec3 grip{-1.4f, 1.4f, 0};  // far from the pivot, on the part's wide collider
    press("frontScreen", grip);

    // Pointer at the centre means pivot at centre minus grip, which is 1.4 right of and 1.4 below
    // the centre.
    dragTo(centre("rectFrontScreen"));  // the pointer is inside, the pivot is not
    EXPECT_TRUE(calls().empty());

    dragTo(centre("rectFrontScreen") + grip);  // the pivot is inside, the pointer is not
    const engine::Bounds box = object("rectFrontScreen").rendererBounds();
    // Confirms that the pointer really is left of the target, so the accepted drop can be due to
    // the pivot alone.
    ASSERT_LT(pointerAt_.x, box.min.x);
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
    // destroy() takes effect at the end of a frame, so this step is needed before the press can
    // find "pick" missing.
    engine_->step(dragtest::kFrame);  // gone at the end of the frame
    const Vec3 start = object("door").position();

    press("door", {0.2f, 0, 0});
    // The press place and the offset are stored before the sound is looked up, which is why
    // dragging and going back still work below.
    EXPECT_EQ(drag::Drag::setPosOnUP, (engine::Vec2{start.x, start.y}));
    EXPECT_NEAR(drag.offset.x, -0.2f, 1e-4);
    // From here on are the steps that come after the sound: pausing, flattening, switching hints
    // and telling listeners. None of them may have happened.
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
    // The listener reads the hint at the moment it is told, so the recorded text shows whether the
    // hints had already switched.
    drag.ActionDownEvent.add([&] { told.push_back(alpha("hand1") == 1 ? "down after hints" : "down before hints"); });
    const auto spare = drag.ActionDownEvent.add([&] { told.push_back("spare"); });
    drag.ActionMoveEvent.add([&] { told.push_back("move"); });
    drag.ActionUpEvent.add([&] { told.push_back(alpha("hand2") == 1 ? "up after hints" : "up before hints"); });
    // Removed before the first press, so "spare" must not appear, while the other down listener
    // stays.
    drag.ActionDownEvent.remove(spare);

    press("door");
    dragTo({0, 0, 0});
    release();
    EXPECT_EQ(told, (std::vector<std::string>{"down after hints", "move", "up after hints"}));
}

}  // namespace
