/*
 * Holds turnPixels to a slow reference that must agree with it bit for bit. The reference walks
 * the output pixels, maps each back into the source in 16.16 fixed point and blends the four
 * texels around that point, with everything outside the source clear. Made-up art, from a soft
 * disc to noise and a single pixel, goes through both at several angles, mirrored or not. A last
 * test checks unturned art directly against its own input.
 */
#include "frontend/turn_pixels.hpp"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Each output pixel weighed channel by channel, every texel looked up with its bounds: the
// arithmetic turnPixels must keep, however it gets there.
std::vector<std::uint32_t> turnedPlainly(const std::vector<std::uint32_t>& from, int w, int h, double degrees,
                                         bool mirrored, int toW, int toH) {
    const double radians = degrees * std::numbers::pi / 180, c = std::cos(radians), s = std::sin(radians);
    const double flip = mirrored ? -1 : 1;
    // Centres are counted in pixel indices, hence the half: 6 wide has its centre at 2.5 and 8
    // wide at 3.5, so output column 1 falls on source column 0 when unturned.
    const double fromX = w / 2.0 - 0.5, fromY = h / 2.0 - 0.5, toX = toW / 2.0 - 0.5, toY = toH / 2.0 - 0.5;
    const auto du = std::llround(c * 65536), dv = std::llround(-s * flip * 65536);
    auto texel = [&](long long x, long long y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0u : from[static_cast<std::size_t>(y * w + x)];
    };
    std::vector<std::uint32_t> to(static_cast<std::size_t>(toW * toH));
    for (int y = 0; y < toH; ++y) {
        // Each row starts from a fresh rounding, so the error of the rounded steps du and dv
        // builds up along one row at most. Mirroring negates the offset in v, which reverses the
        // source's rows.
        long long u = std::llround((c * -toX + s * (y - toY) + fromX) * 65536);
        long long v = std::llround((flip * (c * (y - toY) + s * toX) + fromY) * 65536);
        for (int x = 0; x < toW; ++x, u += du, v += dv) {
            // The shift rounds down for negatives too: -0.5 is -32768, giving texel -1 and
            // fraction 128, so edges blend with the clear outside.
            const long long x0 = u >> 16, y0 = v >> 16;
            const std::uint32_t fx = (u >> 8) & 0xff, fy = (v >> 8) & 0xff;
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto ch = [&](long long tx, long long ty) { return (texel(tx, ty) >> shift) & 0xff; };
                const std::uint32_t sum = ch(x0, y0) * (256 - fx) * (256 - fy) + ch(x0 + 1, y0) * fx * (256 - fy) +
                                          ch(x0, y0 + 1) * (256 - fx) * fy + ch(x0 + 1, y0 + 1) * fx * fy;
                // The four weights add up to 65536, so a sum is at most 255 * 65536 and fits 32
                // bits. Adding half before the shift rounds to nearest and still cannot pass 255.
                out |= ((sum + 32768) >> 16) << shift;
            }
            to[static_cast<std::size_t>(y) * toW + x] = out;
        }
    }
    return to;
}

// A disc of two flat colours with a soft edge, on clear: art as the game's looks.
std::vector<std::uint32_t> cartoon(int w, int h) {
    std::vector<std::uint32_t> art(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0), r = dx * dx + dy * dy;
            const std::uint32_t colour = x < w / 3 ? 0x2255aau : 0xeecc11u;
            // Opaque up to r = 0.8, then fading to nothing at 0.9; r is the squared distance from
            // the centre.
            const auto alpha = static_cast<std::uint32_t>(std::clamp((0.9 - r) / 0.1, 0.0, 1.0) * 255);
            art[static_cast<std::size_t>(y) * w + x] = alpha == 0 ? 0 : alpha << 24 | colour;
        }
    return art;
}

std::vector<std::uint32_t> noise(int w, int h) {
    std::vector<std::uint32_t> art(static_cast<std::size_t>(w * h));
    // A fixed seed and wrapping unsigned arithmetic give the same pixels on every run, with alpha
    // varying as the colours do.
    std::uint32_t seed = 99;
    for (auto& p : art) p = seed = seed * 1664525 + 1013904223;
    return art;
}

TEST(TurnPixels, WeighsEveryPixelAsThePlainPerChannelSumDoes) {
    struct Art {
        const char* what;
        std::vector<std::uint32_t> pixels;
        int w, h;
    };
    const Art arts[] = {{"cartoon", cartoon(90, 60), 90, 60},
                        {"noise", noise(37, 23), 37, 23},
                        {"one pixel", {0xff102030}, 1, 1},
                        {"a row", noise(5, 1), 5, 1}};
    for (const Art& art : arts)
        for (const double degrees : {0.0, 90.0, 30.5, -123.25, 180.0, 359.9})
            for (const bool mirrored : {false, true}) {
                const double r = degrees * std::numbers::pi / 180;
                const double c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
                // The box around the turned art, plus two for a clear pixel on each side: 90 by 60
                // unturned needs 92 by 62.
                const int toW = static_cast<int>(std::ceil(c * art.w + s * art.h)) + 2;
                const int toH = static_cast<int>(std::ceil(s * art.w + c * art.h)) + 2;
                std::vector<std::uint32_t> to(static_cast<std::size_t>(toW * toH));
                turnPixels(art.pixels, art.w, art.h, degrees, mirrored, to, toW, toH);
                EXPECT_EQ(to, turnedPlainly(art.pixels, art.w, art.h, degrees, mirrored, toW, toH))
                    << art.what << " at " << degrees << " degrees" << (mirrored ? ", mirrored" : "");
            }
}

TEST(TurnPixels, UnturnedArtComesBackAsItWasInAClearFrame) {
    const std::vector<std::uint32_t> art = noise(6, 4);
    std::vector<std::uint32_t> to(8 * 6);
    turnPixels(art, 6, 4, 0, false, to, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // The art sits one pixel in: output (1, 1) is art[0] and (6, 4) is art[23].
            const bool inside = x >= 1 && x <= 6 && y >= 1 && y <= 4;
            EXPECT_EQ(to[static_cast<std::size_t>(y * 8 + x)],
                      inside ? art[static_cast<std::size_t>((y - 1) * 6 + x - 1)] : 0u)
                << x << "," << y;
        }
}

}  // namespace
}  // namespace frontend
