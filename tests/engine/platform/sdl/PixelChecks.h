#pragma once
// Small helpers for checking drawn pictures.

#include <cstdlib>
#include <set>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/platform/sdl/renderer/FramePixels.h"

namespace sdl_test {

inline bool Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 12) {
    return std::abs(int(actual.r) - int(expected.r)) <= tolerance &&
           std::abs(int(actual.g) - int(expected.g)) <= tolerance &&
           std::abs(int(actual.b) - int(expected.b)) <= tolerance;
}

inline engine::Color32 Rgb(int r, int g, int b) {
    return {uint8_t(r), uint8_t(g), uint8_t(b), 255};
}

// Pixels in the rectangle (screen coordinates, y up) close to `color`.
inline int CountNear(const engine::FramePixels& frame, const engine::Rect& area, engine::Color32 color,
                     int tolerance = 12) {
    int count = 0;
    for (int y = int(area.YMin()); y < int(area.YMax()); ++y) {
        for (int x = int(area.XMin()); x < int(area.XMax()); ++x)
            count += Near(frame.At(x, y), color, tolerance);
    }
    return count;
}

// Distinct colours, counted on a sparse grid so gradients don't dominate.
inline size_t DistinctColors(const engine::FramePixels& frame, int step = 7) {
    std::set<uint32_t> colors;
    for (int y = 0; y < frame.height; y += step) {
        for (int x = 0; x < frame.width; x += step) {
            const engine::Color32 c = frame.At(x, y);
            colors.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    }
    return colors.size();
}

}  // namespace sdl_test
