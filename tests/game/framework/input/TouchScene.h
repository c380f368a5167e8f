#pragma once
// The smallest scene that follows touches through the real dispatch path: an event system, an
// overlay canvas with a raycaster, a full-screen image carrying the TouchSurface, and the
// InputManager. Screen 1080 x 1920, so 1080 pixels are one screen width.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/input/TouchSurface.h"
#include "tests/support/TestWorld.h"

namespace input_test {

constexpr float SCREEN_WIDTH = 1080.0f;

inline engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// An element of `size` pixels centred at `centre` (screen pixels on a root overlay canvas).
inline engine::GameObject& MakeImage(const std::string& name, engine::Transform& parent,
                                     engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    object.AddComponent<engine::Image>();
    return object;
}

inline engine::GameObject& MakeFullScreenImage(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    object.AddComponent<engine::Image>();
    return object;
}

class TouchScene {
public:
    explicit TouchScene(testing_support::TestWorld& test) {
        test.platform().SetScreenSize({1080, 1920});
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        canvas = &engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        MakeFullScreenImage("TouchSurface", canvas->transform()).AddComponent<game::TouchSurface>();
        input = &engine::GameObject::Create("InputManager").AddComponent<game::InputManager>();
    }

    engine::GameObject* canvas = nullptr;
    game::InputManager* input = nullptr;
};

}  // namespace input_test
