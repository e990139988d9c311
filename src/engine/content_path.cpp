/*
 * Tells whether a file lies inside a folder by comparing their resolved paths. The free functions
 * resolve the folder at every call, while a ResolvedFolder keeps its place.
 */
#include "engine/content_path.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/scene_error.hpp"

namespace engine {

namespace fs = std::filesystem;

std::string leadsOutside(const std::string& folder, const std::string& file) {
    return ResolvedFolder(folder).leadsOutside(file);
}

void checkResolvesInside(const std::string& folder, const std::string& file) {
    ResolvedFolder(folder).checkResolvesInside(file);
}

ResolvedFolder::ResolvedFolder(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    place_ = fs::weakly_canonical(folder_, error);
    if (error) place_.clear();
}

std::string ResolvedFolder::leadsOutside(const std::string& file) const {
    if (place_.empty()) return "";  // the folder cannot be read: the file's own reader says so
    std::error_code error;
    const fs::path path(file);
    // "." and ".." also have the folder as their parent path, yet name the folder itself or the
    // one above, so they take the full check.
    const bool straightInside = path.parent_path() == folder_ && path.filename() != "." && path.filename() != "..";
    if (straightInside && fs::symlink_status(path, error).type() != fs::file_type::symlink && !error) return "";
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error) return "";
    // Compared part by part, not as text: with the folder at /a/content, the file /a/content2/x
    // differs at the second name and counts as outside.
    const auto [inFolder, inFile] = std::mismatch(place_.begin(), place_.end(), resolved.begin(), resolved.end());
    return inFolder == place_.end() ? "" : "leads to " + resolved.string() + ", outside " + folder_;
}

void ResolvedFolder::checkResolvesInside(const std::string& file) const {
    if (std::string why = leadsOutside(file); !why.empty()) throw SceneError(file, "", why);
}

}  // namespace engine
