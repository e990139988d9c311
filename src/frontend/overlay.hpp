#pragma once
// Things drawn over the game, such as ads. The app registers them; each frame the front end
// draws them over the view in order, offers them a press and the back key first (the last one
// first), and stops game time while any of them covers the game.
//
// Overlays work in overlay units: the view is kOverlayHeight units tall and as wide as its
// aspect makes it (1280 x 720 for 16:9), origin at its top-left corner, whatever its pixel size.

#include <string>
#include <string_view>

#include "engine/vec.hpp"

namespace frontend {

inline constexpr float kOverlayHeight = 720;

struct OverlayRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(engine::Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

enum class TextWeight { Regular, Bold };
enum class TextAlign { Left, Centre, Right };

// The small drawing API an overlay draws with.
class OverlayCanvas {
public:
    virtual ~OverlayCanvas() = default;
    virtual engine::Vec2 size() const = 0;  // the view, in overlay units
    virtual void fillRoundedRect(const OverlayRect& rect, float radius, engine::Colour colour) = 0;
    // One line of text `size` units tall, placed in `box` (centred vertically).
    virtual void text(std::string_view text, const OverlayRect& box, float size, engine::Colour colour,
                      TextWeight weight = TextWeight::Bold, TextAlign align = TextAlign::Centre) = 0;
    virtual engine::Vec2 measureText(std::string_view text, float size, TextWeight weight = TextWeight::Bold) = 0;
    // Sprite `name` of `collection` (content/art/collections.json) stretched over `box`, tinted.
    virtual void sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                        engine::Colour tint = {1, 1, 1, 1}) = 0;
};

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(OverlayCanvas& canvas) = 0;
    // What the overlay may soon show, drawn in spare time on a canvas that only makes its texts
    // and art, so that the frame it first comes up in (often a scene's first) does not.
    virtual void prepare(OverlayCanvas&) {}
    // A press at `at`; true when the overlay takes it, and then the game never sees that press.
    virtual bool click(engine::Vec2 at) = 0;
    // The pointer moving and letting go after a press the overlay took.
    virtual void drag(engine::Vec2) {}
    virtual void release(engine::Vec2) {}
    // The back key (Escape); true when the overlay takes it.
    virtual bool back() { return false; }
    // While true no game time passes and the game's sound is paused (full-screen ads).
    virtual bool coversGame() const = 0;
};

}  // namespace frontend
