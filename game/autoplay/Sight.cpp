/*
 * Answers are worked out afresh from the current world, event system and main camera, and the list
 * of watches is the one state kept between calls. TapPoint ties the parts together: it refreshes
 * the control's watch, then passes the centre through Reaches, which checks the screen bounds
 * before it runs the hit test.
 */
#include "game/autoplay/Sight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

engine::Vector2 Sight::CentreOf(const engine::GameObject& element) {
    const auto* rect = engine::ComponentCast<const engine::RectTransform>(&element.transform());
    // Without a RectTransform the result lies off the screen, so Reaches turns it down.
    return rect ? rect->GetScreenRect().Center() : engine::Vector2{-1, -1};
}

engine::GameObject* Sight::TopmostAt(engine::Vector2 point) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool Sight::Reaches(engine::Vector2 point, const engine::GameObject& target) {
    if (!InsideScreen(point)) return false;
    // The hit is often a child, such as a button's label, so the walk climbs the parents until it
    // meets the target.
    for (const engine::GameObject* hit = TopmostAt(point); hit; hit = hit->ParentObject()) {
        if (hit == &target) return true;
    }
    return false;
}

bool Sight::InsideScreen(engine::Vector2 point) {
    const engine::Vector2Int size = engine::World::Current().platform().ScreenSize();
    return point.x >= 0 && point.y >= 0 && point.x < float(size.x) && point.y < float(size.y);
}

std::optional<engine::Vector2> Sight::OnScreen(const engine::Vector3& world) {
    const engine::Camera* camera = engine::World::Current().GetSystem<engine::RenderSystem>().MainCamera();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Vector2 point{screen.x, screen.y};
    // A point behind the camera can still project to x and y within the screen, so depth is tested
    // too.
    if (screen.z <= 0.0f || !InsideScreen(point)) return std::nullopt;
    return point;
}

Sight::Watch& Sight::WatchOf(const engine::GameObject& control) {
    // The returned reference holds only until the next call, which may erase or add entries.
    std::erase_if(watches_, [](const Watch& watch) { return !watch.object; });
    for (Watch& watch : watches_) {
        if (watch.object.Get() == &control) return watch;
    }
    watches_.push_back({engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&control))});
    return watches_.back();
}

std::optional<engine::Vector2> Sight::TapPoint(const engine::GameObject& control) {
    Watch& watch = WatchOf(control);
    const int frame = engine::Time::frameCount();
    const engine::Vector2 centre = CentreOf(control);
    // A skipped frame or a second call in the same frame restarts the count. First asked at frame
    // 10, a resting control passes at frame 14 at the earliest.
    const bool still =
        watch.seenFrame == frame - 1 && engine::Magnitude(centre - watch.centre) <= STEADY_PIXELS;
    watch.stillFrames = still ? watch.stillFrames + 1 : 0;
    watch.centre = centre;
    watch.seenFrame = frame;

    // The watch is updated before this test, so stillness also builds up while the control is
    // hidden or covered.
    if (!control.activeInHierarchy() || watch.stillFrames < STEADY_FRAMES) return std::nullopt;
    if (const auto* selectable = control.GetComponent<engine::Selectable>()) {
        if (!selectable->IsInteractable()) return std::nullopt;
    }
    if (!Reaches(centre, control)) return std::nullopt;
    return centre;
}

}  // namespace game
