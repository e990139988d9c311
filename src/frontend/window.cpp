#include "frontend/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "frontend/audio.hpp"
#include "frontend/frame_painter.hpp"
#include "frontend/game_clock.hpp"
#include "frontend/input.hpp"
#include "frontend/debug_overlay.hpp"
#include "frontend/display_check.hpp"
#include "frontend/host.hpp"
#include "frontend/pause_card.hpp"
#include "frontend/paused_mark.hpp"
#include "frontend/raster_memory.hpp"
#include "frontend/sdl_allocations.hpp"
#include "frontend/speaker_button.hpp"
#include "frontend/window_icon.hpp"
#include "frontend/window_size.hpp"
#include "frontend/window_renderer.hpp"

namespace frontend {
namespace {

constexpr double kMaxFrameSeconds = 0.25;
constexpr double kFrameBudget = 1.0 / 60;
constexpr int kFramedWithin = 60;  // frames: how long a desktop may take to report the window's frame
// With 4 ms or less to spare no art is begun. As prepareAhead is given half of what is left, its
// share is above 2 ms whenever it runs.
constexpr double kLeastAheadSeconds = 0.004;
constexpr const char* kDesktopId = "com.brindlewick.tinkerlane";

// Holds SDL's video, event and timer subsystems for a scope and gives them back only if they
// started. It must be declared before the window and renderer, so that it is destroyed after them.
struct VideoSubsystem {
    bool up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    ~VideoSubsystem() {
        if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
};

WindowGeometry measure(SDL_Window* window, SDL_Renderer* renderer, float aspect) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return {{static_cast<float>(ww), static_cast<float>(wh)},
            {static_cast<float>(pw), static_cast<float>(ph)},
            letterbox(pw, ph, aspect)};
}

// The usable bounds leave out the desktop's panels but not the window's own frame, which the
// desktop reports only once it has framed the window, some frames in. Until then (a second at
// most) each frame looks; a window too large with its frame is then fitted again, title bar on screen.
class FrameFit {
public:
    FrameFit(WindowSize size, const SDL_Rect& usable, bool fullscreen)
        : size_(size), usable_{usable.x, usable.y, usable.w, usable.h}, framesLeft_(fullscreen ? 0 : kFramedWithin) {}

    void check(SDL_Window* window) {
        if (framesLeft_ <= 0) return;
        --framesLeft_;
        Borders frame;
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
            framesLeft_ = 0;
            return;
        }
        if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return;  // not framed yet
        framesLeft_ = 0;
        const auto place = placeWithFrame(size_, usable_, frame);
        if (!place) return;
        SDL_SetWindowSize(window, place->size.w, place->size.h);
        SDL_SetWindowPosition(window, place->x, place->y);
        const WindowSize least = minimumSize(place->size);
        SDL_SetWindowMinimumSize(window, least.w, least.h);
    }

private:
    WindowSize size_;
    ScreenRect usable_;
    int framesLeft_;
};

// Everything the loop works with, built once the window and renderer exist.
struct Session {
    engine::Engine& engine;
    const FrameHooks& hooks;
    SDL_Window* window;
    SDL_Renderer* renderer;
    FrameFit frameFit;
    FramePainter painter;
    Audio audio;
    DebugOverlay debugOverlay;
    SpeakerButton speaker;
    PauseCard pauseCard;
    PausedMark pausedMark;
    std::vector<Overlay*> overlays;  // the app's, the speaker, the pause card, the paused mark on top
    Lifecycle lifecycle;
    FixedStep clock;
    PointerInput input;
    PointerRouter pointer;
    WindowGeometry geometry;
    bool running = true;
    bool shown = false;  // a frame has been presented
    // Storage behind the span that scenesAfter returns, which is why it is a member and not a
    // local.
    int nextScene = 0;

    Session(engine::Engine& e, const FrameHooks& h, SDL_Window* w, SDL_Renderer* r, const WindowOptions& options,
            FrameFit fit)
        : engine(e),
          hooks(h),
          window(w),
          renderer(r),
          frameFit(fit),
          painter(r, options.contentFolder),
          audio(options.contentFolder + "/sounds", options.mute),
          debugOverlay(r, painter.text()),
          speaker(audio),
          overlays(h.overlays) {
        overlays.push_back(&speaker);
        overlays.push_back(&pauseCard);
        overlays.push_back(&pausedMark);
        debugOverlay.setDropLinks(h.dropLinks);
        painter.art().setDeferMissing(true);  // made in the spare time of frames, by prepareAhead
    }

