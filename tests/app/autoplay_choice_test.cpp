// --autoplay-choice: what it fixes of the player's choices, and what it refuses.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/choices.hpp"

namespace {

using app::autoplay::Choices;

// Narrows the autoplay's taps by a parsed --autoplay-choice text: each test turns a text into
// Choices and asks it about buttons made here, which differ in nothing but their method name. A
// text that cannot be parsed has to throw instead of giving a partly filled Choices.
engine::Button bound(std::string method) { return {true, "station", std::move(method)}; }

TEST(AutoplayChoice, OnlyTheFixedTyreColourAndWayOutAreTapped) {
    const Choices choices = Choices::parse("--autoplay-choice", "tyre=3,colour=blue,exit=home");
    struct Case {
        const char* method;
        bool allowed;
    };
    // With tyre=3, msgTyre3 passes and msgTyre1 is held back. next and buttonAction answer none of
    // the three fixed choices, so they stay allowed.
    const std::vector<Case> cases = {
        {"msgTyre3", true},
        {"msgTyre1", false},
        {"colorBlueAction", true},
        {"colorPinkAction", false},
        {"homeButton", true},
        {"reloadButton", false},
        {"next", true},
        {"buttonAction", true},
    };
    for (const Case& c : cases) EXPECT_EQ(choices.allows(bound(c.method)), c.allowed) << c.method;
    // A key left out fixes nothing: with exit alone given, tyre 5 still passes.
    const Choices open = Choices::parse("--autoplay-choice", "exit=replay");
    EXPECT_TRUE(open.allows(bound("msgTyre5")));
    EXPECT_TRUE(open.allows(bound("reloadButton")));
    EXPECT_FALSE(open.allows(bound("homeButton")));
}

TEST(AutoplayChoice, OnlyATyreIsPickedByDragAndOnlyWhenAsked) {
    const Choices drag = Choices::parse("--autoplay-choice", "store=open,pick=drag");
    EXPECT_TRUE(drag.store);
    EXPECT_TRUE(drag.dragsToPick(bound("msgTyre4")));
    EXPECT_FALSE(drag.dragsToPick(bound("colorBlueAction")));
    EXPECT_FALSE(Choices::parse("--autoplay-choice", "pick=tap").dragsToPick(bound("msgTyre4")));
    EXPECT_FALSE(Choices::parse("--autoplay-choice", "tyre=2").store);
}

TEST(AutoplayChoice, AnythingElseIsRefusedWithOneLine) {
    // tyre=0 and tyre=6 lie just outside 1..5, and "tyre=1," has an empty item after its comma.
    // The message must quote the whole text, not just the item at fault.
    for (const std::string text : {"tyre=6", "tyre=0", "colour=green", "exit=menu", "tyre=1,", "", "wheel=2", "tyre",
                                   "store=shut", "store", "pick=hold", "taps=some"}) {
        try {
            Choices::parse("--autoplay-choice", text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(
                std::string(e.what()),
                "--autoplay-choice: expected tyre=1..5, colour=red|yellow|purple|black|blue|pink, exit=home|replay, "
                "store=open, pick=tap|drag, taps=all, joined by commas, got '" +
                    text + "'");
        }
    }
}

}  // namespace
