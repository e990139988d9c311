/*
 * Writes the fuzzer's bytes to one fixed file, plays them as an input timeline in a scene chosen
 * by their hash, and turns a runtime_error into a refused outcome carrying its message. Other
 * exceptions pass through to the caller.
 */
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "engine/scene_file.hpp"
#include "headless_play.hpp"
#include "targets.hpp"

namespace fuzz {
namespace {

constexpr double kPlaySeconds = 4;

// The same bytes always start in the same scene, and small changes spread over all of them.
int pickScene(std::string_view bytes) {
    static const std::size_t scenes = engine::loadSceneTable(std::string(TL_CONTENT_DIR) + "/scenes").size();
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    // Without the cast, a negative char would sign-extend and flip the hash's upper bits too.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<int>(hash % scenes);
}

}  // namespace

std::string inputTimelinePath() { return (scratchFolder() / "input.json").string(); }

Outcome inputTimeline(std::string_view bytes) {
    const std::string path = inputTimelinePath();
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the game starts.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    app::Options options;
    options.input = path;
    options.scene = pickScene(bytes);
    options.seconds = kPlaySeconds;
    try {
        playHeadless(options);
    } catch (const std::runtime_error& e) {
        return {false, e.what()};
    }
    return {true, {}};
}

}  // namespace fuzz
