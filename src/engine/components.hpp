#pragma once
// Component data an object may carry. Operations that the game performs on them go through
// GameObject (so that each one is traced); the front end reads them to draw and play.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/vec.hpp"

namespace engine {

// A rectangle of `size` world units (at scale 1) around `pivot` (fractions of the size),
// showing sprite `name` of `collection`. An empty collection draws nothing but still has bounds,
// which is what a drop target needs.
struct Sprite {
    std::string collection;
    std::string name;
    Colour colour;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
};

struct SoundSource {
    std::string clip;
    bool loop = false;
    bool playOnStart = false;
    float volume = 1;
    bool playing = false;
    std::uint32_t plays = 0;  // bumped by every play, so the audio side sees restarts
};

// Age beside position and life beside velocity, so that a frame ages a particle four floats at
// a time with little shuffling (particles.cpp).
struct Particle {
    Vec3 position;
    float age = 0;
    Vec3 velocity;
    float life = 1;
    float size = 0.1f;
    float angle = 0;
    float spin = 0;
    Colour colour;
    int look = 0;
};

struct ParticleSystem {
    std::string preset;
    bool playOnStart = false;
    bool playing = false;
    float emitted = 0;  // particles emitted by the current play (fractional, for steady rates)
    float playTime = 0;
    std::uint32_t plays = 0;
    std::vector<Particle> particles;
    // While motion is deferred (particles.hpp): the frames not yet moved by, in order, and for
    // each particle its age now, its life and the first of those frames it has yet to move by.
    struct Unmoved {
        std::string preset;  // the system's as the first of the frames came
        std::vector<float> frames;
        std::vector<float> ages, lives;
        std::vector<std::uint32_t> since;
    } unmoved;
};

struct BoxCollider {
    Vec2 size{1, 1};
    Vec2 offset;
};

// A tappable button: while enabled, a tap calls `method` on the object named `target`. A button
// with a `hold` is a gate for grown-ups: only holding it that many seconds calls, and a tap does not.
struct Button {
    bool enabled = true;
    std::string target;
    std::string method;
    float hold = 0;
};

// Once a hold lets go, its ring empties from full in this time.
inline constexpr double kHoldEmptySeconds = 0.4;

// Pixels made while the game runs (an ad's pictures): 4 bytes (RGBA) a pixel, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Interface canvas elements, laid out in world units like everything else. An image shows its
// `pixels` when it has them, else its `texture` art; either is fitted inside `size`, keeping its shape.
struct CanvasImage {
    std::string texture;
    Vec2 size{1, 1};
    std::shared_ptr<const Bitmap> pixels;
};

struct CanvasText {
    std::string text;
    float fontSize = 0.4f;  // world units
    Colour colour{0.1f, 0.1f, 0.15f, 1};
    Vec2 size{4, 0.5f};
};

// The components an object may carry, as a scene file gives them and as the object holds them.
struct Components {
    std::optional<Sprite> sprite;
    std::optional<SoundSource> sound;
    std::optional<ParticleSystem> particles;
    std::optional<BoxCollider> collider;
    std::optional<Button> button;
    std::optional<CanvasImage> image;
    std::optional<CanvasText> text;
};

}  // namespace engine
