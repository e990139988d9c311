#pragma once
// One run of the game: the engine with the game's behaviours and content, the pointer sources
// (scripted input, autoplay) and the output files. The headless runner and the window share it.

#include <fstream>
#include <memory>
#include <optional>

#include "ads/sdk/sim_network.hpp"
#include "app/ad_overlay.hpp"
#include "app/front_end.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/recording.hpp"
#include "engine/engine.hpp"

namespace app::autoplay {
class Autoplay;
}

namespace app {

class Game {
public:
    // `options.content` names the content folder (findContentFolder finds it). Throws
    // engine::SceneError, std::invalid_argument (a scene index the table lacks) or
    // std::runtime_error, each with a one-line message; engine::StrictStop under --strict. With
    // --input of a recording, the recording's seed, frame length, first scene and ad settings hold.
    explicit Game(const Options& options);
    ~Game();

    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const std::string& contentFolder() const { return content_; }

    // Called every frame with platform time, also while game time is stopped.
    void beforeFrame(double dt);
    // True while something (a full-screen ad) covers the game and game time stands still.
    bool gameStopped() const;
    // One frame of game time; first the ad events whose turn has come reach the main loop.
    void step();
    // Writes the dumps and screenshots that are due by the current game time. Throws
    // std::runtime_error when an output (these, the log or the trace) could not be written.
    void writeDueOutputs();
    // At the end of a run: runs the ad events still on their way, then flushes the log and the
    // trace and writes the --record file, throwing as writeDueOutputs does.
    void finishOutputs();
    // After a run that ended as asked: one warning line for each --dump or --screenshot it did not reach.
    void warnUnwrittenOutputs() const;
    // The inputs so far as a recording (F9 in the window); throws std::runtime_error. False when
    // the run has outlived what is kept, so that the file lacks its start and cannot be replayed.
    bool saveRecording(const std::string& path) const;
    // True once --loops is given and the last scene has been left that many times.
    bool loopsDone() const { return options_.loops && loops_ >= *options_.loops; }
    int loops() const { return loops_; }
    // The last frame of the recording being replayed.
    std::optional<std::uint64_t> replayEnd() const;

    // Reads the current scene's file again and, if it is sound, starts the scene over from it at
    // the end of the next frame (persistent objects stay). A bad file changes nothing: returns its
    // one-line error.
    std::optional<std::string> reloadScene();

    ads::sdk::SimNetwork& adNetwork() { return *adNetwork_; }
    AdOverlay& adOverlay() { return *adOverlay_; }
    // The player's close of a full-screen ad; false when none is up.
    bool closeFullScreenAd();
    // The player's close (or, for a Pellora ad, skip) of the full-screen ad on screen.
    void dismissAd(AdStep::Kind kind);

private:
    // Against the scene table; `flag` names where the index came from.
    void checkSceneIndex(const std::string& flag, int index) const;
    void beforeStep();  // the engine's step observer
    void noteScene();   // after a load: loops, strict's asset check
    void adStep(AdStep step);
    void writeDump(const std::string& path) const;
    void checkOutputs() const;
    void finishAdEvents();

    Options options_;
    std::string content_;
    std::ofstream logFile_, traceFile_;
    std::unique_ptr<std::ostream> traceLines_;  // --trace -
    std::unique_ptr<ads::sdk::SimNetwork> adNetwork_;
    std::unique_ptr<AdOverlay> adOverlay_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<PictureTaker> pictures_;
    std::optional<InputScript> input_;
    std::optional<Replay> replay_;
    std::optional<std::uint64_t> replayedAds_;  // the frame whose recorded ad side has been played
    std::unique_ptr<Recorder> recorder_;
    int lastScene_ = -1;
    int loops_ = 0;
    std::unique_ptr<autoplay::Autoplay> autoplay_;
    std::vector<bool> dumped_, shot_;
};

}  // namespace app
