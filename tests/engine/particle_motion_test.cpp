// Particle motion left undone and settled later: a deferred system has the same particles, in the
// same order and to the last bit, as one moved on every frame, whenever it is settled; its count,
// and so its emission and the random draws after it, never differs on any frame.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::Particle;
using engine::ParticleSystem;

ParticleSystem system(const char* preset) {
    ParticleSystem s;
    s.preset = preset;
    return s;
}

// Bit for bit, so that -0 and 0 differ.
void expectSameParticles(const ParticleSystem& eager, const ParticleSystem& deferred, const std::string& where) {
    ASSERT_EQ(eager.particles.size(), deferred.particles.size()) << where;
    for (std::size_t i = 0; i < eager.particles.size(); ++i)
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are the point; Particle has no padding
        ASSERT_EQ(std::memcmp(&eager.particles[i], &deferred.particles[i], sizeof(Particle)), 0)
            << where << ", particle " << i;
}

struct Pace {
    const char* preset;
    float dt;
    int settleEvery;  // frames
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Pace& c, std::ostream* out) {
    *out << c.preset << " every " << c.settleEvery << " frames of " << c.dt << " s";
}

class DeferredMotion : public ::testing::TestWithParam<Pace> {};

TEST_P(DeferredMotion, SettlesToTheParticlesOfMovingEveryFrame) {
    const Pace pace = GetParam();
    engine::Random eagerRandom(5), deferredRandom(5);
    ParticleSystem eager = system(pace.preset), deferred = system(pace.preset);
    for (int frame = 0; frame < 900; ++frame) {
        for (ParticleSystem* s : {&eager, &deferred}) {
            // Plays again mid-stream, stops, and plays after the last one has gone.
            if (frame == 0 || frame == 40 || frame == 600) engine::playParticles(*s);
            if (frame == 250 || frame == 700) engine::stopParticles(*s);
        }
        const float dt = frame % 5 == 2 ? pace.dt * 2 : pace.dt;  // frames of two lengths
        const engine::Vec3 emitter{0.01f * static_cast<float>(frame), -2, 0.5f};
        engine::advanceParticles(eager, emitter, dt, eagerRandom);
        engine::advanceParticles(deferred, emitter, dt, deferredRandom, true);
        const std::string where = std::string(pace.preset) + " frame " + std::to_string(frame);
        ASSERT_EQ(eager.particles.size(), deferred.particles.size()) << where;
        if (frame % pace.settleEvery == 0) {
            engine::settleParticles(deferred);
            expectSameParticles(eager, deferred, where);
        }
    }
    engine::settleParticles(deferred);
    expectSameParticles(eager, deferred, "at the end");
    EXPECT_EQ(eagerRandom.value(), deferredRandom.value()) << "the same draws were made";
}

INSTANTIATE_TEST_SUITE_P(Presets, DeferredMotion,
                         ::testing::Values(Pace{"confetti", 1.0f / 60, 1}, Pace{"confetti", 1.0f / 60, 97},
                                           Pace{"confetti", 0.1f, 13}, Pace{"sparks", 1.0f / 60, 7},
                                           Pace{"sparks", 1.0f / 144, 200}, Pace{"spray", 1.0f / 30, 61},
                                           Pace{"spray", 1.0f / 60, 230}));

TEST(DeferredMotion, AnEagerFrameSettlesFirst) {
    engine::Random eagerRandom(2), mixedRandom(2);
    ParticleSystem eager = system("spray"), mixed = system("spray");
    engine::playParticles(eager);
    engine::playParticles(mixed);
    for (int frame = 0; frame < 600; ++frame) {
        engine::advanceParticles(eager, {}, 1.0f / 60, eagerRandom);
        engine::advanceParticles(mixed, {}, 1.0f / 60, mixedRandom, frame % 200 < 190);
        ASSERT_EQ(eager.particles.size(), mixed.particles.size()) << "frame " << frame;
    }
    expectSameParticles(eager, mixed, "deferred and eager frames in turn");
}

class EngineParticles : public EngineTest {
protected:
    // A fresh engine with one confetti burst playing.
    std::vector<Particle>& confetti() {
        boot();
        engine::GameObject& o = engine_->createObject("confetti");
        o.particles = system("confetti");
        o.playParticles();
        return o.particles->particles;
    }
};

TEST_F(EngineParticles, DeferredMotionIsDoneWhenSettledOrTurnedOff) {
    const std::vector<Particle>& particles = confetti();
    engine_->deferParticleMotion(true);
    run(30, 1.0 / 60);
    const float unmoved = particles.front().position.y;
    engine_->settleParticles();
    EXPECT_GT(particles.front().position.y, unmoved) << "the burst has risen";
    run(30, 1.0 / 60);
    engine_->deferParticleMotion(false);  // settles what the last 30 frames left undone
    ParticleSystem deferred;
    deferred.particles = particles;

    confetti();
    run(60, 1.0 / 60);
    ParticleSystem eager;
    eager.particles = engine_->find("confetti").particles->particles;
    expectSameParticles(eager, deferred, "after 60 frames, 60 of them deferred");
}

}  // namespace
}  // namespace enginetest
