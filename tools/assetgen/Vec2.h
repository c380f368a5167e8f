/*
 * Value type for points and offsets, whose operators return new vectors and leave their operands
 * unchanged.
 */
#pragma once
// Minimal two-dimensional vector for the generator.

#include <cmath>

namespace assetgen {

struct Vec2 {
    float x = 0.0f, y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    Vec2 operator/(float k) const { return {x / k, y / k}; }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Turns {1, 0} by 90 degrees into {0, 1}, which looks clockwise where y grows downwards.
    Vec2 Rotated(float degrees) const {
        const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

}  // namespace assetgen
