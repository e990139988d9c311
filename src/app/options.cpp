/*
 * Turns the command line into an Options value and builds the text of --help. One table, flags(),
 * drives both: parseOptions looks each argument up in it and runs the entry's apply, which checks
 * the value and stores it, while usage() prints the same entries, so an option added there is
 * accepted and documented at once. Values are checked one by one, not against each other. A bad
 * one throws std::invalid_argument with a message in which shownValue has made the user's text
 * printable.
 */
#include "app/options.hpp"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/autoplay/choices.hpp"

namespace app {
namespace {

// The error messages below spell this limit out as 1000000, so they must change with it. The
// headless runner's kLongestReplay holds the same value.
constexpr double kLongestRun = 1e6;  // seconds of game time, far from where a frame stops adding to the clock

constexpr std::size_t kShownValue = 200;  // characters of a value a message echoes

// Being noreturn, it lets callers go straight on to use the value after the test, with no else
// branch. A message reads: --dt: expected a number, got 'fast'.
[[noreturn]] void reject(const std::string& flag, const std::string& expected, const std::string& value) {
    throw std::invalid_argument(flag + ": expected " + expected + ", got '" + shownValue(value) + "'");
}

// NaN and the infinities are numbers to the C library, but never a sensible value here.
double toNumber(const std::string& flag, const std::string& value) {
    // stod reports here how many characters it read, so trailing text shows up as a difference
    // from the size: '5s' gives 1 against 2.
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(value, &used);
    } catch (const std::exception&) {
        // A value stod cannot hold, such as 1e999, throws as well and so is reported as not a
        // number; the finite check below is for the words inf and nan.
        used = 0;
    }
    // The empty value needs its own test: stod throws on it, and used, 0, then equals its size.
    if (used != value.size() || value.empty()) reject(flag, "a number", value);
    if (!std::isfinite(v)) reject(flag, "a finite number", value);
    return v;
}

double toNumberWithin(const std::string& flag, const std::string& value, double low, double high,
                      const char* expected) {
    // Both ends are allowed. toNumber has already refused NaN, which would pass the two
    // comparisons below because each is false for it.
    const double v = toNumber(flag, value);
    if (v < low || v > high) reject(flag, expected, value);
    return v;
}

// Digits only: no sign, no fraction, no exponent, nothing a double would round.
std::optional<std::uint64_t> whole(const std::string& text) {
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    // The three tests cover the empty text, a number beyond 64 bits such as 18446744073709551616,
    // and characters left over, as in 12px, where reading stops at the p. A minus sign fails too,
    // since from_chars takes none for an unsigned type.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return v;
}

// The bound is inclusive and there is no lower one, so a caller that cannot take 0 must test for
// it. Callers that cast the result to int rely on the bound to keep it in range.
std::uint64_t toWhole(const std::string& flag, const std::string& value, std::uint64_t high,
                      const std::string& expected) {
    const auto v = whole(value);
    if (!v || *v > high) reject(flag, expected, value);
    return *v;
}

// Checks only that the number fits an int; whether the scene table has such an index is for Game
// to find out, since no content has been read yet.
int toIndex(const std::string& flag, const std::string& value) {
    return static_cast<int>(toWhole(flag, value, std::numeric_limits<int>::max(), "a scene index"));
}

// Splits at the first =, so the file name may hold more of them: 2.5=a=b.png is the time 2.5 and
// the file a=b.png. An empty file name is refused here, an empty time by toNumber.
TimedFile toTimedFile(const std::string& flag, const std::string& value) {
    const auto eq = value.find('=');
    if (eq == std::string::npos || eq + 1 == value.size()) reject(flag, "T=FILE", value);
    const std::string t = value.substr(0, eq);
    return {toNumberWithin(flag, t, 0, kLongestRun, "a game time from 0 to 1000000"), value.substr(eq + 1)};
}

// `name` is the option as --help shows it: the flag, then the name of its value, if it takes one.
struct Flag {
    std::string_view name;
    bool takesValue;
    // `flag` is the option as typed, without a joined value, and serves the messages; `value` is
    // empty for an option that takes none. An unusable value is refused by throwing
    // std::invalid_argument.
    std::function<void(Options&, const std::string& flag, const std::string& value)> apply;
    std::string_view help;
};

// Built on the first call and then kept for the whole process, so parseOptions may hold a pointer
// to an entry. The order of the entries is their order in --help.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> table = {
        {"--help", false, [](Options& o, auto&, auto&) { o.help = true; }, "show this help and end"},
        {"-h", false, [](Options& o, auto&, auto&) { o.help = true; }, "the same as --help"},
        {"--version", false, [](Options& o, auto&, auto&) { o.version = true; }, "show the version and end"},
        {"--headless", false, [](Options& o, auto&, auto&) { o.headless = true; }, "run with no window and no audio"},
        {"--dt N", true,
         [](Options& o, auto& f, auto& v) {
             // Below a tenth of a millisecond a run's clock would barely move, or not at all.
             o.dt = toNumberWithin(f, v, 1e-4, 1, "seconds from 0.0001 to 1");
         },
         "frames of N seconds of game time (1/60)"},
        {"--seconds N", true,
         [](Options& o, auto& f, auto& v) {
             // Checked by hand because 0 is excluded, which the closed range of toNumberWithin
             // cannot express. Storing before the check does no harm: the throw discards the
             // half-filled Options.
             o.seconds = toNumber(f, v);
             if (*o.seconds <= 0 || *o.seconds > kLongestRun)
                 throw std::invalid_argument(f + ": expected seconds above 0, at most 1000000");
         },
         "run for N seconds of game time (headless: 600; a window: until it is closed)"},
        {"--exit-on-scene N", true, [](Options& o, auto& f, auto& v) { o.exitOnScene = toIndex(f, v); },
         "end (exit 0) when scene N is loaded; exit 3 if --seconds pass first"},
        {"--loops N", true,
         [](Options& o, auto& f, auto& v) {
             // The upper bound makes the cast to int lossless; 0 gets through toWhole and is
             // refused on the next line.
             o.loops = static_cast<int>(toWhole(f, v, 1000000, "a number of loops from 1 to 1000000"));
             if (*o.loops == 0) reject(f, "a number of loops from 1 to 1000000", v);
         },
         "end (exit 0) once the last scene has been left N times; exit 3 if --seconds pass first"},
        {"--scene N", true, [](Options& o, auto& f, auto& v) { o.scene = toIndex(f, v); }, "start in scene N (0)"},
        {"--scenes DIR", true, [](Options& o, auto&, auto& v) { o.scenes = v; },
         "read the scene files from DIR (the content folder's scenes)"},
        {"--content DIR", true, [](Options& o, auto&, auto& v) { o.content = v; },
         "the content folder (art, fonts, sounds, scenes) is DIR (see content)"},
        {"--input FILE", true, [](Options& o, auto&, auto& v) { o.input = v; },
         "play the pointer timeline in FILE (JSON), or replay the recording in FILE"},
        {"--record FILE", true, [](Options& o, auto&, auto& v) { o.record = v; },
         "write every input of the run to FILE, a recording for --input"},
        {"--log FILE", true, [](Options& o, auto&, auto& v) { o.log = v; }, "write the game log to FILE"},
        {"--trace FILE", true, [](Options& o, auto&, auto& v) { o.trace = v; },
         "write the event trace (JSON lines) to FILE; - writes it to standard output, each line behind 'trace: '"},
        {"--dump T=FILE", true, [](Options& o, auto& f, auto& v) { o.dumps.push_back(toTimedFile(f, v)); },
         "write the scene as JSON at game time T (repeatable; see outputs)"},
        {"--screenshot T=FILE", true, [](Options& o, auto& f, auto& v) { o.screenshots.push_back(toTimedFile(f, v)); },
         "save the frame as PNG at game time T (repeatable; headless; see outputs)"},
        {"--seed N", true,
         [](Options& o, auto& f, auto& v) {
             // The whole 64-bit range is open to a seed, and going through whole() keeps each
             // digit: as a double, 9007199254740993 would become 9007199254740992.
             o.seed = toWhole(f, v, std::numeric_limits<std::uint64_t>::max(),
                              "a whole number from 0 to 18446744073709551615");
         },
         "seed the random source with N (1)"},
        {"--verbose", false, [](Options& o, auto&, auto&) { o.verbose = true; }, "report ended steps on stderr"},
        {"--strict", false, [](Options& o, auto&, auto&) { o.strict = true; },
         "stop (exit 4) at the first ended step, missing method, missing asset or bad scene index"},
        {"--autoplay", false, [](Options& o, auto&, auto&) { o.autoplay = true; }, "let the game play itself"},
        {"--stats", false, [](Options& o, auto&, auto&) { o.stats = true; },
         "print frame times, allocations, peak memory and start-up time at exit"},
        {"--autoplay-choice C", true,
         [](Options& o, auto& f, auto& v) {
             // The result of this parse is dropped; the options keep the text itself.
             autoplay::Choices::parse(f, v);
             o.autoplayChoice = v;
         },
         "fix the autoplay's choices, e.g. tyre=3,colour=blue,exit=home (also store=open, pick=drag, taps=all)"},
        {"--fullscreen", false, [](Options& o, auto&, auto&) { o.fullscreen = true; }, "start fullscreen"},
        {"--window", false, [](Options& o, auto&, auto&) { o.fullscreen = false; }, "start in a window"},
        {"--size WxH", true,
         [](Options& o, auto& f, auto& v) {
             // Only a small x separates the two numbers. In 1280x720x2 the second half is 720x2,
             // which whole() refuses.
             const auto x = v.find('x');
             if (x == std::string::npos) reject(f, "WxH", v);
             const auto w = whole(v.substr(0, x)), h = whole(v.substr(x + 1));
             if (!w || !h) reject(f, "WxH", v);
             // Runs on the 64-bit values, before the casts, so a huge number cannot wrap into the
             // accepted range of 16 to 16384.
             if (*w < 16 || *h < 16 || *w > 16384 || *h > 16384)
                 throw std::invalid_argument(f + ": size out of range: '" + shownValue(v) + "'");
             o.width = static_cast<int>(*w);
             o.height = static_cast<int>(*h);
         },
         "window or picture of W x H (1280x720; a window fits the screen)"},
        {"--renderer software|accelerated", true,
         [](Options& o, auto& f, auto& v) {
             if (v != "software" && v != "accelerated")
                 throw std::invalid_argument(f + ": expected software or accelerated");
             o.renderer = v;
         },
         "how the window draws: on the GPU, or on the CPU (accelerated where it works, else software)"},
        {"--mute", false, [](Options& o, auto&, auto&) { o.mute = true; }, "start muted (M toggles; sound on)"},
        {"--ads sim|off", true,
         [](Options& o, auto& f, auto& v) {
             if (v != "sim" && v != "off") throw std::invalid_argument(f + ": expected sim or off");
             o.ads = v;
         },
         "simulated ad networks, or none (sim)"},
        {"--ad-fill P", true,
         [](Options& o, auto& f, auto& v) {
             o.adFill = toNumber(f, v);
             if (o.adFill < 0 || o.adFill > 1) throw std::invalid_argument(f + ": expected 0 to 1");
         },
         "a share P from 0 to 1 of ad loads succeed (1)"},
        {"--ad-latency N", true,
         [](Options& o, auto& f, auto& v) {
             o.adLatency = toNumberWithin(f, v, 0, kLongestRun, "seconds from 0 to 1000000");
         },
         "an ad load takes N seconds (0.5)"},
        {"--ad-threads", false, [](Options& o, auto&, auto&) { o.adThreads = true; },
         "deliver ad events from a worker thread (headless: at frames fixed by the seed)"},
        {"--ad-close N", true,
         [](Options& o, auto& f, auto& v) {
             o.adClose = toNumber(f, v);
             if (o.adClose <= 0 || o.adClose > kLongestRun)
                 throw std::invalid_argument(f + ": expected seconds above 0, at most 1000000");
         },
         "headless, a full-screen ad stays up N seconds (1.5)"},
    };
    return table;
}

