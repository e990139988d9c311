#pragma once
// Art, sound and image paths are read below the content folder and must not leave it.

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

}  // namespace engine
