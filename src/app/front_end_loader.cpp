// The game binary opens the front-end module beside itself, or where it is installed
// (lib/tinkerlane beside bin/), on the first run that needs a window or a picture.

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/front_end.hpp"

namespace app {
namespace {

constexpr const char* kModule = "tinkerlane-frontend.so";

std::filesystem::path modulePath() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kModule;
    const std::filesystem::path beside = binary.parent_path() / kModule;
    const std::filesystem::path installed = binary.parent_path().parent_path() / "lib" / "tinkerlane" / kModule;
    return std::filesystem::exists(beside, error) || !std::filesystem::exists(installed, error) ? beside : installed;
}

const FrontEnd& load() {
    const std::filesystem::path path = modulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!module) throw std::runtime_error(std::string("cannot load the window and picture support: ") + dlerror());
    using Entry = const FrontEnd* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, "tinkerlane_front_end"));
    if (!entry) throw std::runtime_error(path.string() + ": not the game's front end");
    return *entry();
}

}  // namespace

const FrontEnd& frontEnd() {
    static const FrontEnd& loaded = load();
    return loaded;
}

}  // namespace app
