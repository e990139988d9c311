#pragma once
// The game's sound through SDL_mixer. The engine only keeps the state of its sound sources;
// each frame sync() makes the mixer's channels follow them: a bumped `plays` (re)starts the
// clip (content/sounds/<clip>.wav), `playing == false` stops it, and so does its object's end.
// An object's answer (engine/answer.hpp) plays its clip once on a channel of its own, apart from
// the object's sound source, and runs to its end.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"

struct Mix_Chunk;

namespace frontend {

// The format of the game's clips (tools/make_sounds.sh makes them so), and the mixer's.
inline constexpr int kClipRate = 22050;
inline constexpr int kClipChannels = 1;

class Audio {
public:
    // Opens the sound device; with none, SDL's dummy driver (silent), said once on stderr.
    // `soundsFolder` is the content's sounds/: a clip a link leads out of the content is not played.
    explicit Audio(std::string soundsFolder, bool muted = false);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool open() const { return open_; }
    bool silent() const { return silent_; }  // the dummy driver, or no mixer at all

    void sync(const engine::Engine& engine);
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    void toggleMute() { setMuted(!muted_); }
    void setPaused(bool paused);  // pauses every channel where it stands

private:
    struct Voice {
        int channel = -1;
        std::uint32_t plays = 0;  // the source's count when last seen
        std::uint64_t seen = 0;   // the sync that last saw the source
    };
    Mix_Chunk* chunk(const std::string& clip);
    void start(Voice& voice, engine::ObjectId owner, const engine::SoundSource& source);
    void stop(Voice& voice, engine::ObjectId owner);
    void hearAnswers(const engine::Engine& engine);

    std::string folder_;
    std::string content_;
    bool open_ = false, silent_ = false, muted_ = false, paused_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> missing_;
    std::map<engine::ObjectId, Voice> voices_;
    struct Heard {
        std::uint32_t plays = 0;  // the answer's count when last seen
        std::uint64_t seen = 0;
    };
    std::map<engine::ObjectId, Heard> answers_;
    std::vector<engine::ObjectId> channelOwner_;  // whose sound source last started each channel (0: an answer)
    std::uint64_t syncs_ = 0;
};

}  // namespace frontend
