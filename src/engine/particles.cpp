#include "engine/particles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr std::size_t kMaxParticles = 2000;  // per system: a stuck stream must not grow without end
constexpr int kLooks = 5;
constexpr std::uint32_t kFramesKept = 64;  // frames no particle still needs, let go of a batch at a time

// One row per preset. Directions are degrees in the world (90 = up); particles leave the emitter
// within `spread` degrees either side of `direction`.
struct Preset {
    std::string_view name;
    float burst;     // particles at play
    float rate;      // particles per second while playing
    float duration;  // seconds of emission, 0 = until stopped
    float direction, spread;
    float speedMin, speedMax;
    float gravity;  // world units per second squared, along y
    float drag;     // fraction of velocity lost per second
    float radius;   // particles start this far around the emitter
    float lifeMin, lifeMax;
    float sizeMin, sizeMax;
    float shrink;                        // size decays as e^(-shrink * age)
    float spinMax;                       // degrees per second, either way
    float fadeFrom;                      // fraction of life after which the particle fades out
    std::array<Colour, kLooks> colours;  // by look
};

// Confetti carries its colours in its art, sparks glow warm, spray is tinted when drawn.
constexpr std::array<Preset, 3> kPresets{{
    {"confetti",
     60,
     0,
     0.01f,
     90,
     60,
     6,
     11,
     -4,
     2,
     0.2f,
     2,
     3,
     0.18f,
     0.3f,
     0,
     540,
     0.7f,
     {{kWhite, kWhite, kWhite, kWhite, kWhite}}},
    {"sparks",
     0,
     90,
     0,
     90,
     75,
     2.5f,
     6,
     -12,
     0.5f,
     0.05f,
     0.25f,
     0.6f,
     0.18f,
     0.32f,
     2,
     0,
     0.5f,
     {{{1, 0.95f, 0.6f, 1}, {1, 0.75f, 0.2f, 1}, {1, 1, 1, 1}, {1, 0.55f, 0.1f, 1}, {1, 0.85f, 0.4f, 1}}}},
    {"spray",
     0,
     140,
     0,
     270,
     18,
     3,
     5.5f,
     -3,
     0.3f,
     0.05f,
     0.5f,
     0.9f,
     0.12f,
     0.2f,
     0,
     0,
     0.6f,
     {{{1, 1, 1, 0.95f}, {1, 1, 1, 0.85f}, {1, 1, 1, 0.9f}, {1, 1, 1, 0.8f}, {1, 1, 1, 0.9f}}}},
}};

const Preset* findPreset(std::string_view name) {
    for (const auto& p : kPresets)
        if (p.name == name) return &p;
    return nullptr;
}

void emit(ParticleSystem& system, const Preset& preset, Vec3 emitter, Random& random) {
    if (system.particles.size() >= kMaxParticles) return;
    Particle p;
    const float around = random.range(0, 360) * kDegToRad, offset = preset.radius * random.value();
    p.position = {emitter.x + offset * std::cos(around), emitter.y + offset * std::sin(around), emitter.z};
    const float heading = (preset.direction + random.range(-preset.spread, preset.spread)) * kDegToRad;
    const float speed = random.range(preset.speedMin, preset.speedMax);
    p.velocity = {speed * std::cos(heading), speed * std::sin(heading), 0};
    p.life = random.range(preset.lifeMin, preset.lifeMax);
    p.size = random.range(preset.sizeMin, preset.sizeMax);
    p.angle = random.range(0, 360);
    p.spin = random.range(-preset.spinMax, preset.spinMax);
    p.look = std::min(static_cast<int>(random.value() * kLooks), kLooks - 1);
    p.colour = preset.colours[static_cast<std::size_t>(p.look)];
    system.particles.push_back(p);
}

// What one frame does to every particle of a system alike, worked out once a frame. The moving
// parts of a particle are aged four floats at a time, as they lie in memory:
//   position.x y z, age | velocity.x y z, life | size, angle, spin, colour.r | colour.g b a, look
// Each lane does what the plain arithmetic would: a lane left as it is is multiplied by 1 or has
// -0 added, both of which give back every float exactly, so the results are the same floats.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int __attribute__((vector_size(16)));

