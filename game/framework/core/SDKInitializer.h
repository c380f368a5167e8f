#pragma once
// The start-up gate: waits for the publisher SDK to finish its initialisation, then, two frames
// later, sets `initialized` and raises InitLaunchedEvent. Lives for the whole run.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class SDKInitializer : public MonoSingleton<SDKInitializer> {
public:
    engine::Event<> InitLaunchedEvent;
    bool initialized = false;

    // True when a live instance has opened the gate.
    static bool SDKsInitialized();

    void Awake() override;
    void Start() override;

    // The SDK's init-finished callback; the flags carry nothing the game uses. Every report
    // opens the gate again two frames later.
    void OnInitFinished(bool consentGiven, bool initSucceeded);

private:
    engine::Routine OpenGateAfterTwoFrames();
};

}  // namespace game
