/*
 * Keeps the bookkeeping that both sides' areas share: which units stand here, what the lineup was
 * at the first turn, and which panels are visible. Turn events arrive here first and are passed on
 * to the subclass hook only if the area has a unit kind. A round's end clears the rest count and
 * its panel but leaves units and kind alone.
 */
#include "game/battle/areas/BaseCharacterArea.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"

namespace game {

void BaseCharacterArea::Awake() {
    pointHandler = engine::Ref<CharacterSpawnPointHandler>(GetComponent<CharacterSpawnPointHandler>());
    HideCooldownPanel();
}

void BaseCharacterArea::Start() {
    // The links to the event sources are kept so that OnDestroy unsubscribes from the same
    // objects, and can skip one that has gone before this area.
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &BaseCharacterArea::OnTurnChangedEvent);
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &BaseCharacterArea::OnRoundFinished);
    savedOwnedChars = SavedOwnedChars{};
}

void BaseCharacterArea::OnDestroy() {
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &BaseCharacterArea::OnTurnChangedEvent);
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &BaseCharacterArea::OnRoundFinished);
}

void BaseCharacterArea::OnTurnChangedEvent(GameTurnManager::TurnType turnType, int turnCount) {
    if (!characterSO) return;
    // The lineup is recorded before the subclass reacts, so the record shows the area as it stood
    // when the turn began. Only live units are counted.
    if (turnCount == 1) {
        savedOwnedChars.characterSO = characterSO;
        savedOwnedChars.charCount = GetOwnedCharsCount();
    }
    OnTurnChanged(turnType, turnCount);
}

void BaseCharacterArea::OnRoundFinished() {
    selectedTurnCount = 0;
    HideCooldownPanel();
}

void BaseCharacterArea::ActivateSpawnCountText(int spawnCount) {
    if (!spawnCountTextPanel) return;
    engine::Transform& panel = *spawnCountTextPanel;
    engine::Text* text = panel.gameObject().GetComponentInChildren<engine::Text>(true);
    panel.gameObject().SetActive(true);
    // A count still fading from an earlier arrival must not switch this one off.
    engine::Tweens::Kill(panel);
    if (text) {
        engine::Tweens::Kill(*text);
        text->text = std::to_string(spawnCount);
        text->text.insert(text->text.begin(), '+');
    }
    // The rise takes 1 s and the fade 1.2 s, so the panel is switched off 0.2 s after it stops
    // moving.
    engine::TweenPositionY(panel, COUNT_TEXT_TO_HEIGHT, COUNT_TEXT_RISE_SECONDS)
        .From(COUNT_TEXT_FROM_HEIGHT)
        .SetEase(engine::Ease::Linear);
    if (!text) return;
    // The callback holds a link instead of a reference because the panel may be destroyed before
    // the fade ends.
    engine::Ref<engine::GameObject> panelObject(panel.gameObject());
    engine::TweenAlpha(*text, 0.0f, COUNT_TEXT_FADE_SECONDS).From(1.0f).OnComplete([panelObject] {
        if (panelObject) panelObject->SetActive(false);
    });
}

// Duplicates are not checked: a unit added twice is also counted twice.
void BaseCharacterArea::AddCharacterToArea(CharController* character) {
    ownedChars.emplace_back(character);
    isAreaHasCharacter = true;
}

// Dead links are erased along with the given unit; otherwise they would keep the list from reading
// empty and the area would still pass for occupied. The unit kind stays set here even when the
// last unit leaves.
void BaseCharacterArea::RemoveCharacterFromArea(CharController* character) {
    std::erase_if(ownedChars,
                  [&](const engine::Ref<CharController>& unit) { return !unit || unit.Get() == character; });
    if (!ownedChars.empty()) return;
    isAreaHasCharacter = false;
    HideCooldownPanel();
}

// The list size would be too high, since dead links stay until the next removal: five entries with
// two units gone give 3.
int BaseCharacterArea::GetOwnedCharsCount() const {
    return int(std::count_if(ownedChars.begin(), ownedChars.end(),
                             [](const engine::Ref<CharController>& unit) { return bool(unit); }));
}

void BaseCharacterArea::ShowCooldown(int turnsLeft) {
    if (coolDownPanel) coolDownPanel->gameObject().SetActive(true);
    if (cooldownText) cooldownText->text = std::to_string(turnsLeft) + " turn";
}

void BaseCharacterArea::HideCooldownPanel() {
    if (coolDownPanel) coolDownPanel->gameObject().SetActive(false);
}

}  // namespace game
