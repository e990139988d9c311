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

// How each preset looks: art by particle look (0..4), blending, and how a particle is turned.
struct Look {
    std::string_view preset;
    std::array<const char*, 5> art;
    SDL_BlendMode blend;
    Facing facing;
    bool tintedBySprite;
};

constexpr std::array<Look, 3> kLooks{{
    {"confetti",
     {"common/confetti_rect.svg", "common/confetti_circle.svg", "common/confetti_triangle.svg",
      "common/confetti_star.svg", "common/confetti_ribbon.svg"},
     SDL_BLENDMODE_BLEND, Facing::Tumble, false},
    {"sparks", {"common/spark.svg", "common/spark.svg", "common/spark.svg", "common/spark.svg", "common/spark.svg"},
     SDL_BLENDMODE_ADD, Facing::Spin, false},
    {"spray",
     {"common/paint_drop.svg", "common/paint_drop.svg", "common/paint_drop.svg", "common/paint_drop.svg",
      "common/paint_drop.svg"},
     SDL_BLENDMODE_BLEND, Facing::AlongFlight, true},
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

}  // namespace

void ParticleDrawer::draw(const engine::GameObject& object, const ViewMapping& view) {
    const engine::ParticleSystem& system = *object.particles;
    const Look* look = findLook(system.preset);
    if (!look || system.particles.empty()) return;
    // The tint takes the sprite's hue only: the sprite itself may well be hidden.
    const engine::Colour tint = look->tintedBySprite && object.sprite ? object.sprite->colour : engine::kWhite;

    for (const engine::Particle& p : system.particles) {
        const char* art = look->art[static_cast<std::size_t>(p.look) % look->art.size()];
        const float aspect = art_.aspect(art).value_or(1);  // width over height
        const float width = p.size, height = p.size / aspect;
        float degrees = p.angle, squash = 1;
        if (look->facing == Facing::Tumble) squash = 0.3f + 0.7f * std::abs(std::cos(p.angle * 2 * kDegToRad));
        // The drop's tip trails its flight.
        if (look->facing == Facing::AlongFlight) degrees = std::atan2(p.velocity.y, p.velocity.x) / kDegToRad + 90;
        SDL_Texture* texture = art_.texture(art, rasterSize({width, height}, view.pixelsPerUnit(), {1, 1}));
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, look->blend);
        const engine::Colour colour{p.colour.r * tint.r, p.colour.g * tint.g, p.colour.b * tint.b, p.colour.a};
        drawQuad(renderer_, texture, view.corners(placement(p, degrees, squash), -width / 2, -height / 2, width / 2, height / 2),
                 colour);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace frontend
