#include "frontend/game_clock.hpp"

#include <algorithm>

#include <SDL.h>

namespace frontend {

int FixedStep::advance(double realDt, bool paused) {
    if (paused) {
        owed_ = 0;  // a pause must not be made up for on return
        resuming_ = true;
        return 0;
    }
    if (resuming_) {
        // This frame's real time began while still paused (a paused window idles between frames).
        resuming_ = false;
        return 0;
    }
    owed_ = std::min(owed_ + std::max(realDt, 0.0), kMaxCatchUp * kStep);
    // A little slack so that a frame of exactly one step is not lost to rounding.
    const int steps = static_cast<int>((owed_ + 1e-9) / kStep);
    owed_ = std::max(owed_ - steps * kStep, 0.0);
    return steps;
}

void Lifecycle::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused_ = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        default:
            break;
    }
}

}  // namespace frontend
