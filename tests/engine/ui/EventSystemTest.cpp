/*
 * Sends simulated presses, moves and releases through the event system and checks which element
 * receives what. Input set on the test platform takes effect when a frame runs; an event then goes
 * to the element under the pointer or to the nearest ancestor that handles it. Recorders append
 * lines such as "Item:Down" to one shared log, so a test can compare the order of events across
 * objects. Other tests call RaycastAll directly, where the first hit is the topmost.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WorldSpaceRaycaster.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr Vector2 CENTRE{540, 960};

class EventSystemTest : public UiTestScene {
protected:
    EventSystemTest() : canvas(MakeCanvas("Canvas")), events(MakeEventSystem()) {}

    Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size = {200, 100}) {
        return MakeImage(name, canvas.transform(), centre, size).AddComponent<Button>();
    }
    PointerRecorder& Record(GameObject& object) {
        auto& recorder = object.AddComponent<PointerRecorder>();
        recorder.log = &log;
        return recorder;
    }
    // What a raycast hits at the point in the next frame: changes other than moves show from
    // the frame after they are made.
    std::string TopmostAt(Vector2 at) {
        test.RunFrames(1);
        return TopmostNow(at);
    }
    // Raycasts without running a frame, so it shows what a second raycast within the same frame
    // would see.
    std::string TopmostNow(Vector2 at) {
        const auto hits = events.RaycastAll(at);
        return hits.empty() ? std::string("none") : hits.front().gameObject->name;
    }

    GameObject& canvas;
    EventSystem& events;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverItWithoutADrag) {
    Button& button = MakeButton("Button", CENTRE);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // A small wobble inside the button still clicks.
    Press(CENTRE);
    // The offset is about 7.2 pixels long, under the drag threshold of 10, and stays within the
    // 200 x 100 button.
    Move(CENTRE + Vector2(6, 4));
    Release();
    EXPECT_EQ(clicks, 2);

    // Released somewhere else: no click.
    Press(CENTRE);
    Move({100, 100});
    Release();
    EXPECT_EQ(clicks, 2);

    // Pressed elsewhere and released over the button: no click either.
    Press({100, 100});
    Move(CENTRE);
    Release();
    EXPECT_EQ(clicks, 2);

    // A button that is not interactable, itself or through a group, does not click.
    button.interactable = false;
    Tap(CENTRE);
    // Switched back on, so that the group added next is the only thing that can stop the click.
    button.interactable = true;
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ListenersRemovedDuringAClickDoNotStopTheOthers) {
    Button& button = MakeButton("Button", CENTRE);
    std::vector<std::string> calls;
    // Declared ahead of the listeners, which capture them by reference: the first listener needs
    // its own token, and that exists only once AddListener has returned.
    EventToken first, second;
    first = button.onClick.AddListener([&] {
        calls.push_back("first");
        button.onClick.RemoveListener(first);
        button.onClick.RemoveListener(second);
    });
    second = button.onClick.AddListener([&] { calls.push_back("second"); });
    button.onClick.AddListener([&] { calls.push_back("third"); });

    Tap(CENTRE);
    // The click goes to the listeners present when it started.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    Tap(CENTRE);
    // The two removals made during the first click show in the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "third"}));
}

TEST_F(EventSystemTest, PressGoesToTheNearestHandlerAboveTheHitElement) {
    GameObject& panel = MakeImage("Panel", canvas.transform(), CENTRE, {600, 600});
    Record(panel);
    GameObject& icon = MakeImage("Icon", panel.transform(), {300, 300}, {50, 50});  // no handler of its own

    Tap(Vector2(RectOf(icon).GetScreenRect().Center()));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Down", "Panel:Up", "Panel:Click"}));
    EXPECT_EQ(events.PointerData(0), nullptr);  // released pointers are forgotten
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCancelsTheClick) {
    GameObject& list = MakeImage("List", canvas.transform(), CENTRE, {800, 800});
    list.AddComponent<DragRecorder>().log = &log;
    GameObject& item = MakeImage("Item", list.transform(), {400, 400}, {200, 100});
    Record(item);
    const Vector2 start = RectOf(item).GetScreenRect().Center();

    Press(start);
    Move(start + Vector2(0, 10));  // exactly the threshold: not yet a drag
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down"}));
    Move(start + Vector2(0, 10.5f));
    Move(start + Vector2(0, 30));
    Release();
    // Passing the threshold does three things in one move: the list gets BeginDrag, the item's
    // press is withdrawn with Up, and the list gets its first Drag. The pointer is still over the
    // item at the release, so it is the drag that cancels the click.
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down", "List:BeginDrag", "Item:Up", "List:Drag",
                                             "List:Drag", "List:EndDrag"}));

    log.clear();
    events.pixelDragThreshold = 50;
    Press(start);
    Move(start + Vector2(0, 30));
    Release();
    // 30 pixels stay below the threshold of 50, so the same gesture is now a click and the list
    // hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Item:Down", "Item:Up", "Item:Click"}));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    Button& left = MakeButton("Left", {300, 500});
    Button& right = MakeButton("Right", {800, 500});
    int leftClicks = 0, rightClicks = 0;
    left.onClick.AddListener([&] { ++leftClicks; });
    right.onClick.AddListener([&] { ++rightClicks; });

    test.platform().PressFinger(1, {300, 500});
    test.platform().PressFinger(2, {800, 500});
    test.RunFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject(1));
    // Without an id the answer covers the fingers that are down: true here, and false once both
    // have been lifted.
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_FALSE(events.IsPointerOverGameObject(3));
    EXPECT_TRUE(left.isPointerDown());
    test.platform().MoveFinger(2, {100, 1800});  // finger 2 slides off its button
    // Finger 1's release shares a frame with finger 2's move, and neither disturbs the other: left
    // clicks once, right not at all.
    test.platform().ReleaseFinger(1);
    test.RunFrames(1);
    test.platform().ReleaseFinger(2);
    test.RunFrames(1);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PressedButtonTintsItsGraphic) {
    Button& button = MakeButton("Button", CENTRE);
    Image& image = *button.GetComponent<Image>();
    // With red and alpha at 1, the drawn red and alpha equal the tint's own, which lets the checks
    // compare them directly with pressedColor and disabledColor.
    image.color = Color{1, 0, 0, 1};
    EXPECT_EQ(image.DrawColor(), (Color{1, 0, 0, 1}));

    Press(CENTRE);
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_NEAR(image.DrawColor().r, button.colors.pressedColor.r, 1e-6f);
    Move({100, 100});  // off the button: no longer shown pressed
    EXPECT_NE(button.currentSelectionState(), Selectable::SelectionState::Pressed);
    Release();
    button.interactable = false;
    EXPECT_NEAR(image.DrawColor().a, button.colors.disabledColor.a, 1e-6f);
}

TEST_F(EventSystemTest, TopmostElementWinsByCanvasOrderThenSiblingOrder) {
    MakeImage("Back", canvas.transform(), CENTRE, {300, 300});
    GameObject& front = MakeImage("Front", canvas.transform(), CENTRE, {300, 300});
    EXPECT_EQ(TopmostAt(CENTRE), "Front");
    // Later siblings are drawn on top, so moving Front to the first place puts it behind Back.
    RectOf(front).SetAsFirstSibling();
    EXPECT_EQ(TopmostAt(CENTRE), "Back");

    GameObject& low = MakeCanvas("Low", -1);
    MakeImage("OnLow", low.transform(), CENTRE, {100, 100});
    EXPECT_EQ(TopmostAt(CENTRE), "Back");
    GameObject& high = MakeCanvas("High", 3);
    MakeImage("OnHigh", high.transform(), CENTRE, {100, 100});
    EXPECT_EQ(TopmostAt(CENTRE), "OnHigh");
    GameObject& sameLater = MakeCanvas("SameLater", 3);
    MakeImage("OnSameLater", sameLater.transform(), CENTRE, {100, 100});
    EXPECT_EQ(TopmostAt(CENTRE), "OnSameLater");

    const auto hits = events.RaycastAll(CENTRE);
    std::vector<std::string> order;
    for (const auto& hit : hits) order.push_back(hit.gameObject->name);
    // Canvases rank first, by sorting order and then by creation: the later 3, the earlier 3, the
    // base canvas, then -1. Within the base canvas Back beats Front because of the sibling change
    // above.
    EXPECT_EQ(order, (std::vector<std::string>{"OnSameLater", "OnHigh", "Back", "Front", "OnLow"}));
    EXPECT_EQ(TopmostAt({10, 10}), "none");
}

TEST_F(EventSystemTest, WithinAFrameRaycastsSeeMovesAndWhatAnotherFingerJustChanged) {
    GameObject& mover = MakeImage("Mover", canvas.transform(), CENTRE, {100, 100});
    EXPECT_EQ(TopmostAt(CENTRE), "Mover");
    RectOf(mover).SetAnchoredPosition({200, 200});
    // No frame runs between the move and these two raycasts. They must follow the current
    // rectangle, even though a raycast has already found the element at its old place.
    EXPECT_EQ(TopmostNow(CENTRE), "none");
    EXPECT_EQ(TopmostNow({200, 200}), "Mover");

    // One finger's click hides a cover; a press by another finger in the same frame reaches
    // what the cover hid.
    const Vector2 spot{800, 1500};
    GameObject& under = MakeImage("Under", canvas.transform(), spot, {100, 100});
    Record(under);
    GameObject& cover = MakeImage("Cover", canvas.transform(), spot, {100, 100});
    Record(cover);
    Button& hide = MakeButton("Hide", {300, 1500});
    hide.onClick.AddListener([&] { cover.SetActive(false); });
    Press({300, 1500}, 0);
    // Both changes go into the same frame. Finger 0's release clicks Hide, which deactivates the
    // cover, before finger 1's press is handled. A press judged on hits gathered earlier would
    // have logged Cover:Down.
    test.platform().ReleaseFinger(0);
    test.platform().PressFinger(1, spot);
    test.RunFrames(1);
    Release(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Under:Down", "Under:Up", "Under:Click"}));
}

// Raycasts from a script in the middle of a frame, and what it destroys.
class Prober : public Component {
public:
    // Has to be set before a frame runs, because Update uses it unchecked.
    EventSystem* events = nullptr;
    Ref<GameObject> victim;
    size_t hits = 0;
    // Counts the hits before it asks for the destroy, so the victim is still among them and the
    // test can expect 1.
    void Update() override {
        hits = events->RaycastAll(CENTRE).size();
        if (victim) Object::Destroy(victim.Get());
    }
};

TEST_F(EventSystemTest, WhatWasDestroyedNeverComesBackFromARaycast) {
    GameObject& victim = MakeImage("Victim", canvas.transform(), CENTRE, {100, 100});
    Prober& prober = GameObject::Create("Prober").AddComponent<Prober>();
    prober.events = &events;
    prober.victim = Ref<GameObject>(victim);
    test.RunFrames(1);
    EXPECT_EQ(prober.hits, 1u);
    // Between frames, after the destroy: nothing gathered in that frame is used again.
    EXPECT_EQ(TopmostNow(CENTRE), "none");
}

// Turns off one setting after another, from the group's blocksRaycasts to the raycaster component,
// and restores each before the next, so that a result of Below has a single cause. The checks go
// through TopmostAt because such changes show only after a frame.
TEST_F(EventSystemTest, HitsSkipWhatDoesNotTakeThePointer) {
    MakeImage("Below", canvas.transform(), CENTRE, {300, 300});
    GameObject& overlay = MakeCanvas("Overlay", 1);
    GameObject& above = MakeImage("Above", overlay.transform(), CENTRE, {300, 300});
    GameObject& masked = GameObject::CreateWith<RectTransform>("Viewport", &overlay.transform());
    EXPECT_EQ(TopmostAt(CENTRE), "Above");

    auto& group = overlay.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    group.blocksRaycasts = true;
    group.alpha = 0.0f;  // invisible but still blocking
    EXPECT_EQ(TopmostAt(CENTRE), "Above");

    above.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    above.GetComponent<Image>()->raycastTarget = true;
    above.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    above.GetComponent<Image>()->SetEnabled(true);
    above.SetActive(false);
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    above.SetActive(true);
    overlay.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    overlay.GetComponent<Canvas>()->SetEnabled(true);
    overlay.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(CENTRE), "Below");
    overlay.GetComponent<GraphicRaycaster>()->SetEnabled(true);

    // Content clipped away by a mask takes no hits.
    RectOf(masked).SetAnchors({0, 0}, {0, 0});
    RectOf(masked).SetAnchoredPosition({100, 100});
    RectOf(masked).SetSizeDelta({100, 100});
    masked.AddComponent<RectMask2D>();
    // The content is far larger than its viewport, reaches over CENTRE and comes after Above in
    // the overlay canvas. Without the mask it would win there; with it, Above does.
    GameObject& content = MakeImage("Content", masked.transform(), {50, 50}, {2000, 2000});
    (void)content;
    EXPECT_EQ(TopmostAt({100, 100}), "Content");
    EXPECT_EQ(TopmostAt(CENTRE), "Above");
}

// A world-space canvas with an image over its whole rectangle, built as a scene builds it:
// fields set before the creation step runs.
GameObject& MakeWorldCanvas(const std::string& name, Camera& camera, Vector2 size, Vector3 position,
                            int priority) {
    // Lives until the function returns, so the render mode, camera, size and priority are all in
    // place when the creation step comes.
    ConstructionScope scope;
    GameObject& root = GameObject::CreateWith<RectTransform>(name);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldCamera = Ref<Camera>(camera);
    RectOf(root).SetSizeDelta(size);
    root.transform().SetPosition(position);
    root.AddComponent<WorldSpaceRaycaster>().sortPriority = priority;
    GameObject& area = GameObject::CreateWith<RectTransform>(name + "Area", &root.transform());
    // The image fills the canvas whatever its size, so a point inside the canvas rectangle also
    // hits the image.
    RectOf(area).SetAnchors({0, 0}, {1, 1});
    RectOf(area).SetSizeDelta({0, 0});
    area.AddComponent<Image>();
    return root;
}

TEST_F(EventSystemTest, WorldSpaceCanvasesCompeteWithOverlaysByPriority) {
    MakeImage("Overlay", canvas.transform(), CENTRE, {1080, 1920});
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    GameObject& world = MakeWorldCanvas("World", camera, {4, 4}, {0, 0, 0}, 1);
    auto& raycaster = *world.GetComponent<WorldSpaceRaycaster>();

    EXPECT_EQ(TopmostAt(CENTRE), "WorldArea");
    EXPECT_EQ(TopmostAt({10, 10}), "Overlay");  // outside the world canvas
    raycaster.sortPriority = -1;
    EXPECT_EQ(TopmostAt(CENTRE), "Overlay");
    raycaster.sortPriority = 0;  // a tie goes to the overlay
    EXPECT_EQ(TopmostAt(CENTRE), "Overlay");

    // Between world canvases of the same priority the nearer one is on top.
    raycaster.sortPriority = 5;
    // With the camera at z -10, this canvas at z -5 is 5 units away and World is 10.
    GameObject& nearer = MakeWorldCanvas("Near", camera, {1, 1}, {0, 0, -5}, 5);
    EXPECT_EQ(TopmostAt(CENTRE), "NearArea");

    // Pointer events reach world-space elements through the same path.
    Record(world.transform().GetChild(0).gameObject());
    // Near would otherwise cover the tapped point, and the recorder on WorldArea would hear
    // nothing.
    nearer.SetActive(false);
    Tap(CENTRE);
    EXPECT_EQ(log, (std::vector<std::string>{"WorldArea:Down", "WorldArea:Up", "WorldArea:Click"}));
}

TEST_F(EventSystemTest, ScrollViewUnderAButtonTakesTheDrag) {
    GameObject& view = MakeImage("View", canvas.transform(), CENTRE, {600, 600});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // With no limits and no inertia the content stays exactly where the drag leaves it, so the
    // checks can expect a fixed offset.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    scroll.inertia = false;
    GameObject& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    RectOf(content).SetSizeDelta({600, 2000});
    scroll.content = Ref<RectTransform>(RectOf(content));
    Button& button = MakeImage("Row", content.transform(), {300, 1000}, {400, 100}).AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const Vector2 start = RectOf(button.gameObject()).GetScreenRect().Center();

    Press(start);
    EXPECT_TRUE(button.isPointerDown());
    // Five moves of 20 pixels. The first already passes the threshold of 10 and starts the drag,
    // so the content follows only the remaining 80.
    for (int step = 1; step <= 5; ++step) Move(start + Vector2(0, 20.0f * float(step)));
    EXPECT_FALSE(button.isPointerDown());  // the drag took the press away
    Release();
    // The row has followed 80 of the pointer's 100 pixels and is still under it, so it is the drag
    // alone that withholds the click.
    EXPECT_EQ(clicks, 0);
    // The content follows the finger from where the drag began (20 px in).
    EXPECT_NEAR(RectOf(content).anchoredPosition().y, 80, 1e-3f);

    // Disabled, the scroll view no longer takes drags: the press stays with the button.
    scroll.SetEnabled(false);
    // Read again, since the row has moved with the content.
    const Vector2 moved = RectOf(button.gameObject()).GetScreenRect().Center();
    Press(moved);
    // Far enough to have started a drag before. With no active drag handler the press survives,
    // and the release clicks.
    Move(moved + Vector2(0, 30));
    Move(moved);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(RectOf(content).anchoredPosition().y, 80, 1e-3f);
}

TEST_F(EventSystemTest, FirstEnabledEventSystemIsCurrent) {
    EXPECT_EQ(EventSystem::current(), &events);
    // A later system does not displace the one already current; it takes over only when that one
    // is disabled.
    EventSystem& second = MakeEventSystem();
    EXPECT_EQ(EventSystem::current(), &events);
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), &second);
    Object::Destroy(second.gameObject());
    test.RunFrames(1);
    // The first system is still disabled, so once the second is destroyed none is left to be
    // current.
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
