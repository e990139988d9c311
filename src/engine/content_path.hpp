#pragma once
// Art, sound and image paths are read below the content folder and must not leave it, neither
// by their spelling nor through a link.

#include <filesystem>
#include <string>

namespace engine {

// Neither absolute nor climbing out with "..".
inline bool insideContent(const std::string& path) {
    if (path.starts_with('/')) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// "leads to P, outside F" when `file` resolves, through every link, to a place outside `folder`;
// empty when it stays inside or cannot be resolved (its reader then says why). The folder may
// itself be a link (the build tree's content is one): what counts is the folder's own resolved place.
std::string leadsOutside(const std::string& folder, const std::string& file);

// Throws a SceneError naming `file` with leadsOutside's reason.
void checkResolvesInside(const std::string& folder, const std::string& file);

// The same check for the many files of one folder (the scene files, read at every load): the
// folder is resolved once, and a file straight inside it that is no link needs no resolving,
// where resolving a path reads every link along it.
class ResolvedFolder {
public:
    explicit ResolvedFolder(std::string folder);
    std::string leadsOutside(const std::string& file) const;  // as the function of that name says
    void checkResolvesInside(const std::string& file) const;

private:
    std::string folder_;
    std::filesystem::path place_;  // empty when the folder cannot be resolved
};

}  // namespace engine
