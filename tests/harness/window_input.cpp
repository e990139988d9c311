/*
 * Turns the monkey's pointer into SDL events and mixes in keys, a second finger and spells without
 * focus. pointer() passes on changes of the pointer, as mouse or touch; now() counts down what is
 * under way, ends what is due and now and then starts something new; settle() ends what is still
 * open. The events go out through push(), which counts only those that SDL's queue accepted.
 */
#include "window_input.hpp"

#include <SDL.h>

namespace harness {
namespace {

constexpr std::int64_t kTouchDevice = 7, kFirstFinger = 1, kSecondFinger = 2;
constexpr int kOneIn = 240;  // frames, on average, between a key, a second finger or a moment away

}  // namespace

WindowInput::WindowInput(std::uint64_t seed, frontend::ViewRect view, engine::Vec2 windowPoints)
    : random_(seed), view_(view), window_(windowPoints) {}

void WindowInput::push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) == 1) ++counts_.sdlEvents;
}

engine::Vec2 WindowInput::toPoints(engine::Vec2 viewPixels) const {
    // Only shifted, not scaled: a view pixel counts as one window point.
    return {static_cast<float>(view_.x) + viewPixels.x, static_cast<float>(view_.y) + viewPixels.y};
}

void WindowInput::finger(std::uint32_t type, std::int64_t id, engine::Vec2 point) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kTouchDevice;
    e.tfinger.fingerId = id;
    e.tfinger.x = point.x / window_.x;  // a finger off the window reads past 0 or 1, as SDL gives it
    e.tfinger.y = point.y / window_.y;
    e.tfinger.pressure = 1;
    push(e);
}

void WindowInput::pointer(const Monkey::Pointer& p) {
    const engine::Vec2 at = toPoints(p.screen);
    // Chosen at the press and kept until the next one, so that a press, its moves and its release
    // come from the same device. Moves with the pointer up go out as mouse motion either way.
    if (p.down && !last_.down) touch_ = between(0, 1) == 0;
    if (p.down == last_.down && p.screen == last_.screen) return;
    const bool pressing = p.down && !last_.down, letting = !p.down && last_.down;
    last_ = p;
    if (touch_ && (p.down || letting)) {
        finger(pressing ? SDL_FINGERDOWN : letting ? SDL_FINGERUP : SDL_FINGERMOTION, kFirstFinger, at);
        counts_.touches += pressing;
        return;
    }
    SDL_Event e{};
    // A press at a new place sends the button event alone, as it carries the position; no motion
    // goes before it.
    if (pressing || letting) {
        e.type = pressing ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = pressing ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        counts_.clicks += pressing;
    } else {
        e.type = SDL_MOUSEMOTION;
        e.motion.state = p.down ? SDL_BUTTON_LMASK : 0;
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
    }
    push(e);
}

void WindowInput::key(int sym) {
    for (const std::uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        push(e);
    }
    ++counts_.keys;
}

void WindowInput::window(std::uint8_t which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    push(e);
}

void WindowInput::now() {
    // What is due ends before anything new can start. An awayFrames_ of 2 becomes 1 in the next
    // call and 0 in the one after, which brings the focus back.
    if (away_ != Away::No && --awayFrames_ <= 0) settleAway();
    if (secondFinger_ && --secondFingerFrames_ <= 0) {
        finger(SDL_FINGERUP, kSecondFinger, secondFingerAt_);
        secondFinger_ = false;
    }
    if (between(1, kOneIn) != 1) return;
    switch (between(0, 5)) {
        case 0:
            key(SDLK_ESCAPE);
            break;  // the pause card, or a full-screen ad's close
        case 1:
            key(SDLK_m);
            break;
        case 2:
            key(SDLK_F1);
            break;
        case 3:
            // A second finger already down stays as it is, and this turn passes with nothing sent.
            if (secondFinger_) break;
            secondFinger_ = true;
            secondFingerFrames_ = between(1, 30);
            secondFingerAt_ = {static_cast<float>(between(0, static_cast<int>(window_.x))),
                               static_cast<float>(between(0, static_cast<int>(window_.y)))};
            finger(SDL_FINGERDOWN, kSecondFinger, secondFingerAt_);
            ++counts_.secondFingers;
            break;
        case 4:
            if (away_ != Away::No) break;
            away_ = Away::Unfocused;
            awayFrames_ = between(2, 40);
            window(SDL_WINDOWEVENT_FOCUS_LOST);
            ++counts_.focusLosses;
            break;
        default:
            // Shares away_ with the plain focus loss, so the two never overlap and settleAway has
            // a single state to undo.
            if (away_ != Away::No) break;
            away_ = Away::Minimised;
            awayFrames_ = between(2, 20);
            window(SDL_WINDOWEVENT_FOCUS_LOST);
            window(SDL_WINDOWEVENT_MINIMIZED);
            ++counts_.minimises;
    }
}

void WindowInput::settleAway() {
    // Undone in reverse order: restored first, then focused. For Away::No nothing is sent.
    if (away_ == Away::Minimised) window(SDL_WINDOWEVENT_RESTORED);
    if (away_ != Away::No) window(SDL_WINDOWEVENT_FOCUS_GAINED);
    away_ = Away::No;
}

void WindowInput::settle() {
    // Doesn't wait for the frame counts to run out, and a second call in a row sends nothing. The
    // monkey's own press isn't lifted here.
    settleAway();
    if (secondFinger_) finger(SDL_FINGERUP, kSecondFinger, secondFingerAt_);
    secondFinger_ = false;
}

int WindowInput::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

}  // namespace harness
