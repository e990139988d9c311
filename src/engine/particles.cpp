#include "engine/particles.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    float burst;       // particles at play
    float rate;        // particles per second while playing
    float duration;    // seconds of emission, 0 = until stopped
    float speedMin, speedMax;
    float gravity;
    float lifeMin, lifeMax;
    float sizeMin, sizeMax;
    std::array<Colour, 4> colours;
};

constexpr std::array<Preset, 3> kPresets{{
    {"confetti", 60, 0, 0.01f, 3, 7, -6, 1.5f, 2.5f, 0.12f, 0.22f,
     {{{0.95f, 0.26f, 0.21f, 1}, {1, 0.8f, 0.1f, 1}, {0.2f, 0.6f, 0.95f, 1}, {0.3f, 0.8f, 0.3f, 1}}}},
    {"sparks", 0, 80, 0, 1.5f, 4, -8, 0.2f, 0.5f, 0.04f, 0.08f,
     {{{1, 0.95f, 0.6f, 1}, {1, 0.75f, 0.2f, 1}, {1, 1, 1, 1}, {1, 0.55f, 0.1f, 1}}}},
    {"spray", 0, 120, 0, 2, 4, -1, 0.4f, 0.8f, 0.06f, 0.14f,
     {{{1, 1, 1, 0.8f}, {1, 1, 1, 0.6f}, {1, 1, 1, 0.7f}, {1, 1, 1, 0.5f}}}},
}};

const Preset* findPreset(std::string_view name) {
    for (const auto& p : kPresets)
        if (p.name == name) return &p;
    return nullptr;
}

void emit(ParticleSystem& system, const Preset& preset, Vec3 emitter, Random& random) {
    Particle p;
    p.position = emitter;
    const float angle = random.range(0, 6.2831853f);
    const float speed = random.range(preset.speedMin, preset.speedMax);
    p.velocity = {speed * std::cos(angle), speed * std::sin(angle) + speed * 0.5f, 0};
    p.life = random.range(preset.lifeMin, preset.lifeMax);
    p.size = random.range(preset.sizeMin, preset.sizeMax);
    p.angle = random.range(0, 360);
    p.spin = random.range(-360, 360);
    p.look = static_cast<int>(random.value() * 4.999f);
    p.colour = preset.colours[static_cast<std::size_t>(p.look % 4)];
    system.particles.push_back(p);
}

}  // namespace

bool isParticlePreset(std::string_view preset) { return findPreset(preset) != nullptr; }

void playParticles(ParticleSystem& system) {
    system.playing = true;
    system.playTime = 0;
    system.emitted = 0;
    ++system.plays;
}

void stopParticles(ParticleSystem& system) { system.playing = false; }

void advanceParticles(ParticleSystem& system, Vec3 emitter, float dt, Random& random) {
    const Preset* preset = findPreset(system.preset);
    if (!preset) return;
    for (auto& p : system.particles) {
        p.age += dt;
        p.velocity.y += preset->gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(system.particles, [](const Particle& p) { return p.age >= p.life; });
    if (!system.playing) return;
    if (system.playTime == 0)
        for (int i = 0; i < static_cast<int>(preset->burst); ++i) emit(system, *preset, emitter, random);
    system.playTime += dt;
    system.emitted += preset->rate * dt;
    for (; system.emitted >= 1; system.emitted -= 1) emit(system, *preset, emitter, random);
    if (preset->duration > 0 && system.playTime >= preset->duration) system.playing = false;
}

}  // namespace engine
