// The sight helper on a tiny scene: what counts as drawn over a sprite, and where it stands
// against the view.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_game.hpp"
#include "support/on_screen.hpp"

namespace {

using Names = std::vector<std::string>;

class SightTest : public ::testing::Test {
protected:
    SightTest() : game_(options()) {}

    app::Options options() const {
        app::Options o = testsupport::headlessOptions(dir_);
        o.scenes = testsupport::stageScenes(dir_, {TL_TEST_SUPPORT_FIXTURES "/sight.json"}).string();
        return o;
    }
    testsupport::Sight sight(const char* name) { return testsupport::sight(game_.engine(), game_.engine().find(name)); }

    testsupport::TempDir dir_;
    testsupport::HeadlessGame game_;
};

TEST_F(SightTest, OnlyShownSpritesDrawnLaterOverItsPartInViewCover) {
    // Not "wall" (drawn before), "touching" (meets the edge), "clear" (transparent) or "target" (no art).
    EXPECT_EQ(sight("frame").coveredBy, Names{"front"});
    // "beyond" overlaps only the part of "leaving" that is off screen.
    EXPECT_EQ(sight("leaving").coveredBy, Names{});
}

TEST_F(SightTest, WhereASpriteStandsAgainstTheView) {
    struct Case {
        const char* name;
        bool whole, out;
    };
    for (const Case& c : {Case{"frame", true, false}, Case{"leaving", false, false}, Case{"gone", false, true}}) {
        const testsupport::Sight s = sight(c.name);
        EXPECT_EQ(s.wholeInView, c.whole) << s;
        EXPECT_EQ(s.outOfView, c.out) << s;
    }
}

TEST_F(SightTest, TheTapAreaIsTheColliderMovedAndScaledWithItsObject) {
    const engine::Bounds area = testsupport::tapArea(game_.engine().find("pad"));
    EXPECT_FLOAT_EQ(area.min.x, 3);
    EXPECT_FLOAT_EQ(area.max.x, 5);
    EXPECT_FLOAT_EQ(area.min.y, -2.5f);
    EXPECT_FLOAT_EQ(area.max.y, -1.5f);
    const engine::Bounds frame = testsupport::tapArea(game_.engine().find("frame"));  // no collider: the sprite
    EXPECT_FLOAT_EQ(frame.min.x, -1);
    EXPECT_FLOAT_EQ(frame.max.y, 0.5f);
}

}  // namespace
