/*
 * Settles which folder the game reads its content from, with art/collections.json as the mark of
 * one. A given folder is final: if it fails the check, an error is thrown and the candidates
 * beside the binary are not tried.
 */
#include "app/content_folder.hpp"

#include <stdexcept>
#include <system_error>

namespace app {
namespace {

// Every content folder has the sprite collections; the game reads them first.
bool holdsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "art" / "collections.json", error);
}

}  // namespace

std::array<std::filesystem::path, 2> contentCandidates(const std::filesystem::path& binaryFolder) {
    return {(binaryFolder / TL_INSTALLED_CONTENT).lexically_normal(), (binaryFolder / "content").lexically_normal()};
}

std::string findContentFolder(const std::string& given, const std::filesystem::path& binaryFolder) {
    if (!given.empty()) {
        // Asked only for its error: holdsContent() drops the error code, so a folder closed to
        // this user would otherwise be reported as holding no content.
        std::error_code error;
        (void)std::filesystem::status(std::filesystem::path(given) / "art" / "collections.json", error);
        if (error == std::errc::permission_denied)
            throw std::runtime_error("--content: '" + given + "': " + error.message());
        if (!holdsContent(given))
            throw std::runtime_error("--content: '" + given + "' holds no game content (no art/collections.json)");
        return given;
    }
    // With an empty folder, the plain "content" candidate would be looked up in the working
    // directory.
    if (binaryFolder.empty())
        throw std::runtime_error("the folder of the binary is unknown: name the content folder with --content DIR");
    const auto candidates = contentCandidates(binaryFolder);
    for (const auto& folder : candidates)
        if (holdsContent(folder)) return folder.string();
    throw std::runtime_error("no game content in " + candidates[0].string() + " or " + candidates[1].string() +
                             ": name its folder with --content DIR");
}

}  // namespace app
