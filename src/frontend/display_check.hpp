#pragma once
// Whether a window can be seen at all. With no display SDL falls back to its offscreen driver
// and the game would play to nobody; the player is told instead.

#include <optional>
#include <string>

namespace frontend {

// After SDL's video started: why its driver shows nothing, unless that driver was asked for.
std::optional<std::string> invisibleDriver();

// The one line for it or for host::missingDisplay(), which points to --headless.
std::string noDisplayLine(const std::string& why);

}  // namespace frontend
