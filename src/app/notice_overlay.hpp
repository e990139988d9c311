#pragma once
// One line for the player or the author along the bottom of the window: a saved recording (F9),
// or why the scene file that F5 read again cannot be played. It takes no taps.

#include <string>

#include "frontend/overlay.hpp"

namespace app {

class NoticeOverlay : public frontend::Overlay {
public:
    // Shows `text` for `seconds` of real time; 0 keeps it until the next notice or clear().
    void show(std::string text, double seconds, bool error);
    void clear() { text_.clear(); }
    void tick(double realDt);
    const std::string& text() const { return text_; }

    void draw(frontend::OverlayCanvas& canvas) override;
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }

private:
    std::string text_;
    double left_ = 0;
    bool lasting_ = false;
    bool error_ = false;
};

}  // namespace app
