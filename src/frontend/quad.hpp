#pragma once
// Drawing primitives: textured quads under any affine placement (turned, scaled, mirrored or
// skewed) and filled convex shapes, in renderer coordinates.

#include <array>
#include <span>

#include "engine/vec.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// Corners in the order top-left, top-right, bottom-right, bottom-left of the texture.
using Corners = std::array<engine::Vec2, 4>;

// The texture (all of it) stretched over the corners, tinted by `colour` (alpha included).
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour);

inline constexpr std::size_t kMaxPolygonPoints = 64;  // more are ignored

// A convex polygon filled with one colour, blended by its alpha.
void fillConvex(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour);

// A closed outline through the points.
void strokePolygon(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour);

}  // namespace frontend
