/*
 * Turns SDL's mouse and touch events into one pointer and decides who owns each press. The reader
 * gives positions in view pixels and follows one finger at a time; the router then gives a press
 * either to one overlay, its captor, or to the game, which reads it as down_. The game looks only
 * once a step, so stepped() must follow each engine step for a held-back release to take effect.
 */
#include "frontend/input.hpp"

#include <utility>

#include <SDL.h>

#include "frontend/overlay_canvas.hpp"

namespace frontend {
namespace {

engine::Vec2 fromPoints(const WindowGeometry& window, float x, float y) {
    // Mouse positions come in window points: with 1280 points across 2560 pixels the factor is 2,
    // so x 100 becomes 200. An empty window keeps 1 rather than dividing by zero.
    const float sx = window.points.x > 0 ? window.pixels.x / window.points.x : 1;
    const float sy = window.points.y > 0 ? window.pixels.y / window.points.y : 1;
    return windowToView(window.view, {x * sx, y * sy});
}

engine::Vec2 fromFinger(const WindowGeometry& window, float x, float y) {
    // SDL gives finger positions as fractions of the window, so they scale by its pixels alone.
    return windowToView(window.view, {x * window.pixels.x, y * window.pixels.y});
}

}  // namespace

std::optional<PointerEvent> PointerInput::read(const SDL_Event& event, const WindowGeometry& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; taking those too would press twice for one
            // tap.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
                fromPoints(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y))};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PointerEvent{PointerAction::Move, fromPoints(window, static_cast<float>(event.motion.x),
                                                                static_cast<float>(event.motion.y))};
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the first one lifts.
            if (finger_) return std::nullopt;
            finger_ = event.tfinger.fingerId;
            return PointerEvent{PointerAction::Press, fromFinger(window, event.tfinger.x, event.tfinger.y)};
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this also drops moves when no finger is followed.
            if (finger_ != event.tfinger.fingerId) return std::nullopt;
            return PointerEvent{PointerAction::Move, fromFinger(window, event.tfinger.x, event.tfinger.y)};
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return std::nullopt;
            finger_.reset();
            return PointerEvent{PointerAction::Release, fromFinger(window, event.tfinger.x, event.tfinger.y)};
        default:
            return std::nullopt;
    }
}

void PointerRouter::handle(const PointerEvent& event, std::span<Overlay* const> overlays, engine::Vec2 viewport) {
    position_ = event.view;
    const engine::Vec2 at = viewToOverlay(event.view, viewport);
    switch (event.action) {
        case PointerAction::Press: {
            if (down_) return;
            captor_ = nullptr;  // a release that never came (the focus went elsewhere) holds nothing
            // From the last drawn, which lies on top, down to the first. An overlay that covers
            // the game captures the press even when its click declines it, so nothing beneath
            // hears of it.
            for (auto it = overlays.rbegin(); it != overlays.rend() && !captor_; ++it)
                if ((*it)->click(at) || (*it)->coversGame()) captor_ = *it;
            if (captor_) return;
            down_ = true;
            pressUnseen_ = true;
            releasePending_ = false;
            return;
        }
        case PointerAction::Move:
            if (captor_) captor_->drag(at);
            return;
        case PointerAction::Release:
            if (captor_) {
                // captor_ is already null while the overlay handles the release.
                std::exchange(captor_, nullptr)->release(at);
                return;
            }
            // For a press and release between two steps, down_ stays true until the next step has
            // read it, and stepped() then clears it.
            if (pressUnseen_)
                releasePending_ = true;
            else
                down_ = false;
            return;
    }
}

void PointerRouter::letGo() {
    constexpr engine::Vec2 kNowhere{-1e9f, -1e9f};  // off every overlay's buttons
    if (captor_) {
        // The drag comes first so that a held button is off its area before the release, which
        // then taps nothing.
        captor_->drag(kNowhere);
        std::exchange(captor_, nullptr)->release(kNowhere);
    }
    // With no captor left this takes the game's branch, so a press not yet seen still lasts one
    // step. The overlays and viewport passed do not matter there.
    if (down_) handle({PointerAction::Release, position_}, {}, {1, 1});
}

void PointerRouter::stepped() {
    pressUnseen_ = false;
    if (releasePending_) {
        releasePending_ = false;
        down_ = false;
    }
}

}  // namespace frontend
