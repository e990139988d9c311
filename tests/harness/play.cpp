/*
 * Measures the process, and follows a game by comparing its scene index before and after each
 * frame.
 */
#include "play.hpp"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/engine.hpp"

namespace harness {

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    // Both figures are in pages and the second is the resident one: 3000 pages of 4096 bytes are
    // 12,288,000 bytes.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool playToTheEnd(testsupport::HeadlessGame& run, const std::function<void()>& beforeFrame,
                  const std::function<void()>& onLoad) {
    engine::Engine& engine = run.engine();
    const int last = engine.sceneCount() - 1;
    const double until = engine.now() + kLongestPlaythrough;
    while (engine.now() < until) {
        const int before = engine.sceneIndex();
        if (beforeFrame) beforeFrame();
        run.frame();
        if (engine.sceneIndex() == before) continue;
        // Called before the end is checked, so the load that ends a playthrough is seen as well.
        if (onLoad) onLoad();
        if (before == last) return true;
    }
    return false;
}

std::string whereItStands(testsupport::HeadlessGame& run) {
    std::ostringstream text;
    text << "scene " << run.engine().sceneIndex() << " at " << run.engine().now() << " s";
    return text.str();
}

}  // namespace harness
