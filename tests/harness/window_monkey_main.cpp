// window_monkey: random real window input over every scene, each round finished by the autoplay.
//   window_monkey [--seed 1] [--events 3000] [--events-per-round 300] [--size 640x360]
// Needs a display (tools/run-harnesses.sh runs it under Xvfb). Exit codes: 0 when every takeover
// finished the game, 1 at the first that did not (or when the window failed), 2 for a bad option.

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "arguments.hpp"
#include "play.hpp"
#include "window_monkey_run.hpp"

namespace {

// "640x360"
void readSize(const std::string& text, int& width, int& height) {
    // For "640x360", x is 3; reading the width takes 3 characters, so the height is read as well,
    // and its 3 characters match the 7 - 3 - 1 that follow the x.
    const auto x = text.find('x');
    std::size_t used = 0;
    if (x != std::string::npos) {
        width = std::stoi(text.substr(0, x), &used);
        if (used == x) height = std::stoi(text.substr(x + 1), &used);
    }
    // With a trailing letter, as in "640x360p", the height still uses 3 characters but 4 follow
    // the x, so the text is refused. A half that does not begin with a number makes std::stoi
    // throw by itself, and main reports that in the same way.
    if (x == std::string::npos || used != text.size() - x - 1 || width < 16 || height < 9)
        throw std::invalid_argument("--size: expected WIDTHxHEIGHT of at least 16x9, got '" + text + "'");
}

}  // namespace

int main(int argc, char** argv) {
    harness::WindowMonkeySettings settings;
    try {
        // These values repeat the initial ones in WindowMonkeySettings, and each is written over
        // the struct's below, so a new default belongs in both places.
        const harness::Arguments args(
            argc, argv, {{"--seed", "1"}, {"--events", "3000"}, {"--events-per-round", "300"}, {"--size", "640x360"}});
        settings.seed = args.whole("--seed");
        settings.events = args.whole("--events");
        settings.eventsPerRound = args.whole("--events-per-round");
        // With 0 a round's end would equal the count it starts from: the monkey would add no
        // events, the total would not be reached, and rounds would follow one another for ever.
        if (settings.eventsPerRound == 0) throw std::invalid_argument("--events-per-round: expected 1 or more");
        readSize(args.text("--size"), settings.width, settings.height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_monkey: error: %s\n", e.what());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // A std::exception thrown while the game is built or run comes back as text in r.failure, so
    // this call stands outside the try, whose exit code 2 is for options.
    const harness::WindowMonkeyReport r = harness::runWindowMonkey(settings);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const harness::MonkeyCounts& c = r.counts;
    const harness::WindowInputCounts& i = r.input;
    // The counts are printed before the verdict, so a failed run shows them too. The casts are
    // there because std::uint64_t is not the same type on every platform, while %llu needs
    // unsigned long long; the arguments must keep the order of the text.
    std::printf(
        "window_monkey: seed %llu: %llu pointer events (%llu taps, %llu mashes, %llu drags, %llu holds, %llu off "
        "screen) as %llu SDL events (%llu clicks, %llu touches, %llu keys, %llu second fingers, %llu focus losses, "
        "%llu minimises), %d rounds, %llu window frames, %.0f s of game time, %d store pages, %.1f s wall, RSS %.1f "
        "MB\n",
        static_cast<unsigned long long>(settings.seed), static_cast<unsigned long long>(c.events),
        static_cast<unsigned long long>(c.taps), static_cast<unsigned long long>(c.mashes),
        static_cast<unsigned long long>(c.drags), static_cast<unsigned long long>(c.holds),
        static_cast<unsigned long long>(c.offScreen), static_cast<unsigned long long>(i.sdlEvents),
        static_cast<unsigned long long>(i.clicks), static_cast<unsigned long long>(i.touches),
        static_cast<unsigned long long>(i.keys), static_cast<unsigned long long>(i.secondFingers),
        static_cast<unsigned long long>(i.focusLosses), static_cast<unsigned long long>(i.minimises), r.rounds,
        static_cast<unsigned long long>(r.windowFrames), r.gameSeconds, r.urlsOpened, wall,
        static_cast<double>(harness::residentBytes()) / 1e6);
    if (r.failure.empty()) return 0;
    std::fprintf(stderr, "window_monkey: seed %llu: %s\n", static_cast<unsigned long long>(settings.seed),
                 r.failure.c_str());
    return 1;
}
