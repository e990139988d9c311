/*
 * Plays one game through again and again, with a census run by playToTheEnd at each scene change
 * and memory read between playthroughs. The first fault is kept in the report and stops the run
 * once the playthrough under way is over.
 */
#include "soak_run.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "engine/engine.hpp"
#include "play.hpp"
#include "support/scene_census.hpp"

namespace harness {
namespace {

constexpr int kHome = 0, kReplay = 2;

}  // namespace

SoakReport runSoak(const SoakSettings& settings) {
    app::Options options;
    options.seed = settings.seed;
    options.autoplay = true;
    SoakReport report;
    std::optional<testsupport::HeadlessGame> run;
    std::map<int, std::size_t> firstVisit;  // live objects of each scene on its first load
    // Holds `run` by reference, so it can be written before the game exists; it is called only
    // after the game is built.
    auto census = [&] {
        ++report.loads;
        const engine::Engine& engine = run->engine();
        const std::size_t live = engine.objects().size();
        const std::size_t own = testsupport::ownObjectCount(engine);
        // emplace leaves an existing entry alone and returns it, so the first load of a scene sets
        // the number that later loads are held to.
        const std::size_t first = firstVisit.emplace(engine.sceneIndex(), live).first->second;
        if (report.failure.empty() && (live != own || live != first))
            report.failure = "playthrough " + std::to_string(report.playthroughs) + ", " + whereItStands(*run) + ": " +
                             std::to_string(live) + " live objects, the scene's own are " + std::to_string(own) +
                             " and its first visit had " + std::to_string(first);
    };
    try {
        run.emplace(options);
        for (; report.playthroughs < settings.playthroughs && report.failure.empty(); ++report.playthroughs) {
            // Read as the playthrough with this number starts: with 3, after playthroughs 0, 1 and
            // 2.
            if (report.playthroughs == settings.warmUp) report.residentAfterWarmUp = residentBytes();
            if (!playToTheEnd(*run, {}, census)) {
                report.failure = "playthrough " + std::to_string(report.playthroughs) + " did not end; it stands in " +
                                 whereItStands(*run);
                break;
            }
            // The last scene has just been left, so this is the scene chosen on leaving it.
            const int next = run->engine().sceneIndex();
            report.homes += next == kHome;
            report.replays += next == kReplay;
            report.residentPeak = std::max(report.residentPeak, residentBytes());
        }
    } catch (const std::exception& e) {
        report.failure = "playthrough " + std::to_string(report.playthroughs) + ": " + e.what();
    }
    // Read while the game is still alive.
    report.residentAtEnd = residentBytes();
    // When the warm-up is as long as the run or longer, no reading was taken, and the growth comes
    // out as 0.
    if (report.residentAfterWarmUp == 0) report.residentAfterWarmUp = report.residentAtEnd;
    if (run) {
        report.frames = run->engine().frame();
        report.gameSeconds = run->engine().now();
    }
    return report;
}

}  // namespace harness
