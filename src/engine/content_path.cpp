#include "engine/content_path.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/scene_error.hpp"

namespace engine {

void checkResolvesInside(const std::string& folder, const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path place = fs::weakly_canonical(folder, error);
    if (error) return;  // the folder cannot be read: the file's own reader says so
    const fs::path resolved = fs::weakly_canonical(file, error);
    if (error) return;
    const auto [inFolder, inFile] = std::mismatch(place.begin(), place.end(), resolved.begin(), resolved.end());
    if (inFolder != place.end()) throw SceneError(file, "", "leads to " + resolved.string() + ", outside " + folder);
}

}  // namespace engine
