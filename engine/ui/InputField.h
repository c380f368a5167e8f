#pragma once
// A single-line text entry. A click focuses it; while focused it takes typed text from the
// platform (ReceiveTextInput, ReceiveBackspace, ReceiveSubmit), always at the end. Losing focus
// (another selection, a submit, deactivation) raises onEndEdit with the text.
//
// The character limit counts text elements (a character with its combining marks), so a mark
// typed at the limit still joins its character. Typed text is cleaned of malformed UTF-8 and
// control characters.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Shows the text; its text is kept equal to the field's.
    Ref<Text> textComponent;
    // Enabled exactly while the text is empty.
    Ref<Graphic> placeholder;
    // Most text elements the field holds; 0 for no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    // The field that takes typed text now, or nullptr.
    static InputField* focused();

    void Awake() override;
    void OnDisable() override;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Platform input; ignored unless focused and interactable.
    void ReceiveTextInput(std::string_view typed);
    void ReceiveBackspace();
    // Raises onSubmit, then ends the edit (onEndEdit).
    void ReceiveSubmit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

private:
    void Apply(std::string_view text, bool notify);
    void UpdateLabel();
    bool TakesInput() const { return focused_ && isActiveAndEnabled() && IsInteractable(); }

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
