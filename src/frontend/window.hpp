#pragma once
// Playing in a window: the game loop that feeds the engine real time in fixed steps, its pointer
// from mouse and touch, and draws and plays what it holds, until the player quits.
//
//   frontend::WindowOptions options;            // 1280x720, accelerated renderer, sound on
//   frontend::FrameHooks hooks;
//   hooks.overlays.push_back(&bannerOverlay);
//   return frontend::runWindow(engine, options, hooks);
//
// Keys: Escape (or a phone's back key) closes a full-screen ad as its own button would, and
// otherwise opens the pause card, whose Quit button quits; F11 or Alt+Enter toggles fullscreen,
// F1 the debug overlay, M mute, as the speaker button in the top-right corner does; F9 and F5 call
// the hooks of those names (saving a recording, reloading the scene). Closing the window, SIGINT
// and SIGTERM quit. While the window is minimised or without the focus, the app is in the
// background, or an overlay (an ad, the pause card) covers the game, no game time passes and the
// game's sound and music are paused; a window without the focus shows its picture dimmed under a
// pause symbol (PausedMark).

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "frontend/debug_overlay.hpp"
#include "frontend/frame_stats.hpp"
#include "frontend/overlay.hpp"
#include "frontend/scene_drawer.hpp"

namespace frontend {

struct WindowOptions {
    bool fullscreen = false;
    int width = 1280, height = 720;  // window points, fitted to the screen
    std::string renderer;            // "" picks by itself (renderer_choice.hpp), "accelerated" or "software"
    bool mute = false;
    bool verbose = false;       // says which renderer on stderr
    std::string contentFolder;  // holds art/ (with the icon), fonts/ and sounds/
};

struct FrameHooks {
    std::function<void(double realDt)> beforeFrame;  // every frame, paused or not
    std::function<bool()> stop;                      // true ends the run after this frame
    std::vector<Overlay*> overlays;                  // drawn in this order, the last one on top
    bool playerPointer = true;            // false: the hooks drive the game's pointer (autoplay); read every frame
    FrameStats* stats = nullptr;          // times every frame when set (--stats)
    DropLinkSource dropLinks;             // for the debug overlay, if the game has them
    std::function<void()> saveRecording;  // F9
    std::function<void()> reloadScene;    // F5
    // The scenes the current one can load, whose art is made in its spare time; the next by
    // build index when unset.
    std::function<std::span<const int>(int scene)> scenesAfter;
    // The scene's sprites that its steps swap to other art, made likewise; none when unset.
    std::function<std::span<const SpriteSwaps>(int scene)> spriteSwaps;
};

// Runs until quit; returns the exit code (0 on a normal quit, 1 when the window or renderer
// cannot be had, 2 for an unknown renderer name or no display to show the window on).
// Exceptions from the engine pass through.
int runWindow(engine::Engine& engine, const WindowOptions& options, const FrameHooks& hooks);

}  // namespace frontend
