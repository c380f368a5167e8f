#pragma once
// A set of layers, one bit per layer index. Converts to and from int freely.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & int(1u << layer)) != 0; }

    // -1 when the name is unknown.
    static int NameToLayer(std::string_view name);
    // Empty when the layer has no name.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
};

}  // namespace engine
