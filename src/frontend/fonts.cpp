#include "frontend/fonts.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <SDL_ttf.h>

#include "engine/content_path.hpp"

namespace frontend {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr int kTrialPixelSize = 24;

const char* fileName(FontFace face) { return face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

// Why files[at] is not read where it is: a link that leads out of the place its folder belongs to
// (the content, for the content's fonts/), unless into a later folder of the list, as a packaged
// game's fonts may lead to the system's copy.
std::string leadsAway(const std::vector<std::string>& files, std::size_t at) {
    namespace fs = std::filesystem;
    const std::string& file = files[at];
    std::string why = engine::leadsOutside(fs::path(file).parent_path().parent_path().string(), file);
    for (std::size_t later = at + 1; !why.empty() && later < files.size(); ++later)
        if (engine::leadsOutside(fs::path(files[later]).parent_path().string(), file).empty()) why.clear();
    return why;
}

// Why files[at] cannot set text, or empty when it can. A file that opens may still be broken
// further in, so a line is set with it too.
std::string unusable(const std::vector<std::string>& files, std::size_t at) {
    const std::string& file = files[at];
    if (std::string why = leadsAway(files, at); !why.empty()) return why;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return "is missing";
    TTF_Font* font = TTF_OpenFont(file.c_str(), kTrialPixelSize);
    if (!font) return std::string("cannot be read (") + TTF_GetError() + ")";
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Tinker Lane", SDL_Color{255, 255, 255, 255});
    std::string why = line ? "" : std::string("sets no text (") + TTF_GetError() + ")";
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    return why;
}

}  // namespace

Fonts::Fonts(const std::vector<std::string>& folders) : started_(TTF_Init() == 0) {
    if (!started_)
        std::cerr << "tinkerlane: warning: the font library cannot start (" << TTF_GetError()
                  << "); text is drawn as boxes\n";
    for (FontFace which : {FontFace::Regular, FontFace::Bold}) {
        Face& face = faces_[static_cast<int>(which)];
        for (const std::string& folder : folders) face.files.push_back(folder + "/" + fileName(which));
        if (!started_) {
            face.inUse = face.files.size();
        } else if (const std::string why = unusable(face.files, 0); !why.empty()) {
            fallBack(face, why);
        }
    }
}

Fonts::~Fonts() {
    // Fonts have to be closed while the library still runs, so this comes before TTF_Quit. They
    // belong to this class, and callers of get() must not close them.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

// The file in use has failed: the next usable one takes over, and the failed one is reported once.
void Fonts::fallBack(Face& face, const std::string& why) {
    const std::string failed = face.files[face.inUse];
    do ++face.inUse;
    while (face.inUse < face.files.size() && !unusable(face.files, face.inUse).empty());
    if (!warned_.insert(failed).second) return;
    std::cerr << "tinkerlane: warning: font file " << failed << ' ' << why << "; text is drawn "
              << (face.inUse < face.files.size() ? "with " + face.files[face.inUse] : std::string("as boxes")) << '\n';
}

TTF_Font* Fonts::get(FontFace which, int pixelSize) {
    // Clamped before the key is made, so that sizes 600 and 512 share one font, and 0 opens as 1.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::pair key{which, pixelSize};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    Face& face = faces_[static_cast<int>(which)];
    // Each failed round moves inUse forward, so the loop ends. Sizes opened earlier from another
    // file stay in use.
    while (face.inUse < face.files.size()) {
        if (TTF_Font* font = TTF_OpenFont(face.files[face.inUse].c_str(), pixelSize)) {
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
            open_[key] = font;
            return font;
        }
        fallBack(face, "cannot be opened at " + std::to_string(pixelSize) + " px (" + TTF_GetError() + ")");
    }
    return nullptr;
}

}  // namespace frontend
