#pragma once
// Where content sits inside a rectangle: text alignment and the alignment of laid-out children.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor anchor) {
    return float(int(anchor) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (measured downwards, as layout runs from the top).
inline float VerticalFractionFromTop(TextAnchor anchor) {
    return float(int(anchor) / 3) * 0.5f;
}

}  // namespace engine
