#pragma once
// Puts notification badges on user-interface elements: at most one per element, reusing the one
// already there, and hides or destroys it on request.

#include "engine/core/Prefab.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class Indicator;

class IndicatorManager : public MonoSingleton<IndicatorManager> {
public:
    // Its root carries an Indicator on a RectTransform.
    engine::Prefab notificationTemplate;

    // The badge of `parent` (shown again) or a new one, anchored at MidRightDown or `anchor`.
    // nullptr only when the template makes no Indicator.
    Indicator* Create(engine::RectTransform& parent);
    Indicator* Create(engine::RectTransform& parent, engine::Vector2 anchor);
    // Hides the badge of `parent`, if it has one.
    void Clear(engine::Transform& parent, bool destroy);
    // The first direct child, in child order, that carries an Indicator.
    static Indicator* FindIndicator(const engine::Transform& parent);

    Indicator* CreateInternal(engine::RectTransform& parent);
};

}  // namespace game