static_assert(std::is_standard_layout_v<Particle> && offsetof(Particle, position) == 0 &&
              offsetof(Particle, age) == 12 && offsetof(Particle, velocity) == 16 && offsetof(Particle, life) == 28 &&
              offsetof(Particle, size) == 32 && offsetof(Particle, angle) == 36 && offsetof(Particle, spin) == 40 &&
              offsetof(Particle, colour) == 44 && offsetof(Particle, look) == 60 && sizeof(Particle) == 64);

struct Ageing {
    float fadeFrom, fadeSpan;
    std::array<float, kLooks> alpha;
    Floats4 keptV, gainV, stepP, ageP, shrinkC, spinC;
    Ints4 leaveC;
    Ageing(const Preset& preset, float frame) : fadeFrom(preset.fadeFrom), fadeSpan(1 - preset.fadeFrom) {
        const float kept = std::max(0.0f, 1 - preset.drag * frame), shrunk = std::exp(-preset.shrink * frame);
        for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = preset.colours[i].a;
        keptV = Floats4{kept, kept, kept, 1};
        gainV = Floats4{-0.0f, preset.gravity * frame, -0.0f, -0.0f};
        stepP = Floats4{frame, frame, frame, -0.0f};  // a life, always above 0, times -0 is -0
        ageP = Floats4{-0.0f, -0.0f, -0.0f, frame};
        shrinkC = Floats4{shrunk, 1, 1, 1};
        spinC = Floats4{0, frame, 0, 0};
        leaveC = Ints4{kSign, 0, kSign, kSign};  // what spinC leaves at 0 is made -0
    }
    static constexpr int kSign = static_cast<int>(0x8000'0000u);
};

Floats4 load(const void* at) {
    Floats4 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void store(void* at, Floats4 v) { std::memcpy(at, &v, sizeof v); }

// Ages `from` into `to`, which is `from` itself or a free place before it. False when the
// particle has come to the end of its life.
bool age(const Particle& from, Particle& to, const Ageing& frame) {
    const auto* in = reinterpret_cast<const unsigned char*>(&from);
    Floats4 a = load(in), b = load(in + 16), c = load(in + 32);
    const Floats4 d = load(in + 48);
    const int look = from.look;
    b = b * frame.keptV + frame.gainV;     // velocity loses to drag, y gains gravity
    a = a + b * frame.stepP + frame.ageP;  // position follows velocity; the particle ages
    const Floats4 spin = __builtin_shufflevector(c, c, 2, 2, 2, 2) * frame.spinC;
    c = c * frame.shrinkC + (Floats4)((Ints4)spin | frame.leaveC);  // shrinks and spins
    const float t = (a / b)[3];
    const float fade = t <= frame.fadeFrom ? 1 : std::max(0.0f, (1 - t) / frame.fadeSpan);
    auto* out = reinterpret_cast<unsigned char*>(&to);
    store(out, a);
    store(out + 16, b);
    store(out + 32, c);
    store(out + 48, d);
    to.colour.a = frame.alpha[static_cast<std::size_t>(look)] * fade;
    return (a < b)[3];
}

// Ages every particle and drops those at the end of their life, in one pass that keeps the order.
void ageAll(std::vector<Particle>& particles, const Ageing& frame) {
    auto kept = particles.begin();
    for (const Particle& p : particles)
        if (age(p, *kept, frame)) ++kept;
    particles.erase(kept, particles.end());
}

// Deferred motion: each particle's age is kept apart, aged as age() ages it (age + dt, the same
// float), so that it leaves on the frame it would have.
void beginUnmoved(ParticleSystem& system) {
    auto& u = system.unmoved;
    u.preset = system.preset;
    for (const Particle& p : system.particles) {
        u.ages.push_back(p.age);
        u.lives.push_back(p.life);
        u.since.push_back(0);
    }
}

// Ages every particle by `dt`, four at a time; false when some have come to the end of their life.
bool ageAllAlive(std::vector<float>& agesOf, const std::vector<float>& livesOf, float dt) {
    float* ages = agesOf.data();  // plain pointers: a store through one cannot move the other
    const float* lives = livesOf.data();
    const std::size_t n = agesOf.size();
    const Floats4 step{dt, dt, dt, dt};
    Ints4 alive{-1, -1, -1, -1};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const Floats4 age = load(&ages[i]) + step;
        store(&ages[i], age);
        alive &= age < load(&lives[i]);
    }
    bool all = (alive[0] & alive[1] & alive[2] & alive[3]) != 0;
    for (; i < n; ++i) all = (ages[i] += dt) < lives[i] && all;
    return all;
}

void deferFrame(ParticleSystem& system, float dt) {
    auto& u = system.unmoved;
    if (u.frames.empty()) beginUnmoved(system);
    u.frames.push_back(dt);
    if (ageAllAlive(u.ages, u.lives, dt)) return;
    Particle* particles = system.particles.data();
    float *ages = u.ages.data(), *lives = u.lives.data();
    std::uint32_t* firstFrames = u.since.data();
    std::size_t kept = 0;
    while (ages[kept] < lives[kept]) ++kept;  // one at least has come to its end
    for (std::size_t i = kept + 1; i < u.ages.size(); ++i) {
        if (!(ages[i] < lives[i])) continue;
        particles[kept] = particles[i];
        ages[kept] = ages[i];
        lives[kept] = lives[i];
        firstFrames[kept] = firstFrames[i];
        ++kept;
    }
    system.particles.resize(kept);
    u.ages.resize(kept);
    u.lives.resize(kept);
    u.since.resize(kept);
    if (kept == 0) {
        u.frames.clear();
        return;
    }
    // Particles stay in the order they came, so the first is the one that has missed the most.
    if (const std::uint32_t unneeded = u.since.front(); unneeded >= kFramesKept) {
        u.frames.erase(u.frames.begin(), u.frames.begin() + unneeded);
        for (std::uint32_t& since : u.since) since -= unneeded;
    }
}

// Particles emitted after the first deferred frame move only by the frames after their own.
void noteEmitted(ParticleSystem& system) {
    auto& u = system.unmoved;
    if (u.frames.empty()) return;
    for (std::size_t i = u.ages.size(); i < system.particles.size(); ++i) {
        u.ages.push_back(system.particles[i].age);
        u.lives.push_back(system.particles[i].life);
        u.since.push_back(static_cast<std::uint32_t>(u.frames.size()));
    }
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

void advanceParticles(ParticleSystem& system, Vec3 emitter, float dt, Random& random, bool deferMotion) {
    const auto& unmoved = system.unmoved;
    if (!unmoved.frames.empty() && (!deferMotion || unmoved.preset != system.preset)) settleParticles(system);
    const Preset* preset = findPreset(system.preset);
    if (!preset) return;
    if (!system.particles.empty()) {
        if (deferMotion)
            deferFrame(system, dt);
        else
            ageAll(system.particles, Ageing(*preset, dt));
    }
    if (!system.playing) return;
    if (system.playTime == 0)
        for (int i = 0; i < static_cast<int>(preset->burst); ++i) emit(system, *preset, emitter, random);
    system.playTime += dt;
    system.emitted += preset->rate * dt;
    for (; system.emitted >= 1; system.emitted -= 1) emit(system, *preset, emitter, random);
    if (preset->duration > 0 && system.playTime >= preset->duration) system.playing = false;
    noteEmitted(system);
}

void settleParticles(ParticleSystem& system) {
    auto& u = system.unmoved;
    if (u.frames.empty()) return;
    if (const Preset* preset = findPreset(u.preset)) {
        std::size_t moving = 0;  // the particles there for frame f: those before it came first
        for (std::size_t f = 0; f < u.frames.size(); ++f) {
            while (moving < u.since.size() && u.since[moving] <= f) ++moving;
            const Ageing frame(*preset, u.frames[f]);
            for (std::size_t i = 0; i < moving; ++i) age(system.particles[i], system.particles[i], frame);
        }
    }
    u.frames.clear();
    u.ages.clear();
    u.lives.clear();
    u.since.clear();
}

}  // namespace engine
