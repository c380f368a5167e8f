#pragma once
// Dissolves its graphic away with a soft, coloured edge: whole at progress 0, gone at 1.

#include "engine/math/Color.h"
#include "engine/ui/UIEffect.h"

namespace engine {

class UIDissolve : public UIEffect {
public:
    float width = 0.5f;     // edge width, as a fraction of the graphic
    float softness = 0.5f;  // 0 hard edge, 1 fully blurred
    Color edgeColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
