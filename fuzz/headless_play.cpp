/*
 * Gives the fuzz targets one scratch folder per process and a way to run a headless game.
 * playHeadless clears the colour flags held by the GameManager singleton before it builds the
 * game, so the game starts without them.
 */
#include "headless_play.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/game.hpp"
#include "app/headless.hpp"
#include "flow/game_manager.hpp"

namespace fuzz {
namespace {

class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tl-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would remove the folder while the original still used it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
    static const Scratch scratch;
    return scratch.path();
}

void playHeadless(app::Options options) {
    // The colour picked in the paint shop lives as long as the process: an input starts without one.
    flow::GameManager& colours = flow::GameManager::Instance();
    colours.red = colours.yellow = colours.purple = colours.black = colours.blue = colours.pink = false;
    options.headless = true;
    if (options.content.empty()) options.content = TL_CONTENT_DIR;
    app::Game game(options);
    app::runHeadless(game);
}

}  // namespace fuzz
