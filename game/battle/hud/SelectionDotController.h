#pragma once
// One pick dot: filled with a pop when a pick (or an opposing group) is made, emptied at the
// round's end, or removed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class SelectionDotController : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float REMOVE_DELAY = 0.3f;

    engine::Ref<engine::Image> fullImg;

    void DotSelected();
    void DotUnSelected();
    void DotRemoved();
};

}  // namespace game
