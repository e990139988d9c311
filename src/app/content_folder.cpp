#include "app/content_folder.hpp"

#include <stdexcept>
#include <system_error>

#include <SDL.h>

namespace app {
namespace {

// Every content folder has the sprite collections; the game reads them first.
bool holdsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "art" / "collections.json", error);
}

}  // namespace

std::string findContentFolder(const std::string& given, const std::filesystem::path& binaryFolder) {
    if (!given.empty()) {
        if (!holdsContent(given))
            throw std::runtime_error("--content: '" + given + "' holds no game content (no art/collections.json)");
        return given;
    }
    const std::filesystem::path candidates[] = {binaryFolder / TL_INSTALLED_CONTENT, binaryFolder / "content"};
    if (!binaryFolder.empty())
        for (const auto& folder : candidates)
            if (holdsContent(folder)) return folder.lexically_normal().string();
    throw std::runtime_error("no game content in " + candidates[0].lexically_normal().string() + " or " +
                             candidates[1].lexically_normal().string() + ": name its folder with --content DIR");
}

std::filesystem::path binaryFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace app
