#include "frontend/sdl_platform.hpp"

#include <SDL.h>

namespace frontend {

// SDL starts xdg-open detached and never reports whether it worked.
void SdlPlatform::openUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

void SdlPlatform::showCursor() { SDL_ShowCursor(SDL_ENABLE); }

}  // namespace frontend
