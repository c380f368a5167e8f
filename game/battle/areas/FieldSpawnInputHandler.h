#pragma once
// The drag surface of a player spawn area: a drag longer than `dragThreshold` screen pixels
// places the waiting pick into the area, upward when the finger moved up the screen. One drag
// places once; the placement closes every area at once, so a second finger on another open
// area finds it closed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace game {

class PlayerCharacterAreaController;

class FieldSpawnInputHandler : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    float dragThreshold = 0.0f;  // screen pixels
    engine::Vector2 startPos{0, 0};
    engine::Vector2 endPos{0, 0};
    engine::Vector2 dragDelta{0, 0};
    engine::Ref<PlayerCharacterAreaController> characterArea;
    bool charactersHadSpawned = false;

    void Awake() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game
