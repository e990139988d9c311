// The native ad panel on fixture scenes: when it asks for ads (only while the panel is hidden,
// every 2 s), what an ad fills and registers, which of two ads under way stays, what a failure
// writes, and events from the simulated network's worker thread, which wait for the main loop.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/admob_native.hpp"
#include "ads/networks.hpp"
#include "ads/sdk/sim_network.hpp"
#include "ads_fixture.hpp"
#include "app/behaviours.hpp"
#include "engine/engine.hpp"
#include "fake_networks.hpp"
#include "support/ad_run.hpp"

namespace adstest {
namespace {

using ads::sdk::NativeAd;
using ads::sdk::NativeAdPart;
using ads::sdk::TextureRef;

// Scene indices of fixtures/native/scenes.json.
enum NativeScene { kHiddenPanel = 0, kShownPanel = 1 };

// Four bytes per pixel, all set to one value, so textures of equal size differ only by that value.
TextureRef texture(int width, int height, std::uint8_t value) {
    auto made = std::make_shared<ads::sdk::Texture>();
    made->width = width;
    made->height = height;
    made->rgba.assign(static_cast<std::size_t>(width) * height * 4, value);
    return made;
}

// The name goes into the three texts, which is how a test tells two ads apart: all ads made with
// images carry equal pixels. The two body images have the same size and differ only in their
// bytes, 10 against 11, so a check can tell that the first one was used.
std::shared_ptr<NativeAd> testAd(const std::string& name, bool withImage) {
    ads::sdk::NativeAdContent content{
        .images = {},
        .icon = texture(2, 2, 20),
        .adChoicesLogo = texture(1, 1, 30),
        .headline = name + " headline",
        .callToAction = name + " go",
        .advertiser = name + " maker",
    };
    if (withImage) content.images = {texture(4, 2, 10), texture(4, 2, 11)};
    return std::make_shared<NativeAd>(std::move(content));
}

// Compares by content because the panel and the ad hold different picture types. A null on either
// side counts as no match, so a panel without a picture fails the check instead of crashing it.
bool samePixels(const std::shared_ptr<const engine::Bitmap>& shown, const TextureRef& given) {
    return shown && given && shown->width == given->width && shown->height == given->height &&
           shown->rgba == given->rgba;
}

// Runs the panel frame by frame over the fakes or over the simulated network, and keeps the fakes'
// calls with their game times. A test boots one scene, lets time pass, makes a loader report, and
// runs a frame before it looks at the panel.
class NativePanelTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::endAdRun(sim_.get(), engine_); }

    void bootWithFakes(NativeScene scene) { boot(scene, {&admob_, &pellora_}); }
    // The simulated network plays both ad networks, so the same object is given twice.
    void bootWithSim(NativeScene scene, const ads::sdk::SimSettings& settings) {
        sim_ = std::make_unique<ads::sdk::SimNetwork>(settings);
        boot(scene, {sim_.get(), sim_.get()});
    }

    // The network's clock moves before the game's. Calls are stamped after the step, so a request
    // made in the step that ends at 0.5 s is listed at 0.5.
    void frame() {
        if (sim_) sim_->update(kFrame);
        engine_->step(kFrame);
        for (std::string& line : journal_.take()) calls_.emplace_back(engine_->now(), std::move(line));
    }
    // Stops at the first frame that reaches t; from 0, a target of 3 takes 12 frames of 0.25 s.
    // The small tolerance keeps a rounding shortfall from adding a frame.
    void runUntil(double t) {
        while (engine_->now() + 1e-9 < t) frame();
    }

    engine::GameObject& object(std::string_view name) const { return engine_->find(name); }
    ads::AdmobNative& panel() const { return *object("nativeAd").behaviour<ads::AdmobNative>(); }
    bool panelShown() const { return object("nativePanel").activeSelf(); }
    const std::string& text(std::string_view name) const { return object(name).text->text; }

