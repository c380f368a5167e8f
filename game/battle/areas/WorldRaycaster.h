#pragma once
// The pointer hit-tester of the spawn areas' world-space user-interface layers: its hits compete
// with other canvases by the sort order set on it.

#include "engine/ui/GraphicRaycaster.h"

namespace game {

class WorldRaycaster : public engine::GraphicRaycaster {
public:
    int SortOrder = 0;

    int SortOrderPriority() const override { return SortOrder; }
};

}  // namespace game
