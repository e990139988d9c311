#include "frontend/quad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL.h>

namespace frontend {
namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_Color toSdl(engine::Colour c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// A quad that is a turned (perhaps mirrored) rectangle goes through RenderCopyEx, whose software
// path filters turned art smoothly where triangles sample the nearest texel.
bool copyAsRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    const engine::Vec2 across{q[1].x - q[0].x, q[1].y - q[0].y}, down{q[3].x - q[0].x, q[3].y - q[0].y};
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w <= 0 || h <= 0 || std::abs(across.x * down.x + across.y * down.y) > 1e-3f * w * h) return false;
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    const SDL_FRect dst{(q[0].x + q[2].x - w) / 2, (q[0].y + q[2].y - h) / 2, w, h};
    const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

}  // namespace

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour) {
    if (!texture) return;
    const SDL_Color c = toSdl(colour);
    if (c.a == 0 || copyAsRectangle(renderer, texture, corners, c)) return;
    constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{corners[static_cast<std::size_t>(i)].x, corners[static_cast<std::size_t>(i)].y}, c, {kU[i], kV[i]}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

void fillConvex(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour) {
    const SDL_Color c = toSdl(colour);
    if (points.size() < 3 || c.a == 0) return;
    std::array<SDL_Vertex, kMaxPolygonPoints> vertices;
    std::array<int, (kMaxPolygonPoints - 2) * 3> indices;
    const int n = static_cast<int>(std::min(points.size(), kMaxPolygonPoints));
    for (int i = 0; i < n; ++i) vertices[static_cast<std::size_t>(i)] = {{points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y}, c, {0, 0}};
    int count = 0;
    for (int i = 1; i + 1 < n; ++i)
        for (int index : {0, i, i + 1}) indices[static_cast<std::size_t>(count++)] = index;
    // Untextured geometry takes the renderer's draw blend mode, which clearing leaves at none.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), n, indices.data(), count);
}

void strokePolygon(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour) {
    if (points.size() < 2) return;
    const SDL_Color c = toSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    std::array<SDL_FPoint, kMaxPolygonPoints + 1> line;
    const std::size_t n = std::min(points.size(), kMaxPolygonPoints);
    for (std::size_t i = 0; i < n; ++i) line[i] = {points[i].x, points[i].y};
    line[n] = line[0];
    SDL_RenderDrawLinesF(renderer, line.data(), static_cast<int>(n + 1));
}

}  // namespace frontend
