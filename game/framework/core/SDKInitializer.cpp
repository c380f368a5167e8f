/*
 * Carries the publisher SDK's report through a coroutine to the gate's flag and event. The flag is
 * set first, so listeners already read `initialized` as true.
 */
#include "game/framework/core/SDKInitializer.h"

#include "engine/core/Prefab.h"
#include "engine/services/PublisherSdk.h"

namespace game {

bool SDKInitializer::SDKsInitialized() {
    return instance && instance->initialized;
}

void SDKInitializer::Awake() {
    MonoSingleton<SDKInitializer>::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void SDKInitializer::Start() {
    engine::PublisherSdk::AddInitFinishedListener(
        [this] { OnInitFinished(engine::PublisherSdk::HasConsent(), true); }, this);
}

void SDKInitializer::OnInitFinished(bool, bool) {
    StartCoroutine(OpenGateAfterTwoFrames());
}

engine::Routine SDKInitializer::OpenGateAfterTwoFrames() {
    // The delay gives other components' Start methods time to subscribe, even if the SDK reports
    // during this object's Start.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    initialized = true;
    InitLaunchedEvent.Raise();
}

}  // namespace game
