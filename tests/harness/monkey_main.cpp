// monkey: random pointer input over every scene, each round finished by the autoplay.
//   monkey [--seed 1] [--events 20000] [--events-per-round 2000] [--trace FILE] [--keep-going 0]
// Exit codes: 0 when every takeover finished the game, 1 at the first that did not (with
// --keep-going 1, at the end, counting them all), 2 for a bad option.

#include <chrono>
#include <cstdio>
#include <exception>

#include "arguments.hpp"
#include "monkey_run.hpp"
#include "play.hpp"

// A bad option ends the program before a game is started. After that the summary is printed
// whether or not the run failed, and the failure text goes to standard error.
int main(int argc, char** argv) {
    harness::MonkeySettings settings;
    try {
        const harness::Arguments args(argc, argv,
                                      {{"--seed", "1"},
                                       {"--events", "20000"},
                                       {"--events-per-round", "2000"},
                                       {"--trace", ""},
                                       {"--keep-going", "0"}});
        settings.seed = args.whole("--seed");
        settings.events = args.whole("--events");
        settings.eventsPerRound = args.whole("--events-per-round");
        settings.trace = args.text("--trace");
        settings.keepGoing = args.whole("--keep-going") != 0;
        // A round of 0 events would leave the monkey idle, so the total would never be reached and
        // the rounds would go on without end.
        if (settings.eventsPerRound == 0) throw std::invalid_argument("--events-per-round: expected 1 or more");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "monkey: error: %s\n", e.what());
        return 2;
    }
    // The steady clock is not moved when the system time is set, so the difference is true elapsed
    // time.
    const auto start = std::chrono::steady_clock::now();
    const harness::MonkeyReport r = harness::runMonkey(settings);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const harness::MonkeyCounts& c = r.counts;
    // The casts make the 64-bit counts match %llu whichever type the platform uses for them. The
    // resident memory is read after runMonkey has returned and its game is destroyed.
    std::printf(
        "monkey: seed %llu: %llu pointer events (%llu taps, %llu mashes, %llu drags, %llu holds, %llu off screen), "
        "%d rounds (%d not finished by the autoplay), %llu frames, %.0f s of game time, %.1f s wall, RSS %.1f MB\n",
        static_cast<unsigned long long>(settings.seed), static_cast<unsigned long long>(c.events),
        static_cast<unsigned long long>(c.taps), static_cast<unsigned long long>(c.mashes),
        static_cast<unsigned long long>(c.drags), static_cast<unsigned long long>(c.holds),
        static_cast<unsigned long long>(c.offScreen), r.rounds, r.unfinished, static_cast<unsigned long long>(r.frames),
        r.gameSeconds, wall, static_cast<double>(harness::residentBytes()) / 1e6);
    // The text decides, not the count of unfinished rounds: an exception fills it without adding
    // to that count.
    if (r.failure.empty()) return 0;
    // The joined suffix is a temporary that lives until the whole call is over, so its c_str()
    // stays valid while it is printed.
    std::fprintf(stderr, "monkey: seed %llu: %s%s\n", static_cast<unsigned long long>(settings.seed), r.failure.c_str(),
                 r.unfinished > 1 ? (" (the first of " + std::to_string(r.unfinished) + ")").c_str() : "");
    return 1;
}
