#include "frontend/turn_pixels.hpp"

#include <cmath>
#include <numbers>

#include <SDL.h>

namespace frontend {
namespace {

// A pixel's channels two to a word, 32 bits each: room for a channel's sum over four texels at
// weights that sum to 65536, so that one multiplication weighs two channels.
struct Spread {
    std::uint64_t low, high;  // channels 0 and 2, 1 and 3
};
Spread spread(Uint32 p) {
    return {(p & 0xffu) | (static_cast<std::uint64_t>(p & 0xff0000u) << 16),
            ((p >> 8) & 0xffu) | (static_cast<std::uint64_t>(p >> 24) << 32)};
}

// The four texels about a point, weighed by its nearness to each, channel by channel, in 8-bit
// fixed point. Where all four are the same (clear, or inside a flat colour) the weights, which sum
// to one, give that texel back.
Uint32 blend4(Uint32 a, Uint32 b, Uint32 c, Uint32 d, Uint32 fx, Uint32 fy) {
    if (a == b && a == c && a == d) return a;
    const Uint32 wa = (256 - fx) * (256 - fy), wb = fx * (256 - fy), wc = (256 - fx) * fy, wd = fx * fy;
    const Spread sa = spread(a), sb = spread(b), sc = spread(c), sd = spread(d);
    constexpr std::uint64_t kHalf = 32768 | (std::uint64_t{32768} << 32), kByte = 0xff | (std::uint64_t{0xff} << 32);
    const std::uint64_t low = ((sa.low * wa + sb.low * wb + sc.low * wc + sd.low * wd + kHalf) >> 16) & kByte;
    const std::uint64_t high = ((sa.high * wa + sb.high * wb + sc.high * wc + sd.high * wd + kHalf) >> 16) & kByte;
    return static_cast<Uint32>(low | (low >> 16) | (high << 8) | (high >> 8));
}

// Texels off the art are clear.
Uint32 bilinear(const Uint32* pixels, int w, int h, int x0, int y0, Uint32 fx, Uint32 fy) {
    if (static_cast<unsigned>(x0) < static_cast<unsigned>(w - 1) &&
        static_cast<unsigned>(y0) < static_cast<unsigned>(h - 1)) {
        const Uint32* p = pixels + static_cast<std::ptrdiff_t>(y0) * w + x0;
        return blend4(p[0], p[1], p[w], p[w + 1], fx, fy);
    }
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0u : pixels[static_cast<std::ptrdiff_t>(y) * w + x];
    };
    return blend4(at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx, fy);
}

}  // namespace

// The point in the art walks in 16-bit fixed point along each row.
void turnPixels(const std::vector<std::uint32_t>& from, int w, int h, double degrees, bool mirrored,
                std::vector<std::uint32_t>& to, int toW, int toH) {
    const double radians = degrees * std::numbers::pi / 180, c = std::cos(radians), s = std::sin(radians);
    const double flip = mirrored ? -1 : 1;
    const double fromX = w / 2.0 - 0.5, fromY = h / 2.0 - 0.5, toX = toW / 2.0 - 0.5, toY = toH / 2.0 - 0.5;
    constexpr double kOne = 65536;
    const auto du = static_cast<std::int64_t>(std::llround(c * kOne)),
               dv = static_cast<std::int64_t>(std::llround(-s * flip * kOne));
    for (int y = 0; y < toH; ++y) {
        const double dy = y - toY, dx = -toX;
        auto u = static_cast<std::int64_t>(std::llround((c * dx + s * dy + fromX) * kOne));
        auto v = static_cast<std::int64_t>(std::llround((flip * (c * dy - s * dx) + fromY) * kOne));
        Uint32* out = to.data() + static_cast<std::ptrdiff_t>(y) * toW;
        for (int x = 0; x < toW; ++x, u += du, v += dv) {
            const auto x0 = static_cast<int>(u >> 16), y0 = static_cast<int>(v >> 16);  // floor
            out[x] = x0 < -1 || y0 < -1 || x0 >= w || y0 >= h
                         ? 0
                         : bilinear(from.data(), w, h, x0, y0, static_cast<Uint32>((u >> 8) & 0xff),
                                    static_cast<Uint32>((v >> 8) & 0xff));
        }
    }
}

}  // namespace frontend