// The part of the name that is typed: '--dt N' gives '--dt'. Without a space, find returns npos
// and substr keeps the whole name.
std::string_view flagOf(const Flag& f) { return f.name.substr(0, f.name.find(' ')); }

// Views only, so the texts must outlive the entry; the tables below use string literals.
struct Entry {
    std::string_view term, meaning;
};

// Handled by the window; listed here so that --help and the manual page tell them.
constexpr Entry kKeys[] = {
    {"F11, Alt+Enter", "fullscreen on or off"},
    {"M", "sound on or off, as the speaker button in the top-right corner"},
    {"F1", "debug overlay on or off"},
    {"Escape", "pause, with Resume and Quit; over a full-screen ad, closes it"},
    {"F9", "save the run's inputs as a recording in the current folder"},
    {"F5", "read the scene's file again and start the scene over"},
};

// These are texts for --help alone. The numbers themselves are returned elsewhere, 2 and 4 by
// main's handlers and 3 by the headless runner, so a change there has to be repeated here.
constexpr Entry kExitCodes[] = {
    {"0", "the run ended as asked"},
    {"1", "no window or renderer could be had"},
    {"2", "a bad option, scene file or output, no content or no display: one line on stderr"},
    {"3",
     "a headless run did not reach --exit-on-scene or --loops within --seconds or its recording: one line on stderr "
     "says what"},
    {"4", "--strict stopped the run: one line on stderr says what ended where"},
};

