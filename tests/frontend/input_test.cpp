/*
 * Checks the way from an SDL event to a press the game sees. PointerInput turns mouse and finger
 * events into one kind of pointer event, placed in view pixels with the letterbox bars taken off.
 * PointerRouter offers a press to the overlays, the top one first, and keeps it for the game if
 * none takes it. Its handle() is called for each event and stepped() after each game step, which
 * is what lets a very short tap last until a step has seen it; letGo() ends a press when the focus
 * is lost.
 */
#include "frontend/input.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "frontend/overlay_button.hpp"

namespace frontend {
namespace {

// The position is in window points. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL
// made out of a touch; the default 0 stands for an ordinary mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives a finger's position as fractions of the window, from 0 to 1, and not in points as for
// the mouse. The id tells fingers apart.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

// The letterbox is worked out from the pixel size, so the game's rectangle is in pixels, while
// events arrive in points or fractions.
WindowGeometry geometry(float pointsW, float pointsH, float pixelsW, float pixelsH) {
    return {{pointsW, pointsH},
            {pixelsW, pixelsH},
            letterbox(static_cast<int>(pixelsW), static_cast<int>(pixelsH), 16.0f / 9)};
}

// The tolerance is for the touch path, whose position is divided by the window's size and
// multiplied back in floats.
void expectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST(PointerInput, MouseAndTouchGiveTheSamePointer) {
    struct Case {
        WindowGeometry window;
        int x, y;  // window points
        engine::Vec2 view;
    };
    // In the last case the point (480, 200) is pixel (960, 400). A 16:9 view 800 pixels high is
    // 1422 wide, which leaves (1920 - 1422) / 2 = 249 at each side, and 960 - 249 = 711.
    const Case cases[] = {
        {geometry(1280, 720, 1280, 720), 300, 200, {300, 200}},
        {geometry(1280, 720, 2560, 1440), 300, 200, {600, 400}},   // high-DPI: two pixels a point
        {geometry(1000, 1000, 1000, 1000), 500, 500, {500, 282}},  // below a 218-pixel bar
        {geometry(960, 400, 1920, 800), 480, 200, {711, 400}},     // 249-pixel bars left and right
    };
    for (const Case& c : cases) {
        PointerInput mouseInput, touchInput;
        const auto mouse = mouseInput.read(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.window);
        const auto touch = touchInput.read(finger(SDL_FINGERDOWN, static_cast<float>(c.x) / c.window.points.x,
                                                  static_cast<float>(c.y) / c.window.points.y),
                                           c.window);
        // An event that is not for the pointer gives an empty result, so both are checked before
        // they are dereferenced.
        ASSERT_TRUE(mouse && touch);
        EXPECT_EQ(mouse->action, PointerAction::Press);
        EXPECT_EQ(touch->action, PointerAction::Press);
        expectNear(mouse->view, c.view);
        expectNear(touch->view, c.view);
    }
}

TEST(PointerInput, ReadsPressMoveAndReleaseOfBoth) {
    const WindowGeometry window = geometry(1280, 720, 1280, 720);
    PointerInput input;
    EXPECT_EQ(input.read(mouseMotion(10, 20), window)->action, PointerAction::Move);
    EXPECT_EQ(input.read(mouseButton(SDL_MOUSEBUTTONUP, 10, 20), window)->action, PointerAction::Release);
    EXPECT_EQ(input.read(finger(SDL_FINGERDOWN, 0.5f, 0.5f), window)->action, PointerAction::Press);
    EXPECT_EQ(input.read(finger(SDL_FINGERMOTION, 0.6f, 0.5f), window)->action, PointerAction::Move);
    EXPECT_EQ(input.read(finger(SDL_FINGERUP, 0.6f, 0.5f), window)->action, PointerAction::Release);
}

TEST(PointerInput, IgnoresOtherButtonsCopiesOfTouchAndFurtherFingers) {
    const WindowGeometry window = geometry(1280, 720, 1280, 720);
    PointerInput input;
    EXPECT_FALSE(input.read(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), window));
    EXPECT_FALSE(input.read(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window));
    // Finger 7 becomes the pointer and stays so until it lifts. Finger 8 going down, moving and
    // lifting meanwhile must neither move the pointer nor release it.
    ASSERT_TRUE(input.read(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 7), window));
    EXPECT_FALSE(input.read(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8), window));
    EXPECT_FALSE(input.read(finger(SDL_FINGERMOTION, 0.8f, 0.8f, 8), window));
    EXPECT_FALSE(input.read(finger(SDL_FINGERUP, 0.8f, 0.8f, 8), window));
    EXPECT_EQ(input.read(finger(SDL_FINGERUP, 0.1f, 0.1f, 7), window)->action, PointerAction::Release);
    EXPECT_TRUE(input.read(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8), window));  // now it may be the pointer
}

// An overlay with one button-sized area; it can also cover the whole game.
struct FakeOverlay : Overlay {
    OverlayRect area;
    bool covers = false;
    int clicks = 0;
    void draw(OverlayCanvas&) override {}
    // Returning true takes the press from the game. Only presses inside the area are counted, so
    // `clicks` shows whether the router asked at the right place.
    bool click(engine::Vec2 at) override {
        if (!area.contains(at)) return false;
        ++clicks;
        return true;
    }
    bool coversGame() const override { return covers; }
};

