/*
 * Steps particle systems at 60 frames a second and checks how bursts and streams are born, move,
 * fade and die. playing starts a system from a named preset and run advances it with a seeded
 * generator that the caller keeps, so a later run goes on where the last one stopped. The final
 * test lets the engine do the stepping instead and judges the result by the pixels drawn.
 */
#include "engine/particles.hpp"

#include <set>

#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "frontend/pictures.hpp"

namespace {

using engine::ParticleSystem;

ParticleSystem playing(const char* preset) {
    ParticleSystem system;
    system.preset = preset;
    engine::playParticles(system);
    return system;
}

void run(ParticleSystem& system, engine::Random& random, double seconds, engine::Vec3 emitter = {}) {
    // Rounds to whole steps: 0.05 s gives 3 and 1.0 / 60 gives 1. Without the 0.5, a product just
    // under a whole number would lose a step.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
        engine::advanceParticles(system, emitter, 1.0f / 60, random);
}

TEST(Particles, ConfettiIsOneBurstOfAllFiveLooksThatRisesFallsAndFades) {
    engine::Random random(7);
    ParticleSystem confetti = playing("confetti");
    run(confetti, random, 1.0 / 60, {0, -3, 0});
    EXPECT_EQ(confetti.particles.size(), 60u);
    std::set<int> looks;
    for (const auto& p : confetti.particles) looks.insert(p.look);
    EXPECT_EQ(looks, (std::set<int>{0, 1, 2, 3, 4}));

    // The emitter is back at the origin from here on, but the burst already left from around y =
    // -3, so a particle above -1 has really climbed.
    run(confetti, random, 0.5);
    EXPECT_EQ(confetti.particles.size(), 60u);  // no stream after the burst
    float highest = -10;
    for (const auto& p : confetti.particles) highest = std::max(highest, p.position.y);
    EXPECT_GT(highest, -1.0f);

    run(confetti, random, 3);
    EXPECT_TRUE(confetti.particles.empty());
}

TEST(Particles, AParticleFadesOutBeforeItDies) {
    engine::Random random(3);
    ParticleSystem confetti = playing("confetti");
    run(confetti, random, 1.0 / 60);
    // Nothing new may join, because the loop below runs until the last particle is gone.
    engine::stopParticles(confetti);
    float lastAlpha = 1;
    while (!confetti.particles.empty()) {
        const auto& first = confetti.particles.front();
        // Only the last 5% of a life counts; if no frame falls there, lastAlpha stays 1 and the
        // test fails. The particle is read before the step, which may remove it.
        if (first.age / first.life > 0.95f) lastAlpha = std::min(lastAlpha, first.colour.a);
        engine::advanceParticles(confetti, {}, 1.0f / 60, random);
    }
    EXPECT_LT(lastAlpha, 0.2f);
}

TEST(Particles, SparksAndSprayStreamUntilStoppedThenDieOut) {
    for (const char* preset : {"sparks", "spray"}) {
        engine::Random random(1);
        ParticleSystem system = playing(preset);
        run(system, random, 2);
        EXPECT_GT(system.particles.size(), 20u) << preset;
        EXPECT_EQ(system.plays, 1u);
        engine::stopParticles(system);
        const std::size_t live = system.particles.size();
        // In these 3 steps the number alive may shrink but not grow. The 90 steps after them must
        // outlast whatever was left.
        run(system, random, 0.05);
        EXPECT_LE(system.particles.size(), live) << preset;
        run(system, random, 1.5);
        EXPECT_TRUE(system.particles.empty()) << preset;
    }
}

TEST(Particles, SprayFallsFromItsNozzle) {
    engine::Random random(5);
    ParticleSystem spray = playing("spray");
    run(spray, random, 0.3, {0, 2, 0});
    for (const auto& p : spray.particles) {
        EXPECT_LT(p.velocity.y, 0) << "spray goes down";
        EXPECT_LE(p.position.y, 2.1f);
    }
}

TEST(Particles, TheSameSeedRepeatsTheSameParticles) {
    const auto simulate = [](std::uint64_t seed) {
        engine::Random random(seed);
        ParticleSystem sparks = playing("sparks");
        run(sparks, random, 1);
        return sparks.particles;
    };
    const auto a = simulate(11), b = simulate(11);
    // Ends the test on a mismatch, so the loop below does not index past the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST(Particles, SprayIsDrawnInItsSpriteColour) {
    frontend_test::FixtureScene scene;
    engine::GameObject& nozzle = scene.engine.createObject("red_paint");
    nozzle.setLocalPosition({0, 3, 0});
    nozzle.sprite = engine::Sprite{};  // no art, only the colour
    nozzle.sprite->colour = {1, 0, 0, 1};
    nozzle.particles = ParticleSystem{};
    nozzle.particles->preset = "spray";
    nozzle.playParticles();
    for (int i = 0; i < 30; ++i) scene.engine.step(1.0 / 60);
    ASSERT_FALSE(nozzle.particles->particles.empty());

    frontend::Pictures pictures(640, 360, TL_CONTENT_DIR);  // the game's own drop art
    pictures.draw(scene.engine);
    int red = 0, otherHue = 0;
    for (int y = 0; y < pictures.height(); ++y)
        for (int x = 0; x < pictures.width(); ++x) {
            const std::uint32_t p = pictures.pixel(x, y);
            if (p == frontend_test::kBackground) continue;
            // Soft edges count as neither: red at half strength over the background #204060 gives
            // about (143, 32, 48), too weak for red and with no lead in green or blue. Drops in an
            // untinted blue or green would count as otherHue.
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (r > 150 && g < 90 && b < 110)
                ++red;
            else if (g > r + 40 || b > r + 60)
                ++otherHue;
        }
    EXPECT_GT(red, 50);
    EXPECT_LT(otherHue, red / 4);
}

}  // namespace
