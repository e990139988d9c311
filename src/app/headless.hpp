#pragma once

namespace app {

class Game;

// Runs frames of fixed length with no window and no audio device. Exit codes: 0 when the run
// ends as asked, 3 when --exit-on-scene or --loops was not reached within --seconds (or the
// recording being replayed). An output that cannot be written throws (std::runtime_error); a
// strict run's fault throws engine::StrictStop once the outputs are written.
int runHeadless(Game& game);

}  // namespace app
