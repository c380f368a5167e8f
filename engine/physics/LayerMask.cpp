/*
 * Translates between layer names and mask bits, with the Layers table as the one source of names.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Layers.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::IndexOf(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Layers::NameOf(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames) {
        // Skipping -1 avoids an undefined shift; "Water" and "UI" give 16 | 32 = 48.
        if (const int layer = Layers::IndexOf(name); layer >= 0) mask |= int(1u << layer);
    }
    return mask;
}

}  // namespace engine
