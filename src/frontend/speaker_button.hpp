#pragma once
// The speaker button in the view's top-right corner, a corner no station uses: it shows whether
// the game is muted and a tap toggles it, as M does. The game keeps nothing on the device, so
// the choice lasts for the run.

#include "frontend/audio.hpp"
#include "frontend/overlay_button.hpp"

namespace frontend {

class SpeakerButton : public Overlay {
public:
    explicit SpeakerButton(Audio& audio);

    // Its drawing and its tap area, which covers the drawing out to the corner, in a view of
    // `view` overlay units.
    static OverlayRect drawing(engine::Vec2 view);
    static OverlayRect tapArea(engine::Vec2 view);

    void draw(OverlayCanvas& canvas) override;
    bool click(engine::Vec2 at) override { return button_.press(at); }
    void drag(engine::Vec2 at) override { button_.drag(at); }
    void release(engine::Vec2 at) override;
    bool coversGame() const override { return false; }

private:
    Audio& audio_;
    OverlayButton button_;
};

}  // namespace frontend
