#pragma once
// A bad scene file: one line naming the file, the JSON path and what is wrong.

#include <stdexcept>
#include <string>

namespace engine {

class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& path, const std::string& what)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + what) {}
};

}  // namespace engine
