/*
 * Keeps a unit's health and shows what each hit does to it. The unit's initialisation event fills
 * the health; TakeDamage lowers it and then either refreshes the bar, text and hit animation or
 * goes to DieAction, which reports the death and throws the body back. The bar stays hidden until
 * the first hit the unit survives. The tweens run on three objects, the slider, the text panel and
 * its text, so OnDestroy stops them on each.
 */
#include "game/battle/characters/CharacterHealthController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"

namespace game {

void CharacterHealthController::Awake() {
    rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    charController = engine::Ref<CharController>(GetComponent<CharController>());
    // The search includes inactive children, so a bar that is switched off in the template is
    // still found.
    slider = engine::Ref<engine::Slider>(gameObject().GetComponentInChildren<engine::Slider>(true));
    if (slider) slider->SetValueWithoutNotify(1.0f);
    if (charController) {
        // Subscribed in Awake because the spawner initialises the unit right after creating it; a
        // listener added in Start could miss the event and leave health at 0.
        charController->CharacterInitilaizedEvent.AddListener(
            this, &CharacterHealthController::OnCharacterInitilaized);
    }
}

void CharacterHealthController::OnDestroy() {
    if (slider) engine::Tweens::Kill(*slider);
    if (damageTextPanel) engine::Tweens::Kill(*damageTextPanel);
    if (engine::Text* text = DamageText()) engine::Tweens::Kill(*text);
}

void CharacterHealthController::OnCharacterInitilaized(CharacterSO* so) {
    characterSO = so;
    // Without a troop the health is 0, so the first hit kills unless its damage is negative.
    const float health = so && so->OwnedTroopSO ? float(so->OwnedTroopSO->baseHP) : 0.0f;
    maxHealth = health;
    currentHealth = health;
    ShowBar(false);
}

engine::Text* CharacterHealthController::DamageText() const {
    return damageTextPanel ? damageTextPanel->gameObject().GetComponentInChildren<engine::Text>(true)
                           : nullptr;
}

void CharacterHealthController::ShowBar(bool shown) {
    if (slider) slider->gameObject().SetActive(shown);
}

void CharacterHealthController::TakeDamage(float damage) {
    // A flag, not the health: a unit authored with no health still dies, and dies once.
    if (isDead) return;
    currentHealth -= damage;
    if (currentHealth <= 0.0f) {
        // A lethal hit skips the damage text, the hit animation and the bar tween.
        ShowBar(false);
        DieAction();
        return;
    }
    ShowBar(true);
    OpenDamageText(damage);
    if (charController && charController->characterVisual) charController->characterVisual->SetHitAnim();
    if (slider) {
        // A unit with 30 health hit for 12 has 18 left, so the bar slides to 0.6. The check avoids
        // dividing by a maximum of 0.
        const float share = maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f;
        engine::TweenValue(*slider, share, BAR_SECONDS);
    }
}

void CharacterHealthController::OpenDamageText(float damage) {
    if (!damageTextPanel) return;
    engine::Transform& panel = *damageTextPanel;
    engine::Text* text = DamageText();
    // An earlier hit's fade must not switch the panel off under this text.
    engine::Tweens::Kill(panel);
    if (text) engine::Tweens::Kill(*text);

    panel.gameObject().SetActive(true);
    if (text) {
        text->text = std::to_string(static_cast<int>(damage));
        text->text.insert(text->text.begin(), '-');
    }
    // Read once per hit, so the text does not follow a moving unit: at height 0.5 it rises from
    // 3.5 to 6.5, and goes on fading for half a second after it arrives.
    const float height = transform().position().y;
    engine::TweenPositionY(panel, height + TEXT_RISE_TO, TEXT_RISE_SECONDS)
        .From(height + TEXT_RISE_FROM)
        .SetEase(engine::Ease::Linear);
    if (!text) return;
    // The callback holds a ref and tests it, since the panel may be destroyed before the fade
    // completes.
    engine::Ref<engine::GameObject> panelObject(panel.gameObject());
    engine::TweenAlpha(*text, 0.0f, TEXT_FADE_SECONDS).From(1.0f).OnComplete([panelObject] {
        if (panelObject) panelObject->SetActive(false);
    });
}

void CharacterHealthController::DieAction() {
    // Set before anything else, so a hit that arrives while the death is being handled is ignored.
    isDead = true;
    const bool enemy = charController && charController->isCharacterEnemy;
    // Position and facing are taken before the unit leaves its area; only the landing height is
    // read afterwards.
    const engine::Vector3 at = transform().position();
    const engine::Vector3 right = transform().right();
    if (charController) charController->DieAction();

    // Each side falls back, away from the other.
    const float away = enemy ? DEATH_JUMP_DISTANCE : -DEATH_JUMP_DISTANCE;
    // With right at (1, 0, 0) and the unit at x = 2, an enemy lands at x = 5 and a player's unit
    // at x = -1.
    const engine::Vector3 landing{at.x + away * right.x, transform().position().y, at.z + away * right.z};
    engine::TweenJump(transform(), landing, DEATH_JUMP_POWER, 1, DEATH_JUMP_SECONDS)
        .SetEase(engine::Ease::OutFlash);
    engine::Object::Destroy(gameObject(), DEATH_DESTROY_DELAY);
}

}  // namespace game
