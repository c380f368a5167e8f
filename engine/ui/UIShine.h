#pragma once
// A bright band that sweeps across its graphic: from before its start at progress 0 to past
// its end at 1.

#include "engine/ui/UIEffect.h"

namespace engine {

class UIShine : public UIEffect {
public:
    float width = 0.25f;      // band width, as a fraction of the graphic
    float softness = 1.0f;    // 0 hard edges, 1 soft
    float brightness = 1.0f;  // added light at the band's centre
    float rotation = 0.0f;    // band angle in degrees (0: vertical band moving right)
};

}  // namespace engine
