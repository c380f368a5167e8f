/*
 * Tracks pointer and selection flags for a control and turns them into one state and one tint. The
 * pointer and selection handlers only set flags; currentSelectionState works out the state afresh
 * on request, so there is no stored state to keep in step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the one on this object.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    BindTargetGraphic();
}

void Selectable::OnEnable() {
    BindTargetGraphic();
}

void Selectable::OnDisable() {
    // Forgets the pointer and selection, so a control switched off while pressed doesn't come back
    // looking pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
}

void Selectable::BindTargetGraphic() {
    if (Graphic* graphic = targetGraphic.Get()) graphic->tintSource_ = Ref<Selectable>(this);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::StateFor(gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a selected control under the pointer shows Selected, and a press
    // dragged outside no longer counts as Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    if (transition != Transition::ColorTint || !isActiveAndEnabled()) return Color::WHITE;
    Color tint;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    return tint * colors.colorMultiplier;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelected(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    BindTargetGraphic();
    // A control that isn't interactable still records the press but doesn't take the selection.
    if (IsInteractable()) Select();
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnSelect() {
    hasSelection_ = true;
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
}

}  // namespace engine
