#pragma once
// The pause card: the back key (Escape) opens it over the frozen game. Its big Resume button,
// or the back key again, closes it at a tap; its Quit button, a grown-up's, ends the run only
// once held for kQuitHoldSeconds while its ring of lamps fills. While it is open it takes every
// press and no game time passes; the hold counts the window's own time (advance).

#include "frontend/overlay_button.hpp"

namespace frontend {

class PauseCard : public Overlay {
public:
    PauseCard();

    static constexpr double kQuitHoldSeconds = 2;

    void open() { open_ = true; }
    // Real time passing, once a frame: a held Quit fills, a let-go one empties.
    void advance(double seconds);
    double quitProgress() const { return quitFill_; }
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
    double quitFill_ = 0;
    OverlayButton resumeButton_, quitButton_;
};

}  // namespace frontend
