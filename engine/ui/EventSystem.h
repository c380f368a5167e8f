#pragma once
// Turns the platform's fingers into pointer events for the user interface: each finger is its
// own pointer. One per scene; the first one enabled is current and dispatches in the frame's
// Input phase (driven by the UISystem).
//
// Press: the nearest handler of pointer-down at or above the topmost element under the finger
// takes the press (or, lacking one, the nearest click handler). Release: that object gets
// pointer-up, and a click when the finger is released over the same click handler and no drag
// began. Drag: once the finger moved more than pixelDragThreshold from where it pressed, the
// nearest drag handler above the pressed element gets begin-drag, then drag on every move and
// end-drag on release; a press taken by another object is released then, without a click.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct Finger;

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    // The event system that dispatches, or nullptr.
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;

    // Everything under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // Whether the pointer (-1: any pointer) is over a user-interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a pointer that is down, or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* selectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (nullptr clears the selection).
    void SetSelected(GameObject* object);

    // One dispatch pass over the platform's fingers; the UISystem calls it in the Input phase.
    void Process();

private:
    std::shared_ptr<PointerEventData> PointerFor(int id, bool& created);
    void Raycast(PointerEventData& data) const;
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void Drag(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* target);
    void ReleaseAll();
    void DeselectIfSelectionChanged(GameObject* pressed);

    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
