#pragma once
// Tests of a layer mask (bit n = layer n) against layers and other masks.

#include <span>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace game {

class KaltoLayerMaskExtensions {
public:
    // A name that names no layer is simply false.
    static bool HasLayer(engine::LayerMask mask, std::string_view layerName);
    // Bit (layerIndex & 31).
    static bool HasLayer(engine::LayerMask mask, int layerIndex);
    // True for an empty list.
    static bool HasAllLayers(engine::LayerMask mask, std::span<const int> layers);
    // False for an empty list.
    static bool HasAnyLayer(engine::LayerMask mask, std::span<const int> layers);
    // True for an empty other mask.
    static bool HasAllLayers(engine::LayerMask mask, engine::LayerMask otherMask);
    // False for an empty other mask.
    static bool HasAnyLayer(engine::LayerMask mask, engine::LayerMask otherMask);
};

}  // namespace game
