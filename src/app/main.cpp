// tinkerlane: the game in a window, or headless for tests and tools (--help).

#include <exception>
#include <iostream>
#include <optional>

#include "app/content_folder.hpp"
#include "app/counting_malloc.hpp"
#include "app/counting_new.hpp"
#include "app/front_end.hpp"
#include "app/game.hpp"
#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/strict.hpp"
#include "frontend/frame_stats.hpp"

// Takes one process from the command line to its exit status. The options choose between the
// headless runner and the window, and both get the same Game and, under --stats, the same
// FrameStats. The statistics are printed once the run has returned, so a run that throws prints
// none. Exceptions end here as a message on stderr: a strict stop gives 4, any other
// std::exception gives 2.
int main(int argc, char** argv) {
    // Read before the options are parsed, so that the statistics count from the start of main.
    const auto started = frontend::FrameStats::Clock::now();
    try {
        app::Options options = app::parseOptions(argc, argv);
        if (options.help || options.version) {
            std::cout << (options.help ? app::usage() : app::version() + "\n");
            return 0;
        }
        options.headless = options.headless || !options.screenshots.empty();  // pictures need no window
        options.content = app::findContentFolder(options.content, app::binaryFolder());
        std::optional<frontend::FrameStats> stats;
        if (options.stats) {
            stats.emplace(started);
            stats->setNewCounter(app::newAllocations);
            if (app::mallocCounted()) stats->setMallocCounter(app::mallocCalls);
        }
        app::Game game(options);
        frontend::FrameStats* s = stats ? &*stats : nullptr;
        const int code = options.headless ? app::runHeadless(game, s) : app::frontEnd().runWindowed(game, s);
        if (stats) std::cout << stats->report();
        return code;
    } catch (const engine::StrictStop& e) {
        std::cerr << "tinkerlane: strict: " << e.what() << '\n';
        return 4;
    } catch (const std::exception& e) {
        std::cerr << "tinkerlane: error: " << e.what() << '\n';
        return 2;
    }
}
