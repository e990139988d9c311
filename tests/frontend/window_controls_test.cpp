// The window's own controls over the game: the pressed look of an overlay button, the pause
// card's Resume and Quit, and the speaker button.

#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "engine/components.hpp"
#include "frontend/audio.hpp"
#include "frontend/overlay_button.hpp"
#include "frontend/pause_card.hpp"
#include "frontend/speaker_button.hpp"

namespace frontend {
namespace {

constexpr engine::Vec2 kView{1280, 720};  // overlay units of a 16:9 view

engine::Vec2 centre(const OverlayRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

enum class Act { Press, Drag, Release };

// One step and what must hold after it; the steps share one button, so each starts from the state
// the last one left.
struct ButtonStep {
    const char* what;
    Act act;
    engine::Vec2 at;
    bool pressed;
    bool tapped = false;  // for a release
};

TEST(OverlayButton, LooksPressedWhileHeldOnItAndTapsOnARelease) {
    OverlayButton button;
    // Covers 100 to 180 both ways: {110, 170} is on it, {300, 140} and {140, 300} are off.
    button.area = {100, 100, 80, 80};
    // Where the press began decides: one begun on the button may leave, return and still tap, one
    // begun beside it can neither light it nor tap it.
    const ButtonStep steps[] = {
        {"pressed on", Act::Press, {140, 140}, true},
        {"slid off", Act::Drag, {300, 140}, false},
        {"slid back on", Act::Drag, {110, 170}, true},
        {"let go on it", Act::Release, {110, 170}, false, true},
        {"pressed on again", Act::Press, {140, 140}, true},
        {"slid off", Act::Drag, {140, 300}, false},
        {"let go off it", Act::Release, {140, 300}, false, false},
        {"pressed beside it", Act::Press, {20, 20}, false},
        {"slid onto it", Act::Drag, {140, 140}, false},
        {"let go on it", Act::Release, {140, 140}, false, false},
    };
    for (const ButtonStep& s : steps) {
        // Stays false for a press or a drag, whose rows expect no tap, so one check below serves
        // all three acts.
        bool tapped = false;
        switch (s.act) {
            case Act::Press:
                EXPECT_EQ(button.press(s.at), s.pressed) << s.what;
                break;
            case Act::Drag:
                button.drag(s.at);
                break;
            case Act::Release:
                tapped = button.release(s.at);
                break;
        }
        EXPECT_EQ(button.pressed(), s.pressed) << s.what;
        EXPECT_EQ(tapped, s.tapped) << s.what;
    }
}

TEST(PauseCard, TakesEveryPressOnlyWhileOpenAndCoversTheGame) {
    PauseCard card;
    EXPECT_FALSE(card.coversGame());
    // A closed card declines both the press and the back key.
    EXPECT_FALSE(card.click({640, 360}));
    EXPECT_FALSE(card.back());
    card.open();
    EXPECT_TRUE(card.coversGame());
    EXPECT_TRUE(card.click({5, 5}));  // beside the card: taken all the same, the game is frozen
    card.release({5, 5});
    EXPECT_TRUE(card.isOpen());
    EXPECT_TRUE(card.back());  // the back key closes it again
    EXPECT_FALSE(card.isOpen());

    card.open();
    // The card is not drawn in these tests, so aiming by layout(kView) relies on an undrawn card
    // answering presses by that same layout.
    const engine::Vec2 quit = centre(PauseCard::layout(kView).quit);
    card.click(quit);
    card.back();
    card.release(quit);
    EXPECT_FALSE(card.quitChosen()) << "a Quit let go of after the card closed quits nothing";
}

constexpr double kFrame = 1.0 / 60;

// A press at `press`, `frames` frames of the window's time with the pointer at `moveTo`, and a
// release there.
void pressHoldRelease(PauseCard& card, engine::Vec2 press, engine::Vec2 moveTo, int frames) {
    card.click(press);
    // The pointer moves before any time passes, so the whole hold is spent at moveTo; where moveTo
    // equals press, the drag must change nothing.
    card.drag(moveTo);
    for (int i = 0; i < frames; ++i) card.advance(kFrame);
    card.release(moveTo);
}

struct CardCase {
    const char* what;
    engine::Vec2 press, release;
    int frames;  // held this many frames before the release
    bool open, quit;
};

TEST(PauseCard, ResumeClosesItAtATapAndQuitEndsTheRunOnlyAfterAFullHold) {
    const PauseCard::Layout l = PauseCard::layout(kView);
    // The hold in whole frames. The ring test below finds it half full after 60 frames, so this is
    // 120 and the row a frame short holds for 119.
    const int gate = static_cast<int>(PauseCard::kQuitHoldSeconds * 60);
    // The whole-gate row adds up 120 sixtieths of a second, so the card must count that as a full
    // hold despite any rounding in the sum.
    const CardCase cases[] = {
        {"resume", centre(l.resume), centre(l.resume), 1, false, false},
        {"a tap on quit", centre(l.quit), centre(l.quit), 1, true, false},
        {"quit held a frame short of the gate", centre(l.quit), centre(l.quit), gate - 1, true, false},
        {"quit held for the whole gate", centre(l.quit), centre(l.quit), gate, true, true},
        {"pressed on resume, held on quit", centre(l.resume), centre(l.quit), gate, true, false},
        {"pressed on quit, slid off the card", centre(l.quit), {640, 700}, gate, true, false},
        {"between the buttons", {640, l.quit.y + 10}, {640, l.quit.y + 10}, gate, true, false},
    };
    for (const CardCase& c : cases) {
        PauseCard card;
        card.open();
        pressHoldRelease(card, c.press, c.release, c.frames);
        EXPECT_EQ(card.isOpen(), c.open) << c.what;
        EXPECT_EQ(card.quitChosen(), c.quit) << c.what;
    }
}

TEST(PauseCard, QuitsRingEmptiesWhenLetGoAndShortHoldsNeverAddUp) {
    PauseCard card;
    card.open();
    const engine::Vec2 quit = centre(PauseCard::layout(kView).quit);
    card.click(quit);
    for (int i = 0; i < 60; ++i) card.advance(kFrame);
    EXPECT_NEAR(card.quitProgress(), 0.5, 1e-9);
    card.release(quit);
    // A quarter of the emptying time takes a quarter of the full ring, not of what is left in it:
    // 0.5 goes to 0.25.
    card.advance(engine::kHoldEmptySeconds / 4);
    EXPECT_NEAR(card.quitProgress(), 0.25, 1e-9) << "emptying as fast as a full ring empties in kHoldEmptySeconds";
    // Longer than the rest needs, so the ring must stop at exactly zero and not go below.
    card.advance(1);
    EXPECT_EQ(card.quitProgress(), 0);
    // No time passes between a release and the next press, so the ring has no chance to empty by
    // itself: each press must start its hold from zero.
    for (int hold = 0; hold < 6; ++hold) pressHoldRelease(card, quit, quit, 100);
    EXPECT_FALSE(card.quitChosen()) << "six holds of 1.7 s are not one of 2 s";
    card.click(quit);
    card.advance(1.5);
    card.back();
    card.open();
    // 2.5 s would be a full hold by itself, but the card was reopened without a new press, so none
    // of it may count.
    card.advance(2.5);
    EXPECT_FALSE(card.quitChosen()) << "the back key let go of the hold";
}

TEST(PauseCard, ItsButtonsAreBigForSmallFingersAndLieOnTheCard) {
    for (const engine::Vec2 view : {kView, engine::Vec2{960, 720}}) {
        const PauseCard::Layout l = PauseCard::layout(view);
        for (const OverlayRect& b : {l.resume, l.quit}) {
            EXPECT_GE(b.w, 160);  // overlay units are pixels at 1280x720
            EXPECT_GE(b.h, 120);
            // Two opposite corners suffice, as both shapes are upright rectangles.
            EXPECT_TRUE(l.card.contains({b.x, b.y}) && l.card.contains({b.x + b.w, b.y + b.h}));
        }
        EXPECT_LT(l.resume.x + l.resume.w, l.quit.x);
    }
}

class SpeakerTest : public testing::Test {
protected:
    void SetUp() override {
        // Whatever building Audio writes to stderr is captured and dropped, to keep it out of the
        // test output; each capture needs its matching get.
        testing::internal::CaptureStderr();
        audio_.emplace(frontend_test::kFixtureContent + "/sounds");
        testing::internal::GetCapturedStderr();
    }
    // Optional so that it is built inside SetUp, between the two capture calls, and not along with
    // the fixture.
    std::optional<Audio> audio_;
};

TEST_F(SpeakerTest, ATapTogglesMuteAsMDoes) {
    SpeakerButton speaker(*audio_);
    const engine::Vec2 on = centre(SpeakerButton::drawing(kView));
    EXPECT_FALSE(audio_->muted());
    ASSERT_TRUE(speaker.click(on));
    speaker.release(on);
    EXPECT_TRUE(audio_->muted());
    // Changes the mute state without the button. The next tap must mute again, so the button has
    // to go by the state in Audio, not by a count of its own taps.
    audio_->toggleMute();  // M
    EXPECT_FALSE(audio_->muted());
    speaker.click(on);
    speaker.release(on);
    EXPECT_TRUE(audio_->muted());

    speaker.click(on);
    speaker.drag({640, 360});
    speaker.release({640, 360});
    EXPECT_TRUE(audio_->muted()) << "slid off: no toggle";
    EXPECT_FALSE(speaker.click({640, 360})) << "a press elsewhere goes to the game";
    EXPECT_FALSE(speaker.coversGame());
}

TEST_F(SpeakerTest, SitsInTheTopRightCornerBigEnoughAndItsTapAreaCoversIt) {
    const OverlayRect d = SpeakerButton::drawing(kView), tap = SpeakerButton::tapArea(kView);
    EXPECT_GE(d.w, 48);
    EXPECT_GE(d.h, 48);
    EXPECT_TRUE(tap.contains({d.x, d.y}) && tap.contains({d.x + d.w, d.y + d.h}));
    // The corner of the view itself counts, so a tap at the very edge is not lost.
    EXPECT_TRUE(tap.contains({kView.x, 0}));
    // Near the corner means within 120 units: the drawing starts right of x = 1160 and ends above
    // y = 120.
    EXPECT_GT(d.x, kView.x - 120);
    EXPECT_LT(d.y + d.h, 120);
}

}  // namespace
}  // namespace frontend
