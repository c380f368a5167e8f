/*
 * Runs a round of card picks as a loop driven by events. ShowCharacterSelectionPanel opens the
 * timer and makes the first deal through CardAnimation; a tapped card passes TakePick and runs the
 * three pick steps, and the spawner's event then leads to either the next deal or the ready state.
 * Update ends the loop early when time runs out. isActive marks an open deal, awaitingPlacement_ a
 * pick not yet placed, and turnCount the picks so far. SetCharacterData has to fill the character
 * list before the panel is shown, since every deal draws from it.
 */
#include "game/battle/selection/CharacterSellectionPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/RarityDatabaseSO.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/CharSlotController.h"
#include "game/battle/selection/ChosenCharacter.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/utilities/KaltoListExtensions.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (rect) rect->gameObject().SetActive(active);
}

// Gives the index of the rarity in the enum's value list, or the list's size when it is not found.
size_t RarityPosition(Rarity rarity) {
    const auto& values = EnumValues<Rarity>::values;
    return size_t(std::find(values.begin(), values.end(), rarity) - values.begin());
}

engine::Color ColourAt(const std::vector<engine::Color>& colours, Rarity rarity) {
    const size_t at = RarityPosition(rarity);
    // A colour list shorter than the rarity list falls back to white instead of being read past
    // its end.
    return at < colours.size() ? colours[at] : engine::Color::WHITE;
}

void PlayerReady() {
    if (GameTurnManager::instance) GameTurnManager::instance->PlayerReadyToFight();
}

}  // namespace

void CharacterSellectionPopup::Start() {
    BasePopup::Start();
    if (timerPanel) timerPanel->SetLocalScale(engine::Vector3(0.0f));
    // Both event sources are kept in members, so OnDestroy removes the listeners from the very
    // objects they were added to, whatever the singletons' instance fields hold by then.
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.AddListener(this, &CharacterSellectionPopup::OnRoundFinishedEvent);
    }
    playerSpawner_ = PlayerCharacterSpawner::instance;
    if (playerSpawner_) {
        playerSpawner_->CharactersSpawnedEvent.AddListener(
            this, &CharacterSellectionPopup::OnCharactersSpawnedEvent);
    }
}

void CharacterSellectionPopup::OnDestroy() {
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.RemoveListener(this,
                                                        &CharacterSellectionPopup::OnRoundFinishedEvent);
    }
    if (playerSpawner_) {
        playerSpawner_->CharactersSpawnedEvent.RemoveListener(
            this, &CharacterSellectionPopup::OnCharactersSpawnedEvent);
    }
}

void CharacterSellectionPopup::Update() {
    if (!isActive) return;
    // The timer carries over from deal to deal and stands still while a pick is being placed,
    // because isActive is false then. With 20 seconds in total, 5 seconds of open deals leave the
    // slider at 0.75.
    selectionTimer += engine::Time::deltaTime();
    if (timerSlider) timerSlider->SetValue(1.0f - selectionTimer / totalSelectionDuration);
    if (selectionTimer > totalSelectionDuration) TimerFinished();
}

void CharacterSellectionPopup::SetCharacterData() {
    switch (ChoosingSideManager::currentCharType) {
        case CharType::Cops:
            characters = databaseSO ? databaseSO->GetCopCharacters() : std::vector<CharacterSO*>{};
            break;
        case CharType::Pros:
            characters = databaseSO ? databaseSO->GetProCharacters() : std::vector<CharacterSO*>{};
            break;
        case CharType::None:
            characters = testCharacters;
            break;
    }
    // GetCharSprites dereferences each entry without a check, so empty entries have to go here.
    // The list may end up empty, which CardAnimation handles.
    std::erase(characters, nullptr);
    if (rarityDatabaseSO) rarityDatabaseSO->ResetCounts();
}

