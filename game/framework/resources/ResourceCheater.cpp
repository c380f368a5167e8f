/*
 * Links a child button to a handler that gives a fixed amount to the ResourceController found on
 * this object or above it. The controller is looked up at each press, and without one the press
 * has no effect.
 */
#include "game/framework/resources/ResourceCheater.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/framework/resources/ResourceController.h"

namespace game {

void ResourceCheater::Awake() {
    if (auto* button = gameObject().GetComponentInChildren<engine::Button>()) {
        button->onClick.AddListener(this, &ResourceCheater::OnPressed);
    }
}

void ResourceCheater::OnPressed() {
    if (!engine::World::Current().platform().IsDevelopmentBuild()) return;
    if (auto* controller = gameObject().GetComponentInParent<ResourceController>())
        controller->AddResource(amount);
}

}  // namespace game