    engine::Vec2 viewport() const { return {static_cast<float>(geometry.view.w), static_cast<float>(geometry.view.h)}; }

    // Asks the window for its state and keeps none of its own, so a change made by the desktop
    // cannot put the toggle out of step.
    void toggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // The back key: the topmost overlay that takes it (an open pause card, a full-screen ad),
    // else the pause card opens.
    void back() {
        // Walks from the last overlay, drawn on top, to the first; the pause card was added last,
        // so it is asked first.
        for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
            if ((*it)->back()) return;
        pauseCard.open();
    }

    void handle(const SDL_Event& event) {
        lifecycle.handle(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer.letGo();
        if (event.type == SDL_QUIT) {
            running = false;
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    back();
                    break;
                case SDLK_F11:
                    toggleFullscreen();
                    break;
                case SDLK_RETURN:
                    if (event.key.keysym.mod & KMOD_ALT) toggleFullscreen();
                    break;
                case SDLK_F1:
                    debugOverlay.toggle();
                    break;
                case SDLK_m:
                    audio.toggleMute();
                    break;
                case SDLK_F9:
                    if (hooks.saveRecording) hooks.saveRecording();
                    break;
                case SDLK_F5:
                    if (hooks.reloadScene) hooks.reloadScene();
                    break;
                default:
                    break;
            }
        } else if (auto p = input.read(event, geometry)) {
            pointer.handle(*p, overlays, viewport());
        }
    }

    void mark(FramePhase phase) {
        if (hooks.stats) hooks.stats->mark(phase);
    }

    void frame(double realDt) {
        if (hooks.beforeFrame) hooks.beforeFrame(realDt);
        pauseCard.advance(realDt);
        const bool covered =
            std::any_of(overlays.begin(), overlays.end(), [](const Overlay* o) { return o->coversGame(); });
        geometry = measure(window, renderer, engine.camera().aspect);
        const bool upright = host::uprightWindowWaits() && geometry.points.y >= geometry.points.x;
        const bool paused = lifecycle.paused() || covered || upright;
        audio.setPaused(paused);
        pausedMark.show(lifecycle.paused() && !pauseCard.isOpen());  // the open card says so itself

        engine.setViewport(viewport());
        for (int steps = clock.advance(realDt, paused); steps > 0; --steps) {
            if (hooks.playerPointer) engine.setPointer(pointer.position(), pointer.down());
            engine.step(FixedStep::kStep);
            pointer.stepped();
        }
        if (hooks.playerPointer) engine.setPointer(pointer.position(), pointer.down());
        audio.sync(engine);
        mark(FramePhase::Update);

        const bool shows = !lifecycle.away();
        if (shows) {
            const ViewRect view = painter.paint(engine, static_cast<int>(geometry.pixels.x),
                                                static_cast<int>(geometry.pixels.y), overlays);
            debugOverlay.draw(engine, {static_cast<float>(view.w), static_cast<float>(view.h)});
            mark(FramePhase::Paint);
            SDL_RenderPresent(renderer);
            mark(FramePhase::Present);
            if (!shown) host::firstFrameShown();
            shown = true;
            debugOverlay.framePresented(realDt);
        }
        if (hooks.stats) {
            // A paused window keeps to a few frames a second on purpose; a hidden one shows none.
            if (shows && !lifecycle.paused())
                hooks.stats->endFrame(engine.now(), engine.sceneIndex());
            else
                hooks.stats->leaveOut();
        }
        if (pauseCard.quitChosen() || (hooks.stop && hooks.stop())) running = false;
    }

    // Without a hook, the next build index alone: of 5 scenes, scene 3 gives {4}, while scene 4
    // gives an empty span, as 5 is out of range. That span is good until the next call overwrites
    // nextScene.
    std::span<const int> scenesAfter() {
        if (hooks.scenesAfter) return hooks.scenesAfter(engine.sceneIndex());
        nextScene = engine.sceneIndex() + 1;
        return {&nextScene, nextScene < engine.sceneCount() ? 1u : 0u};
    }

