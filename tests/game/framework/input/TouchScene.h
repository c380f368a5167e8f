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
#include "tests/support/UiTestScene.h"

namespace input_test {

constexpr float SCREEN_WIDTH = 1080.0f;

using testing_support::MakeFullScreenImage;
using testing_support::MakeUiImage;
using testing_support::RectOf;

class TouchScene {
public:
    explicit TouchScene(testing_support::TestWorld& test) {
        test.platform().SetScreenSize({1080, 1920});
        testing_support::MakeEventSystem();
        canvas = &testing_support::MakeUiCanvas("Canvas");
        MakeFullScreenImage("TouchSurface", canvas->transform()).AddComponent<game::TouchSurface>();
        input = &engine::GameObject::Create("InputManager").AddComponent<game::InputManager>();
    }

    engine::GameObject* canvas = nullptr;
    game::InputManager* input = nullptr;
};

}  // namespace input_test
