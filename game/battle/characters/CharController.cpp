/*
 * Ties a unit to the area that holds it and to its side's spawner, and unties it at death or at
 * the round's end. InitilaizeCharacter builds the visual, joins the area and then raises the event
 * from which the unit's health is filled. Death and round end share LeaveArea and LeaveSpawner,
 * but only death plays an animation and reports to FightManager.
 */
#include "game/battle/characters/CharController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/battle/areas/BaseCharacterArea.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/FightManager.h"

namespace game {

void CharController::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &CharController::OnRoundFinished);
}

void CharController::OnDestroy() {
    if (roundEvents_) roundEvents_->RoundFinishedEvent.RemoveListener(this, &CharController::OnRoundFinished);
    // The pop-in and the death jump both run on this transform and must not go on writing to it
    // once the unit is gone.
    engine::Tweens::Kill(transform());
}

void CharController::InitilaizeCharacter(CharacterSO* sO, bool isEnemy,
                                         BaseCharacterArea* baseCharacterArea) {
    characterSO = sO;
    parentCharacterArea = engine::Ref<BaseCharacterArea>(baseCharacterArea);
    CharacterVisualController* visual = nullptr;
    if (sO && sO->visualTemplate) {
        visual =
            engine::Instantiate(sO->visualTemplate, &transform()).GetComponent<CharacterVisualController>();
    }
    // Initialisation goes on without a visual: the unit still joins its area and gets its health,
    // so users of characterVisual have to check it.
    if (!visual) {
        engine::Log::Error("CharController: unit kind " + (sO ? sO->name : std::string("(none)")) +
                           " has no visual template with a CharacterVisualController");
    }
    // The unit itself is scaled, so its visual grows with it as a child: from nothing, slightly
    // past full size, then back to 1.
    engine::TweenScale(transform(), 1.0f, POP_SECONDS)
        .From(engine::Vector3(0.0f))
        .SetEase(engine::Ease::OutBack);
    characterVisual = engine::Ref<CharacterVisualController>(visual);
    isCharacterEnemy = isEnemy;
    if (visual && !isEnemy) visual->isPlayerCharacters = true;
    healthController = engine::Ref<CharacterHealthController>(GetComponent<CharacterHealthController>());
    if (parentCharacterArea) parentCharacterArea->AddCharacterToArea(this);
    // Raised last, so listeners find the side, area, visual and health controller already set.
    CharacterInitilaizedEvent.Raise(sO);
}

bool CharController::IsAlive() const {
    // A unit without a health controller can't be killed through one, so it counts as alive.
    return !healthController || !healthController->isDead;
}

void CharController::LeaveArea() {
    if (parentCharacterArea) parentCharacterArea->RemoveCharacterFromArea(this);
}

void CharController::LeaveSpawner() {
    if (isCharacterEnemy) {
        if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->RemoveCharControllers(this);
    } else if (PlayerCharacterSpawner::instance) {
        PlayerCharacterSpawner::instance->RemoveCharControllers(this);
    }
}

void CharController::DieAction() {
    LeaveArea();
    if (characterVisual) characterVisual->SetDieAnim();
    LeaveSpawner();
    // The fight is told last, when the unit has already been taken out of its area and its
    // spawner.
    FightManager* fight = FightManager::instance.Get();
    if (!fight) return;
    if (isCharacterEnemy) {
        fight->DecreaseEnemyCharacterCount();
    } else {
        fight->DecreasePlayerCharacterCount();
    }
}

// A unit killed less than a second earlier still listens and comes through here too, so both
// removals can be called a second time for the same unit.
void CharController::OnRoundFinished() {
    LeaveArea();
    LeaveSpawner();
    engine::Object::Destroy(gameObject(), ROUND_END_DESTROY_DELAY);
}

}  // namespace game
