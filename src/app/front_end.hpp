#pragma once
// What only a window or a picture needs: SDL with its codecs and librsvg, over a hundred shared
// libraries that take most of a headless start to load. The game binary leaves them out and
// opens the front-end module on the first use of frontEnd(); tests link the table directly.

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace frontend {
class FrameStats;
class Overlay;
}  // namespace frontend

namespace app {

class Game;

// Headless pictures of the current frame, drawn with the overlay over them.
class PictureTaker {
public:
    virtual ~PictureTaker() = default;
    // Throws std::runtime_error when the file cannot be written.
    virtual void save(const engine::Engine& engine, const std::string& pngPath) = 0;
};

struct FrontEnd {
    int (*runWindowed)(Game& game, frontend::FrameStats* stats);  // see windowed.hpp
    // Pictures of `width` x `height` pixels of the art under `contentFolder`; throws on failure.
    std::unique_ptr<PictureTaker> (*pictures)(int width, int height, const std::string& contentFolder,
                                              frontend::Overlay& overlay);
};

// The front end, loaded once; throws std::runtime_error naming the module when it cannot be.
const FrontEnd& frontEnd();

// The table itself, in the module and in the test builds.
const FrontEnd& frontEndTable();

}  // namespace app
