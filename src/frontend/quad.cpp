#include "frontend/quad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL.h>

#include "frontend/copy_buffers.hpp"
#include "frontend/image.hpp"

namespace frontend {
namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_Color toSdl(engine::Colour c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// Unturned and unmirrored, to a thousandth of a pixel.
bool upright(const Corners& q) {
    constexpr float kSlack = 1e-3f;
    return std::abs(q[1].y - q[0].y) <= kSlack && std::abs(q[3].x - q[0].x) <= kSlack && q[1].x > q[0].x &&
           q[3].y > q[0].y;
}

void copyTinted(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopy(renderer, texture, from, &to);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Opaque art at full alpha hides what it lands on wholly: copied, not blended, it looks the same.
void copyOpaqueOrTinted(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to,
                        SDL_Color c) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const bool copy = c.a == 255 && isOpaqueTexture(texture) && SDL_GetTextureBlendMode(texture, &blend) == 0;
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    copyTinted(renderer, texture, from, to, c);
    if (copy) SDL_SetTextureBlendMode(texture, blend);
}

// An unturned rectangle within a pixel of the texture's own size is drawn at exactly that size on
// whole pixels: a plain copy, where a fraction of a pixel more would have the software renderer
// scale it through a buffer of its own.
bool unscaledLanding(SDL_Texture* texture, const Corners& q, SDL_Rect& dst) {
    if (!upright(q)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const float w = q[1].x - q[0].x, h = q[3].y - q[0].y;
    if (std::abs(static_cast<float>(tw) - w) >= 1 || std::abs(static_cast<float>(th) - h) >= 1) return false;
    dst = {static_cast<int>(std::lround((q[0].x + q[1].x - static_cast<float>(tw)) / 2)),
           static_cast<int>(std::lround((q[0].y + q[3].y - static_cast<float>(th)) / 2)), tw, th};
    return true;
}

bool copyUnscaled(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    SDL_Rect dst;
    if (!unscaledLanding(texture, q, dst)) return false;
    copyOpaqueOrTinted(renderer, texture, nullptr, dst, c);
    return true;
}

// Where a quad lands as a turned (perhaps mirrored) rectangle, or false for a skewed one.
bool asRectangle(const Corners& q, SDL_FRect& dst, double& degrees, bool& mirrored) {
    const engine::Vec2 across{q[1].x - q[0].x, q[1].y - q[0].y}, down{q[3].x - q[0].x, q[3].y - q[0].y};
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w <= 0 || h <= 0 || std::abs(across.x * down.x + across.y * down.y) > 1e-3f * w * h) return false;
    mirrored = across.x * down.y - across.y * down.x < 0;
    dst = {(q[0].x + q[2].x - w) / 2, (q[0].y + q[2].y - h) / 2, w, h};
    degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    return true;
}

// A turned (perhaps mirrored) rectangle through RenderCopyEx, which filters it smoothly: the way
// elsewhere than in software, and there where no kept buffer serves.
bool copyAsRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    SDL_FRect dst;
    double degrees = 0;
    bool mirrored = false;
    if (!asRectangle(q, dst, degrees, mirrored)) return false;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// In software, an unturned rectangle of another size than its texture (ARGB8888, as all art is)
// is stretched plainly into the kept target and blended from there at its own size: what SDL does
// itself, less the buffer it would make and free for each copy. Whole pixels are taken as SDL
// takes them, by truncation.
bool stretchedLanding(const Corners& q, SDL_Rect& to) {
    SDL_FRect dst;
    double degrees = 0;
    bool mirrored = false;
    if (!upright(q) || !asRectangle(q, dst, degrees, mirrored)) return false;
    to = {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    return true;
}

bool copyStretched(CopyBuffers& buffers, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    SDL_Rect to;
    if (!stretchedLanding(q, to)) return false;
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_GetTextureBlendMode(texture, &blend) != 0)
        return false;
    SDL_Renderer* renderer = buffers.renderer();
    SDL_Texture* target = buffers.stretchTarget(to.w, to.h);
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) return false;
    const SDL_Rect stretched{0, 0, to.w, to.h};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, &stretched);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer, nullptr);  // runs the stretch, and puts back the viewport and clip
    const bool opaque = c.a == 255 && isOpaqueTexture(texture);
    SDL_SetTextureBlendMode(target, opaque ? SDL_BLENDMODE_NONE : blend);
    copyTinted(renderer, target, &stretched, to, c);
    SDL_RenderFlush(renderer);  // before the target is stretched into again
    return true;
}

