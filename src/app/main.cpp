// tinkerlane: the game in a window, or headless for tests and tools (--help).

#include <exception>
#include <iostream>

#include "app/content_folder.hpp"
#include "app/front_end.hpp"
#include "app/game.hpp"
#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/strict.hpp"

// Runs the program and turns a failure into one line on stderr and an exit code. A strict stop has
// its own handler ahead of the general one, so that it ends with 4 and not 2.
int main(int argc, char** argv) {
    try {
        app::Options options = app::parseOptions(argc, argv);
        // Answered before the content folder is looked for, so help and version work without one.
        if (options.help || options.version) {
            std::cout << (options.help ? app::usage() : app::version() + "\n");
            return 0;
        }
        // This wins over --window too, whatever their order.
        options.headless = options.headless || !options.screenshots.empty();  // pictures need no window
        options.content = app::findContentFolder(options.content, app::binaryFolder());
        app::Game game(options);
        return options.headless ? app::runHeadless(game) : app::frontEnd().runWindowed(game);
    } catch (const engine::StrictStop& e) {
        std::cerr << "tinkerlane: strict: " << e.what() << '\n';
        return 4;
    } catch (const std::exception& e) {
        std::cerr << "tinkerlane: error: " << e.what() << '\n';
        return 2;
    }
}