    std::span<const SpriteSwaps> spriteSwaps() const {
        return hooks.spriteSwaps ? hooks.spriteSwaps(engine.sceneIndex()) : std::span<const SpriteSwaps>{};
    }

    void run() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        geometry = measure(window, renderer, engine.camera().aspect);
        while (running) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            mark(FramePhase::Events);
            if (!running) break;
            frameFit.check(window);
            const Uint64 now = SDL_GetPerformanceCounter();
            const double realDt = std::min(static_cast<double>(now - last) / frequency, kMaxFrameSeconds);
            last = now;
            frame(realDt);
            if (!running) break;  // no art for a scene that will not come
            // Without vsync (software renderer, or minimised) keep to about 60 frames a second
            // (a browser keeps to its own animation frames);
            // a paused window's picture stands still, and ten a second will do. Half of what is
            // left of a frame goes to art wanted soon (FramePainter::prepareAhead).
            const double budget = lifecycle.paused() ? 0.1 : kFrameBudget;
            const double left = budget - static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (!lifecycle.away() && left > kLeastAheadSeconds)
                painter.prepareAhead(engine, left / 2, scenesAfter(), spriteSwaps(), overlays);
            mark(FramePhase::Ahead);
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            host::waitForNextFrame(budget - spent);
            mark(FramePhase::Wait);
            if (hooks.stats && lifecycle.paused()) hooks.stats->leaveOut();
        }
    }
};

}  // namespace

int runWindow(engine::Engine& engine, const WindowOptions& options, const FrameHooks& hooks) {
    if (!options.renderer.empty() && options.renderer != "accelerated" && options.renderer != "software") {
        std::cerr << "tinkerlane: error: unknown renderer '" << options.renderer << "' (accelerated or software)\n";
        return 2;
    }
    // Touch and mouse each feed the pointer themselves; SDL's copies of one as the other would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tinker Lane");
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);  // Wayland matches the window to its desktop entry by this

    if (auto why = host::missingDisplay()) {
        std::cerr << "tinkerlane: error: " << noDisplayLine(*why) << '\n';
        return 2;
    }
    if (hooks.stats) {
        countSdlAllocations();
        hooks.stats->setSdlCounter(sdlAllocations);
    }
    returnRastersToTheSystem();
    VideoSubsystem video;
    if (!video.up) {
        std::cerr << "tinkerlane: error: no video (" << SDL_GetError() << ")\n";
        return 1;
    }
    if (auto why = invisibleDriver()) {
        std::cerr << "tinkerlane: error: " << noDisplayLine(*why) << '\n';
        return 2;
    }
    const WindowSize asked{std::max(options.width, 1), std::max(options.height, 1)};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const WindowSize size = fitToScreen(asked, {usable.w, usable.h});
    std::optional<WindowRenderer> display = openWindowRenderer(options.renderer, options.fullscreen, size.w, size.h);
    if (!display) return 1;
    if (options.verbose)
        std::cerr << "tinkerlane: renderer: " << display->choice.label << " (" << display->choice.reason << ")\n";
    // Only now: the renderer may have made the window anew, without what was set on it before.
    const WindowSize least = minimumSize(size);
    SDL_SetWindowMinimumSize(display->window.get(), least.w, least.h);
    if (hooks.stats) hooks.stats->setSetting("window, " + display->choice.label);
    Session session(engine, hooks, display->window.get(), display->renderer.get(), options,
                    FrameFit(size, usable, options.fullscreen));
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(display->renderer.get(), &outputW, &outputH);
    session.painter.prepareFirst(engine, outputW, outputH);  // drawn meanwhile, while the icon is made
    setWindowIcon(display->window.get(), options.contentFolder);
    session.debugOverlay.setRenderer(display->choice.label);
    if (hooks.stats)
        hooks.stats->setRasterCounter(
            [&art = session.painter.art()] { return static_cast<std::uint64_t>(art.rasterisations()); });
    session.run();
    return 0;
}

}  // namespace frontend
