// Whole games read back from their traces, one on every path of tools/game_paths.txt: whenever
// the game waits for the player, a moving hint is showing within a second. A hand is moving while
// a tween of its own runs; a wait ends with the player's tap or the scene's end.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_game.hpp"

namespace {

constexpr double kHintWithin = 1.0;  // game seconds

// The buttons that turn on and then wait for a tap, each with the hand that points at it.
struct WaitingButton {
    int scene;
    const char* button;
    const char* hint;
};
constexpr WaitingButton kWaitingButtons[] = {
    {6, "nextButton", "hand3"},
    {7, "homeButton", "hand1"},
    {7, "reloadButton", "hand2"},
};

const WaitingButton* waitingButton(const nlohmann::json& e) {
    const bool on = (e["ev"] == "button" && e["enabled"] == true) ||
                    (e["ev"] == "collider" && e["size"][0] > 0 && e["size"][1] > 0);
    if (!on) return nullptr;
    for (const WaitingButton& w : kWaitingButtons)
        if (e["scene"] == w.scene && e["object"] == w.button) return &w;
    return nullptr;
}

bool handHint(const nlohmann::json& e) {
    return e.contains("object") && e["object"].get<std::string>().starts_with("hand");
}

// Replays a trace's events and reports every wait whose hint is missing or standing still.
class HintCheck {
public:
    std::vector<std::string> failures;

    void read(const testsupport::Trace& trace) {
        for (const nlohmann::json& e : trace.events()) {
            const double t = e["t"];
            settleWaitsDueBy(t);
            if (e["ev"] == "scene.load" || (e["ev"] == "call" && e["via"] == "tap")) settleAll();
            apply(e);
        }
        settleAll();
    }

private:
    struct Wait {
        std::string hint, what;
        double due;
        bool forTheHandItself;  // the hand was shown: it must move, whatever it points at
    };
    std::vector<Wait> waits_;
    std::map<std::string, bool> shown_;
    std::map<std::string, int> runningTweens_;

    void settle(const Wait& w) {
        if (!shown_[w.hint])
            failures.push_back(w.what + ": " + w.hint + " not showing");
        else if (runningTweens_[w.hint] <= 0)
            failures.push_back(w.what + ": " + w.hint + " standing still");
    }
    void settleWaitsDueBy(double t) {
        std::erase_if(waits_, [&](const Wait& w) { return w.due < t - 1e-9 && (settle(w), true); });
    }
    void settleAll() {
        for (const Wait& w : waits_) settle(w);
        waits_.clear();
    }

    void apply(const nlohmann::json& e) {
        const std::string ev = e["ev"];
        const double t = e["t"];
        const std::string where = "scene " + std::to_string(e["scene"].get<int>()) + " at " + std::to_string(t);
        if (ev == "scene.load") {
            shown_.clear();
            runningTweens_.clear();
            return;
        }
        if (const WaitingButton* w = waitingButton(e))
            waits_.push_back({w->hint, where + ", " + w->button, t + kHintWithin, false});
        if (!handHint(e)) return;
        const std::string hand = e["object"];
        if (ev == "tween.start") ++runningTweens_[hand];
        if (ev == "tween.end") --runningTweens_[hand];
        if (ev == "tween.stop") runningTweens_[hand] = 0;
        if (ev == "colour") {
            const bool shownNow = e["a"] > 0;
            // A hand that goes before its second is up must have moved while it showed.
            if (!shownNow)
                std::erase_if(waits_,
                              [&](const Wait& w) { return w.forTheHandItself && w.hint == hand && (settle(w), true); });
            if (shownNow && !shown_[hand]) waits_.push_back({hand, where + ", " + hand, t + kHintWithin, true});
            shown_[hand] = shownNow;
        }
    }
};

struct GamePath {
    std::string name;
    std::vector<std::string> options;  // as the table writes them, --flag=value
};

void PrintTo(const GamePath& path, std::ostream* out) { *out << path.name; }

std::vector<GamePath> gamePaths() {
    std::ifstream table(TL_GAME_PATHS);
    std::vector<GamePath> paths;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        GamePath path;
        words >> path.name;
        for (std::string word; words >> word && word.starts_with("--");) path.options.push_back(word);
        paths.push_back(std::move(path));
    }
    return paths;
}

class HintWaits : public testing::TestWithParam<GamePath> {};

TEST_P(HintWaits, EveryWaitShowsAMovingHintWithinASecond) {
    std::vector<std::string> args{"tinkerlane", "--headless", "--autoplay", "--strict", "--loops", "1"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    app::Options options = app::parseOptions(static_cast<int>(argv.size()), argv.data());
    testsupport::TempDir dir;
    const app::Options plain = testsupport::headlessOptions(dir);
    options.content = plain.content;
    options.trace = plain.trace;
    options.seconds = 600;
    const testsupport::HeadlessRun run = testsupport::runHeadless(options);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.trace.first("call", {{"object", "LastScene"}, {"via", "tap"}}));

    HintCheck check;
    check.read(run.trace);
    for (const std::string& failure : check.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(GamePaths, HintWaits, testing::ValuesIn(gamePaths()),
                         [](const testing::TestParamInfo<GamePath>& row) {
                             std::string name = row.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
