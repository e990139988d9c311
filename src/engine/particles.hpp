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
// One frame. With `deferMotion`, for a run that draws nothing until it settles: particles still
// age and leave at the end of their life on the frame they would (so the count, and with it the
// emission, is as ever), but they move, turn, shrink and fade only when settled.
void advanceParticles(ParticleSystem& system, Vec3 emitter, float dt, Random& random, bool deferMotion = false);
// Moves every particle by each frame it has not yet moved by, to the same floats as moving it on
// every frame would have given.
void settleParticles(ParticleSystem& system);

}  // namespace engine
