/*
 * Checks that Audio carries the engine's sound requests over to SDL_mixer's channels. A test
 * changes sounds on scene objects, calls sync() to bring the mixer in line, then reads the result
 * back from SDL_mixer's own counters. A play or stop shows in those counters after the next
 * sync(), so the order is request, sync, count.
 */
#include "frontend/audio.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "fixture_scene.hpp"

namespace frontend {
namespace {

// Runs on SDL's dummy audio driver: channels play in real time, silently.
class AudioSync : public testing::Test {
protected:
    void SetUp() override {
        // Only the constructor's words are kept. The capture must end here because gtest allows
        // one stderr capture at a time, and a test below starts its own.
        testing::internal::CaptureStderr();
        audio_.emplace(frontend_test::kFixtureContent + "/sounds");
        startup_ = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(audio_->open());
    }

    // Adds a sound without starting it. It loops by default because channels play in real time: a
    // short clip could otherwise end before a test counts it.
    engine::GameObject& source(const std::string& objectName, const std::string& clip, bool loop = true) {
        engine::GameObject& o = scene_.engine.createObject(objectName);
        engine::SoundSource s;
        s.clip = clip;
        s.loop = loop;
        o.sound = s;
        return o;
    }

    void sync() { audio_->sync(scene_.engine); }
    static int playing() { return Mix_Playing(-1); }

    frontend_test::FixtureScene scene_;
    std::optional<Audio> audio_;
    std::string startup_;
};

TEST_F(AudioSync, SaysOnceThatItRunsSilent) {
    EXPECT_TRUE(audio_->silent());
    EXPECT_NE(startup_.find("silent"), std::string::npos) << startup_;
}

// A clip in another format than the mixer's is held converted, at up to four times its size.
TEST_F(AudioSync, EveryShippedClipIsInTheMixersOwnFormat) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, kClipRate);
    EXPECT_EQ(channels, kClipChannels);
    // S16SYS is the machine's byte order and S16LSB, checked for the files below, is
    // little-endian; on a little-endian machine they are the same format.
    EXPECT_EQ(format, AUDIO_S16SYS);
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TL_CONTENT_DIR "/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        SDL_AudioSpec wav{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV(entry.path().c_str(), &wav, &data, &length)) << entry.path() << ": " << SDL_GetError();
        SDL_FreeWAV(data);
        EXPECT_EQ(wav.freq, kClipRate) << entry.path();
        EXPECT_EQ(wav.channels, kClipChannels) << entry.path();
        EXPECT_EQ(wav.format, AUDIO_S16LSB) << entry.path();
    }
    // Without this, an empty folder would pass with no clip checked.
    EXPECT_GT(clips, 0);
}

TEST_F(AudioSync, ChannelsFollowPlayAndStop) {
    engine::GameObject& music = source("music", "beep");
    sync();
    EXPECT_EQ(playing(), 0);
    music.playSound();
    sync();
    EXPECT_EQ(playing(), 1);
    sync();  // nothing new: it goes on
    EXPECT_EQ(playing(), 1);
    music.stopSound();
    sync();
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioSync, APlayWhilePlayingRestartsOnOneChannel) {
    engine::GameObject& weld = source("weld", "beep");
    // The second sound makes the count telling: after weld plays again, 3 would mean an extra
    // channel and 1 a lost one.
    source("other", "beep").playSound();
    weld.playSound();
    sync();
    EXPECT_EQ(playing(), 2);
    weld.playSound();
    sync();
    EXPECT_EQ(playing(), 2);
}

TEST_F(AudioSync, AGoneObjectFallsSilent) {
    engine::GameObject& weld = source("weld", "beep");
    weld.playSound();
    sync();
    ASSERT_EQ(playing(), 1);
    scene_.engine.destroy(weld);
    scene_.engine.step(1.0 / 60);
    sync();
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioSync, PausingHoldsEveryChannel) {
    source("music", "beep").playSound();
    audio_->setPaused(true);
    // Both plays reach the mixer in the one sync below, after the pause, so channels started while
    // paused must be held too.
    source("late", "beep").playSound();
    sync();
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio_->setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(playing(), 2);
}

TEST_F(AudioSync, AMissingClipWarnsOnceAndPlaysNothing) {
    engine::GameObject& s = source("ghost", "no_such_clip");
    testing::internal::CaptureStderr();
    s.playSound();
    sync();
    s.playSound();
    sync();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(playing(), 0);
    const auto first = warnings.find("no_such_clip.wav");
    ASSERT_NE(first, std::string::npos) << warnings;
    // The second search starts at the end of the first warning's line, so a name repeated within
    // that line does not count as another warning.
    EXPECT_EQ(warnings.find("no_such_clip.wav", warnings.find('\n', first)), std::string::npos) << warnings;
}

TEST_F(AudioSync, MuteSilencesTheMasterVolume) {
    audio_->toggleMute();
    EXPECT_TRUE(audio_->muted());
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    audio_->toggleMute();
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace frontend
