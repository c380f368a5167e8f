#pragma once
// The player's display name: kept in the preference "player_name" ("Player" when absent), read
// on demand, changed only here. The popup opens with the current name; OK accepts a name of 3
// to 12 text elements (a character with its combining marks counts one) that is not "Player"
// and holds no control characters, stores it, closes and raises NameChangedEvent. Names are
// plain text everywhere: labels that show them interpret no tags.
//
// GetPlayerName needs no scene object: the battle reads it too.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class NameChangePopup : public BasePopup<NameChangePopup> {
public:
    static inline const std::string SAVE_NAME = "player_name";
    static inline const std::string DEFAULT_NAME = "Player";
    static constexpr int MIN_NAME_ELEMENTS = 3;
    static constexpr int MAX_NAME_ELEMENTS = 12;
    static inline const std::string LENGTH_MESSAGE = "Name must be between 3 and 12 characters long!";
    static inline const std::string TAKEN_MESSAGE = "Please choose another name.";
    static constexpr float MESSAGE_SECONDS = 3.0f;

    engine::Event<> NameChangedEvent;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::InputField> inputText;

    // The stored name as valid UTF-8 without control characters; "Player" when none is left.
    static std::string GetPlayerName();
    static bool IsPlayerNameDefault();

    void Awake() override;
    void Show() override;
    // Also lets go of the keyboard: a hidden field takes no more typing.
    void Hide() override;
    void OnTap();

private:
    // The toast line that refuses `name`, or empty when the name is accepted.
    static std::string RefusalFor(std::string_view name);
};

}  // namespace game
