#pragma once
// A copy of a drawn frame in memory, for screenshots and tests.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // rows from the top, left to right

    bool IsEmpty() const { return pixels.empty(); }
    // Screen coordinates: origin bottom-left, y up. Outside the frame reads as clear.
    Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[size_t(height - 1 - y) * size_t(width) + size_t(x)];
    }
};

}  // namespace engine
