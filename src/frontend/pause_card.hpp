#pragma once
// The pause card: the back key (Escape) opens it over the frozen game. Its big Resume button,
// or the back key again, closes it; its Quit button ends the run. While it is open it takes
// every press and no game time passes.

#include "frontend/overlay_button.hpp"

namespace frontend {

class PauseCard : public Overlay {
public:
    PauseCard();

    void open() { open_ = true; }
    bool isOpen() const { return open_; }
    bool quitChosen() const { return quitChosen_; }

    // Where the card and its buttons lie in a view of `view` overlay units.
    struct Layout {
        OverlayRect card, resume, quit;
    };
    static Layout layout(engine::Vec2 view);

    void draw(OverlayCanvas& canvas) override;
    bool click(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool back() override;
    bool coversGame() const override { return open_; }

private:
    void place(engine::Vec2 view);

    bool open_ = false, quitChosen_ = false;
    OverlayButton resumeButton_, quitButton_;
};

}  // namespace frontend
