/*
 * Converts the safe area from pixels to fractions of the screen and sets them as the rectangle's
 * anchors. Awake does this once; a later change of resolution or safe area needs another call of
 * AdjustSafeArea.
 */
#include "game/framework/view/NotchSafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float SAME_ANCHOR_SQUARED = 1e-10f;
}

void NotchSafeArea::Awake() {
    AdjustSafeArea();
}

engine::Vector2Int NotchSafeArea::GetCurrentResolution() {
    return engine::World::Current().platform().ScreenSize();
}

void NotchSafeArea::AdjustSafeArea() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) {
        engine::Log::Warning("NotchSafeArea needs a RectTransform: " + gameObject().name);
        return;
    }
    const engine::Vector2Int resolution = GetCurrentResolution();
    // Both sizes are divisors below.
    if (resolution.x <= 0 || resolution.y <= 0) return;
    const float width = float(resolution.x);
    const float height = float(resolution.y);

    const engine::ScreenRect area = engine::World::Current().platform().SafeArea();
    float xMin = area.x;
    float xMax = area.x + area.width;
    float yMin = area.y;
    float yMax = area.y + area.height;
    if (ignoreBottom) yMin = 0.0f;
    if (ignoreTop) yMax = height;

    // On a 1000 x 2000 screen with a full-width safe area from y = 100 to 1900, the anchors are
    // (0, 0.05) and (1, 0.95).
    const engine::Vector2 anchorMin{xMin / width, yMin / height};
    const engine::Vector2 anchorMax{xMax / width, yMax / height};
    rect->SetAnchors(anchorMin, anchorMax);

    // Compares the final anchors, so with both ignore flags set and the full width available, a
    // notched screen also counts as full and gets no top offset.
    const bool fullScreen =
        engine::SqrMagnitude(anchorMin - engine::Vector2(0.0f, 0.0f)) < SAME_ANCHOR_SQUARED &&
        engine::SqrMagnitude(anchorMax - engine::Vector2(1.0f, 1.0f)) < SAME_ANCHOR_SQUARED;
    rect->SetOffsetMax(fullScreen ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(0.0f, -topSafeAreaOffset));
}

}  // namespace game
