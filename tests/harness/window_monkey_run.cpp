/*
 * Plays the real windowed game with random input and checks after each round that the autoplay can
 * still finish it. The window's driver calls back before every frame, and a small state machine
 * decides what that frame does: load the round's scene, pass one monkey pointer on as SDL events,
 * or run a batch of autoplay steps. The monkey's event count ends a round's input, and leaving the
 * last scene ends its takeover. All of it writes to one report, whose failure text stays empty
 * when the run went well.
 */
#include "window_monkey_run.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "app/ad_overlay.hpp"
#include "app/autoplay/autoplay.hpp"
#include "app/game.hpp"
#include "app/windowed.hpp"
#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "frontend/game_clock.hpp"
#include "frontend/pause_card.hpp"
#include "frontend/speaker_button.hpp"
#include "play.hpp"

namespace harness {
namespace {

// Takes the place of the system's platform for the run: a press that would open a store page adds
// to a count, which the report carries as urlsOpened.
class CountingPlatform : public engine::Platform {
public:
    void openUrl(const std::string&) override { ++opened; }
    int opened = 0;
};

// What the window draws over the game, in view pixels: where a child's finger lands most.
std::vector<MonkeyArea> overlayAreas(const engine::Engine& engine) {
    const engine::Vec2 pixels = engine.viewport();
    // Without a height the scale below would be 0 and the width would be divided by it, so there
    // is nothing to aim at yet.
    if (pixels.y <= 0) return {};
    // The overlay is laid out in units of a fixed height, so one scale serves both axes and the
    // width in units follows from the view's shape.
    const float scale = pixels.y / frontend::kOverlayHeight;
    const engine::Vec2 view{pixels.x / scale, frontend::kOverlayHeight};
    const auto inPixels = [scale](const frontend::OverlayRect& r) {
        return MonkeyArea{{r.x * scale, r.y * scale}, {(r.x + r.w) * scale, (r.y + r.h) * scale}};
    };
    const frontend::PauseCard::Layout card = frontend::PauseCard::layout(view);
    const app::AdOverlay::Layout ad = app::AdOverlay::layout(view);
    // The card's and the ad's places are listed whether or not they are showing, so presses also
    // land there while the game is in play.
    std::vector<MonkeyArea> areas{inPixels(frontend::SpeakerButton::tapArea(view)),
                                  inPixels(card.resume),
                                  inPixels(card.quit),
                                  inPixels(ad.banner),
                                  inPixels(ad.card),
                                  inPixels(ad.button)};
    // The native ad panel is the scene's own: its sprite, whose canvas elements have no collider.
    for (const auto& object : engine.objects())
        if (object->name() == "nativePanel" && object->activeInHierarchy() && !object->dying()) {
            const engine::Bounds b = object->rendererBounds();
            // Projecting to the screen can swap which corner is the lower one on an axis, so the
            // two corners are sorted again before they make an area.
            const engine::Vec2 a = engine.camera().worldToScreen(b.min, pixels),
                               c = engine.camera().worldToScreen(b.max, pixels);
            areas.push_back({{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}});
        }
    return areas;
}

constexpr float kAspect = 16.0f / 9;  // the camera's, always

// The pause card's Quit, in view pixels.
MonkeyArea quitArea(int width, int height) {
    // Worked out from the window's size, before there is a frame to ask. The view's own x and y
    // are left out, so the area is relative to the view, as the monkey's pointer is.
    const frontend::ViewRect view = frontend::letterbox(width, height, kAspect);
    const float scale = static_cast<float>(view.h) / frontend::kOverlayHeight;
    const frontend::OverlayRect q =
        frontend::PauseCard::layout({static_cast<float>(view.w) / scale, frontend::kOverlayHeight}).quit;
    return {{q.x * scale, q.y * scale}, {(q.x + q.w) * scale, (q.y + q.h) * scale}};
}

// Half the hold that makes the pause card's Quit end the run.
constexpr double kLongestPressOnQuit = frontend::PauseCard::kQuitHoldSeconds / 2;

// The rounds, frame by frame: a round starts in the next scene, the monkey plays its events, and
// the autoplay finishes the game, many frames of game time to each window frame.
class Rounds {
public:
    // Everything but the quit area is held by reference, the settings too, so all of it must
    // outlive this object.
    Rounds(const WindowMonkeySettings& settings, app::Game& game, Monkey& monkey, WindowInput& input,
           WindowMonkeyReport& report)
        : settings_(settings),
          game_(game),
          engine_(game.engine()),
          monkey_(monkey),
          input_(input),
          report_(report),
          quit_(quitArea(settings.width, settings.height)) {}

    // One phase is served per window frame, so loading a scene takes a frame of its own and the
    // monkey's first pointer comes in the next one.
    void beforeFrame(double realDt) {
        ++report_.windowFrames;
        report_.gameSeconds = engine_.now();
        switch (phase_) {
            case Phase::NextRound:
                startRound();
                break;
            case Phase::Monkey:
                playMonkey(realDt);
                break;
            case Phase::Takeover:
                takeOver();
                break;
            case Phase::Done:
                break;
        }
    }
    bool takingOver() const { return phase_ == Phase::Takeover; }
    bool done() const { return phase_ == Phase::Done; }

private:
    void startRound() {
        engine_.loadScene(report_.rounds % engine_.sceneCount());
        // Counted from where the monkey really stands, since the last gesture of a round may run
        // past its end. With 1000 events in all and 300 a round, a round that starts at 900 ends
        // at 1000, not 1200.
        roundEnd_ = std::min(settings_.events, monkey_.counts().events + settings_.eventsPerRound);
        phase_ = Phase::Monkey;
    }

