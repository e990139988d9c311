#pragma once
// What the machine under the game offers, where a desktop and a browser differ. One file a kind
// of host (host_desktop.cpp, host_web.cpp); the rest of the front end asks here.

#include <optional>
#include <string>

namespace frontend::host {

// Before SDL's video starts: why no display can be reached, when the environment says so (on a
// desktop: no X11 display, no Wayland socket, and no video driver asked for).
std::optional<std::string> missingDisplay();

// Whether the accelerated renderer has a GPU to draw on (in a browser: whether its WebGL is).
bool gpuDevice();

// False where plainly no sound server or device exists (as in CI), so the game goes straight to
// SDL's silent driver: SDL does not fall back by itself, and a failing ALSA fills stderr.
bool soundReachable();

// Gives the rest of a frame back to the system: a sleep of about `seconds` on a desktop; in a
// browser, a return to it until its next animation frame.
void waitForNextFrame(double seconds);

// The most memory the game has held so far, in megabytes: the process's peak resident memory on
// a desktop, the size of the program's memory in a browser (which only ever grows).
double peakMemoryMegabytes();

// Called once, when the first frame is on the screen: a page takes its loading screen away.
void firstFrameShown();

// Whether a window taller than wide is a tablet held the wrong way round, which the page covers
// with a picture asking to turn it: the game waits meanwhile.
bool uprightWindowWaits();

}  // namespace frontend::host
