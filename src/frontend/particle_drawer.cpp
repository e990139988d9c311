#include "frontend/particle_drawer.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include <SDL.h>

#include "frontend/raster_size.hpp"

namespace frontend {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

enum class Facing { Spin, Tumble, AlongFlight };

// How each preset looks: art by particle look (0..4), blending, how a particle is turned, and the
// width its art is rasterised at: that of the preset's largest particle, which every particle is
// drawn down from as it shrinks, so a burst never rasterises mid-play.
struct Look {
    std::string_view preset;
    std::array<std::string_view, 5> art;
    SDL_BlendMode blend;
    Facing facing;
    bool tintedBySprite;
    float rasterWidth;
};

constexpr std::array<Look, 3> kLooks{{
    {"confetti",
     {"common/confetti_rect.svg", "common/confetti_circle.svg", "common/confetti_triangle.svg",
      "common/confetti_star.svg", "common/confetti_ribbon.svg"},
     SDL_BLENDMODE_BLEND,
     Facing::Tumble,
     false,
     0.3f},
    {"sparks",
     {"common/spark.svg", "common/spark.svg", "common/spark.svg", "common/spark.svg", "common/spark.svg"},
     SDL_BLENDMODE_ADD,
     Facing::Spin,
     false,
     0.32f},
    {"spray",
     {"common/paint_drop.svg", "common/paint_drop.svg", "common/paint_drop.svg", "common/paint_drop.svg",
      "common/paint_drop.svg"},
     SDL_BLENDMODE_BLEND,
     Facing::AlongFlight,
     true,
     0.2f},
}};

const Look* findLook(std::string_view preset) {
    for (const auto& look : kLooks)
        if (look.preset == preset) return &look;
    return nullptr;
}

// A particle's placement: its size is its width in world units, turned by `degrees`.
engine::Affine placement(const engine::Particle& p, float degrees, float squash) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * squash, s * squash, -s, c, p.position.x, p.position.y, p.position.z};
}

// The art of each particle look, resolved once per system rather than once per particle.
struct LookArt {
    std::array<SDL_Texture*, 5> texture{};
    std::array<float, 5> aspect{};  // width over height
};

LookArt lookArt(const Look& look, ArtCache& art, float pixelsPerUnit) {
    LookArt out;
    for (std::size_t i = 0; i < look.art.size(); ++i) {
        out.aspect[i] = art.aspect(look.art[i]).value_or(1);
        out.texture[i] = art.texture(
            look.art[i], rasterSize({look.rasterWidth, look.rasterWidth / out.aspect[i]}, pixelsPerUnit, {1, 1}));
    }
    return out;
}

}  // namespace

void ParticleDrawer::prepare(const engine::ParticleSystem& system, float pixelsPerUnit) {
    if (const Look* look = findLook(system.preset)) lookArt(*look, art_, pixelsPerUnit);
}

void ParticleDrawer::draw(const engine::GameObject& object, const ViewMapping& view) {
    const engine::ParticleSystem& system = *object.particles;
    const Look* look = findLook(system.preset);
    if (!look || system.particles.empty()) return;
    // The tint takes the sprite's hue only: the sprite itself may well be hidden.
    const engine::Colour tint = look->tintedBySprite && object.sprite ? object.sprite->colour : engine::kWhite;
    const LookArt art = lookArt(*look, art_, view.pixelsPerUnit());
    for (SDL_Texture* texture : art.texture)
        if (texture) SDL_SetTextureBlendMode(texture, look->blend);

    for (const engine::Particle& p : system.particles) {
        const std::size_t which = static_cast<std::size_t>(p.look) % look->art.size();
        SDL_Texture* texture = art.texture[which];
        if (!texture) continue;
        const float width = p.size, height = p.size / art.aspect[which];
        float degrees = p.angle, squash = 1;
        if (look->facing == Facing::Tumble) squash = 0.3f + 0.7f * std::abs(std::cos(p.angle * 2 * kDegToRad));
        // The drop's tip trails its flight.
        if (look->facing == Facing::AlongFlight) degrees = std::atan2(p.velocity.y, p.velocity.x) / kDegToRad + 90;
        const engine::Colour colour{p.colour.r * tint.r, p.colour.g * tint.g, p.colour.b * tint.b, p.colour.a};
        drawQuadAsTriangles(renderer_, texture,
                            view.corners(placement(p, degrees, squash), -width / 2, -height / 2, width / 2, height / 2),
                            colour);
    }
    for (SDL_Texture* texture : art.texture)
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace frontend
