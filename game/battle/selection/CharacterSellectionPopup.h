#pragma once
// The timed troop-card selection of a round. Five picks a round: each deal lays out up to three
// cards of the player's side drawn from the battle deck, all of one rarity drawn for the deal;
// a tap on a card picks it (SelectedEvent hands the kind and unit count to the placement), and
// the next deal follows one second after the placement's units start to spawn. One time budget
// per round counts only while cards are dealt; when it runs out the cards are discarded and the
// player fights with what stands. After the fifth placement, or at expiry, the player is ready.
//
// The popup owns the dealt cards, the pick dots and the badge of the latest pick: it creates
// them under itself and destroys them. A popup and scene singleton of the battle scene.

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/data/Rarity.h"
#include "game/framework/ui/BasePopup.h"

namespace game {

class CharacterSO;
class CharSlotController;
class PlayerCharacterSpawner;
class RarityDatabaseSO;
class SectionManager;
class SelectionDotController;
class TroopDatabaseSO;

class CharacterSellectionPopup : public BasePopup<CharacterSellectionPopup> {
public:
    static constexpr int PICKS_PER_ROUND = 5;
    static constexpr int CARDS_PER_DEAL = 3;
    static constexpr float CARD_SPACING = 370.0f;
    static constexpr float CARD_DELAY_STEP = 0.2f;
    static constexpr float TIMER_OPEN_SECONDS = 0.5f;
    static constexpr float TIMER_CLOSE_SECONDS = 0.5f;
    static constexpr float CLOCK_PULSE_SECONDS = 0.75f;
    static constexpr float CLOCK_PULSE_LOW = 0.95f;
    static constexpr float CLOCK_PULSE_HIGH = 1.1f;
    static constexpr float PICK_SHRINK_SECONDS = 0.25f;
    static constexpr float BADGE_DELAY_SECONDS = 0.25f;  // real time
    static constexpr float EXPIRY_SHRINK_SECONDS = 0.15f;
    static constexpr float NEXT_DEAL_SECONDS = 1.0f;
    static constexpr float EXPIRY_READY_SECONDS = 1.0f;
    static constexpr float SHAKE_SECONDS = 0.1f;
    static constexpr float SHAKE_STRENGTH = 20.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    engine::Event<engine::Color> AnimationStartEvent;
    engine::Event<CharacterSO*, int> SelectedEvent;
    float totalSelectionDuration = 20.0f;
    engine::Prefab chosenCharacterTemplate;  // root carries a ChosenCharacter
    engine::Prefab slotTemplate;             // root carries a CharSlotController
    engine::Prefab selectionDot;             // root carries a SelectionDotController
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<engine::RectTransform> selectionDotHolder;
    TroopDatabaseSO* databaseSO = nullptr;         // non-owning; assets live for the run
    RarityDatabaseSO* rarityDatabaseSO = nullptr;  // non-owning
    std::vector<engine::Color> rarityColors;       // by the rarity's position in Rarity
    std::vector<engine::Color> rarityDarkColors;
    engine::Ref<engine::RectTransform> PlayerReadyText;
    engine::Ref<engine::RectTransform> timerPanel;
    engine::Ref<engine::Slider> timerSlider;
    engine::Ref<engine::RectTransform> clockIcon;
    engine::Ref<engine::RectTransform> selectTroopInfoTextPanel;
    engine::Ref<engine::RectTransform> dragToPlaceInfoTextPanel;
    std::vector<CharacterSO*> testCharacters;  // dealt when no side is chosen; non-owning

    bool isActive = false;
    std::vector<CharacterSO*> characters;
    std::vector<engine::Ref<CharSlotController>> slots;
    Rarity currentRarity = Rarity::Common;
    CharacterSO* selectedChar = nullptr;
    int turnCount = 0;
    std::vector<engine::Ref<SelectionDotController>> selectionDots;
    float selectionTimer = 0.0f;
    engine::TweenHandle clockLoopTween;
    engine::TweenHandle tween;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetCharacterData();
    void ShowCharacterSelectionPanel();
    void ClosePlayerReadyText();
    void Hide() override;
    const std::vector<engine::Ref<CharSlotController>>& GetCharSlots() const { return slots; }

    // The three steps of a pick, in the order a card's tap runs them.
    void SetSelectedChar(CharacterSO* characterSO);
    void SelectedCharacter(CharacterSO* characterSO);
    void ResetSlot();
    // Whether a tap on this card may still pick: the card belongs to the open deal and no card of
    // it has been picked yet. Once it answers yes, every card of the deal stops taking taps.
    bool TakePick(const CharSlotController& card);

    engine::Color GetMainColor() const;
    engine::Color GetDarkColor() const;
    std::string GetRarityName() const;
    int GetCharAmount(const CharacterSO* characterSO) const;
    std::vector<std::string> GetCharSprites() const;
    void ShakePanel();

    void CardAnimation();
    void CreateSlot();
    void CreatChosenChar();
    void CloseTimerPanel();
    void TimerFinished();

    void OnRoundFinishedEvent();
    void OnCharactersSpawnedEvent();

private:
    engine::Routine ShowenRoutine();
    engine::Routine TimerFinishedRoutine();
    engine::Routine BadgeRoutine();
    void SetHints(bool select, bool drag);
    void DisableDealtCards();
    void ShrinkDealtCards(float seconds);
    void ReadyWithoutPicks();

    engine::Ref<SectionManager> roundEvents_;
    engine::Ref<PlayerCharacterSpawner> playerSpawner_;
    bool awaitingPlacement_ = false;
};

}  // namespace game
