#pragma once
// The health of one unit: its bar, the hit text that rises over it and its death jump. Health
// comes from the troop's base health when the unit is initialised. A hit that leaves health at
// 0 or below kills; once dead the unit takes no more damage.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class CharController;
class CharacterSO;

class CharacterHealthController : public engine::Component {
public:
    static constexpr float BAR_SECONDS = 1.0f;
    static constexpr float TEXT_RISE_FROM = 3.0f;  // above the unit
    static constexpr float TEXT_RISE_TO = 6.0f;
    static constexpr float TEXT_RISE_SECONDS = 1.0f;
    static constexpr float TEXT_FADE_SECONDS = 1.5f;
    static constexpr float DEATH_JUMP_DISTANCE = 3.0f;
    static constexpr float DEATH_JUMP_POWER = 3.0f;
    static constexpr float DEATH_JUMP_SECONDS = 0.65f;
    static constexpr float DEATH_DESTROY_DELAY = 1.0f;

    engine::Ref<engine::Transform> damageTextPanel;
    engine::Ref<CharController> charController;
    CharacterSO* characterSO = nullptr;
    float maxHealth = 0.0f;
    float currentHealth = 0.0f;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Rigidbody> rb;
    bool isDead = false;

    void Awake() override;
    void OnDestroy() override;

    void TakeDamage(float damage);
    // "-" and the damage truncated toward zero, rising over the unit and fading out.
    void OpenDamageText(float damage);
    void DieAction();

private:
    void OnCharacterInitilaized(CharacterSO* so);
    engine::Text* DamageText() const;
    void ShowBar(bool shown);
};

}  // namespace game
