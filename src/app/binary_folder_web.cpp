#include <array>

#include <emscripten.h>

#include "app/content_folder.hpp"

namespace app {
namespace {

// In a browser the game's files are preloaded at the root of its own file system; under node,
// whose file system is the machine's, they are beside the script.
// JavaScript, which the C++ formatter would break:
// clang-format off
EM_JS(int, scriptFolder, (char* out, int size), {
    const folder = typeof __dirname === "string" ? __dirname : "/";
    stringToUTF8(folder, out, size);
    return lengthBytesUTF8(folder);
});
// clang-format on

}  // namespace

std::filesystem::path binaryFolder() {
    std::array<char, 4096> folder{};
    const int length = scriptFolder(folder.data(), static_cast<int>(folder.size()));
    return length < static_cast<int>(folder.size()) ? std::filesystem::path(folder.data()) : std::filesystem::path();
}

}  // namespace app
