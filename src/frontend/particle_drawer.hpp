#pragma once
// Draws the live particles of an object's particle system with the look of its preset:
// confetti as the art's five confetti pieces tumbling, sparks as glowing dots, spray as
// soft droplets in the colour of the object's sprite.

#include "engine/game_object.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/view_mapping.hpp"

struct SDL_Renderer;

namespace frontend {

class ParticleDrawer {
public:
    ParticleDrawer(SDL_Renderer* renderer, ArtCache& art) : renderer_(renderer), art_(art) {}
    void draw(const engine::GameObject& object, const ViewMapping& view);
    // Rasterises the art the system's particles are drawn with, at `pixelsPerUnit`.
    void prepare(const engine::ParticleSystem& system, float pixelsPerUnit);

private:
    SDL_Renderer* renderer_;
    ArtCache& art_;
};

}  // namespace frontend
