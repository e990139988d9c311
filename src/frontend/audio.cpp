/*
 * Makes SDL_mixer follow the engine's sound sources. sync compares each live source's play count
 * with the one in its voice, and starts, stops or adjusts a channel to match; voices whose object
 * is gone are then stopped, and hearAnswers plays the tap answers. channelOwner_ records who last
 * took a channel, since SDL_mixer hands finished channels out again and a voice may touch only one
 * it still owns. paused_ is applied to channels started during a pause as well.
 */
#include "frontend/audio.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/content_path.hpp"
#include "frontend/host.hpp"

namespace frontend {
namespace {

constexpr int kChannels = 32;
constexpr int kMixFrames = 512;  // about 23 ms at the clips' rate

// At the clips' own format a loaded clip is held as it is in its file. At 44.1 kHz stereo each
// would be held at four times that, and SDL's conversion buffers held more again: some 13 MB.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kClipRate, AUDIO_S16SYS, kClipChannels, kMixFrames) == 0) return true;
    // Closed again so that a second attempt starts the subsystem afresh and can pick up the dummy
    // driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

Audio::Audio(std::string soundsFolder, bool muted)
    : folder_(std::move(soundsFolder)), content_(std::filesystem::path(folder_).parent_path().string()) {
    open_ = host::soundReachable() && openMixer();
    if (!open_) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = openMixer();
    }
    const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    silent_ = !driver || std::string_view(driver) == "dummy";
    if (silent_)
        std::cerr << (open_ ? "tinkerlane: no sound device; running silent\n"
                            : "tinkerlane: sound cannot start; running silent\n");
    if (open_) {
        Mix_AllocateChannels(kChannels);
        channelOwner_.assign(kChannels, 0);
    }
    setMuted(muted);
}

Audio::~Audio() {
    if (!open_) return;
    // Channels stop before their clips are freed, and the clips are freed before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::setMuted(bool muted) {
    muted_ = muted;
    if (open_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_ || !open_) return;
    paused_ = paused;
    // SDL_mixer marks a channel paused with the tick count, and a count of 0 reads as not paused.
    while (paused && SDL_GetTicks() == 0) SDL_Delay(1);
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Mix_Chunk* Audio::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    // A clip that failed is remembered, so it is tried and warned about a single time.
    if (missing_.count(clip)) return nullptr;
    const std::string path = folder_ + "/" + clip + ".wav";
    const std::string outside = engine::leadsOutside(content_, path);
    Mix_Chunk* c = outside.empty() ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!c) {
        missing_.insert(clip);
        std::cerr << "tinkerlane: warning: sound " << path << " cannot be played ("
                  << (outside.empty() ? std::string(Mix_GetError()) : outside) << ")\n";
        return nullptr;
    }
    chunks_[clip] = c;
    return c;
}

void Audio::start(Voice& voice, engine::ObjectId owner, const engine::SoundSource& source) {
    stop(voice, owner);
    Mix_Chunk* c = chunk(source.clip);
    if (!c) return;
    const int channel = Mix_PlayChannel(-1, c, source.loop ? -1 : 0);
    // With all channels busy SDL_mixer gives -1, and this play is skipped rather than cutting off
    // another sound.
    if (channel < 0 || channel >= kChannels) return;
    channelOwner_[static_cast<std::size_t>(channel)] = owner;
    voice.channel = channel;
    if (paused_) Mix_Pause(channel);
}

void Audio::stop(Voice& voice, engine::ObjectId owner) {
    // A finished clip's channel may since have gone to another source.
    if (voice.channel >= 0 && channelOwner_[static_cast<std::size_t>(voice.channel)] == owner)
        Mix_HaltChannel(voice.channel);
    voice.channel = -1;
}

void Audio::sync(const engine::Engine& engine) {
    if (!open_) return;
    ++syncs_;
    for (const auto& object : engine.objects()) {
        // A skipped object's voice is not marked as seen, so the sweep below stops it.
        if (!object->sound || object->dying()) continue;
        const engine::SoundSource& source = *object->sound;
        Voice& voice = voices_[object->id()];
        voice.seen = syncs_;
        if (!source.playing)
            stop(voice, object->id());
        else if (source.plays != voice.plays)
            start(voice, object->id(), source);
        // Recorded even when nothing started, so a play that found no clip or channel is not
        // retried on the next sync.
        voice.plays = source.plays;
        // A volume of 0.5 becomes 64 of SDL_mixer's 128, and 1.5 is held to 128.
        if (voice.channel >= 0 && channelOwner_[static_cast<std::size_t>(voice.channel)] == object->id())
            Mix_Volume(voice.channel, static_cast<int>(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen == syncs_) {
            ++it;
            continue;
        }
        stop(it->second, it->first);
        it = voices_.erase(it);
    }
    hearAnswers(engine);
}

// An answer plays once, on a channel of its own, when its play count has changed since the last
// sync, and it is not cut short if the object goes.
void Audio::hearAnswers(const engine::Engine& engine) {
    for (const auto& object : engine.objects()) {
        if (!object->lastAnswer()) continue;
        const engine::Answer& answer = *object->lastAnswer();
        Heard& heard = answers_[object->id()];
        heard.seen = syncs_;
        if (answer.plays == heard.plays) continue;
        heard.plays = answer.plays;
        Mix_Chunk* c = chunk(answer.clip);
        const int channel = c ? Mix_PlayChannel(-1, c, 0) : -1;
        if (channel < 0 || channel >= kChannels) continue;
        // Owner 0 stands for no source, so no voice stops this channel or changes its volume.
        channelOwner_[static_cast<std::size_t>(channel)] = 0;
        if (paused_) Mix_Pause(channel);
    }
    std::erase_if(answers_, [&](const auto& entry) { return entry.second.seen != syncs_; });
}

}  // namespace frontend
