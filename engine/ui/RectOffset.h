#pragma once
// Padding on the four sides of a rectangle, in canvas units.

namespace engine {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
