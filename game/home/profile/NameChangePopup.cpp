/*
 * Reads, checks and stores the player's name in the preferences. Show fills the field through
 * GetPlayerName, and OnTap passes the typed text through RefusalFor: a refusal goes to the toast
 * and leaves the popup open, an accepted name is saved and announced.
 */
#include "game/home/profile/NameChangePopup.h"

#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextElements.h"
#include "game/home/profile/ToastMessagePopup.h"

namespace game {

namespace {

// C0 and C1 controls and DEL.
bool HoldsControlCharacter(std::string_view text) {
    size_t index = 0;
    while (index < text.size()) {
        // DecodeUtf8 moves index past the character it read, which is what ends the loop.
        const char32_t codePoint = engine::DecodeUtf8(text, index);
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return true;
    }
    return false;
}

}  // namespace

std::string NameChangePopup::GetPlayerName() {
    // The preference file can be edited by hand: what it holds is cleaned before anyone shows it.
    std::string name = engine::SanitizeUtf8(engine::Prefs::GetString(SAVE_NAME, DEFAULT_NAME), true);
    return name.empty() ? DEFAULT_NAME : name;
}

bool NameChangePopup::IsPlayerNameDefault() {
    return GetPlayerName() == DEFAULT_NAME;
}

void NameChangePopup::Awake() {
    BasePopup::Awake();
    if (okButton) okButton->onClick.AddListener(this, &NameChangePopup::OnTap);
}

void NameChangePopup::Show() {
    BasePopup::Show();
    if (inputText) inputText->SetTextWithoutNotify(GetPlayerName());
}

void NameChangePopup::Hide() {
    BasePopup::Hide();
    if (inputText) inputText->DeactivateInputField();
}

std::string NameChangePopup::RefusalFor(std::string_view name) {
    const int elements = engine::CountTextElements(name);
    if (elements < MIN_NAME_ELEMENTS || elements > MAX_NAME_ELEMENTS) return LENGTH_MESSAGE;
    // The default name has six elements and passes the length test, so it needs its own refusal.
    if (name == DEFAULT_NAME || HoldsControlCharacter(name)) return TAKEN_MESSAGE;
    return {};
}

void NameChangePopup::OnTap() {
    if (!inputText) return;
    const std::string name = inputText->text();
    if (const std::string refusal = RefusalFor(name); !refusal.empty()) {
        if (ToastMessagePopup::instance) ToastMessagePopup::instance->ShowMessage(refusal, MESSAGE_SECONDS);
        return;
    }
    // Saved before the event is raised, because listeners such as UserInfoPopup read the name back
    // through GetPlayerName.
    engine::Prefs::SetString(SAVE_NAME, name);
    Hide();
    NameChangedEvent.Raise();
}

}  // namespace game