constexpr engine::Vec2 kViewport{640, 360};  // half the overlay units

TEST(PointerRouter, ATapShorterThanAFrameIsStillSeenByOneStep) {
    PointerRouter router;
    router.handle({PointerAction::Press, {100, 50}}, {}, kViewport);
    // Both events arrive before any step has run. Releasing at once would hide the tap from the
    // game, so the release waits for stepped().
    router.handle({PointerAction::Release, {100, 50}}, {}, kViewport);
    EXPECT_TRUE(router.down());  // the next step sees the press
    router.stepped();
    EXPECT_FALSE(router.down());  // and the one after the release
    EXPECT_EQ(router.position(), (engine::Vec2{100, 50}));
}

TEST(PointerRouter, APressAndReleaseAcrossStepsFollowTheFinger) {
    PointerRouter router;
    router.handle({PointerAction::Press, {1, 2}}, {}, kViewport);
    router.stepped();
    router.handle({PointerAction::Move, {30, 40}}, {}, kViewport);
    EXPECT_TRUE(router.down());
    EXPECT_EQ(router.position(), (engine::Vec2{30, 40}));
    // A step has already seen this press, so the release counts at once and needs no further
    // stepped().
    router.handle({PointerAction::Release, {30, 40}}, {}, kViewport);
    EXPECT_FALSE(router.down());
}

TEST(PointerRouter, OverlaysTakePressesOnThemBeforeTheGame) {
    FakeOverlay banner;
    banner.area = {0, 0, 1280, 100};  // overlay units: 0..50 view pixels here
    Overlay* overlays[] = {&banner};
    PointerRouter router;

    // The view is half the overlay units, so (320, 20) reaches the banner as (640, 40), inside its
    // height of 100. The later press at (320, 200) becomes (640, 400), below it, and goes to the
    // game.
    router.handle({PointerAction::Press, {320, 20}}, overlays, kViewport);
    EXPECT_EQ(banner.clicks, 1);
    EXPECT_FALSE(router.down());
    // A press that an overlay took stays with it to the end, so letting go over the game must not
    // reach the game either.
    router.handle({PointerAction::Release, {320, 200}}, overlays, kViewport);
    router.stepped();
    EXPECT_FALSE(router.down());

    router.handle({PointerAction::Press, {320, 200}}, overlays, kViewport);
    EXPECT_EQ(banner.clicks, 1);
    EXPECT_TRUE(router.down());
}

TEST(PointerRouter, ACoveringOverlaySwallowsEveryPressAndTheTopOneGoesFirst) {
    FakeOverlay below, cover;
    below.area = {0, 0, 1280, 720};
    cover.covers = true;
    // The last overlay in the list is the top one. It covers the game, so the press stops there,
    // although the point also lies in the area of the one below.
    Overlay* overlays[] = {&below, &cover};
    PointerRouter router;
    router.handle({PointerAction::Press, {320, 200}}, overlays, kViewport);
    EXPECT_FALSE(router.down());
    EXPECT_EQ(below.clicks, 0);
}

// An overlay holding one button that acts on release, as the ad's Close and the pause card do.
struct ButtonOverlay : Overlay {
    OverlayButton button;
    int taps = 0;
    void draw(OverlayCanvas&) override {}
    bool click(engine::Vec2 at) override { return button.press(at); }
    void drag(engine::Vec2 at) override { button.drag(at); }
    // The button says whether the release completed a tap, and the bool adds 1 or 0 to the count.
    void release(engine::Vec2 at) override { taps += button.release(at); }
    bool coversGame() const override { return false; }
};

TEST(PointerRouter, LosingTheFocusMidPressLetsGoWithoutTapping) {
    PointerRouter router;
    router.handle({PointerAction::Press, {100, 50}}, {}, kViewport);
    router.stepped();
    router.letGo();  // a drag in the game ends where the pointer is
    EXPECT_FALSE(router.down());

    router.handle({PointerAction::Press, {100, 50}}, {}, kViewport);
    // Unlike the press above, this one has not been through stepped(), so letting go is put off in
    // the same way as a quick release.
    router.letGo();  // a press no step has seen yet is still seen by one
    EXPECT_TRUE(router.down());
    router.stepped();
    EXPECT_FALSE(router.down());

    ButtonOverlay card;
    card.button.area = {0, 0, 400, 400};
    Overlay* overlays[] = {&card};
    // In overlay units this is (100, 100), well inside the button.
    router.handle({PointerAction::Press, {50, 50}}, overlays, kViewport);
    EXPECT_TRUE(card.button.pressed());
    router.letGo();
    EXPECT_FALSE(card.button.pressed());
    router.handle({PointerAction::Release, {50, 50}}, overlays, kViewport);  // a late release, if one comes
    // letGo() has already ended the button's press, so the release that follows finds nothing to
    // complete.
    EXPECT_EQ(card.taps, 0);
    EXPECT_FALSE(router.down());
}

}  // namespace
}  // namespace frontend