// In software, a rectangle that has stood turned so for a few frames is blended from the turned
// copy kept of it, placed where SDL's own turned copy would land.
bool copyKeptTurned(CopyBuffers& buffers, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    SDL_FRect dst;
    double degrees = 0;
    bool mirrored = false;
    if (!asRectangle(q, dst, degrees, mirrored)) return false;
    const CopyBuffers::Turn turn{texture, dst.w, dst.h, degrees, mirrored};
    int margin = 0;
    SDL_Texture* copy = buffers.turned(turn, margin);
    if (!copy) return false;
    const SDL_Rect to{static_cast<int>(dst.x) - margin, static_cast<int>(dst.y) - margin,
                      static_cast<int>(dst.w) + 2 * margin, static_cast<int>(dst.h) + 2 * margin};
    copyTinted(buffers.renderer(), copy, nullptr, to, c);
    return true;
}

// In software, a rectangle that turns from frame to frame is turned now into the texture kept
// for it, and blended from there, centred where SDL's own turned copy would be.
bool copyTurnedNow(CopyBuffers& buffers, SDL_Texture* texture, const Corners& q, SDL_Color c) {
    SDL_FRect dst;
    double degrees = 0;
    bool mirrored = false;
    if (!asRectangle(q, dst, degrees, mirrored)) return false;
    int w = 0, h = 0;
    SDL_Texture* turned = buffers.turnedNow({texture, dst.w, dst.h, degrees, mirrored}, w, h);
    if (!turned) return false;
    const SDL_Rect from{0, 0, w, h};
    const SDL_Rect to{static_cast<int>(std::lround(dst.x + dst.w / 2 - static_cast<float>(w) / 2)),
                      static_cast<int>(std::lround(dst.y + dst.h / 2 - static_cast<float>(h) / 2)), w, h};
    copyTinted(buffers.renderer(), turned, &from, to, c);
    return true;
}

// Two triangles. In software, each goes alone: SDL would take a pair that makes an unturned or
// half-turned rectangle for a copy, and copy it through buffers of its own.
void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, SDL_Color c, bool apart) {
    constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
    SDL_Vertex vertices[4];
    for (std::size_t i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {kU[i], kV[i]}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (!apart) {
        SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
        return;
    }
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 3);
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices + 3, 3);
}

}  // namespace

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour,
              CopyBuffers* buffers) {
    if (!texture) return;
    const SDL_Color c = toSdl(colour);
    if (c.a == 0 || copyUnscaled(renderer, texture, corners, c)) return;
    if (!isSoftwareRenderer(renderer)) {
        if (!copyAsRectangle(renderer, texture, corners, c)) drawTriangles(renderer, texture, corners, c, false);
        return;
    }
    if (upright(corners)) {
        if (!buffers || !copyStretched(*buffers, texture, corners, c)) copyAsRectangle(renderer, texture, corners, c);
        return;
    }
    if (!buffers || !(copyKeptTurned(*buffers, texture, corners, c) || copyTurnedNow(*buffers, texture, corners, c))) {
        if (!copyAsRectangle(renderer, texture, corners, c)) drawTriangles(renderer, texture, corners, c, true);
    }
}

bool coversOpaquely(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour,
                    CopyBuffers* buffers, int width, int height) {
    if (!texture || toSdl(colour).a != 255 || !isOpaqueTexture(texture) || !upright(corners)) return false;
    SDL_Rect to;
    const bool whole = unscaledLanding(texture, corners, to);
    if (!whole && isSoftwareRenderer(renderer) &&
        !(buffers && stretchedLanding(corners, to) && buffers->stretchTarget(to.w, to.h)))
        return false;  // SDL's own way
    if (whole || isSoftwareRenderer(renderer))
        return to.x <= 0 && to.y <= 0 && to.x + to.w >= width && to.y + to.h >= height;
    return corners[0].x <= 0 && corners[0].y <= 0 && corners[2].x >= static_cast<float>(width) &&
           corners[2].y >= static_cast<float>(height);
}

void drawQuadAsTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners, engine::Colour colour) {
    const SDL_Color c = toSdl(colour);
    if (!texture || c.a == 0) return;
    drawTriangles(renderer, texture, corners, c, isSoftwareRenderer(renderer));
}

void fillConvex(SDL_Renderer* renderer, std::span<const engine::Vec2> points, engine::Colour colour) {
    const SDL_Color c = toSdl(colour);
    if (points.size() < 3 || c.a == 0) return;
    std::array<SDL_Vertex, kMaxPolygonPoints> vertices;
    std::array<int, (kMaxPolygonPoints - 2) * 3> indices;
    const int n = static_cast<int>(std::min(points.size(), kMaxPolygonPoints));
    for (int i = 0; i < n; ++i)
        vertices[static_cast<std::size_t>(i)] = {
            {points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y}, c, {0, 0}};
    int count = 0;
    for (int i = 1; i + 1 < n; ++i)
        for (int index : {0, i, i + 1}) indices[static_cast<std::size_t>(count++)] = index;
    // Untextured geometry takes the renderer's draw blend mode, which clearing leaves at none. An
    // opaque fill needs no blending, which the software renderer would do through a surface of
    // its own for every triangle.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
