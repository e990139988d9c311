#pragma once
// Both targets play what they are given in a fresh headless game, in a scratch folder of this
// process, so that one input never sees what an earlier one left.

#include <filesystem>

#include "app/options.hpp"

namespace fuzz {

// A folder of this process's own, removed when the process ends.
const std::filesystem::path& scratchFolder();

// Runs a headless game with `options` (headless is set) until its --seconds pass. What the game
// throws is left to the caller.
void playHeadless(app::Options options);

}  // namespace fuzz
