#pragma once
// Where the game's art, sounds and scenes are. The binary carries no path of the machine it was
// built on: it looks beside itself, so an installed game, a moved one and the build tree all work.

#include <filesystem>
#include <string>

namespace app {

// The folder given with --content if there is one, else the first that holds content of:
//   <binaryFolder>/<the installed content, relative to the installed binary> (../share/tinkerlane)
//   <binaryFolder>/content  (in the build tree, a link to the source tree's content)
// Throws std::runtime_error with one line naming --content when none does.
std::string findContentFolder(const std::string& given, const std::filesystem::path& binaryFolder);

// The folder of the running binary; empty when the system does not tell.
std::filesystem::path binaryFolder();

}  // namespace app
