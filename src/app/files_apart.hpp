#pragma once
// A run's files kept apart: an output written over an input, or two outputs on one file, would
// destroy what the player asked to keep, so such a run is refused before anything is written.

#include "app/options.hpp"

namespace app {

// Throws std::invalid_argument with one line naming both options when two of the run's files
// (--input, --trace, --log, --record, each --dump and --screenshot) are one file. Standard output
// and devices such as /dev/null are not files one can lose.
void checkFilesApart(const Options& options);

}  // namespace app
