#pragma once
// The window's size in points: what was asked for, fitted to the screen, and how small the
// player may make it.

namespace frontend {

struct WindowSize {
    int w = 0, h = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Smaller than this a child's buttons would fall under the size a finger needs.
inline constexpr WindowSize kMinimumWindow{480, 270};

// `asked`, shrunk keeping its shape until it fits on `screen` (the usable part of the display).
WindowSize fitToScreen(WindowSize asked, WindowSize screen);

// The least size the window can be dragged to: kMinimumWindow, or what was asked if smaller.
WindowSize minimumSize(WindowSize asked);

}  // namespace frontend
