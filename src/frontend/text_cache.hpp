#pragma once
// Rendered lines of text as white textures (tinted when drawn), kept while they are in use. With no
// font for a face, text comes out as a placeholder box of about its size.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontend/fonts.hpp"
#include "frontend/view_order.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for empty text
    int width = 0, height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrapWidth` in pixels breaks long text into centred lines; 0 keeps one line.
    // Found by a view of the text, so a steady frame draws its texts without allocating.
    TextTexture get(std::string_view text, FontFace face, int pixelSize, int wrapWidth = 0);
    // Pixel size of the text as get() would render it, without rendering.
    std::pair<int, int> measure(const std::string& text, FontFace face, int pixelSize);
    // Texts set so far.
    long long renders() const { return renders_; }

private:
    using Key = std::tuple<std::string, FontFace, int, int>;
    using Lookup = std::tuple<std::string_view, FontFace, int, int>;  // no copy of the text to look up
    void clear();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<Key, TextTexture, ViewOrder<Lookup>> textures_;
    long long renders_ = 0;
};

}  // namespace frontend