    // Game times of the panel's requests so far.
    std::vector<double> requestTimes() const {
        std::vector<double> times;
        // A request shows up as the creation of its loader, so counting creations counts requests;
        // the load line that follows is left out.
        for (const auto& [t, line] : calls_)
            if (line.starts_with("create native loader")) times.push_back(t);
        return times;
    }
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        for (const auto& entry : calls_) lines.push_back(entry.second);
        return lines;
    }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine_->log().lines()) lines.push_back(line.text);
        return lines;
    }

    // The order matters: the fakes hold a reference to the journal, so it comes first, and the
    // engine comes after the networks it uses, so that it is destroyed before them.
    CallJournal journal_;
    FakeAdMob admob_{journal_};
    FakePellora pellora_{journal_};
    std::unique_ptr<ads::sdk::SimNetwork> sim_;
    std::unique_ptr<engine::Engine> engine_;

private:
    void boot(NativeScene scene, ads::Networks networks) {
        // Set before the engine exists, so that whatever starts during boot already finds the
        // networks of this test.
        ads::setNetworks(networks);
        engine::EngineConfig config{std::string(TL_ADS_FIXTURES) + "/native", {}, {}, 1};
        app::registerGameBehaviours(config.registry);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->boot(scene);
        // Collects the calls made during boot now; left in the journal, they would get the time of
        // the first frame.
        for (std::string& line : journal_.take()) calls_.emplace_back(engine_->now(), std::move(line));
    }

    std::vector<std::pair<double, std::string>> calls_;
};

// Ten seconds would hold five requests, at 0.5 to 8.5 s, if the panel were hidden. The one call
// expected is the start of the network, and the scene's own headline must survive.
TEST_F(NativePanelTest, APanelShownAtStartIsNeverAskedToFill) {
    bootWithFakes(kShownPanel);
    runUntil(10);
    EXPECT_EQ(calls(), std::vector<std::string>{"admob initialize: app-id"});
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(text("nativeHeadline"), "headline from the scene");
}

TEST_F(NativePanelTest, WhileHiddenItAsksEveryTwoSecondsAndWhileShownNotAtAll) {
    bootWithFakes(kHiddenPanel);
    runUntil(3);
    EXPECT_EQ(requestTimes(), (std::vector<double>{0.5, 2.5}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"admob initialize: app-id", "create native loader 1: native-unit",
                                                 "native loader 1 load: ", "create native loader 2: native-unit",
                                                 "native loader 2 load: "}))
        << "each request has its own loader, and a request carries no options";

    // The second request is answered and the first left open, so that a failure can still arrive
    // while the panel is shown. The marks at 4.5 and 6.5 s then pass without a request.
    admob_.nativeLoaders[1]->succeed(testAd("second", true));
    runUntil(8);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(requestTimes(), (std::vector<double>{0.5, 2.5})) << "no request while the panel is shown";

    admob_.nativeLoaders[0]->fail("No fill");  // the first request was still under way
    runUntil(9);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(requestTimes(), (std::vector<double>{0.5, 2.5, 8.5})) << "the requests go on at the next 2 s mark";
    // The first two loaders have reported, so the one left is the loader made at 8.5 s.
    EXPECT_EQ(panel().loadsUnderWay(), 1u);
}