// Where meanings start. With two spaces before a term and at least two after it, a term of up to
// 20 characters fits beside its meaning.
constexpr std::size_t kTermColumn = 24;
constexpr std::size_t kHelpColumns = 80;

// Breaks `text` at spaces into lines of at most kHelpColumns, the first going on from `line`,
// the others behind `indent` spaces.
std::string wrapped(std::string line, std::string_view text, std::size_t indent) {
    std::string out;
    std::size_t start = 0;
    // Tells a line holding only its indent or term from one with words. The first word goes in
    // without a joining space and without a width test, so a word wider than the line is placed
    // whole instead of leaving an empty line before it.
    bool lineHasWords = false;
    while (start < text.size()) {
        // After the last word find returns npos, which min turns into the end of the text; start
        // then passes the size and the loop ends.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the joining space: a line of 74 characters still takes a word of 5, making
        // exactly 80, but not one of 6.
        if (lineHasWords && line.size() + 1 + word.size() > kHelpColumns) {
            out += line + "\n";
            line = std::string(indent, ' ');
            lineHasWords = false;
        }
        if (lineHasWords) line += ' ';
        line += word;
        lineHasWords = true;
        start = end + 1;
    }
    return out + line + "\n";
}

// A term too wide for its column puts its meaning on the next line.
std::string entryLine(std::string_view term, std::string_view meaning) {
    std::string line = "  " + std::string(term);
    // '--autoplay-choice C' makes a line of 21 characters and is padded with 3 spaces. '--renderer
    // software|accelerated' makes 33, so its meaning starts on a new line behind 24 spaces.
    line += line.size() + 2 <= kTermColumn ? std::string(kTermColumn - line.size(), ' ')
                                           : "\n" + std::string(kTermColumn, ' ');
    // wrapped() measures the line it is given from its first character, so a term that stands on a
    // line of its own is split off first. Otherwise its length would count against the meaning's
    // first line and break it too early.
    const std::size_t lastBreak = line.rfind('\n');
    const std::string head = lastBreak == std::string::npos ? "" : line.substr(0, lastBreak + 1);
    return head + wrapped(line.substr(head.size()), meaning, kTermColumn);
}

