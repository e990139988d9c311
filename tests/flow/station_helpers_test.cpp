// What the stations share: the celebration's order and where a missing part ends it, and the
// hand-hint convention.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/station.hpp"
#include "flow_fixture.hpp"

namespace flowtest {
namespace {

struct CelebrationCase {
    const char* name;
    // Runs on the booted scene before its first frame, so it can take away an object or just one
    // component of it.
    std::function<void(engine::Engine&)> alter;  // before the celebration
    // Object names in the order they play; fewer than six means the celebration ended early.
    std::vector<std::string> played;
    friend void PrintTo(const CelebrationCase& c, std::ostream* out) { *out << c.name; }
};

class Celebration : public FlowTest, public ::testing::WithParamInterface<CelebrationCase> {};

TEST_P(Celebration, PlaysTheFiveBurstsInOrderThenTheCheerAndEndsAtAMissingPart) {
    boot({}, kStation);
    GetParam().alter(*engine_);
    frame();
    // Drops what the boot, the alteration and the frame traced, so only the celebration's own
    // events are counted.
    forgetTrace();

    engine_->runStep("celebrations", [&] { flow::celebrate(*engine_); });

    std::vector<std::string> played;
    // Both kinds are asked for in one call because that keeps their order in the trace: a cheer
    // played before the last burst would show up here.
    for (const auto& event : traced({"particles.play", "sound.play"})) played.push_back(event["object"]);
    EXPECT_EQ(played, GetParam().played);
    // A full run plays six objects and aborts nothing. With "3" gone the list is "1", "2", so its
    // size is 2 and one abort is expected.
    EXPECT_EQ(traced("abort").size(), GetParam().played.size() == 6 ? 0u : 1u);
}

const std::vector<std::string> kAll{"1", "2", "3", "4", "5", "great"};

INSTANTIATE_TEST_SUITE_P(
    Parts, Celebration,
    ::testing::Values(
        CelebrationCase{"AllThere", [](engine::Engine&) {}, kAll},
        CelebrationCase{"NoThree", [](engine::Engine& e) { e.destroy(e.find("3")); }, {"1", "2"}},
        CelebrationCase{"ThreeWithoutParticles", [](engine::Engine& e) { e.find("3").particles.reset(); }, {"1", "2"}},
        CelebrationCase{"NoCheer", [](engine::Engine& e) { e.destroy(e.find("great")); }, {"1", "2", "3", "4", "5"}}),
    byName);

TEST_F(FlowTest, AHandHintIsShownWhiteOpaqueAndHiddenWhiteClearAndNothingElseOfItChanges) {
    boot({}, kStation);
    engine::GameObject& hand1 = engine_->find("hand1");
    engine::GameObject& hand2 = engine_->find("hand2");
    const engine::Vec3 where = hand1.position();
    const std::string sprite = hand1.sprite->name;

    engine_->runStep("show", [&] { flow::showHint(*engine_, "hand1"); });
    EXPECT_EQ(hand1.sprite->colour, engine::kWhite);
    // The fixture's own tint for hand2, which showing hand1 has to leave alone.
    EXPECT_EQ(hand2.sprite->colour, (engine::Colour{0.2f, 0.4f, 0.6f, 0.5f}));

    engine_->runStep("hide", [&] { flow::hideHints(*engine_, {"hand1", "hand2"}); });
    EXPECT_EQ(hand1.sprite->colour, engine::kClear);
    EXPECT_EQ(hand2.sprite->colour, engine::kClear);
    EXPECT_EQ(hand1.position(), where);
    EXPECT_EQ(hand1.sprite->name, sprite);

    // A missing hint ends the step there.
    engine_->runStep("show", [&] {
        // Both start out white, so the colours afterwards tell how far the hiding got: hand1 is
        // cleared, hand9 ends the step, and hand2 is still white.
        flow::showHint(*engine_, "hand1");
        flow::showHint(*engine_, "hand2");
    });
    engine_->runStep("hide", [&] { flow::hideHints(*engine_, {"hand1", "hand9", "hand2"}); });
    EXPECT_EQ(hand1.sprite->colour, engine::kClear);
    EXPECT_EQ(hand2.sprite->colour, engine::kWhite);
}

}  // namespace
}  // namespace flowtest
