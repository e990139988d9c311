#pragma once

namespace frontend {
class FrameStats;
}

namespace app {

class Game;

// Runs frames of fixed length with no window and no audio device. Exit codes: 0 when the run
// ends as asked, 3 when --exit-on-scene was not reached within --seconds. An output that cannot be
// written throws (std::runtime_error).
int runHeadless(Game& game, frontend::FrameStats* stats = nullptr);

}  // namespace app
