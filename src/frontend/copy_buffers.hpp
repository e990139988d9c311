#pragma once
// Render targets kept between frames for the software renderer's scaled and turned copies
// (drawQuad), where SDL would make and free buffers of its own for each copy it blends:
// - a stretch target: art drawn scaled is stretched into it plainly, then blended from there at
//   its own size;
// - turned copies: art that stands turned at the same angle frame after frame is turned once, by
//   SDL's own smooth rotation, into a target of its own, and blended from there while it stays so.
//   Art that is still turning is turned afresh each frame, smoothly as SDL turns it, into a
//   texture kept for it, from its pixels at the size it is drawn, read back once while it turns.
// It also knows the surface the software renderer draws into, for what is drawn there directly
// (blendFill).

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace frontend {

class CopyBuffers {
public:
    // `surface`: what a software renderer made for a surface draws into; a window's is found by itself.
    explicit CopyBuffers(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~CopyBuffers();
    CopyBuffers(const CopyBuffers&) = delete;
    CopyBuffers& operator=(const CopyBuffers&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the renderer is SDL's software one; other renderers need no buffers.
    bool software() const { return software_; }
    // The surface the software renderer draws into, or null (another renderer, or none to be had).
    SDL_Surface* surface() const;
    // Once a frame, before it draws: turned copies, and the stretch target and the texture for
    // turning art, unused for a while are let go.
    void beginFrame();

    // A target of at least `w` x `h` pixels (ARGB8888), grown in steps so that a sprite whose scale
    // is tweened does not grow it every frame; null where none could be made.
    SDL_Texture* stretchTarget(int w, int h);

    // How a turned copy is asked for and found: the texture at `w` x `h` pixels (SDL draws it at
    // whole pixels, truncated, but turns it about the centre of these), turned by `degrees` (and
    // flipped upside down where `mirrored`).
    struct Turn {
        SDL_Texture* texture;
        float w, h;
        double degrees;
        bool mirrored;
        friend bool operator==(const Turn&, const Turn&) = default;
    };
    // The kept turned copy of `turn`, made now where the same turn was drawn in the frames before,
    // with `margin`, the pixels it reaches beyond the rectangle on every side; null while the art
    // still turns (or no target could be made).
    SDL_Texture* turned(const Turn& turn, int& margin);
    // `turn` turned now, in the top-left `width` x `height` pixels of the texture returned, its
    // centre theirs; null where it could not be.
    SDL_Texture* turnedNow(const Turn& turn, int& width, int& height);

private:
    struct Kept {
        Turn turn{};
        SDL_Texture* copy = nullptr;  // null: seen, not yet made
        int margin = 0;
        std::uint64_t lastFrame = 0;
        int frames = 0;  // in a row, up to lastFrame
    };
    static constexpr std::size_t kKept = 64;

    // The art stretched to `w` x `h` pixels, as SDL stretches it before it turns it. Known by the
    // texture's own size too, as a texture made after another one has gone may take its address.
    struct Unturned {
        SDL_Texture* texture = nullptr;
        int textureW = 0, textureH = 0, w = 0, h = 0;
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastFrame = 0;
    };
    static constexpr std::size_t kUnturned = 8;

    SDL_Texture* makeTurned(const Turn& turn, int& margin);
    const Unturned* unturned(SDL_Texture* texture, int w, int h);
    // A texture of at least `w` x `h` pixels kept in `texture`, grown as stretchTarget grows.
    SDL_Texture* grown(SDL_Texture*& texture, int& haveW, int& haveH, int w, int h, int access);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool software_;
    SDL_Texture* stretch_ = nullptr;
    int stretchW_ = 0, stretchH_ = 0;
    std::uint64_t stretchUsed_ = 0, turningUsed_ = 0;  // the frames they were last used in
    std::array<Kept, kKept> kept_{};
    std::array<Unturned, kUnturned> unturned_{};
    std::vector<std::uint32_t> turning_;  // the art turned now
    SDL_Texture* turningTexture_ = nullptr;
    int turningW_ = 0, turningH_ = 0;
    std::uint64_t frame_ = 1;
};

// Whether the renderer is SDL's software one.
bool isSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace frontend
