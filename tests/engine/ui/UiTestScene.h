/*
 * Gives UI tests a fixture for building a small hierarchy and touching it. A test makes a canvas,
 * hangs elements or images under its transform, adds an event system, and then presses, moves and
 * releases fingers through the test world. Recorder components placed on those elements append
 * what they receive to one log the test owns, so the order of events across several objects can be
 * compared as plain strings.
 */
#pragma once
// A headless world with an overlay canvas (one canvas pixel per screen pixel), an event system
// and helpers that drive fingers through the headless platform.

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
#include "tests/support/TestWorld.h"

namespace ui_test {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares each component on its own, so a failure names the axis that is off.
inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The cast is unchecked: the object must have been created with a RectTransform, as MakeCanvas and
// MakeElement do. A plain object here is undefined behaviour.
inline RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// Records the pointer events its object receives, as "Name:Event" lines in a shared log.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    // Borrowed from the test, which must keep the vector alive while events can arrive. Null
    // records nothing.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("Click"); }

private:
    void Write(const char* what) {
        // An object named "Button" that is pressed logs "Button:Down".
        if (log) log->push_back(GetName() + ":" + what);
    }
};

// Does the same for drags. It is a separate component, so an object can take taps without also
// becoming a drag target; both may share a log.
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
    testing_support::TestWorld test;

    // The screen size is set before a test can make a canvas, so layouts start from 1080 x 1920
    // pixels.
    UiTestScene() { test.platform().SetScreenSize({1080, 1920}); }

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name);
        object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        object.AddComponent<engine::GraphicRaycaster>();
        return object;
    }

    // Made apart from the canvas, so a test that needs only layout can leave it out.
    engine::EventSystem& MakeEventSystem() {
        return GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    // An element anchored at the parent's bottom-left corner: on a root overlay canvas its
    // anchored position is its centre in screen pixels.
    GameObject& MakeElement(const std::string& name, engine::Transform& parent, Vector2 centre,
                            Vector2 size) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
        RectTransform& rt = RectOf(object);
        // With both anchors on the same point the size delta is the element's full size, whatever
        // the parent's size.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetAnchoredPosition(centre);
        rt.SetSizeDelta(size);
        return object;
    }

    GameObject& MakeImage(const std::string& name, engine::Transform& parent, Vector2 centre, Vector2 size) {
        GameObject& object = MakeElement(name, parent, centre, size);
        object.AddComponent<engine::Image>();
        return object;
    }

    // The finger number tells touches apart, so a test can press with finger 1 while finger 0 is
    // still down.
    void Press(Vector2 at, int finger = 0) { test.Press(at, finger); }
    void Move(Vector2 to, int finger = 0) { test.Move(to, finger); }
    void Release(int finger = 0) { test.Release(finger); }
    void Tap(Vector2 at, int finger = 0) { test.Tap(at, finger); }
};

}  // namespace ui_test
