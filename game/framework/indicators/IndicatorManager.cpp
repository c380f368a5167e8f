/*
 * Finds or makes an element's badge and leaves the animation to the Indicator. Each Create goes
 * through CreateInternal, which searches the element's direct children before it instantiates the
 * template. No list of badges is kept: the hierarchy is the record.
 */
#include "game/framework/indicators/IndicatorManager.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/indicators/Indicator.h"

namespace game {

Indicator* IndicatorManager::Create(engine::RectTransform& parent) {
    return Create(parent, Indicator::Locations::MidRightDown);
}

Indicator* IndicatorManager::Create(engine::RectTransform& parent, engine::Vector2 anchor) {
    Indicator* badge = CreateInternal(parent);
    // Applies to a reused badge too, so creating again with another anchor moves the one already
    // there.
    if (badge) badge->SetAnchor(anchor);
    return badge;
}

void IndicatorManager::Clear(engine::Transform& parent, bool destroy) {
    // Hide only starts the shrink, so with `destroy` set the badge still exists when this returns.
    if (Indicator* badge = FindIndicator(parent)) badge->Hide(destroy);
}

Indicator* IndicatorManager::FindIndicator(const engine::Transform& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        if (auto* badge = parent.GetChild(i).gameObject().GetComponent<Indicator>()) return badge;
    }
    return nullptr;
}

Indicator* IndicatorManager::CreateInternal(engine::RectTransform& parent) {
    if (Indicator* existing = FindIndicator(parent)) {
        existing->Show();
        return existing;
    }
    if (!notificationTemplate) {
        engine::Log::Error("IndicatorManager has no notification template; no badge made");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(notificationTemplate, &parent);
    auto* badge = copy.GetComponent<Indicator>();
    if (!badge) {
        engine::Log::Error("The notification template carries no Indicator");
        // The copy already sits under the parent, so one without an Indicator is removed, or each
        // further call would add another child.
        engine::Object::Destroy(copy);
    }
    return badge;
}

}  // namespace game
