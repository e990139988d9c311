#pragma once
// Where the game's art, sounds and scenes are. The binary carries no path of the machine it was
// built on: it looks beside itself, so an installed game, a moved one and the build tree all work.

#include <array>
#include <filesystem>
#include <string>

namespace app {

// Where a binary in `binaryFolder` looks, in this order: the installed content, as far from the
// installed binary as share/tinkerlane is from bin/; then content beside it (in the build tree, a
// link to the source tree's content).
std::array<std::filesystem::path, 2> contentCandidates(const std::filesystem::path& binaryFolder);

// The folder given with --content if there is one, else the first candidate that holds content.
// Throws std::runtime_error with one line naming --content when there is none.
std::string findContentFolder(const std::string& given, const std::filesystem::path& binaryFolder);

// The folder of the running binary; empty when the system does not tell.
std::filesystem::path binaryFolder();

}  // namespace app
