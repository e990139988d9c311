/*
 * Defines plain float aggregates that are passed by value, with exact component-wise comparison
 * and no tolerance, so results that differ only by rounding compare unequal.
 */
#pragma once
// Small value types shared by every module: vectors in world units and RGBA colours.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(const Vec3&, const Vec3&) = default;
    // Any axis other than 0 or 1 gives z; there is no range check.
    float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
// White with zero alpha, so a blend between this and kWhite changes alpha alone.
inline constexpr Colour kClear{1, 1, 1, 0};

// t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace engine
