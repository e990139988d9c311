#pragma once
// Particle systems are simulated here, headless and from the seeded random source, so a run
// repeats exactly; the front end only draws the particles.

#include <string_view>

#include "engine/components.hpp"
#include "engine/random.hpp"

namespace engine {

bool isParticlePreset(std::string_view preset);
// play() starts a burst or a stream by its preset; stop() ends emission (live particles fade out).
void playParticles(ParticleSystem& system);
void stopParticles(ParticleSystem& system);
void advanceParticles(ParticleSystem& system, Vec3 emitter, float dt, Random& random);

}  // namespace engine
