#pragma once
// Starts the battle's level: on the first press on its element, or by itself two frames after its
// first frame when autoStart is set. It starts the level at most once.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/IPointerDownHandler.h"

namespace game {

class GameStarter : public engine::Component, public engine::IPointerDownHandler {
public:
    bool autoStart = false;
    bool readyToReceiveScreenTap = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Routine StartAfterTwoFrames();
    static void StartLevel();
};

}  // namespace game
