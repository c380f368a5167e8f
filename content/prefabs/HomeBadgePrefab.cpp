/*
 * Builds a 64 by 64 red dot with the mark stretched over it. The root is made with a RectTransform
 * because FillBadge sizes it as one, and the dot ignores raycasts so that touches reach what it
 * hangs on.
 */
#include "content/prefabs/HomeBadgePrefab.h"

#include <memory>

#include "content/ui/UiBuilder.h"
#include "game/framework/indicators/Indicator.h"

namespace content {

using namespace engine;

namespace {

const Color BADGE_RED{0.94f, 0.27f, 0.25f, 1.0f};

void FillBadge(GameObject& root) {
    ui::RectOf(root).SetSizeDelta({64, 64});
    Image& dot = root.AddComponent<Image>();
    dot.SetSprite("circle");
    dot.color = BADGE_RED;
    dot.raycastTarget = false;
    ui::MakeText(root, {.name = "Mark", .anchors = Anchors::Stretch(), .text = "!", .fontSize = 44});
    root.AddComponent<game::Indicator>();
}

}  // namespace

Prefab HomeBadgePrefab() {
    return Prefab("HomeBadge", FillBadge, [] { return std::make_unique<RectTransform>(); });
}

}  // namespace content