void CharacterSellectionPopup::ShowCharacterSelectionPanel() {
    if (timerPanel) {
        engine::TweenScale(*timerPanel, 1.0f, TIMER_OPEN_SECONDS)
            .From(engine::Vector3(0.0f))
            .SetEase(engine::Ease::OutBack);
    }
    clockLoopTween.Kill();
    if (clockIcon) {
        clockLoopTween =
            engine::TweenScalePulse(*clockIcon, CLOCK_PULSE_LOW, CLOCK_PULSE_HIGH, CLOCK_PULSE_SECONDS);
    }
    if (selectionDot && selectionDotHolder) {
        // One dot for each pick of the round, in pick order, because SetSelectedChar uses
        // turnCount as the index. The list is only appended to here; OnRoundFinishedEvent empties
        // it for the next round.
        for (int i = 0; i < PICKS_PER_ROUND; ++i) {
            engine::GameObject& dot = engine::Instantiate(selectionDot, selectionDotHolder.Get());
            selectionDots.emplace_back(dot.GetComponent<SelectionDotController>());
        }
    }
    CardAnimation();
}

void CharacterSellectionPopup::CardAnimation() {
    // Checked before isActive is set, so the timer never counts without cards on the table.
    if (characters.empty()) {
        ReadyWithoutPicks();
        return;
    }
    isActive = true;
    SetHints(true, false);
    // The cards must exist and be subscribed before the event below is raised, or they would miss
    // their own reveal. The rarity is likewise drawn before GetMainColor reads it, and it stays in
    // currentRarity for the unit counts and the badge colours.
    CreateSlot();
    currentRarity = rarityDatabaseSO ? rarityDatabaseSO->GetRandomRarity() : Rarity::Common;
    const engine::Color main = GetMainColor();
    Show();
    AnimationStartEvent.Raise(main);
}

void CharacterSellectionPopup::ReadyWithoutPicks() {
    engine::Log::Warning(
        "CharacterSellectionPopup: no troop of the deck has a unit kind for this side; "
        "the player is ready without picks");
    SetHints(false, false);
    // Also undoes the opening tween that ShowCharacterSelectionPanel may have started just before
    // this deal.
    CloseTimerPanel();
    PlayerReady();
}

void CharacterSellectionPopup::CreateSlot() {
    // Shuffling the whole list and taking its front gives a random hand in which no list entry is
    // dealt twice.
    KaltoListExtensions::Shuffle(characters);
    if (!slotTemplate || !panelRect) return;
    const size_t count = std::min(characters.size(), size_t(CARDS_PER_DEAL));
    // The cards of a short deal stay centred.
    const float first = -CARD_SPACING * float(count - 1) * 0.5f;
    // Three cards sit at x = -370, 0 and 370, two at -185 and 185, and a single one at 0. The
    // delays grow from left to right: 0, 0.2 and 0.4 seconds.
    for (size_t i = 0; i < count; ++i) {
        CharSlotController* card =
            engine::Instantiate(slotTemplate, panelRect.Get()).GetComponent<CharSlotController>();
        if (!card) continue;
        card->Subscribe();
        card->characterSO = characters[i];
        card->delay = CARD_DELAY_STEP * float(i);
        if (card->rect) card->rect->SetAnchoredPosition({first + CARD_SPACING * float(i), 0.0f});
        slots.emplace_back(card);
    }
}

bool CharacterSellectionPopup::TakePick(const CharSlotController& card) {
    const bool dealt =
        std::any_of(slots.begin(), slots.end(),
                    [&](const engine::Ref<CharSlotController>& slot) { return slot.Get() == &card; });
    if (!isActive || !dealt) return false;
    // isActive stays true until SelectedCharacter runs, so retiring the whole deal here is what
    // keeps a second card from being tapped in between.
    DisableDealtCards();
    return true;
}