// A paragraph with no term: the first line gets the same indent as the others.
std::string prose(std::string_view text, std::size_t indent) { return wrapped(std::string(indent, ' '), text, indent); }

}  // namespace

// Ends at the first --help or --version, so what follows is not even checked: '--help --bogus'
// shows the help, while '--bogus --help' throws. When an option is repeated the later value
// replaces the earlier, except for --dump and --screenshot, which collect.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc && !options.help && !options.version; ++i) {
        std::string arg = argv[i];
        // Optional rather than an empty string, so that '--log=' passes an empty value while
        // '--log' takes the next argument.
        std::optional<std::string> joined;  // the value of --opt=value
        // Cuts at the first =, so '--dump=2=a.json' becomes '--dump' with the value 2=a.json.
        // Arguments with a single dash are not split.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            joined = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const Flag* match = nullptr;
        for (const Flag& f : flags())
            if (flagOf(f) == arg) match = &f;
        // Quotes argv[i], not arg, which may have lost its joined value by now.
        if (!match) throw std::invalid_argument("unknown option '" + shownValue(argv[i]) + "' (see --help)");
        std::string value;
        if (!match->takesValue && joined)
            throw std::invalid_argument(arg + ": takes no value, got '" + shownValue(*joined) + "'");
        if (joined) {
            value = *joined;
        } else if (match->takesValue) {
            if (i + 1 >= argc) throw std::invalid_argument(arg + ": needs a value");
            // Takes the next argument whatever it looks like, which lets '--trace -' work and lets
            // a negative number reach its range check. It also means that '--log --mute' names a
            // file '--mute'. Advancing i keeps the loop from reading the value as an option.
            value = argv[++i];
        }
        match->apply(options, arg, value);
    }
    return options;
}

