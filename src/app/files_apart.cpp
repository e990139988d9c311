#include "app/files_apart.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

struct NamedFile {
    std::string option, path;
};

// Devices and standard output take any number of writers without loss.
bool canBeLost(const std::string& path) {
    if (path == kStandardOutput) return false;
    std::error_code error;
    const auto status = fs::status(path, error);
    return !fs::exists(status) || fs::is_regular_file(status);
}

// Through links, "..", and hard links; a file that does not exist yet is its resolved folder and name.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    const fs::path resolvedA = fs::weakly_canonical(fs::absolute(a, error), error);
    const fs::path resolvedB = fs::weakly_canonical(fs::absolute(b, error), error);
    return !error && resolvedA == resolvedB;
}

}  // namespace

void checkFilesApart(const Options& options) {
    std::vector<NamedFile> files;
    auto add = [&](const char* option, const std::string& path) {
        if (!path.empty() && canBeLost(path)) files.push_back({option, path});
    };
    add("--input", options.input);  // first, so that a line names the input before the output
    add("--trace", options.trace);
    add("--log", options.log);
    add("--record", options.record);
    for (const TimedFile& dump : options.dumps) add("--dump", dump.path);
    for (const TimedFile& shot : options.screenshots) add("--screenshot", shot.path);
    for (std::size_t later = 1; later < files.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            if (sameFile(files[earlier].path, files[later].path))
                throw std::invalid_argument(files[later].option + " " + files[later].path + ": the same file as " +
                                            files[earlier].option + " " + files[earlier].path);
}

}  // namespace app
