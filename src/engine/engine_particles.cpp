// The particle systems the engine follows: each played one, until it has stopped and its last
// particle has gone.

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/particles.hpp"

namespace engine {

void Engine::watchParticles(GameObject& object) {
    const auto at = std::lower_bound(particleObjects_.begin(), particleObjects_.end(), &object,
                                     [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
    if (at == particleObjects_.end() || *at != &object) particleObjects_.insert(at, &object);
}

void Engine::advanceParticleSystems(double dt) {
    // A system that has stopped and whose last particle has gone has nothing to do until it
    // plays again, which watches it again.
    std::size_t kept = 0;
    for (GameObject* object : particleObjects_) {
        if (!object->particles) continue;
        ParticleSystem& system = *object->particles;
        advanceParticles(system, object->position(), static_cast<float>(dt), random_, deferParticleMotion_);
        if (system.playing || !system.particles.empty()) particleObjects_[kept++] = object;
    }
    particleObjects_.resize(kept);
}

void Engine::deferParticleMotion(bool on) {
    deferParticleMotion_ = on;
    if (!on) settleParticles();
}

// Systems no longer watched have no particles left to move.
void Engine::settleParticles() {
    for (GameObject* object : particleObjects_)
        if (object->particles) engine::settleParticles(*object->particles);
}

}  // namespace engine
