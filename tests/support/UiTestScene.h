#pragma once
// The smallest user-interface scene for tests: an overlay canvas (one canvas pixel per screen
// pixel on a 1080 x 1920 screen), an event system, elements placed by their centre in screen
// pixels, and recorders of the pointer events an element receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

inline engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// A root canvas without a scaler, with a raycaster.
inline engine::GameObject& MakeUiCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<engine::GraphicRaycaster>();
    return object;
}

inline engine::EventSystem& MakeEventSystem() {
    return engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
}

// An element anchored at the parent's bottom-left corner: on a root overlay canvas its anchored
// position is its centre in screen pixels.
inline engine::GameObject& MakeUiElement(const std::string& name, engine::Transform& parent,
                                         engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
}

inline engine::GameObject& MakeUiImage(const std::string& name, engine::Transform& parent,
                                       engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = MakeUiElement(name, parent, centre, size);
    object.AddComponent<engine::Image>();
    return object;
}

// An image covering its whole parent.
inline engine::GameObject& MakeFullScreenImage(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    object.AddComponent<engine::Image>();
    return object;
}

// Records the pointer events its object receives, as "Name:Event" lines in a shared log.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("Click"); }

private:
    void Write(const char* what) {
        if (log) log->push_back(GetName() + ":" + what);
    }
};

class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(engine::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("EndDrag"); }

private:
    void Write(const char* what) {
        if (log) log->push_back(GetName() + ":" + what);
    }
};

class UiTestScene : public ::testing::Test {
protected:
    TestWorld test;

    UiTestScene() { test.platform().SetScreenSize({1080, 1920}); }

    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return MakeUiCanvas(name, sortingOrder);
    }
    engine::GameObject& MakeElement(const std::string& name, engine::Transform& parent,
                                    engine::Vector2 centre, engine::Vector2 size) {
        return MakeUiElement(name, parent, centre, size);
    }
    engine::GameObject& MakeImage(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                                  engine::Vector2 size) {
        return MakeUiImage(name, parent, centre, size);
    }

    void Press(engine::Vector2 at, int finger = 0) { test.Press(at, finger); }
    void Move(engine::Vector2 to, int finger = 0) { test.Move(to, finger); }
    void Release(int finger = 0) { test.Release(finger); }
    void Tap(engine::Vector2 at, int finger = 0) { test.Tap(at, finger); }
};

}  // namespace testing_support
