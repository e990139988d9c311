#pragma once
// Drawing primitives: textured quads under any affine placement (turned, scaled, mirrored or
// skewed) and filled convex shapes, in renderer coordinates.

#include <array>
#include <span>

#include "engine/vec.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

class CopyBuffers;

// Corners in the order top-left, top-right, bottom-right, bottom-left of the texture.
using Corners = std::array<engine::Vec2, 4>;

// The texture (all of it) stretched over the corners, tinted by `colour` (alpha included). In
// software, a steady frame's quads are drawn with no buffer of SDL's own: at whole pixels where
// they stand at their texture's size, and through `buffers` where they are scaled or stand turned
// (without them, or while the art turns, SDL makes buffers of its own for each).
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour,
              CopyBuffers* buffers = nullptr);

// Whether drawQuad of the same paints every pixel of the `width` x `height` rectangle at the
// origin with opaque art, so that what lies under it needs no drawing.
bool coversOpaquely(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour,
                    CopyBuffers* buffers, int width, int height);

// The same as two textured triangles, whatever the placement: for small art drawn many times a
// frame (particles), where the software renderer's turned copy would make and free temporary
// surfaces for each one, and its nearest-texel sampling does not show at that size.
void drawQuadAsTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour);

inline constexpr std::size_t kMaxPolygonPoints = 64;  // more are ignored

// A convex polygon filled with one colour, blended by its alpha.
void fillConvex(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour);

// A closed outline through the points.
void strokePolygon(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour);

}  // namespace frontend
