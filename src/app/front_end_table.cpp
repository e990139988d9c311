/*
 * Builds the table through which the rest of the program reaches the window and the pictures: two
 * function pointers, one to runWindowed and one to a factory that wraps frontend::Pictures as a
 * PictureTaker.
 */
#include "app/front_end.hpp"
#include "app/windowed.hpp"
#include "frontend/pictures.hpp"

namespace app {
namespace {

class SavedPictures : public PictureTaker {
public:
    SavedPictures(int width, int height, const std::string& contentFolder, frontend::Overlay& overlay)
        : pictures_(width, height, contentFolder) {
        pictures_.addOverlay(overlay);
    }
    void save(const engine::Engine& engine, const std::string& pngPath) override { pictures_.save(engine, pngPath); }

private:
    frontend::Pictures pictures_;
};

std::unique_ptr<PictureTaker> pictures(int width, int height, const std::string& contentFolder,
                                       frontend::Overlay& overlay) {
    return std::make_unique<SavedPictures>(width, height, contentFolder, overlay);
}

}  // namespace

const FrontEnd& frontEndTable() {
    // Static, because frontEnd() and the module's entry point hand out its address for later use.
    static const FrontEnd table{runWindowed, pictures};
    return table;
}

}  // namespace app
