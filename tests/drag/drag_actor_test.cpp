// The autoplay's drag actor on the fixture scenes: it drags a draggable part onto its own drop
// target in one press, whatever the part's press offset, and leaves parts without a target alone.

#include <string>

#include "app/autoplay/autoplay.hpp"
#include "drag_fixture.hpp"

namespace {

using DragActorTest = dragtest::DragFixture;

constexpr std::uint64_t kSeed = 7;

struct ActorCase {
    int scene;
    const char* part;
    const char* action;
};

TEST_F(DragActorTest, DragsAPartOntoItsOwnTargetInOnePress) {
    const ActorCase cases[] = {
        {3, "door", "doorAction"},
        {3, "tyre1_2", "tyre1_action2"},          // passes over rectTyre1 on its way
        {4, "frontScreen", "frontScreenAction"},  // pressed far from its pivot
    };
    for (const ActorCase& c : cases) {
        SCOPED_TRACE(c.part);
        boot(c.scene);
        makeDraggable(c.part);
        app::autoplay::Autoplay autoplay(*engine_, kSeed, nullptr);
        for (int frame = 0; frame < 300 && calls().empty(); ++frame) {
            autoplay.beforeFrame();
            engine_->step(dragtest::kFrame);
        }
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].method, c.action);
        EXPECT_EQ(plays("pick"), 1u);
        EXPECT_EQ(plays("drop"), 0u);  // never let go short of the target
    }
}

TEST_F(DragActorTest, LeavesPartsWithoutATargetAlone) {
    const ActorCase cases[] = {{3, "mirror", nullptr}, {2, "door", nullptr}};
    for (const ActorCase& c : cases) {
        SCOPED_TRACE(c.part);
        boot(c.scene);
        makeDraggable(c.part);
        app::autoplay::Autoplay autoplay(*engine_, kSeed, nullptr);
        for (int frame = 0; frame < 180; ++frame) {
            autoplay.beforeFrame();
            engine_->step(dragtest::kFrame);
        }
        EXPECT_EQ(plays("pick"), 0u);
        EXPECT_TRUE(calls().empty());
    }
}

}  // namespace
