#include "frontend/copy_buffers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "frontend/turn_pixels.hpp"

namespace frontend {
namespace {

constexpr int kStep = 256;                 // pixels: the stretch target grows to the next multiple
constexpr int kLargest = 4096;             // larger copies go SDL's own way
constexpr std::uint64_t kKeptFrames = 30;  // a turned copy unused for longer is let go
// Frames in a row a turn is drawn before it is kept: a window frame that runs no step of the game
// shows turning art at the angle of the frame before, which is not yet standing still.
constexpr int kSteadyFrames = 3;

int roundUp(int v) { return (v + kStep - 1) / kStep * kStep; }

Uint32 unpremultiplied(Uint32 argb) {
    const Uint32 a = argb >> 24;
    if (a == 0 || a == 255) return argb;
    auto channel = [&](int shift) {
        return std::min<Uint32>(255, (((argb >> shift) & 0xff) * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

CopyBuffers::CopyBuffers(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), software_(isSoftwareRenderer(renderer)) {}

// A window's surface is asked for each time: the window makes it anew when its size changes.
SDL_Surface* CopyBuffers::surface() const {
    if (!software_) return nullptr;
    if (surface_) return surface_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

CopyBuffers::~CopyBuffers() {
    if (stretch_) SDL_DestroyTexture(stretch_);
    if (turningTexture_) SDL_DestroyTexture(turningTexture_);
    for (Kept& k : kept_)
        if (k.copy) SDL_DestroyTexture(k.copy);
}

void CopyBuffers::beginFrame() {
    ++frame_;
    // A scene that scales or turns nothing any more gives their room back.
    if (stretch_ && stretchUsed_ + kKeptFrames < frame_) {
        SDL_DestroyTexture(stretch_);
        stretch_ = nullptr;
        stretchW_ = stretchH_ = 0;
    }
    if (turningTexture_ && turningUsed_ + kKeptFrames < frame_) {
        SDL_DestroyTexture(turningTexture_);
        turningTexture_ = nullptr;
        turningW_ = turningH_ = 0;
        std::vector<std::uint32_t>().swap(turning_);
    }
    for (Unturned& u : unturned_)
        if (u.lastFrame + kKeptFrames < frame_) u = {};
    for (Kept& k : kept_) {
        if (k.lastFrame + kKeptFrames >= frame_) continue;
        if (k.copy) SDL_DestroyTexture(k.copy);
        k = {};
    }
}

SDL_Texture* CopyBuffers::grown(SDL_Texture*& texture, int& haveW, int& haveH, int w, int h, int access) {
    if (!software_ || w <= 0 || h <= 0 || w > kLargest || h > kLargest) return nullptr;
    if (texture && w <= haveW && h <= haveH) return texture;
    const int newW = std::max(haveW, roundUp(w)), newH = std::max(haveH, roundUp(h));
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, newW, newH);
    if (!made) return nullptr;
    if (texture) SDL_DestroyTexture(texture);
    texture = made;
    haveW = newW;
    haveH = newH;
    return texture;
}

SDL_Texture* CopyBuffers::stretchTarget(int w, int h) {
    stretchUsed_ = frame_;
    return grown(stretch_, stretchW_, stretchH_, w, h, SDL_TEXTUREACCESS_TARGET);
}

SDL_Texture* CopyBuffers::turned(const Turn& turn, int& margin) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (!software_ || !(turn.w >= 1 && turn.h >= 1 && turn.w <= kLargest && turn.h <= kLargest) ||
        SDL_GetTextureBlendMode(turn.texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
        return nullptr;
    Kept* found = nullptr;
    for (Kept& k : kept_)
        if (k.lastFrame != 0 && k.turn == turn) found = &k;
    if (!found) {  // seen for the first time: drawn SDL's way, kept in mind in place of the stalest
        Kept* stalest = std::min_element(kept_.begin(), kept_.end(),
                                         [](const Kept& a, const Kept& b) { return a.lastFrame < b.lastFrame; });
        if (stalest->copy) SDL_DestroyTexture(stalest->copy);
        *stalest = {turn, nullptr, 0, frame_, 1};
        return nullptr;
    }
    if (found->lastFrame + 1 == frame_)
        ++found->frames;
    else if (found->lastFrame != frame_)
        found->frames = 1;
    found->lastFrame = frame_;
    if (!found->copy && found->frames >= kSteadyFrames) found->copy = makeTurned(turn, found->margin);
    margin = found->margin;
    return found->copy;
}

// The copy is SDL's own turned copy of the texture, with the rectangle `margin` pixels in from
// every side, which leaves room for every corner. Blended onto a clear target, SDL's turned copy
// comes out with its colours multiplied by their alpha; they are divided back, so that the copy
// blends as SDL's turned copy itself would. Only blended art is kept so.
SDL_Texture* CopyBuffers::makeTurned(const Turn& turn, int& margin) {
    const int tw = static_cast<int>(turn.w), th = static_cast<int>(turn.h);
    margin = static_cast<int>(std::ceil(std::hypot(tw, th) / 2 - std::min(tw, th) / 2.0)) + 2;
    const int w = tw + 2 * margin, h = th + 2 * margin;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const SDL_FRect at{static_cast<float>(margin), static_cast<float>(margin), turn.w, turn.h};
    SDL_RenderCopyExF(renderer_, turn.texture, nullptr, &at, turn.degrees, nullptr,
                      turn.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);  // puts back the viewport and clip
    SDL_DestroyTexture(target);
    if (!read) return nullptr;
    for (Uint32& p : pixels) p = unpremultiplied(p);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return nullptr;
    SDL_UpdateTexture(copy, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

// The art is stretched to its whole-pixel size in the stretch target, as SDL stretches it before
// it turns it, and read back: once for as long as it is drawn at that size. Turning alone moves
// that size by a pixel now and then (it is truncated), so there is room for a pixel more.
const CopyBuffers::Unturned* CopyBuffers::unturned(SDL_Texture* texture, int w, int h) {
    int textureW = 0, textureH = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH) != 0) return nullptr;
    auto it = std::find_if(unturned_.begin(), unturned_.end(), [&](const Unturned& u) {
        return u.texture == texture && u.textureW == textureW && u.textureH == textureH;
    });
    if (it == unturned_.end())
        it = std::min_element(unturned_.begin(), unturned_.end(),
                              [](const Unturned& a, const Unturned& b) { return a.lastFrame < b.lastFrame; });
    Unturned& u = *it;
    u.lastFrame = frame_;
    if (u.texture == texture && u.w == w && u.h == h) return &u;

    u.texture = nullptr;
    SDL_Texture* target = stretchTarget(w, h);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect rect{0, 0, w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &rect);
    SDL_SetTextureBlendMode(texture, blend);
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (u.pixels.capacity() < size) u.pixels.reserve(static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1));
    u.pixels.resize(size);
    const bool read = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, u.pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);  // puts back the viewport and clip
    if (!read) return nullptr;
    u.texture = texture;
    u.textureW = textureW;
    u.textureH = textureH;
    u.w = w;
    u.h = h;
    return &u;
}

// The art at its whole-pixel size turned and handed to the texture kept for it.
SDL_Texture* CopyBuffers::turnedNow(const Turn& turn, int& width, int& height) {
    const int w = static_cast<int>(turn.w), h = static_cast<int>(turn.h);
    const double radians = turn.degrees * std::numbers::pi / 180;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    width = static_cast<int>(std::ceil(c * w + s * h)) + 2;
    height = static_cast<int>(std::ceil(s * w + c * h)) + 2;
    turningUsed_ = frame_;
    SDL_Texture* shown = grown(turningTexture_, turningW_, turningH_, width, height, SDL_TEXTUREACCESS_STREAMING);
    const Unturned* from = shown ? unturned(turn.texture, w, h) : nullptr;
    if (!from) return nullptr;
    turning_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    turnPixels(from->pixels, w, h, turn.degrees, turn.mirrored, turning_, width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_UpdateTexture(shown, &area, turning_.data(), width * 4) != 0) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(turn.texture, &blend);
    SDL_SetTextureBlendMode(shown, blend);
    return shown;
}

}  // namespace frontend
