#pragma once
// Art turned smoothly by our own hand, for the software renderer's art that turns from frame to
// frame (CopyBuffers::turnedNow).

#include <cstdint>
#include <vector>

namespace frontend {

// `from` (w x h, 0xAARRGGBB) turned clockwise on screen by `degrees` about its centre, flipped
// upside down first where `mirrored`, into `to` (toW x toH, the same centre), each pixel weighed
// from the four texels about its point in 8-bit fixed point; clear outside the art.
void turnPixels(const std::vector<std::uint32_t>& from, int w, int h, double degrees, bool mirrored,
                std::vector<std::uint32_t>& to, int toW, int toH);

}  // namespace frontend
