/*
 * Keeps a text field's contents, label and focus in step. Each text change passes through Apply,
 * which cleans, cuts, stores, refreshes the label and then notifies. Focus is held twice, in
 * focused_ and in the UISystem, and the activate and deactivate methods change both together.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextElements.h"
#include "engine/ui/UISystem.h"

namespace engine {

InputField* InputField::focused() {
    if (!World::HasCurrent()) return nullptr;
    UISystem* ui = World::Current().FindSystem<UISystem>();
    return ui ? ui->focusedInputField() : nullptr;
}

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Apply(std::string_view text, bool notify) {
    std::string cleaned = SanitizeUtf8(text);
    if (characterLimit > 0) cleaned = KeepTextElements(cleaned, characterLimit);
    // Compares the cut text, so typing into a full field raises nothing: with limit 3, "abc" plus
    // "d" comes back as "abc".
    if (cleaned == text_) return;
    text_ = std::move(cleaned);
    UpdateLabel();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string_view text) {
    Apply(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(text, false);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->text = text_;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // The other field ends its edit first, so its onEndEdit runs before this field has focus.
    if (InputField* other = focused(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    World::Current().GetSystem<UISystem>().SetFocusedInputField(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    // Without a world focused() is null, so World::Current() is not reached.
    if (focused() == this) World::Current().GetSystem<UISystem>().SetFocusedInputField(nullptr);
    onEndEdit.Raise(text_);
}

void InputField::ReceiveTextInput(std::string_view typed) {
    if (!TakesInput()) return;
    const std::string cleaned = SanitizeUtf8(typed, true);
    if (!cleaned.empty()) Apply(text_ + cleaned, true);
}

void InputField::ReceiveBackspace() {
    if (!TakesInput() || text_.empty()) return;
    Apply(RemoveLastTextElement(text_), true);
}

void InputField::ReceiveSubmit() {
    if (!TakesInput()) return;
    onSubmit.Raise(text_);
    // Does nothing if an onSubmit handler already ended the edit.
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

}  // namespace engine