void CharacterSellectionPopup::SetSelectedChar(CharacterSO* characterSO) {
    selectedChar = characterSO;
    // turnCount is still the zero-based index of this pick: the third pick finds 2, marks
    // selectionDots[2] and leaves 3 behind. A missing dot only costs a warning; the pick itself
    // goes on.
    const bool hasDot = turnCount >= 0 && size_t(turnCount) < selectionDots.size();
    if (hasDot && selectionDots[size_t(turnCount)]) {
        selectionDots[size_t(turnCount)]->DotSelected();
    } else if (!hasDot) {
        engine::Log::Warning("CharacterSellectionPopup: no pick dot for pick " +
                             std::to_string(turnCount + 1));
    }
    turnCount += 1;
}

void CharacterSellectionPopup::SelectedCharacter(CharacterSO* characterSO) {
    // Stops the round's timer for as long as the player is placing the units.
    isActive = false;
    awaitingPlacement_ = true;  // before the event: a pick can be placed inside it
    const int count = characterSO ? characterSO->GetSpawnAmount(currentRarity) : 0;
    SelectedEvent.Raise(characterSO, count);
    SetHints(false, true);
}

void CharacterSellectionPopup::ResetSlot() {
    ShrinkDealtCards(PICK_SHRINK_SECONDS);
    StartCoroutine(BadgeRoutine());
}

engine::Routine CharacterSellectionPopup::BadgeRoutine() {
    // As long as the cards' shrink, so the badge comes in about when they are gone.
    co_await engine::RealSeconds{BADGE_DELAY_SECONDS};
    slots.clear();
    CreatChosenChar();
}

void CharacterSellectionPopup::CreatChosenChar() {
    if (!chosenCharacterTemplate || !selectedChar) return;
    ChosenCharacter* badge =
        engine::Instantiate(chosenCharacterTemplate, &transform()).GetComponent<ChosenCharacter>();
    if (badge) badge->SetCharData(selectedChar);
}

void CharacterSellectionPopup::DisableDealtCards() {
    for (const auto& slot : slots) {
        if (slot) slot->Retire();
    }
}

void CharacterSellectionPopup::ShrinkDealtCards(float seconds) {
    if (!panelRect) return;
    // Walks the panel's children rather than slots, so the caller may clear slots while the cards
    // are still shrinking. Everything under panelRect gets destroyed this way, so nothing lasting
    // may be parented there.
    for (const auto& child : panelRect->gameObject().Children()) {
        engine::Ref<engine::GameObject> card(child.get());
        engine::TweenScale(card->transform(), 0.0f, seconds).SetEase(engine::Ease::InBack).OnComplete([card] {
            // The captured reference is tested again because the card may have been destroyed by
            // other means before the tween ends.
            if (card) engine::Object::Destroy(*card);
        });
    }
}

engine::Color CharacterSellectionPopup::GetMainColor() const {
    return ColourAt(rarityColors, currentRarity);
}

engine::Color CharacterSellectionPopup::GetDarkColor() const {
    return ColourAt(rarityDarkColors, currentRarity);
}

std::string CharacterSellectionPopup::GetRarityName() const {
    switch (currentRarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Uncommon:
            return "Uncommon";
        case Rarity::Rare:
            return "Rare";
    }
    return "";
}

int CharacterSellectionPopup::GetCharAmount(const CharacterSO* characterSO) const {
    return characterSO ? characterSO->GetSpawnAmount(currentRarity) : 0;
}

std::vector<std::string> CharacterSellectionPopup::GetCharSprites() const {
    std::vector<std::string> sprites;
    sprites.reserve(characters.size());
    for (const CharacterSO* kind : characters) sprites.push_back(kind->charSprite);
    return sprites;
}

void CharacterSellectionPopup::ShakePanel() {
    // A new shake replaces one still running, so two tweens never move the panel at once.
    tween.Kill();
    if (!panelRect) return;
    tween = engine::TweenShakeAnchorPos(*panelRect, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                        SHAKE_RANDOMNESS, false, true);
}

