#include "app/windowed.hpp"

#include "app/drop_links.hpp"
#include "app/game.hpp"
#include "frontend/sdl_platform.hpp"
#include "frontend/window.hpp"

namespace app {

int runWindowed(Game& game) {
    const Options& o = game.options();
    frontend::SdlPlatform platform;
    engine::Engine& engine = game.engine();
    engine.setPlatform(&platform);
    frontend::WindowOptions window;
    window.fullscreen = o.fullscreen;
    window.width = o.width;
    window.height = o.height;
    window.renderer = o.renderer;
    window.mute = o.mute;
    window.contentFolder = game.contentFolder();
    frontend::FrameHooks hooks;
    hooks.beforeFrame = [&game](double dt) { game.beforeFrame(dt); };
    hooks.stop = [&] {
        return (o.exitOnScene && engine.sceneIndex() == *o.exitOnScene) || (o.seconds && engine.now() >= *o.seconds);
    };
    hooks.overlays.push_back(&game.adOverlay());
    hooks.playerPointer = !o.autoplay && o.input.empty();
    hooks.dropLinks = dropLinks;
    const int code = frontend::runWindow(engine, window, hooks);
    engine.setPlatform(nullptr);
    game.finishOutputs();
    return code;
}

}  // namespace app
