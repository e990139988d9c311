// Placements as the tweens write them: an object made where another was destroyed starts afresh,
// a tween anywhere up the tree shows below it even when the world placement is read every frame,
// and an object's tweens are reported as they stand.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::TweenRequest;
using engine::Vec3;

class PlacementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
    }
    // A root, a child and a grandchild, each turned, scaled and off its parent's origin.
    struct Tree {
        // Direct pointers, so the trees can be used without looking their objects up by name.
        GameObject *top, *middle, *bottom;
    };
    // Parents are made first, because a child is given its parent as it is created. The turns and
    // uneven scales matter: with plain placements, a mistake in combining a parent with its child
    // could go unseen.
    Tree tree(const std::string& prefix) {
        GameObject& top = engine_->createObject(prefix + "top");
        GameObject& middle = engine_->createObject(prefix + "middle", &top);
        GameObject& bottom = engine_->createObject(prefix + "bottom", &middle);
        top.setLocalPosition({2, 1, 0}), top.setLocalRotation({0, 0, 20}), top.setLocalScale({1.5f, 1.5f, 1});
        middle.setLocalPosition({1, 0, 0}), middle.setLocalRotation({0, 0, 10}), middle.setLocalScale({1, 2, 1});
        bottom.setLocalPosition({0, 1, 0.5f}), bottom.setLocalRotation({0, 0, -5}), bottom.setLocalScale({0.5f, 1, 1});
        return {&top, &middle, &bottom};
    }
};

TEST_F(PlacementTest, AnObjectMadeAfterOneWasDestroyedStartsAtRest) {
    GameObject& parent = object("parent");
    GameObject& gone = engine_->createObject("gone", &parent);
    gone.setLocalPosition({3, 4, 5}), gone.setLocalRotation({0, 0, 40}), gone.setLocalScale({2, 3, 1});
    gone.position();  // its world placement kept
    engine_->destroy(gone);
    // The removal happens at the end of a frame, so one must run before the next object is made.
    run(1);

    GameObject& made = engine_->createObject("made");
    // Nothing of the destroyed object may carry over: neither its parent nor its local values, nor
    // the world placement read just before it went.
    EXPECT_EQ(made.parent(), nullptr);
    EXPECT_EQ(made.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(made.localRotation(), (Vec3{0, 0, 0}));
    EXPECT_EQ(made.localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(made.position(), (Vec3{0, 0, 0}));

    const Vec3 parentBefore = parent.localPosition();
    engine_->tween(made, engine::move({.x = -2, .y = 1}).time(1).ease(Ease::Linear), 0);
    // Five frames make 1.25 s, past the 1 s of the tween, so the end value is reached exactly.
    run(5);
    EXPECT_EQ(made.position(), (Vec3{-2, 1, 0})) << "a world move of a root is its local move";
    EXPECT_EQ(parent.localPosition(), parentBefore) << "no other object's placement changes";
}

// The target is given as a function because each case builds its own tree, after the table has
// been filled.
struct UpTheTreeCase {
    const char* what;
    std::function<GameObject&(GameObject& top, GameObject& middle)> target;
    TweenRequest request;
};

// Each frame the bottom's world placement is read, which keeps it and everything above it; the
// tween that moves something above must still show below, as the same tree built afresh shows.
TEST_F(PlacementTest, ATweenAboveShowsBelowWhenTheWorldPlacementIsReadEveryFrame) {
    // The return type has to be written out: without it the lambda would return a GameObject by
    // value instead of a reference to the one passed in.
    const auto top = [](GameObject& t, GameObject&) -> GameObject& { return t; };
    const auto middle = [](GameObject&, GameObject& m) -> GameObject& { return m; };
    const UpTheTreeCase cases[] = {
        {"top moved", top, engine::move({.x = -3, .y = 2})},
        {"top turned", top, engine::rotate({.z = 120})},
        {"top scaled", top, engine::scale({.x = 0.5f, .y = 2})},
        {"middle moved locally", middle, engine::move({.x = 0, .y = -1}).isLocal()},
        {"middle moved in the world", middle, engine::move({.y = 3})},
        {"middle turned in the world", middle, engine::rotate({.z = -45})},
    };
    for (const UpTheTreeCase& c : cases) {
        // Trees of earlier cases stay in the engine under the same names. That does no harm here,
        // as the objects are reached through pointers.
        const Tree kept = tree("kept");
        engine_->tween(c.target(*kept.top, *kept.middle), TweenRequest(c.request).time(1).ease(Ease::Linear), 0);
        // The tween ends on frame 4, so the fifth pass checks the placement once it has come to
        // rest.
        for (int frame = 1; frame <= 5; ++frame) {
            run(1);
            // A new tree for every frame, so it holds no world placement from an earlier one. Only
            // the upper two objects are copied, since no tween moves the bottom one. Equal local
            // values have to give equal results, so the comparison is exact.
            const Tree fresh = tree("fresh" + std::to_string(frame));
            for (auto [from, to] : {std::pair{kept.top, fresh.top}, {kept.middle, fresh.middle}}) {
                to->setLocalPosition(from->localPosition());
                to->setLocalRotation(from->localRotation());
                to->setLocalScale(from->localScale());
            }
            EXPECT_EQ(kept.bottom->position(), fresh.bottom->position()) << c.what << ", frame " << frame;
            EXPECT_EQ(kept.bottom->rotation(), fresh.bottom->rotation()) << c.what << ", frame " << frame;
            EXPECT_EQ(kept.bottom->lossyScale(), fresh.bottom->lossyScale()) << c.what << ", frame " << frame;
        }
    }
}

TEST_F(PlacementTest, AnObjectsTweensAreReportedAsTheyStand) {
    GameObject& box = object("box");
    recorder("box").tween(box, engine::move({.x = 4}).time(1).delay(0.5).ease(Ease::Linear).onComplete("ping"));
    // Looks the tween up afresh at each use, and needs the list not to be empty, which the size
    // check below makes sure of first.
    const auto only = [&box]() -> const engine::Tween& { return box.tweens().front(); };
    run(1);
    ASSERT_EQ(box.tweens().size(), 1u);
    EXPECT_FALSE(only().started) << "still in its delay";
    // The clock counts the delay too: 0.25 after one frame and 0.5 after two, at which point the
    // tween starts.
    EXPECT_EQ(only().clock, 0.25);
    run(1);
    EXPECT_TRUE(only().started);
    EXPECT_EQ(only().clock, 0.5);
    EXPECT_EQ(only().to.x, 4);
    EXPECT_EQ(only().passLength, 1);
    engine_->pauseTweens(box);
    run(2);
    EXPECT_TRUE(only().paused);
    EXPECT_EQ(only().clock, 0.5) << "a paused tween's clock stands still";
    engine_->resumeTweens(box);
    // Four frames take the clock from 0.5 to 1.5, which is the delay of 0.5 plus the length of 1.
    // The two paused frames add nothing.
    run(4);
    EXPECT_FALSE(only().paused);
    EXPECT_TRUE(only().finished) << "ended, its completion due on the next frame";
    EXPECT_EQ(only().clock, 1.5);
    EXPECT_EQ(only().request.completion, "ping");
    // The finished tween stays in the list until this frame, on which its completion is due, and
    // is gone after it.
    run(1);
    EXPECT_TRUE(box.tweens().empty());
}

}  // namespace
}  // namespace enginetest
