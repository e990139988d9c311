#include "window_monkey_run.hpp"

#include <algorithm>
#include <exception>
#include <optional>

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

class CountingPlatform : public engine::Platform {
public:
    void openUrl(const std::string&) override { ++opened; }
    int opened = 0;
};

// What the window draws over the game, in view pixels: where a child's finger lands most.
std::vector<MonkeyArea> overlayAreas(const engine::Engine& engine) {
    const engine::Vec2 pixels = engine.viewport();
    if (pixels.y <= 0) return {};
    const float scale = pixels.y / frontend::kOverlayHeight;
    const engine::Vec2 view{pixels.x / scale, frontend::kOverlayHeight};
    const auto inPixels = [scale](const frontend::OverlayRect& r) {
        return MonkeyArea{{r.x * scale, r.y * scale}, {(r.x + r.w) * scale, (r.y + r.h) * scale}};
    };
    const frontend::PauseCard::Layout card = frontend::PauseCard::layout(view);
    const app::AdOverlay::Layout ad = app::AdOverlay::layout(view);
    std::vector<MonkeyArea> areas{inPixels(frontend::SpeakerButton::tapArea(view)), inPixels(card.resume),
                                  inPixels(card.quit), inPixels(ad.banner), inPixels(ad.card), inPixels(ad.button)};
    // The native ad panel is the scene's own: its sprite, whose canvas elements have no collider.
    for (const auto& object : engine.objects())
        if (object->name() == "nativePanel" && object->activeInHierarchy() && !object->dying()) {
            const engine::Bounds b = object->rendererBounds();
            const engine::Vec2 a = engine.camera().worldToScreen(b.min, pixels),
                               c = engine.camera().worldToScreen(b.max, pixels);
            areas.push_back({{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}});
        }
    return areas;
}

constexpr float kAspect = 16.0f / 9;  // the camera's, always

// Pause card's Quit: held, it ends the run.
std::vector<MonkeyArea> quitArea(int width, int height) {
    const frontend::ViewRect view = frontend::letterbox(width, height, kAspect);
    const float scale = static_cast<float>(view.h) / frontend::kOverlayHeight;
    const frontend::OverlayRect q =
        frontend::PauseCard::layout({static_cast<float>(view.w) / scale, frontend::kOverlayHeight}).quit;
    return {{{q.x * scale, q.y * scale}, {(q.x + q.w) * scale, (q.y + q.h) * scale}}};
}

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
    monkey.aimAlsoAt(overlayAreas, quitArea(settings.width, settings.height));
    WindowInput input(settings.seed + 1, frontend::letterbox(settings.width, settings.height, kAspect),
                      {static_cast<float>(settings.width), static_cast<float>(settings.height)});
    CountingPlatform platform;
    try {
        app::Game game(options);
        engine::Engine& engine = game.engine();

        enum class Phase { NextRound, Monkey, Takeover, Done } phase = Phase::NextRound;
        std::uint64_t roundEnd = 0;
        std::optional<app::autoplay::Autoplay> autoplay;
        double giveUpAt = 0;
        std::string tookOverIn;

        const auto takeover = [&] {
            for (int step = 0; step < settings.takeoverStepsPerFrame; ++step) {
                const int before = engine.sceneIndex();
                autoplay->beforeFrame();
                game.beforeFrame(frontend::FixedStep::kStep);
                if (!game.gameStopped()) game.step();
                if (before == engine.sceneCount() - 1 && engine.sceneIndex() != before) {
                    ++report.rounds;
                    phase = monkey.counts().events < settings.events ? Phase::NextRound : Phase::Done;
                    return;
                }
                if (engine.now() >= giveUpAt) {
                    report.failure = "round " + std::to_string(report.rounds) + ": the autoplay took over in " +
                                     tookOverIn + " and did not finish the game; it stands in scene " +
                                     std::to_string(engine.sceneIndex()) + " at " + std::to_string(engine.now()) + " s";
                    phase = Phase::Done;
                    return;
                }
            }
        };

        app::WindowDriver driver;
        driver.platform = &platform;
        driver.drivesPointer = [&] { return phase == Phase::Takeover; };
        driver.stop = [&] { return phase == Phase::Done; };
        driver.beforeFrame = [&](double) {
            ++report.windowFrames;
            report.gameSeconds = engine.now();
            switch (phase) {
                case Phase::NextRound:
                    engine.loadScene(report.rounds % engine.sceneCount());
                    roundEnd = std::min(settings.events, monkey.counts().events + settings.eventsPerRound);
                    phase = Phase::Monkey;
                    break;
                case Phase::Monkey:
                    if (monkey.counts().events >= roundEnd && monkey.idle()) {
                        input.settle();
                        tookOverIn = "scene " + std::to_string(engine.sceneIndex()) + " at " + std::to_string(engine.now()) + " s";
                        autoplay.emplace(engine, settings.seed + static_cast<std::uint64_t>(report.rounds),
                                         [&] { return game.closeFullScreenAd(); });
                        giveUpAt = engine.now() + kLongestPlaythrough;
                        phase = Phase::Takeover;
                        break;
                    }
                    input.now();
                    input.pointer(monkey.next(engine));
                    break;
                case Phase::Takeover: takeover(); break;
                case Phase::Done: break;
            }
        };
        report.exitCode = app::runWindowedBy(game, driver);
        if (report.exitCode == 0 && phase != Phase::Done && report.failure.empty())
            report.failure = "the window closed in round " + std::to_string(report.rounds) + ", before the monkey was done";
        report.gameSeconds = engine.now();
    } catch (const std::exception& e) {
        report.failure = "round " + std::to_string(report.rounds) + ": " + e.what();
    }
    report.counts = monkey.counts();
    report.input = input.counts();
    report.urlsOpened = platform.opened;
    if (report.exitCode != 0 && report.failure.empty())
        report.failure = "the window ended with exit code " + std::to_string(report.exitCode);
    return report;
}

}  // namespace harness
