/*
 * Runs the rounds in a single game with a single monkey, whose generator and counts carry on from
 * round to round, while each round gets an autoplay of its own. Exceptions end up in the report,
 * so the caller still gets the figures reached so far.
 */
#include "monkey_run.hpp"

#include <algorithm>
#include <exception>
#include <optional>

#include "app/autoplay/autoplay.hpp"
#include "engine/engine.hpp"
#include "play.hpp"

namespace harness {

MonkeyReport runMonkey(const MonkeySettings& settings) {
    app::Options options;
    options.seed = settings.seed;
    options.trace = settings.trace;
    MonkeyReport report;
    Monkey monkey(settings.seed);
    // Filled inside the try, so that a failing start is reported too; the closing figures are read
    // only if there is a game.
    std::optional<testsupport::HeadlessGame> run;
    try {
        run.emplace(options);
        engine::Engine& engine = run->engine();
        while (monkey.counts().events < settings.events) {
            const int scene = (settings.firstScene + report.rounds) % engine.sceneCount();
            engine.loadScene(scene);
            run->frame();
            // The last round may be shorter: 5000 events at 2000 a round leave about 1000 for the
            // third.
            const std::uint64_t until = std::min(settings.events, monkey.counts().events + settings.eventsPerRound);
            // The gesture under way is played out even past the limit, so the autoplay takes over
            // with the pointer up.
            while (monkey.counts().events < until || !monkey.idle()) {
                monkey.beforeFrame(engine);
                run->frame();
            }
            app::autoplay::Autoplay autoplay(engine, settings.seed + static_cast<std::uint64_t>(report.rounds),
                                             [&] { return run->game().closeFullScreenAd(); });
            // Noted before the autoplay moves the game on.
            const std::string left = whereItStands(*run);
            if (!playToTheEnd(*run, [&] { autoplay.beforeFrame(); })) {
                ++report.unfinished;
                if (report.failure.empty())
                    report.failure = "round " + std::to_string(report.rounds) + " (scene " + std::to_string(scene) +
                                     "): the autoplay took over in " + left +
                                     " and did not finish the game; it stands in " + whereItStands(*run);
                if (!settings.keepGoing) break;
            }
            ++report.rounds;
        }
    } catch (const std::exception& e) {
        report.failure = "round " + std::to_string(report.rounds) + ": " + e.what();
    }
    report.counts = monkey.counts();
    if (run) {
        report.frames = run->engine().frame();
        report.gameSeconds = run->engine().now();
    }
    return report;
}

}  // namespace harness