void CharacterSellectionPopup::OnCharactersSpawnedEvent() {
    // Only a pick's placement moves the selection on; units spawned by other means do not.
    if (!awaitingPlacement_) return;
    awaitingPlacement_ = false;
    SetActive(dragToPlaceInfoTextPanel, false);
    // turnCount was already raised by the pick. After the fourth placement it is 4 and another
    // deal follows; after the fifth it is 5 and the player becomes ready.
    if (turnCount < PICKS_PER_ROUND) {
        SetActive(PlayerReadyText, false);
        StartCoroutine(ShowenRoutine());
        return;
    }
    if (PlayerReadyText) {
        SetActive(PlayerReadyText, true);
        // Out of the popup, so that its fade leaves the label shown.
        engine::Transform* parent = transform().parent();
        if (parent && parent->parent()) PlayerReadyText->SetParent(parent->parent());
    }
    PlayerReady();
    CloseTimerPanel();
    SetHints(false, false);
}

engine::Routine CharacterSellectionPopup::ShowenRoutine() {
    co_await engine::Seconds{NEXT_DEAL_SECONDS};
    CardAnimation();
}

void CharacterSellectionPopup::TimerFinished() {
    StartCoroutine(TimerFinishedRoutine());
}

engine::Routine CharacterSellectionPopup::TimerFinishedRoutine() {
    SetHints(false, false);
    clockLoopTween.Kill();
    // Clearing the flag and the timer before the wait below keeps Update from reporting the same
    // expiry again.
    isActive = false;
    selectionTimer = 0.0f;
    turnCount += 1;
    // Has to come before slots.clear(), since it reaches the cards through that list.
    DisableDealtCards();
    ShrinkDealtCards(EXPIRY_SHRINK_SECONDS);
    slots.clear();
    if (timerPanel) {
        engine::TweenScale(*timerPanel, 0.0f, TIMER_CLOSE_SECONDS)
            .From(engine::Vector3(1.0f))
            .SetEase(engine::Ease::Linear);
    }
    // The wait outlasts both the card shrink and the half-second closing of the timer panel, so
    // CloseTimerPanel cuts neither short.
    co_await engine::Seconds{EXPIRY_READY_SECONDS};
    CloseTimerPanel();
    PlayerReady();
}

void CharacterSellectionPopup::CloseTimerPanel() {
    isActive = false;
    if (timerPanel) {
        // A scale tween still running on the panel would overwrite the zero scale set on the next
        // line.
        engine::Tweens::Kill(timerPanel.Get());
        timerPanel->SetLocalScale(engine::Vector3(0.0f));
    }
    if (timerSlider) timerSlider->SetValue(0.0f);
    clockLoopTween.Kill();
    // Killing the pulse can leave the icon anywhere between its low and high scale, so its normal
    // size is restored.
    if (clockIcon) clockIcon->SetLocalScale(engine::Vector3(1.0f));
    // Gives the next round its full time budget.
    selectionTimer = 0.0f;
    Hide();
}

void CharacterSellectionPopup::Hide() {
    BasePopup::Hide();
    if (rarityDatabaseSO) rarityDatabaseSO->ResetCounts();
}

void CharacterSellectionPopup::ClosePlayerReadyText() {
    SetActive(PlayerReadyText, false);
}

void CharacterSellectionPopup::OnRoundFinishedEvent() {
    turnCount = 0;
    awaitingPlacement_ = false;
    // Takes the label back from the outer parent it was given after the last placement, so that it
    // belongs to the popup again.
    if (PlayerReadyText) PlayerReadyText->SetParent(&transform());
    for (const auto& dot : selectionDots) {
        if (dot) dot->DotRemoved();
    }
    // Without this the next round's dots would be appended behind the removed ones, and turnCount
    // would index the old entries.
    selectionDots.clear();
}

void CharacterSellectionPopup::SetHints(bool select, bool drag) {
    SetActive(selectTroopInfoTextPanel, select);
    SetActive(dragToPlaceInfoTextPanel, drag);
}

}  // namespace game
