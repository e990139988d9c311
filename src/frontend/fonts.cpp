#include "frontend/fonts.hpp"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

namespace frontend {
namespace {

constexpr int kMaxPixelSize = 512;

FontMissing missing(const std::string& path, const std::string& why) {
    return FontMissing("font " + path + " " + why + " (it comes with the Debian package " + kFontPackage +
                       ": apt-get install " + kFontPackage + ")");
}

}  // namespace

const char* fontPath(FontFace face) {
    return face == FontFace::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Fonts::Fonts() {
    for (FontFace face : {FontFace::Regular, FontFace::Bold})
        if (!std::filesystem::exists(fontPath(face))) throw missing(fontPath(face), "is missing");
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::get(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::pair key{face, pixelSize};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath(face), pixelSize);
    if (!font) throw missing(fontPath(face), std::string("cannot be opened: ") + TTF_GetError());
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    open_[key] = font;
    return font;
}

}  // namespace frontend
