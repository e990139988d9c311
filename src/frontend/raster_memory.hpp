#pragma once
// Rasters are large (a background is 3.7 MB at 1280x720) and a scene's are let go when the next
// scene starts. glibc would keep such blocks in its heap after the first one is freed, so that
// a long play holds the most any two scenes ever needed, and more from fragments.

namespace frontend {

// From now on, every block of the size of a raster is taken from and given back to the system
// on its own. Process-wide; for the window, whose memory is what a player's device sees.
void returnRastersToTheSystem();

}  // namespace frontend