    void playMonkey(double realDt) {
        // Reaching the count is not enough: the gesture under way is played out first, so that the
        // autoplay does not take over with the monkey's pointer still down.
        if (monkey_.counts().events < roundEnd_ || !monkey_.idle()) {
            Monkey::Pointer p = monkey_.next(engine_);
            keepQuitShort(p, realDt);
            input_.now();
            input_.pointer(p);
            return;
        }
        // A second finger or a moment away must end before the autoplay starts, because
        // input_.now(), which ends them when due, is not called during a takeover.
        input_.settle();
        tookOverIn_ = whereItStands();
        // The round's number is added to the seed, so the takeovers do not all draw the same
        // choices. emplace also drops the autoplay of the round before.
        autoplay_.emplace(engine_, settings_.seed + static_cast<std::uint64_t>(report_.rounds),
                          [this] { return game_.closeFullScreenAd(); });
        giveUpAt_ = engine_.now() + kLongestPlaythrough;
        phase_ = Phase::Takeover;
    }

    // Quit fills with the window's real time, and a scene's first frames are slow: a press that
    // starts on it lets go after kLongestPressOnQuit of real time, whatever the gesture, and stays
    // let go until the monkey lets go.
    void keepQuitShort(Monkey::Pointer& p, double realDt) {
        if (p.down && !wasDown_) {
            fromQuit_ = quit_.contains(p.screen);
            heldSeconds_ = 0;
        }
        // Remembers what the monkey itself does, before p is changed below. Were the shortened
        // state kept instead, the next frame of the same hold would look like a new press and
        // start the time again.
        wasDown_ = p.down;
        if (!p.down || !fromQuit_) return;
        heldSeconds_ += realDt;
        if (heldSeconds_ >= kLongestPressOnQuit) p.down = false;
    }

    // As a headless run plays, with the autoplay before each frame.
    void takeOver() {
        for (int step = 0; step < settings_.takeoverStepsPerFrame; ++step) {
            const int before = engine_.sceneIndex();
            autoplay_->beforeFrame();
            game_.beforeFrame(frontend::FixedStep::kStep);
            if (!game_.gameStopped()) game_.step();
            // The game is finished when a step leaves the last scene, so the index from before the
            // step is needed. Loading any other scene on the way does not count.
            if (before == engine_.sceneCount() - 1 && engine_.sceneIndex() != before) {
                // The count goes up before the next phase is chosen; it also picks the next
                // round's scene and seeds its autoplay.
                ++report_.rounds;
                phase_ = monkey_.counts().events < settings_.events ? Phase::NextRound : Phase::Done;
                return;
            }
            if (engine_.now() >= giveUpAt_) {
                report_.failure = "round " + std::to_string(report_.rounds) + ": the autoplay took over in " +
                                  tookOverIn_ + " and did not finish the game; it stands in " + whereItStands();
                phase_ = Phase::Done;
                return;
            }
        }
    }

    std::string whereItStands() const {
        return "scene " + std::to_string(engine_.sceneIndex()) + " at " + std::to_string(engine_.now()) + " s";
    }

    const WindowMonkeySettings& settings_;
    app::Game& game_;
    engine::Engine& engine_;
    Monkey& monkey_;
    WindowInput& input_;
    WindowMonkeyReport& report_;
    MonkeyArea quit_;
    bool wasDown_ = false, fromQuit_ = false;
    double heldSeconds_ = 0;
    enum class Phase { NextRound, Monkey, Takeover, Done } phase_ = Phase::NextRound;
    std::uint64_t roundEnd_ = 0;
    std::optional<app::autoplay::Autoplay> autoplay_;
    double giveUpAt_ = 0;
    std::string tookOverIn_;
};

}  // namespace

WindowMonkeyReport runWindowMonkey(const WindowMonkeySettings& settings) {
    WindowMonkeyReport report;
    app::Options options;
    options.seed = settings.seed;
    options.width = settings.width;
    options.height = settings.height;
    options.mute = true;
    options.content = TL_CONTENT_DIR;
    Monkey monkey(settings.seed);
    monkey.aimAlsoAt(overlayAreas);
    // The input gets a seed of its own, one higher, so that its draws do not run in step with the
    // monkey's. Both are built outside the try, so their counts can be reported after an
    // exception.
    WindowInput input(settings.seed + 1, frontend::letterbox(settings.width, settings.height, kAspect),
                      {static_cast<float>(settings.width), static_cast<float>(settings.height)});
    CountingPlatform platform;
    try {
        app::Game game(options);
        Rounds rounds(settings, game, monkey, input, report);
        app::WindowDriver driver;
        driver.platform = &platform;
        driver.beforeFrame = [&](double realDt) { rounds.beforeFrame(realDt); };
        driver.drivesPointer = [&] { return rounds.takingOver(); };
        driver.stop = [&] { return rounds.done(); };
        report.exitCode = app::runWindowedBy(game, driver);
        // A window that closes with code 0 would otherwise pass for success. A takeover that gave
        // up also ends in Done, so its own failure text is not written over here.
        if (report.exitCode == 0 && !rounds.done())
            report.failure =
                "the window closed in round " + std::to_string(report.rounds) + ", before the monkey was done";
        report.gameSeconds = game.engine().now();
    } catch (const std::exception& e) {
        report.failure = "round " + std::to_string(report.rounds) + ": " + e.what();
    }
    report.counts = monkey.counts();
    report.input = input.counts();
    report.urlsOpened = platform.opened;
    // A failure already described is kept, as it says more than the exit code.
    if (report.exitCode != 0 && report.failure.empty())
        report.failure = "the window ended with exit code " + std::to_string(report.exitCode);
    return report;
}

}  // namespace harness
