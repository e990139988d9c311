// The paint pipe's drag (Drag1) on a fixture scene at build index 6, and the same scene at
// index 5: it follows the pointer's height only, goes back to its press place at depth 0, starts
// the paint on every press, and goes home when the paint shop takes it off while it is held.

#include <string>

#include "drag/pipe_drag.hpp"
#include "drag_fixture.hpp"

namespace {

using engine::Vec3;

class PipeDragTest : public dragtest::DragFixture {
protected:
    drag::Drag1& makePipeDraggable(std::string_view name) { return engine_->addBehaviour<drag::Drag1>(object(name)); }
    int pipeActions() const { return static_cast<int>(calls().size()); }
};

struct PipeCase {
    int scene;
    const char* object;
    bool paints;  // the paint shop's own pipe: pauses, hints and calls the station
};

TEST_F(PipeDragTest, FollowsOnlyThePointersHeightAndGoesBackToThePressPlaceAtDepthZero) {
    const PipeCase cases[] = {{6, "pipe", true}, {5, "pipe", false}, {6, "hose", false}};
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " in scene " + std::to_string(c.scene));
        boot(c.scene);
        makePipeDraggable(c.object);
        startTurning(c.object);
        const Vec3 start = object(c.object).position();

        press(c.object, {0.4f, -0.3f, 0});  // off its middle: no jump
        EXPECT_NEAR((object(c.object).position() - start).length(), 0, 1e-4);
        EXPECT_EQ(plays("pick"), 1u);
        EXPECT_EQ(tweensPaused(c.object), c.paints);
        EXPECT_EQ(alpha("hand2"), c.paints ? 0 : 1);
        EXPECT_EQ(pipeActions(), c.paints ? 1 : 0);
        EXPECT_EQ(object(c.object).localScale(), (c.paints ? Vec3{1, 1, 0} : Vec3{1, 1, 1}));

        const Vec3 grab = pointerAt_;
        dragTo(grab + Vec3{5, 0, 0});  // sideways only: nothing moves
        EXPECT_NEAR((object(c.object).position() - start).length(), 0, 1e-4);
        dragTo(grab + Vec3{-3, -1.5f, 0});
        const Vec3 held = object(c.object).position();
        EXPECT_NEAR(held.x, start.x, 1e-4);
        EXPECT_NEAR(held.y, start.y - 1.5f, 1e-4);
        EXPECT_NEAR(held.z, start.z, 1e-4);

        release();
        EXPECT_EQ(object(c.object).position(), (Vec3{start.x, start.y, 0}));
        EXPECT_EQ(plays("drop"), 1u);
        EXPECT_EQ(platform_.shown, 1);
        EXPECT_FALSE(tweensPaused(c.object));
        EXPECT_EQ(alpha("hand2"), 1);
    }
}

TEST_F(PipeDragTest, EveryPressStartsThePaintAndTellsItsListeners) {
    boot(6);
    drag::Drag1& handle = makePipeDraggable("pipe");
    int down = 0, moved = 0, up = 0;
    handle.ActionDownEvent.add([&] { ++down; });
    handle.ActionMoveEvent.add([&] { ++moved; });
    const auto upHandle = handle.ActionUpEvent.add([&] { ++up; });

    for (int round = 1; round <= 3; ++round) {
        press("pipe");
        dragTo(pointerAt_ + Vec3{0, 0.5f, 0});
        if (round == 2) handle.ActionUpEvent.remove(upHandle);
        release();
        EXPECT_EQ(pipeActions(), round);
    }
    EXPECT_EQ(down, 3);
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(up, 1);
}

TEST_F(PipeDragTest, TakenOffWhileHeldThePipeGoesBackAndTheNextPressStartsFromThere) {
    boot(6);
    drag::Drag1& first = makePipeDraggable("pipe");
    const Vec3 rest = object("pipe").position();
    press("pipe");
    dragTo(pointerAt_ + Vec3{0, -2, 0});
    ASSERT_NEAR(object("pipe").position().y, rest.y - 2, 1e-4);

    engine_->removeBehaviour(first);  // the paint shop's car step, with the pointer still down
    dragTo(pointerAt_ + Vec3{0, -0.5f, 0});
    EXPECT_EQ(object("pipe").position(), (Vec3{rest.x, rest.y, 0}));
    EXPECT_TRUE(tweensPaused("pipe") || object("pipe").tweens().empty());
    EXPECT_EQ(alpha("hand2"), 0);  // no release handling runs
    release();
    EXPECT_EQ(plays("drop"), 0u);
    EXPECT_EQ(object("pipe").position(), (Vec3{rest.x, rest.y, 0}));

    makePipeDraggable("pipe");
    press("pipe");
    EXPECT_EQ(drag::Drag1::setPosOnUP, (engine::Vec2{rest.x, rest.y}));
    dragTo(pointerAt_ + Vec3{0, 1, 0});
    release();
    EXPECT_EQ(object("pipe").position(), (Vec3{rest.x, rest.y, 0}));
}

}  // namespace
