/*
 * Plays a game in a window: play turns the options into window settings and frame hooks, hands
 * them to frontend::runWindow and finishes the game's outputs afterwards. Both entry points share
 * it, one passing frame statistics, the other a driver that can add a frame step, a stop test,
 * pointer control and a platform. The hooks refer to locals of play, so they must not be used
 * after it returns.
 */
#include "app/windowed.hpp"

#include <stdexcept>

#include "app/art_ahead.hpp"
#include "app/drop_links.hpp"
#include "app/game.hpp"
#include "app/notice_overlay.hpp"
#include "engine/strict.hpp"
#include "frontend/sdl_platform.hpp"
#include "frontend/window.hpp"

namespace app {
namespace {

constexpr double kNoticeSeconds = 4;

// F9: the inputs so far, in the folder the game was started from, named by the frame it was saved on.
void saveRecording(Game& game, NoticeOverlay& notice) {
    const std::string path = "tinkerlane-recording-" + std::to_string(game.engine().frame()) + ".json";
    try {
        if (game.saveRecording(path))
            notice.show("Saved " + path + " (replay: tinkerlane --headless --input " + path + ")", kNoticeSeconds,
                        false);
        else
            notice.show("Saved " + path + ": the run's start is no longer kept, so it cannot be replayed",
                        kNoticeSeconds, true);
    } catch (const std::runtime_error& e) {
        // A failed save becomes a notice, so the run goes on.
        notice.show(e.what(), kNoticeSeconds, true);
    }
}

// F5: a bad file's line stays up until a reload succeeds.
void reloadScene(Game& game, NoticeOverlay& notice) {
    if (auto error = game.reloadScene()) {
        notice.show(*error, 0, true);
    } else {
        notice.show("Scene " + std::to_string(game.engine().sceneIndex()) + " reloaded", kNoticeSeconds, false);
    }
}

int play(Game& game, frontend::FrameStats* stats, const WindowDriver* driver) {
    const Options& o = game.options();
    frontend::SdlPlatform desktop;
    engine::Engine& engine = game.engine();
    // A driver's platform takes precedence over the desktop's.
    engine.setPlatform(driver && driver->platform ? driver->platform : &desktop);
    frontend::WindowOptions window;
    window.fullscreen = o.fullscreen;
    window.width = o.width;
    window.height = o.height;
    window.renderer = o.renderer;
    window.mute = o.mute;
    window.verbose = o.verbose;
    window.contentFolder = game.contentFolder();
    NoticeOverlay notice;
    frontend::FrameHooks hooks;
    hooks.playerPointer = !o.autoplay && o.input.empty();
    // hooks is captured by reference because the driver's answer rewrites playerPointer each
    // frame. player keeps the starting value, so a driver can take the pointer from the player but
    // cannot hand it over under autoplay or an input script.
    hooks.beforeFrame = [&game, &notice, &hooks, driver, player = hooks.playerPointer](double dt) {
        notice.tick(dt);
        game.beforeFrame(dt);
        if (!driver) return;
        if (driver->beforeFrame) driver->beforeFrame(dt);
        if (driver->drivesPointer) hooks.playerPointer = player && !driver->drivesPointer();
    };
    // Whichever condition holds first ends the run; options that were not given take no part.
    hooks.stop = [&] {
        return (o.exitOnScene && engine.sceneIndex() == *o.exitOnScene) || game.loopsDone() ||
               (o.seconds && engine.now() >= *o.seconds) || (driver && driver->stop && driver->stop());
    };
    hooks.overlays.push_back(&game.adOverlay());
    hooks.overlays.push_back(&notice);
    hooks.dropLinks = dropLinks;
    hooks.stats = stats;
    hooks.saveRecording = [&] { saveRecording(game, notice); };
    hooks.reloadScene = [&] { reloadScene(game, notice); };
    hooks.scenesAfter = scenesAfter;
    hooks.spriteSwaps = spriteSwaps;
    int code = 0;
    try {
        code = frontend::runWindow(engine, window, hooks);
    } catch (const engine::StrictStop&) {
        // desktop is a local, so the engine has to let go of it before the rethrow leaves play.
        engine.setPlatform(nullptr);
        game.finishOutputs();  // the trace and the recording up to the fault
        throw;
    }
    engine.setPlatform(nullptr);
    game.finishOutputs();
    return code;
}

}  // namespace

int runWindowed(Game& game, frontend::FrameStats* stats) { return play(game, stats, nullptr); }

int runWindowedBy(Game& game, const WindowDriver& driver) { return play(game, nullptr, &driver); }

}  // namespace app
