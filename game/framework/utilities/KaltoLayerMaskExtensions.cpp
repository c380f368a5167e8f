/*
 * Answers layer questions with bitwise tests on unsigned 32-bit words and keeps no state. Layer
 * numbers are turned into single bits first, so lists and masks are tested the same way.
 */
#include "game/framework/utilities/KaltoLayerMaskExtensions.h"

#include <cstdint>

namespace game {

namespace {
// Shifting a 32-bit value by 32 or more is undefined, so the index wraps: layer 33 gives bit 1,
// and -1 gives bit 31.
uint32_t BitOf(int layer) {
    return 1u << (layer & 31);
}
uint32_t BitsOf(engine::LayerMask mask) {
    return static_cast<uint32_t>(mask.value);
}
}  // namespace

bool KaltoLayerMaskExtensions::HasLayer(engine::LayerMask mask, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // The -1 has to be caught here; the index overload would wrap it and test layer 31.
    return layer != -1 && HasLayer(mask, layer);
}

bool KaltoLayerMaskExtensions::HasLayer(engine::LayerMask mask, int layerIndex) {
    return (BitsOf(mask) & BitOf(layerIndex)) != 0;
}

bool KaltoLayerMaskExtensions::HasAllLayers(engine::LayerMask mask, std::span<const int> layers) {
    uint32_t bits = 0;
    for (int layer : layers) bits |= BitOf(layer);
    return (BitsOf(mask) & bits) == bits;
}

bool KaltoLayerMaskExtensions::HasAnyLayer(engine::LayerMask mask, std::span<const int> layers) {
    for (int layer : layers) {
        if (HasLayer(mask, layer)) return true;
    }
    return false;
}

bool KaltoLayerMaskExtensions::HasAllLayers(engine::LayerMask mask, engine::LayerMask otherMask) {
    return (BitsOf(mask) & BitsOf(otherMask)) == BitsOf(otherMask);
}

bool KaltoLayerMaskExtensions::HasAnyLayer(engine::LayerMask mask, engine::LayerMask otherMask) {
    return (BitsOf(mask) & BitsOf(otherMask)) != 0;
}

}  // namespace game