TEST_F(NativePanelTest, AnAdFillsEveryElementAndIsToldWhichObjectShowsWhat) {
    bootWithFakes(kHiddenPanel);
    runUntil(1);
    const auto ad = testAd("toy", true);
    admob_.nativeLoaders[0]->succeed(ad);
    // The report alone changes nothing yet; the panel takes it up in the next frame.
    frame();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(panel().adNative, ad);
    EXPECT_TRUE(samePixels(object("nativeImage").image->pixels, ad->imageTextures()[0])) << "the first image";
    EXPECT_TRUE(samePixels(object("nativeIcon").image->pixels, ad->iconTexture()));
    EXPECT_TRUE(samePixels(object("nativeAdChoices").image->pixels, ad->adChoicesLogoTexture()));
    EXPECT_EQ(text("nativeHeadline"), "toy headline");
    EXPECT_EQ(text("nativeAdvertiser"), "toy maker");
    EXPECT_EQ(text("nativeCallToAction"), "toy go");

    // The ad must be told the ids of the very objects that were filled, with the body image
    // registered in a list of its own and the other parts one by one.
    EXPECT_EQ(ad->registeredImageObjects(), std::vector<ads::sdk::ObjectId>{object("nativeImage").id()});
    const std::pair<NativeAdPart, const char*> registered[] = {
        {NativeAdPart::Icon, "nativeIcon"},
        {NativeAdPart::AdChoicesLogo, "nativeAdChoices"},
        {NativeAdPart::Headline, "nativeHeadline"},
        {NativeAdPart::CallToAction, "nativeCallToAction"},
        {NativeAdPart::Advertiser, "nativeAdvertiser"},
    };
    for (const auto& [part, name] : registered) EXPECT_EQ(ad->registeredObject(part), object(name).id()) << name;
    EXPECT_EQ(panel().loadsUnderWay(), 0u) << "a loader that reported is let go";
}

TEST_F(NativePanelTest, AnAdWithoutImagesLeavesTheBodyImageAsItWas) {
    bootWithFakes(kHiddenPanel);
    // With no answer the panel stays hidden, so requests go out at 0.5, 2.5 and 4.5 s and give
    // three loaders to answer in turn.
    runUntil(5);
    ASSERT_EQ(admob_.nativeLoaders.size(), 3u);

    const auto bare = testAd("bare", false);
    admob_.nativeLoaders[0]->succeed(bare);
    frame();
    EXPECT_EQ(object("nativeImage").image->texture, "ads/native_image") << "the scene's picture stays";
    EXPECT_FALSE(object("nativeImage").image->pixels);
    EXPECT_TRUE(bare->registeredImageObjects().empty());
    EXPECT_EQ(text("nativeHeadline"), "bare headline");
    EXPECT_TRUE(samePixels(object("nativeIcon").image->pixels, bare->iconTexture()));

    const auto pictured = testAd("pictured", true);
    admob_.nativeLoaders[1]->succeed(pictured);
    frame();
    // Kept as a pointer, so the check after the third ad proves that the same bitmap is still
    // there; equal pixels would not show that, as ads with images share their bytes.
    const auto picture = object("nativeImage").image->pixels;
    ASSERT_TRUE(samePixels(picture, pictured->imageTextures()[0]));

    const auto bareAgain = testAd("bare again", false);
    admob_.nativeLoaders[2]->succeed(bareAgain);
    frame();
    EXPECT_EQ(object("nativeImage").image->pixels, picture) << "the last ad's picture stays";
    EXPECT_TRUE(bareAgain->registeredImageObjects().empty());
    EXPECT_EQ(text("nativeHeadline"), "bare again headline");
}

// The loaders answer in the reverse order of asking. Each ad replaces the one before, so the ad
// asked for first ends up on the panel because it arrived last.
TEST_F(NativePanelTest, OfTwoLoadsUnderWayTheLastToArriveStays) {
    bootWithFakes(kHiddenPanel);
    runUntil(3);
    const auto askedSecond = testAd("asked second", true), askedFirst = testAd("asked first", true);
    admob_.nativeLoaders[1]->succeed(askedSecond);
    frame();
    EXPECT_EQ(text("nativeHeadline"), "asked second headline");
    admob_.nativeLoaders[0]->succeed(askedFirst);
    frame();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(panel().adNative, askedFirst);
    EXPECT_EQ(text("nativeHeadline"), "asked first headline");
    EXPECT_TRUE(samePixels(object("nativeImage").image->pixels, askedFirst->imageTextures()[0]));
}

