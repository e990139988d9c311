/*
 * Looks a text up by content, face, size and wrap width, and on a miss renders it to a surface,
 * uploads that as a texture and stores it. The cache owns the textures and destroys them all
 * together, when full or at its end.
 */
#include "frontend/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontend/text_placeholder.hpp"

namespace frontend {
namespace {

constexpr std::size_t kMaxEntries = 512;  // then start afresh

}  // namespace

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

TextTexture TextCache::get(std::string_view text, FontFace face, int pixelSize, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return {};
    if (auto it = textures_.find(Lookup{text, face, pixelSize, wrapWidth}); it != textures_.end()) return it->second;
    // Textures handed out earlier die here, so a caller draws its result before asking for another
    // text.
    if (textures_.size() >= kMaxEntries) clear();
    ++renders_;

    TTF_Font* font = fonts_.get(face, pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    const std::string line(text);  // the font wants it ended by a nul
    SDL_Surface* surface =
        !font           ? placeholderText(text, pixelSize, wrapWidth)
        : wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), white, static_cast<Uint32>(wrapWidth))
                        : TTF_RenderUTF8_Blended(font, line.c_str(), white);
    // Nothing is stored on this path, so the next request tries again.
    if (!surface) return {};
    TextTexture result{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (result.texture) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    }
    textures_.emplace(Key{line, face, pixelSize, wrapWidth}, result);
    return result;
}

std::pair<int, int> TextCache::measure(const std::string& text, FontFace face, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return {0, 0};
    TTF_Font* font = fonts_.get(face, pixelSize);
    // Wrap width 0 measures a single line, as get() does by default, and the placeholder's formula
    // keeps both in agreement without a font.
    if (!font) return placeholderTextSize(text, pixelSize, 0);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {w, h};
}

}  // namespace frontend
