// The debug overlay's links: each part the player can drag now, to its own drop target.

#include "app/drop_links.hpp"

#include <gtest/gtest.h>

#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

// Plays a headless game from one scene and asks for its drag links twice, early and at 10.5 s,
// into the same vector. The first answer must be empty; the second must hold one link, from the
// door's position to the bounds of rectDoor.
TEST(DropLinks, LinkEachPartThatCanBeDraggedNowToItsOwnTarget) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scene = flow::scenes::kBodyParts;
    testsupport::HeadlessGame game(options);
    std::vector<frontend::DropLink> links;
    app::dropLinks(game.engine(), links);
    EXPECT_TRUE(links.empty()) << "nothing is draggable before the door's lifter arrives";

    game.runUntil(10.5);
    app::dropLinks(game.engine(), links);
    // Fatal, since links[0] below must exist.
    ASSERT_EQ(links.size(), 1u);
    const engine::Vec3 door = game.engine().find("door").position();
    const engine::Bounds target = game.engine().find("rectDoor").rendererBounds();
    EXPECT_EQ(links[0].part.x, door.x);
    EXPECT_EQ(links[0].part.y, door.y);
    EXPECT_EQ(links[0].target.min.x, target.min.x);
    EXPECT_EQ(links[0].target.max.y, target.max.y);
}

}  // namespace