// Both reports reach the panel in one frame, the ad first and then the failure. The ad's
// advertiser text and the ad itself remain, which shows that it did fill the panel before the
// failure replaced the headline and hid it.
TEST_F(NativePanelTest, AFailureWritesItsLineIntoTheHeadlineAndHidesThePanel) {
    bootWithFakes(kHiddenPanel);
    runUntil(3);
    const auto ad = testAd("toy", true);
    admob_.nativeLoaders[0]->succeed(ad);
    admob_.nativeLoaders[1]->fail("Request Error: No ad to show.");
    frame();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(text("nativeHeadline"), "Native ad failed to load: Request Error: No ad to show.");
    EXPECT_EQ(logLines(), std::vector<std::string>{"Native ad failed to load: Request Error: No ad to show."});
    EXPECT_EQ(text("nativeAdvertiser"), "toy maker") << "the rest of the panel keeps the last ad";
    EXPECT_EQ(panel().adNative, ad);
}

// The fake network keeps its loaders, so the one from the first scene can still report after that
// scene has been replaced. It sends a success and a failure, and neither may change the new panel
// or reach the log.
TEST_F(NativePanelTest, AnAdThatArrivesAfterItsSceneHasGoneFillsNothing) {
    bootWithFakes(kHiddenPanel);
    runUntil(1);
    // The frame after the load lets the scene change take place before the old loader reports.
    engine_->loadScene(kShownPanel);
    frame();
    admob_.nativeLoaders[0]->succeed(testAd("late", true));
    admob_.nativeLoaders[0]->fail("late failure");
    runUntil(3);
    EXPECT_EQ(text("nativeHeadline"), "headline from the scene");
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(NativePanelTest, WithAdsOffItKeepsAskingAndLogsEveryFailure) {
    bootWithSim(kHiddenPanel, {.loadLatencySeconds = 0.5, .off = true});
    // By 9.5 s the fifth failure is in and the sixth request, due at 10.5 s, has not been made. A
    // failure leaves the panel hidden, which is why the asking goes on.
    runUntil(9.5);
    const std::string failure = "Native ad failed to load: ads are off";
    EXPECT_EQ(logLines(), std::vector<std::string>(5, failure)) << "requests at 0.5, 2.5, 4.5, 6.5 and 8.5 s";
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(text("nativeHeadline"), failure);
}

// The worker hands the ad over at once; the panel must not change until the main loop's next frame.
TEST_F(NativePanelTest, AnAdFromTheWorkerThreadWaitsForTheMainLoop) {
    bootWithSim(kHiddenPanel, {.loadLatencySeconds = 0.5, .deliverOnWorkerThread = true});
    // The request goes out at 0.5 s and its load takes 0.5 s, so at 0.75 s it is still under way.
    // The next frame is then run by hand in two halves, network first and engine second, to look
    // at the panel in between.
    runUntil(0.75);
    sim_->update(0.25);      // the load ends and the worker reports it
    sim_->finishDelivery();  // everything the worker had is handed over
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(text("nativeHeadline"), "headline from the scene");
    engine_->step(kFrame);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(text("nativeHeadline").starts_with("Test Ad: ")) << text("nativeHeadline");
}

// Loads that fill and fail in turn, reported from the worker: ThreadSanitizer checks that only the
// main loop touches the panel.
TEST_F(NativePanelTest, WorkerThreadReportsOverManyRequestsReachOnlyTheMainLoop) {
    bootWithSim(kHiddenPanel, {.fillRate = 0.3, .loadLatencySeconds = 0.5, .deliverOnWorkerThread = true});
    // Requests can go out at 0.5, 2.5 and so on up to 28.5 s, at most 15. The first fill ends
    // them, because the panel is then shown and no other load is under way: a load takes 0.5 s and
    // the marks are 2 s apart.
    runUntil(30);
    // Makes the worker hand over what it still holds; the frame after it lets the main loop take
    // that in before the checks.
    sim_->finishDelivery();
    frame();
    for (const std::string& line : logLines()) EXPECT_EQ(line, "Native ad failed to load: No fill");
    // Either ending is accepted, since the run may close on an ad or on a failure; the headline
    // has to agree with whether the panel is shown.
    if (panelShown()) {
        EXPECT_TRUE(text("nativeHeadline").starts_with("Test Ad: ")) << text("nativeHeadline");
    } else {
        EXPECT_EQ(text("nativeHeadline"), "Native ad failed to load: No fill");
    }
}

}  // namespace
}  // namespace adstest
