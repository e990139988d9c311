// tinkerlane: the game in a window, or headless for tests and tools (--help).

#include <exception>
#include <iostream>

#include "app/front_end.hpp"
#include "app/game.hpp"
#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/strict.hpp"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << app::usage();
            return 0;
        }
    try {
        app::Options options = app::parseOptions(argc, argv);
        options.headless = options.headless || !options.screenshots.empty();  // pictures need no window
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
