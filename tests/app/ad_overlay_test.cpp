// The full-screen ad as the player meets it in the window: its button acts on a release over it,
// and the back key (Escape) acts as that button would.

#include "app/ad_overlay.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace app {
namespace {

using ads::sdk::SimNetwork;

constexpr engine::Vec2 kButton{640, 510};  // the middle of the close or skip button in a 16:9 view
// Seconds of sim time. One update of this length brings a Pellora ad to the point where it can be
// skipped.
constexpr double kPelloraCountdown = 5;

// Leaves both kinds of ad loaded and none on screen, so a test begins by showing the one it needs.
// The sim is declared first because the interstitial and the overlay are initialised from it.
struct Ads {
    SimNetwork sim{[] {
        ads::sdk::SimSettings s;
        s.autoCloseSeconds = 0;  // as in the window: only the player closes it
        return s;
    }()};
    std::shared_ptr<ads::sdk::InterstitialAd> interstitial = sim.createInterstitial("interstitial");
    AdOverlay overlay{sim};

    Ads() {
        sim.initialize("1234567", true);
        interstitial->load(ads::sdk::AdRequest::Builder().addTestDevice("SIMULATOR").build());
        // Long enough for both the Pellora load and the interstitial's to end.
        sim.update(1);
    }
    // Draws the overlay once, so that it knows where its button is.
    void draw() {
        // Draws nothing. Only size() matters: 1280 by 720 is the 16:9 view in which kButton lies
        // on the button.
        struct : frontend::OverlayCanvas {
            engine::Vec2 size() const override { return {1280, 720}; }
            void fillRoundedRect(const frontend::OverlayRect&, float, engine::Colour) override {}
            void text(std::string_view, const frontend::OverlayRect&, float, engine::Colour, frontend::TextWeight,
                      frontend::TextAlign) override {}
            engine::Vec2 measureText(std::string_view, float, frontend::TextWeight) override { return {}; }
            void sprite(const std::string&, const std::string&, const frontend::OverlayRect&, engine::Colour) override {
            }
        } canvas;
        overlay.draw(canvas);
    }
};

TEST(AdOverlay, TheBackKeyClosesAnAdMobAdAndIsLeftToOthersWithoutAnAd) {
    Ads ads;
    EXPECT_FALSE(ads.overlay.back()) << "no ad: the back key opens the pause card instead";
    ads.interstitial->show();
    ASSERT_TRUE(ads.sim.isCovering());
    // The return value says whether the key was taken, and here the ad closes at once, with no
    // countdown to wait for.
    EXPECT_TRUE(ads.overlay.back());
    EXPECT_FALSE(ads.sim.isCovering());
}

TEST(AdOverlay, TheBackKeyWaitsForAPelloraAdsCountdownAndThenSkipsIt) {
    Ads ads;
    ads.sim.show();
    ASSERT_TRUE(ads.sim.isCovering());
    // Taken and acted on are separate things: during the countdown back() returns true and yet
    // leaves the ad up.
    EXPECT_TRUE(ads.overlay.back()) << "taken, so that no pause card opens over the ad";
    EXPECT_TRUE(ads.sim.isCovering());
    ads.sim.update(kPelloraCountdown);
    EXPECT_TRUE(ads.overlay.back());
    EXPECT_FALSE(ads.sim.isCovering());
}

TEST(AdOverlay, TheCloseButtonActsOnAReleaseOverItAndNotAfterASlideOff) {
    Ads ads;
    ads.interstitial->show();
    // Needed before the first click, since the overlay learns where its button is by drawing it.
    ads.draw();
    EXPECT_TRUE(ads.overlay.click(kButton));
    // 190 below the middle of the button, so the release that follows is no longer over it.
    ads.overlay.drag({640, 700});
    ads.overlay.release({640, 700});
    EXPECT_TRUE(ads.sim.isCovering()) << "slid off";

    EXPECT_TRUE(ads.overlay.click({100, 100})) << "a press beside the button is the ad's all the same";
    ads.overlay.release({100, 100});
    EXPECT_TRUE(ads.sim.isCovering());

    // A full press and release still works after the two that came to nothing, so neither left the
    // overlay in a state that blocks the button.
    EXPECT_TRUE(ads.overlay.click(kButton));
    EXPECT_TRUE(ads.sim.isCovering()) << "held, not yet closed";
    ads.overlay.release(kButton);
    EXPECT_FALSE(ads.sim.isCovering());
    EXPECT_FALSE(ads.overlay.click(kButton)) << "with the ad gone, presses go to the game";
}

// The texts an overlay asks for, with their size and weight.
struct TextLog : frontend::OverlayCanvas {
    // A set, so a text drawn twice counts once. Size and weight are part of the key: the same
    // words prepared at another size do not count as prepared.
    std::set<std::tuple<std::string, float, frontend::TextWeight>> texts;
    engine::Vec2 size() const override { return {1280, 720}; }
    void fillRoundedRect(const frontend::OverlayRect&, float, engine::Colour) override {}
    void text(std::string_view text, const frontend::OverlayRect&, float size, engine::Colour,
              frontend::TextWeight weight, frontend::TextAlign) override {
        texts.emplace(std::string(text), size, weight);
    }
    engine::Vec2 measureText(std::string_view, float, frontend::TextWeight) override { return {}; }
    void sprite(const std::string&, const std::string&, const frontend::OverlayRect&, engine::Colour) override {}
};

// prepare() runs before any ad is up and has to ask for whatever the first frame of either kind of
// ad will draw. A text missed there shows up as a drawn entry without a match in ahead.
TEST(AdOverlay, AFullScreenAdsFirstFrameFindsItsTextsSetAheadAndItsLabelsFontReady) {
    Ads ads;
    TextLog ahead;
    ads.overlay.prepare(ahead);
    auto check = [&](const char* which) {
        TextLog drawn;
        ads.overlay.draw(drawn);
        // Guards against passing on an empty drawing. A failed assertion here leaves only the
        // lambda, and the test goes on with the next ad.
        ASSERT_FALSE(drawn.texts.empty()) << which;
        for (const auto& entry : drawn.texts) {
            // Named apart from the tuple: clang 14 lets no lambda capture a structured binding.
            const auto& text = std::get<0>(entry);
            const auto& size = std::get<1>(entry);
            const auto& weight = std::get<2>(entry);
            // A label differs from ad to ad, so its exact text cannot be asked for ahead. Instead
            // some prepared label must have the same size and weight, and each of its characters
            // must occur in a prepared label.
            if (text.starts_with("Test Ad: ")) {
                EXPECT_TRUE(std::any_of(ahead.texts.begin(), ahead.texts.end(),
                                        [&](const auto& a) {
                                            return std::get<0>(a).starts_with("Test Ad: ") && std::get<1>(a) == size &&
                                                   std::get<2>(a) == weight;
                                        }))
                    << which << ": the label's font";
                // The characters may come from different prepared labels: a '7' is covered as soon
                // as one of them contains it.
                for (char c : text)
                    EXPECT_TRUE(std::any_of(ahead.texts.begin(), ahead.texts.end(),
                                            [&](const auto& a) {
                                                return std::get<0>(a).starts_with("Test Ad: ") &&
                                                       std::get<0>(a).find(c) != std::string::npos;
                                            }))
                        << which << ": '" << c << "' of " << text;
                continue;
            }
            // Other texts are fixed, so the very same text, size and weight must have been
            // prepared.
            EXPECT_TRUE(ahead.texts.contains({text, size, weight})) << which << ": " << text;
        }
    };
    ads.sim.show();
    check("Pellora, its countdown just begun");
    // The Pellora ad has to go before the interstitial can be checked, and back() skips it only
    // once its countdown is over.
    ads.sim.update(kPelloraCountdown);
    ads.overlay.back();
    ads.interstitial->show();
    check("AdMob");
}

}  // namespace
}  // namespace app
