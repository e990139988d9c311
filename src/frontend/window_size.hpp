#pragma once
// The window's size in points: what was asked for, fitted to the screen with its frame, and how
// small the player may make it.

#include <optional>

namespace frontend {

struct WindowSize {
    int w = 0, h = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Smaller than this a child's buttons would fall under the size a finger needs.
inline constexpr WindowSize kMinimumWindow{480, 270};

// `asked`, shrunk keeping its shape until it fits on `screen` (the usable part of the display).
WindowSize fitToScreen(WindowSize asked, WindowSize screen);

// A rectangle of the display in points, as SDL_GetDisplayUsableBounds gives it.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The desktop's frame round a window (its title bar is most of `top`), as SDL_GetWindowBordersSize gives it.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlace {
    int x = 0, y = 0;  // of the window's inside, in points
    WindowSize size;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Where a window of `size` must go for it and its frame to lie on `usable`: fitted to the room
// the frame leaves, keeping its shape, and centred there. Nothing when it fits as it is, or when
// the display's size is unknown.
std::optional<WindowPlace> placeWithFrame(WindowSize size, ScreenRect usable, Borders borders);

// The least size the window can be dragged to: kMinimumWindow, or what was asked if smaller.
WindowSize minimumSize(WindowSize asked);

}  // namespace frontend
