#pragma once
// The Play button of the home scene: starts the battle when the saved deck holds at least three
// troops (read at the moment of the tap), otherwise asks the player to fill the deck.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class TroopDatabaseSO;

class GamePlayLoader : public engine::Component {
public:
    static constexpr int BATTLE_SCENE_INDEX = 2;
    static constexpr size_t MIN_DECK_SIZE = 3;
    static constexpr float MESSAGE_SECONDS = 3.0f;

    TroopDatabaseSO* troopDatabase = nullptr;  // non-owning
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnTap();
};

}  // namespace game