// Without a line end, which main adds; usage() brings its own.
std::string version() { return std::string("tinkerlane ") + TL_VERSION; }

// The options, keys and exit codes come from their tables, but the prose is fixed text: the 600
// seconds in it do not follow kHeadlessSeconds, nor do the folder rules follow findContentFolder.
std::string usage() {
    std::string text = "usage: tinkerlane [OPTION]...\n\n" +
                       prose(
                           "Tinker Lane, a car-building game for small children: take a car through the "
                           "workshop's stations, fit its parts, paint it and send it off. It plays in a window; "
                           "--headless runs it with no window, for tests and tools. An option's value may follow "
                           "it or be joined to it with =, as in --seconds=5.",
                           0) +
                       "\noptions:\n";
    for (const Flag& f : flags()) text += entryLine(f.name, f.help);
    text += "\nkeys in the window:\n";
    for (const Entry& key : kKeys) text += entryLine(key.term, key.meaning);
    text +=
        "\ncontent:\n" + prose(
                             "The art, fonts, sounds and scenes are read from the folder given with --content, or else "
                             "from the one installed with the game (share/tinkerlane beside the folder of the binary), "
                             "or else from content beside the binary (in the build tree, the source tree's content).",
                             2);
    text +=
        "\noutputs:\n" + prose(
                             "--record, --log and --trace are opened when the run starts: one that cannot be written "
                             "stops the run before play (exit 2). A --dump or --screenshot time after --seconds (600 "
                             "headless) is refused before play; one the run does not reach because --exit-on-scene, "
                             "--loops or the end of a recording ended it first is named in a warning on stderr, and "
                             "the exit status stays that of the run.",
                             2);
    text += "\nexit status:\n";
    for (const Entry& code : kExitCodes) text += entryLine(code.term, code.meaning);
    return text;
}

// Makes text from the command line fit for a one-line message: line breaks, tabs and control bytes
// become visible escapes, so an escape byte shows as \x1b instead of acting on the terminal. The
// backslash is doubled so that a typed \n differs from a real line break.
std::string shownValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : value.substr(0, kShownValue)) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would count
        // as control bytes and index kHex below its start. As it is, UTF-8 text passes unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\\')
            shown += "\\\\";
        else if (byte < 0x20 || byte == 0x7f)
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else
            shown += c;
    }
    // The limit counts bytes of the input, before escaping, so the result can be longer than 200.
    // A value of exactly 200 gets no dots.
    return value.size() > kShownValue ? shown + "..." : shown;
}

}  // namespace app
