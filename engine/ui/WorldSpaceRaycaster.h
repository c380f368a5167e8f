#pragma once
// A raycaster for world-space canvases whose hits compete with overlay canvases by a set
// priority: higher than an overlay's sorting order puts this canvas's elements above it.

#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class WorldSpaceRaycaster : public GraphicRaycaster {
public:
    int sortPriority = 0;

    int SortOrderPriority() const override { return sortPriority; }
};

}  // namespace engine
