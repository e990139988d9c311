#pragma once
// The sign that the game is paused because its window lost the focus: the frozen picture dimmed,
// with a big pause symbol (window/paused_mark.svg: two bars on a disc) in the middle, so that a
// parent coming back sees at a glance that nothing is wrong. It takes no press: a click that
// brings the focus back plays on.

#include "frontend/overlay.hpp"

namespace frontend {

class PausedMark : public Overlay {
public:
    void show(bool shown) { shown_ = shown; }
    bool shown() const { return shown_; }

    // Where the symbol lies in a view of `view` overlay units.
    static OverlayRect disc(engine::Vec2 view);

    void draw(OverlayCanvas& canvas) override;
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace frontend
