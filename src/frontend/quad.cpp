#include "frontend/quad.hpp"

#include <algorithm>

#include <SDL.h>

namespace frontend {
namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_Color toSdl(engine::Colour c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

}  // namespace

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour) {
    if (!texture) return;
    const SDL_Color c = toSdl(colour);
    if (c.a == 0) return;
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
