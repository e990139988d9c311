#pragma once
// SDL events as the window's loop receives them, made by hand for tests.

#include <SDL.h>

namespace frontend_test {

inline SDL_Event windowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

}  // namespace frontend_test
